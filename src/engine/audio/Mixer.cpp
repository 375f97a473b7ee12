/*
 * Opens the sound device and plays clips on its channels, one channel per `Voice`. A clip is
 * converted to the device's format at its first play and keeps the result for later ones. The
 * table of owners in the run's `Device` tells which voice may still touch a channel; without a
 * device or a free channel a voice is silent.
 */
#include "engine/audio/Mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>

#include "engine/Math.h"
#include "engine/audio/AudioClip.h"
#include "platform/Log.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

constexpr int kRate = 44100;
constexpr int kSpeakers = 2;
// One buffer lasts 1024 / 44100 seconds, about 23 ms.
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 48;

struct Device {
    bool isOpen = false;
    /// The voice that used each channel last.
    std::array<const Voice*, kChannels> owners{};

    ~Device() {
        if (!isOpen) return;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};
RunState<Device> device;

struct ConvertedSound {
    std::vector<uint8_t> samples;
    Mix_Chunk chunk{};
};

std::shared_ptr<ConvertedSound> Convert(const AudioClip& clip) {
    SDL_AudioCVT converter;
    if (SDL_BuildAudioCVT(&converter, clip.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB, clip.channels, clip.sampleRate,
                          AUDIO_S16SYS, kSpeakers, kRate) < 0) {
        return nullptr;
    }
    // SDL converts in place and needs `len_mult` times the input as room. The limit also keeps the
    // length within an `int`.
    const size_t workingSize = clip.samples.size() * converter.len_mult;
    if (workingSize == 0 || workingSize > size_t{1} << 30) return nullptr;

    auto sound = std::make_shared<ConvertedSound>();
    sound->samples = clip.samples;
    sound->samples.resize(workingSize);
    converter.buf = sound->samples.data();
    converter.len = static_cast<int>(clip.samples.size());
    if (SDL_ConvertAudio(&converter) != 0) return nullptr;
    sound->samples.resize(converter.len_cvt);
    // Shrinking may move the samples, so the chunk takes their address only afterwards. Its
    // leading 0 tells SDL_mixer that it does not own the buffer.
    sound->samples.shrink_to_fit();
    sound->chunk = {0, sound->samples.data(), static_cast<Uint32>(sound->samples.size()), MIX_MAX_VOLUME};
    return sound;
}

}  // namespace

bool Mixer::Open() {
    if (device->isOpen) return true;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    device->isOpen = hasDriver && Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0;
    if (device->isOpen) {
        Mix_AllocateChannels(kChannels);
    } else {
        Debug::LogWarning("No sound device: {}", SDL_GetError());
        // Gives back the subsystem that was started above, after the error text has been read.
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return device->isOpen;
}

int Mixer::VoiceCount() { return device->isOpen ? Mix_Playing(-1) : 0; }

Voice::Voice(std::shared_ptr<AudioClip> clip, float volume, bool loop) : _clip(std::move(clip)) {
    if (!device->isOpen) return;
    if (!_clip->converted) _clip->converted = Convert(*_clip);
    if (!_clip->converted) return;

    // Answers -1 when all 48 channels are busy.
    _channel = Mix_GroupAvailable(-1);
    if (_channel < 0) return;
    // Ownership comes first, as `SetVolume` ignores a voice without a channel; the volume is set
    // before playing so that the sound does not start at the channel's previous one.
    device->owners[_channel] = this;
    SetVolume(volume);
    Mix_PlayChannel(_channel, &static_cast<ConvertedSound*>(_clip->converted.get())->chunk, loop ? -1 : 0);
}

Voice::~Voice() {
    // A channel that fell silent may since have gone to a newer voice, which must not be halted
    // here. Halting our own comes before `_clip` releases the samples being played.
    if (!OwnsChannel()) return;
    Mix_HaltChannel(_channel);
    device->owners[_channel] = nullptr;
}

bool Voice::OwnsChannel() const { return _channel >= 0 && device->owners[_channel] == this; }

bool Voice::IsHeard() const { return OwnsChannel() && Mix_Playing(_channel) != 0; }

void Voice::SetVolume(float volume) {
    if (!OwnsChannel()) return;
    // 0.5 becomes 64 of SDL_mixer's 128 steps.
    Mix_Volume(_channel, std::clamp(SaturatingCast(volume * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME));
}

}  // namespace vosk
