/*
 * Builds the two-legged skeleton and writes its animation clips in code. BipedRig places the
 * bones, picks a resting stance for the style, and passes that stance to the Add functions, which
 * use it as the base of their clips. A posture maps bone names to turns in degrees and shifts, and
 * Over lays one posture on another. Blows are pairs of such postures, timed later by AddFighting.
 * Bone names are plain strings shared between the postures and the skeleton, so a renamed bone
 * must be changed in both.
 */
#include "content/art/models/Rigs.h"

namespace vosk::content {
namespace {

// A turn about x alone. Negative degrees swing a hanging limb forward, as the -42 of the front leg
// in Lunging does, while the same sign tips an upright bone such as the chest backwards.
Bent Pitch(float degrees) { return {{degrees, 0, 0}}; }

Posture Stance(Style style) {
    const Posture relaxed{{"arm_r", {{0, 0, 12}}},   {"arm_l", {{0, 0, -12}}}, {"forearm_r", Pitch(-18)},
                          {"forearm_l", Pitch(-18)}, {"leg_r", {{0, 8, 4}}},   {"leg_l", {{0, -8, -4}}},
                          {"cape", Pitch(8)}};
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a Style is added. Unarmed and Fists keep the relaxed pose.
    switch (style) {
        case Style::Blade:
            return Over(relaxed, {{"arm_r", {{5, 32, 14}}},
                                  {"forearm_r", Pitch(-48)},
                                  {"arm_l", {{0, -22, -14}}},
                                  {"forearm_l", Pitch(-78)}});
        case Style::Bow:
            return Over(relaxed, {{"arm_l", {{0, -48, -8}}}, {"forearm_l", Pitch(-62)}});
        case Style::Staff:
            return Over(relaxed, {{"arm_r", {{0, 32, 8}}}, {"forearm_r", Pitch(-80)}});
        case Style::Unarmed:
        case Style::Fists:
            break;
    }
    return relaxed;
}

/// The legs apart, the left one forward.
Posture Lunging(Posture upper) {
    // Turns add up down the chain: the left shin ends at -42 + 36 = -6 degrees, nearly upright
    // under the knee, while the right one trails at 26 + 12 = 38. The caller's upper body is laid
    // on top, so it should leave the legs and root alone unless it means to change the lunge.
    return Over({{"root", {.shift = {0, -0.06f, 0.18f}}},
                 {"leg_l", Pitch(-42)},
                 {"shin_l", Pitch(36)},
                 {"leg_r", Pitch(26)},
                 {"shin_r", Pitch(12)},
                 {"cape", Pitch(35)}},
                std::move(upper));
}

Posture ArmsRaised() {
    return {{"arm_r", {{-140, 0, 32}}}, {"forearm_r", Pitch(-10)}, {"hand_r", Pitch(60)}, {"arm_l", {{-140, 0, -32}}},
            {"chest", Pitch(-10)},      {"head", Pitch(-14)},      {"cape", Pitch(30)}};
}

Posture Crouched() {
    return {{"root", {.shift = {0, -0.1f, 0}}},
            {"chest", Pitch(22)},
            {"leg_r", Pitch(-36)},
            {"leg_l", Pitch(-36)},
            {"shin_r", Pitch(62)},
            {"shin_l", Pitch(62)}};
}

// One number, the stride in degrees, scales nearly the whole gait, so walk, run and dash differ
// just in stride and duration. The shins are bent by 0.8 of the stride and swing by 0.75 of it:
// for a walk of 26 that is 20.8 against 19.5, so the knee stays bent the right way. Each arm
// swings against the leg on its own side, and the hips bob twice a cycle, once for each step.
void AddGait(Figure& figure, const std::string& name, float seconds, float stride, const Posture& stance) {
    const Posture leaning{{"chest", Pitch(stride * 0.24f)},  {"head", Pitch(stride * -0.18f)},
                          {"leg_r", Pitch(stride * -0.25f)}, {"leg_l", Pitch(stride * -0.25f)},
                          {"shin_r", Pitch(stride * 0.8f)},  {"shin_l", Pitch(stride * 0.8f)},
                          {"cape", Pitch(stride * 0.7f)}};
    figure.Clip(name, seconds, Over(stance, leaning))
        .Wave("leg_r", Pitch(stride))
        .Wave("leg_l", Pitch(-stride))
        .Wave("shin_r", Pitch(stride * 0.75f), 1, -0.2f)
        .Wave("shin_l", Pitch(stride * -0.75f), 1, -0.2f)
        .Wave("arm_r", Pitch(stride * -0.6f))
        .Wave("arm_l", Pitch(stride * 0.6f))
        .Wave("chest", {{0, stride * -0.18f, 0}})
        .Wave("head", {{0, stride * 0.14f, 0}})
        .Wave("hips", {.shift = {0, stride * 0.0009f, 0}}, 2, 0.1f)
        .Wave("cape", Pitch(9), 2)
        .Loop();
}

// Holds no timing, so that one blow can serve clips of different lengths, as the plain one does at
// 0.7, 0.8 and 0.9 seconds.
struct Blow {
    Posture windUp, strike;
    std::string sound;
};

// The head turns against the chest to keep the face on the target: 32 - 24 = 8 degrees in the
// wind-up, -34 + 26 = -8 in the strike.
Blow Chop() {
    return {
        {{"arm_r", {{-150, 20, 25}}}, {"forearm_r", Pitch(-40)}, {"chest", {{-10, 32, 0}}}, {"head", {{0, -24, 0}}}},
        Lunging({{"arm_r", {{-52, 5, 0}}},
                 {"forearm_r", Pitch(-8)},
                 {"hand_r", Pitch(62)},
                 {"chest", {{18, -34, 0}}},
                 {"head", {{-10, 26, 0}}}}),
        "sfx_swing"};
}

Blow Sweep() {
    // The same reach seen from both ends of the swing. With a twist of 50 the arm is at 95 degrees
    // and the head at -35; with -52 the arm is at -7 and the head at 36.4.
    const auto reaching = [](float twist) -> Posture {
        return {{"arm_r", {{-80, 45 + twist, 0}}},
                {"forearm_r", Pitch(-5)},
                {"hand_r", Pitch(80)},
                {"chest", {{6, twist, 0}}},
                {"head", {{0, -twist * 0.7f, 0}}}};
    };
    return {reaching(50), Lunging(reaching(-52)), "sfx_swing"};
}

// The body stands side-on: hips 35 and chest 30 make 65 degrees, and the head turns back by 58 to
// look almost straight ahead. Elevation raises the bow arm and the gaze together, so at 40 the
// left arm pitches to -128. The strike lets the right hand go and rocks the root back by 0.07.
Blow Shot(float elevation) {
    const Posture aiming{{"hips", {{0, 35, 0}}},
                         {"chest", {{0, 30, 0}}},
                         {"head", {{-elevation, -58, 0}}},
                         {"arm_l", {{-88 - elevation, -62, 0}}},
                         {"forearm_l", {}}};
    return {
        Over(aiming, {{"arm_r", {{-88, -25, 0}}}, {"forearm_r", {{0, 0, -95}}}}),
        Over(aiming, {{"arm_r", {{-80, 55, 0}}}, {"forearm_r", {{0, 0, -60}}}, {"root", {.shift = {0, 0, -0.07f}}}}),
        "sfx_bow"};
}

Blow Cast() {
    return {{{"arm_r", {{-110, 30, 20}}}, {"forearm_r", Pitch(-30)}, {"hand_r", Pitch(30)}, {"chest", {{-10, 24, 0}}}},
            Lunging({{"arm_r", {{-75, 25, 0}}},
                     {"forearm_r", Pitch(-5)},
                     {"hand_r", Pitch(48)},
                     {"arm_l", {{30, 0, -30}}},
                     {"chest", {{12, -24, 0}}},
                     {"head", {{-8, 20, 0}}}}),
            "sfx_cast"};
}

Blow Slam() {
    // The root rises by 0.22 in the wind-up and the lunge takes it to -0.06, so the body drops
    // 0.28 into the blow. The hand is named with no turn here, where ArmsRaised pitches it by 60.
    return {Over(ArmsRaised(), {{"root", {.shift = {0, 0.22f, 0}}}, {"hand_r", {}}}),
            Lunging({{"arm_r", {{-70, -10, 0}}},
                     {"arm_l", {{-70, 10, 0}}},
                     {"forearm_r", {}},
                     {"hand_r", Pitch(55)},
                     {"chest", Pitch(36)}}),
            "sfx_swing_heavy"};
}

Blow Invoke() { return {Crouched(), Over(ArmsRaised(), {{"root", {.shift = {0, 0.12f, 0}}}}), "sfx_cast"}; }

Blow Whirl() {
    Blow blow = Sweep();
    // Neither Sweep nor Lunging mentions the hips, so the subscript adds the entry.
    blow.strike["hips"].turn.y = -360;
    return blow;
}

/// The plain attack, its alternative, and the heavy blow.
std::array<Blow, 3> Blows(Style style) {
    if (style == Style::Bow) return {Shot(0), Shot(8), Shot(40)};
    if (style == Style::Staff) return {Cast(), Sweep(), Slam()};
    if (style == Style::Fists) return {Slam(), Sweep(), Slam()};
    // Blade lands here. Unarmed would too, but BipedRig adds no fighting clips for it.
    return {Chop(), Sweep(), Slam()};
}

void AddFighting(Figure& figure, Style style, const Posture& stance) {
    const auto add = [&](const std::string& name, float seconds, const Blow& blow) -> Motion& {
        return AddStrike(figure, name, seconds, stance, blow.windUp, blow.strike, blow.sound);
    };
    const auto [plain, other, heavy] = Blows(style);
    add("attack", 0.8f, plain);
    add("attack2", 0.8f, other);
    add("attack3", 0.9f, heavy);
    add("attack4", 0.7f, plain);
    add("skill", 0.9f, plain);
    add("skill1", 0.9f, other);
    add("skill2", 1.1f, heavy);
    add("skill3", 1.1f, Invoke());
    add("skill5", 0.7f, plain);
    add("skill6", 1.4f, heavy);

    // Ends a full turn round, or the recovery would spin back.
    const Blow whirl = Whirl();
    // Key and event times are fractions of the clip, not seconds. This clip is keyed by hand
    // instead of going through AddStrike because its last key must hold the hips at -360, which
    // looks the same as the stance's 0.
    figure.Clip("skill4", 1, stance)
        .Key(0.2f, whirl.windUp)
        .Key(0.65f, whirl.strike)
        .Key(1, {{"hips", {{0, -360, 0}}}})
        .Event(0.25f, "PlaySound", whirl.sound)
        .Event(kHitMoment, "SkillAttacked", "0");
}

void AddResting(Figure& figure, const Posture& stance) {
    // Two names for the same motion, a slow sway with two breaths in 2.4 seconds.
    for (const char* name : {"idle", "stand"}) {
        figure.Clip(name, 2.4f, stance)
            .Wave("chest", {{1.5f, 0, 0}, {0, 0.012f, 0}}, 2)
            .Wave("head", {{0, 7, 2}})
            .Wave("arm_r", {{0, 0, 2.5f}}, 2, 0.15f)
            .Wave("arm_l", {{0, 0, -2.5f}}, 2, 0.15f)
            .Wave("cape", {{4, 0, 2}})
            .Loop();
    }
    const Blow cheer = Invoke();
    figure.Clip("stand1", 1.4f, stance).Key(0.2f, cheer.windUp).Key(0.4f, cheer.strike).Key(0.7f, ArmsRaised()).Key(1);
}

void AddFalls(Figure& figure, const Posture& stance) {
    const Posture flinch{{"root", {.shift = {0, 0, -0.1f}}}, {"chest", {{-18, 8, 0}}}, {"head", Pitch(-14)}};
    // Lying on the back: the root tips by -86 degrees and is lifted by 0.2 so that the body rests
    // on the ground instead of in it.
    const Posture fallen{{"root", {{-86, 0, 0}, {0, 0.2f, 0.35f}}},
                         {"head", {{10, 28, 0}}},
                         {"arm_r", {{0, 0, 65}}},
                         {"arm_l", {{0, 0, -50}}},
                         {"forearm_r", {{0, 85, 0}}},
                         {"forearm_l", {{0, -85, 0}}},
                         {"leg_r", {{0, 20, 14}}},
                         {"cape", {}}};
    AddReactions(figure, stance, flinch, fallen);
    // Ends in the pose that "raise" starts from, so the two play one after the other without a
    // jump. Change both if the fallen pose is split.
    figure.Clip("down", 0.5f, stance).Key(0.3f, flinch).Key(1, fallen);
    figure.Clip("raise", 0.9f, stance).Key(0, fallen).Key(0.6f, Crouched()).Key(1);
    figure.Clip("avoid", 0.45f, stance).Key(0.35f, {{"root", {{0, 0, -14}, {0.3f, 0, -0.1f}}}}).Key(1);
}

}  // namespace

Figure BipedRig(Style style) {
    Figure figure;
    // Joints are given in the space of the whole body, not relative to the parent: the elbow at
    // 0.83 lies 0.21 below the shoulder at 1.04. Shapes made to fit a limb depend on these
    // distances.
    figure.Bone("hips", "root", {0, 0.62f, 0});
    figure.Bone("chest", "hips", {0, 0.7f, 0});
    figure.Bone("head", "chest", {0, 1.14f, 0});
    figure.Bone("cape", "chest", {0, 1.1f, -0.17f});
    figure.BonePair("arm", "chest", {0.26f, 1.04f, 0});
    figure.BonePair("forearm", "arm", {0.26f, 0.83f, 0});
    figure.BonePair("hand", "forearm", {0.26f, 0.62f, 0});
    figure.BonePair("leg", "hips", {0.11f, 0.58f, 0});
    figure.BonePair("shin", "leg", {0.11f, 0.32f, 0});

    const Posture stance = Stance(style);
    AddResting(figure, stance);
    AddGait(figure, "walk", 0.9f, 26, stance);
    AddGait(figure, "run", 0.58f, 48, stance);
    AddGait(figure, "dash", 0.42f, 60, stance);
    AddFalls(figure, stance);
    // An unarmed figure has no attack or skill clips at all.
    if (style != Style::Unarmed) AddFighting(figure, style, stance);
    return figure;
}

// Gear is modelled upright, so a quarter turn about x points it forward from a hanging hand.
void Hold(Figure& figure, const std::string& hand, const Shape& gear) { figure.Add(hand, gear.Turn({90, 0, 0})); }

}  // namespace vosk::content
