/*
 * Checks that the top bar turns the character's shared record into labels, icons and colours.
 * Values written straight into the record appear after an explicit update call, while gold set
 * through SetGold() reaches a visible bar within a frame.
 */
#include "tests/support/game/InterfaceTest.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "world/player/LevelTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using TopBar = InterfaceTest;

TEST_F(TopBar, TheTopBarShowsThePlayersValues) {
    LevelTableData level;
    level.ID = 7;
    level.LevelUpExp = 800;
    // The level's row must be in the table before the label is updated, as the percentage needs
    // it: 100 of 800 is 12.5%.
    LevelTable::SetDataList({level});
    UserCharacterInfo& character = MyCharacterInfo::Instance->_characterInfo;
    character._chrLevel = 7;
    character._chrExp = 100;
    character._lawful = 30000;
    TopInfoUI& top = *TopInfoUI::Instance;
    top.Show();
    top.UpdateCharacterInfoLabel();
    // No bonus point is waiting yet; the dot is expected once _bonusStat is 1.
    EXPECT_FALSE(ui.IsShown("TopInfoUI/Sprite_RedDot"));

    MyCharacterInfo::Instance->_characterStatsInfo = {
        ._hp = 150, ._maxHp = 200, ._mp = 10, ._maxMp = 40, ._bonusStat = 1};
    top.UpdateCharacterInfoLabel();
    top.UpdateStatLabel();
    top.SetClassIcon("Img_Icon_Knight");
    EXPECT_TRUE(ui.IsShown("TopInfoUI/Sprite_RedDot"));
    EXPECT_EQ(ui.Text("TopInfoUI/Label_HP"), "150/200");
    EXPECT_EQ(ui.Text("TopInfoUI/Label_Exp"), "Exp 12.500000%");
    EXPECT_NEAR(ui.Find("Label_Lawful")->Get<Label>()->GetColor().g, 0.7333f, 1e-4f);
    EXPECT_EQ(ui.LayoutFaults("TopInfoUI"), "");
    SavePicture("top-bar");

    // With the experience info hidden, a tap on the blessing button opens nothing; the same tap
    // works after it is shown again.
    top.HideExpInfo();
    ui.Tap("Btn_Bless");
    EXPECT_FALSE(ui.IsShown("Obj_CharacterBlessInfo"));
    top.ShowExpInfo();
    ui.Tap("Btn_Bless");
    EXPECT_EQ(ui.Text("Label_BlessEndTime"), GetText("CharacterBlessDeactive"));
    EXPECT_EQ(ui.LayoutFaults("Obj_CharacterBlessInfo"), "");
    SavePicture("blessing");
}

TEST_F(TopBar, TheTopBarFollowsTheCurrenciesWhoeverChangesThem) {
    TopInfoUI& top = *TopInfoUI::Instance;
    top.Show();
    top.ShowItemEnchantUI();
    MyCharacterInfo::Instance->SetGold(1'234'567);
    game.RunFrames();
    EXPECT_EQ(ui.Text("TopInfoUI/Label_Gold"), "1,234,567");

    // A hidden bar catches up when it shows again.
    top.Hide();
    MyCharacterInfo::Instance->SetGold(5);
    game.RunFrames();
    top.Show();
    // No frame runs between Show() and this check, so showing the bar must refresh the label by
    // itself.
    EXPECT_EQ(ui.Text("TopInfoUI/Label_Gold"), "5");
}

}  // namespace
}  // namespace vosk::test
