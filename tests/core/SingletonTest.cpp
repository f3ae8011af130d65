/*
 * Checks that Instance() creates one object on first use and a fresh one after DestroyInstance;
 * the instance is static, so the test clears it at both ends.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"

namespace {

struct Holder : Qel::Library::Singleton<Holder> {
    int value = 0;
};

TEST(Singleton, MadeOnFirstAccessAndFreshAfterDestroy) {
    Holder::DestroyInstance();
    EXPECT_TRUE(Holder::IsInstanceNull());
    Holder::Instance().value = 5;
    EXPECT_FALSE(Holder::IsInstanceNull());
    EXPECT_EQ(&Holder::Instance(), &Holder::Instance());
    EXPECT_EQ(Holder::Instance().value, 5);
    Holder::DestroyInstance();
    EXPECT_TRUE(Holder::IsInstanceNull());
    EXPECT_EQ(Holder::Instance().value, 0);
    Holder::DestroyInstance();
}

}  // namespace
