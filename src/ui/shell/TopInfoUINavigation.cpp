// The window stack, the screen state and the back key.

#include <algorithm>

#include "combat/quickslots/QuickSlotUI.h"
#include "combat/skills/SkillRankUpUI.h"
#include "guild/siege/SiegeUI.h"
#include "network/ConnectUI.h"
#include "quests/quest/PopupMission.h"
#include "quests/quest/QuestAcceptUI.h"
#include "quests/quest/QuestLogUI.h"
#include "quests/steps/QuestProgressUI.h"
#include "social/chat/ChattingUI.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/frontend/CreateCharacterUI.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/hud/MainUI.h"
#include "ui/notices/WaitUI.h"
#include "ui/popups/MessageBoxUI.h"
#include "ui/popups/PaymentMessageUI.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shell/TopInfoUI.h"
#include "ui/shell/WindowUI.h"
#include "upgrades/enchant/ItemEnchantResultUI.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

template <class T>
bool IsVisible() {
    return T::Instance && T::Instance->IsActiveInHierarchy();
}

template <class T>
bool CloseIfVisible() {
    if (!IsVisible<T>()) return false;
    T::Instance->Hide();
    return true;
}

template <class T>
bool CloseIfActive() {
    if (!T::Instance || !T::Instance->IsActive()) return false;
    T::Instance->Hide();
    return true;
}

}  // namespace

void TopInfoUI::ShowWindow(WindowUI& winUI) {
    HideWindow(winUI);
    _showWindowList.emplace_back(winUI);
}

void TopInfoUI::HideWindow(WindowUI& winUI) {
    std::erase_if(_showWindowList, [&](const Ref<WindowUI>& window) { return !window || window == &winUI; });
}

void TopInfoUI::HideShowWindow() {
    std::erase_if(_showWindowList, [](const Ref<WindowUI>& window) { return !window; });
    if (!_showWindowList.empty()) _showWindowList.back()->Hide();
}

void TopInfoUI::AllHideShowWindow() {
    _prevState.clear();
    // A window may refuse to hide, or open another as it closes: each is asked once and leaves the stack either way.
    std::vector<const WindowUI*> asked;
    while (!_showWindowList.empty()) {
        WindowUI* window = _showWindowList.back();
        _showWindowList.pop_back();
        if (!window || std::count(asked.begin(), asked.end(), window) > 0) continue;
        asked.push_back(window);
        window->Hide();
    }
}

bool TopInfoUI::IsOpenWindow(const std::vector<WindowUI*>& windows) const {
    return std::any_of(_showWindowList.begin(), _showWindowList.end(), [&](const Ref<WindowUI>& open) {
        return open && std::count(windows.begin(), windows.end(), open.Get()) > 0;
    });
}

void TopInfoUI::ChangeState(State state, bool stateSave) {
    if (stateSave && _state != kStateNone) _prevState.push_back(_state);
    // The front end's screens still read the previous state while they open.
    switch (state) {
        case kServerSelectUI:
            ShowServerSelection();
            break;
        case kCharacterSelectUI:
            ServerSelectUI::Instance->Hide();
            CreateCharacterUI::Instance->Hide();
            CharacterSelectUI::Instance->Show();
            break;
        case kCreateCharacterUI:
            CharacterSelectUI::Instance->Hide();
            CreateCharacterUI::Instance->Show();
            break;
        case kMainUI:
            _state = kMainUI;
            ShowGame();
            break;
        case kStateNone:
            return;
    }
    _state = state;
}

void TopInfoUI::ShowServerSelection() {
    AllHideShowWindow();
    MainUI::Instance->Hide();
    QuickSlotUI::Instance->Hide();
    Hide();
    ChattingUI::Instance->Hide();
    CreateCharacterUI::Instance->Hide();
    CharacterSelectUI::Instance->Hide();
    ServerSelectUI::Instance->Show();
}

void TopInfoUI::ShowGame() {
    _prevState.clear();
    ShowItemEnchantUI();
    ChattingUI::Instance->Show();
    QuickSlotUI::Instance->Show();
    Show();
    MainUI::Instance->Show();
}

void TopInfoUI::OnBackButtonClick() {
    if (_state == kCreateCharacterUI) {
        ChangeState(CharacterSelectUI::Instance->HasCharacters() ? kCharacterSelectUI : kServerSelectUI, false);
    } else if (_state == kCharacterSelectUI) {
        ChangeState(kServerSelectUI, false);
    } else if (_state == kServerSelectUI) {
        MainUI::Instance->PushMessageBoxExitGame();
    }
    if (_prevState.empty()) return;
    const State previous = _prevState.back();
    _prevState.pop_back();
    ChangeState(previous, false);
}

void TopInfoUI::PressEscKey() {
    if (IsBackKeyBlocked() || CloseTopPopup()) return;
    std::erase_if(_showWindowList, [](const Ref<WindowUI>& window) { return !window; });
    if (!_showWindowList.empty()) {
        HideShowWindow();
    } else if (!_prevState.empty()) {
        OnBackButtonClick();
    } else if (!IsVisible<QuestAcceptUI>()) {
        MainUI::Instance->PushMessageBoxExitGame();
    }
}

bool TopInfoUI::IsBackKeyBlocked() const {
    const WorldManager* world = WorldManager::Instance;
    return (IsVisible<CharacterSelectUI>() && CharacterSelectUI::Instance->IsBlocking()) ||
           (world && (world->IsGachaScenePlay() || world->IsHammerScenePlay())) ||
           (IsVisible<QuestProgressUI>() && !IsVisible<QuestLogUI>()) || IsVisible<ConnectUI>() || IsVisible<WaitUI>();
}

bool TopInfoUI::CloseTopPopup() {
    return CloseIfVisible<PopupMessageNormal>() || CloseIfVisible<PopupMessageLarge>() ||
           CloseIfVisible<PopupMission>() || CloseIfVisible<MessageBoxUI>() || CloseIfVisible<PaymentMessageUI>() ||
           CloseIfVisible<ItemEnchantResultUI>() || CloseIfActive<SiegeUI>() || CloseIfActive<SkillRankUpUI>();
}

}  // namespace vosk
