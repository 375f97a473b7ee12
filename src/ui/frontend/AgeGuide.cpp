#include "ui/frontend/AgeGuide.h"

#include "foundation/tables/Language.h"
#include "widgets/Tween.h"
#include "widgets/Widget.h"

namespace vosk {

void AgeGuide::Declare(ClassInfo& type) { VOSK_FIELDS(Widget_AgeGuide); }

Routine AgeGuide::Present(Ref<SceneObject> holder, Ref<Widget> picture) {
    constexpr float kFadeSeconds = 0.5f, kShownSeconds = 3;
    holder->SetActive(true);
    picture->SetAlpha(0);
    TweenAlpha::Begin(picture->Object(), kFadeSeconds, 1);
    co_await Seconds(kShownSeconds);
    TweenAlpha::Begin(picture->Object(), kFadeSeconds, 0);
    co_await Seconds(kFadeSeconds);
    holder->SetActive(false);
}

void AgeGuide::OnStart() {
    if (IsChineseChosen()) return SetActive(false);
    StartRoutine(Present(Object(), Widget_AgeGuide));
}

// Leaving the title early ends the routine, and the picture must not be there for good on the next visit.
void AgeGuide::OnDisable() {
    if (IsStarted()) Widget_AgeGuide->SetActive(false);
}

}  // namespace vosk
