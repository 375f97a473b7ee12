/*
 * Plays fights between the player and a duelist through the real client windows and a sandbox game
 * server, then compares what both hold. The server's side is read from the sandbox's Player
 * records, the client's from its singletons and on-screen text, and the traffic from the requests
 * gathered in `heard`. Requests are taken as they are checked, so a count covers those since the
 * last take or clear. The first test is one continuous story whose later steps rely on the honour,
 * history entries and gold left by earlier ones, so its steps can't be reordered.
 */
#include "engine/text/Markup.h"
#include "network/ChatClient.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "social/chat/ChatSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "social/pvp/PVPContentsUI.h"
#include "social/pvp/PVPHistoryUI.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/TableText.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Dot = PVPContentsUI::PVPRedDotType;

// The first two are compared with `_mapNum`; kGold is the item table ID handed to Director::Give.
constexpr int32_t kTown = 1, kCrypt = 3, kGold = 1001;

/// A new character in the sandbox, whose game requests the test reads as the sandbox got them.
class PVPJourney : public SandboxGameTest {
protected:
    void SetUp() override {
        // Listening begins before the world is entered, so `heard` may already hold requests when
        // a test body starts.
        HearGameRequests(heard);
        EnterWorld();
        DismissQuest();
        me = MyPlayer();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use `me`
        // without checking it.
        ASSERT_TRUE(me);
    }

    /// The death screen and the first quest's greeting, which can wait.
    void DismissQuest() {
        // AwaitMap calls this after each map change, with or without a death, so the button is
        // tapped only when it is there.
        if (Ui::IsShown("DeathPenaltyUI/Btn_Confirm")) ui.Tap("DeathPenaltyUI/Btn_Confirm");
        PutQuestsAside();
    }

    /// Waits until the client stands on that map with nothing loading.
    void AwaitMap(int32_t map) {
        ASSERT_TRUE(game.RunUntil([map] { return MyCharacterInfo::Instance->_characterInfo._mapNum == map; }, 30));
        // The map number alone doesn't mean the map is usable: taps need the loading and waiting
        // screens gone as well.
        ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("LoadingUI") && !Ui::IsShown("WaitUI"); }, 30));
        game.RunSeconds(1);
        DismissQuest();
    }

    /// The game requests of that type that have not been taken yet, each checked to carry `bodySize` bytes; they are
    /// taken.
    std::vector<CPacket> Heard(PacketType type, size_t bodySize) { return TakeRequests(heard, type, bodySize); }

    void OpenFromHud() {
        ui.Tap("Btn_ExtendMenu");
        ui.Tap("Obj_ExtendMenu/Btn_PVP");
    }

    // Static, so that the captureless lambdas given to RunUntil can call it.
    static PVPHistoryUI& History() { return PVPContentsUI::Instance->HistoryPanel(); }
    // Without a part this is the row itself, which can be tapped; Row(1, "Label_PVPTarget") is the
    // path ending in "#1/Label_PVPTarget". Row 0 is the newest fight.
    static std::string Row(int index, std::string_view part = {}) {
        const std::string row = fmt::format("PVPContentsUI/PvpHistory/_table/Res_PVPHistorySlotUI#{}", index);
        return part.empty() ? row : fmt::format("{}/{}", row, part);
    }
    static bool MenuDot() { return MainUI::Instance->IsRedDotShown(MenuRedDotType::kPVP); }
    // Only the chat's side is stripped of markup, and the whole line must match, so `line` has to
    // be plain text.
    static bool ChatShows(std::string_view line) {
        return std::ranges::any_of(ChattingUI::Instance->Lines(),
                                   [&](const ChatLine& chatLine) { return StripMarkup(chatLine.text) == line; });
    }
    std::vector<CPacket> heard;
    // The sandbox's own record of the player. MyCharacterInfo is the client's copy, which catches
    // up only after some frames, hence the waits before the two are compared.
    sandbox::Player* me = nullptr;
};

TEST_F(PVPJourney, AFightWonAndOneLostAreListedOnBothSidesAndTheirMockAndSearchArePaidFor) {
    sandbox::Director director(game.GetSandbox().GetWorld(), *me);
    sandbox::Player& duelist = director.Duelist();
    EXPECT_EQ(duelist.info._mapNum, kCrypt);
    // Two cells away along z: with the duelist at (10, 20), the player arrives at (10, 22).
    director.MoveTo(kCrypt, {duelist.cell.x, duelist.cell.z + 2});
    AwaitMap(kCrypt);
    // A baseline: the dot found lit after the fight must come from that fight.
    EXPECT_FALSE(MenuDot());

    // A win brings honour and lights the dots while the window is closed.
    director.Duel(true);
    // Two zeros would end this wait at once, so the next line checks that honour was really
    // gained.
    ASSERT_TRUE(game.RunUntil([this] { return MyCharacterInfo::Instance->HonorPoint == me->honorPoint; }));
    EXPECT_GT(me->honorPoint, 0);
    EXPECT_TRUE(PVPContentsUI::Instance->IsRedDotShown(Dot::History));
    EXPECT_TRUE(PVPContentsUI::Instance->IsRedDotShown(Dot::Honor));
    EXPECT_TRUE(MenuDot());
    // The same fight from the other side: the loser's entry says Dead and names the winner.
    ASSERT_EQ(duelist.pvpHistory.size(), 1u) << "the loser keeps the fight too";
    EXPECT_EQ(duelist.pvpHistory[0].info._pvpResult, kPVPHistory_Dead);
    EXPECT_EQ(duelist.pvpHistory[0].info._targetNickname, me->info._nickName);

    // The fighter stands up again where it waits, and wins the next fight; the player restarts in town.
    game.RunSeconds(3);
    ASSERT_FALSE(duelist.IsDead());
    // Must be read before the duel, which changes the sandbox's record at once: the check after it
    // runs no frames.
    const int32_t before = me->honorPoint;
    director.Duel(false);
    EXPECT_LT(me->honorPoint, before);
    AwaitMap(kTown);
    EXPECT_EQ(MyCharacterInfo::Instance->HonorPoint, me->honorPoint);
    // New entries go in front, so index 0 is now the death and index 1 the earlier kill; the
    // window's rows follow the same order.
    ASSERT_EQ(me->pvpHistory.size(), 2u);
    // What the death took, when it took something, is listed with the fight.
    EXPECT_EQ(me->pvpHistory[0].info._dropItemTID[0],
              me->lostItems.empty() ? 0 : me->lostItems.back().info.itemTableID);
    // Kept to prove later that each purchase names the entry selected and not the other one.
    const int64_t deathUID = me->pvpHistory[0].info._uid, killUID = me->pvpHistory[1].info._uid;

    // Entering the world and changing maps may have left requests behind; the counts below are for
    // opening the window alone.
    heard.clear();
    OpenFromHud();
    ASSERT_TRUE(game.RunUntil([] { return History().SlotCount() == 2; }));
    game.RunFrames(2);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Honor_Info_Recv, 0).size(), 1u);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_PVPHistory_List_Recv, 0).size(), 1u);
    // The label is read without markup, so the coloured table text has to lose its own before the
    // comparison.
    EXPECT_EQ(ui.Text(Row(0, "Label_PVPResult")), StripMarkup(GetText("ColorText_PvpDead")));
    EXPECT_EQ(ui.Text(Row(1, "Label_PVPResult")), StripMarkup(GetText("ColorText_PvpKill")));
    EXPECT_EQ(ui.Text(Row(1, "Label_PVPTarget")), "Duelist");
    EXPECT_EQ(ui.Text(Row(1, "Label_GuildName")), GetText("Rank_Guild_NoGuild"));
    EXPECT_TRUE(ui.IsShown(Row(0, "Sprite_RedDot")));
    EXPECT_TRUE(ui.IsShown(Row(1, "Sprite_RedDot")));
    EXPECT_EQ(ui.LayoutFaults("PVPContentsUI"), "");

    // The kill offers the mock alone; a purse too light sends nothing.
    ui.Tap(Row(1));
    EXPECT_TRUE(History().IsButtonEnabled(PVPHistoryUI::kMock));
    EXPECT_FALSE(History().IsButtonEnabled(PVPHistoryUI::kLocation));
    EXPECT_EQ(ui.Text("PVPContentsUI/PvpHistory/Label_Attacker_Name"), me->info._nickName);
    EXPECT_EQ(ui.Text("PVPContentsUI/PvpHistory/Label_Victim_Name"), "Duelist");
    TakePictures(game, "pvp-history");
    ui.Tap("PVPContentsUI/PvpHistory/Sprite_BtnMock[0]");
    ui.Tap("Btn_TypeC_Confirm");
    EXPECT_EQ(TakeToasts(), GetText("kPVP_History_Ridicule_Result_NotEnoughCostItem"));
    game.RunFrames(5);
    // The frames run just before give a request time to arrive, so an empty result means that none
    // was sent. The 8 bytes are the entry's 64-bit `_uid`.
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_PVP_History_Ridicule_Recv, 8).empty());

    director.Give(kGold, 5'000);
    // Read after the gift, so that the later difference is the price alone: a purse of 5,000 must
    // end at 4,000.
    const int64_t gold = me->info._gold;
    game.RunFrames(5);
    ui.Tap("PVPContentsUI/PvpHistory/Sprite_BtnMock[0]");
    ui.Tap("Btn_TypeC_Confirm");
    const std::string mocked = GetText("Message_Mock_Result", "Duelist", me->info._nickName);
    ASSERT_TRUE(game.RunUntil([&] { return ChatShows(mocked); }));
    std::vector<CPacket> mocks = Heard(PacketType::protocol_C2S_PVP_History_Ridicule_Recv, 8);
    ASSERT_EQ(mocks.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_PVP_History_Ridicule_Recv, mocks[0])), killUID);
    EXPECT_EQ(me->info._gold, gold - 1'000);
    EXPECT_EQ(TakeToasts(), GetText("kPVP_History_Ridicule_Result_Success", "Duelist"));
    EXPECT_FALSE(History().IsButtonEnabled(PVPHistoryUI::kMock)) << "one mock a fight";
    EXPECT_EQ(ui.Text("PVPContentsUI/PvpHistory/Label_Time"), GetText("SL_EndTime"));

    // The death offers the search, which names the killer's map.
    ui.Tap(Row(0));
    EXPECT_TRUE(History().IsButtonEnabled(PVPHistoryUI::kLocation));
    EXPECT_FALSE(History().IsButtonEnabled(PVPHistoryUI::kMock));
    ui.Tap("PVPContentsUI/PvpHistory/Sprite_BtnLocation[0]");
    ui.Tap("Btn_TypeC_Confirm");
    // The question uses the TypeC dialog and the answer the TypeA one, so this button appearing
    // means that the reply has come.
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("Btn_TypeA_Confirm"); }));
    std::vector<CPacket> searches = Heard(PacketType::protocol_C2S_PVP_History_LocationCheck_Recv, 8);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_PVP_History_LocationCheck_Recv, searches[0])), deathUID);
    EXPECT_EQ(ui.Text("Lab_TypeA_Contents"),
              GetText("kPVP_History_LocationCheck_Result_Success", "Duelist", "Hollow Crypt"));
    ui.Tap("Btn_TypeA_Confirm");
    EXPECT_FALSE(History().IsButtonEnabled(PVPHistoryUI::kLocation));

    // The guide opens web pages only.
    for (const auto& [address, opens] : {std::pair("file:///etc/passwd", false),
                                         {"javascript:alert(1)", false},
                                         {"HTTPS://guide.example/pvp", true}}) {
        // Each pass loads the guide's row with another address before tapping. The capitals in the
        // last one show that the scheme is matched whatever its case.
        ASSERT_TRUE(LoadRows("GuideAddressTable", {fmt::format("ID='1' Name='PVPGuide' Address='{}'", address)}));
        // Counted anew in each pass, so the check is whether this tap added one page or none.
        const size_t opened = game.OpenedUrls().size();
        ui.Tap("PVPContentsUI/Btn_PVP_Guide");
        game.RunFrames(2);
        EXPECT_EQ(game.OpenedUrls().size(), opened + (opens ? 1 : 0)) << address;
    }
    EXPECT_EQ(game.OpenedUrls().back(), "HTTPS://guide.example/pvp");

    // The back key closes a buff tooltip before the window.
    PVPContentsUI::Instance->ShowBuffTooltip(1);
    // Without this check the test would pass even if the tooltip had never opened.
    ASSERT_TRUE(ui.IsShown("PVPContentsUI/Obj_PopupBuff"));
    ui.Key(KeyCode::Escape);
    game.RunFrames(2);
    EXPECT_FALSE(ui.IsShown("PVPContentsUI/Obj_PopupBuff"));
    EXPECT_TRUE(ui.IsShown("PVPContentsUI"));

    // Leaving the seen history clears its dot; the honour dot is left to the honour tab, and keeps the menu's lit.
    ui.Tap("PVPContentsUI/Btn_Close");
    EXPECT_FALSE(PVPContentsUI::Instance->IsRedDotShown(Dot::History));
    EXPECT_TRUE(PVPContentsUI::Instance->IsRedDotShown(Dot::Honor));
    EXPECT_TRUE(MenuDot());

    // Seen entries are not marked again, and the server closes what was bought.
    OpenFromHud();
    ASSERT_TRUE(game.RunUntil([] { return History().SlotCount() == 2; }));
    EXPECT_FALSE(ui.IsShown(Row(0, "Sprite_RedDot")));
    EXPECT_FALSE(PVPContentsUI::Instance->IsRedDotShown(Dot::History));
    ui.Tap(Row(1));
    EXPECT_FALSE(History().IsButtonEnabled(PVPHistoryUI::kMock));
    EXPECT_EQ(me->pvpHistory[1].isActionUsed, true);
}

TEST_F(PVPJourney, AWhisperChallengesTheFighterWhoStandsOnTheSameMap) {
    sandbox::Director director(game.GetSandbox().GetWorld(), *me);
    sandbox::Player& duelist = director.Duelist();
    // Sends through the client's own chat, then runs ten frames so that the sandbox can act before
    // its records are read.
    const auto whisper = [this](std::string_view words) {
        ChatClient::Send(C2S_Chat_Whisper_Send, "Duelist", words);
        game.RunFrames(10);
    };
    // The duelist waits in the crypt, so the two are on different maps here.
    whisper("yield");
    EXPECT_TRUE(me->pvpHistory.empty()) << "from town nothing happens";

    director.MoveTo(kCrypt, {duelist.cell.x, duelist.cell.z + 2});
    AwaitMap(kCrypt);
    whisper("Yield");
    ASSERT_EQ(me->pvpHistory.size(), 1u);
    EXPECT_EQ(me->pvpHistory[0].info._pvpResult, kPVPHistory_Kill);
    // "Yield" left the duelist dead; as in the test above, it needs these seconds to stand up
    // before it can fight again.
    game.RunSeconds(3);
    whisper("fight");
    ASSERT_EQ(me->pvpHistory.size(), 2u);
    // The newest entry is in front, so index 0 is the fight just lost and the win has moved to
    // index 1.
    EXPECT_EQ(me->pvpHistory[0].info._pvpResult, kPVPHistory_Dead);
    EXPECT_TRUE(me->IsDead());
}

}  // namespace
}  // namespace vosk::test
