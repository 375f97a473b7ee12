#include "combat/auto/AutoManager.h"
#include "engine/text/Dates.h"
#include "guild/siege/PopupSiegeTaxHistory.h"
#include "guild/siege/PopupSiegeTeleportMap.h"
#include "guild/siege/SiegeTaxBuffPageUI.h"
#include "guild/siege/SiegeUI.h"
#include "items/data/Currencies.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/Network.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/Window.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Guild.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Siege.h"
#include "tests/guild/GuildFixture.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "wire/GuildContentMessages.h"
#include "wire/WorldMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

constexpr int32_t kSiegeMap = 9100001;

/// A character of the sandbox's guild Oakheart, whose game requests the test reads as the sandbox got them.
class SiegeTaxJourney : public GuildFixture {
protected:
    sandbox::World& World() { return game.GetSandbox().GetWorld(); }
    sandbox::Castle& CastleOf(int32_t castleTID) { return *sandbox::FindCastle(World(), castleTID); }

    /// The guild enters the first castle's siege and wins it, as the siege's phases pass on the sandbox's clock.
    void WinFirstCastle() {
        const sandbox::StoredGuild& guild = *sandbox::GuildOf(World(), *me);
        CastleOf(1).entries.push_back(
            {._guildUID = guild.info.uid, ._guildName = guild.info.guildName, ._guildMark = guild.info.guildmark});
        for (int phase = 0; phase < 3; ++phase) director->MoveSiegePhase(1);
        game.RunSeconds(3);
        TakeToasts();
    }

    void Open() {
        if (!Ui::IsShown("Obj_ExtendMenu/Btn_Siege")) ui.Tap("Btn_ExtendMenu");
        ui.Tap("Obj_ExtendMenu/Btn_Siege");
        WaitForReplies();
        game.RunSeconds(1);
        WaitForReplies();
        heard.clear();
    }

    std::string TakeToasts() {
        const std::string text = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
        if (!text.empty()) game.RunSeconds(2.2);
        return text;
    }

    static SiegeTaxBuffPageUI& Page() { return *SiegeTaxBuffPageUI::Instance; }
    static PopupSiegeTeleportMap& Map() { return *PopupSiegeTeleportMap::Instance; }
    static PopupSiegeTaxHistory& History() { return *PopupSiegeTaxHistory::Instance; }
    static std::string PagePart(std::string_view part) { return fmt::format("SiegeUI/siegetaxbuffpageui/{}", part); }
    static bool IsOn(int toggle) { return Page().TaxToggles().at(static_cast<size_t>(toggle))->Value(); }
};

TEST_F(SiegeTaxJourney, TheLordSetsTheTaxWhileItsWindowLastsAndReadsTheCastlesTaxHistory) {
    Join(3);
    WinFirstCastle();
    ASSERT_EQ(CastleOf(1).info._guildUID, sandbox::kOakheart);
    CastleOf(1).info._cwc = 5;
    CastleOf(1).info._curTax = 43'210;
    Open();

    ui.Tap("SiegeUI/Tab_TypeToggles[1]");
    game.RunFrames(3);
    ASSERT_TRUE(Page().IsActive());
    EXPECT_EQ(ui.Text(PagePart("Label_CollectedTaxValue")), "43,210");
    // Five wins lie in the second step and the third; the later one counts.
    EXPECT_EQ(ui.Text(PagePart("Label_ContinuousOccupation")), GetText("SiegeUI_Continuous", "3"));
    EXPECT_EQ(ui.Text(PagePart("Label_BuffInfo")), "* Max HP +600\n* Damage reduction +10\n* PvP damage +5");
    EXPECT_FALSE(Ui::IsShown(PagePart("Label_Nothing")));
    EXPECT_FALSE(Ui::IsShown(PagePart("Btn_Distribution")));
    EXPECT_EQ(Page().BuffRows().size(), 3u);
    // A castle that has never been taxed shows the lowest rate.
    EXPECT_TRUE(IsOn(0));
    EXPECT_EQ(ui.Text(PagePart("Label_TaxChangeTime_upper")), GetText("SiegeUI_TaxChange_Time"));
    EXPECT_TRUE(Ui::IsShown(PagePart("Label_TaxChangeTime")));
    EXPECT_EQ(ui.LayoutFaults("SiegeUI"), "");
    TakePictures(game, "siege-tax-lord");

    ui.Tap(PagePart("Toggle_TaxRate[2]"));
    ui.Tap(PagePart("Btn_ChangeTaxRate"));
    WaitForReplies();
    std::vector<CPacket> changes = Heard(PacketType::protocol_C2S_Siege_ChangeExchangeTaxRate_Recv, 5);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(Decode(C2S_Siege_ChangeExchangeTaxRate_Recv, changes[0]), std::make_tuple(1, uint8_t{3}));
    EXPECT_EQ(TakeToasts(), GetText("Msg_SiegeUI_Tax_RateSetting_Succeed", 3));
    EXPECT_EQ(CastleOf(1).info._exchangeTax, 3);
    EXPECT_EQ(SiegeUI::Instance->List_SiegeInfo[0]._exchangeTax, 3);
    // The page shows the new rate when it is shown again.
    ui.Tap("SiegeUI/Tab_TypeToggles[0]");
    WaitForReplies();
    ui.Tap("SiegeUI/Tab_TypeToggles[1]");
    game.RunFrames(2);
    EXPECT_TRUE(IsOn(2));
    EXPECT_FALSE(IsOn(0));
    // The same rate again changes nothing and says nothing.
    ui.Tap(PagePart("Btn_ChangeTaxRate"));
    WaitForReplies();
    ASSERT_EQ(Heard(PacketType::protocol_C2S_Siege_ChangeExchangeTaxRate_Recv, 5).size(), 1u);
    EXPECT_EQ(TakeToasts(), "");

    // Once the window is over, the server refuses, and the rate stays.
    CastleOf(1).taxChangeEndsAt = Clock::UnixSeconds() - 1;
    ui.Tap(PagePart("Toggle_TaxRate[4]"));
    ui.Tap(PagePart("Btn_ChangeTaxRate"));
    WaitForReplies();
    EXPECT_EQ(TakeToasts(), GetText("Msg_SiegeUI_Tax_RateSetting_OverTime"));
    EXPECT_EQ(CastleOf(1).info._exchangeTax, 3);
    EXPECT_EQ(SiegeUI::Instance->List_SiegeInfo[0]._exchangeTax, 3);
    // The page itself counts the window out.
    Page().SiegeTimeSetting(-1);
    EXPECT_EQ(ui.Text(PagePart("Label_TaxChangeTime_upper")), GetText("SiegeUI_Tax_RateSetting_CurrentRound_OverTime"));
    EXPECT_FALSE(Ui::IsShown(PagePart("Label_TaxChangeTime")));

    // The history lists the selected castle's payments, and a second opening shows them once.
    ui.Tap("SiegeUI/Tab_TypeToggles[0]");
    WaitForReplies();
    ui.Tap("SiegeUI/Table_CastleList/Res_CastleSlot#1");
    WaitForReplies();
    ui.Tap("SiegeUI/siegepageui/Btn_DetailTax");
    WaitForReplies();
    History().Show();
    WaitForReplies();
    std::vector<CPacket> asked = Heard(PacketType::protocol_C2S_Siege_TaxPaidInfo_Recv, 4);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(std::get<0>(Decode(C2S_Siege_TaxPaidInfo_Recv, asked[0])), 2);
    const std::vector<SiegeTaxPaidInfo>& paid = CastleOf(2).taxPaid;
    ASSERT_EQ(History().Rows().size(), paid.size());
    ASSERT_GE(paid.size(), 2u);
    const std::string first = ui.Text(*History().Rows()[0]);
    EXPECT_NE(first.find(std::to_string(paid[0]._paidTaxDia)), std::string::npos) << first;
    EXPECT_NE(first.find(GetText("Siege_Tax_GiveGuildinfo", paid[0]._guildName)), std::string::npos) << first;
    EXPECT_NE(first.find(DateTime::LocalFromSeconds(paid[0]._paidTime).ToString("yyyy-MM-dd HH:mm")), std::string::npos)
        << first;
    ui.Tap(*History().Rows()[1]);
    EXPECT_TRUE(History().Rows()[1]->IsHighlighted());
    EXPECT_EQ(History().NowSelectSlot, 1);
    ui.Tap(*History().Rows()[0]);
    EXPECT_FALSE(History().Rows()[1]->IsHighlighted());
    EXPECT_TRUE(History().Rows()[0]->IsHighlighted());
    EXPECT_EQ(ui.LayoutFaults("SiegeUI/popupsiegedtaxhistory"), "");
    TakePictures(game, "siege-tax-history");
    ui.Tap("SiegeUI/popupsiegedtaxhistory/Btn_Confirm");
    EXPECT_FALSE(History().IsActive());
    EXPECT_TRUE(History().Rows().empty());
}

TEST_F(SiegeTaxJourney, OthersSeeOnlyTheBuffStepsAndTheirChangeIsRefused) {
    Open();
    ui.Tap("SiegeUI/Tab_TypeToggles[1]");
    game.RunFrames(3);
    EXPECT_EQ(ui.Text(PagePart("Label_CollectedTaxValue")), "-");
    EXPECT_TRUE(Ui::IsShown(PagePart("Label_Nothing")));
    EXPECT_TRUE(Ui::IsShown(PagePart("Label_ExchangeTaxRateNothing")));
    for (const char* part : {"Label_BuffInfo", "Toggle_TaxRate[0]", "Btn_ChangeTaxRate", "Label_TaxChangeTime"})
        EXPECT_FALSE(Ui::IsShown(PagePart(part))) << part;
    ASSERT_EQ(Page().BuffRows().size(), 3u);
    EXPECT_EQ(ui.Text(*Page().BuffRows()[0]), "1\nWarden's Resolve\n* Max HP +200");
    EXPECT_EQ(ui.LayoutFaults("SiegeUI"), "");
    TakePictures(game, "siege-tax-other");
    // Nothing on the page lets it ask; a request all the same is refused, and changes nothing.
    Page().OnClick_ChangeExchangeTaxRate();
    WaitForReplies();
    EXPECT_EQ(TakeToasts(), GetText("Msg_SiegeUI_Tax_RateSetting_Failed"));
    EXPECT_EQ(CastleOf(1).info._exchangeTax, 0);
    // The rows are made once an opening and go with the page.
    ui.Tap("SiegeUI/Tab_TypeToggles[0]");
    WaitForReplies();
    ui.Tap("SiegeUI/Tab_TypeToggles[1]");
    game.RunFrames(2);
    EXPECT_EQ(Page().BuffRows().size(), 3u);
}

// Before the castles are known the page fills nothing, and shows what anyone but the lord sees.
TEST_F(SiegeTaxJourney, ThePageShownBeforeTheCastlesAreKnownOffersNoRates) {
    Open();
    SiegeUI::Instance->ClearSiegeInfo();
    ui.Tap("SiegeUI/Tab_TypeToggles[1]");
    game.RunFrames(2);
    ASSERT_TRUE(Page().IsActive());
    for (const char* part : {"Label_BuffInfo", "Toggle_TaxRate[0]", "Btn_ChangeTaxRate", "Label_TaxChangeTime_upper",
                             "Sprite_BuffIcon", "Label_TaxAlertTip"})
        EXPECT_FALSE(Ui::IsShown(PagePart(part))) << part;
    EXPECT_TRUE(Ui::IsShown(PagePart("Label_Nothing")));
    EXPECT_TRUE(Ui::IsShown(PagePart("Label_ExchangeTaxRateNothing")));
}

TEST_F(SiegeTaxJourney, TheLordTeleportsIntoTheSiegeAndLeavesItWithTheSettingsRestored) {
    Join(3);
    WinFirstCastle();
    // The next siege's declaration opens the defenders' assembly points.
    director->MoveSiegePhase(1, 600);
    Settings::Delete("Setting_ViewRange");
    GameSettingUI::Instance->_viewRange = false;
    VirtualPadUI::Instance->Toggle_Hold->SetValue(true);
    Open();
    ASSERT_EQ(SiegeUI::Instance->eSiegePhase, SiegePhase::DefenceEnterAndDeclar);
    ui.Tap("SiegeUI/siegepageui/Btn_SiegeEntrance");
    game.RunFrames(3);
    ASSERT_TRUE(Map().IsActive());

    // The lord's side is the defenders': three points, two of them listed, the first one chosen.
    const auto defenders = TeleportInfoTable::GetTeleportListByGroupID(9101);
    ASSERT_EQ(Map().Points().size(), defenders.size());
    ASSERT_EQ(Map().Slots().size(), 2u);
    EXPECT_TRUE(Map().Points()[0]->IsHighlighted());
    EXPECT_FALSE(Map().Points()[1]->IsHighlighted());
    const WorldMapTableData& map = *WorldMapTable::GetProperty(kSiegeMap);
    const SiegeTelePortPoint& north = *Map().Points()[0];
    EXPECT_EQ(
        north.Object().LocalPosition(),
        Vec3(static_cast<float>(defenders[0]->PosX) / static_cast<float>(map.MapSize_X) * north.ApplySpriteSize.x,
             static_cast<float>(defenders[0]->PosZ) / static_cast<float>(map.MapSize_Y) * north.ApplySpriteSize.y, 0));
    EXPECT_EQ(ui.Text(*Map().Slots()[1]), "West Tower\n800");
    EXPECT_EQ(ui.LayoutFaults("SiegeUI/popupsiegeteleportmap"), "");
    TakePictures(game, "siege-teleport-map");

    // The first tap on another point chooses it; the second one asks to pay.
    ui.Tap(*Map().Slots()[1]);
    game.RunSeconds(0.5);
    EXPECT_EQ(Map().NowSelectSlot, 1);
    EXPECT_TRUE(Map().Points()[1]->IsHighlighted());
    EXPECT_FALSE(Map().Points()[0]->IsHighlighted());
    EXPECT_GT(Map().Slots()[1]->InnerAlpha(), 1);
    EXPECT_LT(Map().Slots()[0]->InnerAlpha(), 0);
    EXPECT_TRUE(heard.empty() || Heard(PacketType::protocol_C2S_SIege_Teleport_Recv, 8).empty());
    director->Give(kGoldTID, 5'000);
    const int64_t gold = me->info._gold;
    ui.Tap(*Map().Slots()[1]);
    game.RunFrames(3);
    EXPECT_NE(Ui::Text("PopupMessageNormal").find(GetText("SiegeUI_MoveInfo", "West Tower")), std::string::npos);
    SavePicture("siege-teleport-payment");
    ui.Tap("Btn_TypeC_Confirm");
    ASSERT_TRUE(game.RunUntil([&] { return me->map && me->map->row.ID == kSiegeMap; }));
    WaitForReplies();
    std::vector<CPacket> asked = Heard(PacketType::protocol_C2S_SIege_Teleport_Recv, 8);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Decode(C2S_SIege_Teleport_Recv, asked[0]), std::make_tuple(1, 910102));
    std::vector<CPacket> moved = Heard(PacketType::protocol_C2S_Teleport_WorldMap_Recv, 4);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_Teleport_WorldMap_Recv, moved[0])), 910102);
    EXPECT_EQ(me->info._gold, gold - 800);
    EXPECT_FALSE(Map().IsActive());
    ASSERT_TRUE(game.RunUntil([] { return WorldManager::Instance->CurrentWorldmapData()->ID == kSiegeMap; }));
    EXPECT_TRUE(GameSettingUI::Instance->_viewRange);
    EXPECT_TRUE(VirtualPadUI::Instance->Obj_ToggleHold->IsActive());
    EXPECT_FALSE(AutoManager::Instance->IsAuto());

    // Leaving gives the view range back as the settings window shows it without a stored choice: off.
    PutQuestsAside();
    ui.Tap("Btn_ReturnTown");
    ASSERT_TRUE(game.RunUntil([] { return WorldManager::Instance->CurrentWorldmapData()->ID == 1; }));
    game.RunSeconds(1);
    EXPECT_FALSE(GameSettingUI::Instance->_viewRange);
    EXPECT_FALSE(VirtualPadUI::Instance->Obj_ToggleHold->IsActive());
    EXPECT_FALSE(VirtualPadUI::Instance->Toggle_Hold->Value());
    // A stored choice of the limit puts it back on.
    Settings::SetInt("Setting_ViewRange", 0);
    Map().SiegeMapSetting(false);
    EXPECT_TRUE(GameSettingUI::Instance->_viewRange);
    // The map teleport to a point goes nowhere without a siege teleport before it.
    Network::Request(C2S_Teleport_WorldMap_Send, 910101);
    WaitForReplies();
    EXPECT_EQ(me->map->row.ID, 1);
    TakeToasts();
}

TEST_F(SiegeTaxJourney, ARefusedSiegeTeleportKeepsTheMapOpenWithItsReason) {
    // Without a guild the attackers' points show, and the server turns the player away.
    Open();
    // Before the declaration the page offers no entrance; the map itself answers for whoever opens it.
    EXPECT_FALSE(Ui::IsShown("SiegeUI/siegepageui/Btn_SiegeEntrance"));
    Map().Show();
    game.RunFrames(3);
    ASSERT_EQ(Map().Points().size(), TeleportInfoTable::GetTeleportListByGroupID(9102).size());
    ui.Tap(*Map().Slots()[0]);
    game.RunFrames(3);
    ui.Tap("Btn_TypeC_Confirm");
    WaitForReplies();
    EXPECT_EQ(TakeToasts(), GetText("Msg_SiegeUI_Enter_NotParticipationGuild"));
    EXPECT_TRUE(Map().IsActive());
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Teleport_WorldMap_Recv, 4).empty());

    // An entered guild's member may go only once the siege is fought, and pays for it.
    Join(1);
    sandbox::StoredGuild& guild = *sandbox::GuildOf(World(), *me);
    CastleOf(1).entries.push_back({._guildUID = guild.info.uid, ._guildName = guild.info.guildName});
    Map().Show();
    game.RunFrames(3);
    ui.Tap(*Map().Slots()[0]);
    game.RunFrames(3);
    ui.Tap("Btn_TypeC_Confirm");
    WaitForReplies();
    EXPECT_EQ(TakeToasts(), GetText("Msg_SiegeUI_Enter_NotTime"));
    director->MoveSiegePhase(1);
    director->MoveSiegePhase(1);
    game.RunSeconds(1);
    TakeToasts();
    ASSERT_TRUE(sandbox::Pay(*me, kGoldTID, me->info._gold));
    ui.Tap(*Map().Slots()[0]);
    game.RunFrames(3);
    ui.Tap("Btn_TypeC_Confirm");
    WaitForReplies();
    EXPECT_EQ(TakeToasts(), GetText("kTeleport_Worldmap_Result_NotEnoughGold"));
    EXPECT_TRUE(Map().IsActive());
    EXPECT_NE(me->map->row.ID, kSiegeMap);
}

TEST_F(SiegeTaxJourney, APaidSiegeTeleportTakesThePlayerThereAlsoWhenTheMapClosedMeanwhile) {
    Join(3);
    WinFirstCastle();
    director->MoveSiegePhase(1, 600);
    director->Give(kGoldTID, 5'000);
    Open();
    ui.Tap("SiegeUI/siegepageui/Btn_SiegeEntrance");
    game.RunFrames(3);
    ASSERT_EQ(Map().Slots().size(), 2u);
    Map().Send_C2S_Siege_Teleport();
    Map().Hide();
    ASSERT_TRUE(game.RunUntil([&] { return me->map && me->map->row.ID == kSiegeMap; }));
    WaitForReplies();
    std::vector<CPacket> moved = Heard(PacketType::protocol_C2S_Teleport_WorldMap_Recv, 4);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_Teleport_WorldMap_Recv, moved[0])), 910101);
    EXPECT_FALSE(Map().IsActive());
    TakeToasts();
}

// Nothing in the game shows this row; it only shows and hides, and keeps the experience strip hidden either way.
TEST_F(SiegeTaxJourney, ASiegeTeleportRowShowsAndHidesWithoutTheExperienceStrip) {
    SiegeTeleportSlot& row = SceneObject::Create("siege teleport row").Add<SiegeTeleportSlot>();
    row.Hide();
    TopInfoUI::Instance->ShowExpInfo();
    row.Show();
    EXPECT_TRUE(row.IsActive());
    EXPECT_FALSE(TopInfoUI::Instance->IsShowExpInfo());
    TopInfoUI::Instance->ShowExpInfo();
    row.Hide();
    EXPECT_FALSE(row.IsActive());
    EXPECT_FALSE(TopInfoUI::Instance->IsShowExpInfo());
    row.Object().DestroyNow();
}

}  // namespace
}  // namespace vosk::test
