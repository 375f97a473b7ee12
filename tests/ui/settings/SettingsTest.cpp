/*
 * Changes options through the settings window as a player would and checks the game's getters, the
 * stored keys and, after a restart, both again. A choice is stored as the index of its button,
 * which the getters turn into the value the game uses. Starting the client again on the same data
 * folder shows what was really stored and not just held in memory. Other tests pin the defaults of
 * an empty store and the windows that open beside the settings.
 */
#include "combat/quickslots/QuickSlotUI.h"
#include "combat/settings/HunttingSettingUI.h"
#include "combat/settings/NearByTargetSettingUI.h"
#include "engine/render/Graphics.h"
#include "items/data/ItemEnums.h"
#include "maps/worldmap/MinimapDepth.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/settings/GameSoundNotiUI.h"
#include "ui/settings/SettingUI.h"
#include "ui/shell/TopInfoUI.h"
#include "world/manager/WorldManager.h"

namespace vosk::test {
namespace {

class SettingsWindow : public InterfaceTest {
protected:
    /// Starts the client again with the same data folder.
    void Restart() { SetUp(); }
    // Hides the window first, so that each call opens it afresh on the wanted page, and then runs
    // frames before anything is tapped.
    void Open(int mainTab, int sideTab = 0) {
        SettingUI::Instance->Hide();
        SettingUI::Instance->OpenSettingUIShortCut(mainTab, sideTab);
        game.RunFrames();
    }
    // Taps the option at the given position under the row named by key. An index past the last
    // option throws instead of tapping something else.
    void Choose(const std::string& key, int index) { ui.Tap(*ui.Find(key)->Children().at(index)); }
};

TEST_F(SettingsWindow, EveryPageIsSoundAndLookingChangesNothing) {
    // The bar itself, without the world that fills it.
    QuickSlotUI::Instance->SetActive(true);
    SettingUI::Instance->Show();
    // Each pair is a main tab and its number of side pages.
    for (const auto& [tab, pages] : {std::pair{0, 4}, {1, 2}, {2, 2}}) {
        ui.Tap(fmt::format("SettingUI/Tab[{}]", tab));
        for (int page = 0; page < pages; ++page) {
            ui.Tap(fmt::format("SettingUI/SideTab[{}]", page));
            EXPECT_EQ(ui.LayoutFaults("SettingUI"), "") << tab << '/' << page;
            EXPECT_FALSE(ui.Overlap("SettingUI/Objs_SideTabs", "ItemSlot_HpPotion")) << tab << '/' << page;
            SavePicture(fmt::format("settings-{}-{}", tab, page));
        }
        // The side tabs are shared by the main tabs: tab 0 uses four, so the third has to be
        // hidden again when tab 1 uses two.
        EXPECT_FALSE(ui.IsShown(fmt::format("SettingUI/SideTab[{}]", pages)));
    }
    // A page that writes its values back while it fills its controls would leave these keys
    // behind.
    for (const char* key : {"SettingUI_MannerMode", "Show_Pet", "IsHpPotionCountNoti", "SettingUI_PartyInvite"}) {
        EXPECT_FALSE(Settings::HasKey(key)) << key;
    }
}

TEST_F(SettingsWindow, TheFirstChangeCountsAndSurvivesARestart) {
    EXPECT_EQ(HunttingSettingUI::Instance->TargetDistance(), 15);
    EXPECT_FLOAT_EQ(HunttingSettingUI::Instance->WeightLimit(), 84.9f);
    // Every choice here differs from its default, as otherwise the checks after the restart could
    // pass without anything having been stored.
    Open(SettingUI::kHuntingTab);
    Choose("SettingUI_TargetDistance", 0);
    Choose("SettingUI_WeightLimit", 2);
    // Index 4 is read back as grade 5, since the grades count from 1.
    Choose("SettingUI_ItemPickupAutolGrade", 4);
    ui.Tap("SettingUI_PickupSubItem_Stone");
    Open(SettingUI::kHuntingTab, SettingUI::kRecoveryPage);
    ui.Tap("SettingUI_HpRecoveryRate/Slider");
    EXPECT_EQ(ui.Text("SettingUI_HpRecoveryRate/Note"), "50%");
    Open(SettingUI::kHuntingTab, SettingUI::kMinimapPage);
    Choose("SettingUI_Minimap_Boss", 1);
    Open(SettingUI::kGameTab);
    Choose("IsShow_ShadowEffect", 0);
    Choose("BloomSetting", 0);
    Choose("GameSettingUI_SleepMode_Time", 2);
    Open(SettingUI::kSoundTab, SettingUI::kNotificationPage);
    Choose("IsHpPotionCountNoti", 0);

    Restart();
    // Fetched after the restart, so that the values come from the new client and not from the one
    // that made the choices.
    const HunttingSettingUI& hunting = *HunttingSettingUI::Instance;
    EXPECT_EQ(hunting.TargetDistance(), 6);
    EXPECT_FALSE(hunting.HasWeightLimit());
    EXPECT_EQ(hunting.ItemPickupAutolGrade(), 5);
    // The scroll goes with the Stone switch that was tapped off. The potion has a switch of its
    // own and is still picked up.
    EXPECT_FALSE(hunting.FilterItemPickUpSetting(kItem_GemEnchantScroll));
    EXPECT_TRUE(hunting.FilterItemPickUpSetting(kItem_Potion));
    EXPECT_NEAR(hunting.HpRecoveryRate(), 0.5f, 0.01f);
    EXPECT_FALSE(hunting.MinimapPoint_CanActivated(MinimapDepth::BossMonster));
    EXPECT_TRUE(hunting.MinimapPoint_CanActivated(MinimapDepth::Party));
    EXPECT_FALSE(Graphics::HasShadows());
    EXPECT_EQ(Settings::GetInt("BloomSetting", -1), 0);
    EXPECT_EQ(GameSettingUI::Instance->SleepModeTime(), 0);
    EXPECT_TRUE(GameSoundNotiUI::Instance->IsHpPotionCountNoti);
}

TEST_F(SettingsWindow, ItShowsStoredChoicesDuringAnOverrideAndSurvivesAlteredOnes) {
    // Neither value is an option the window offers. INT32_MIN also overflows if anything is
    // subtracted from it, as code that turns a grade back into an index might do.
    Settings::SetInt("SettingUI_ItemPickupNormalGrade", INT32_MIN);
    Settings::SetInt("SettingUI_TargetDistance", 99);
    Restart();
    EXPECT_EQ(HunttingSettingUI::Instance->TargetDistance(), 15);
    // These two calls change the values in force but not the stored ones. The page therefore shows
    // the stored 85% while the getter returns 1, and opening the pages must not put the stored
    // values back in force.
    HunttingSettingUI::Instance->SetHPRecoveryRate(1);
    GameSettingUI::Instance->_effect_Skill = 1;

    Open(SettingUI::kHuntingTab, SettingUI::kRecoveryPage);
    EXPECT_EQ(ui.Text("SettingUI_HpRecoveryRate/Note"), "85%");
    Open(SettingUI::kGameTab, 1);
    EXPECT_EQ(HunttingSettingUI::Instance->HpRecoveryRate(), 1);
    EXPECT_EQ(GameSettingUI::Instance->_effect_Skill, 1);
}

TEST_F(SettingsWindow, AnEmptyStoreGivesTheDefaultsOfEveryGameAndHuntingChoice) {
    // The fallback of -1 is no valid choice, so a key that was not written at the start fails here
    // instead of passing as a default.
    EXPECT_EQ(Settings::GetInt("FirstBloomSetting", -1), 1);
    EXPECT_EQ(Settings::GetInt("BloomSetting", -1), 1) << "bloom starts off once";
    // This name hides the fixture's own game within the test, so frames cannot be run through it
    // from here on.
    const GameSettingUI& game = *GameSettingUI::Instance;
    EXPECT_TRUE(Graphics::HasShadows());
    EXPECT_TRUE(game.ShowsPets());
    EXPECT_FALSE(game._viewRange);
    EXPECT_TRUE(game.IsShow_DamageEffect);
    for (const int hidden :
         {game.ShowMissEffect(), game.ShowCriticalEffect(), game.Nickname(), game.NPC(), game.ShowDropItem(),
          game.Effect_EXP(), game.Effect_Goods(), game.Effect_DropItem(), game._effect_Skill,
          game._effect_TransformGrade, game._effect_Transform, game._effect_Pet}) {
        EXPECT_EQ(hidden, 0);
    }
    EXPECT_EQ(game.SleepModeTime(), 1800);
    EXPECT_EQ(game.SleepModeSound(), 1);
    EXPECT_EQ(game.SleepModePVP(), 0);

    const HunttingSettingUI& hunting = *HunttingSettingUI::Instance;
    EXPECT_FLOAT_EQ(hunting.HpRecoveryRate(), 0.85f);
    EXPECT_EQ(hunting.MpUseRate(), 0);
    EXPECT_TRUE(hunting.HPRecovery_PVP() && hunting.MPIgnore_Buff() && hunting.MPIgnore_PVP());
    EXPECT_TRUE(hunting.HasWeightLimit());
    EXPECT_EQ(
        (std::array{hunting.ItemPickupNormalGrade(), hunting.ItemPickupAutolGrade(), hunting.ItemPickupOthersGrade()}),
        (std::array{1, 1, 1}));
    EXPECT_TRUE(hunting.PickupItemFirst());
    EXPECT_FALSE(hunting.MannerMode_Normal()) << "manner mode is off";
    EXPECT_TRUE(hunting.FirstMonsterTarget() && hunting.QuestMonsterTarget() && hunting.ThirdTargetMonster());
    EXPECT_TRUE(hunting._targetInteraction);
    EXPECT_EQ(hunting.BuffQuickSlot(), 0) << "buff slots fire at any time";
    // Walks the kinds by number, so a kind added between Portal and NPC is expected to be visible
    // by default as well.
    for (int kind = MinimapDepth::Portal; kind <= MinimapDepth::NPC; ++kind) {
        EXPECT_TRUE(hunting.MinimapPoint_CanActivated(kind)) << kind;
    }
    EXPECT_FALSE(hunting.MinimapPoint_CanActivated(MinimapDepth::Player)) << "the own dot is no filter's";
}

TEST_F(SettingsWindow, EachPickUpKindAndDotKindFollowsItsOwnSwitch) {
    HunttingSettingUI& hunting = *HunttingSettingUI::Instance;
    // A switch may cover several item subtypes: Stone stands for four and Etc for two.
    const struct {
        const char* key;
        std::vector<int> subtypes;
    } kinds[] = {
        {"SettingUI_PickupSubItem_Stone",
         {kItem_EnchantStone, kItem_OptionResetScroll, kItem_GemEnchantScroll, kItem_AttributeChange}},
        {"SettingUI_PickupSubItem_Potion", {kItem_Potion}},
        {"SettingUI_PickupSubItem_ItemBox", {kItemSubType_ItemBox}},
        {"SettingUI_PickupSubItem_Goods", {kItemSubType_Goods}},
        {"SettingUI_PickupSubItem_Material", {kItemSubType_Material}},
        {"SettingUI_PickupSubItem_Etc", {kItemSubType_RandomBox, kItemSubType_QuestItem}},
    };
    for (const auto& [key, subtypes] : kinds) {
        Open(SettingUI::kHuntingTab);
        ui.Tap(key);
        EXPECT_EQ(Settings::GetInt(key, -1), 0) << key;
        for (const auto& [other, otherTypes] : kinds) {
            for (const int subtype : otherTypes) {
                // Each switch is turned off alone and all kinds are asked, so only its own
                // subtypes may be refused. The keys are compared as pointers, which works because
                // both loops read them from the same table.
                EXPECT_EQ(hunting.FilterItemPickUpSetting(subtype), other != key) << key << " " << subtype;
            }
        }
        // Turns the switch on again, as the next round expects all the others to be on.
        ui.Tap(key);
    }

    const std::pair<const char*, int> dots[] = {
        {"SettingUI_Minimap_NPC", MinimapDepth::NPC},
        {"SettingUI_Minimap_Party", MinimapDepth::Party},
        {"SettingUI_Minimap_Guild", MinimapDepth::My_Guild},
        {"SettingUI_Minimap_Alliance", MinimapDepth::Alliance_Guild},
        {"SettingUI_Minimap_Enemy", MinimapDepth::Enemy_Guild},
        {"SettingUI_Minimap_PC", MinimapDepth::PC},
        {"SettingUI_Minimap_Boss", MinimapDepth::BossMonster},
        {"SettingUI_Minimap_Portal", MinimapDepth::Portal},
    };
    for (const auto& [key, kind] : dots) {
        Open(SettingUI::kHuntingTab, SettingUI::kMinimapPage);
        Choose(key, 1);
        // These rows are the reverse of the pick-up switches: here 0 means shown and 1 hidden,
        // while a pick-up switch stores 0 for off.
        EXPECT_EQ(Settings::GetInt(key, -1), 1) << "off is stored as the second choice";
        for (const auto& [other, otherKind] : dots) {
            EXPECT_EQ(hunting.MinimapPoint_CanActivated(otherKind), other != key) << key << " " << other;
        }
        Choose(key, 0);
        EXPECT_EQ(Settings::GetInt(key, -1), 0) << key;
    }
}

TEST_F(SettingsWindow, TheViewLimitAndTheFullScreenAreStoredAsTheyAreChosen) {
    Open(SettingUI::kGameTab);
    Choose("Setting_ViewRange", 0);
    EXPECT_EQ(Settings::GetInt("Setting_ViewRange", -1), 0);
    EXPECT_TRUE(GameSettingUI::Instance->_viewRange) << "the first choice limits the view";
    Choose("Setting_ViewRange", 1);
    EXPECT_EQ(Settings::GetInt("Setting_ViewRange", -1), 1);
    EXPECT_FALSE(GameSettingUI::Instance->_viewRange);

    // Each row holds an on and an off button; the row shown says which mode is in force.
    const auto press = [&](bool on) {
        // Opened anew for each press, because a change of mode closes the window.
        Open(SettingUI::kGameTab, 1);
        // Row 0 is the one for full screen and row 1 the one for the normal mode; the other row
        // must be hidden.
        const int row = WorldManager::IsFullScreen() ? 0 : 1;
        EXPECT_TRUE(ui.IsShown(fmt::format("Obj_FullScreenOnOff[{}]", row)));
        EXPECT_FALSE(ui.IsShown(fmt::format("Obj_FullScreenOnOff[{}]", 1 - row)));
        ui.Tap(*ui.Find(fmt::format("Obj_FullScreenOnOff[{}]", row))->Children().at(on ? 0 : 1));
    };
    // The game is not in full screen yet, so this asks for the mode it already has: no key is
    // written and the window stays open.
    press(false);
    EXPECT_FALSE(WorldManager::IsFullScreen());
    EXPECT_TRUE(ui.IsShown("SettingUI")) << "the mode in force changes nothing";
    EXPECT_FALSE(Settings::HasKey("IsFullScreen"));
    press(true);
    EXPECT_TRUE(WorldManager::IsFullScreen());
    EXPECT_EQ(Settings::GetInt("IsFullScreen", -1), 1);
    EXPECT_FALSE(ui.IsShown("SettingUI"));
    press(false);
    EXPECT_FALSE(WorldManager::IsFullScreen());
    EXPECT_EQ(Settings::GetInt("IsFullScreen", -1), 0);
}

TEST_F(SettingsWindow, TheSleepModeChoicesReachTheDiskAtOnceAsEveryOtherDoes) {
    // A phone may end the game without a shutdown, so a choice that waits for the next save can be lost.
    Open(SettingUI::kGameTab);
    for (const auto& [key, index] : {std::pair{"GameSettingUI_SleepMode_Time", 0},
                                     {"GameSettingUI_SleepMode_Sound", 2},
                                     {"GameSettingUI_SleepMode_PVP", 1},
                                     {"IsShow_ShadowEffect", 0}}) {
        Choose(key, index);
        // Reads the file itself, since Settings would return the new value even if it were only in
        // memory.
        const std::optional<std::string> stored = Files::Read(game.options.dataFolder / "settings");
        ASSERT_TRUE(stored);
        // The line break belongs to the search, so that an index of 2 is not found in a longer
        // number such as 20.
        EXPECT_NE(stored->find(fmt::format("int {} {}\n", key, index)), std::string::npos) << key;
    }
}

TEST_F(SettingsWindow, TheTopBarSwitchesApplyAtOnceAndAgainAtTheNextStart) {
    // Looks the bar up on each call, so it can also be used after a restart has made a new one.
    const auto shown = [] {
        const SceneObject& bar = TopInfoUI::Instance->Object();
        return std::pair{bar.Find("Defence")->IsActive(), bar.Find("Currencies")->IsActive()};
    };
    ASSERT_EQ(shown(), std::pair(true, true));
    Open(SettingUI::kGameTab, 1);
    Choose("IsShow_Info", 1);
    EXPECT_EQ(shown(), std::pair(false, true));
    Choose("IsShow_TopInfo", 1);
    EXPECT_EQ(shown(), std::pair(false, false));
    Restart();
    // The settings window has not been opened since the restart, so the bar must have applied the
    // stored choices by itself.
    EXPECT_EQ(shown(), std::pair(false, false));
    Open(SettingUI::kGameTab, 1);
    Choose("IsShow_Info", 0);
    // Only the defence part comes back; the currencies keep their own stored choice.
    EXPECT_EQ(shown(), std::pair(true, false));
}

TEST_F(SettingsWindow, OneExplanationShowsAtATime) {
    Open(SettingUI::kHuntingTab);
    ui.Tap("SettingUI/Btn_Guide");
    const std::string first = ui.Text("ToolTip");
    SavePicture("settings-guide");
    // The second button replaces the text of the first without a tap to close it, and the same
    // button tapped again closes it.
    ui.Tap("SettingUI/Btn_Guide#1");
    EXPECT_NE(ui.Text("ToolTip"), first);
    ui.Tap("SettingUI/Btn_Guide#1");
    EXPECT_FALSE(ui.IsShown("ToolTip"));
}

TEST_F(SettingsWindow, NearbyTargetFiltersChangeOnlyOnApply) {
    const auto change = [&](const char* button) {
        NearByTargetSettingUI::Instance->Show();
        Choose("Toggles_RefreshTime", 2);
        ui.Tap("NBTSetting_StructureFileter");
        Choose("NBTSetting_PlayerFilter", 1);
        // The new interval of 15 is already returned while the window is open. Cancel has to bring
        // back the 10, and Apply has to keep the 15.
        EXPECT_EQ(NearByTargetSettingUI::Instance->AutoSearchSeconds(), 15);
        EXPECT_EQ(ui.LayoutFaults("NearByTargetSettingUI"), "");
        SavePicture("settings-nearby");
        ui.Tap(std::string("NearByTargetSettingUI/") + button);
    };
    change("Btn_Cancel");
    EXPECT_EQ(NearByTargetSettingUI::Instance->AutoSearchSeconds(), 10);
    // Cancel must also reset the switches in the window. The next round taps the structure filter
    // again, and if it were still off from this round, that tap would turn it on and the last
    // check would fail.
    EXPECT_TRUE(NearByTargetSettingUI::Instance->Applied()._isStructureFileter);

    change("Btn_Apply");
    Restart();
    const NearByTargetSettingUI::Filters& applied = NearByTargetSettingUI::Instance->Applied();
    EXPECT_EQ(NearByTargetSettingUI::Instance->AutoSearchSeconds(), 15);
    // The boss filter was not touched and must come through the restart unchanged.
    EXPECT_TRUE(!applied._isStructureFileter && !applied._isPlayerFilter && applied._isBossMonsterFileter);
}

}  // namespace
}  // namespace vosk::test
