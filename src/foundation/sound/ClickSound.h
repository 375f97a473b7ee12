#pragma once

#include "engine/scene/Component.h"
#include "widgets/Pointer.h"

namespace vosk {

/// Plays an effect on one event of its object. A themed button needs none for its click.
class ClickSound : public Component, public PointerListener {
    VOSK_COMPONENT(ClickSound, Component)

public:
    enum class Trigger { kClick, kOver, kOut, kPress, kRelease, kCustom, kEnable };

    /// The name of the sound's template.
    std::string audioClip;
    Trigger trigger = Trigger::kClick;

    void Play();

    void OnEnable() override { PlayOn(Trigger::kEnable); }
    void OnUpdate() override;
    void OnPress(const PointerEvent&) override { PlayOn(Trigger::kPress); }
    void OnRelease(const PointerEvent&) override { PlayOn(Trigger::kRelease); }
    void OnClick(const PointerEvent&) override { PlayOn(Trigger::kClick); }

private:
    void PlayOn(Trigger happened);

    bool _isOver = false;
};

}  // namespace vosk
