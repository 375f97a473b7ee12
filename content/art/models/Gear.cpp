/*
 * Models hand-held gear, drops and eyes by joining simple coloured shapes with +. A call such as
 * At, Turn or Glow applies to the expression before it, so the parentheses decide whether it
 * affects one part or the whole piece. The functions share no state and return new shapes.
 */
#include "content/art/models/Gear.h"

namespace vosk::content {

// The grip runs from -0.12 to 0.1 around the origin, where the hand closes, and the crossguard at
// 0.12 meets the foot of the blade.
Shape Sword(Rgb blade, Rgb hilt) {
    return Plate({{-0.06f, 0.12f}, {0.06f, 0.12f}, {0.08f, 0.8f}, {0, 1}, {-0.08f, 0.8f}}, 0.01f, blade, 0.025f)
               .Shade(Lighter(blade, 0.6f)) +
           Rod({-0.17f, 0.12f, 0}, {0.17f, 0.12f, 0}, 0.04f, 0.04f, hilt) +
           Rod({0, -0.12f, 0}, {0, 0.1f, 0}, 0.03f, 0.03f, kLeather) + Gem(0.05f, 0.1f, hilt).At({0, -0.15f, 0});
}

Shape Shield(Rgb field, Rgb trim) {
    const std::vector<Vec2> outline{{0, 0.33f},  {0.24f, 0.26f},  {0.22f, -0.1f},
                                    {0, -0.36f}, {-0.22f, -0.1f}, {-0.24f, 0.26f}};
    // One outline serves twice: the field is shrunk to 0.84 and set 0.018 forward, which leaves
    // the trim showing as a rim. The last step moves the whole shield 0.1 ahead of the hand.
    return (Plate(outline, 0.05f, trim) + Plate(outline, 0.03f, field, 0.04f).Scale(0.84f).At({0, 0, 0.018f}) +
            Gem(0.07f, 0.28f, trim, 4).Scale({1.3f, 1, 0.5f}).At({0, 0.02f, 0.06f}))
        .At({0, 0, 0.1f});
}

Shape Bow(Rgb wood, Rgb trim) {
    const Shape limb =
        Bend({{0, 0, 0}, {0, 0.22f, -0.02f}, {0, 0.45f, -0.16f}, {0, 0.6f, -0.17f}}, 0.042f, 0.02f, wood) +
        Gem(0.035f, 0.14f, trim, 4).At({0, 0.63f, -0.16f});
    // The lower limb is the upper one mirrored in y. The string spans 0.57 each way, just short of
    // the limb tips at 0.6, so a longer limb needs a longer string.
    return limb + limb.Scale({1, -1, 1}) + Box({0.012f, 1.14f, 0.012f}, kIvory).At({0, 0, -0.19f});
}

Shape Staff(Rgb crystal, Rgb wood) {
    return Rod({0, -0.7f, 0}, {0, 0.72f, 0}, 0.025f, 0.04f, wood) + Hoop(0.05f, 0.025f, kGold, 6).At({0, 0.68f, 0}) +
           Bend({{0, 0.7f, 0}, {0.14f, 0.84f, 0}, {0.11f, 1.02f, 0}}, 0.03f, 0.01f, kGold).Paired() +
           Gem(0.085f, 0.3f, crystal).At({0, 0.95f, 0}).Glow();
}

Shape Spear() {
    return Rod({0, -0.75f, 0}, {0, 1.1f, 0}, 0.028f, 0.028f, kWood) + Gem(0.09f, 0.42f, kSteel, 4).At({0, 1.22f, 0}) +
           Plate({{0, 1}, {0, 0.76f}, {0.36f, 0.86f}}, 0.01f, kCrimson);
}

Shape Club() {
    return Rod({0, -0.12f, 0}, {0, 0.62f, 0}, 0.035f, 0.12f, kWood).Flat(0.08f) +
           Cone(0.035f, 0.12f, kIvory, 4).Turn({90, 0, 0}).At({0, 0.52f, 0.08f}).Around(5);
}

Shape Hammer() {
    return Rod({0, -0.12f, 0}, {0, 0.5f, 0}, 0.03f, 0.03f, kWood) + Box({0.17f, 0.18f, 0.34f}, kIron).At({0, 0.48f, 0});
}

Shape Book(Rgb cover) {
    return (Box({0.28f, 0.36f, 0.09f}, cover) + Box({0.27f, 0.32f, 0.06f}, kIvory).At({0.015f, 0.025f, 0}) +
            Gem(0.06f, 0.16f, kGold, 4).Scale({1, 1, 0.4f}).At({0, 0, 0.05f}))
        .At({0, 0.12f, 0.06f});
}

Shape Flask(Rgb liquid) {
    return Ball(0.13f, liquid).Shade(Lighter(liquid, 0.4f)).At({0, 0.13f, 0}).Glow() +
           Drum(0.045f, 0.1f, 0xd8f0f4, 6).At({0, 0.24f, 0}) + Drum(0.055f, 0.05f, kWood, 6).At({0, 0.33f, 0});
}

Shape Sack(Rgb cloth) {
    // The outline comes back to the axis at 0.38, below the rim at 0.41, which makes the mouth dip
    // inwards. The cord sits at the narrow neck.
    return Lathe({{0, 0}, {0.17f, 0.02f}, {0.21f, 0.14f}, {0.06f, 0.32f}, {0.12f, 0.41f}, {0, 0.38f}}, cloth) +
           Hoop(0.07f, 0.025f, kGold, 6).At({0, 0.31f, 0});
}

Shape Arrow(Rgb fletching) {
    const Shape vane = Plate({{0, -0.2f}, {0.08f, -0.32f}, {0.08f, -0.44f}, {0, -0.38f}}, 0, fletching);
    return Rod({0, -0.4f, 0}, {0, 0.3f, 0}, 0.016f, 0.016f, kIvory, 4) +
           Cone(0.05f, 0.16f, kSteel, 4).At({0, 0.28f, 0}) + vane.Around(3);
}

Shape Eyes(Vec3 place, float size, Rgb iris) {
    // Turned about its own centre, then moved, then mirrored. Pairing before the move would carry
    // both eyes to the same side.
    return (Ball(Vec3(0.72f, 1, 0.45f) * size, iris) +
            Ball(size * 0.3f, 0xffffff, 4).At(Vec3(0.12f, 0.4f, 0.34f) * size).Glow())
        .Turn({0, 18, 0})
        .At(place)
        .Paired();
}

Shape GlowingEyes(Vec3 place, float size, Rgb color) {
    return Ball(Vec3(1, 0.65f, 0.5f) * size, color, 5).Turn({0, 15, 18}).At(place).Paired().Glow();
}

}  // namespace vosk::content
