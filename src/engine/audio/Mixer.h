#pragma once

#include <memory>

namespace vosk {

struct AudioClip;

/// The sound device. Until it is opened, and where there is none, the game runs the same in silence.
class Mixer {
public:
    /// Opens the device for the rest of this run, and tells whether there is one.
    static bool Open();
    /// How many sounds can be heard now.
    static int VoiceCount();
};

/// One sounding of a clip, which lasts no longer than this object.
class Voice {
public:
    Voice(std::shared_ptr<AudioClip> clip, float volume, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetVolume(float volume);
    /// The device runs a little behind the clock.
    bool IsHeard() const;

private:
    bool OwnsChannel() const;

    std::shared_ptr<AudioClip> _clip;
    /// -1 when it is not heard.
    int _channel = -1;
};

}  // namespace vosk
