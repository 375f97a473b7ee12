/*
 * Builds the creature skeletons and fills them with clips. Each rig places its bones first, then
 * adds the idle and preview clips, movement, strikes and reactions, in which bones are found by
 * name. Key times are fractions of the clip, so one pattern serves clips of different lengths.
 * AddStrike and AddReactions hold the timing that the rigs share, and the rigs hand them only the
 * poses.
 */
#include "content/art/models/Rigs.h"

namespace vosk::content {
namespace {

// Swell is a change from normal size: 0.15 makes a thing 1.15 times as wide and 0.85 times as
// high, and a negative amount stretches it tall and thin.
Bent Squash(float amount) { return {.swell = {amount, -amount, amount}}; }

/// The clips that a preview window plays: "stand" is the idle clip, and "stand1" a hop and a twirl.
void AddShowing(Figure& figure, Motion idle) {
    // The clip is stored under its own name first, then renamed and stored again, so "idle" and
    // "stand" hold the same movement. The parameter is a copy, which makes the renaming harmless
    // to the caller.
    figure.motions.push_back(idle);
    idle.name = "stand";
    figure.motions.push_back(idle);
    figure.Clip("stand1", 0.9f)
        .Key(0.2f, {{"root", Squash(0.15f)}})
        .Key(0.5f, {{"root", {{0, 180, 0}, {0, 0.45f, 0}}}})
        .Key(0.8f, {{"root", {{0, 360, 0}, {}, Squash(0.12f).swell}}})
        .Key(1, {{"root", {{0, 360, 0}}}});
}

}  // namespace

// The blow is keyed just after the hit, at 0.47, and held until 0.62 so that the eye can catch it;
// the last key returns to the stance.
Motion& AddStrike(Figure& figure, const std::string& name, float seconds, const Posture& stance, Posture windUp,
                  Posture blow, const std::string& sound) {
    Motion& motion = figure.Clip(name, seconds, stance);
    // The wind-up peaks at 0.45 - 0.15 = 0.3. The blow is needed for two keys, so it is copied,
    // while the wind-up can be moved.
    motion.Key(kHitMoment - 0.15f, std::move(windUp)).Key(kHitMoment + 0.02f, blow).Key(0.62f, blow).Key(1);
    // The sound leads the hit slightly, at 0.33: in a clip of 0.9 seconds that is about 0.3
    // seconds in, with the hit at 0.405.
    if (!sound.empty()) motion.Event(kHitMoment - 0.12f, "PlaySound", sound);
    return motion.Event(kHitMoment, name.starts_with("skill") ? "SkillAttacked" : "SetAnimationEvent", "0");
}

// "dead" lays the fallen pose over the stance, the pose in which "die" ends, so that one can
// follow the other without a jolt.
void AddReactions(Figure& figure, const Posture& stance, const Posture& flinch, const Posture& fallen) {
    Posture bounced = fallen;
    // Lifts the root for a small bounce after landing. A fallen pose that names no root, such as
    // the blob's, gains an entry here.
    bounced["root"].shift.y += 0.1f;
    figure.Clip("damage", 0.4f, stance).Key(0.25f, flinch).Key(1);
    figure.Clip("die", 0.9f, stance)
        .Key(0.2f, flinch)
        .Key(0.6f, fallen)
        .Key(0.76f, bounced)
        .Key(0.92f, fallen)
        .Event(0.55f, "PlaySound", "sfx_fall");
    figure.Clip("dead", 1, Over(stance, fallen)).Loop();
    // Pitch and roll run a quarter of a cycle apart, so the body sways in a circle and not along a
    // line.
    figure.Clip("stun", 1.2f, stance)
        .Wave("root", {{6, 0, 0}})
        .Wave("root", {{0, 0, 6}}, 1, 0.25f)
        .Wave("head", {{0, 0, 14}}, 1, 0.1f)
        .Loop();
    // Short, because an idle monster takes up its idle clip a fifth of a second after it is shown.
    figure.Clip("appear", 0.2f, stance).Key(0, {{"root", {.swell = Vec3(-0.9f)}}}).Key(1);
}

Figure BeastRig() {
    Figure figure;
    // Bone positions are measured from the figure's origin, not from the parent: the head is at
    // 0.72 although its parent is already at 0.58.
    figure.Bone("body", "root", {0, 0.58f, 0});
    figure.Bone("head", "body", {0, 0.72f, 0.42f});
    figure.Bone("tail", "body", {0, 0.68f, -0.48f});
    figure.BonePair("foreleg", "body", {0.17f, 0.48f, 0.28f});
    figure.BonePair("hindleg", "body", {0.17f, 0.48f, -0.32f});

    AddShowing(figure, Motion("idle", 2)
                           .Wave("body", {.shift = {0, 0.012f, 0}}, 2)
                           .Wave("head", {{3, 12, 0}})
                           .Wave("tail", {{0, 22, 0}}, 3)
                           .Loop());
    // Diagonal legs swing together and against the other two, as in a trot. The body bobs twice a
    // cycle, once for each pair of legs.
    for (auto [name, seconds] : {std::pair{"walk", 0.7f}, {"run", 0.45f}}) {
        figure.Clip(name, seconds)
            .Wave("foreleg_r", {{34, 0, 0}})
            .Wave("hindleg_l", {{34, 0, 0}})
            .Wave("foreleg_l", {{-34, 0, 0}})
            .Wave("hindleg_r", {{-34, 0, 0}})
            .Wave("body", {{2, 0, 0}, {0, 0.03f, 0}}, 2, 0.25f)
            .Wave("head", {{5, 0, 0}}, 2)
            .Wave("tail", {{0, 16, 0}})
            .Loop();
    }
    for (const char* name : {"attack", "skill"}) {
        AddStrike(figure, name, 0.9f, {}, {{"body", {{10, 0, 0}, {0, -0.08f, -0.2f}}}, {"head", {{14, 0, 0}}}},
                  {{"body", {{-16, 0, 0}, {0, 0.14f, 0.42f}}},
                   {"head", {{-12, 0, 0}}},
                   {"foreleg_r", {{-60, 0, 0}}},
                   {"foreleg_l", {{-50, 0, 0}}},
                   {"hindleg_r", {{45, 0, 0}}},
                   {"hindleg_l", {{45, 0, 0}}}},
                  "sfx_growl");
    }
    // The fall rolls the root by 88 degrees and shifts it sideways and up, so the animal comes to
    // rest on its side.
    AddReactions(figure, {}, {{"body", {{-12, 0, 6}, {0, 0.03f, -0.16f}}}, {"head", {{-20, 16, 0}}}},
                 {{"root", {{0, 0, 88}, {0.55f, 0.26f, 0}}}, {"head", {{22, 0, 0}}}, {"foreleg_r", {{-30, 0, 0}}}});
    return figure;
}

Figure BlobRig() {
    Figure figure;
    figure.Bone("body", "root", {});

    AddShowing(figure, Motion("idle", 1.4f).Wave("body", Squash(0.05f), 2).Wave("body", {{0, 0, 4}}).Loop());
    // A hop: crouch, stretch in the air at 0.35 up, squash a little on landing, and return to rest
    // so that the loop joins.
    for (auto [name, seconds] : {std::pair{"walk", 0.65f}, {"run", 0.45f}}) {
        figure.Clip(name, seconds)
            .Key(0.2f, {{"body", Squash(0.2f)}})
            .Key(0.55f, {{"body", {{10, 0, 0}, {0, 0.35f, 0}, Squash(-0.14f).swell}}})
            .Key(0.88f, {{"body", Squash(0.08f)}})
            .Key(1)
            .Loop();
    }
    for (const char* name : {"attack", "skill"}) {
        AddStrike(figure, name, 0.9f, {}, {{"body", {{-14, 0, 0}, {0, 0, -0.15f}, Squash(0.28f).swell}}},
                  {{"body", {{32, 0, 0}, {0, 0.25f, 0.4f}, Squash(-0.16f).swell}}}, "sfx_squish");
    }
    // Dying leaves the blob at a fifth of its height and nearly half as wide again.
    AddReactions(figure, {}, {{"body", {{-18, 0, 0}, {0, 0, -0.12f}, Squash(0.2f).swell}}},
                 {{"body", {.swell = {0.45f, -0.8f, 0.45f}}}});
    return figure;
}

Figure FlyerRig(float height) {
    Figure figure;
    figure.Bone("body", "root", {0, height, 0});
    figure.Bone("head", "body", {0, height + 0.16f, 0.04f});
    figure.Bone("tail", "body", {0, height - 0.1f, -0.14f});
    figure.BonePair("wing", "body", {0.12f, height + 0.08f, -0.08f});

    // The wings take opposite signs so that they beat as mirror images. The explicit return type
    // hands back the caller's motion, not a copy.
    const auto flap = [](Motion& motion, float beats) -> Motion& {
        return motion.Wave("wing_r", {{0, 22, 38}}, beats).Wave("wing_l", {{0, -22, -38}}, beats);
    };
    // Without a stated return type this lambda returns a copy, which matters because the motion it
    // works on is its own parameter.
    const auto fly = [&](Motion motion) {
        return flap(motion, 3).Wave("body", {.shift = {0, 0.06f, 0}}, 1, 0.3f).Wave("tail", {{0, 20, 0}}).Loop();
    };
    AddShowing(figure, fly({"idle", 1.2f}));
    // The body leans 24 degrees into the flight and the head turns back by 18, so it still looks
    // ahead.
    for (auto [name, seconds] : {std::pair{"walk", 0.9f}, {"run", 0.7f}})
        figure.motions.push_back(fly({name, seconds, {{"body", {{24, 0, 0}}}, {"head", {{-18, 0, 0}}}}}));
    for (const char* name : {"attack", "skill"}) {
        flap(AddStrike(figure, name, 0.8f, {}, {{"body", {{-25, 0, 0}, {0, 0.25f, -0.25f}}}},
                       {{"body", {{45, 0, 0}, {0, -0.15f, 0.55f}}}}, "sfx_screech"),
             3);
    }
    // The shift cancels the hovering height, so the body lands 0.16 above the ground from any
    // height. At 1.2 the shift is -1.04.
    AddReactions(figure, {}, {{"body", {{-30, 0, 15}, {0, 0.05f, -0.2f}}}},
                 {{"body", {{-85, 0, 0}, {0, 0.16f - height, 0}}}});
    return figure;
}

}  // namespace vosk::content
