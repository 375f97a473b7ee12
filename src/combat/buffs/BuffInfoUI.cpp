#include "combat/buffs/BuffInfoUI.h"

namespace vosk {

void BuffInfoUI::Declare(ClassInfo&) {}

void BuffInfoUI::OnCreate() { SetActive(false); }

void BuffInfoUI::Show() { VOSK_UNBUILT(); }

void BuffInfoUI::Hide() { SetActive(false); }

void BuffInfoUI::UpdateSlot() { VOSK_UNBUILT(); }

void BuffInfoUI::Slot_TurnOnAndOff_Progress(int index) { VOSK_UNBUILT(); }

void BuffInfoUI::OnClick_BtnBuffDetail() { VOSK_UNBUILT(); }

}  // namespace vosk
