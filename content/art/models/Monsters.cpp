/*
 * Builds creatures by hanging shapes on the named bones of a rig, which brings the clips with it.
 * Blob, beast and flyer rigs carry the animals, while goblin, skeleton, golem and lich stand on
 * the biped. Shapes are placed relative to the joint of their bone, and adding to a bone again
 * joins the new shape to what is there. AddPair takes a shape for one side and serves both. Where
 * a figure is resized, that comes after its last shape, so that gear keeps its proportion to the
 * body.
 */
#include "content/art/models/Figures.h"
#include "content/art/models/Wardrobe.h"

namespace vosk::content {
namespace {

void AddLegs(Figure& figure, float thickness, Rgb fur, Rgb feet) {
    // One leg serves front and back. It starts 0.05 above the joint to stay sunk in the body when
    // it swings, and narrows to 0.55 of its thickness: 0.1 becomes 0.055 for the wolf.
    const Shape leg = Rod({0, 0.05f, 0}, {0, -0.42f, 0}, thickness, thickness * 0.55f, fur) +
                      Dome({0.085f, 0.1f, 0.12f}, feet, 6).At({0, -0.48f, 0.03f});
    figure.AddPair("foreleg", leg);
    figure.AddPair("hindleg", leg);
}

Shape Wing(Rgb skin, Rgb bone) {
    // The bone at the end follows the first three points of this outline and takes the same 35
    // degree turn. Change them together, or the bone leaves the edge of the skin.
    return Plate({{0, 0.05f},
                  {0.3f, 0.26f},
                  {0.68f, 0.08f},
                  {0.48f, -0.02f},
                  {0.42f, -0.2f},
                  {0.24f, -0.08f},
                  {0.04f, -0.16f}},
                 0.01f, skin)
               .Shade(Lighter(skin, 0.2f))
               .Turn({35, 0, 0}) +
           Bend({{0, 0.05f, 0}, {0.3f, 0.26f, 0}, {0.68f, 0.08f, 0}}, 0.035f, 0.012f, bone).Turn({35, 0, 0});
}

Shape Skull(Rgb glint) {
    // Modelled around its own middle and moved to the head's place at the end. The glints sit
    // 0.045 in front of the dark sockets so that they aren't buried. The jaw's front lies at 0.1 +
    // 0.22 / 2 = 0.21, and the tooth lines at 0.212 stand out from it by a few thousandths.
    return (Ball({0.28f, 0.25f, 0.27f}, kIvory) + Box({0.27f, 0.16f, 0.22f}, kIvory).At({0, -0.22f, 0.1f}) +
            Ball({0.085f, 0.09f, 0.05f}, kInk).Turn({0, 22, 0}).At({0.11f, -0.02f, 0.215f}).Paired() +
            GlowingEyes({0.11f, -0.02f, 0.26f}, 0.036f, glint) + Cone(0.035f, 0.06f, kInk, 3).At({0, -0.14f, 0.235f}) +
            Box({0.014f, 0.08f, 0.01f}, kInk).At({-0.07f, -0.24f, 0.212f}).Repeat(3, {0.07f, 0, 0}))
        .At(kHeadCentre);
}

}  // namespace

Figure Slime(Rgb color, float size) {
    Figure figure = BlobRig();
    const std::vector<Vec2> drop{{0, 0},        {0.38f, 0.02f}, {0.48f, 0.17f}, {0.45f, 0.36f},
                                 {0.3f, 0.56f}, {0.1f, 0.68f},  {0, 0.82f}};
    // The face is fitted to the outline: an eye at x 0.16, z 0.395 is 0.426 from the axis, and at
    // that height the skin is at about 0.435, so the eye bulges through it. A changed outline
    // means moving the eyes, mouth and highlight.
    figure.Add("body", Lathe(drop, Darker(color, 0.2f), 14).Shade(Lighter(color, 0.45f)) +
                           Eyes({0.16f, 0.38f, 0.395f}, 0.08f) +
                           Ball({0.07f, 0.035f, 0.02f}, Darker(color, 0.7f)).At({0, 0.26f, 0.455f}) +
                           Ball({0.07f, 0.03f, 0.05f}, 0xffffff).Turn({25, 0, 38}).At({-0.22f, 0.57f, 0.16f}).Glow());
    // Scales the finished body, 0.82 high at size 1: the cave slime's 1.3 gives about 1.07, a
    // doll's 0.6 about 0.49.
    figure.Resize(size);
    return figure;
}

Figure Mushroom() {
    Figure figure = BlobRig();
    const Shape spot = Ball({0.1f, 0.03f, 0.1f}, kIvory);
    // The cap and its spots are put together at the origin, because Around spreads the six spots
    // about the upright axis there. Then the cap is tipped back as one piece and lifted to 0.6,
    // below the stalk's top at 0.68, so no gap opens between them.
    figure.Add("body", Lathe({{0, 0.04f}, {0.25f, 0.06f}, {0.3f, 0.26f}, {0.22f, 0.68f}}, kIvory, 10) +
                           Eyes({0.11f, 0.38f, 0.24f}, 0.06f) +
                           Dome({0.1f, 0.1f, 0.14f}, kWood, 6).At({0.15f, 0, 0.16f}).Paired() +
                           Rod({0.26f, 0.34f, 0}, {0.4f, 0.22f, 0.08f}, 0.05f, 0.055f, kIvory).Paired() +
                           (Dome({0.55f, 0.42f, 0.55f}, 0xc82c38, 12).Shade(0xff6848) + spot.At({0, 0.41f, 0}) +
                            spot.Turn({46, 0, 0}).At({0, 0.26f, 0.4f}).Around(6))
                               .Turn({-14, 0, 0})
                               .At({0, 0.6f, -0.02f}));
    return figure;
}

Figure Wolf() {
    constexpr Rgb kFur = 0x707c94, kPale = 0xdfe2e8;
    Figure figure = BeastRig();
    figure.Add("body", Ball({0.23f, 0.23f, 0.52f}, kPale, 8).Shade(Darker(kFur)).Flat() +
                           Ball({0.31f, 0.33f, 0.29f}, kPale, 8).Shade(kFur).Rough(0.03f).At({0, 0.06f, 0.24f}));
    figure.Add("head", Ball({0.23f, 0.2f, 0.22f}, kFur, 8).Flat().At({0, 0.08f, 0.12f}) +
                           Rod({0, 0.02f, 0.24f}, {0, -0.01f, 0.48f}, 0.115f, 0.07f, kPale) +
                           Ball(0.045f, kInk).At({0, 0.03f, 0.51f}) +
                           GlowingEyes({0.11f, 0.15f, 0.29f}, 0.045f, 0xffd840) +
                           Cone(0.09f, 0.22f, Darker(kFur), 4).Turn({0, 0, -14}).At({0.12f, 0.22f, 0.06f}).Paired() +
                           Cone(0.02f, 0.08f, 0xffffff, 4).Turn({180, 0, 0}).At({0.05f, -0.05f, 0.43f}).Paired());
    // Moved up before it is turned, so that the tail tilts about its root at the joint and not
    // about its middle.
    figure.Add("tail", Ball({0.1f, 0.3f, 0.1f}, kFur, 6).Shade(kPale).Flat().At({0, 0.25f, 0}).Turn({-62, 0, 0}));
    AddLegs(figure, 0.1f, kFur, kPale);
    figure.Resize(1.1f);
    return figure;
}

Figure Boar() {
    constexpr Rgb kHide = 0x8a5638, kSnout = 0xe09888;
    Figure figure = BeastRig();
    // The four bristles follow the back: they step from z 0.28 to -0.2 and sink by 0.012 a step,
    // from 0.33 to 0.294.
    figure.Add("body",
               Ball({0.39f, 0.38f, 0.58f}, Lighter(kHide, 0.15f), 10).Shade(Darker(kHide)).Flat(0.04f) +
                   Cone(0.1f, 0.24f, kInk, 4).Turn({-30, 0, 0}).At({0, 0.33f, 0.28f}).Repeat(4, {0, -0.012f, -0.16f}));
    // The parts are placed around the head's own centre, and the group is then moved down and
    // forward once, so the face can be edited without allowing for that offset.
    figure.Add(
        "head",
        (Ball({0.28f, 0.27f, 0.28f}, kHide, 8).Flat() + Eyes({0.14f, 0.09f, 0.21f}, 0.045f) +
         Drum(0.12f, 0.2f, kSnout).Turn({90, 0, 0}).At({0, -0.06f, 0.19f}) +
         Ball(0.026f, kInk, 4).At({0.045f, -0.06f, 0.39f}).Paired() +
         Bend({{0.13f, -0.14f, 0.2f}, {0.23f, -0.08f, 0.36f}, {0.22f, 0.12f, 0.42f}}, 0.05f, 0.01f, kIvory).Paired() +
         Cone(0.09f, 0.18f, kSnout, 4).Turn({0, 0, -42}).At({0.18f, 0.17f, 0}).Paired())
            .At({0, -0.12f, 0.14f}));
    figure.Add("tail", Bend({{0, 0, 0}, {0, 0.1f, -0.15f}, {0.06f, 0, -0.22f}}, 0.035f, 0.02f, kSnout));
    AddLegs(figure, 0.13f, Darker(kHide), kInk);
    figure.Resize(1.1f);
    return figure;
}

Figure Bat() {
    constexpr Rgb kFur = 0xb88c78;
    Figure figure = FlyerRig(1.05f);
    figure.Add("body", Ball({0.16f, 0.2f, 0.15f}, kFur));
    // The fangs are cones turned half round to point down, before they are moved into place.
    figure.Add("head", (Ball(0.19f, kFur) + GlowingEyes({0.08f, 0.03f, 0.16f}, 0.05f, 0xffe050) +
                        Cone(0.09f, 0.26f, 0xf0a098, 4).Turn({0, 0, -20}).At({0.1f, 0.1f, 0}).Paired() +
                        Cone(0.022f, 0.09f, 0xffffff, 4).Turn({180, 0, 0}).At({0.045f, -0.06f, 0.17f}).Paired())
                           .At({0, 0.08f, 0.03f}));
    figure.AddPair("wing", Wing(0xe0605c, Darker(kFur)));
    figure.Resize(1.1f);
    return figure;
}

Figure Goblin(Style style) {
    constexpr Rgb kGreen = 0x86b83c;
    Figure figure = Body(style, {kLeather, kGreen, kGreen, kDarkWood, kGreen});
    // The pupils lie at z 0.315, which is 0.28 plus the glowing eye's half depth of 0.07 * 0.5, so
    // they sit right on its front. Larger eyes need the pupils moved forward.
    figure.Add("head", Ball({0.35f, 0.28f, 0.3f}, kGreen).At(kHeadCentre) + PointedEars(kGreen, 0.34f).Scale(1.15f) +
                           GlowingEyes({0.13f, 0.33f, 0.28f}, 0.07f, 0xffe838) +
                           Ball(0.025f, kInk, 4).At({0.125f, 0.33f, 0.315f}).Paired() +
                           Rod({0, 0.27f, 0.27f}, {0, 0.21f, 0.44f}, 0.065f, 0.025f, Darker(kGreen, 0.12f)) +
                           Cone(0.028f, 0.1f, kIvory, 4).At({0.1f, 0.11f, 0.27f}).Paired());
    figure.Add("hips", Skirt(0xb89058, kDarkWood, 0.18f));
    // Bow is the one style with its own gear. The others take the club, so the staff goblin holds
    // it in its casting clips as well.
    if (style == Style::Bow) {
        figure.Add("head", Cone(0.28f, 0.45f, kCrimson, 8).Turn({-25, 0, 0}).At({0, 0.45f, -0.03f}));
        figure.Add("chest", Quiver());
        Hold(figure, "hand_l", Bow(kDarkWood, kIvory));
    } else {
        figure.Add(
            "head",
            Cone(0.08f, 0.22f, kCrimson, 4).Turn({-15, 0, 0}).At({0, 0.52f, 0.12f}).Repeat(3, {0, -0.01f, -0.13f}));
        Hold(figure, "hand_r", Club());
    }
    figure.Resize(0.8f);
    return figure;
}

Figure Skeleton(Style style) {
    constexpr Rgb kRust = 0x98684c;
    Figure figure = BipedRig(style);
    // A bone hanging from its joint, with a knob at the top. The lengths passed below match the
    // gaps between the biped's joints: 1.04 - 0.83 = 0.21 for the arm and 0.58 - 0.32 = 0.26 for
    // the leg. If the rig changes, these have to follow or the limbs come apart.
    const auto limb = [](float length) {
        return Rod({}, {0, -length, 0}, 0.04f, 0.032f, kIvory, 5) + Ball(0.058f, kIvory, 5);
    };
    figure.Add("head", Skull(kArcane));
    // Spine first, then three ribs at 0.14, 0.24 and 0.34, flattened from front to back.
    figure.Add("chest",
               Rod({0, -0.05f, -0.06f}, {0, 0.48f, -0.04f}, 0.04f, 0.04f, kIvory) +
                   Hoop(0.17f, 0.03f, kIvory, 8).Scale({1.1f, 1, 0.75f}).At({0, 0.14f, 0}).Repeat(3, {0, 0.1f, 0}));
    figure.Add("hips", Skirt(0x54485c, kRust, 0.16f).Scale({0.8f, 1, 0.8f}) + Ball({0.16f, 0.07f, 0.13f}, kIvory));
    figure.AddPair("arm", limb(0.21f));
    figure.AddPair("forearm", limb(0.21f));
    figure.AddPair("hand", Ball(0.065f, kIvory));
    figure.AddPair("leg", limb(0.26f));
    // The knee is 0.32 above the ground, so the foot at -0.32 rests at height 0 and the 0.28 shin
    // stops just inside it.
    figure.AddPair("shin", limb(0.28f) + Dome({0.07f, 0.07f, 0.14f}, kIvory, 6).At({0, -0.32f, 0.05f}));
    if (style == Style::Bow) {
        figure.Add("head", Hood(0x485c50).Scale(0.94f));
        // Brought 0.08 forward, nearer to the thin spine.
        figure.Add("chest", Quiver().At({0, 0, 0.08f}));
        Hold(figure, "hand_l", Bow(kDarkWood, kIvory));
    } else {
        // Added to the right arm alone, unlike the lich's pair.
        figure.Add("arm_r", Pauldron(kRust, kIron));
        Hold(figure, "hand_r", Sword(0xa8a098, kRust));
        Hold(figure, "hand_l", Shield(kDarkWood, kIron).Scale(0.85f));
    }
    return figure;
}

Figure Golem() {
    constexpr Rgb kMoss = 0x6c9c44;
    // Fists fights without gear: its plain and heavy blows are both Slam.
    Figure figure = BipedRig(Style::Fists);
    // Darker stone below, with the given colour on top, and an uneven surface. Passing moss as the
    // top makes the head and upper arms look overgrown.
    const auto rock = [](Vec3 radii, Rgb top = kStone) {
        return Ball(radii, Darker(kStone, 0.3f), 7).Shade(top).Rough(0.022f);
    };
    figure.Add("chest", rock({0.38f, 0.33f, 0.29f}).At({0, 0.24f, 0}) +
                            Gem(0.09f, 0.24f, kArcane).At({0, 0.24f, 0.27f}).Glow() +
                            Gem(0.07f, 0.45f, kArcane).Turn({-35, 0, -20}).At({0.13f, 0.48f, -0.22f}).Paired().Glow());
    figure.Add("head", rock({0.18f, 0.17f, 0.18f}, kMoss).At({0, 0.16f, 0.1f}) +
                           GlowingEyes({0.07f, 0.17f, 0.265f}, 0.042f, kArcane));
    figure.Add("hips", rock({0.23f, 0.15f, 0.19f}));
    figure.AddPair("arm", rock({0.2f, 0.19f, 0.2f}, kMoss).At({0.16f, 0.04f, 0}));
    figure.AddPair("forearm", rock({0.13f, 0.18f, 0.13f}).At({0.18f, -0.04f, 0}));
    figure.AddPair("hand", rock({0.18f, 0.19f, 0.18f}).At({0.18f, -0.1f, 0}));
    figure.AddPair("leg", rock({0.13f, 0.18f, 0.13f}).At({0.05f, -0.12f, 0}));
    figure.AddPair("shin", rock({0.16f, 0.18f, 0.2f}).At({0.07f, -0.16f, 0.03f}));
    // Runs on the clips the rig has already made, by reference so that the change stays in the
    // figure. The prefix matches "skill" and its numbered variants, so those shake the camera at
    // the moment of the hit and the attack clips don't.
    for (Motion& motion : figure.motions) {
        if (motion.name.starts_with("skill")) motion.Event(kHitMoment, "PlayCameraAni", "shake");
    }
    figure.Resize(2.1f);
    return figure;
}

Figure Lich() {
    constexpr Rgb kShroud = 0x43306c, kBale = 0x70ff9c;
    Figure figure = Body(Style::Staff, {kShroud, kShroud, kInk, kInk, kIvory});
    figure.Add(
        "head",
        Skull(kBale) +
            (Hoop(0.22f, 0.04f, kGold) + Cone(0.055f, 0.24f, kGold, 4).At({0, 0, 0.22f}).Around(6)).At({0, 0.46f, 0}));
    figure.Add("chest",
               Gem(0.07f, 0.2f, kBale).At({0, 0.22f, 0.19f}).Glow() +
                   Plate({{-0.2f, 0.35f}, {0.2f, 0.35f}, {0.46f, 0.9f}, {0, 0.72f}, {-0.46f, 0.9f}}, 0.03f, kCrimson)
                       .Turn({-14, 0, 0})
                       .At({0, 0, -0.1f}));
    figure.Add("hips", Skirt(kShroud, kGold, 0.54f));
    figure.Add("cape", Cape(Darker(kCrimson), 0.98f).Scale({1.3f, 1, 1}));
    figure.AddPair("arm", Pauldron(kIvory, kGold).Scale(1.2f));
    Hold(figure, "hand_r", Staff(kBale, kIvory));
    figure.Resize(1.6f);
    return figure;
}

Figure Dragonling(Rgb hide) {
    constexpr Rgb kBelly = 0xffe6a8;
    Figure figure = FlyerRig(0.55f);
    figure.Add("body", Ball({0.17f, 0.2f, 0.17f}, hide) + Ball({0.125f, 0.15f, 0.1f}, kBelly).At({0, -0.02f, 0.09f}) +
                           Ball({0.06f, 0.06f, 0.09f}, hide).At({0.11f, -0.19f, 0.06f}).Paired() +
                           Rod({0.13f, 0.07f, 0.06f}, {0.13f, 0.01f, 0.19f}, 0.04f, 0.035f, hide).Paired());
    figure.Add("head", (Ball({0.22f, 0.19f, 0.2f}, hide, 10) + Eyes({0.1f, 0.04f, 0.165f}, 0.055f) +
                        Ball({0.12f, 0.08f, 0.11f}, Lighter(hide)).At({0, -0.07f, 0.17f}) +
                        Cone(0.045f, 0.17f, kBelly).Turn({-25, 0, -14}).At({0.1f, 0.14f, -0.03f}).Paired())
                           .At({0, 0.16f, 0.02f}));
    figure.Add("tail", Bend({{0, 0, 0.04f}, {0, -0.07f, -0.16f}, {0, 0.05f, -0.32f}}, 0.08f, 0.02f, hide) +
                           Gem(0.055f, 0.18f, kFlame).At({0, 0.12f, -0.34f}).Glow());
    // The wing is shared with the bat and scaled here instead of resizing the figure: a reach of
    // 0.68 becomes about 0.42. The skin keeps the belly colour in each variant, and just the bone
    // takes the hide's.
    figure.AddPair("wing", Wing(kBelly, hide).Scale(0.62f));
    return figure;
}

}  // namespace vosk::content
