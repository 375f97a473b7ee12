/*
 * Registers the PVP components, the honour level table and the HUD menu button that opens the PVP
 * window.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "social/pvp/HonorLevelTable.h"
#include "social/pvp/PVPContentsUI.h"
#include "social/pvp/PVPFameUI.h"
#include "social/pvp/PVPHistoryUI.h"
#include "social/pvp/PVPRankingFameUI.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

// The entry keeps the address of `PVPContentsUI::Instance`, not its value, so it can be built
// before the window exists. The array has static storage, so the set-up callback below uses it
// without a capture.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_PVP",
     .place = HudMenuButton::kExtendedMenu,
     .order = 180,
     .icon = "Menu_Attack",
     .caption = "Btn_Main_PVP",
     .window = &PVPContentsUI::Instance,
     .redDot = MenuRedDotType::kPVP},
};

}  // namespace

VOSK_FEATURE(social_pvp) {
    registry.Add<PVPFameGradeSlotUI, PVPFameUI, PVPRankingFameUI>();
    registry.Add<PVPContentsUI>();
    DeclareTable<HonorLevelTableData>(registry, {.file = "HonorLevelTable", .after = "BossRaidTable"});
    registry.Add<PVPHistorySlotUI, PVPHistoryUI>();
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
