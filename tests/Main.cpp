/*
 * Runs the tests with a listener that collects error lines during each test and turns those that
 * the test did not take into failures.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "platform/Log.h"
#include "platform/RunState.h"
#include "tests/support/ErrorLog.h"

namespace {

class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { vosk::test::CollectErrors(); }

    void OnTestEnd(const testing::TestInfo&) override {
        // Comes before the errors are taken, so that lines logged during the reset still count
        // against this test.
        vosk::ResetRunState();
        std::map<std::string, int> counts;
        // Equal lines are counted first, so a repeated error gives one failure with its number.
        for (const std::string& line : vosk::test::TakeAllErrors()) ++counts[line];
        for (const auto& [line, count] : counts) ADD_FAILURE() << "Unexpected error line (x" << count << "): " << line;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Set before any test runs: no window or sound device is needed, and local time is the same on
    // every machine.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TZ", "UTC", 1);
    vosk::Debug::SetVerbose(std::getenv("VOSK_VERBOSE") != nullptr);
    testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership and deletes the object.
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    return RUN_ALL_TESTS();
}
