#include "combat/quickslots/QuickSlotUI.h"

namespace vosk {

void QuickSlotUI::Declare(ClassInfo&) {}

void QuickSlotUI::OnCreate() {}

void QuickSlotUI::OnUpdate() {}

void QuickSlotUI::Show() { VOSK_UNBUILT(); }

void QuickSlotUI::Hide() { VOSK_UNBUILT(); }

void QuickSlotUI::AllHideRedDot() { VOSK_UNBUILT(); }

void QuickSlotUI::LoadQuickSlotData(bool isChange) { VOSK_UNBUILT(); }

void QuickSlotUI::ClearAllQuickSlot() { VOSK_UNBUILT(); }

void QuickSlotUI::SetEmptyFromSlot(const ItemSlotUI& itemSlot) { VOSK_UNBUILT(); }

void QuickSlotUI::MarkSlots(bool marked) { VOSK_UNBUILT(); }

void QuickSlotUI::OnReleaseSlot() { VOSK_UNBUILT(); }

void QuickSlotUI::UpdateHpPotionSlot() { VOSK_UNBUILT(); }

void QuickSlotUI::SetHpPotionPanelDepth(int depth) { VOSK_UNBUILT(); }

}  // namespace vosk
