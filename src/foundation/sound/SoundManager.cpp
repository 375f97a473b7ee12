/*
 * Plays one-shot sounds and a looping music track, each an instance of a template placed under the
 * manager's object. One-shots are collected in _audioList until a later update finds them finished
 * and destroys them. Music uses two slots, so the old track fades out while the new one fades in.
 * The switches combine the master setting with one setting for each kind of sound.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Utf.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/sound/SoundSettings.h"

namespace vosk {
namespace {

/// A further sound is refused only when more than this many play.
constexpr size_t kMaxSound = 8;
/// Whole fades a second.
constexpr float kFadeSpeed = 1.7f;
constexpr std::string_view kQuestVoiceMark = "sfx_quest_";

Ref<SoundManager> s_soundManager;

std::string PackagePath(std::string_view name) { return fmt::format("Sounds/{}", name); }

std::shared_ptr<ObjectTemplate> FindTemplate(std::string_view name) {
    const Ref<ResourceManager>& resources = ResourceManager::Instance;
    if (name.empty() || !resources) return nullptr;
    // A downloaded template takes precedence over the packaged one of the same name.
    auto downloaded = resources->RetrieveObject<ObjectTemplate>("BundleData/" + PackagePath(name));
    return downloaded ? downloaded : resources->RetrieveObjectInPackage<ObjectTemplate>(PackagePath(name));
}

void Discard(const Ref<AudioSource>& source) {
    if (source) source->Object().DestroyNow();
}

}  // namespace

SoundManager* SoundManager::Access::operator->() const {
    // The first use creates the manager, and a later use does so again if its object has been
    // destroyed.
    if (!s_soundManager) s_soundManager = SceneObject::Create("SoundManager").Add<SoundManager>();
    return s_soundManager;
}

void SoundManager::Declare(ClassInfo&) {}

void SoundManager::OnCreate() {
    Object().KeepAcrossScenes();
    SetGeneralOnOff(kMasterSound.IsOn());
    UpdateGameSettingBgmVolume();
}

void SoundManager::OnUpdate() {
    SweepFinished();
    FadeOut();
    FadeIn();
}

void SoundManager::PlaySound(std::string_view name) {
    // A name containing the quest mark is treated as voice: it follows the voice switch and
    // volume, and only one such line plays at a time.
    if (!Contains(name, kQuestVoiceMark)) return PlaySound(name, 1);
    if (!m_dialOnOff || IsCrowded()) return;
    // Stopped sources stay in the list until SweepFinished removes them, so they still count
    // towards the limit for now.
    for (AudioSource* source : _audioList)
        if (source && Contains(source->Object().Name(), kQuestVoiceMark)) source->Stop();
    PlayOneShot(name, kVoiceSound.Volume());
}

void SoundManager::PlaySound(std::string_view name, float volume) {
    if (m_soundOnOff && !IsCrowded()) PlayOneShot(name, kEffectSound.Volume() * volume);
}

void SoundManager::PlayClickSound(std::string_view name) {
    if (m_soundOnOff) PlaySound(name);
}

void SoundManager::PlayNPCSound(std::string_view name) {
    if (!m_soundOnOff || !m_dialOnOff || IsCrowded()) return;
    const auto speaking = std::ranges::find_if(
        _audioList, [&](AudioSource* source) { return source && source->Object().Name() == name; });
    if (speaking != _audioList.end()) {
        // A line that is already playing starts over instead of overlapping itself.
        Discard(*speaking);
        _audioList.erase(speaking);
    }
    PlayOneShot(name, kEffectSound.Volume());
}

void SoundManager::PlaySoundUI(std::string_view name) {
    // Skips the limit on simultaneous sounds, but the sound still joins the list and counts
    // against others.
    if (m_soundOnOff) PlayOneShot(name, kEffectSound.Volume());
}

void SoundManager::PlaySoundIgnoreVolume(std::string_view name) {
    if (m_notiOnOff) PlayOneShot(name, kNotificationSound.Volume());
}

void SoundManager::PlayMusic(std::string_view name) {
    if (m_music) {
        // Asking for the current track lets it play on without a restart.
        if (m_music->Object().Name() == name) return;
        // Only one track can fade out at a time, so one still fading is cut off here.
        Discard(m_musicToDestroy);
        m_musicToDestroy = m_music;
        m_musicToDestroyVolume = m_bgmVolume;
    }
    m_music = GetAudioSource(name);
    if (!m_music) return Debug::Log("There isn't sound : {}", PackagePath(name));

    m_music->SetLoop(true);
    m_bgmVolume = kMusicSound.Volume();
    // With music off the track is still loaded, and SetMusicOnOff can start it later.
    m_music->SetEnabled(m_musicOnOff && m_generalOnOff);
    if (!m_music->IsEnabled()) return;
    // Starts silent so that FadeIn has something to raise; the OnUpdate call below takes the first
    // step at once.
    m_music->SetVolume(0);
    m_music->Play();
    OnUpdate();
}

void SoundManager::SetGeneralOnOff(bool flag) {
    m_generalOnOff = flag;
    m_soundOnOff = flag && kEffectSound.IsOn();
    m_dialOnOff = flag && kVoiceSound.IsOn();
    m_notiOnOff = flag && kNotificationSound.IsOn();
    SetMusicOnOff(flag && kMusicSound.IsOn());
}

void SoundManager::SetMusicOnOff(bool flag) {
    // The new flag is stored even when there is no track, and PlayMusic reads it later.
    if (std::exchange(m_musicOnOff, flag) == flag || !m_music) return;
    m_music->SetEnabled(flag);
    if (flag) m_music->Play();
}

void SoundManager::UpdateGameSettingBgmVolume() {
    m_bgmVolume = kMusicSound.Volume();
    // Sets the full volume directly, which also ends a fade-in under way.
    if (m_music) m_music->SetVolume(m_bgmVolume);
}

AudioSource* SoundManager::GetAudioSource(std::string_view name) {
    const auto sound = FindTemplate(name);
    if (!sound) return nullptr;
    SceneObject& instance = sound->Instantiate(&Object());
    // PlayMusic, PlayNPCSound and the quest voice check recognise a playing sound by this name.
    instance.SetName(std::string(name));
    AudioSource* source = instance.Get<AudioSource>();
    // A template without an audio source would leave an idle object behind.
    if (!source) instance.DestroyNow();
    return source;
}

void SoundManager::PlayOneShot(std::string_view name, float volume) {
    AudioSource* source = GetAudioSource(name);
    if (!source) return;
    source->SetVolume(volume);
    source->SetEnabled(true);
    source->Play();
    _audioList.emplace_back(source);
}

// With eight sounds in the list a ninth is accepted; with nine the next is refused.
bool SoundManager::IsCrowded() const { return _audioList.size() > kMaxSound; }

void SoundManager::SweepFinished() {
    for (const Ref<AudioSource>& source : _audioList)
        if (source && !source->IsPlaying()) Discard(source);
    // Destroying an object empties the references to it, so this also drops sources destroyed
    // elsewhere.
    std::erase_if(_audioList, [](const Ref<AudioSource>& source) { return !source; });
}

void SoundManager::FadeOut() {
    if (!m_musicToDestroy) return;
    m_volumeWeight1 += Time::Delta() * kFadeSpeed;
    // After 0.1 seconds the weight is 0.17 and the volume 83% of its start; silence comes after
    // about 0.59 seconds.
    m_musicToDestroy->SetVolume(m_musicToDestroyVolume * (1 - std::min(m_volumeWeight1, 1.0f)));
    if (m_musicToDestroy->Volume() > 0) return;
    Discard(m_musicToDestroy);
    m_volumeWeight1 = 0;
}

void SoundManager::FadeIn() {
    if (!m_music || m_music->Volume() == m_bgmVolume) {
        m_volumeWeight2 = 0;
        return;
    }
    m_volumeWeight2 += Time::Delta() * kFadeSpeed;
    // The cap at 1 makes the last step equal m_bgmVolume, the value the test above waits for
    // before it resets the weight.
    m_music->SetVolume(m_bgmVolume * std::min(m_volumeWeight2, 1.0f));
}

}  // namespace vosk
