#include "sandbox/rules/CompanionDraws.h"
#include "sandbox/rules/CompanionSynthesis.h"
#include "tests/sandbox/PlayTest.h"

namespace vosk::sandbox {
namespace {

using SandboxCompanionDraws = PlayTest;

constexpr int32_t kDollBox = 40101, kDollBundleBox = 40102;
/// A card of grade 1, whose synthesis gives one of two cards of grade 2 or, failing, itself.
constexpr int32_t kFirstGradeCard = 102;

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

/// Each round synthesises eleven sets of four cards of grade 1; the counts of the stacks that each round changed.
std::vector<std::pair<int32_t, int64_t>> Synthesise(World& world, Player& player, int rounds,
                                                    const std::function<void()>& between) {
    std::vector<std::pair<int32_t, int64_t>> changed;
    for (int round = 0; round < rounds; ++round) {
        // A stack keeps one copy.
        const int64_t uid = GiveCompanion(world, player, CompanionKind::kCard, kFirstGradeCard, 44)._uid;
        const std::vector<MDSynthesisInfo> used{{._uid = uid, ._count = 44}};
        const CompanionOutcome outcome = Synthesise(world, player, CompanionKind::kCard, used);
        for (const MagicDollInfo& stack : outcome.stacks) changed.emplace_back(stack._tableID, stack._itemCount);
        between();
    }
    return changed;
}

TEST_F(SandboxCompanionDraws, WhatSynthesesGiveDependsOnTheSeedAndThePlayersRollsNotOnTheWorldMeanwhile) {
    Player& player = NewCharacter("Fuser", kKnight);
    GiveCompanion(world, player, CompanionKind::kCard, kFirstGradeCard, 1);
    Sandbox calm;
    Player& twin = calm.GetAccounts().CreatePlayer(calm.GetAccounts().FindOrCreate("Fuser"), 0, kKnight, "Fuser");
    ASSERT_EQ(twin.uid, player.uid);
    GiveCompanion(calm.GetWorld(), twin, CompanionKind::kCard, kFirstGradeCard, 1);

    const auto busy = Synthesise(world, player, 6, [&] { Run(3); });
    const auto quiet = Synthesise(calm.GetWorld(), twin, 6, [] {});
    ASSERT_NE(world.random.Next(), calm.GetWorld().random.Next()) << "the monsters used the world's dice meanwhile";
    EXPECT_EQ(busy, quiet);
    ASSERT_FALSE(busy.empty());

    Sandbox other({.seed = 2});
    Player& third = other.GetAccounts().CreatePlayer(other.GetAccounts().FindOrCreate("Fuser"), 0, kKnight, "Fuser");
    GiveCompanion(other.GetWorld(), third, CompanionKind::kCard, kFirstGradeCard, 1);
    EXPECT_NE(Synthesise(other.GetWorld(), third, 6, [] {}), quiet) << "another seed is another game";
}

}  // namespace
}  // namespace vosk::sandbox
