/*
 * Hooks the guild siege into the game: it registers the components and both tables, and hands the
 * registry two set-up functions, one that tells the back key how to close the three windows and
 * one that adds the menu button.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "guild/siege/PopupSiegeTaxHistory.h"
#include "guild/siege/PopupSiegeTeleportMap.h"
#include "guild/siege/SiegePageUI.h"
#include "guild/siege/SiegeTables.h"
#include "guild/siege/SiegeTaxBuffPageUI.h"
#include "guild/siege/SiegeUI.h"
#include "ui/hud/HudMenus.h"
#include "ui/shell/WindowStack.h"

namespace vosk {

namespace {

// The window is given by the address of its Instance, because no window exists yet when this
// constant is built; the button can follow it later.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Siege",
     .place = HudMenuButton::kExtendedMenu,
     .order = 110,
     .icon = "Menu_Siege",
     .caption = "Btn_Main_Siege",
     .label = "Label_Siege",
     .window = &SiegeUI::Instance,
     .closesMenu = false},
};

}  // namespace

VOSK_FEATURE(guild_siege) {
    registry.Add<PopupSiegeTaxHistory, PopupSiegeTeleportMap, SiegeAssemblyAreaSlotUI, SiegeTaxSlotUI,
                 SiegeTelePortPoint, SiegeTeleportSlot>();
    registry.Add<SiegeAssultGuildSlot, SiegeBuffInfoSlotUI, SiegeCastleSlotUI, SiegePageUI, SiegeTaxBuffPageUI>();
    registry.Add<SiegeUI>();
    DeclareTable<SiegeTableData>(registry, {.file = "SiegeTable", .after = "EventRewardTable"});
    // Placed behind SiegeTable, which itself comes after EventRewardTable.
    DeclareTable<SiegeBuffTableData>(registry, {.file = "SiegeBuffTable", .after = "SiegeTable"});
    registry.AddSetUp([] {
        BackKey::Declare(BackRank::kPopUp, 36, BackKey::CloseWhenVisible<PopupSiegeTeleportMap>);
        BackKey::Declare(BackRank::kPopUp, 37, BackKey::CloseWhenVisible<PopupSiegeTaxHistory>);
        BackKey::Declare(BackRank::kOwnFlag, 10, BackKey::CloseWhenActive<SiegeUI>);
    });
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
