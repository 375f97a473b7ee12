/*
 * Checks that Hooks runs each declared step once, in the order first declared, and that a Hook
 * without a declared function does nothing and returns 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/util/Hook.h"

namespace vosk {
namespace {

// The steps capture nothing, so they record their runs here; the test clears it just before the
// call it checks.
std::string g_steps;

TEST(Hooks, EachStepRunsOnceInTheOrderDeclaredHoweverOftenTheEngineStarts) {
    Hooks<const std::string&> hooks;
    const auto first = [](const std::string& event) { g_steps += "first:" + event + " "; };
    const auto second = [](const std::string& event) { g_steps += "second:" + event + " "; };
    for (int start = 0; start < 3; ++start) {
        hooks.Declare(first);
        hooks.Declare(second);
    }
    g_steps.clear();
    hooks("notice");
    EXPECT_EQ(g_steps, "first:notice second:notice ");
}

TEST(Hook, AnUndeclaredHookDoesNothingAndAnswersTheDefault) {
    Hook<int(int)> doubled;
    EXPECT_EQ(doubled(21), 0);
    doubled.Declare([](int value) { return value * 2; });
    EXPECT_EQ(doubled(21), 42);
    Hook<void()> nothing;
    nothing();
}

}  // namespace
}  // namespace vosk
