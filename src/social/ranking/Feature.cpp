/*
 * Registers the ranking window with its two kinds of row, declares the tables that map ranks to
 * buffs, and adds the button that opens the window to the HUD's extended menu.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "social/ranking/PVPFameRankingSlotUI.h"
#include "social/ranking/RankBuffTables.h"
#include "social/ranking/RankSlotUI.h"
#include "social/ranking/RankingUI.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

// The entry holds the address of the static Instance, not its value, so it can be a constant built
// before any window exists.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Ranking",
     .place = HudMenuButton::kExtendedMenu,
     .order = 120,
     .icon = "Menu_Rank",
     .caption = "Btn_Main_Rank",
     .label = "Label_Ranking",
     .window = &RankingUI::Instance},
};

}  // namespace

VOSK_FEATURE(social_ranking) {
    registry.Add<PVPFameRankingSlotUI, RankSlotUI, RankingUI>();
    DeclareTable<RankBuffTableData>(registry, {.file = "RankBuffTable", .after = "TransformTable"});
    DeclareTable<HonorRankBuffTableData>(registry, {.file = "HonorRankBuffTable", .after = "HonorLevelTable"});
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
