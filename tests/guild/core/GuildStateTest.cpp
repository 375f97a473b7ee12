/*
 * Drives the guild, siege and member list singletons with scripted server messages and checks what
 * they keep: the player's identity, the guild model, saved settings, red dot marks and shown text.
 * Server data arrives either as a push, which needs no request, or as a reply to a request the
 * test first expects. Effects are read after frames have run. A manager's guild information sets
 * off further list requests, so a test that delivers it goes on to answer them through the
 * fixture's helpers.
 */
#include "foundation/util/ColorString.h"
#include "guild/core/GuildMemberList.h"
#include "guild/core/GuildUI.h"
#include "guild/siege/SiegeUI.h"
#include "platform/Settings.h"
#include "social/chat/ChatSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "tests/network/NetworkFixture.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "wire/GuildContentMessages.h"
#include "wire/GuildMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// Saved settings hold this uid as text, so the "4400" in the expectations below is this same
// number.
constexpr int64_t kGuild = 4400;

class GuildStateTest : public NetworkFixture {
protected:
    // The character is overwritten only after the base set-up and the entry into the game. Uid 7
    // is the suffix of the settings keys read below, as in "Guild_uid7", and the value expected in
    // the mark list. Both guild uids start at -1, meaning no guild.
    void SetUp() override {
        NetworkFixture::SetUp();
        EnterGame();
        UserCharacterInfo& me = MyCharacterInfo::Instance->_characterInfo;
        me._chrUID = 7;
        me._chrLevel = 20;
        me._guildUID = -1;
        MyCharacterInfo::Instance->_characterGuildInfo = {._guildUID = -1};
    }

    static GuildUI& Guild() { return *GuildUI::Instance; }
    static vosk::Guild& Model() { return *vosk::Guild::Instance; }
    // The emblem number is the packed form of background 3, colour 15 and mark 7, which the emblem
    // test works out.
    static GuildInfo Record(int16_t level = 2) {
        return {.uid = kGuild, .level = level, .guildName = "Oaks", .guildmark = 31507};
    }

    /// A manager's first information of a membership asks for the diplomacy lists too, after the members.
    void AnswerDiplomacy() {
        gameServer.Expect(VOSK_MESSAGE(C2S_Guild_Alliance_List));
        gameServer.Reply(S2C_Guild_Alliance_List_Send, {});
        gameServer.Expect(VOSK_MESSAGE(C2S_Guild_Enemy_List));
        gameServer.Reply(S2C_Guild_Enemy_List_Send, {});
        gameServer.Expect(VOSK_MESSAGE(C2S_Guild_Alliance_SendRequestList));
        gameServer.Reply(S2C_Guild_Alliance_SendRequestList_Send, {});
        gameServer.Expect(VOSK_MESSAGE(C2S_Guild_Alliance_RecvRequestList));
        gameServer.Reply(S2C_Guild_Alliance_RecvRequestList_Send, {});
        game.RunFrames();
    }

    /// A manager's information asks for the members, the first one of a membership for the past ruby distributions,
    /// then for the guild's applications and invitations.
    void AnswerManagersLists(const std::vector<GuildMemberInfo>& members, bool isFirst) {
        // The caller must pass isFirst as true only for the first information a test delivers,
        // since the ruby history is asked for once per membership. Diplomacy requests are left to
        // AnswerDiplomacy, which the caller runs after this.
        gameServer.Expect(VOSK_MESSAGE(C2S_Guild_MemberList));
        gameServer.Reply(S2C_Guild_MemberList_Send, members);
        if (isFirst) {
            gameServer.Expect(VOSK_MESSAGE(C2S_GuildRuby_Distribution_HistoryIdxList));
            gameServer.Reply(S2C_GuildRuby_Distribution_HistoryIdxList_Send, {});
        }
        gameServer.Expect(VOSK_MESSAGE(C2S_Guild_JoinList));
        gameServer.Reply(S2C_Guild_JoinList_Send, {});
        gameServer.Expect(VOSK_MESSAGE(C2S_Guild_Management_Invite_List));
        gameServer.Reply(S2C_Guild_Management_Invite_List_Send, {});
        game.RunFrames();
    }

    // Delivers guild information as a push, so no C2S_Guild_Info has to be expected first. With
    // grade 2 the caller still has to answer the manager's lists.
    void Receive(int16_t grade) {
        gameServer.Push(S2C_Guild_Info_Send, grade, Record(), true, false, false, 5, 6);
        game.RunFrames();
    }
};

TEST_F(GuildStateTest, JoiningInformationAndLeavingKeepTheIdentityRight) {
    gameServer.Push(S2C_Guild_JoinNotify_Send, 1, Record(), true, false);
    game.RunFrames();
    // A reference, not a copy: the checks after the ban further down read the current state
    // through it.
    const MyCharacterInfo& me = *MyCharacterInfo::Instance;
    EXPECT_EQ(me._characterInfo._guildUID, kGuild);
    EXPECT_EQ(me._characterGuildInfo._guildName, "Oaks");
    EXPECT_EQ(me._characterGuildInfo._guildMark, 31507);

    // One request at a time, however often it is asked for.
    Guild().Send_C2S_Guild_Info();
    Guild().Send_C2S_Guild_Info();
    // Takes up the one request that was sent. Had the second call sent another, it would still be
    // pending after the three frames.
    gameServer.Expect(VOSK_MESSAGE(C2S_Guild_Info));
    game.RunFrames(3);
    EXPECT_EQ(gameServer.Pending(), Names{});
    gameServer.Reply(S2C_Guild_Info_Send, 2, Record(3), true, true, false, 5, 6);
    game.RunFrames();
    EXPECT_TRUE(Guild().IsGuildManager());
    EXPECT_EQ(Guild().GuildTableData()->MemberNumber, 25);
    AnswerManagersLists({{.chrUID = 7, .nickname = "Me"}, {.chrUID = 8, .nickname = "Bo"}}, true);
    AnswerDiplomacy();
    EXPECT_EQ(Model()._guildMemberInfos.size(), 2u);
    // The uid is stored as a string and the grade as a number, both under the character's own uid.
    EXPECT_EQ(Settings::GetString("Guild_uid7"), "4400");
    EXPECT_EQ(Settings::GetInt("Guild_MemberType7"), 2);

    // Every information asks for the members again, unless the siege window shows.
    Receive(2);
    // The membership is already known, so neither the ruby history nor the diplomacy lists are
    // asked for again.
    AnswerManagersLists({}, false);
    SiegeUI::Instance->SetActive(true);
    TopInfoUI::Instance->Show();
    TopInfoUI::Instance->ShowGuildPoint(true);
    // Nothing here calls Send_C2S_Guild_Info: the request comes from the windows just shown.
    gameServer.Expect(VOSK_MESSAGE(C2S_Guild_Info));
    gameServer.Reply(S2C_Guild_Info_Send, 2, {.uid = kGuild, .guildPoint = 12345}, true, false, false, 5, 6);
    game.RunFrames(3);
    // The siege window asks for its castles as it starts.
    EXPECT_EQ(gameServer.Pending(), Names{"C2S_Siege_Info"});
    EXPECT_EQ(TopInfoUI::Instance->Label_GuildPoint->Text(), "12,345");
    SiegeUI::Instance->SetActive(false);

    gameServer.Push(S2C_Change_GuildName_Notify_Send, "Elms");
    game.RunFrames();
    EXPECT_EQ(Model()._guildInfo.guildName, "Elms");

    gameServer.Push(S2C_Guild_BanNotify_Send);
    game.RunFrames();
    EXPECT_EQ(me._characterInfo._guildUID, -1);
    EXPECT_EQ(me._characterGuildInfo._guildUID, -1);
    // The two sides mark "no guild" differently: the character's uids go back to -1, the guild
    // model's uid to 0.
    EXPECT_EQ(Model()._guildInfo.uid, 0);
    // Leaving keeps the remembered grade.
    EXPECT_EQ(Settings::GetInt("Guild_MemberType7"), 2);
    // A rename that arrives after the player has left must not put a name back into the emptied
    // model.
    gameServer.Push(S2C_Change_GuildName_Notify_Send, "Ashes");
    game.RunFrames();
    EXPECT_EQ(Model()._guildInfo.guildName, "");
}

TEST_F(GuildStateTest, AGradeChangedWhileAwayMarksThePlayersOwnRowAndIsRemembered) {
    MyCharacterInfo::Instance->_characterInfo._guildUID = kGuild;
    // Refers to the list itself, so clearing it in the loop empties the member list's own marks.
    std::vector<int64_t>& marks = GuildMemberList::Instance->_dotList;
    // The incoming information is always grade 2 in guild 4400. A differing stored grade alone
    // decides: it adds the mark and rewrites the stored uid. In the third case grade 2 meets grade
    // 2, so "9100" stays even though the guild differs.
    const struct {
        const char* storedUID;
        int storedGrade;
        bool isMarked;
        const char* uidAfter;
    } cases[] = {
        {"4400", 1, true, "4400"},   // promoted in the same guild
        {"4400", 2, false, "4400"},  // nothing changed
        {"9100", 2, false, "9100"},  // the same grade in another guild is not taken for a change
        {"9100", 1, true, "4400"},   // another guild and another grade
        {"4400x", 1, true, "4400"},  // a damaged uid is another guild's
    };
    bool isFirst = true;
    for (const auto& [storedUID, storedGrade, isMarked, uidAfter] : cases) {
        // Both values are set anew for each case, because the information received in the previous
        // one may have rewritten them.
        Settings::SetString("Guild_uid7", storedUID);
        Settings::SetInt("Guild_MemberType7", storedGrade);
        marks.clear();
        Receive(2);
        AnswerManagersLists({}, isFirst);
        // std::exchange hands back the old value and leaves false, so diplomacy is answered in the
        // first round only. It must come after AnswerManagersLists, which still needs the old
        // value.
        if (std::exchange(isFirst, false)) AnswerDiplomacy();
        EXPECT_EQ(marks, isMarked ? std::vector<int64_t>{7} : std::vector<int64_t>{}) << storedUID << storedGrade;
        EXPECT_EQ(Settings::GetString("Guild_uid7"), uidAfter) << storedUID << storedGrade;
        EXPECT_EQ(Settings::GetInt("Guild_MemberType7"), 2) << storedUID << storedGrade;
    }
    // Each entry into the game forgets the marks to come.
    GuildMemberList::Instance->RedDotListClear();
    // The last case left uid 7 in the list, so the clear has something to remove.
    EXPECT_TRUE(marks.empty());
}

TEST_F(GuildStateTest, AnEmblemPacksBackgroundColourAndMark) {
    // The packing is background * 10000 + colour * 100 + mark: 30000 + 1500 + 7 = 31507.
    EXPECT_EQ(GuildUI::GetGuildEmblemToInt(3, 15, 7), 31507);
    Sprite& background = SceneObject::Create("Emblem").Add<Sprite>();
    Sprite& mark = SceneObject::Create("Mark").Add<Sprite>();
    // Sprite names count from 01, so background 3 is Bg04 and mark 7 is Mark08. The last id, 2907,
    // unpacks to background 0, colour 29 and mark 7: that colour falls back to entry 0 while the
    // mark is still drawn.
    const std::vector<std::tuple<int, std::string, int, std::string>> cases = {
        {0, "Img_GuildMark_Bg01", 0, "Img_GuildMark_Mark01"},
        {31507, "Img_GuildMark_Bg04", 15, "Img_GuildMark_Mark08"},
        {2907, "Img_GuildMark_Bg01", 0, "Img_GuildMark_Mark08"}};
    for (const auto& [id, bg, colour, emblem] : cases) {
        GuildUI::SetGuildEmblem(id, background, mark);
        EXPECT_EQ(background.SpriteName(), bg) << id;
        EXPECT_EQ(background.GetColor(), ColorString::GuildMarkColor[colour]) << id;
        EXPECT_EQ(mark.SpriteName(), emblem) << id;
    }
    // Grades outside the known range, below or above, get the ordinary member's icon.
    EXPECT_EQ(GuildUI::GetGuildMemberTypeIcon(-1), "Img_Guild_Crew");
    EXPECT_EQ(GuildUI::GetGuildMemberTypeIcon(4), "Img_Guild_Crew");
    EXPECT_EQ(GuildUI::GetGuildMemberTypeIcon(3), "Img_Guild_Master");
}

TEST_F(GuildStateTest, ACastleIsTheGuildsOnlyWhenItsUidMatchesAndNoticesAreTold) {
    // The player's guild uid is also -1 here, so the first check already has two equal uids that
    // must not make a castellan.
    const SiegeInfo monsters{._tid = 2, ._guildUID = -1, ._siegeStartTimeSeconds = 90, ._siegeEndTimeSeconds = -1};
    gameServer.Push(S2C_Siege_Info_Send, {monsters});
    game.RunFrames();
    EXPECT_FALSE(SiegeUI::Instance->IsCastellan());

    MyCharacterInfo::Instance->_characterGuildInfo._guildUID = kGuild;
    // The copy keeps _tid 2, so the second push replaces the castle's record and the list still
    // holds one entry at the end.
    SiegeInfo taken = monsters;
    taken._guildUID = kGuild;
    taken._guildName = "Oaks";
    gameServer.Push(S2C_Siege_Info_Send, {taken});
    game.RunFrames();
    EXPECT_TRUE(SiegeUI::Instance->IsCastellan());

    // A notice about a listed castle changes only what is shown.
    gameServer.Push(S2C_Siege_Noti_Send, kSiegeNotiType_End, monsters);
    game.RunFrames();
    EXPECT_EQ(Ui::Text("ToastMessageUI"), "The defenders of Ashen Marches have held their castle.");
    // Stops the test here on an empty chat, since back() needs at least one line.
    ASSERT_FALSE(ChattingUI::Instance->Lines().empty());
    EXPECT_EQ(ChattingUI::Instance->Lines().back().text,
              "[ffff00]The defenders of Ashen Marches have held their castle.[-]");
    // The notice carried guild uid -1 for this same castle, yet the listed record keeps its owner.
    EXPECT_EQ(SiegeUI::Instance->List_SiegeInfo.front()._guildUID, kGuild);
    game.RunFrames(65);
    gameServer.Push(S2C_Siege_Noti_Send, kSiegeNotiType_Start, SiegeInfo{._tid = 9});
    game.RunFrames();
    EXPECT_EQ(Ui::Text("ToastMessageUI"), "There is no such castle.");
    // Only told: a castle without a row would stand where another castle's record belongs.
    ASSERT_EQ(SiegeUI::Instance->List_SiegeInfo.size(), 1u);
    EXPECT_EQ(SiegeUI::Instance->List_SiegeInfo.front()._guildUID, kGuild);

    // A player whose guild uid is -1 is not the lord of a castle of monsters.
    MyCharacterInfo::Instance->_characterGuildInfo._guildUID = -1;
    gameServer.Push(S2C_Siege_Info_Send, {monsters});
    game.RunFrames();
    EXPECT_FALSE(SiegeUI::Instance->IsCastellan());
}

}  // namespace
}  // namespace vosk::test
