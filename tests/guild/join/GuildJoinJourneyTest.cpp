/*
 * Plays a character without a guild through the guild window and checks what the player sees, what
 * the client holds and which requests reached the sandbox. The set-up brings the character to
 * level 10, and `Open` empties the `heard` queue before it shows the window. From there a test
 * taps or types, runs game time so that the answer can arrive, and then reads rows, dots, toasts
 * and requests. The director stands in for the other side: guilds that invite, withdraw an
 * invitation or answer an application. Reading requests or toasts takes them, so a step that
 * counts requests needs a queue free of earlier ones of the same type.
 */
#include "guild/core/Guild.h"
#include "guild/core/GuildUI.h"
#include "guild/join/GuildRankingUI.h"
#include "guild/join/GuildRecommendUI.h"
#include "guild/join/GuildRequestPresentUI.h"
#include "platform/Window.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Guild.h"
#include "tests/guild/GuildFixture.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "wire/GuildMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Slot = GuildRequestPresentSlotUI;

/// A character of the joining level outside any guild, whose game requests the test reads as the sandbox got them.
class GuildJoinJourney : public GuildFixture {
protected:
    // The base set-up runs first because the lines after it already use the director and the game.
    void SetUp() override {
        GuildFixture::SetUp();
        // The new character is brought up to the joining level as a whisper to the townsperson does.
        ASSERT_LT(director->player.info._chrLevel, 10);
        // The command runs on the sandbox's own player, so the client learns of the new level from
        // the server; the second of game time lets that arrive.
        ASSERT_TRUE(sandbox::PlayGuildCommand(director->world, director->player, "recruit"));
        game.RunSeconds(1);
        // This reads the client's copy of the level, where the assertion before the command reads
        // the sandbox's.
        ASSERT_EQ(MyCharacterInfo::Instance->_characterInfo._chrLevel, 10);
    }

    // Clearing comes before opening so that the requests the window sends by itself stay in
    // `heard`, where the tests look for the first search and the invitation list.
    void Open() {
        heard.clear();
        OpenFromHud();
        ASSERT_TRUE(GuildUI::Instance->IsActive());
    }

    /// The game requests of that type not taken yet; they are taken.
    std::vector<CPacket> Heard(PacketType type) { return TakeRequests(heard, type); }

    /// The one request of that type, checked to carry `bodySize` bytes.
    CPacket HeardOnce(PacketType type, size_t bodySize) {
        // The matches leave the queue here, so asking twice for one request fails the count the
        // second time.
        std::vector<CPacket> found = Heard(type);
        EXPECT_EQ(found.size(), 1u) << static_cast<int>(type);
        // An empty packet lets the test go on after the failed count instead of indexing an empty
        // vector.
        if (found.empty()) return CPacket();
        // A packet's size includes its header, so callers give the body alone: 8 for a single
        // guild UID, 0 for a request without fields.
        EXPECT_EQ(found[0].getSize(), CPacket::_headerSize + bodySize) << static_cast<int>(type);
        return std::move(found[0]);
    }

    /// The fields of the one request of the reader's type.
    template <class... Fields>
    std::tuple<Fields...> Sent(void (*reader)(CPacket&, Fields&...), PacketType type, size_t bodySize) {
        // The count and size are checked before decoding. A packet of another type, such as the
        // empty one, is not decoded; the fields come back value-initialised, 0 for a number and ""
        // for a string, with the failure already recorded.
        CPacket packet = HeardOnce(type, bodySize);
        if (packet.getType() != type) return {};
        return Decode(reader, packet);
    }

    // Names come in row order, so a comparison checks the order and the number of rows as well as
    // the names.
    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const auto& row : GuildRecommendUI::Instance->Rows()) names.push_back(row->Info.guildName);
        return names;
    }
    // Inactive rows are left out, so a row that exists but is hidden does not count as shown.
    // Tests that need the row gone altogether ask `Rows` itself.
    static std::vector<std::string> Shown(Slot::RequestType type) {
        std::vector<std::string> names;
        for (const auto& row : GuildRequestPresentUI::Instance->Rows(type)) {
            if (row->IsActive()) names.push_back(row->Info.guildName);
        }
        return names;
    }
    // The index is the row's present position from 0, not a fixed guild: Ironwood is row 1 in the
    // full list and row 0 once a search has narrowed it.
    static std::string Guild(int index, std::string_view part) {
        return fmt::format("GuildRecommendUI/Table_List/Res_SearchGuildSlotUI#{}/{}", index, part);
    }
    // Applications and invitations share this table path, so the sub-tab that is open decides
    // which of them an index means.
    static std::string Request(int index, std::string_view part) {
        return fmt::format("_guildRequestPresentUI/Table_List/Res_GuildRequestPresentSlotUI#{}/{}", index, part);
    }
};

// The steps build on each other: the search leaves Ironwood as the sole row, the application to it
// fills the requests tab, and withdrawing it clears the way for joining Ashgrove.
TEST_F(GuildJoinJourney, FindsGuildsByNameAppliesWithdrawsAndJoinsOneThatTakesAnyone) {
    Open();
    // Opening the window itself searches with an empty name, which brings the recommended guilds.
    // The body is 2 bytes when the name is empty.
    EXPECT_EQ(std::get<0>(Sent(C2S_Guild_Search_Recv, PacketType::protocol_C2S_Guild_Search_Recv, 2)), "");
    // Tempest takes nobody, so it is not recommended.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Oakheart", "Ironwood", "Ashgrove", "Duskmoor", "Willow"}));
    // A row offers one of two buttons: Oakheart takes members at once, while Ironwood wants an
    // application.
    EXPECT_TRUE(Ui::IsShown(Guild(0, "Btn_Instant")));
    EXPECT_FALSE(Ui::IsShown(Guild(0, "Btn_Request")));
    EXPECT_TRUE(Ui::IsShown(Guild(1, "Btn_Request")));
    EXPECT_FALSE(Ui::IsShown(Guild(1, "Btn_Instant")));
    EXPECT_EQ(Ui::Text(Guild(0, "Label_Member")), "12/25");
    EXPECT_FALSE(Ui::IsShown("GuildRecommendUI/SL_Empty"));
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-recommend");

    // An empty search sends nothing and leaves the input empty; a name finds in any case.
    ui.Type("GuildRecommendUI/Input_SearchGuildName", "");
    ui.Key(KeyCode::Return);
    game.RunSeconds(1);
    // The second of game time before this check gives an unwanted request time to show up.
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Guild_Search_Recv).empty());
    ui.Type("GuildRecommendUI/Input_SearchGuildName", "iron");
    ui.Key(KeyCode::Return);
    game.RunSeconds(1);
    // The body grows by two bytes a character: 2 + 4 * 2 = 10 for "iron".
    EXPECT_EQ(std::get<0>(Sent(C2S_Guild_Search_Recv, PacketType::protocol_C2S_Guild_Search_Recv, 10)), "iron");
    EXPECT_EQ(ui.Text("GuildRecommendUI/Input_SearchGuildName"), "");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Ironwood"}));
    // A name that finds nothing keeps the list.
    ui.Type("GuildRecommendUI/Input_SearchGuildName", "Nowhere");
    ui.Key(KeyCode::Return);
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Search_NotFoundGuild"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Ironwood"}));

    // Ironwood approves its members: the application waits, and the own requests are asked for again.
    heard.clear();
    ui.Tap(Guild(0, "Btn_Request"));
    EXPECT_EQ(ui.Text("Lab_TypeB_Contents"), GetText("PopUp_Guild_JoinCaution02", "Ironwood"));
    ui.Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    EXPECT_EQ(std::get<0>(Sent(C2S_Guild_Join_Recv, PacketType::protocol_C2S_Guild_Join_Recv, 8)), sandbox::kIronwood);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Join_Wait"));
    // Called for its checks alone: one request, with no body.
    HeardOnce(PacketType::protocol_C2S_Guild_JoinRequestList_Recv, 0);
    EXPECT_TRUE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildRequestPresent));
    // The row keeps its request button after an application, so a second try goes through the same
    // pop-up and ends in a different text.
    ui.Tap(Guild(0, "Btn_Request"));
    ui.Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Join_AlreadyJoinWait"));

    // The application shows on the requests tab, and is withdrawn there.
    ui.Tap("GuildUI/Table_Tab/Toggle_Tab[3]");
    game.RunSeconds(1);
    EXPECT_EQ(Shown(Slot::Request), (std::vector<std::string>{"Ironwood"}));
    // The player's own application can be withdrawn but not accepted; the accept button belongs to
    // invitations.
    EXPECT_TRUE(Ui::IsShown(Request(0, "Btn_Cancel")));
    EXPECT_FALSE(Ui::IsShown(Request(0, "Btn_Accept")));
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-own-requests");
    heard.clear();
    ui.Tap(Request(0, "Btn_Cancel"));
    game.RunSeconds(1);
    EXPECT_EQ(std::get<0>(Sent(C2S_Guild_JoinCancel_Recv, PacketType::protocol_C2S_Guild_JoinCancel_Recv, 8)),
              sandbox::kIronwood);
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Guild_CancleJoinRequest"));
    // `Rows` is asked instead of `Shown`, so the row must be gone and not merely hidden.
    EXPECT_TRUE(GuildRequestPresentUI::Instance->Rows(Slot::Request).empty());
    EXPECT_TRUE(Ui::IsShown("_guildRequestPresentUI/SL_Empty"));
    EXPECT_FALSE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildRequestPresent));

    // Ashgrove takes anyone at once, and the window turns to the member's tabs.
    ui.Tap("GuildUI/Table_Tab/Toggle_Tab[0]");
    game.RunSeconds(1);
    // Row 2 is Ashgrove only if the full list is back after the search for "iron"; the name in the
    // pop-up confirms which row was hit.
    ui.Tap(Guild(2, "Btn_Instant"));
    EXPECT_EQ(ui.Text("Lab_TypeB_Contents"), GetText("PopUp_Guild_JoinCaution01", "Ashgrove"));
    heard.clear();
    ui.Tap("Btn_TypeB_Confirm");
    game.RunSeconds(2);
    EXPECT_EQ(std::get<0>(Sent(C2S_Guild_Join_Recv, PacketType::protocol_C2S_Guild_Join_Recv, 8)), sandbox::kAshgrove);
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._guildUID, sandbox::kAshgrove);
    EXPECT_TRUE(GuildUI::Instance->IsActive());
    EXPECT_EQ(GuildUI::Instance->CurrentTab(), GuildUI::kGuildTab_Info);
    EXPECT_EQ(Strip().front(), GuildUI::kGuildTab_Info);
}

TEST_F(GuildJoinJourney, RefreshLocksForThreeSecondsAndSendsNothingWhileASearchWaits) {
    Open();
    // The window's opening search is dropped here, or it would be counted along with the refresh.
    heard.clear();
    ui.Tap("GuildRecommendUI/Btn_Refresh");
    // The first refresh still waits for its answer.
    GuildRecommendUI::Instance->OnClick_BtnSearchReflesh();
    game.RunFrames(2);
    // The direct call does not depend on the button being enabled, so a count of one shows that
    // the waiting search holds the second one back, not just the locked button.
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_Search_Recv).size(), 1u);
    EXPECT_FALSE(Ui::Find("GuildRecommendUI/Btn_Refresh")->Get<Button>()->IsEnabled());
    game.RunSeconds(3.2);
    EXPECT_TRUE(Ui::Find("GuildRecommendUI/Btn_Refresh")->Get<Button>()->IsEnabled());
}

TEST_F(GuildJoinJourney, InvitationsShowWithTheirDotsFollowTheGuildsAndOneIsAccepted) {
    // The invitations exist before the window opens, so its first request for the list has to
    // bring them and light the tab's dot.
    director->GuildInvites("Willow");
    director->GuildInvites("Ironwood");
    director->GuildInvites("Duskmoor");
    Open();
    HeardOnce(PacketType::protocol_C2S_Guild_Invite_List_Recv, 0);
    EXPECT_TRUE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildRequestPresent));

    ui.Tap("GuildUI/Table_Tab/Toggle_Tab[3]");
    game.RunSeconds(1);
    // The tab opens on the applications, so the invitations are announced by a dot but not yet
    // shown. Index 1 is the invitations' toggle and dot, index 0 the applications'.
    EXPECT_TRUE(Shown(Slot::Invite).empty());
    EXPECT_TRUE(Ui::IsShown("_guildRequestPresentUI/Sprite_RedDot[1]"));
    EXPECT_FALSE(Ui::IsShown("_guildRequestPresentUI/Sprite_RedDot[0]"));
    heard.clear();
    ui.Tap("_guildRequestPresentUI/Toggle_Tab[1]");
    game.RunSeconds(1);
    HeardOnce(PacketType::protocol_C2S_Guild_Invite_List_Recv, 0);
    // The rows do not follow the order of inviting, which was Willow, Ironwood, Duskmoor; they
    // stand in the same order as in the recommended list.
    EXPECT_EQ(Shown(Slot::Invite), (std::vector<std::string>{"Ironwood", "Duskmoor", "Willow"}));
    EXPECT_EQ(ui.Text("_guildRequestPresentUI/SL_AllClear"), GetText("Btn_Guild_AllReject"));
    EXPECT_TRUE(Ui::IsShown(Request(0, "Btn_Accept")));

    // An application list that comes meanwhile keeps the invitations on screen.
    GuildRequestPresentUI::Instance->Send_C2S_Guild_JoinRequestList();
    game.RunSeconds(1);
    EXPECT_EQ(Shown(Slot::Invite).size(), 3u);
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-invitations");

    // A guild that withdraws its invitation loses its row.
    director->GuildWithdrawsInvitation("Ironwood");
    game.RunSeconds(1);
    EXPECT_EQ(Shown(Slot::Invite), (std::vector<std::string>{"Duskmoor", "Willow"}));

    heard.clear();
    // With Ironwood's row gone, Willow has moved up from index 2 to index 1.
    ui.Tap(Request(1, "Btn_Accept"));
    game.RunSeconds(2);
    EXPECT_EQ(std::get<0>(Sent(C2S_Guild_Invite_Accept_Recv, PacketType::protocol_C2S_Guild_Invite_Accept_Recv, 8)),
              sandbox::kWillow);
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._guildUID, sandbox::kWillow);
    EXPECT_EQ(GuildUI::Instance->CurrentTab(), GuildUI::kGuildTab_Info);
    EXPECT_EQ(Strip().front(), GuildUI::kGuildTab_Info);
}

TEST_F(GuildJoinJourney, AnApplicationIsTurnedDownThenAnotherIsTakenAndInvitationsAreAllTurnedDown) {
    // This invitation stays open while the application is turned down, which shows that the two
    // lists and their dots change independently.
    director->GuildInvites("Duskmoor");
    Open();
    ui.Tap(Guild(1, "Btn_Request"));
    ui.Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    // The application's toast is taken here so that a later check does not read it along with its
    // own.
    TakeToasts();
    ui.Tap("GuildUI/Table_Tab/Toggle_Tab[3]");
    game.RunSeconds(1);
    EXPECT_EQ(Shown(Slot::Request), (std::vector<std::string>{"Ironwood"}));

    director->GuildAnswersApplication("Ironwood", false);
    game.RunSeconds(1);
    EXPECT_TRUE(GuildRequestPresentUI::Instance->Rows(Slot::Request).empty());
    EXPECT_TRUE(Ui::IsShown("_guildRequestPresentUI/SL_Empty"));
    // The invitation still lights its own dot.
    EXPECT_TRUE(Ui::IsShown("_guildRequestPresentUI/Sprite_RedDot[1]"));

    ui.Tap("_guildRequestPresentUI/Toggle_Tab[1]");
    game.RunSeconds(1);
    heard.clear();
    ui.Tap("_guildRequestPresentUI/Btn_AllClear");
    game.RunSeconds(1);
    // A guild UID of -1 turns down the whole list in one request instead of naming a guild.
    EXPECT_EQ(std::get<0>(Sent(C2S_Guild_Invite_Reject_Recv, PacketType::protocol_C2S_Guild_Invite_Reject_Recv, 8)),
              -1);
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Guild_RejectJoinAllRequest"));
    EXPECT_TRUE(GuildRequestPresentUI::Instance->Rows(Slot::Invite).empty());
    EXPECT_FALSE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildRequestPresent));

    // Applied again, the guild's managers take the player in.
    ui.Tap("GuildUI/Table_Tab/Toggle_Tab[0]");
    game.RunSeconds(1);
    // Having been turned down does not bar a new application to the same guild.
    ui.Tap(Guild(1, "Btn_Request"));
    ui.Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    director->GuildAnswersApplication("Ironwood", true);
    game.RunSeconds(2);
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._guildUID, sandbox::kIronwood);
    EXPECT_EQ(Strip().front(), GuildUI::kGuildTab_Info);
}

TEST_F(GuildJoinJourney, ReplyCodesShowTheirTextsAndUnknownOnesNothing) {
    Open();
    // An empty key means that the code must bring no toast.
    struct Case {
        int16_t result;
        std::string_view key;
    };
    for (const Case& c : {Case{2, "kGuild_Join_FullMember"}, Case{7, "kGuild_Join_RefuseJoin"},
                          Case{10, "Msg_SiegeRull_ActionDeny"}, Case{11, ""}}) {
        // The reply is sent without a request before it, so the text must follow from the code
        // alone.
        director->player.Send(S2C_Guild_Join_Send, c.result);
        game.RunFrames(3);
        EXPECT_EQ(TakeToasts(), c.key.empty() ? "" : GetText(c.key)) << c.result;
    }
    // The two replies number their results separately: the siege text is 10 for an application and
    // 6 for an invitation, and 7 has a text in the first but none here.
    for (const auto& [result, key] :
         std::vector<std::pair<uint8_t, std::string_view>>{{1, "NoticeMessage_Guild_CantJoinGuild"},
                                                           {5, "kGuild_Invite_Accept_Result_GuildJoinInterval"},
                                                           {6, "Msg_SiegeRull_ActionDeny"},
                                                           {7, ""}}) {
        director->player.Send(S2C_Guild_Invite_Accept_Send, result);
        game.RunFrames(3);
        // The cast makes a failure print the number; a `uint8_t` would be streamed as a character.
        EXPECT_EQ(TakeToasts(), key.empty() ? "" : GetText(key)) << int(result);
    }
    // None of the codes above may make the client believe it has joined; -1 is the UID of a
    // character without a guild.
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._guildUID, -1);
    // A turned-down notice of a guild that is gone says so in the server's words.
    director->player.Send(S2C_Guild_Join_Reject_Noti_Send, int64_t{-1});
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), "해당 길드가 존재하지 않습니다.");
}

TEST_F(GuildJoinJourney, TheRankingShowsPlacesTrophiesAndChangesAndHoldsFiftyAtMost) {
    Open();
    heard.clear();
    ui.Tap("GuildUI/Table_Tab/Toggle_Tab[2]");
    game.RunSeconds(1);
    HeardOnce(PacketType::protocol_C2S_Guild_RankList_Recv, 0);
    // Rows are collected afresh at each call and hidden ones skipped, because the list is later
    // refilled with 60, 1 and 0 entries.
    const auto shown = [] {
        std::vector<const GuildRankSlotUI*> rows;
        for (const auto& row : GuildRankingUI::Instance->Rows()) {
            if (row->IsActive()) rows.push_back(row);
        }
        return rows;
    };
    // An assertion, since the next line indexes the first row.
    ASSERT_EQ(shown().size(), 6u);
    EXPECT_EQ(shown()[0]->Info.guildName, "Oakheart");
    const auto row = [](int index, std::string_view part) {
        return fmt::format("GuildRankingUI/Table_List/Res_GuildRankSlotUI#{}/{}", index, part);
    };
    // Oakheart was fourth and is first; Ironwood keeps its place.
    EXPECT_EQ(ui.Text(row(0, "Label_RankChange")), "▲3");
    EXPECT_EQ(ui.Text(row(1, "Label_RankChange")), "-");
    // Third place still has a trophy in place of its number; from fourth place the number shows
    // instead.
    EXPECT_TRUE(Ui::IsShown(row(2, "Sprite_Trophy")));
    EXPECT_FALSE(Ui::IsShown(row(2, "Label_Rank")));
    EXPECT_FALSE(Ui::IsShown(row(3, "Sprite_Trophy")));
    EXPECT_EQ(ui.Text(row(3, "Label_Rank")), "4");
    EXPECT_EQ(ui.Text(row(0, "Label_Level")), GetText("Guild_Rank_GuildLVInfo", 3, "32.50"));
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-ranking");

    // More than fifty show the first fifty; one new to the ranking and a level without a row show as such.
    std::vector<GuildSearchInfo> many(60, GuildSearchInfo{.level = 99, .guildName = "Many", .prevRank = 0});
    // The list is handed over directly, without a request, so it can hold what the sample guilds
    // do not: 60 entries, of which 50 get a row.
    GuildRankingUI::Instance->UpdateList(many);
    EXPECT_EQ(shown().size(), 50u);
    // A previous rank of 0 means no earlier place, so the row shows the text for a newcomer
    // instead of a difference.
    EXPECT_EQ(ui.Text(row(0, "Label_RankChange")), GetText("SL_NewFluctuate"));
    // Level 99 falls back to the bare level, without the second figure that Oakheart's "32.50"
    // fills.
    EXPECT_EQ(ui.Text(row(0, "Label_Level")), GetText("Lv.") + "99");
    // The widest names that a guild and a master may have keep to their columns in every shape.
    GuildRankingUI::Instance->UpdateList({GuildSearchInfo{.level = 20,
                                                          .guildName = "WWWWWWWW",
                                                          .guildMasterNickname = "WWWWWWWW",
                                                          .memberCount = 35,
                                                          .prevRank = 50,
                                                          .weeklyPoint = 9'999'999}});
    game.RunFrames(2);
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    // An empty list must also clear the row left from the update before.
    GuildRankingUI::Instance->UpdateList({});
    EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace vosk::test
