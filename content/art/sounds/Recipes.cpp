/*
 * Synthesises the game's music and sound effects and writes them into a pack. Small helpers
 * combine tones, noise and played notes into typical sounds, and two tables turn these into named
 * recipes with a volume. PackSounds walks both tables and stores a WAV file and a small XML
 * template for each recipe. Adding sounds overlays them, After delays one, and multiplying sets
 * how strong a layer is against the others.
 */
#include "content/art/Art.h"
#include "content/art/sounds/Synth.h"

namespace vosk::content {
namespace {

// The name becomes both the file name and the clip named in the template. Other code asks for
// sounds by this string, as the rigs do with "sfx_growl", so a renaming has to be made there too.
struct Recipe {
    std::string name;
    /// Of its loudest moment, from 0 to 1.
    float volume;
    // Layer factors within a recipe set the balance between its parts; the final loudness comes
    // from the volume.
    Sound sound;
};

// The chord line holds one chord a bar and the melody must fill the same bars: here 12 chords
// against 12 bars of 4 beats. A number after the colon is a note's length in beats, one if it is
// left out, and a dash is a rest.
constexpr Tune kTitle{76,
                      4,
                      "Dm Bb F C Dm Gm Bb A Bb F C Dm",
                      "D4:1.5 E4:0.5 F4 A4  Bb4:2 A4 F4  A4:1.5 G4:0.5 F4 C5  G4:4 "
                      "D4:1.5 E4:0.5 F4 A4  D5:2 C5 Bb4  F4 Bb4 D5 F5  E5:3 C#5 "
                      "D5:2 F5 D5  C5:2 A4 F4  G4:1.5 A4:0.5 G4 E4  D4:3 -",
                      Horn,
                      0.12f};

// The second field is the length of a bar, so these bars add up to 3 beats: "E5:2 C5" is one.
// There are 16 bars to 16 chords.
constexpr Tune kTown{
    104, 3, "G C G D Em C D G C G Am D G C D G",
    "B4 D5 G5  E5:2 C5  D5 B4:0.5 A4:0.5 G4  A4:3  B4 E5 G5  G5:1.5 F#5:0.5 E5  D5 F#5 A5  G5:3 "
    "E5 G5 E5  D5:2 B4  C5 E5:0.5 D5:0.5 C5  A4:2 D5  B4 D5 G5  E5:1.5 D5:0.5 C5  A4 B4:0.5 A4:0.5 F#4  G4:2 -",
    Flute};

// The four melody strings are joined by the compiler into one, so each needs its trailing space to
// keep the notes apart.
constexpr Tune kField{116,
                      4,
                      "Am F C G Am F G Am F G C Am F G Em Am",
                      "A4 C5:0.5 D5:0.5 E5:1.5 D5:0.5  C5 A4 F4 A4  G4 C5:0.5 D5:0.5 E5 G5  D5:3 - "
                      "A4 C5:0.5 D5:0.5 E5:1.5 G5:0.5  A5:1.5 G5:0.5 F5 E5  D5 E5:0.5 D5:0.5 B4 G4  A4:3 - "
                      "F5:1.5 E5:0.5 F5 A5  G5:2 D5:2  E5:1.5 D5:0.5 E5 G5  E5:2 A4:2 "
                      "C5 F5 E5 C5  B4 D5 G5 D5  E5:1.5 D5:0.5 B4 G4  A4:3 -",
                      Flute,
                      0.25f};

// Eight chords over eight bars of 4 beats.
constexpr Tune kDungeon{62, 4, "Cm Cm Ab G Cm Fm Db G",
                        "G5:2 Eb5 D5  C5:3 -  Eb5:2 C5 Ab4  B4:3 -  G5:2 Ab5 G5  F5:2 C5:2  Db5 F5 Ab5 F5  D5:2 B4:2",
                        Bell};

// A leading dash in the notes delays the chime, which is how several recipes let another layer
// speak first.
Sound Chime(std::string_view notes, float beat = 0.07f) { return Play(Bell, notes, beat); }
// Both instruments play the same notes at the same pace, with the bell at 0.4 to brighten the
// horn. The brackets put the hall on the two together.
Sound Fanfare(std::string_view notes) { return (Play(Horn, notes, 0.11f) + Play(Bell, notes, 0.11f) * 0.4f).Hall(); }
// One pitch sets the whole sound: Thud(190, 0.15f) slides from 190 down to about 63, under noise
// that falls from 2280 to 570 and ends sooner, at 0.105 seconds. A lower pitch therefore also
// gives duller noise.
Sound Thud(float hertz, float seconds) {
    return Slide(hertz, hertz / 3, seconds) + Hiss(hertz * 12, hertz * 3, seconds * 0.7f);
}
// The pitch drops by 0.3 within 0.05 seconds, from 900 to 630 for the button click, while the
// faint noise keeps the same range for any pitch.
Sound Tick(float hertz) { return Slide(hertz, hertz * 0.7f, 0.05f) + Hiss(3000, 2000, 0.03f) * 0.3f; }
// The two bell pitches are about 1.47 apart, not a whole multiple, so they clash like struck
// metal; the thud gives the blow its weight.
Sound Clang() { return Bell(1180, 0.1f) + Bell(1730, 0.05f) * 0.6f + Thud(220, 0.08f); }
// Two wordless syllables, the second higher and rising further. It starts at 0.15, just after the
// first ends at 0.14. For 130 the pitches run from 130 to 143, then from 149.5 to 188.5.
Sound Hum(float hertz) {
    return Slide(hertz, hertz * 1.1f, 0.14f, 0.5f) + Slide(hertz * 1.15f, hertz * 1.45f, 0.22f, 0.6f).After(0.15f);
}

/// Needed before anything has been downloaded.
std::vector<Recipe> PackagedSounds() {
    // These go into the package itself, so the list holds only the title music and the button
    // click.
    return {
        {"BGM_Main", 0.5f, Perform(kTitle)},
        {"ClickSound", 0.3f, Tick(900)},
    };
}

// Builds every sound anew on each call, music included, so call it once and keep the result.
// Member calls bind tighter than the arithmetic: in "Clang().After(0.04f) * 0.3f" only the clang
// is delayed and softened, and brackets are needed where Hall is to cover several layers.
std::vector<Recipe> DownloadedSounds() {
    return {
        {"BGM_Town", 0.42f, Perform(kTown)},
        {"BGM_Field", 0.42f, Perform(kField)},
        {"BGM_Dungeon", 0.42f, Perform(kDungeon)},

        {"BtnSfx_Auto", 0.35f, Tick(600) + Tick(1000).After(0.07f)},
        {"BtnSfx_Target", 0.3f, Slide(900, 1500, 0.09f)},
        {"BtnSfx_Toggle", 0.3f, Tick(700)},
        {"sfx_ui_open", 0.3f, Hiss(900, 2600, 0.16f, 0.4f) + Chime("- G5", 0.05f) * 0.4f},
        {"sfx_ui_close", 0.25f, Hiss(2400, 800, 0.14f, 0.3f)},
        {"sfx_ui_coins", 0.35f, Chime("B6 E7 B6 G7", 0.045f)},
        {"sfx_ui_equip", 0.35f, Thud(260, 0.1f) + Clang().After(0.04f) * 0.3f},
        {"sfx_quest_talk", 0.3f, Play(Harp, "E5 A5", 0.08f)},
        {"sfx_quest_complete", 0.5f, Fanfare("G4 C5 E5 G5:4")},
        {"UIFx_EnchantSuccess", 0.5f, Chime("C5 E5 G5 C6 E6:4").Hall()},
        {"UIFx_Attendance", 0.45f, Chime("G5 B5 D6 G6:3").Hall()},
        {"slot_start", 0.35f, Play(Harp, "C4 E4 G4 C5", 0.05f)},
        {"slot_main", 0.35f, Chime("C5 G5 E5 C6 G5 E6 C6 G6", 0.08f)},
        {"sfx_uibook_start", 0.4f, Hiss(300, 2500, 1, 0.7f) * 0.5f + Play(Strings, "A3:8", 0.1f)},
        {"sfx_uibook_unlock", 0.4f, Tick(400) + Clang().After(0.1f)},
        {"sfx_uibook_open", 0.4f, Hiss(1200, 3000, 0.4f, 0.3f) + Play(Harp, "A4 C#5 E5 A5", 0.06f)},
        {"sfx_uibook_result_01", 0.4f, Chime("C5 G5:2")},
        {"sfx_uibook_result_02", 0.4f, Chime("C5 E5 G5:3")},
        {"sfx_uibook_result_03", 0.45f, Chime("C5 E5 G5 C6:4").Hall()},
        {"sfx_uibook_result_04", 0.5f, Fanfare("C4 G4 C5:4")},
        {"sfx_uibook_result_05", 0.55f, Fanfare("C4 E4 G4 C5 E5:5")},
        {"sfx_uibook_result_06", 0.6f, Fanfare("G4 G4 G4 C5:3 E5 G5:6")},
        {"sfx_uiItemcreate_start", 0.45f, Clang() + Clang().After(0.35f) + Clang().After(0.7f)},
        {"sfx_uiItemcreate_open_success", 0.5f, Fanfare("F4 A4 C5 F5:4")},
        {"sfx_uiItemcreate_open_fail", 0.4f, Play(Horn, "E4 Eb4 D4:3", 0.16f)},
        {"sfx_uiItemcreate_open_deny", 0.35f, Play(Horn, "A3 A3:2", 0.1f)},
        {"sfx_ui_grace_try", 0.4f, Play(Harp, "D4 F4 A4 D5 F5 A5", 0.07f)},
        {"sfx_ui_grace_success", 0.5f, Chime("D5 F#5 A5 D6:5").Hall()},
        {"sfx_ui_grace_fail", 0.4f, Play(Harp, "A4 F4 D4:3", 0.13f)},
        {"sfx_ui_grace_unlock", 0.45f, Tick(500) + Chime("- A5 E6:4").Hall()},

        {"NotEnoughHpPotion", 0.45f, Play(Flute, "A5 F5 - A5 F5", 0.11f)},
        {"sfx_warning_hp", 0.6f, Slide(130, 60, 0.16f, 0.4f) + Slide(115, 55, 0.2f, 0.4f).After(0.2f)},
        {"sfx_warning_weight", 0.4f, Play(Horn, "D4 A3:2", 0.15f)},
        {"sfx_warning_potion", 0.4f, Play(Flute, "E5 C5:2", 0.13f)},
        {"sfx_warning_hit", 0.5f, Play(Horn, "B4 F5 B4 F5", 0.1f)},

        {"sfx_swing", 0.25f, Hiss(600, 2400, 0.2f, 0.45f)},
        {"sfx_swing_heavy", 0.35f, Hiss(250, 1200, 0.32f, 0.5f)},
        {"sfx_bow", 0.28f, Slide(330, 190, 0.12f, 0.7f).After(0.07f) + Hiss(2800, 1400, 0.16f).After(0.08f) * 0.6f},
        {"sfx_cast", 0.22f, Slide(420, 1100, 0.24f) + Hiss(1000, 3000, 0.24f, 0.5f) * 0.6f},
        {"sfx_hit", 0.45f, Thud(190, 0.15f)},
        {"sfx_hit_arrow", 0.38f, Thud(290, 0.09f)},
        {"sfx_hit_magic", 0.38f, Thud(240, 0.13f) + Slide(1300, 400, 0.18f) * 0.5f},
        {"sfx_hit_heavy", 0.6f, Thud(130, 0.3f) + Clang() * 0.25f},
        {"sfx_explosion", 0.6f, Thud(90, 0.5f) + Hiss(700, 90, 0.9f)},
        {"sfx_meteor", 0.65f, Hiss(2500, 500, 0.4f, 0.8f) * 0.5f + (Thud(80, 0.6f) + Hiss(800, 70, 1.1f)).After(0.35f)},
        {"sfx_fire", 0.35f, Hiss(300, 900, 0.45f, 0.2f)},
        {"sfx_wind", 0.35f, Hiss(500, 2200, 0.5f, 0.35f)},
        {"sfx_ice", 0.4f, Chime("E7 B6 G7 D7", 0.03f) + Hiss(3400, 2400, 0.3f)},
        {"sfx_thunder", 0.6f, Hiss(3400, 900, 0.15f) + Hiss(400, 60, 1.1f)},
        {"sfx_heal", 0.38f, Play(Harp, "F5 A5 C6 F6", 0.07f).Hall()},
        {"sfx_buff", 0.38f, (Slide(260, 780, 0.35f, 0.3f) + Chime("- - - G5 D6")).Hall()},
        {"sfx_potion", 0.28f,
         Slide(280, 560, 0.08f) + Slide(340, 700, 0.08f).After(0.1f) + Slide(420, 900, 0.1f).After(0.2f)},
        {"sfx_fall", 0.35f, Thud(100, 0.22f)},
        {"sfx_defeat", 0.45f, Play(Horn, "A4:2 F4:2 D4:5", 0.14f).Hall()},
        {"sfx_growl", 0.3f, Slide(125, 85, 0.3f, 1) + Slide(140, 96, 0.3f, 1) + Hiss(600, 300, 0.3f, 0.3f)},
        {"sfx_squish", 0.28f, Slide(170, 520, 0.14f, 0.2f) + Hiss(900, 400, 0.12f) * 0.4f},
        {"sfx_screech", 0.16f, Slide(2100, 2900, 0.08f, 0.3f) + Slide(2700, 1700, 0.12f, 0.3f).After(0.08f)},
        {"sfx_level_up", 0.6f, Fanfare("C4 E4 G4 C5:2 G4 C5 E5:6")},
        {"sfx_teleport", 0.4f, (Slide(300, 2000, 0.5f) + Hiss(600, 3200, 0.5f, 0.5f)).Hall()},
        {"sfx_arrive", 0.35f, (Slide(1600, 400, 0.25f) + Chime("- - - C6:2")).Hall()},
        {"sfx_summon", 0.35f, Slide(350, 900, 0.09f) + Chime("- E6 A6")},
        {"sfx_drop", 0.3f, Chime("A5 E6", 0.05f)},
        {"sfx_drop_rare", 0.45f, Chime("E5 B5 E6 G#6 B6:3", 0.055f).Hall()},
        {"sfx_voice_man", 0.35f, Hum(130)},
        {"sfx_voice_woman", 0.3f, Hum(270)},
        {"sfx_voice_old", 0.35f, Hum(105)},
    };
}

// The clip attribute must match the WAV name that PackSounds writes, since both are built from the
// recipe's name.
std::string Template(const Recipe& recipe) { return fmt::format("<AudioSource clip=\"{}.wav\"/>\n", recipe.name); }

}  // namespace

// The two tables differ in where they go: the first through AddToPackage under "Sounds/", the
// second through Add under "BundleData/Sounds/". A sound moves from one to the other by moving its
// recipe.
void PackSounds(Pack& pack) {
    // The returned table is a temporary that lives until the loop ends, so the reference to each
    // recipe stays valid.
    for (const Recipe& recipe : PackagedSounds()) {
        pack.AddToPackage("Sounds/" + recipe.name + ".wav", recipe.sound.Wav(recipe.volume));
        pack.AddToPackage("Sounds/" + recipe.name + ".xml", Template(recipe));
    }
    for (const Recipe& recipe : DownloadedSounds()) {
        // The samples are rendered to WAV here, with the recipe's volume as the peak.
        pack.Add("BundleData/Sounds/" + recipe.name + ".wav", recipe.sound.Wav(recipe.volume));
        pack.Add("BundleData/Sounds/" + recipe.name + ".xml", Template(recipe));
    }
}

}  // namespace vosk::content
