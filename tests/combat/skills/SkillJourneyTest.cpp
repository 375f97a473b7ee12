/*
 * Plays a knight's skill progress from end to end against the sandbox server: a skill is learned
 * from a book, cast, cooled down and cast again, and then another skill is promoted. Taps drive
 * the client's windows, while the director hands out levels and items on the server's side.
 * Results are read from the client's SkillInven, from the server's player, or from both to show
 * that they agree. The steps build on one another, so an ASSERT_TRUE that fails ends the test
 * there.
 */
#include "combat/skills/ClientSkillInfo.h"
#include "combat/skills/SkillInven.h"
#include "combat/skills/SkillRankUpBasicUI.h"
#include "combat/skills/SkillUI.h"
#include "items/data/ClientItemInfo.h"
#include "items/inventory/InventoryUI.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/game/GameTest.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using SkillJourney = SandboxGameTest;

constexpr int32_t kStrike = 100101, kStrike2 = 100102, kGuard = 100201, kGuardBook = 30102, kPowder = 7001;

ClientSkillInfo& Skill(int32_t skillTID) { return *SkillInven::Instance->GetSkill(skillTID); }

TEST_F(SkillJourney, AKnightLearnsCastsWaitsAndPromotesAgainstTheServer) {
    EnterWorld();
    PutQuestsAside();
    sandbox::Player& player = *MyPlayer();
    sandbox::Director director(game.GetSandbox().GetWorld(), player);
    EXPECT_TRUE(Skill(kStrike).IsLearn) << "the starter kit's book";

    // Reading the book from the bag, by taps.
    director.SetLevel(3);
    director.Give(kGuardBook);
    ASSERT_TRUE(game.RunUntil([] { return ItemInven::Instance->GetItemInfoFromTableID(kGuardBook) != nullptr; }));
    InventoryUI::Instance->Show();
    game.RunFrames();
    // Looks the slot up again for each tap, so no slot pointer is kept across a tap that may
    // change the bag's display.
    const auto book = [] {
        for (ItemSlotUI* slot : InventoryUI::Instance->Object().GetAllInChildren<ItemSlotUI>()) {
            if (slot->_item && slot->_item->TableID() == kGuardBook) return slot;
        }
        throw std::runtime_error("the book is not in the bag");
    };
    ui.Tap(*book());
    ui.Tap(*book());
    ASSERT_TRUE(game.RunUntil([] { return Skill(kGuard).IsLearn; }));
    EXPECT_FALSE(player.bag.FindTemplate(kGuardBook)) << "the book is used up";
    EXPECT_TRUE(Skill(kGuard).IsNew());
    SkillUI::Instance->Show();
    game.RunFrames();
    const auto cast = [&] {
        ui.Tap(*SkillUI::Instance->GetSlotTID(kGuard));
        ui.Tap(*SkillUI::Instance->GetSlotTID(kGuard));
    };
    // The values before the cast are kept, so the checks below compare changes and do not depend
    // on the knight's starting numbers.
    const int mp = player.stats._mp;
    const int used = player.totals.skillsUsed;
    cast();
    ASSERT_TRUE(game.RunUntil([] { return Skill(kGuard).CoolTime() > 0; }, 3));
    EXPECT_NEAR(Skill(kGuard).CoolTime(), 5, 0.5) << "its own cool-down";
    EXPECT_LT(player.stats._mp, mp) << "it costs mana";
    EXPECT_EQ(MyCharacterInfo::Instance->_characterStatsInfo._mp, player.stats._mp) << "the reply brings the stats";
    // About 3.5 of the 5 seconds are still left here, so this second cast falls inside the
    // cool-down. The half second after it would give a wrongly sent request time to reach the
    // server and raise the count.
    game.RunSeconds(1.5);
    cast();
    game.RunSeconds(0.5);
    EXPECT_EQ(player.totals.skillsUsed, used + 1) << "nothing is sent while it cools down";
    ASSERT_TRUE(game.RunUntil([] { return Skill(kGuard).CoolTime() == 0; }, 6));
    cast();
    ASSERT_TRUE(game.RunUntil([&] { return player.totals.skillsUsed == used + 2; }, 3));

    director.Give(kPowder, 3);
    ui.Tap("SkillUI/Btn_SkillRankUp");
    game.RunFrames();
    // The target slot is a child of the same view and can hold the same skill, so it is told apart
    // by its object's name. The loop stops after the taps because they may change the slots it
    // walks over.
    for (ItemSlotUI* slot : SkillRankUpBasicUI::Instance->Object().GetAllInChildren<ItemSlotUI>()) {
        if (slot->_skill && slot->_skill->_tableData->ID == kStrike &&
            slot->Object().Name() != "Obj_RankUpTargetSlot") {
            ui.Tap(*slot);
            ui.Tap(*slot);
            break;
        }
    }
    ui.Tap("SkillRankUpUI/Button_RankupStart");
    ASSERT_TRUE(game.RunUntil([] { return Skill(kStrike2).IsLearn; }, 5));
    EXPECT_FALSE(Skill(kStrike).IsLearn);
    EXPECT_TRUE(player.skills.contains(kStrike2));
    EXPECT_EQ(player.bag.Count(kPowder), 0);
    SavePicture("SkillJourney");
}

}  // namespace
}  // namespace vosk::test
