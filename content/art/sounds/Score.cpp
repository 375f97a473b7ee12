/*
 * Turns short text scores into sampled sound. Play reads notes word by word and mixes each in at a
 * running time, and Perform lays such a melody over one bar of accompaniment per chord. Both get
 * pitches through TakeName, which shortens the word it is given, and Hertz. A chord that recurs is
 * rendered once.
 */
#include <sstream>

#include "content/art/sounds/Synth.h"

namespace vosk::content {
namespace {

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Takes a note's name off the front of the word, and gives its semitones above C.
int TakeName(std::string& word) {
    // A letter's place in the text is its number of semitones: E is at 4, F at 5, B at 11.
    const size_t letter = std::string_view("C D EF G A B").find(word.at(0));
    if (letter == std::string_view::npos) throw std::invalid_argument("Not a note: " + word);
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    word.erase(0, accidental ? 2 : 1);
    return static_cast<int>(letter) + accidental;
}

// A4 is semitone 9 of octave 4, which makes the exponent 0 and the result 440.
float Hertz(int semitones, int octave) { return 440 * std::exp2(octave - 4 + (semitones - 9) / 12.0f); }

Sound Accompaniment(const Tune& tune, std::string chord, float beat) {
    // Roots stay near middle C whatever the key.
    const int root = (TakeName(chord) + 17) % 12 - 5;
    // The root above is wrapped into -5 to 6: G (7) gives 24 % 12 - 5 = -5. What TakeName left of
    // the chord is its suffix, and anything but "m" gets a major third.
    const int third = root + (chord == "m" ? 3 : 4), fifth = root + 7;
    const float bar = beat * tune.beatsPerBar;

    Sound sound = Bass(Hertz(root, 2), bar * 0.6f) * 0.4f;
    sound.Mix(Bass(Hertz(fifth, 2), beat), bar - beat, 0.25f);
    for (int note : {root, third, fifth}) sound.Mix(Strings(Hertz(note, 3), bar), 0, 0.14f);
    const int figure[] = {root, fifth, root + 12, third + 12, root + 12, fifth, third + 12, fifth};
    for (int i = 0; i < tune.beatsPerBar * 2; ++i)
        sound.Mix(Harp(Hertz(figure[i % std::size(figure)], 3), beat / 2), i * beat / 2, i % 2 ? 0.15f : 0.2f);
    for (int i = 0; i < tune.beatsPerBar; ++i) {
        sound.Mix(i % 2 ? Hiss(3000, 2000, 0.12f) * 0.4f : Slide(120, 48, 0.2f), i * beat, tune.drums);
        sound.Mix(Hiss(3400, 3400, 0.05f), (i + 0.5f) * beat, tune.drums * 0.2f);
    }
    return sound;
}

}  // namespace

Sound Play(Instrument instrument, std::string_view notes, float beatSeconds) {
    Sound sound;
    float time = 0;
    for (std::string& word : Words(notes)) {
        const size_t colon = word.find(':');
        const float seconds = beatSeconds * (colon == std::string::npos ? 1 : std::stof(word.substr(colon + 1)));
        if (word[0] != '-') {
            // The length is read before this because TakeName shortens the word: "F#4:2" becomes
            // "4:2", and stoi stops at the colon.
            const int semitones = TakeName(word);
            sound.Mix(instrument(Hertz(semitones, std::stoi(word)), seconds), time);
        }
        time += seconds;
    }
    return sound;
}

Sound Perform(const Tune& tune) {
    const float beat = 60 / tune.beatsPerMinute, bar = beat * tune.beatsPerBar;
    const std::vector<std::string> chords = Words(tune.chords);
    Sound sound = Play(tune.lead, tune.melody, beat) * 0.42f;
    std::map<std::string, Sound> bars;
    for (size_t i = 0; i < chords.size(); ++i) {
        if (!bars.contains(chords[i])) bars[chords[i]] = Accompaniment(tune, chords[i], beat);
        sound.Mix(bars[chords[i]], i * bar);
    }
    // Hall comes first, so that its echoes past the last bar are folded onto the start as well.
    return sound.Hall(0.35f).Looped(chords.size() * bar);
}

}  // namespace vosk::content
