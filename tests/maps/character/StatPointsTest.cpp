/*
 * Works the stat panel by tap and hold, and checks what it sends, how it takes the server's
 * replies and that the detail panel follows the pending points. Pending points belong to the panel
 * until they are confirmed; the character's stats change with the reply. SetUp loads the tables
 * before it opens the panel, and opensStats lets a fixture stop in between to replace another
 * table. Slot turns a stat into the path of its row, on which the helpers for points, buttons and
 * colours build.
 */
#include "foundation/util/ColorString.h"
#include "maps/character/CharacterDetailInfoUI.h"
#include "maps/character/CharacterInfoUI.h"
#include "maps/character/CharacterStatInfoUI.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TableText.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "wire/WorldMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Stats = CharacterStatInfoUI;

/// A knight of level 10 with three points to spend, whose strength is at the cap, on the stat tab.
class StatPoints : public ScriptedGameTest {
protected:
    void SetUp() override {
        // Strength starts at the cap of 40, so its row has to refuse points that the other rows
        // still take.
        stats._str = 40;
        stats._dex = 12;
        stats._con = 16;
        stats._int = 10;
        stats._wiz = 10;
        stats._bonusStat = 3;
        EnterAsListed();
        // The rows from 16 to 18 cover up to two pending points on constitution: 37, 40 and 42.
        ASSERT_TRUE(LoadRows("StatConTable",
                             {"ID='16' ArmorClass='37'", "ID='17' ArmorClass='40'", "ID='18' ArmorClass='42'"}));
        ASSERT_TRUE(LoadRows("StatDexTable", {"ID='12' Dodge_Range='9' AttackRate_Range='6'"}));
        // The tables are loaded by now, but the stat panel has not been opened.
        if (!opensStats) return;
        CharacterInfoUI::Instance->ShowStatInfo();
        game.RunFrames();
    }

    // Read by SetUp, so a derived fixture has to set it in its constructor, which runs earlier.
    bool opensStats = true;

    // The enum and the layout order the last two stats differently: value 4 is wisdom, in row 4,
    // and value 5 is intelligence, in row 3. Value 0 has no row, hence the -1.
    static std::string Slot(StatSlotTypeEnum stat) {
        // The rows of the layout: Str, Dex, Con, Int, Wiz.
        constexpr std::array<int, 6> kRows = {-1, 0, 1, 2, 4, 3};
        return fmt::format("StatSlots[{}]", kRows[stat]);
    }
    // Includes the points still pending, unlike Label_StatValue in the same row, which keeps to
    // the confirmed value.
    static std::string Points(StatSlotTypeEnum stat) { return Ui::Text(Slot(stat) + "/Label_StatPoint"); }
    static const Button& ButtonOf(StatSlotTypeEnum stat, std::string_view which) {
        return *Ui::Find(fmt::format("{}/{}", Slot(stat), which))->Get<Button>();
    }
    // The colour of the button's sprite, which is checked apart from whether the button is
    // enabled.
    static Color Face(StatSlotTypeEnum stat, std::string_view which) {
        return Ui::Find(fmt::format("{}/{}", Slot(stat), which))->Get<Sprite>()->GetColor();
    }
    // The button is enabled while points are pending, so this also tells whether there are some.
    static bool CanConfirm() { return Ui::Find("_statInfoUI/BTN_StatConfirm")->Get<Button>()->IsEnabled(); }
};

TEST_F(StatPoints, HoldingPlusRepeatsUntilThePointsAreGoneAndTheButtonsFade) {
    EXPECT_FALSE(CanConfirm()) << "nothing pending";
    EXPECT_EQ(Face(eInt, "Btn_Minus"), StatSlotUI::kFaded);
    EXPECT_EQ(Face(eInt, "Btn_Plus"), ColorString::White);

    // Strength is at the cap; the others still take points.
    ui.Tap(Slot(eStr) + "/Btn_Plus");
    // The tap changes nothing: no point is added, and none is spent.
    EXPECT_EQ(Points(eStr), "40");
    EXPECT_EQ(Ui::Text("_statInfoUI/Label_BonusStat"), "3");

    // Steps at 0.3, 0.5 and 0.7 s; the fourth finds no point left, and the release adds none.
    ui.Hold(Slot(eInt) + "/Btn_Plus", 1.0);
    // 10 and three steps make 13.
    EXPECT_EQ(Points(eInt), "13");
    EXPECT_EQ(Ui::Text("_statInfoUI/Label_BonusStat"), "0");
    EXPECT_EQ(Ui::Find(Slot(eInt) + "/Label_StatPoint")->Get<Label>()->GetColor(), Stats::ChangeColor);
    EXPECT_EQ(Ui::Text(Slot(eInt) + "/Label_StatValue"), "10/40");
    // With no points left no row can take one, so the check covers all five and not just the row
    // that was held.
    for (StatSlotTypeEnum stat : {eStr, eDex, eCon, eInt, eWiz}) {
        EXPECT_FALSE(ButtonOf(stat, "Btn_Plus").IsEnabled()) << stat;
        EXPECT_EQ(Face(stat, "Btn_Plus"), StatSlotUI::kFaded) << stat;
    }
    EXPECT_TRUE(ButtonOf(eInt, "Btn_Minus").IsEnabled());
    EXPECT_EQ(Face(eInt, "Btn_Minus"), ColorString::White);
    EXPECT_TRUE(CanConfirm());

    // Minus on a row without pending points does nothing, held or tapped.
    ui.Hold(Slot(eWiz) + "/Btn_Minus", 1.0);
    EXPECT_EQ(Points(eWiz), "10");
    EXPECT_EQ(Ui::Text("_statInfoUI/Label_BonusStat"), "0");

    // One back from intelligence onto wisdom: the request sends int before wiz.
    ui.Tap(Slot(eInt) + "/Btn_Minus");
    // The point given back lights the plus button of the other row at once.
    EXPECT_EQ(Face(eWiz, "Btn_Plus"), ColorString::White);
    ui.Tap(Slot(eWiz) + "/Btn_Plus");
    ui.Tap("_statInfoUI/BTN_StatConfirm");
    // The request carries the increases and not the new totals: 3 less 1 for intelligence, and 1
    // for wisdom.
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_StatPlus)), std::tuple(0, 0, 0, 2, 1));
    EXPECT_EQ(Points(eInt), "10") << "the pending points go until the reply brings them";
    EXPECT_FALSE(CanConfirm());
    // The points sent do not show as free while the reply is awaited, so they cannot be spent a
    // second time.
    EXPECT_EQ(Ui::Text("_statInfoUI/Label_BonusStat"), "0");

    // The server refuses: the panel gives the points back.
    server.Reply(S2C_StatPlus_Send, int16_t{2}, stats);
    Settle();
    EXPECT_EQ(Ui::Text("_statInfoUI/Label_BonusStat"), "3");
    EXPECT_EQ(Face(eInt, "Btn_Plus"), ColorString::White);
    EXPECT_EQ(ui.LayoutFaults("CharacterInfoUI"), "");
    SavePicture("StatPoints");
}

TEST_F(StatPoints, AResetReplyReplacesTheStatsAndOnlySuccessRedrawsThePanel) {
    ui.Tap("_statInfoUI/Button_StatReset");
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal"));
    EXPECT_NE(Ui::Text("PopupMessageNormal").find(GetText("StatReset_QUestion", 100)), std::string::npos);
    ui.Tap("Btn_TypeB_Confirm");
    server.Expect(VOSK_MESSAGE(C2S_StatReset));

    // A copy, so that the fixture's own stats stay as they are.
    CharacterStatsInfo after = stats;
    after._int = 30;
    // Result 3 refuses the reset, yet the stats that come with it are stored. The 30 differs from
    // the 10 on the panel, so a redraw would be noticed.
    server.Reply(S2C_StatReset_Send, int16_t{3}, after);
    Settle();
    EXPECT_EQ(MyCharacterInfo::Instance->_characterStatsInfo._int, 30);
    EXPECT_EQ(Points(eInt), "10") << "not redrawn";
    EXPECT_NE(Ui::Text("PopupMessageNormal").find(GetText("kStatReset_Result_RemainingBonusStat")), std::string::npos);
    // Puts the refusal away, so that the text read below belongs to the next reply.
    ui.Tap("Btn_TypeA_Confirm");

    after._int = 8;
    after._bonusStat = 5;
    // Pushed, as no second request was made. Result 0 redraws the panel with the new 8 and 5.
    server.Push(S2C_StatReset_Send, int16_t{0}, after);
    Settle();
    EXPECT_EQ(Points(eInt), "8");
    EXPECT_EQ(Ui::Text("_statInfoUI/Label_BonusStat"), "5");
    EXPECT_NE(Ui::Text("PopupMessageNormal").find(GetText("kStatReset_Result_Success")), std::string::npos);
}

TEST_F(StatPoints, TheDetailPanelListsEverySectionAndFollowsThePendingPoints) {
    const CharacterDetailInfoUI& detail = *Ui::Find("_StatDetailInfo")->Get<CharacterDetailInfoUI>();
    ASSERT_TRUE(detail.IsActiveInHierarchy()) << "shown with the stat panel";
    EXPECT_EQ(detail.TabShown(), 0);
    // The rows of the six sections, 50 in all.
    EXPECT_EQ(detail.Rows().size(), 11u + 5 + 6 + 11 + 9 + 8);
    // A section's background is as tall as its rows at 26 each and 52 more: 338 for 11 rows, 182
    // for 5.
    EXPECT_FLOAT_EQ(Ui::Find("_StatDetailInfo/Sprite_DamageBg")->Get<Widget>()->Height(), 11 * 26 + 52);
    EXPECT_FLOAT_EQ(Ui::Find("_StatDetailInfo/Sprite_CriticalBg")->Get<Widget>()->Height(), 5 * 26 + 52);

    // A missing row yields a word that matches no expected value, so the comparison fails and no
    // null label is read.
    const auto valueOf = [&](OptionTypeEnum option) {
        const Label* label = detail.GetOptionLabel(option);
        return label ? std::string(label->Text()) : "none";
    };
    EXPECT_EQ(valueOf(eOption_Armor), "37");
    // The row for dexterity 12 has a ranged dodge of 9, which does not enter this value.
    EXPECT_EQ(valueOf(eOption_Dodge_Range), "0") << "the plain option total, not the stat's evasion";
    EXPECT_EQ(valueOf(eOption_AttackSpeedRate), "0%");
    EXPECT_EQ(valueOf(eOption_AttackRate_Range), "6");

    // Two points pending on constitution: the armour class with them, coloured by the stat panel.
    ui.Tap(Slot(eCon) + "/Btn_Plus");
    ui.Tap(Slot(eCon) + "/Btn_Plus");
    // 16 and two pending points make 18, whose row has 42.
    EXPECT_EQ(valueOf(eOption_Armor), "42");
    EXPECT_EQ(detail.GetOptionLabel(eOption_Armor)->GetColor(), Stats::ChangeColor);
    EXPECT_EQ(ui.LayoutFaults("CharacterInfoUI"), "");
    SavePicture("StatDetail");

    ui.Tap("_StatDetailInfo/Toggle_Tab[1]");
    EXPECT_TRUE(Ui::IsShown("_StatDetailInfo/Obj_Main"));
    EXPECT_FALSE(Ui::IsShown("_StatDetailInfo/Obj_Detail"));
    // The other tab counts the pending points too: 42, and not the confirmed 37.
    EXPECT_EQ(Ui::Text("_StatDetailInfo/_mainSlots[4]"), "Defense\n42");
    EXPECT_EQ(ui.LayoutFaults("CharacterInfoUI"), "");

    // The detail button closes and opens it; each opening returns to the full list and builds no rows.
    ui.Tap("_statInfoUI/Btn_DetailView");
    EXPECT_FALSE(detail.IsActiveInHierarchy());
    ui.Tap("_statInfoUI/Btn_DetailView");
    EXPECT_EQ(detail.TabShown(), 0);
    EXPECT_TRUE(Ui::IsShown("_StatDetailInfo/Obj_Detail"));
    // Still 50; building the rows again on reopening would have made it 100.
    EXPECT_EQ(detail.Rows().size(), 50u);
    EXPECT_EQ(Ui::Find("_StatDetailInfo/Table_Damage")->Children().size(), 11u);
}

/// The same, before the stat tab has first been opened.
class StatDetailRows : public StatPoints {
protected:
    // Leaves SetUp after the tables, so that the test can replace one more before the rows are
    // built.
    StatDetailRows() { opensStats = false; }
};

TEST_F(StatDetailRows, AnOptionWithoutItsDescriptionHasANamelessRowThatIsNeverFound) {
    // The rows are built at the first opening.
    ASSERT_TRUE(LoadRows("OptionDiscriptionTable",
                         {"ID='8' Name='Defense' OptionType='eOption_Armor' OptionDivision='1' Discription='x'"}));
    // The description table has to be replaced before this call, because the rows take their
    // descriptions as they are built.
    CharacterInfoUI::Instance->ShowStatInfo();
    game.RunFrames();
    CharacterDetailInfoUI& fresh = *Ui::Find("_StatDetailInfo")->Get<CharacterDetailInfoUI>();
    // A row is made for every option of the sections, whether it has a description or not.
    EXPECT_EQ(fresh.Rows().size(), 50u);
    EXPECT_EQ(fresh.GetOptionLabel(eOption_MaxHp), nullptr);
    EXPECT_NE(fresh.GetOptionLabel(eOption_Armor), nullptr);
    // Armour has the only description loaded, and the first row belongs to another option.
    const StatDetailInfoSlotUI& nameless = *fresh.Rows().front();
    EXPECT_EQ(nameless.OpDiscription, nullptr);
    EXPECT_EQ(nameless.Label_Name->Text(), "");
    EXPECT_EQ(nameless.Label_Value->Text(), "") << "never given a value";

    // The restore pop-up's caption line.
    StatDetailInfoSlotUI& row = *fresh.Rows().back();
    // The same row type also serves as a plain caption: the text goes into the name label, and the
    // value label is switched off.
    row.SetRestore("Restores the option");
    EXPECT_EQ(row.Label_Name->Text(), "Restores the option");
    EXPECT_FALSE(row.Label_Value->IsActive());
}

}  // namespace
}  // namespace vosk::test
