#include "engine/scene/Layouts.h"
#include "network/PacketManager.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/notices/WaitUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "ui/shell/ToolTip.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "wire/SocialMessages.h"
#include "world/player/LevelTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

class NamedWindow : public WindowUI {
    VOSK_COMPONENT(NamedWindow, WindowUI)

public:
    void Hide() override {
        *closed += Object().Name();
        if (!refuses) WindowUI::Hide();
    }

    std::string* closed = nullptr;
    bool refuses = false;
};

void NamedWindow::Declare(ClassInfo&) {}

class Shell : public InterfaceTest {
protected:
    NamedWindow& Open(std::string name) {
        NamedWindow& window = SceneObject::Create(std::move(name)).Add<NamedWindow>();
        window.closed = &_closed;
        window.Show();
        return window;
    }

    std::string _closed;
};

TEST_F(Shell, TheBackKeyClosesThePopupAndThenTheWindowsFromTheTop) {
    TopInfoUI& top = *TopInfoUI::Instance;
    NamedWindow& first = Open("a");
    Open("b");
    first.Show();
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .text = "?",
                                        .confirm = [&] { _closed += "yes"; },
                                        .cancel = [&] { _closed += "no"; }});

    WaitUI::Show();
    top.PressEscKey();
    EXPECT_TRUE(ui.IsShown("PopupMessageNormal"));
    WaitUI::Hide();
    top.PressEscKey();
    EXPECT_FALSE(ui.IsShown("PopupMessageNormal"));
    EXPECT_TRUE(top.IsOpenWindow({nullptr, &first}));
    top.PressEscKey();
    top.PressEscKey();
    EXPECT_EQ(_closed, "ab");
}

TEST_F(Shell, ClosingAllWindowsEndsThoughOneRefusesOrIsGone) {
    Open("a");
    Open("gone").Object().DestroyNow();
    NamedWindow& stubborn = Open("b");
    stubborn.refuses = true;
    Open("c");
    TopInfoUI::Instance->AllHideShowWindow();
    EXPECT_EQ(_closed, "cba");
    EXPECT_FALSE(TopInfoUI::Instance->IsOpenWindow({&stubborn}));
}

TEST_F(Shell, TheTopBarShowsThePlayersValues) {
    LevelTableData level;
    level.ID = 7;
    level.LevelUpExp = 800;
    LevelTable::SetDataList({level});
    UserCharacterInfo& character = MyCharacterInfo::Instance->_characterInfo;
    character._chrLevel = 7;
    character._chrExp = 100;
    character._lawful = 30000;
    TopInfoUI& top = *TopInfoUI::Instance;
    top.Show();
    top.UpdateCharacterInfoLabel();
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

    top.HideExpInfo();
    ui.Tap("Btn_Bless");
    EXPECT_FALSE(ui.IsShown("Obj_CharacterBlessInfo"));
    top.ShowExpInfo();
    ui.Tap("Btn_Bless");
    EXPECT_EQ(ui.Text("Label_BlessEndTime"), GetText("CharacterBlessDeactive"));
    EXPECT_EQ(ui.LayoutFaults("Obj_CharacterBlessInfo"), "");
    SavePicture("blessing");
}

TEST_F(Shell, TheTopBarFollowsTheCurrenciesWhoeverChangesThem) {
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
    EXPECT_EQ(ui.Text("TopInfoUI/Label_Gold"), "5");
}

TEST_F(Shell, ToastsPileUpAndVanishTwoSecondsAfterTheLast) {
    ToastText("one");
    game.RunSeconds(1.5);
    ToastText("two");
    game.RunSeconds(1.5);
    EXPECT_EQ(ui.Text("ToastMessageList"), "one\ntwo");
    game.RunSeconds(0.6);
    EXPECT_FALSE(ui.IsShown("ToastMessageList"));
    ToastText("three");
    EXPECT_EQ(ui.Text("ToastMessageList"), "three");
}

TEST_F(Shell, ANewNoticeRestartsTheBannersTime) {
    for (const char* notice : {"Maintenance in ten minutes.", "Maintenance in five minutes."}) {
        PacketManager::Instance->PushPacket(Encode(PacketHelper::S2C_InGameNotice_Send, notice));
        game.RunSeconds(5);
    }
    const Widget& banner = *ui.Find("Obj_InGameNotice")->Get<Widget>();
    EXPECT_EQ(ui.Text("Label_InGameNotice"), "Maintenance in five minutes.");
    EXPECT_EQ(banner.Alpha(), 1);

    ToastText("Your bag is full.");
    ToolTip& tip = Load<ToolTip>();
    tip.Show(nullptr, "Raises the damage of melee attacks.", {20, 10}, RepositionPvt_LeftCenter);
    SavePicture("notices");
    game.RunSeconds(3.5);
    EXPECT_EQ(banner.Alpha(), 0);
}

}  // namespace
}  // namespace vosk::test
