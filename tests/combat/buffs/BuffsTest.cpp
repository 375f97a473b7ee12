/*
 * Drives the buff displays with server notices: the icon list on the HUD, the window with its
 * details, and the party's icon grid. Notices about single buffs add, restart or remove an icon,
 * while a list notice replaces everything shown. Names, effects and full durations come from table
 * rows loaded in SetUp, and the time left comes from the notice. The window and the option sums
 * follow the same list, so the tests change it by notices and read the result through the widgets.
 */
#include "combat/buffs/BuffIconGrid.h"
#include "combat/buffs/BuffIconUI.h"
#include "combat/buffs/BuffInfoUI.h"
#include "combat/buffs/BuffListUI.h"
#include "combat/buffs/BuffTable.h"
#include "engine/scene/Layouts.h"
#include "items/inventory/InventoryUI.h"
#include "tests/combat/skills/SkillsFixture.h"
#include "tests/support/game/TableText.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// The knight beside a slime, with a few buffs of its own.
class Buffs : public SkillsFixture {
protected:
    void SetUp() override {
        SkillsFixture::SetUp();
        // Character selection hides itself when it loads the world, which these tests leave out.
        CharacterSelectUI::Instance->Hide();
        // Each row has its own part: 5 has two different options and a finite time, 6 is endless
        // and names the same option twice, 7 has an option without a text line, and 8 has no icon.
        // Id 999, used below, is deliberately absent.
        ASSERT_TRUE(LoadRows(
            "BuffTable", {"ID='5' Name='Guard' BuffIcon='Buff_Defense' BuffType='kBuffType_Shield' DurationTime='90' "
                          "Option_1='eOption_Armor' Option_1_Value='5' Option_2='eOption_MaxHp' Option_2_Value='9'",
                          "ID='6' Name='Blessing' BuffIcon='Buff_Bless' BuffType='kBuffType_StatUp' DurationTime='-1' "
                          "Option_1='eOption_Armor' Option_1_Value='3' Option_2='eOption_Armor' Option_2_Value='40'",
                          "ID='7' Name='Path' BuffIcon='Buff_Speed' BuffType='kBuffType_MagicDoll' DurationTime='60' "
                          "Option_1='eOption_Teleport' Option_1_Value='1'",
                          "ID='8' Name='Lost' BuffType='kBuffType_Shield' DurationTime='60' Option_1_Value='4' "
                          "Option_1='eOption_Armor'"}));
        // The option's value takes the place of {0}, so Armor with 5 reads "Armor +5".
        ASSERT_TRUE(LoadRows("OptionDiscriptionTable",
                             {"OptionType='eOption_Armor' OptionDivision='1' Discription='Armor +{0}'",
                              "OptionType='eOption_MaxHp' OptionDivision='1' Discription='HP +{0}'",
                              "OptionType='eOption_Teleport' OptionDivision='1' Discription='PaSs'"}));
    }

    static BuffListUI& List() { return *BuffListUI::Instance; }
    // The list is null, not empty, once no buff is left, so null counts as 0.
    static size_t Count() { return List().Get_Bufflist() ? List().Get_Bufflist()->size() : 0; }
    // The lookup gives null for a buff that is not listed, so call this only for one that is.
    static BuffIconUI& Icon(int32_t id) { return *List().GetActiveBuffFromTableID(id); }
    static const Label& TimeLabel(const BuffIconUI& icon) {
        return *icon.Object().Find("Obj_Skill/Label_LifeTime")->Get<Label>();
    }
    static const Sprite& Fill(const BuffIconUI& icon) {
        return *icon.Object().Find("Obj_Skill/Sprite_LifeTime")->Get<Sprite>();
    }
    // Sends the notice for one buff and lets the game take it in. A lifeTime of -1 stands for a
    // buff without end.
    void Add(int64_t uid, int32_t id, int32_t lifeTime) {
        gameServer.Push(S2C_AddBuff_Send, uid, {id, lifeTime});
        game.RunFrames(2);
    }
};

TEST_F(Buffs, IconsComeAndGoByTheNoticesAndCountDownInRealTime) {
    const int64_t self = me->GetUID();
    Add(self, 5, 12);
    ASSERT_EQ(Count(), 1u);
    // The fill is the share of the time already spent: with 12 of 90 s left it is about 0.87.
    EXPECT_NEAR(Fill(Icon(5)).FillAmount(), 1 - 12.0 / 90, 0.01);
    EXPECT_FALSE(TimeLabel(Icon(5)).IsActiveInHierarchy()) << "the seconds show from 10 down";
    // Leaves about 9.7 s, which the label rounds up to 10.
    game.RunSeconds(2.3);
    EXPECT_TRUE(TimeLabel(Icon(5)).IsActiveInHierarchy());
    EXPECT_EQ(TimeLabel(Icon(5)).Text(), "10");
    // By now over 13 s have passed of the 12, so the label has to stop at 0 instead of going
    // negative.
    game.RunSeconds(11);
    EXPECT_EQ(TimeLabel(Icon(5)).Text(), "0");
    EXPECT_EQ(Count(), 1u) << "the server ends a buff, not the clock";

    Add(self, 5, 30);
    EXPECT_EQ(Count(), 1u) << "a buff that is there again restarts its time";
    EXPECT_NEAR(Icon(5).lifeTime(), 30, 0.2);
    // A hidden icon's time runs on, so that it shows the buff's true end again.
    Icon(5).Object().SetActive(false);
    game.RunSeconds(5);
    Icon(5).Object().SetActive(true);
    game.RunFrames(2);
    EXPECT_NEAR(Icon(5).lifeTime(), 25, 0.3);
    // Two separate reasons to ignore a notice: the first is for another actor, the second has an
    // id without a row.
    Add(slime->GetUID(), 6, -1);
    Add(self, 999, 10);
    EXPECT_EQ(Count(), 1u) << "another's buff and a buff without a row leave the list alone";

    Add(self, 6, -1);
    game.RunSeconds(3);
    EXPECT_TRUE(Icon(6).IsEndless());
    // Still -1 after three seconds, so an endless buff is not counted down.
    EXPECT_EQ(Icon(6).lifeTime(), -1);
    EXPECT_FALSE(Fill(Icon(6)).IsActiveInHierarchy());
    // Guard gives 5 and Blessing 3; Blessing's second Armor option, worth 40, is left out of the
    // sum.
    EXPECT_EQ(BuffListUI::Instance->GetBuffOptionValue(eOption_Armor), 5 + 3) << "only the first option of a kind";
    EXPECT_EQ(BuffListUI::Instance->GetActiveBuffFromBuffType(kBuffType_StatUp), &Icon(6));
    EXPECT_FALSE(BuffListUI::Instance->IsMagicDollActive());

    gameServer.Push(S2C_RemoveBuff_Send, 5);
    // Id 77 is not shown, and its removal must leave the others untouched.
    gameServer.Push(S2C_RemoveBuff_Send, 77);
    game.RunFrames(2);
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(BuffListUI::Instance->GetActiveBuffFromTableID(5), nullptr);

    // Replaces the whole list: Blessing is not in it and disappears, while 8 counts although its
    // row names no icon.
    gameServer.Push(S2C_BuffList_Send, std::vector<BuffInfo>{{7, 40}, {999, 30}, {8, 20}});
    game.RunFrames(2);
    EXPECT_EQ(Count(), 2u) << "a buff without a row is skipped";
    EXPECT_TRUE(BuffListUI::Instance->IsMagicDollActive());
    EXPECT_EQ(BuffListUI::Instance->GetActiveBuffFromBuffType(kBuffType_StatUp), nullptr);
    gameServer.Push(S2C_BuffList_Send, std::vector<BuffInfo>{});
    game.RunFrames(2);
    EXPECT_EQ(List().Get_Bufflist(), nullptr);
    EXPECT_EQ(BuffListUI::Instance->GetBuffOptionValue(eOption_Armor), 0);

    // A list keeps every icon in its order, and the stats count them all.
    gameServer.Push(S2C_BuffList_Send, std::vector<BuffInfo>{{5, 50}, {6, -1}, {999, 1}, {5, 20}});
    game.RunFrames(2);
    // Both Guards stay, whereas a single notice for a buff already shown only restarts it. Id 999
    // is dropped, which leaves three of four.
    ASSERT_EQ(Count(), 3u);
    std::vector<int32_t> shown;
    for (const Ref<BuffIconUI>& icon : *List().Get_Bufflist()) shown.push_back(icon->_buffinfo.lifeTime);
    EXPECT_EQ(shown, (std::vector<int32_t>{50, -1, 20}));
    EXPECT_EQ(BuffListUI::Instance->GetBuffOptionValue(eOption_Armor), 5 + 3 + 5);
}

TEST_F(Buffs, TheWindowListsTheBuffsAndItsDetailsShowEffectsAndDuration) {
    gameServer.Push(S2C_BuffList_Send, std::vector<BuffInfo>{{5, 50}, {6, -1}, {7, 30}});
    game.RunFrames(2);
    // Opened first, so that the buff window has something to replace.
    InventoryUI::Instance->Show();
    ui.Tap(Icon(6));
    ASSERT_TRUE(ui.IsShown("BuffInfoUI"));
    EXPECT_FALSE(ui.IsShown("InventoryUI")) << "the window takes the inventory's place";
    // Opening by an icon's tap selects no row, not even that of the tapped buff.
    EXPECT_EQ(BuffInfoUI::Instance->SelectedIndex(), -1);
    EXPECT_EQ(ui.Text("Prefab_BuffSlot#1"), "Blessing\n-");
    EXPECT_EQ(ui.Text("Prefab_BuffSlot#2/Label_Name"), "Path");
    EXPECT_EQ(ui.LayoutFaults("BuffInfoUI"), "");
    SavePicture("buffs");

    ui.Tap("Prefab_BuffSlot#0");
    EXPECT_EQ(BuffInfoUI::Instance->SelectedIndex(), 0);
    ASSERT_TRUE(ui.IsShown("Obj_BuffDetail"));
    EXPECT_EQ(ui.Text("buff_LabelGrp[0]"), "Guard");
    const std::string effects = GetText("SL_ItemOption"), duration = GetText("SkillDurationTime");
    // The five line breaks put the duration heading on the sixth line, level with the value in the
    // other column, where two effect lines and four breaks come before it.
    EXPECT_EQ(ui.Text("buff_LabelGrp[1]"), effects + "\n\n\n\n\n" + duration);
    // The details give the row's full 90 s, not the 50 s that the notice left.
    EXPECT_EQ(ui.Text("buff_LabelGrp[2]"), "* Armor +5\n* HP +9\n\n\n\n" + GetText("Time_Seconds", 90) + " (1m 30s)");
    EXPECT_EQ(ui.LayoutFaults("Obj_BuffDetail"), "");
    SavePicture("buff-detail");
    // Called directly while the details are open, which must leave their text as it is.
    BuffInfoUI::Instance->OnClick_BtnBuffDetail();
    EXPECT_EQ(ui.Text("buff_LabelGrp[0]"), "Guard") << "open details are not built again";
    EXPECT_EQ(ui.Text("buff_LabelGrp[1]"), effects + "\n\n\n\n\n" + duration);
    ui.Tap("Btn_BuffConfirm");
    EXPECT_FALSE(ui.IsShown("Obj_BuffDetail"));

    ui.Tap("Prefab_BuffSlot#2");
    // With no effect line left, the effects heading goes too.
    EXPECT_EQ(ui.Text("buff_LabelGrp[1]"), duration) << "an option described as a pass shows no line";
    ui.Tap("Btn_BuffConfirm");
    ui.Tap("Prefab_BuffSlot#1");
    // Both Armor options are listed here, although GetBuffOptionValue counts only the first.
    EXPECT_EQ(ui.Text("buff_LabelGrp[2]"), "* Armor +3\n* Armor +40\n\n\n\n" + GetText("Buff_DurationTime_Infinite"));
    ui.Tap("Btn_BuffConfirm");

    gameServer.Push(S2C_RemoveBuff_Send, 7);
    game.RunFrames(2);
    EXPECT_FALSE(ui.IsShown("Prefab_BuffSlot#2")) << "the rows follow the buffs";
    ui.Tap("BuffInfoUI/Btn_Close");
    EXPECT_FALSE(ui.IsShown("BuffInfoUI"));
    ui.Tap(Icon(5));
    EXPECT_TRUE(ui.IsShown("Prefab_BuffSlot#1")) << "a tap on a buff opens the window again";
}

TEST_F(Buffs, APartyGridShowsItsLimitAndOpensToAllByItsLastIcon) {
    SceneObject& slot = Layouts::LoadText(
        R"(<Widget anchor="center" size="300 100">
             <Widget name="Grid" class="BuffIconGrid" size="300 100" vStartPosition="0 0" vOffset="30 -30"
                     Window_LimitedNumb="5"/>
           </Widget>)",
        Ui::Find("Interface"));
    BuffIconGrid& grid = *slot.Find("Grid")->Get<BuffIconGrid>();
    const Ref<BuffIconUI> icon = Layouts::LoadTemplate("BuffIconUI.xml").Get<BuffIconUI>();
    // Refills the grid from the start: the icons are added, then placed, and only then cut down to
    // the limit. All of them are made from the one template icon.
    const auto fill = [&](std::initializer_list<int32_t> ids) {
        grid.ClearBuffList();
        for (const int32_t id : ids) grid.SetBuff({id, 30}, icon);
        grid.Reposition();
        grid.FilteringByLimitedNum();
        game.RunFrames();
    };
    // Draws the grid as one character for each icon: '-' is hidden, '+' is the face that stands
    // for the rest, and 'o' is a plain icon.
    const auto shown = [&] {
        std::string faces;
        for (const Ref<BuffIconUI>& each : grid.Get_buffIconOriginList()) {
            faces += !each->IsActive() ? '-' : each->IsExtendFace() ? '+' : 'o';
        }
        return faces;
    };

    fill({5, 6, 999, 7, 8, 5, 6, 7});
    // Eight ids make seven icons, as 999 has no row. With a limit of 5, four stay plain, the fifth
    // stands for the rest and two are hidden.
    EXPECT_EQ(shown(), "oooo+--") << "a buff without a row is skipped";
    std::vector<Vec3> places;
    for (int i = 0; i < 5; ++i) places.push_back(grid.Get_buffIconOriginList()[i]->Object().LocalPosition());
    // Places run down a column of two and then to the right: icon 3 lies at x 30, y -30.
    EXPECT_EQ(places, (std::vector<Vec3>{{0, 0, 0}, {0, -30, 0}, {30, 0, 0}, {30, -30, 0}, {60, 0, 0}}));

    ui.Tap(*grid.Get_buffIconOriginList()[1]);
    EXPECT_EQ(shown(), "oooo+--") << "only the icon that stands for the rest opens the grid";
    ui.Tap(*grid.Get_buffIconOriginList()[4]);
    EXPECT_EQ(shown(), "ooooooo");
    EXPECT_TRUE(grid.IsExtend);
    // The same icon closes the grid again, although it wears a plain face while the grid is open.
    ui.Tap(*grid.Get_buffIconOriginList()[4]);
    EXPECT_EQ(shown(), "oooo+--");

    // Exactly at the limit nothing is hidden, so no icon has to stand for others.
    fill({5, 6, 7, 8, 5});
    EXPECT_EQ(shown(), "ooooo");
}

}  // namespace
}  // namespace vosk::test
