/*
 * Registers the teleport window and adds its HUD menu button, which names ShowLocalMap as the
 * method to open with, so the player's local map comes up first.
 */
#include "engine/scene/Registry.h"
#include "maps/teleport/TeleportUI.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Teleport",
     .place = HudMenuButton::kExtendedMenu,
     .order = 190,
     .icon = "Menu_Map",
     .caption = "Btn_Main_Teleport",
     .window = &TeleportUI::Instance,
     .open = "ShowLocalMap",
     .sound = HudMenuButton::kNoSound},
};

}  // namespace

VOSK_FEATURE(maps_teleport) {
    registry.Add<TeleportUI>();
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
