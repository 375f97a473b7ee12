/*
 * Builds sounds as lists of float samples and writes them out as WAV data. The instruments hand
 * Render a function of time, which it samples and fades at both ends. Finished sounds are joined
 * by Mix, on which the operators, After and Hall rest. Samples may exceed 1 along the way, since
 * Wav scales by the loudest one.
 */
#include "content/art/sounds/Synth.h"

#include "content/art/kit/Noise.h"

namespace vosk::content {
namespace {

size_t Samples(float seconds) { return SaturatingCast<size_t>(seconds * kSampleRate); }

/// `wave` is given the time in seconds. The last moments fade, so that no sound ends in a click.
template <class Wave>
Sound Render(float seconds, Wave wave) {
    Sound sound;
    sound.samples.resize(Samples(seconds));
    // The wave is called once per sample in rising order of time. Slide and Hiss rely on this, as
    // they carry state from one call to the next.
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        sound.samples[i] = wave(time) * std::min({1.0f, time / 0.002f, (seconds - time) / 0.02f});
    }
    return sound;
}

/// The sine of so many turns, near enough for the ear and much faster than the library's.
float Sine(float turns) {
    // x is the fraction of the turn, stretched to run from -1 to 1. A quarter turn gives x = -0.5,
    // a parabola of 1 and a result of 1.
    const float x = 2 * (turns - static_cast<float>(SaturatingCast(turns + 1) - 1)) - 1;
    const float parabola = 4 * x * (std::abs(x) - 1);
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

float Held(float time, float attack, float seconds, float release) {
    return Ramp(0, attack, time) * Ramp(seconds + release, seconds, time);
}

/// Falls from 1 to 0 over `seconds`, steeply at first.
float Dying(float time, float seconds) {
    // The clamp keeps the cube from going negative once the time is over. Halfway through, 0.125
    // is left.
    const float left = std::max(0.0f, 1 - time / seconds);
    return left * left * left;
}

// This is a shift in seconds that callers add to the time before multiplying by the pitch, so high
// and low notes sway by the same interval.
float Vibrato(float time) { return Ramp(0.1f, 0.5f, time) * Sine(time * 5.2f) * 0.00014f; }

}  // namespace

void Sound::Mix(const Sound& other, float start, float gain) {
    const size_t first = Samples(start);
    // Grows to hold the other sound's end, but never cuts this one short.
    samples.resize(std::max(samples.size(), first + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[first + i] += other.samples[i] * gain;
}

Sound operator+(Sound left, const Sound& right) {
    left.Mix(right);
    return left;
}

Sound operator*(const Sound& sound, float gain) {
    Sound scaled;
    scaled.Mix(sound, 0, gain);
    return scaled;
}

Sound Sound::After(float seconds) const {
    Sound later;
    later.Mix(*this, seconds);
    return later;
}

Sound Sound::Hall(float wet) const {
    Sound result = *this;
    for (float delay : {0.0437f, 0.0611f, 0.0797f, 0.1013f}) {
        Sound echoes = *this;
        echoes.samples.resize(samples.size() + Samples(0.7f));
        const size_t gap = Samples(delay);
        float muffled = 0;
        // Reads samples that this same loop has already changed, so each echo is echoed again. The
        // running average dulls it a little more each time, and the factor 0.6 makes it die away.
        for (size_t i = gap; i < echoes.samples.size(); ++i) {
            muffled += (echoes.samples[i - gap] - muffled) * 0.5f;
            echoes.samples[i] += muffled * 0.6f;
        }
        result.Mix(echoes, delay, wet / 2);
    }
    return result;
}

Sound Sound::Looped(float seconds) const {
    Sound loop;
    loop.samples.resize(Samples(seconds));
    // A 4.8 s sound in a 4 s loop has its last 0.8 s added onto the first 0.8 s.
    for (size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
    return loop;
}

std::vector<uint8_t> Sound::Wav(float peak) const {
    // Starting above zero keeps the division by it defined for a silent sound.
    float loudest = 1e-6f;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    std::span heard(samples);
    while (!heard.empty() && std::abs(heard.back()) < loudest * 0.002f) heard = heard.first(heard.size() - 1);

    std::vector<uint8_t> file;
    const auto text = [&](std::string_view tag) { file.insert(file.end(), tag.begin(), tag.end()); };
    // Writes the lowest byte first, as WAV wants: 36 in two bytes is 36, 0. Negative samples work
    // too, as only their low bytes are kept.
    const auto number = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(value >> 8 * i & 255);
    };
    text("RIFF");
    number(36 + 2 * heard.size(), 4);
    text("WAVEfmt ");
    number(16, 4);
    number(1, 2);  // PCM
    number(1, 2);  // channels
    number(kSampleRate, 4);
    number(kSampleRate * 2, 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(2 * heard.size(), 4);

    for (float sample : heard) number(SaturatingCast<int16_t>(sample / loudest * peak * 32767), 2);
    return file;
}

Sound Slide(float fromHertz, float toHertz, float seconds, float rasp) {
    float phase = 0;
    return Render(seconds, [&](float time) {
        // The phase is summed step by step because the pitch changes on the way. Equal times
        // change it by equal ratios: from 120 to 48 Hz, halfway is about 76 Hz.
        phase += fromHertz * std::pow(toHertz / fromHertz, time / seconds) / kSampleRate;
        return Sine(phase + 1 + rasp * 0.5f * Sine(phase)) * (1 - time / seconds);
    });
}

Sound Hiss(float fromHertz, float toHertz, float seconds, float swell) {
    Dice dice(7);
    float low = 0, band = 0;
    return Render(seconds, [&](float time) {
        const float hertz = fromHertz * std::pow(toHertz / fromHertz, time / seconds);
        const float tuning = std::min(1.0f, kTurn * hertz / kSampleRate);
        low += tuning * band;
        band += tuning * (dice.Between(-1, 1) - low - 0.7f * band);
        // With a swell of 0.25, a one-second hiss rises for 0.25 s and dies over the other 0.75 s.
        const float loudness =
            Ramp(0, swell * seconds, time) * Dying(std::max(0.0f, time - swell * seconds), seconds * (1 - swell));
        return band * loudness * 0.6f / std::sqrt(tuning);
    });
}

Sound Harp(float hertz, float seconds) {
    const float ring = seconds + 0.8f;
    return Render(ring, [&](float time) {
        const float phase = hertz * time;
        return Sine(phase) * Dying(time, ring) + 0.4f * Sine(2 * phase) * Dying(time, 0.6f) +
               0.2f * Sine(3 * phase) * Dying(time, 0.25f);
    });
}

Sound Bell(float hertz, float seconds) {
    const float ring = 2 * seconds + 0.4f;
    return Render(ring, [&](float time) {
        const float phase = hertz * time;
        return Sine(phase) * Dying(time, ring) + 0.3f * Sine(2.005f * phase) * Dying(time, ring / 2) +
               0.15f * Sine(4.1f * phase) * Dying(time, 0.15f);
    });
}

Sound Flute(float hertz, float seconds) {
    return Render(seconds + 0.08f, [&](float time) {
        const float phase = hertz * (time + Vibrato(time));
        // The fall starts at 85% of the note and ends with the rendered sound: for 1 s, 0.85 +
        // 0.23 = 1.08 s.
        return (Sine(phase) + 0.2f * Sine(2 * phase) + 0.07f * Sine(3 * phase)) *
               Held(time, 0.04f, seconds * 0.85f, 0.08f + seconds * 0.15f) * 0.7f;
    });
}

Sound Horn(float hertz, float seconds) {
    return Render(seconds + 0.1f, [&](float time) {
        const float phase = hertz * (time + Vibrato(time));
        const float breath = Held(time, 0.05f, seconds * 0.85f, 0.1f + seconds * 0.15f);
        // Breath also sets how far the inner sine bends the phase, so louder moments are richer in
        // overtones.
        return Sine(phase + 1 + 0.2f * breath * Sine(phase)) * breath * 0.7f;
    });
}

Sound Strings(float hertz, float seconds) {
    return Render(seconds + 0.5f, [&](float time) {
        const float phase = hertz * time;
        // Partials slightly off whole multiples drift against each other, which gives a slow
        // shimmer. Their gains add up to 1.94, so the factor 0.5 keeps the sum below 1.
        return (Sine(phase) + 0.5f * Sine(1.004f * phase) + 0.3f * Sine(1.997f * phase) +
                0.14f * Sine(3.005f * phase)) *
               Held(time, 0.5f, seconds, 0.5f) * 0.5f;
    });
}

Sound Bass(float hertz, float seconds) {
    return Render(seconds, [&](float time) {
        return (Sine(hertz * time) + 0.4f * Sine(2 * hertz * time)) * Ramp(0, 0.015f, time) * (1 - time / seconds);
    });
}

}  // namespace vosk::content
