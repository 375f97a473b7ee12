#include "combat/skills/SkillRankUpUI.h"
#include "guild/siege/SiegeUI.h"
#include "network/ConnectUI.h"
#include "quests/quest/PopupMission.h"
#include "quests/quest/QuestAcceptUI.h"
#include "quests/quest/QuestLogUI.h"
#include "quests/steps/QuestProgressUI.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/notices/WaitUI.h"
#include "ui/popups/MessageBoxUI.h"
#include "ui/popups/PaymentMessageUI.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shell/TopInfoUI.h"
#include "ui/shell/WindowUI.h"
#include "upgrades/enchant/ItemEnchantResultUI.h"

namespace vosk::test {
namespace {

class StackedWindow : public WindowUI {
    VOSK_COMPONENT(StackedWindow, WindowUI)
};

void StackedWindow::Declare(ClassInfo&) {}

/// Answers the back key as it is told to.
class AnsweringWindow : public WindowUI {
    VOSK_COMPONENT(AnsweringWindow, WindowUI)

public:
    BackAnswer AnswerBackKey() override {
        ++asked;
        return answer;
    }

    BackAnswer answer = BackAnswer::kClose;
    int asked = 0;
};

void AnsweringWindow::Declare(ClassInfo&) {}

/// Everything the back key may close, shown at once, and what it leaves standing.
class BackKeyOrder : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        // The connection overlay belongs to the start-up scene.
        if (!ConnectUI::Instance) Load<ConnectUI>().Hide();
        _pieces = {
            {"PopupMessageNormal", PopupMessageNormal::Instance.Get()},
            {"PopupMessageLarge", PopupMessageLarge::Instance.Get()},
            {"PopupMission", PopupMission::Instance.Get()},
            {"MessageBoxUI", MessageBoxUI::Instance.Get()},
            {"PaymentMessageUI", PaymentMessageUI::Instance.Get()},
            {"ItemEnchantResultUI", ItemEnchantResultUI::Instance.Get()},
            {"SiegeUI", SiegeUI::Instance.Get()},
            {"SkillRankUpUI", SkillRankUpUI::Instance.Get()},
        };
    }

    void ShowEverything() {
        for (auto& window : {"lower", "upper"}) {
            _windows.push_back(&SceneObject::Create(window).Add<StackedWindow>());
            _windows.back()->Show();
        }
        // The enchant result is on the stack too, below the two, and still goes before them once it is revealed.
        ItemEnchantResultUI::Instance->Show();
        ItemEnchantResultUI::Instance->OnBackClick();
        _windows.front()->Show();
        _windows.back()->Show();
        for (auto& [name, piece] : _pieces) {
            ASSERT_TRUE(piece) << name;
            piece->Object().SetActive(true);
        }
    }

    /// What the client does on a release of the back key; the interface alone has no frame step that reads keys.
    void Press() {
        TopInfoUI::Instance->PressEscKey();
        game.RunFrames();
    }

    /// The names of what is open now, in the order the back key should take them.
    std::vector<std::string> Open() const {
        std::vector<std::string> open;
        for (const auto& [name, piece] : _pieces) {
            if (piece->IsActive()) open.push_back(name);
        }
        for (auto window = _windows.rbegin(); window != _windows.rend(); ++window) {
            if ((*window)->IsActive()) open.push_back((*window)->Object().Name());
        }
        return open;
    }

    std::vector<std::pair<std::string, Component*>> _pieces;
    std::vector<StackedWindow*> _windows;
};

TEST_F(BackKeyOrder, ClosesThePopUpsByNameThenTheOwnFlaggedWindowsThenTheStackFromTheTop) {
    ShowEverything();
    const std::vector<std::string> order = {
        "PopupMessageNormal",  "PopupMessageLarge", "PopupMission",  "MessageBoxUI", "PaymentMessageUI",
        "ItemEnchantResultUI", "SiegeUI",           "SkillRankUpUI", "upper",        "lower"};
    ASSERT_EQ(Open(), order);
    for (size_t closed = 1; closed <= order.size(); ++closed) {
        Press();
        EXPECT_EQ(Open(), std::vector<std::string>(order.begin() + closed, order.end())) << "press " << closed;
    }
    EXPECT_FALSE(TopInfoUI::Instance->IsOpenWindow({_windows[0], _windows[1], ItemEnchantResultUI::Instance.Get()}));
}

TEST_F(BackKeyOrder, ClosesOnlyWhatIsVisibleThoughTheSiegeAndPromotionCountTheirOwnFlag) {
    ShowEverything();
    // A pop-up whose parent is hidden is not visible; the two windows that count their own flag still close.
    SceneObject& hider = SceneObject::Create("hider");
    for (const char* name : {"PopupMessageNormal", "SiegeUI"}) {
        for (auto& [pieceName, piece] : _pieces) {
            if (pieceName == name) piece->Object().SetParent(&hider, false);
        }
    }
    hider.SetActive(false);
    for (int press = 0; press < 5; ++press) Press();
    EXPECT_EQ(Open(), (std::vector<std::string>{"PopupMessageNormal", "SiegeUI", "SkillRankUpUI", "upper", "lower"}));
    Press();
    EXPECT_EQ(Open(), (std::vector<std::string>{"PopupMessageNormal", "SkillRankUpUI", "upper", "lower"}));
}

TEST_F(BackKeyOrder, IsIgnoredWhileABlockerShows) {
    ShowEverything();
    const std::vector<std::string> everything = Open();
    const struct {
        const char* blocker;
        std::function<void(bool)> set;
    } blockers[] = {
        {"busy overlay", [](bool on) { on ? WaitUI::Show() : WaitUI::Hide(); }},
        {"connection overlay", [](bool on) { ConnectUI::Instance->Object().SetActive(on); }},
        {"quest progress without the quest log",
         [](bool on) {
             QuestProgressUI::Instance->Object().SetActive(on);
             QuestLogUI::Instance->Object().SetActive(false);
         }},
    };
    for (const auto& [blocker, set] : blockers) {
        set(true);
        Press();
        EXPECT_EQ(Open(), everything) << blocker;
        set(false);
    }
    // With the quest log beside it, the quest progress player no longer holds the key.
    QuestProgressUI::Instance->Object().SetActive(true);
    QuestLogUI::Instance->Object().SetActive(true);
    Press();
    EXPECT_FALSE(PopupMessageNormal::Instance->IsActive());
}

TEST_F(BackKeyOrder, WithNothingOpenAsksToLeaveUnlessTheQuestAcceptanceWindowShows) {
    QuestAcceptUI::Instance->Object().SetActive(true);
    Press();
    EXPECT_FALSE(PopupMessageNormal::Instance->IsActiveInHierarchy());
    QuestAcceptUI::Instance->Object().SetActive(false);
    Press();
    EXPECT_TRUE(PopupMessageNormal::Instance->IsActiveInHierarchy());
}

TEST_F(BackKeyOrder, AWindowOnTheStackMayKeepThePressOrPassItToTheOneBelow) {
    auto& lower = SceneObject::Create("lower").Add<AnsweringWindow>();
    auto& upper = SceneObject::Create("upper").Add<AnsweringWindow>();
    lower.Show();
    upper.Show();
    upper.answer = BackAnswer::kKeep;
    Press();
    EXPECT_TRUE(upper.IsActive());
    EXPECT_TRUE(lower.IsActive());
    upper.answer = BackAnswer::kPass;
    Press();
    EXPECT_TRUE(upper.IsActive());
    EXPECT_FALSE(lower.IsActive());
    EXPECT_EQ(upper.asked, 2);
    // With every window passing, the press goes on as if none were open.
    Press();
    EXPECT_TRUE(upper.IsActive());
    EXPECT_TRUE(PopupMessageNormal::Instance->IsActiveInHierarchy());
    upper.answer = BackAnswer::kClose;
    Press();
    Press();
    EXPECT_FALSE(upper.IsActive());
    EXPECT_FALSE(TopInfoUI::Instance->IsOpenWindow({&upper, &lower}));
}

}  // namespace
}  // namespace vosk::test
