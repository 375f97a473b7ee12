#include "combat/sleep/UnlockMode.h"

#include "combat/sleep/SleepModeUI.h"
#include "widgets/Sprite.h"

namespace vosk {
namespace {

constexpr double kShowBarTime = 0.2;
constexpr double kUnlockSleepModeTime = 1;

}  // namespace

void UnlockMode::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_UnlockMode);
    VOSK_METHODS(OnMousePress, OnMouseRelease);
}

void UnlockMode::OnMousePress() {
    isPressed = true;
    _pressedTime = Time::RealNow();
}

void UnlockMode::OnMouseRelease() {
    isPressed = false;
    Sprite_UnlockMode->SetFillAmount(0);
}

void UnlockMode::OnUpdate() {
    if (!isPressed) return;
    const double held = Time::RealNow() - _pressedTime;
    if (held > kShowBarTime) Sprite_UnlockMode->SetFillAmount(static_cast<float>(held / kUnlockSleepModeTime));
    if (held > kUnlockSleepModeTime) UnlockSleepMode();
}

void UnlockMode::UnlockSleepMode() {
    // Whatever ends sleep mode ends the press too, so that the next sleep starts with the control released.
    isPressed = false;
    SleepModeUI::Instance->Hide();
}

}  // namespace vosk
