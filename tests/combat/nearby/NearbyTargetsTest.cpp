/*
 * Tests the rows of the nearby list without the HUD around them, and the rule for which monsters
 * belong to a quest. The fixture loads a small panel holding the list and collects its rows; the
 * test then hands them actors itself, and each row updates its texts and marks as frames run. A
 * tap on a row sets the target in WorldManager, from which the marks of the chosen row follow. The
 * quest rule is checked on its own, from the quest records in MyCharacterInfo.
 */
#include "combat/nearby/NearByTargetList.h"
#include "combat/nearby/NearByTargetSlotUI.h"
#include "engine/scene/Layouts.h"
#include "quests/quest/QuestEnums.h"
#include "tests/world/actor/ActorFixture.h"
#include "widgets/Sprite.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

/// The rows of the list on their own, at the HUD's place for them, with the arena's slime and a second player.
class NearbyRows : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        Layouts::LoadText(R"(<Panel name="Nearby" depth="20" anchor="fill">
                               <Widget anchor="top-right" margin="150 10 0 0" width="280"><NearByTargetList/></Widget>
                             </Panel>)",
                          Ui::Find("Interface"));
        rows = Ui::Find("Nearby")->GetAllInChildren<NearByTargetSlotUI>();
        bo = arena::AddPlayer(arena::MoveRecord(8, "Bo", 0, 3));
    }

    NearByTargetSlotUI& Row(size_t index) { return *rows.at(index); }
    // Finds the row by its name in the layout, whereas Row goes by the order of collection; the
    // tests rely on both giving the same row for an index.
    std::string RowText(size_t index, std::string_view label) {
        return ui.Text(fmt::format("Nearby/_nearByTargetSlotUI[{}]/{}", index, label));
    }

    // Plain pointers collected once in SetUp; they hold only as long as the panel keeps its rows.
    std::vector<NearByTargetSlotUI*> rows;
    Ref<Character> bo;
};

TEST_F(NearbyRows, ARowShowsItsActorAndItsMarksAndTargetsItWhenTapped) {
    ASSERT_EQ(rows.size(), 6u);
    // Being in this list is what brings up the slime's damaged mark; Bo is not in it and shows
    // none.
    WorldManager::Instance->_firstAttackMonsterList.push_back(slime);
    // Does the list's part by hand: two rows are switched on and given an actor each.
    for (size_t i : {0, 1}) Row(i).Object().SetActive(true);
    Row(0).SetCharacter(slime);
    Row(1).SetCharacter(bo);
    game.RunFrames(2);
    EXPECT_EQ(RowText(0, "Label_TargetName"), "Dew Slime");
    // One cell counts as one metre, so Bo, three cells away, reads 3m.
    EXPECT_EQ(RowText(0, "Label_SubTypeInfo"), "Monster / 1m");
    EXPECT_EQ(RowText(1, "Label_TargetName"), "Bo");
    EXPECT_EQ(RowText(1, "Label_SubTypeInfo"), "Player / 3m");
    EXPECT_TRUE(ui.IsShown("Nearby/_nearByTargetSlotUI[0]/Sprite_Damaged")) << "the slime has hit the player";
    EXPECT_FALSE(ui.IsShown("Nearby/_nearByTargetSlotUI[1]/Sprite_Damaged"));

    ui.Tap("Nearby/_nearByTargetSlotUI[1]");
    EXPECT_EQ(WorldManager::Instance->TargetCharacter(), bo.Get());
    game.RunFrames(3);
    EXPECT_TRUE(ui.IsShown("Nearby/_nearByTargetSlotUI[1]/Sprite_Selected"));
    EXPECT_TRUE(Row(1).IsMarkShown(NearByTargetSlotUI::kTargetGlow));
    EXPECT_FALSE(Row(0).IsMarkShown(NearByTargetSlotUI::kTargetGlow));
    // Has to be read within a few frames of the tap, as the flicker is over a second later.
    EXPECT_GT(Ui::Find("Nearby/_nearByTargetSlotUI[1]/Sprite_Group_fx[0]")->Get<Sprite>()->Alpha(), 0)
        << "the choice flickers";
    EXPECT_EQ(ui.LayoutFaults("Nearby"), "") << ui.Tree("Nearby");
    SavePicture("nearby-rows");

    game.RunSeconds(1);
    EXPECT_EQ(Ui::Find("Nearby/_nearByTargetSlotUI[1]/Sprite_Group_fx[0]")->Get<Sprite>()->Alpha(), 0)
        << "and the flicker ends";
    // Only the flicker fades; the selection mark stays fully visible.
    EXPECT_EQ(Ui::Find("Nearby/_nearByTargetSlotUI[1]/Sprite_Selected")->Get<Sprite>()->Alpha(), 1);
    // No rebuild is called here, so the row itself must notice the death.
    slime->Dead();
    game.RunFrames(3);
    EXPECT_FALSE(Row(0).IsActive()) << "a row whose actor has died hides itself";
}

TEST_F(NearbyRows, QuestMonstersAreTheTargetsOfTheQuestsInProgress) {
    // One setting of the main and the scenario quest, the monster asked about, and whether it
    // should count.
    struct Case {
        int32_t mainQuest;
        QuestState mainState;
        int32_t scenarioQuest;
        QuestState scenarioState;
        int64_t monster;
        bool counts;
    };
    // The first means no quest at all, while the last is a quest id that has no row.
    constexpr int32_t kNone = -1, kSlimes = 101, kMissing = 99'999;
    // Quest 101 asks for the slime 1001.
    for (const Case& c : std::initializer_list<Case>{
             {kSlimes, kQuestState_Progress, kNone, kQuestState_AcceptWait, 1001, true},
             {kSlimes, kQuestState_Progress, kNone, kQuestState_AcceptWait, 1002, false},
             {kSlimes, kQuestState_Complete, kNone, kQuestState_AcceptWait, 1001, false},
             {kMissing, kQuestState_Progress, kNone, kQuestState_AcceptWait, 1002, true},
             {kNone, kQuestState_AcceptWait, kMissing, kQuestState_Progress, 1002, true},
         }) {
        // Hides the fixture's own me, the player's actor, within the loop.
        MyCharacterInfo& me = *MyCharacterInfo::Instance;
        me._questInfo = {.questID = c.mainQuest, .questState = static_cast<uint8_t>(c.mainState)};
        me._scenarioQuestInfo = {.questID = c.scenarioQuest, .questState = static_cast<uint8_t>(c.scenarioState)};
        // Quest 101 counts only its own monster 1001, and only while in progress. A quest in
        // progress without a row lets even 1002 count, in the main and the scenario place alike.
        EXPECT_EQ(NearByTargetList::QuestMonsterCheck(c.monster), c.counts) << c.mainQuest << '/' << c.monster;
    }
}

}  // namespace
}  // namespace vosk::test
