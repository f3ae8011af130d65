/*
 * Holds one test that passes whenever the test program builds and runs.
 */
#include <gtest/gtest.h>

TEST(Build, TestsRun) { SUCCEED(); }
