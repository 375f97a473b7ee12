#include "maps/character/CharacterDetailInfoUI.h"
#include "maps/character/CharacterInfoUI.h"
#include "maps/character/CharacterStatInfoUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "wire/WorldMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Stats = CharacterStatInfoUI;

constexpr int32_t kRuby = 1101;

/// A new knight in the town who has just reached level 4, with the stat tab open; the test reads the requests of the
/// game connection as the sandbox got them.
class StatJourney : public SandboxGameTest {
protected:
    void SetUp() override {
        HearGameRequests(heard);
        EnterWorld();
        player = MyPlayer();
        ASSERT_NE(player, nullptr);
        director.emplace(game.GetSandbox().GetWorld(), *player);
        PutQuestsAside();
        director->SetLevel(4);
        ASSERT_TRUE(game.RunUntil(
            [] { return MyCharacterInfo::Instance->_characterStatsInfo._bonusStat == 3 && !Ui::IsShown("WaitUI"); }));
        PutQuestsAside();
        // New bonus points may have opened the stat tab already.
        if (!Ui::IsShown("CharacterInfoUI")) ui.Tap("TopInfoUI/Btn_Portrait");
        ui.Tap("CharacterInfoUI/Toggle_Tabs[2]");
        ASSERT_TRUE(CharacterStatInfoUI::Instance->IsActiveInHierarchy());
        heard.clear();
    }

    void Settle() {
        game.RunFrames(2);
        ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WaitUI"); }));
    }
    /// The requests of that type since the last call, which are taken.
    std::vector<CPacket> Requests(PacketType type) { return TakeRequests(heard, type); }
    /// Taps the reset, confirms its price, and returns the message that the reply brings, which is put away.
    std::string Reset() {
        ui.Tap("_statInfoUI/Button_StatReset");
        EXPECT_TRUE(Ui::IsShown("Btn_TypeB_Confirm"));
        ui.Tap("Btn_TypeB_Confirm");
        Settle();
        EXPECT_EQ(Requests(PacketType::protocol_C2S_StatReset_Recv).size(), 1u);
        const std::string text = Ui::IsShown("PopupMessageNormal") ? Ui::Text("PopupMessageNormal") : "";
        if (Ui::IsShown("Btn_TypeA_Confirm")) ui.Tap("Btn_TypeA_Confirm");
        return text;
    }

    static std::string Slot(int row) { return fmt::format("StatSlots[{}]", row); }
    static std::string Text(std::string_view path) { return Ui::Text(fmt::format("_statInfoUI/{}", path)); }
    static bool CanConfirm() { return Ui::Find("_statInfoUI/BTN_StatConfirm")->Get<Button>()->IsEnabled(); }
    static std::string Detail(OptionTypeEnum option) {
        const Label* label = Ui::Find("_StatDetailInfo")->Get<CharacterDetailInfoUI>()->GetOptionLabel(option);
        return label ? std::string(label->Text()) : "none";
    }

    std::vector<CPacket> heard;
    sandbox::Player* player = nullptr;
    std::optional<sandbox::Director> director;
};

// The layout's rows: Str, Dex, Con, Int, Wiz.
constexpr int kCon = 2, kInt = 3;

TEST_F(StatJourney, PointsPlacedByTapAndHoldAreConfirmedAndResetForRubiesWithTheDetailPanelFollowing) {
    const CharacterStatsInfo before = player->stats;
    EXPECT_EQ(Text("Label_BonusStat"), "3");
    EXPECT_FALSE(CanConfirm());
    EXPECT_EQ(Detail(eOption_MaxHp), Text("Label_MaxHp"));

    // One point by tap onto constitution; the detail panel's HP follows at once.
    ui.Tap("_statInfoUI/" + Slot(kCon) + "/Btn_Plus");
    EXPECT_EQ(Text("Label_BonusStat"), "2");
    EXPECT_EQ(Text(Slot(kCon) + "/Label_StatPoint"), std::to_string(before._con + 1));
    EXPECT_EQ(Detail(eOption_MaxHp), std::to_string(Stats::GetMaxHp(Stats::Instance->GetSlotStatPoint(eCon))));
    EXPECT_EQ(Detail(eOption_MaxHp), Text("Label_MaxHp"));
    // Two by holding plus on intelligence: steps at 0.3 and 0.5 s, and the release adds none.
    ui.Hold("_statInfoUI/" + Slot(kInt) + "/Btn_Plus", 0.6);
    EXPECT_EQ(Text("Label_BonusStat"), "0");
    EXPECT_EQ(Text(Slot(kInt) + "/Label_StatPoint"), std::to_string(before._int + 2));
    EXPECT_EQ(Detail(eOption_AttackDamage_Magic),
              std::to_string(Stats::GetAttackDamage_Magic(Stats::Instance->GetSlotStatPoint(eInt))));
    EXPECT_TRUE(CanConfirm());

    // The request carries the five stats in the order str, dex, con, int, wiz; the sandbox takes them.
    ui.Tap("_statInfoUI/BTN_StatConfirm");
    Settle();
    std::vector<CPacket> sent = Requests(PacketType::protocol_C2S_StatPlus_Recv);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getSize(), CPacket::_headerSize + 5 * 4);
    EXPECT_EQ(Decode(C2S_StatPlus_Recv, sent[0]), std::tuple(0, 0, 1, 2, 0));
    EXPECT_EQ(std::tuple(player->stats._con, player->stats._int, player->stats._bonusStat),
              std::tuple(before._con + 1, before._int + 2, 0));
    ASSERT_TRUE(CharacterStatInfoUI::Instance->IsActiveInHierarchy()) << "the reply shows the stat tab";
    EXPECT_EQ(Text(Slot(kInt) + "/Label_StatPoint"), std::to_string(before._int + 2));
    EXPECT_EQ(Text(Slot(kInt) + "/Label_StatValue"), fmt::format("{}/40", before._int + 2));
    EXPECT_EQ(Text("Label_BonusStat"), "0");
    EXPECT_FALSE(CanConfirm());
    EXPECT_EQ(Detail(eOption_MaxHp), Text("Label_MaxHp"));

    // A reset costs rubies; the refusal keeps the stats, the paid one gives the points back.
    player->info._ruby = 0;
    EXPECT_NE(Reset().find(GetText("kStatReset_Result_NotEnoughRuby")), std::string::npos);
    EXPECT_EQ(Text(Slot(kInt) + "/Label_StatPoint"), std::to_string(before._int + 2));
    director->Give(kRuby, 100);
    Settle();
    EXPECT_NE(Reset().find(GetText("kStatReset_Result_Success")), std::string::npos);
    EXPECT_EQ(std::tuple(player->stats._con, player->stats._int, player->stats._bonusStat),
              std::tuple(before._con, before._int, 3));
    EXPECT_EQ(Text(Slot(kInt) + "/Label_StatPoint"), std::to_string(before._int));
    EXPECT_EQ(Text(Slot(kCon) + "/Label_StatValue"), fmt::format("{}/40", before._con));
    EXPECT_EQ(Text("Label_BonusStat"), "3");
    EXPECT_EQ(Detail(eOption_MaxHp), Text("Label_MaxHp"));
}

}  // namespace
}  // namespace vosk::test
