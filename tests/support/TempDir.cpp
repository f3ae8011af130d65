/*
 * Makes a folder named after the running test with mkdtemp and removes it with the object.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>

namespace qeltest {

namespace {
// Falls back from test to suite to plain "test", so a folder can be made outside a running case
// too.
std::string TestName() {
    const auto* unit = ::testing::UnitTest::GetInstance();
    std::string name = "test";
    if (const auto* info = unit->current_test_info())
        name = std::string(info->test_suite_name()) + "." + info->name();
    else if (const auto* suite = unit->current_test_suite())  // a suite's own set-up
        name = suite->name();
    // Parameterised names carry slashes; a folder name may not.
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}
}  // namespace

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("qel-" + TestName() + "-XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so afterwards pattern holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    // With ec a failed removal is ignored rather than thrown from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace qeltest
