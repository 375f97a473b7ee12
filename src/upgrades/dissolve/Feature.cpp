/*
 * Registers the components of the dissolve window and, in a set-up step, adds its button to the
 * extended HUD menu. The button holds the address of the window's Instance, so the table can be
 * constant before a window exists.
 */
#include "engine/scene/Registry.h"
#include "ui/hud/HudMenus.h"
#include "upgrades/dissolve/ItemDissolveBasicUI.h"
#include "upgrades/dissolve/ItemDissolveUI.h"
#include "upgrades/dissolve/PopupAutoFilterSettingUI.h"

namespace vosk {

namespace {

constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Dissolution",
     .place = HudMenuButton::kExtendedMenu,
     .order = 70,
     .icon = "Menu_Dissolve",
     .caption = "Btn_Main_Dissolution",
     .label = "Label_ItemDissolution",
     .window = &ItemDissolveUI::Instance},
};

}  // namespace

VOSK_FEATURE(upgrades_dissolve) {
    registry.Add<ItemDissolveUI, ItemDissolvePremiumUI, ItemDissolveBasicUI, ItemDissolveSlotUI,
                 ItemExpectItemListSlotUI, PopupAutoFilterSettingUI>();
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
