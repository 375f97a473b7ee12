#include "foundation/util/SystemUtil.h"
#include "guild/core/Guild.h"
#include "guild/siege/SiegePageUI.h"
#include "guild/siege/SiegeTables.h"
#include "guild/siege/SiegeUI.h"
#include "tests/network/NetworkFixture.h"
#include "ui/hud/MainUI.h"
#include "wire/GuildContentMessages.h"
#include "wire/GuildMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

constexpr int64_t kGuild = 4400;
/// The declaration window of both sample castles.
constexpr int64_t kDeclare = 86'400;

/// The siege window against a game server that the test plays.
class SiegeWindowTest : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        EnterGame();
        MyCharacterInfo::Instance->_characterGuildInfo = {._guildUID = -1};
        vosk::Guild::Instance->_guildInfo.uid = -1;
    }

    static SiegeUI& Window() { return *SiegeUI::Instance; }
    static SiegePageUI& Page() { return *SiegeUI::Instance->siegepageui; }
    static SiegeInfo Castle(int32_t tid, int64_t start, int64_t end = -1) {
        return {._tid = tid,
                ._guildUID = -1,
                ._siegeStartTimeSeconds = start,
                ._siegeEndTimeSeconds = end,
                ._guildName = "Garrison",
                ._changeTaxEndTimeSeconds = -1};
    }

    /// Opens the window. It asks for the castles and the top bar for the guild's points; the first opening asks for
    /// the castles once more as the window starts, and that second answer shows the page.
    void Open(const std::vector<SiegeInfo>& castles) {
        const bool isFirst = !Window().bIsFirstInputSiegeInfo;
        Window().Show();
        gameServer.Expect(VOSK_MESSAGE(C2S_Siege_Info));
        gameServer.Reply(S2C_Siege_Info_Send, castles);
        gameServer.Expect(VOSK_MESSAGE(C2S_Guild_Info));
        gameServer.Reply(S2C_Guild_Info_Send, 1, {.uid = vosk::Guild::Instance->_guildInfo.uid}, false, false, false, 0,
                         0);
        if (isFirst) {
            gameServer.Expect(VOSK_MESSAGE(C2S_Siege_Info));
            gameServer.Reply(S2C_Siege_Info_Send, castles);
        }
        AnswerEntries(1, {});
    }
    /// Answers the castle list that the window asks for again.
    void AnswerList(const std::vector<SiegeInfo>& castles) {
        gameServer.Expect(VOSK_MESSAGE(C2S_Siege_Info));
        gameServer.Reply(S2C_Siege_Info_Send, castles);
        AnswerEntries(1, {});
    }
    void AnswerEntries(int32_t asked, const std::vector<SiegeEntryGuildInfo>& entries) {
        const auto [siegeTID] = gameServer.Expect(VOSK_MESSAGE(C2S_Siege_Entry_List));
        EXPECT_EQ(siegeTID, asked);
        gameServer.Reply(S2C_Siege_Entry_List_Send, siegeTID, entries);
        game.RunFrames();
    }
    int Asked() {
        int count = 0;
        for (const std::string& name : gameServer.Pending()) count += name == "C2S_Siege_Info";
        return count;
    }
    static std::string Timer() { return Ui::Text("SiegeUI/Label_SiegeTimer"); }
};

TEST(SiegeTables, ADeclarationLengthThatIsNoWholeNumberCountsAsNothing) {
    const std::pair<const char*, int64_t> cases[] = {{"86400", 86'400}, {"0", 0},   {"", 0},
                                                     {"12x", 0},        {"x12", 0}, {"-5", -5}};
    for (const auto& [text, seconds] : cases) {
        SiegeTableData row;
        row.SiegeStartTime_Declar = text;
        EXPECT_EQ(DeclareSeconds(row), seconds) << text;
    }
}

TEST(SiegeCountdown, ThePhaseFollowsTheCountdownsWhichAskAgainOnlyWhenOneEnds) {
    struct Case {
        int64_t start, end;
        SiegePhase phase;
        int64_t startAfter, endAfter;
        bool isAskAgain;
    };
    constexpr int64_t kWindow = 100;
    const Case cases[] = {
        {100, -1, SiegePhase::DefenceEnterAndDeclar, 99, -1, false},
        {101, -1, SiegePhase::PrevDeclare, 100, -1, false},
        {0, -1, SiegePhase::DefenceEnterAndDeclar, -1, -1, true},
        {-1, 30, SiegePhase::OffensiveEnterAndCombat, -1, 29, false},
        {-1, 0, SiegePhase::OffensiveEnterAndCombat, -1, -1, true},
        // Both running is no phase, and the start keeps falling.
        {5, 5, SiegePhase::None, 4, 5, false},
        // No siege is scheduled: nothing runs, so nothing is asked for.
        {-1, -1, SiegePhase::None, -1, -1, false},
    };
    for (const auto& [start, end, phase, startAfter, endAfter, isAskAgain] : cases) {
        int64_t s = start, e = end;
        const SiegeStep step = CountDownSiege(s, e, kWindow);
        EXPECT_EQ(step.phase, phase) << start << " " << end;
        EXPECT_EQ(std::tuple(s, e, step.isAskAgain), std::tuple(startAfter, endAfter, isAskAgain))
            << start << " " << end;
    }
}

TEST_F(SiegeWindowTest, ADeclarationCountdownFallsBeforeItsSecondAndTheOthersAfterAndNothingRunningAsksNothing) {
    // The first castle is one second from its start, the second is in its siege for one more second.
    Open({Castle(1, 1), Castle(2, -1, 1)});
    EXPECT_EQ(Window().eSiegePhase, SiegePhase::DefenceEnterAndDeclar);
    EXPECT_EQ(Window().List_SiegeInfo[0]._siegeStartTimeSeconds, 0);
    EXPECT_EQ(Window().List_SiegeInfo[1]._siegeEndTimeSeconds, 1);
    game.RunSeconds(1.05);
    // The start reached -1 as the second step began; the siege's end only falls to 0 after its wait.
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(Window().List_SiegeInfo[0]._siegeStartTimeSeconds, -1);
    EXPECT_EQ(Window().List_SiegeInfo[1]._siegeEndTimeSeconds, 0);

    // With nothing scheduled the window shows that, and asks nothing however long it stays open.
    AnswerList({Castle(1, -1), Castle(2, -1)});
    EXPECT_EQ(Window().eSiegePhase, SiegePhase::None);
    EXPECT_TRUE(Ui::IsShown("SiegeUI/Label_Nothing"));
    EXPECT_FALSE(Ui::IsShown("SiegeUI/Btn_AssultDeclare"));
    game.RunSeconds(5);
    EXPECT_EQ(Asked(), 0);
}

TEST_F(SiegeWindowTest, CastleRowsStopAtTheShorterOfTableAndRecordsAndShowTheirOwnCountdowns) {
    const auto row = [](int index, std::string_view part) {
        return Ui::Text(fmt::format("SiegeUI/Table_CastleList/Res_CastleSlot#{}/{}", index, part));
    };
    // The third record has no row. The first castle's siege ends this second, the second's end stands at -2.
    SiegeInfo held = Castle(2, 90, -2);
    held._cwc = 5;
    Open({Castle(1, -1, 0), held, Castle(3, 60)});
    EXPECT_EQ(Page().CastleRowCount(), 2u);
    EXPECT_EQ(row(0, "Label_SiegeTimePrevText"), "Siege in") << "the end caption takes an end of 1 or more";
    EXPECT_EQ(row(1, "Label_SiegeTime"), SystemUtil::TimeStringParseForSiege(-2));
    EXPECT_EQ(Window().eSiegePhase, SiegePhase::OffensiveEnterAndCombat);
    // A player without a guild is shown no entrance.
    EXPECT_FALSE(Ui::IsShown("SiegeUI/Btn_SiegeEntrance"));

    // The second castle, chosen: five wins in a row.
    ui.Tap("SiegeUI/Table_CastleList/Res_CastleSlot#1");
    AnswerEntries(2, {});
    EXPECT_EQ(Ui::Text("SiegeUI/Label_ContinuousOccupationValue"), "05 sieges");

    Window().Hide();
    held._cwc = 123;
    held._tid = 1;
    Open({held});
    EXPECT_EQ(Page().CastleRowCount(), 1u);
    EXPECT_EQ(Ui::Text("SiegeUI/Label_ContinuousOccupationValue"), "123 sieges");
    EXPECT_EQ(ui.LayoutFaults("SiegeUI"), "");

    // A castle in its siege that is not selected names its countdown as the siege's end.
    Window().Hide();
    Open({Castle(1, 60), Castle(2, -1, 600)});
    EXPECT_EQ(row(1, "Label_SiegeTimePrevText"), "Siege ends in");
    EXPECT_EQ(row(1, "Label_SiegeTime"), SystemUtil::TimeStringParseForSiege(600));
}

TEST_F(SiegeWindowTest, RepliesAboutCastlesWithoutARowChangeNothingAndAListBringsTheSiegeTabBack) {
    SiegeInfo held = Castle(2, kDeclare + 100);
    held._guildName = "Ironwood";
    Open({Castle(1, kDeclare + 100), held});
    gameServer.Push(S2C_Siege_Entry_List_Send, 9, {{._guildUID = 5, ._guildName = "Stray"}});
    game.RunFrames();
    EXPECT_EQ(Page().sClickCastleTID, 1);
    EXPECT_EQ(Page().EntryRowCount(), 0u);
    // An entry list of a known castle selects it, and the page then shows that castle, whose declaration it sends.
    gameServer.Push(S2C_Siege_Entry_List_Send, 2, {{._guildUID = 5, ._guildName = "Stray"}});
    game.RunFrames();
    EXPECT_EQ(Page().sClickCastleTID, 2);
    EXPECT_EQ(Ui::Text("SiegeUI/Label_AttendSiegeGuildCnt"), "1/4");
    EXPECT_EQ(Ui::Text("SiegeUI/Obj_CastleDetail/Label_CastleName"), SiegeTable::GetDatasByGrpID(2)->Name);
    EXPECT_EQ(Ui::Text("SiegeUI/Label_LordGuildName"), "Ironwood");
    EXPECT_EQ(gameServer.Pending(), Names{}) << "the list is not asked for again";

    gameServer.Push(S2C_Siege_Entry_JoinRequest_Send, 0, 9, {});
    game.RunFrames();
    EXPECT_EQ(Ui::Text("ToastMessageUI"), "Join Failed, Siege ID Error");
    EXPECT_EQ(Page().EntryRowCount(), 1u);

    ui.Tap("SiegeUI/Tab_TypeToggles[1]");
    EXPECT_EQ(Window().ShownTab(), SiegeUI::TabType::tariffAndBuff);
    gameServer.Push(S2C_Siege_Info_Send, {Castle(1, kDeclare + 50), Castle(2, kDeclare + 50)});
    AnswerEntries(1, {});
    EXPECT_EQ(Window().ShownTab(), SiegeUI::TabType::Siege);
    EXPECT_EQ(Page().sClickCastleTID, 1);
}

TEST_F(SiegeWindowTest, AnEmptiedGuildRecordIsNoGuildAndNeverTheLord) {
    // What leaving a guild leaves: the record's uid 0, and a castle that names no guild either.
    vosk::Guild::Instance->_guildInfo.uid = 0;
    SiegeInfo castle = Castle(1, 60);
    castle._guildUID = 0;
    Open({castle});
    EXPECT_FALSE(IsLordGuild(SiegeUI::GuildRecordUID(), castle));
    ASSERT_TRUE(Ui::IsShown("SiegeUI/Btn_AssultDeclare"));
    EXPECT_FALSE(Ui::IsShown("SiegeUI/Btn_SiegeEntrance"));
    ui.Tap("SiegeUI/Btn_AssultDeclare");
    game.RunFrames(2);
    EXPECT_EQ(Ui::Text("ToastMessageUI"), "Only a guild can declare an assault.");
    EXPECT_EQ(gameServer.Pending(), Names{});

    vosk::Guild::Instance->_guildInfo.uid = kGuild;
    ui.Tap("SiegeUI/Btn_AssultDeclare");
    const auto [siegeTID] = gameServer.Expect(VOSK_MESSAGE(C2S_Siege_Entry_JoinRequest));
    EXPECT_EQ(siegeTID, 1);
    gameServer.Reply(S2C_Siege_Entry_JoinRequest_Send, 6, 1, {});
    EXPECT_EQ(Ui::Text("ToastMessageUI").substr(Ui::Text("ToastMessageUI").rfind('\n') + 1),
              "Your guild must be level 3 to declare.");
}

TEST_F(SiegeWindowTest, TheTaxWindowsFallTogetherUntilTheSelectedOneEnds) {
    SiegeInfo first = Castle(1, kDeclare + 100), second = Castle(2, kDeclare + 100);
    first._changeTaxEndTimeSeconds = 3;
    second._changeTaxEndTimeSeconds = 5;
    Open({first, second});
    EXPECT_EQ(Window().List_SiegeInfo[1]._changeTaxEndTimeSeconds, 4);
    game.RunSeconds(6);
    EXPECT_EQ(Window().List_SiegeInfo[0]._changeTaxEndTimeSeconds, -1);
    EXPECT_EQ(Window().List_SiegeInfo[1]._changeTaxEndTimeSeconds, 1);
}

TEST_F(SiegeWindowTest, AMapsCastleIsTheGuildsWhenItsLordIsThePlayersGuild) {
    MyCharacterInfo::Instance->_characterGuildInfo._guildUID = kGuild;
    vosk::Guild::Instance->_guildInfo.uid = kGuild;
    SiegeInfo held = Castle(2, kDeclare + 100);
    held._guildUID = kGuild;
    Open({Castle(1, kDeclare + 100), held});
    const int32_t keepMap = SiegeTable::GetDatasByGrpID(1)->WorldMapTID;
    const int32_t bastionMap = SiegeTable::GetDatasByGrpID(2)->WorldMapTID;
    EXPECT_FALSE(Window().IsCastellan(keepMap));
    EXPECT_TRUE(Window().IsCastellan(bastionMap));
    EXPECT_TRUE(Window().IsCastellan(1)) << "a map without a castle";
    EXPECT_FALSE(Window().IsCastellan()) << "the first castle is the monsters'";
}

TEST_F(SiegeWindowTest, WithoutCastlesThePageShowsThatNoneIsKnownAndNothingToPress) {
    Open({Castle(1, 60), Castle(2, 60)});
    ASSERT_TRUE(Ui::IsShown("SiegeUI/Btn_AssultDeclare"));
    // What nothing in the game calls yet: emptying the rows, the entries and the castles.
    gameServer.Push(S2C_Siege_Entry_List_Send, 1, {{._guildUID = 5, ._guildName = "Stray"}});
    game.RunFrames();
    Page().ResetGuildList();
    EXPECT_EQ(Page().EntryRowCount(), 0u);
    Window().OptimizeSiegeUI();
    EXPECT_EQ(Page().CastleRowCount(), 0u);
    Page().LeftCastleListSetting();
    EXPECT_EQ(Page().CastleRowCount(), 2u);
    EXPECT_EQ(Ui::Text("SiegeUI/Table_CastleList/Res_CastleSlot#0/Label_SiegeTimePrevText"), "Siege in");

    Window().ClearSiegeInfo();
    Page().Show();
    AnswerEntries(1, {});
    EXPECT_EQ(Page().CastleRowCount(), 0u);
    EXPECT_TRUE(Ui::IsShown("SiegeUI/Label_LordGuildNothing"));
    EXPECT_FALSE(Ui::IsShown("SiegeUI/Label_LordGuildName"));
    EXPECT_EQ(Ui::Text("SiegeUI/Label_CastleManageTariffValue"), "");
    EXPECT_EQ(Timer(), "");
    EXPECT_FALSE(Ui::IsShown("SiegeUI/Btn_AssultDeclare"));
    EXPECT_EQ(ui.LayoutFaults("SiegeUI"), "");

    // An empty list does the same, and the phase stops.
    Window().Hide();
    Open({});
    EXPECT_TRUE(Ui::IsShown("SiegeUI/Label_LordGuildNothing"));
    game.RunSeconds(3);
    EXPECT_EQ(Asked(), 0);
}

}  // namespace
}  // namespace vosk::test
