#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class AudioSource;

/// Plays every sound by the name of its template, from the bundles or else from the package. An unknown name is silent.
class SoundManager : public Component {
    VOSK_COMPONENT(SoundManager, Component)

public:
    /// Makes the service on first use.
    struct Access {
        SoundManager* operator->() const;
    };
    static constexpr Access Instance{};

    void OnCreate() override;
    void OnUpdate() override;

    /// An effect, or for a name with "sfx_quest_" a voice, which replaces the quest voice that is speaking.
    /// These and `PlayNPCSound` are dropped while too many sounds play.
    void PlaySound(std::string_view name);
    /// An effect at a share of the effects volume.
    void PlaySound(std::string_view name, float volume);
    /// `PlaySound` for a widget: always under the effects switch.
    void PlayClickSound(std::string_view name);
    /// Cuts off the same voice if it is still speaking.
    void PlayNPCSound(std::string_view name);
    /// An effect that is never dropped.
    void PlaySoundUI(std::string_view name);
    /// A warning, on the notification switch and volume; never dropped.
    void PlaySoundIgnoreVolume(std::string_view name);
    /// Cross-fades to a looping track, unless it is the current one.
    void PlayMusic(std::string_view name);

    /// Off turns the other four switches off; on gives them their stored values.
    void SetGeneralOnOff(bool flag);
    void SetMusicOnOff(bool flag);
    void SetSoundOnOff(bool flag) { m_soundOnOff = flag; }
    void SetDialOnOff(bool flag) { m_dialOnOff = flag; }
    void SetNotiOnOff(bool flag) { m_notiOnOff = flag; }
    /// Applies the stored music volume at once.
    void UpdateGameSettingBgmVolume();

private:
    /// A new instance of the sound's template below this object, or null.
    AudioSource* GetAudioSource(std::string_view name);
    void PlayOneShot(std::string_view name, float volume);
    bool IsCrowded() const;
    void SweepFinished();
    void FadeOut();
    void FadeIn();

    std::vector<Ref<AudioSource>> _audioList;

    Ref<AudioSource> m_music;
    float m_bgmVolume = 1;
    Ref<AudioSource> m_musicToDestroy;
    float m_musicToDestroyVolume = 0;
    /// How far the fade-out and the fade-in have come. A change of track does not reset them.
    float m_volumeWeight1 = 0, m_volumeWeight2 = 0;

    bool m_generalOnOff = true;
    bool m_musicOnOff = true;
    bool m_soundOnOff = true;
    bool m_dialOnOff = true;
    bool m_notiOnOff = true;
};

}  // namespace vosk
