/*
 * Plays one clip through SoundManager when the configured trigger occurs. Pointer and enable
 * events arrive as callbacks, whereas over and out are found by polling in OnUpdate.
 */
#include "foundation/sound/ClickSound.h"

#include "foundation/sound/SoundManager.h"
#include "platform/Input.h"
#include "widgets/Canvas.h"

namespace vosk {

void ClickSound::Declare(ClassInfo& type) {
    VOSK_FIELDS(audioClip);
    // The names follow the order of the Trigger enumerators.
    type.Enum("trigger", &Self::trigger, {"click", "over", "out", "press", "release", "custom", "enable"});
    VOSK_METHODS(Play);
}

void ClickSound::Play() { SoundManager::Instance->PlayClickSound(audioClip); }

void ClickSound::PlayOn(Trigger happened) {
    if (happened == trigger) Play();
}

void ClickSound::OnUpdate() {
    if (trigger != Trigger::kOver && trigger != Trigger::kOut) return;
    const bool isOver = Pointer::Pick(Canvas::FromScreen(Input::MousePosition())) == &Object();
    // Compares with the previous frame, so resting on the object plays nothing more.
    if (std::exchange(_isOver, isOver) != isOver) PlayOn(isOver ? Trigger::kOver : Trigger::kOut);
}

}  // namespace vosk
