/*
 * Dresses the biped rig and makes the pieces that figures wear. Body returns a rig with torso,
 * limbs, hands and boots already on it; the other functions return loose shapes that the caller
 * adds to the matching bone. Their coordinates are in that bone's space, so a piece put on another
 * bone would sit in the wrong place.
 */
#include "content/art/models/Wardrobe.h"

namespace vosk::content {

Figure Body(Style style, const Outfit& outfit) {
    Figure figure = BipedRig(style);
    // Girth widens the torso and hips but not their height, and depth is kept at 0.8 of the width
    // so the body is not round. The limbs below are not affected by it.
    const Vec3 build{outfit.girth, 1, 0.8f * outfit.girth};
    figure.Add("chest",
               Lathe({{0.19f, -0.04f}, {0.235f, 0.22f}, {0.2f, 0.38f}, {0, 0.47f}}, Darker(outfit.shirt, 0.15f))
                   .Shade(Lighter(outfit.shirt, 0.1f))
                   .Scale(build));
    // Trousers, belt and buckle are scaled together, which keeps the buckle on the front of the
    // belt at any girth.
    figure.Add("hips", (Lathe({{0, -0.13f}, {0.2f, -0.07f}, {0.19f, 0.06f}}, outfit.trousers) +
                        Drum(0.215f, 0.07f, Darker(kLeather)).At({0, 0.03f, 0}) +
                        Box({0.1f, 0.09f, 0.04f}, kGold).At({0, 0.065f, 0.2f}))
                           .Scale(build));
    // Limbs hang from their joint: each rod starts at or near the bone's origin and runs down the
    // negative y axis.
    figure.AddPair("arm", Rod({}, {0, -0.21f, 0}, 0.085f, 0.07f, outfit.sleeves));
    figure.AddPair("forearm", Rod({}, {0, -0.15f, 0}, 0.065f, 0.08f, outfit.sleeves));
    figure.AddPair("hand", Ball(0.08f, outfit.hands));
    figure.AddPair("leg", Rod({}, {0, -0.26f, 0}, 0.1f, 0.08f, outfit.trousers));
    figure.AddPair("shin", Rod({0, -0.02f, 0}, {0, -0.26f, 0}, 0.098f, 0.08f, outfit.boots) +
                               Dome({0.1f, 0.13f, 0.16f}, outfit.boots, 6).At({0, -0.32f, 0.05f}));
    return figure;
}

// Parts are placed around the middle of the head, and the final offset moves them all into the
// bone's space.
Shape Face(Rgb iris, Rgb skin) {
    const Shape cheeks = Ball({0.045f, 0.026f, 0.015f}, Blend(skin, 0xff6060, 0.35f), 5).Turn({14, 36, 0});
    return (Ball({0.31f, 0.29f, 0.29f}, skin) + Eyes({0.115f, -0.02f, 0.255f}, 0.062f, iris) +
            cheeks.At({0.18f, -0.1f, 0.205f}).Paired() +
            Ball({0.035f, 0.014f, 0.015f}, 0x9c4840, 5).At({0, -0.135f, 0.248f}))
        .At(kHeadCentre);
}

Shape Hair(Rgb color) {
    Shape hair = Ball({0.335f, 0.29f, 0.31f}, Darker(color, 0.15f)).Shade(Lighter(color, 0.15f)).At({0, 0.06f, -0.06f});
    for (float yaw : {-62.0f, -30.0f, 2.0f, 34.0f, 64.0f}) {
        // The outer locks, at -62 and 64 degrees, are longer than the three over the brow.
        const float length = std::abs(yaw) > 50 ? 0.17f : 0.11f;
        // Subtracting the length keeps the upper ends level near 0.27, so longer locks reach
        // further down. The second turn comes after the move and therefore swings the lock around
        // the head.
        hair += Ball({0.095f, length, 0.06f}, color, 6)
                    .Turn({-28, 0, 14})
                    .At({0, 0.27f - length, 0.235f})
                    .Turn({0, yaw, 0});
    }
    return hair.At(kHeadCentre);
}

// Coordinates are already in the bone's space, so no head centre is added. The chin piece ends at
// 0.1 - length: 0.36 reaches down to -0.26. The moustache does not depend on the length.
Shape Beard(Rgb color, float length) {
    return Rod({0, 0.1f, 0.17f}, {0, 0.1f - length, 0.27f}, 0.17f, 0.04f, color) +
           Rod({0.02f, 0.19f, 0.29f}, {0.15f, 0.13f, 0.27f}, 0.04f, 0.02f, Lighter(color, 0.1f)).Paired();
}

Shape PointedEars(Rgb skin, float length) {
    return Cone(0.08f, length, skin, 4).Scale({1, 1, 0.5f}).Turn({0, 15, -68}).At({0.28f, 0.25f, 0.02f}).Paired();
}

Shape PointedHat(Rgb felt, Rgb band) {
    // The bent tip starts at 0.33 with radius 0.16, slightly below and wider than the cone's open
    // end at 0.36 and 0.14, which hides the joint.
    return (Lathe({{0, 0}, {0.5f, -0.03f}, {0.28f, 0.06f}, {0.14f, 0.36f}}, felt, 12).Shade(Lighter(felt, 0.12f)) +
            Bend({{0, 0.33f, 0}, {0.03f, 0.52f, -0.08f}, {0.14f, 0.56f, -0.26f}}, 0.16f, 0.02f, Lighter(felt, 0.12f)) +
            Hoop(0.265f, 0.04f, band, 12).At({0, 0.09f, 0}))
        .Turn({-16, 0, 0})
        .At({0, 0.47f, -0.03f});
}

Shape Helmet(Rgb metal, Rgb trim) {
    // The tilt and offset apply to the dome and its rim alone; the neck guard and the crest are
    // placed separately.
    return (Dome({0.345f, 0.29f, 0.34f}, Darker(metal, 0.12f), 12).Shade(Lighter(metal)) +
            Hoop(0.335f, 0.035f, trim, 12))
               .Turn({-12, 0, 0})
               .At({0, 0.36f, 0}) +
           Ball({0.335f, 0.24f, 0.27f}, Darker(metal, 0.2f), 10).At({0, 0.25f, -0.08f}) +
           Gem(0.06f, 0.2f, trim, 4).Scale({1, 1, 0.5f}).At({0, 0.44f, 0.345f});
}

Shape Hood(Rgb cloth) {
    return Ball({0.37f, 0.36f, 0.33f}, cloth).Shade(Lighter(cloth, 0.15f)).At({0, 0.32f, -0.09f}) +
           Hoop(0.29f, 0.06f, Lighter(cloth, 0.2f)).Turn({98, 0, 0}).At({0, 0.3f, 0.15f}) +
           Cone(0.17f, 0.3f, cloth).Turn({-65, 0, 0}).At({0, 0.48f, -0.27f});
}

Shape Skirt(Rgb cloth, Rgb hem, float length) {
    // Longer skirts spread wider to leave room for the legs: 0.16 gives a hem radius of about
    // 0.285 and 0.52 about 0.386. The first two outline points close the underside.
    const float flare = 0.24f + length * 0.28f;
    return (Lathe({{0, -length}, {flare, -length}, {0.2f, 0.04f}}, Darker(cloth, 0.15f), 10).Shade(cloth) +
            Hoop(flare, 0.028f, hem).At({0, -length, 0}))
        .Scale({1, 1, 0.88f});
}

Shape Cape(Rgb cloth, float length) {
    // The cloth widens from 0.18 to 0.33 on each side, and its middle point hangs 0.06 lower than
    // the corners.
    return Plate({{-0.18f, 0}, {0.18f, 0}, {0.33f, -length}, {0, -length - 0.06f}, {-0.33f, -length}}, 0.02f,
                 Darker(cloth), 0.04f)
        .Shade(cloth)
        .At({0, 0, -0.03f});
}

Shape Pauldron(Rgb metal, Rgb trim) {
    return (Dome({0.15f, 0.13f, 0.15f}, metal, 8) + Hoop(0.145f, 0.022f, trim, 8))
        .Turn({0, 0, -24})
        .At({0.02f, -0.02f, 0});
}

Shape Quiver() {
    // The arrows are set around the quiver's axis before the tilt, so they lean with it.
    return (Drum(0.08f, 0.45f, kLeather, 6) + Gem(0.035f, 0.2f, kIvory, 3).At({0.04f, 0.54f, 0}).Around(3))
        .Turn({0, 0, -28})
        .At({-0.08f, 0.02f, -0.27f});
}

// Girth only moves the apron forward, by 0.21 for each unit; its width stays the same.
Shape Apron(Rgb cloth, float girth) {
    return Plate({{-0.11f, 0.32f}, {0.11f, 0.32f}, {0.19f, -0.3f}, {-0.19f, -0.3f}}, 0.03f, cloth, 0.02f)
        .Turn({-8, 0, 0})
        .At({0, 0, 0.21f * girth});
}

}  // namespace vosk::content
