/*
 * Gathers the features' button declarations in one list and hands out a sorted copy, leaving the
 * list itself in the order of registration.
 */
#include "ui/hud/HudMenus.h"

#include <algorithm>

#include "platform/RunState.h"

namespace vosk {
namespace {

RunState<std::vector<HudMenuButton>> g_buttons;

}  // namespace

void AddHudMenus(std::span<const HudMenuButton> buttons) {
    g_buttons->insert(g_buttons->end(), buttons.begin(), buttons.end());
}

std::vector<HudMenuButton> DeclaredHudMenus() {
    std::vector<HudMenuButton> buttons = *g_buttons;
    // Stable, so buttons with equal place and order stay as registered.
    std::ranges::stable_sort(buttons, [](const HudMenuButton& a, const HudMenuButton& b) {
        return a.place != b.place ? a.place < b.place : a.order < b.order;
    });
    return buttons;
}

}  // namespace vosk
