/*
 * Registers the gem window, its tab panels and their option rows as components, declares the gem
 * and option-reset tables, and adds the HUD menu button that opens the window.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/hud/HudMenus.h"
#include "upgrades/gems/GemStoneContentsUI.h"
#include "upgrades/gems/GemStoneEnchantOptionSlotUI.h"
#include "upgrades/gems/GemStoneEnchantUI.h"
#include "upgrades/gems/GemStoneEquipUI.h"
#include "upgrades/gems/GemStoneRankUpUI.h"
#include "upgrades/gems/GemStoneReproductionUI.h"
#include "upgrades/gems/GemTables.h"

namespace vosk {

namespace {

// The entry holds the address of Instance, not its value, so it can be a constant built before
// GemStoneContentsUI::OnCreate fills the reference. ShowType is named as text and so must stay
// listed in that window's VOSK_METHODS; 0 is the value of Equip, as None is -1.
constexpr HudMenuButton kMenus[] = {
    // The `Equip` page.
    {.name = "Btn_GemStone",
     .place = HudMenuButton::kExtendedMenu,
     .order = 50,
     .icon = "Menu_Gem",
     .caption = "Btn_Main_EightStar",
     .label = "Label_ItemGemStone",
     .window = &GemStoneContentsUI::Instance,
     .open = "ShowType(0)"},
};

}  // namespace

VOSK_FEATURE(upgrades_gems) {
    registry.Add<GemStoneEquipUI>();
    registry.Add<GemStoneRankUpUI>();
    registry.Add<GemStoneReproductionUI>();
    registry.Add<GemStoneReEnchantOptionSlotUI>();
    registry.Add<GemStoneEnchantUI>();
    registry.Add<GemStoneEnchantOptionSlotUI>();
    registry.Add<GemStoneContentsUI>();
    DeclareTable<GemRankUpTableData>(registry, {.file = "GemRankUpTable", .after = "EventCheckInTable"});
    DeclareTable<GemBonusBuffTableData>(registry, {.file = "GemBonusBuffTable", .after = "HonorRankBuffTable"});
    DeclareTable<AdditionalOptionResetTableData>(registry,
                                                 {.file = "AdditionalOptionResetTable", .after = "GuideAddressTable"});
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
