/*
 * Plugs the skill windows, their tables and their menu button into the program. Components and
 * tables are declared straight away, while the back key, the menu and the slot behaviour are left
 * to set-up callbacks.
 */
#include "combat/skills/PopupSkillRankUpFailedReturnWindowUI.h"
#include "combat/skills/SkillDetailInfoUI.h"
#include "combat/skills/SkillInven.h"
#include "combat/skills/SkillListSlotUI.h"
#include "combat/skills/SkillPromotionTable.h"
#include "combat/skills/SkillRankUpBasicUI.h"
#include "combat/skills/SkillRankUpOptionSlotUI.h"
#include "combat/skills/SkillRankUpUI.h"
#include "combat/skills/SkillTable.h"
#include "combat/skills/SkillUI.h"
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/hud/HudMenus.h"
#include "ui/shell/WindowStack.h"

namespace vosk {

namespace {

// Holds the address of SkillUI::Instance, not its value, so this constant table can exist before
// the window does. The opening method is given by name and must match one of SkillUI.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Skill",
     .place = HudMenuButton::kMenuRow,
     .order = 30,
     .icon = "Menu_Skill",
     .caption = "Btn_Main_Skill",
     .label = "Label_Skill",
     .window = &SkillUI::Instance,
     .open = "ShowToggle",
     .hidesUnderMenu = true,
     .redDot = MenuRedDotType::kSkill},
};

}  // namespace

VOSK_FEATURE(combat_skills) {
    registry.Add<SkillInven, SkillUI, SkillListSlotUI, SkillDetailInfoUI, SkillRankUpUI, SkillRankUpBasicUI,
                 SkillRankUpOptionSlotUI, PopupSkillRankUpFailedReturnWindowUI, SkillFailedReturnSlotUI>();
    DeclareTable<SkillTableData>(registry, {.file = "SkillTable", .after = "NPCShopTable"});
    DeclareTable<SkillPromotionTableData>(registry, {.file = "SkillPromotionTable", .after = "GracePercentTable"});
    // The promotion window is not on the stack.
    registry.AddSetUp([] { BackKey::Declare(BackRank::kOwnFlag, 20, BackKey::CloseWhenActive<SkillRankUpUI>); });
    registry.AddSetUp([] {
        AddHudMenus(kMenus);
        // The window is looked up at the time of the call. A slot without a skill opens nothing,
        // because Show returns at once on null.
        ItemSlotUI::SetDefaultSkillDetail([](ItemSlotUI& slot) { SkillDetailInfoUI::Instance->Show(slot._skill); });
    });
}

}  // namespace vosk
