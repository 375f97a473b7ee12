#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vosk::content {

constexpr int kSampleRate = 16000;

/// Mono sound. `a + b` plays both together and `a * 0.5f` is softer.
struct Sound {
    std::vector<float> samples;

    Sound After(float seconds) const;
    /// In a hall whose echoes are `wet` as loud as the sound.
    Sound Hall(float wet = 0.3f) const;
    /// Exactly so long, with whatever rings on past the end laid over the start.
    Sound Looped(float seconds) const;
    void Mix(const Sound& other, float start = 0, float gain = 1);

    friend Sound operator+(Sound left, const Sound& right);
    friend Sound operator*(const Sound& sound, float gain);

    /// A 16-bit WAV file whose loudest sample is `peak`, without the silence at its end.
    std::vector<uint8_t> Wav(float peak) const;
};

/// A tone that slides between two pitches as it dies away. `rasp`, from 0 to 1, adds overtones.
Sound Slide(float fromHertz, float toHertz, float seconds, float rasp = 0);
/// Noise whose centre slides between two pitches. It is loudest after `swell` of its length.
Sound Hiss(float fromHertz, float toHertz, float seconds, float swell = 0.02f);

/// Plays one note, which may ring on after its time.
using Instrument = Sound (*)(float hertz, float seconds);
Sound Harp(float hertz, float seconds);
Sound Bell(float hertz, float seconds);
Sound Flute(float hertz, float seconds);
Sound Horn(float hertz, float seconds);
Sound Strings(float hertz, float seconds);
Sound Bass(float hertz, float seconds);

/// Notes such as "C5 F#4:2 - Bb4:0.5": a pitch or a rest, and its beats when not one. Throws for anything else.
Sound Play(Instrument instrument, std::string_view notes, float beatSeconds);

/// A piece that loops. The accompaniment is worked out from the chords.
struct Tune {
    float beatsPerMinute;
    int beatsPerBar;
    /// One for each bar, as "Dm Bb F C".
    std::string_view chords;
    std::string_view melody;
    Instrument lead;
    float drums = 0;
};

Sound Perform(const Tune& tune);

}  // namespace vosk::content
