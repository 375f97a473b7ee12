/*
 * Ties a component to at most one `Voice`, which is replaced at each play and dropped on stop. The
 * end is reckoned from the clip's length and the real clock.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Bundle.h"

namespace vosk {

void AudioSource::Declare(ClassInfo& type) {
    type.Field("clip", &Self::_clip);
    type.Attribute("volume", &Self::SetVolume);
    type.State(&Self::_volume);
    type.Field("loop", &Self::_loop);
    type.Field("playOnEnable", &Self::_playOnEnable);
    VOSK_METHODS(Play, Stop);
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::Play() {
    Stop();
    if (!_clip || !IsRunning()) return;
    _voice.emplace(_clip, _volume, _loop);
    _endTime = Time::RealNow() + _clip->Length();
}

// A voice that the device still sounds counts as playing even after `_endTime`.
bool AudioSource::IsPlaying() const { return _voice && (_loop || Time::RealNow() < _endTime || _voice->IsHeard()); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // Written so that NaN, which fails the comparison, becomes 0.
    _volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    if (_voice) _voice->SetVolume(_volume);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == _loop) return;
    // Asked before `_loop` changes, because `IsPlaying` depends on it.
    const bool wasPlaying = IsPlaying();
    _loop = loop;
    wasPlaying ? Play() : Stop();
}

}  // namespace vosk
