/*
 * Checks which actors the HUD's nearby tab lists and in what order. The list is rebuilt either by
 * a direct call to UpdateNearByTarget or by its own timer, and the tests read the names from the
 * rows afterwards. Filters and the interval are changed by taps in the settings window and take
 * effect through its apply button. Attackers and the party leader's target come from WorldManager.
 */
#include "combat/nearby/NearByTargetList.h"
#include "combat/nearby/NearByTargetSlotUI.h"
#include "combat/settings/NearByTargetSettingUI.h"
#include "tests/world/actor/ActorFixture.h"
#include "ui/hud/MainUI.h"

namespace vosk::test {
namespace {

constexpr int32_t kGolem = 1007;

/// The HUD's nearby-target tab in the arena: the slime one cell east, a stranger three cells north, a boss further
/// off, and a townsperson.
class NearbyList : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        // The distances of 1, 3 and 5 cells leave no doubt about the order. The townsperson at 4
        // would come between Bo and the golem if it were listed.
        bo = arena::AddPlayer(arena::MoveRecord(8, "Bo", 0, 3));
        golem = arena::AddFromRow(kGolem, 300, -5, 0);
        arena::AddFromRow(kElder, 101, 0, -4);
        MainUI::Instance->Show();
        MainUI::Instance->ChangeRightMenu(MainUI::Toggle_NearByTarget);
        game.RunFrames(2);
    }

    /// The names that the rows show, from the top.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        // Ends at the first index for which the list gives no slot.
        for (int row = 0; const NearByTargetSlotUI* slot = NearByTargetList::Instance->NearByTargetSlot(row); ++row) {
            if (slot->IsActive() && slot->GetCharacter()) names.push_back(slot->GetCharacter()->GetNickname());
        }
        return names;
    }

    /// Switches these filters in the settings window, and applies them.
    void Apply(std::initializer_list<const char*> switches) {
        // A tap flips a filter, so naming the same one in a later call switches it back. An empty
        // list only applies what the window already holds.
        NearByTargetSettingUI::Instance->Show();
        for (const char* name : switches) ui.Tap(name);
        ui.Tap("NearByTargetSettingUI/Btn_Apply");
        // Rebuilds at once, so that the tests need not wait for the timer.
        NearByTargetList::Instance->UpdateNearByTarget();
    }

    Ref<Character> bo, golem;
};

TEST_F(NearbyList, ItListsWhatTheFiltersLetThroughNearestFirst) {
    NearByTargetList::Instance->UpdateNearByTarget();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Dew Slime", "Bo", "Mossback Golem"}));
    EXPECT_FALSE(ui.IsShown("Label_NoneTarget"));
    EXPECT_EQ(ui.LayoutFaults("MainUI/Tab_NearByTarget"), "");
    SavePicture("nearby-list");

    Apply({"NBTSetting_BossMonsterFileter", "NBTSetting_NormalPlayerFilter"});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Dew Slime"}));
    // Bo comes back although normal players are still filtered out; only the attacker filter below
    // removes him.
    WorldManager::Instance->_AttackMePlayerList.push_back(bo);
    NearByTargetList::Instance->UpdateNearByTarget();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Dew Slime", "Bo"})) << "an attacker is listed whatever it is";
    Apply({"NBTSetting_AttackerPlayerFilter"});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Dew Slime"}));

    slime->Dead();
    NearByTargetList::Instance->UpdateNearByTarget();
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(ui.IsShown("Label_NoneTarget"));
}

TEST_F(NearbyList, TheLeadersTargetMovesToTheTopWithItsMark) {
    WorldManager::Instance->SetTargetCharacterByPartyLeader(golem);
    NearByTargetList::Instance->UpdateNearByTarget();
    // The golem changes places with the nearest row instead of pushing all of them down: Slime,
    // Bo, Golem turns into Golem, Bo, Slime.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Mossback Golem", "Bo", "Dew Slime"}));
    EXPECT_TRUE(NearByTargetList::Instance->NearByTargetSlot(0)->IsMarkShown(NearByTargetSlotUI::kLeaderTarget));
    EXPECT_FALSE(NearByTargetList::Instance->NearByTargetSlot(2)->IsMarkShown(NearByTargetSlotUI::kLeaderTarget));

    NearByTargetSettingUI::Instance->Show();
    // The second choice switches the leader's target off, which brings back the order by distance.
    ui.Tap(*ui.Find("NBTSetting_PartyLeaderTarget")->Children().at(1));
    Apply({});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Dew Slime", "Bo", "Mossback Golem"}));
    EXPECT_FALSE(NearByTargetList::Instance->NearByTargetSlot(0)->IsMarkShown(NearByTargetSlotUI::kLeaderTarget));
}

TEST_F(NearbyList, TheTimerRebuildsByTheChosenInterval) {
    arena::AddFromRow(kSlime, 102, 2, 2);
    // One second more than the default interval, so one rebuild must have taken in the new slime.
    game.RunSeconds(11);
    EXPECT_EQ(Names().size(), 4u) << "every ten seconds when nothing is stored";

    NearByTargetSettingUI::Instance->Show();
    ui.Tap(*ui.Find("Toggles_RefreshTime")->Children().at(3));
    ui.Tap("NearByTargetSettingUI/Btn_Apply");
    arena::AddFromRow(kSlime, 103, -2, 2);
    // Twice the default interval, with a fifth candidate standing in the arena that must not
    // appear.
    game.RunSeconds(20);
    EXPECT_EQ(Names().size(), 4u) << "and never when it is off";
}

}  // namespace
}  // namespace vosk::test
