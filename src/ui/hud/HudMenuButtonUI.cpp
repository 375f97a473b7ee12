/*
 * Turns one menu declaration into a working button. Set copies the declaration and dresses the
 * widgets from it; OnClick later follows the copy to play a sound, check the level and call the
 * window. The window is looked up anew at each use, so a button can be set before its window
 * exists, and Set then returns true without checking the method.
 */
#include "ui/hud/HudMenuButtonUI.h"

#include <fmt/format.h>

#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GlobalTable.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuInfoTable.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// "Name(argument)" as its two parts.
std::pair<std::string_view, std::string_view> SplitCall(std::string_view call) {
    // "ShowType(4)" gives "ShowType" and "4"; plain "Show" comes back whole with an empty
    // argument.
    const size_t open = call.find('(');
    if (open == call.npos || call.back() != ')') return {call, {}};
    return {call.substr(0, open), call.substr(open + 1, call.size() - open - 2)};
}

}  // namespace

void HudMenuButtonUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_icon, _caption, _redDot);
    VOSK_METHODS(OnClick);
}

bool HudMenuButtonUI::Set(const HudMenuButton& menu) {
    _menu = menu;
    Object().SetName(std::string(menu.name));
    _icon->SetSpriteName(menu.icon);
    _caption->Object().SetName(menu.label.empty() ? "Label" : std::string(menu.label));
    _caption->SetText(GetText(menu.caption));
    if (menu.redDot) {
        // "Btn_Guild" gives "Dot_Guild". A name without an underscore is kept whole, because npos
        // + 1 wraps to 0.
        _redDot->SetName(fmt::format("Dot_{}", menu.name.substr(menu.name.find('_') + 1)));
    } else {
        _redDot->DestroyNow();
    }
    const Component* window = Window();
    if (!window || window->Class().FindMethod(SplitCall(menu.open).first)) return true;
    Debug::LogError("The menu {} calls {}, which {} lacks", menu.name, menu.open, window->ClassName());
    return false;
}

Component* HudMenuButtonUI::Window() const {
    return _menu.window ? dynamic_cast<Component*>(_menu.window->Target()) : nullptr;
}

void HudMenuButtonUI::OnClick(Button& button) {
    if (_menu.sound == HudMenuButton::kCaptionSound) {
        MainUI::PlaySoundBtnLabelComponent(button.Object());
    } else if (_menu.sound != HudMenuButton::kNoSound) {
        SoundManager::Instance->PlaySoundUI(MenuInfoTable::GetSoundRes(_menu.sound));
    }
    // The sound has already been played here, so a refused tap can still be heard. A level equal
    // to the gate passes.
    if (!_menu.levelGate.empty() &&
        MyCharacterInfo::Instance->_characterInfo._chrLevel < GlobalTable::Note(_menu.levelGate)) {
        Toast(_menu.refusal);
        return;
    }
    if (_menu.closesMenu) MainUI::Instance->CloseExtendMenu();
    if (Component* window = Window()) {
        const auto [method, argument] = SplitCall(_menu.open);
        window->CallByName(method, argument, &button);
    }
}

}  // namespace vosk
