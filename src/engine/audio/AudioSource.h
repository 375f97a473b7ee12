#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace vosk {

/// Plays one clip. It ends by the clock, so it behaves the same without a sound device.
class AudioSource : public Component {
    VOSK_COMPONENT(AudioSource, Component)

public:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// From the start. Does nothing while the source is disabled or inactive.
    void Play();
    void Stop() { _voice.reset(); }
    bool IsPlaying() const;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    bool Loops() const { return _loop; }
    /// A sound that is playing starts again when this changes.
    void SetLoop(bool loop);

private:
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    bool _loop = false;
    bool _playOnEnable = false;

    std::optional<Voice> _voice;
    double _endTime = 0;
};

}  // namespace vosk
