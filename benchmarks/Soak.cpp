/*
 * Lets the client hunt on its own in a crowded sandbox and fails when its resident memory grows by
 * more than the allowed amount. One reading is taken after each minute of game time, and the last
 * is compared with the first.
 */
#include <fstream>

#include "benchmarks/Ratio.h"
#include "combat/auto/AutoManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/ShapedText.h"
#include "platform/Memory.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Crowd.h"
#include "tests/support/game/Journey.h"
#include "ui/loading/LoadingUI.h"

namespace vosk::bench {
namespace {

constexpr int kMinutes = 10;
constexpr double kAllowedMegabytes = 1;

// The second field of statm is the resident set in pages, taken here as 4096 bytes each: 25,600
// pages give 100 MB.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    size_t total = 0, resident = 0;
    statm >> total >> resident;
    return static_cast<double>(resident) * 4096 / (1 << 20);
}

/// The real client hunting by itself among the sandbox's crowd of 200, for ten minutes of game time.
bool HuntInCrowd() {
    test::GameHarness game;
    game.StartSandbox({.crowd = 200});
    test::EnterWorld(game);
    sandbox::Director(game.GetSandbox()).MoveTo(sandbox::kCrowdPlace.mapID, sandbox::kCrowdPlace.cell);
    game.RunFrames(3);
    // The field counts as loaded when the loading window does not exist or is not active in the
    // hierarchy.
    const auto isInWorld = [] { return !(LoadingUI::Instance && LoadingUI::Instance->IsActiveInHierarchy()); };
    if (!game.RunUntil(isInWorld, 60)) throw std::runtime_error("the field did not load");
    AutoManager::Instance->SetAuto(true);

    std::vector<double> megabytes;
    for (int minute = 1; minute <= kMinutes; ++minute) {
        game.RunSeconds(60);
        // Hunting may have switched itself off during the minute; without this the remaining
        // minutes would measure an idle character.
        if (!AutoManager::Instance->IsAuto()) AutoManager::Instance->SetAuto(true);
        megabytes.push_back(ResidentMegabytes());
        fmt::print(
            "  minute {:2}: {:7.1f} MB resident, {:7.3f} MB in use, {} scene objects, {} texts shaped, "
            "{} KB of them kept\n",
            minute, megabytes.back(), static_cast<double>(HeapBytesInUse()) / (1 << 20), SceneObject::Count(),
            ShapedText::ShapeCount(), ShapedText::CachedBytes() / 1024);
        // Shows each minute's line at once even when the output goes to a pipe or a file, where it
        // would be buffered.
        std::fflush(stdout);
    }
    // The first reading comes after a full minute of hunting, so what loading and the first fights
    // take up is not counted as growth.
    const double growth = megabytes.back() - megabytes.front();
    fmt::print("{:9.2f}  target <= {:<6} {:6}  MB of resident growth from the first minute to the tenth\n", growth,
               kAllowedMegabytes, growth <= kAllowedMegabytes ? "met" : "MISSED");
    return growth <= kAllowedMegabytes;
}

const Soak kHunt("Ten minutes of automatic hunting in a crowd of 200, in-process", HuntInCrowd);

}  // namespace
}  // namespace vosk::bench
