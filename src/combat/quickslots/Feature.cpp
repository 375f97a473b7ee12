/*
 * Registers the quick-slot components and ties the bar to the rest of the UI: screen changes,
 * released drags and the pending skill action. The callbacks look up QuickSlotUI::Instance when
 * they run, so the bar need not exist yet at set-up.
 */
#include "combat/quickslots/QuickSlot.h"
#include "combat/quickslots/QuickSlotPanelUI.h"
#include "combat/quickslots/QuickSlotUI.h"
#include "engine/scene/Registry.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/shared/DragScrollSlotPanel.h"
#include "ui/shell/TopInfoUI.h"

namespace vosk {

VOSK_FEATURE(combat_quickslots) {
    registry.Add<QuickSlotUI, QuickSlotPanelUI, QuickSlot>();
    registry.AddSetUp([] {
        TopInfoUI::DeclareScreenStep(TopInfoUI::kServerSelectUI, 20, [] { QuickSlotUI::Instance->Hide(); });
        TopInfoUI::DeclareScreenStep(TopInfoUI::kMainUI, 20, [] { QuickSlotUI::Instance->Show(); });
        DragScrollSlotPanel::SlotReleased.Declare([] { QuickSlotUI::Instance->OnReleaseSlot(); });
        ItemSlotUI::SetPendingSkillHolder(
            [](std::function<void()> use) { QuickSlotUI::Instance->actionClickSkillSlot = std::move(use); });
    });
}

}  // namespace vosk
