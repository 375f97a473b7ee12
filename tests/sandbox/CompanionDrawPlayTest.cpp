#include "sandbox/rules/CompanionDraws.h"
#include "tests/sandbox/PlayTest.h"

namespace vosk::sandbox {
namespace {

using SandboxCompanionDraws = PlayTest;

constexpr int32_t kDollBox = 40101, kDollBundleBox = 40102;

/// The rows that a player's boxes gave, in order, the pending draws after the stacks of each box.
std::vector<int32_t> Draw(World& world, Player& player, int boxes, const std::function<void()>& between) {
    std::vector<int32_t> drawn;
    for (int box = 0; box < boxes; ++box) {
        const DrawResult result = OpenDrawBox(world, player, CompanionKind::kDoll, box % 2 ? kDollBundleBox : kDollBox);
        for (const MagicDollInfo& stack : result.stacks) drawn.push_back(stack._tableID);
        for (const MagicDollTempInfo& pending : result.pending) drawn.push_back(pending._tableID);
        between();
    }
    return drawn;
}

// The world's dice also move the monsters and roll the fights, at times that depend on how the frames fall; a draw
// that shared them would give another doll whenever a reply came a frame later.
TEST_F(SandboxCompanionDraws, WhatTheBoxesGiveDependsOnTheSeedAndThePlayersDrawsNotOnTheWorldMeanwhile) {
    Player& player = NewCharacter("Drawer", kKnight);
    Sandbox calm;
    Player& twin = calm.GetAccounts().CreatePlayer(calm.GetAccounts().FindOrCreate("Drawer"), 0, kKnight, "Drawer");
    ASSERT_EQ(twin.uid, player.uid);

    const std::vector<int32_t> busy = Draw(world, player, 8, [&] { Run(3); });
    const std::vector<int32_t> quiet = Draw(calm.GetWorld(), twin, 8, [] {});
    ASSERT_NE(world.random.Next(), calm.GetWorld().random.Next()) << "the monsters used the world's dice meanwhile";
    EXPECT_EQ(busy, quiet);
    EXPECT_EQ(busy.size(), 4u * (1 + 5));

    Sandbox other({.seed = 2});
    Player& third = other.GetAccounts().CreatePlayer(other.GetAccounts().FindOrCreate("Drawer"), 0, kKnight, "Drawer");
    EXPECT_NE(Draw(other.GetWorld(), third, 8, [] {}), quiet) << "another seed is another game";
}

}  // namespace
}  // namespace vosk::sandbox
