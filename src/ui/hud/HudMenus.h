#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/hud/MenuRedDotType.h"

namespace vosk {

/// A menu button of the HUD, declared by the feature whose window it opens, in its registration:
///
///     constexpr HudMenuButton kMenus[] = {{.name = "Btn_Guild", ..., .window = &GuildUI::Instance}};
///     registry.AddSetUp([] { AddHudMenus(kMenus); });
///
/// A tap plays the sound, checks the level gate (a refusal toasts and leaves the menus as they are), closes the
/// extended menu, then calls `open` on the window.
struct HudMenuButton {
    enum Place { kMenuRow, kExtendedMenu, kLeftMenu };
    /// The menu table's row for the caption's text; any other sound is a row of the menu table by its id.
    static constexpr int kCaptionSound = -1, kNoSound = -2;

    /// The button's object name, which quest pointers and tests use too.
    std::string_view name;
    Place place = kExtendedMenu;
    /// Lower first within the place.
    int order = 0;
    std::string_view icon;
    /// A message key.
    std::string_view caption;
    /// The caption label's name, where a table or the HUD names it.
    std::string_view label = {};
    /// The `Instance` of the window's class; empty for a button that only closes the extended menu.
    const RefBase* window = nullptr;
    /// A method of the window's class, called by name with the button as sender: "Show", "ShowType(4)".
    std::string_view open = "Show";
    /// A game parameter that the character's level must reach, and the toast when it does not.
    std::string_view levelGate = {}, refusal = {};
    int sound = kCaptionSound;
    bool closesMenu = true;
    /// The window is hidden when the extended menu opens.
    bool hidesUnderMenu = false;
    std::optional<MenuRedDotType> redDot = {};
};

/// For a feature's set-up, before the interface scene loads.
void AddHudMenus(std::span<const HudMenuButton> buttons);
/// In their places' order.
std::vector<HudMenuButton> DeclaredHudMenus();

}  // namespace vosk
