/*
 * Checks how the client's skill inventory follows the server: which skills it lists, how global
 * and own cool-downs run, and what refusals and notices do. Each test loads or learns its skills
 * first, then pushes answers as packets and reads the state of the skills, the toasts or the wait
 * for an answer. Cool-downs share one global length that the last counted use sets, so the order
 * of the answers within a test matters.
 */
#include "platform/Clock.h"
#include "tests/combat/skills/SkillsFixture.h"
#include "tests/support/game/TableText.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

using SkillInvenTest = SkillsFixture;

// Keeps the inventory's own order, so comparing the result also catches a skill that is listed
// twice or out of place.
std::vector<int32_t> ListedIDs() {
    std::vector<int32_t> ids;
    for (const auto& skill : SkillInven::Instance->_skillList) ids.push_back(skill->_tableData->ID);
    return ids;
}

TEST_F(SkillInvenTest, TheFirstListMakesTheClassesSkillsAndLaterListsOnlyUpdateThem) {
    // The player's class is admitted by 1, by the list 3,0 and by -1, which makes rows 1 to 3 the
    // expected skills. The values 999 and 2 and a row without UseCharacter keep rows 4 to 6 out.
    ASSERT_TRUE(
        LoadRows("SkillTable",
                 {"ID='1' UseCharacter='1' GroupID='1' Step='1'", "ID='2' UseCharacter='3,0' GroupID='2' Step='1'",
                  "ID='3' UseCharacter='-1' GroupID='1' Step='2'", "ID='4' UseCharacter='999' GroupID='1' Step='3'",
                  "ID='5' UseCharacter='2' GroupID='5' Step='1'", "ID='6' GroupID='6' Step='1'"}));
    EXPECT_EQ(SkillTable::GetProperty(2)->UseableClass, (std::vector<int32_t>{3, 0}));

    Learned({1, 5});
    EXPECT_TRUE(SkillInven::Instance->IsFirstReceiveSkillList);
    EXPECT_EQ(ListedIDs(), (std::vector<int32_t>{1, 2, 3})) << "a skill of another class is skipped";
    EXPECT_TRUE(Skill(1).IsLearn);
    EXPECT_FALSE(Skill(2).IsLearn);
    EXPECT_EQ(SkillInven::Instance->GetLearnSkill(2), nullptr);

    // The list names only skill 2, with 30 s of cool-down left; one second later 29 remain.
    gameServer.Push(S2C_Skill_List_Send, std::vector<SkillInfo>{{2, 30}});
    game.RunSeconds(1);
    EXPECT_EQ(ListedIDs(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(Skill(1).IsLearn) << "a list that leaves a skill out does not forget it";
    EXPECT_TRUE(Skill(2).IsLearn);
    EXPECT_NEAR(Skill(2).CoolTime(), 29, 0.05);
    EXPECT_GT(Skill(2).GetCoolTimeAmount(), 1) << "the server's time is longer than the global length";

    gameServer.Push(S2C_Skill_Learn_Send, SkillInfo{3, 0});
    EXPECT_TRUE(Skill(3).IsNew());
    EXPECT_TRUE(Skill(3).IsLearn);
    // Skill 5 belongs to another class and was never listed, so learning it must not add it.
    gameServer.Push(S2C_Skill_Learn_Send, SkillInfo{5, 0});
    EXPECT_EQ(SkillInven::Instance->GetSkill(5), nullptr);
    SkillInven::Instance->AllClearNew();
    EXPECT_FALSE(Skill(3).IsNew());
}

TEST_F(SkillInvenTest, AGlobalUseRestartsEverySkillAndAnOwnCoolDownRunsAlone) {
    // Delays are in milliseconds. An own delay equal to UseDelay makes skill 1 global, a longer
    // one gives skill 2 a cool-down of its own, and a shorter one leaves skill 3 with neither.
    ASSERT_TRUE(LoadRows("SkillTable", {"ID='1' UseCharacter='1' UseDelay='2000' UseDelay_Indi='2000'",
                                        "ID='2' UseCharacter='1' UseDelay='1000' UseDelay_Indi='10000'",
                                        "ID='3' UseCharacter='1' UseDelay='5000' UseDelay_Indi='1000'",
                                        "ID='4' UseCharacter='1' UseDelay='1000' UseDelay_Indi='6000'"}));
    Learned({1, 2, 3, 4});
    const int64_t me = MyCharacterInfo::Instance->GetCharacterUID();
    const auto answer = [&](int16_t result, int32_t skillTID) {
        gameServer.Push(S2C_Skill_Use_Send, result, me, -1, Stats(), SkillInfo{skillTID, 0}, false, false);
    };
    EXPECT_TRUE(Skill(1).IsGlobalCoolTime() && !Skill(1).IsIndiCoolTime());
    EXPECT_TRUE(!Skill(2).IsGlobalCoolTime() && Skill(2).IsIndiCoolTime());
    EXPECT_TRUE(!Skill(3).IsGlobalCoolTime() && !Skill(3).IsIndiCoolTime());

    answer(0, 2);
    EXPECT_FLOAT_EQ(Skill(2).CoolTime(), 10);
    EXPECT_TRUE(Skill(2).IsUseIndiDelayNow);
    for (int32_t other : {1, 3, 4}) EXPECT_FLOAT_EQ(Skill(other).CoolTime(), 1) << "the global length at first";
    EXPECT_FALSE(SkillInven::Instance->IsCooltime()) << "an own cool-down does not lock the other skills";
    game.RunSeconds(2.5);
    // Of 10 s, 2.5 have run: 7.5 / 10 = 0.75.
    EXPECT_NEAR(Skill(2).GetCoolTimeAmount(), 0.75, 0.01);
    EXPECT_EQ(Skill(1).GetCoolTimeAmount(), 0);

    answer(0, 1);
    EXPECT_FLOAT_EQ(SkillInven::Instance->CoolTimeLength(), 2);
    EXPECT_TRUE(SkillInven::Instance->IsCooltime());
    for (int32_t other : {1, 3, 4}) EXPECT_FLOAT_EQ(Skill(other).CoolTime(), 2);
    // A global use lasts 2 s and would cut the remaining 7.5 s short if it restarted this skill as
    // well.
    EXPECT_NEAR(Skill(2).CoolTime(), 7.5, 0.05) << "a running own cool-down is left alone";
    game.RunSeconds(2.1);
    EXPECT_FALSE(SkillInven::Instance->IsCooltime());

    answer(5, 3);
    EXPECT_EQ(TakeToasts(), "It is not ready yet.");
    EXPECT_EQ(Skill(3).CoolTime(), 0) << "a refusal starts nothing";
    // Unlike the refusal before it, result 12 starts the cool-down, and the global length becomes
    // the 5 s of skill 3.
    answer(12, 3);
    EXPECT_EQ(TakeToasts(), "The skill failed.");
    EXPECT_FLOAT_EQ(SkillInven::Instance->CoolTimeLength(), 5) << "a failed use counts as a use";

    // Skill 2 had 7.5 s left and 2.1 have run since, so the remaining 5.4 s end within these 6, as
    // do the 5 s of the global length.
    game.RunSeconds(6);
    EXPECT_EQ(Skill(2).CoolTime(), 0);
    EXPECT_FALSE(Skill(2).IsUseIndiDelayNow);
    answer(0, 1);
    EXPECT_FLOAT_EQ(Skill(2).CoolTime(), 2) << "once its own time has run, it follows the global length again";
}

TEST_F(SkillInvenTest, AnOwnCoolDownThatEndsExactlyOnAFrameIsOverToo) {
    ASSERT_TRUE(LoadRows("SkillTable", {"ID='1' UseCharacter='1' UseDelay='2000' UseDelay_Indi='2000'",
                                        "ID='2' UseCharacter='1' UseDelay='1000' UseDelay_Indi='3000'"}));
    Learned({1, 2});
    const int64_t me = MyCharacterInfo::Instance->GetCharacterUID();
    gameServer.Push(S2C_Skill_Use_Send, int16_t{0}, me, int64_t{-1}, Stats(), SkillInfo{2, 0}, false, false);
    ASSERT_TRUE(Skill(2).IsUseIndiDelayNow);
    // Stops close to the end, so that the last step can be measured out by hand.
    ASSERT_TRUE(game.RunUntil([] { return Skill(2).CoolTime() < 0.04f; }, 4));

    // The next frame takes exactly the time that is left, so the countdown lands on 0 rather than below it.
    const float left = Skill(2).CoolTime();
    // A countdown that had already reached 0 would leave nothing to land on exactly.
    ASSERT_GT(left, 0);
    // The frame that follows adds kFrameSeconds itself, so the clock is moved only by the
    // difference and both together make up the time left.
    Clock::Advance(static_cast<double>(left) - GameHarness::kFrameSeconds);
    game.RunFrames();
    EXPECT_EQ(Skill(2).CoolTime(), 0);
    EXPECT_FALSE(Skill(2).IsUseIndiDelayNow);

    gameServer.Push(S2C_Skill_Use_Send, int16_t{0}, me, int64_t{-1}, Stats(), SkillInfo{1, 0}, false, false);
    EXPECT_FLOAT_EQ(Skill(2).CoolTime(), 2) << "the next global use no longer restarts its own time";
}

TEST_F(SkillInvenTest, EveryRefusalShowsItsTextAndTakesTheServersStats) {
    Learned({kStrike});
    const int64_t me = MyCharacterInfo::Instance->GetCharacterUID();
    // Result 12 is not in the table because it counts as a use and would start a cool-down, which
    // the loop rules out for each entry. The unknown code 99 has to stay silent.
    const std::pair<int16_t, std::string_view> refusals[] = {
        {1, "Not enough HP."},
        {2, "Not enough MP."},
        {3, "You have not learned this skill."},
        {4, "That is not a valid target."},
        {5, "It is not ready yet."},
        {6, "You cannot use skills right now."},
        {7, "The target is too far away."},
        {8, "You are out of arrows."},
        {9, "Equip a bow to use this skill."},
        {10, "You lack the items that this skill consumes."},
        {11, "You are carrying too much to fight."},
        {13, "This skill cannot be used here."},
        {99, ""},
    };
    for (const auto& [result, text] : refusals) {
        // The wait is set anew in each round, as the answer before has ended it.
        WorldManager::Instance->SetIsRecvWaitSkillUse(true);
        // HP differs with each result, 157 for result 7, so stats left over from an earlier round
        // cannot pass.
        const CharacterStatsInfo stats{._hp = 150 + result, ._maxHp = 200, ._mp = 3, ._maxMp = 100};
        gameServer.Push(S2C_Skill_Use_Send, result, me, slime->GetUID(), stats, SkillInfo{kStrike, 0}, false, false);
        EXPECT_EQ(TakeToasts(), text) << result;
        EXPECT_FALSE(WorldManager::Instance->IsRecvWaitSkillUse()) << result;
        EXPECT_EQ(Stats()._hp, 150 + result) << result;
        EXPECT_EQ(Skill(kStrike).CoolTime(), 0) << result;
    }

    slime->SetDeatWaiting();
    // Result 4 showed a text in the table above; with the target dying, the same result shows
    // none.
    gameServer.Push(S2C_Skill_Use_Send, 4, me, slime->GetUID(), Stats(), SkillInfo{kStrike, 0}, false, false);
    EXPECT_EQ(TakeToasts(), "") << "a target that is dying needs no message";
}

TEST_F(SkillInvenTest, TheNoticePlaysTheSkillAndEndsTheWaitOnlyForTheOwnActor) {
    Learned({kStrike});
    WorldManager::Instance->SetIsRecvWaitSkillUse(true);
    // The first id is the actor, the second the target. The player is only the target here, so the
    // slime plays the skill and the player's own wait goes on.
    gameServer.Push(S2C_Skill_Use_Notify_Send, slime->GetUID(), me->GetUID(), 901007, false, false);
    EXPECT_TRUE(WorldManager::Instance->IsRecvWaitSkillUse());
    EXPECT_TRUE(slime->IsCurrentState(eSkill));

    gameServer.Push(S2C_Skill_Use_Notify_Send, me->GetUID(), slime->GetUID(), kStrike, false, false);
    EXPECT_FALSE(WorldManager::Instance->IsRecvWaitSkillUse());
    EXPECT_TRUE(me->IsCurrentState(eSkill));
}

}  // namespace
}  // namespace vosk::test
