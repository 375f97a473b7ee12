#include "guild/siege/SiegePageUI.h"
#include "guild/siege/SiegeUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Guild.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "wire/GuildContentMessages.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

constexpr uint8_t kSubMaster = 2;

/// A new character in the sandbox, whose game connection's requests the test reads as the sandbox got them.
class SiegeJourney : public SandboxJourney {
protected:
    void SetUp() override {
        SandboxJourney::SetUp();
        if (HasFatalFailure()) return;
        director.emplace(game.GetSandbox().GetWorld(), *me);
    }

    static SiegeUI& Window() { return *SiegeUI::Instance; }
    static SiegePageUI& Page() { return *SiegeUI::Instance->siegepageui; }
    static std::string Castle(int index, std::string_view part = {}) {
        const std::string row = fmt::format("SiegeUI/Table_CastleList/Res_CastleSlot#{}", index);
        return part.empty() ? row : row + "/" + std::string(part);
    }
    static std::string Entry(int index, std::string_view part) {
        return fmt::format("SiegeUI/Table_GuildList/Res_GuildSlot#{}/{}", index, part);
    }
    /// The latest line of the toasts.
    static std::string Toast() {
        const std::string toasts = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
        return toasts.substr(toasts.rfind('\n') + 1);
    }

    void Open() {
        WaitForReplies();
        heard.clear();
        ui.Tap("Btn_ExtendMenu");
        ui.Tap("Obj_ExtendMenu/Btn_Siege");
        ASSERT_TRUE(game.RunUntil([] { return Page().IsActive() && Page().CastleRowCount() == 2; }));
        WaitForReplies();
    }
    void Close() {
        WaitForReplies();
        ui.Tap("SiegeUI/Btn_Close");
        ASSERT_FALSE(Window().IsActive());
    }

    /// The names of the requests heard since the last call, and the castle each siege request named.
    std::vector<std::string> Requests() {
        std::vector<std::string> names;
        for (CPacket& packet : std::exchange(heard, {})) {
            switch (packet.getType()) {
                case PacketType::protocol_C2S_Siege_Info_Recv:
                    EXPECT_EQ(packet.getSize(), CPacket::_headerSize);
                    names.push_back("info");
                    break;
                case PacketType::protocol_C2S_Siege_Entry_List_Recv:
                    names.push_back(fmt::format("entries {}", std::get<0>(Decode(C2S_Siege_Entry_List_Recv, packet))));
                    break;
                case PacketType::protocol_C2S_Siege_Entry_JoinRequest_Recv:
                    EXPECT_EQ(packet.getSize(), CPacket::_headerSize + 4);
                    names.push_back(
                        fmt::format("declare {}", std::get<0>(Decode(C2S_Siege_Entry_JoinRequest_Recv, packet))));
                    break;
                default:
                    break;
            }
        }
        return names;
    }

    /// The screen as it is, and at 4:3.
    void SavePictures(std::string_view name) { TakePictures(game, name); }

    std::optional<sandbox::Director> director;
};

TEST_F(SiegeJourney, TheWindowListsTheCastlesAndATapShowsAnotherCastleWithItsEntries) {
    Open();
    // The first opening asks twice, as the window starts; only the second answer brings the page up anew.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"info", "info", "entries 1"}));
    EXPECT_EQ(ui.LayoutFaults("SiegeUI"), "");
    SavePictures("siege-castles");

    EXPECT_EQ(Ui::Text(Castle(0, "Label_CastleName")), "Greenmere Keep");
    EXPECT_EQ(Ui::Text(Castle(1, "Label_GuildName")), "Ironwood");
    EXPECT_EQ(Ui::Text(Castle(1, "Label_Tax")), "5%");
    EXPECT_EQ(Ui::Text("SiegeUI/Obj_CastleDetail/Label_CastleName"), "Greenmere Keep");
    EXPECT_EQ(Ui::Text("SiegeUI/Label_LordGuildName"), "Garrison");
    EXPECT_EQ(Ui::Text("SiegeUI/Label_AttendSiegeGuildCnt"), "1/8");
    EXPECT_EQ(Ui::Text(Entry(0, "Label_GuildName")), "Ashgrove");
    // Far from the declaration window nothing is to be pressed.
    EXPECT_EQ(Window().eSiegePhase, SiegePhase::PrevDeclare);
    EXPECT_TRUE(Ui::Text("SiegeUI/Label_SiegeTimer").starts_with("Declarations open in "));
    EXPECT_FALSE(Ui::IsShown("SiegeUI/Btn_AssultDeclare"));
    EXPECT_FALSE(Ui::IsShown("SiegeUI/Btn_SiegeEntrance"));

    // The second castle: its texts, lord, tax and cost at once, its entries as they come.
    // Joining tells the game its guild's enemies and allies unasked.
    director->JoinGuild(kSubMaster);
    WaitForReplies();
    ui.Tap(Castle(1));
    EXPECT_EQ(Page().sClickCastleTID, 2);
    EXPECT_EQ(Ui::Text("SiegeUI/Obj_CastleDetail/Label_CastleName"), "Ashen Bastion");
    EXPECT_EQ(Ui::Text("SiegeUI/Label_LordGuildName"), "Ironwood");
    EXPECT_EQ(Ui::Text("SiegeUI/Label_LordGuildMasterNickName"), "Gorm");
    EXPECT_EQ(Ui::Text("SiegeUI/Label_ContinuousOccupationValue"), "02 sieges");
    EXPECT_EQ(Ui::Text("SiegeUI/Label_CastleManageTariffValue"), "5%");
    EXPECT_EQ(Ui::Text("SiegeUI/Label_CastleManageCollectTaxValue"), "12,480");
    WaitForReplies();
    EXPECT_EQ(Requests(), std::vector<std::string>{"entries 2"});
    ASSERT_EQ(Page().EntryRowCount(), 2u);
    // Oakheart has Duskmoor for an enemy and Willow for an ally.
    EXPECT_EQ(Ui::Text(Entry(0, "Label_GuildName")), "Duskmoor");
    EXPECT_EQ(Page().EntryRow(0).State(), SiegeAssultGuildSlot::AllianceState::Hostile);
    EXPECT_EQ(Ui::Text(Entry(0, "Label_Enemy")), "Enemy");
    EXPECT_EQ(Page().EntryRow(1).State(), SiegeAssultGuildSlot::AllianceState::Alliance);
    EXPECT_EQ(ui.LayoutFaults("SiegeUI"), "");
    SavePictures("siege-second-castle");

    // Tapping the selected castle again does nothing; the other tab and back.
    ui.Tap(Castle(1));
    game.RunFrames(2);
    EXPECT_EQ(Requests(), std::vector<std::string>{});
    ui.Tap("SiegeUI/Btn_DetailContinuousBuff");
    EXPECT_EQ(Window().ShownTab(), SiegeUI::TabType::tariffAndBuff);
    EXPECT_FALSE(Page().IsActive());
    ui.Tap("SiegeUI/Tab_TypeToggles[0]");
    EXPECT_EQ(Window().ShownTab(), SiegeUI::TabType::Siege);
    // Shown again, the page starts from the first castle.
    EXPECT_EQ(Page().sClickCastleTID, 1);
    Close();
    EXPECT_EQ(Page().CastleRowCount(), 0u);
}

TEST_F(SiegeJourney, AGuildDeclaresOnACastleAndPassesItsPhasesOnTheClock) {
    director->JoinGuild(kSubMaster);
    director->MoveSiegePhase(1, 40);
    const int64_t points = sandbox::GuildOf(director->world, *me)->info.guildPoint;
    Open();
    Requests();
    EXPECT_EQ(Window().eSiegePhase, SiegePhase::DefenceEnterAndDeclar);
    EXPECT_TRUE(Ui::Text("SiegeUI/Label_SiegeTimer").starts_with("Declare now: the siege begins in"));
    EXPECT_EQ(Ui::Text("SiegeUI/Label_DeclareCost"), "300");
    ASSERT_TRUE(Ui::IsShown("SiegeUI/Btn_AssultDeclare"));
    EXPECT_EQ(ui.LayoutFaults("SiegeUI"), "");
    SavePictures("siege-declaration");

    ui.Tap("SiegeUI/Btn_AssultDeclare");
    WaitForReplies();
    EXPECT_EQ(Requests(), std::vector<std::string>{"declare 1"});
    EXPECT_EQ(sandbox::GuildOf(director->world, *me)->info.guildPoint, points - 300);
    EXPECT_EQ(Toast(), "Your guild has declared its assault on the castle.");
    ASSERT_EQ(Page().EntryRowCount(), 2u);
    EXPECT_EQ(Ui::Text(Entry(1, "Label_GuildName")), "Oakheart");
    EXPECT_EQ(Page().EntryRow(1).State(), SiegeAssultGuildSlot::AllianceState::Neutral);
    EXPECT_EQ(Ui::Text("SiegeUI/Label_AttendSiegeGuildCnt"), "2/8");
    // Once more: refused, and the list stays.
    ui.Tap("SiegeUI/Btn_AssultDeclare");
    WaitForReplies();
    EXPECT_EQ(Requests(), std::vector<std::string>{"declare 1"});
    EXPECT_EQ(Page().EntryRowCount(), 2u);
    EXPECT_EQ(Toast(), "Your guild has already entered this siege.");

    // The countdown runs out: the window asks once, and the answer shows the page anew.
    game.RunSeconds(45);
    WaitForReplies();
    EXPECT_EQ(Requests(), (std::vector<std::string>{"info", "entries 1"}));
    EXPECT_EQ(Window().eSiegePhase, SiegePhase::OffensiveEnterAndCombat);
    EXPECT_TRUE(Ui::Text("SiegeUI/Label_SiegeTimer").starts_with("Siege ends in 59m"));
    EXPECT_TRUE(Ui::Text(Castle(0, "Label_SiegeTimePrevText")) == "Siege ends in");
    EXPECT_TRUE(Ui::IsShown("SiegeUI/Btn_SiegeEntrance"));
    EXPECT_FALSE(Ui::IsShown("SiegeUI/Btn_AssultDeclare"));
    SavePictures("siege-combat");

    // The end, told to everyone: Oakheart takes the castle and is its lord at the next list.
    director->MoveSiegePhase(1);
    game.RunFrames(3);
    EXPECT_NE(Ui::Text("ToastMessageUI").find("Oakheart has taken the castle of"), std::string::npos);
    Close();
    Open();
    EXPECT_EQ(Ui::Text("SiegeUI/Label_LordGuildName"), "Oakheart");
    EXPECT_EQ(Ui::Text(Castle(0, "Label_GuildMaster")), "Wren");
    EXPECT_EQ(Ui::Text("SiegeUI/Label_ContinuousOccupationValue"), "01 sieges");
    EXPECT_TRUE(Window().IsCastellan());
    EXPECT_FALSE(Ui::IsShown("SiegeUI/Btn_AssultDeclare"));
    EXPECT_TRUE(Ui::Text("SiegeUI/Label_SiegeTimer").starts_with("Defenders gather in"));

    // In the next declaration window the lord guild is shown the entrance, not the declaration.
    director->MoveSiegePhase(1, 300);
    Close();
    Open();
    EXPECT_TRUE(Ui::Text("SiegeUI/Label_SiegeTimer").starts_with("Defend the castle"));
    EXPECT_TRUE(Ui::IsShown("SiegeUI/Btn_SiegeEntrance"));
    EXPECT_FALSE(Ui::IsShown("SiegeUI/Btn_AssultDeclare"));
}

TEST_F(SiegeJourney, ADeclarationWithoutAGuildSendsNothingAndRefusalsSayWhy) {
    director->MoveSiegePhase(1, 600);
    director->MoveSiegePhase(2, 600);
    Open();
    Requests();
    ui.Tap("SiegeUI/Btn_AssultDeclare");
    WaitForReplies();
    EXPECT_EQ(Toast(), "Only a guild can declare an assault.");
    EXPECT_EQ(Requests(), std::vector<std::string>{});

    director->JoinGuild(1);
    WaitForReplies();
    ui.Tap("SiegeUI/Btn_AssultDeclare");
    WaitForReplies();
    EXPECT_EQ(Toast(), "Only the guild master or a sub-master can declare.");
    director->GuildSetsGrade(kSubMaster);
    WaitForReplies();
    ui.Tap(Castle(1));
    WaitForReplies();
    game.RunSeconds(2.5);
    Requests();
    ui.Tap("SiegeUI/Btn_AssultDeclare");
    WaitForReplies();
    EXPECT_EQ(Requests(), std::vector<std::string>{"declare 2"});
    EXPECT_EQ(Toast(), "Your guild must be level 4 to declare.");
    EXPECT_EQ(Page().EntryRowCount(), 2u);
}

}  // namespace
}  // namespace vosk::test
