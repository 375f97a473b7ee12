#include "ui/pad/VirtualPadUI.h"

namespace vosk {

void VirtualPadUI::Declare(ClassInfo&) {}

void VirtualPadUI::SetAutoToggle(bool) { VOSK_UNBUILT(); }

}  // namespace vosk

namespace vosk {

void VirtualPadUI::OnCreate() {}

void VirtualPadUI::OnLateUpdate() {}

bool VirtualPadUI::IsHold() const {
    VOSK_UNBUILT();
    return false;
}

void VirtualPadUI::OnChangeToggle_Auto() { VOSK_UNBUILT(); }

void VirtualPadUI::OnClick_TargetChange() { VOSK_UNBUILT(); }

void VirtualPadUI::OnBaseAttackButtonClick() { VOSK_UNBUILT(); }

void VirtualPadUI::SetTargetOn(bool isTarget) { VOSK_UNBUILT(); }

void VirtualPadUI::SetReturnTownCoolTime() { VOSK_UNBUILT(); }

void VirtualPadUI::UpdateVirtualPadButtons(bool isSafetyZone) { VOSK_UNBUILT(); }

}  // namespace vosk
