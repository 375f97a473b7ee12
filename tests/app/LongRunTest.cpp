#include <fstream>

#include "engine/scene/SceneObject.h"
#include "foundation/app/PlatformHelper.h"
#include "platform/Sanitizer.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "ui/loading/LoadingUI.h"
#include "ui/shell/TopInfoUI.h"

namespace vosk::test {
namespace {

constexpr int32_t kTown = 1, kField = 2;
constexpr sandbox::Cell kTownSquare{32, 27}, kMeadow{48, 16};
constexpr int kMapChanges = 50, kLogins = 20;
/// What happens first fills caches and pools; what comes after must not grow.
constexpr int kWarmUp = 4;
constexpr double kGrowth = 1.05;
/// What 200 more actors may add to the town's resident size: measured from the town's own level, not from nothing, as
/// whatever ran before in the same process leaves its own share resident.
constexpr double kCrowdMegabytes = 80;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    size_t total = 0, resident = 0;
    statm >> total >> resident;
    return static_cast<double>(resident) * 4096 / (1 << 20);
}

bool IsInWorld() {
    return TopInfoUI::Instance && TopInfoUI::Instance->CurrentStaet() == TopInfoUI::kMainUI &&
           !(LoadingUI::Instance && LoadingUI::Instance->IsActiveInHierarchy());
}

struct Reading {
    size_t objects;
    double megabytes;
};

class LongRun : public SandboxGameTest {
protected:
    /// Measured in the town, where the same things stand each time.
    Reading Read() {
        game.RunSeconds(2);
        return {SceneObject::Count(), ResidentMegabytes()};
    }

    void GoTo(int32_t map, sandbox::Cell cell) {
        sandbox::Director(game.GetSandbox()).MoveTo(map, cell);
        game.RunFrames(3);
        ASSERT_TRUE(game.RunUntil(IsInWorld, 60)) << Ui::Tree();
    }

    /// `each` is how many of `what` come before a reading.
    static void ExpectLevel(const char* what, int each, const std::vector<Reading>& readings) {
        const Reading& first = readings.at(kWarmUp);
        const Reading& last = readings.back();
        fmt::print("after {} {}: {} objects, {:.1f} MB; after {}: {} objects, {:.1f} MB\n", (kWarmUp + 1) * each, what,
                   first.objects, first.megabytes, readings.size() * each, last.objects, last.megabytes);
        for (const Reading& reading : std::span(readings).subspan(kWarmUp)) {
            EXPECT_LE(reading.objects, first.objects * kGrowth) << what;
            // A sanitizer's allocator holds freed memory back for a while, so the resident size says nothing there.
            if (!kSanitizerAllocator) {
                EXPECT_LE(reading.megabytes, first.megabytes * kGrowth) << what;
            }
        }
    }
};

TEST_F(LongRun, MapChangesAndLoginsLeaveObjectsAndMemoryLevel) {
    EnterWorld();
    std::vector<Reading> afterMaps;
    for (int change = 0; change < kMapChanges; change += 2) {
        GoTo(kField, kMeadow);
        ASSERT_NO_FATAL_FAILURE(GoTo(kTown, kTownSquare));
        afterMaps.push_back(Read());
    }
    ExpectLevel("map changes", 2, afterMaps);

    std::vector<Reading> afterLogins;
    for (int login = 0; login < kLogins; ++login) {
        PlatformHelper::Instance->LogOut();
        EnterWorld();
        ASSERT_NO_FATAL_FAILURE(GoTo(kTown, kTownSquare));
        afterLogins.push_back(Read());
    }
    ExpectLevel("logins", 1, afterLogins);

    sandbox::Director director(game.GetSandbox());
    for (int i = 0; i < 200; ++i) director.Spawn(1005, i % 20 - 10, i / 20 - 5);
    game.RunSeconds(5);
    const double crowded = ResidentMegabytes();
    fmt::print("with 200 more actors: {} objects, {:.1f} MB\n", SceneObject::Count(), crowded);
    if (!kSanitizerAllocator) {
        EXPECT_LT(crowded - afterLogins.back().megabytes, kCrowdMegabytes);
    }
}

}  // namespace
}  // namespace vosk::test
