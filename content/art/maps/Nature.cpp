#include "content/art/maps/Props.h"

namespace vosk::content {
namespace {

Shape Trunk(float radius, float height, Rgb bark) {
    return Lathe({{radius * 1.4f, -0.4f}, {radius, 0.5f}, {radius * 0.7f, height}}, Darker(bark), 5).Shade(bark);
}

Shape Foliage(Dice& dice, Vec3 radii, Rgb leaves) {
    return Ball(radii, Darker(leaves, 0.4f), 7).Shade(Lighter(leaves, 0.16f)).Rough(radii.x * 0.13f, dice.Below(999));
}

Shape Blade(Rgb root, Rgb tip, float width, float height) {
    Shape blade;
    blade.AddFace({{-width, 0, 0}, {0, height, height * 0.3f}, {width, 0, 0}}, root);
    blade.AddFace({{width, 0, 0}, {0, height, height * 0.3f}, {-width, 0, 0}}, root);
    // Lit like the ground that it grows from.
    for (ShapeVertex& vertex : blade.vertices) vertex.normal = {0, 1, 0};
    return blade.Shade(tip);
}

Shape AnyWay(Dice& dice, const Shape& shape, float smallest, float largest) {
    const float size = dice.Between(smallest, largest);
    return shape.Scale(size).Turn(Vec3(0, dice.Between(0, 360), 0));
}

}  // namespace

Shape Oak(Dice& dice, Rgb leaves) {
    leaves = Blend(leaves, 0xc0c848, dice.Between(0, 0.25f));
    Shape tree = Trunk(0.24f, 2.4f, kWood);
    tree += Foliage(dice, {1.45f, 1.25f, 1.45f}, leaves).At({0, 3.1f, 0});
    tree += Foliage(dice, {1, 0.8f, 1}, leaves).At({1, 2.4f, 0.3f});
    tree += Foliage(dice, {0.9f, 0.75f, 0.9f}, leaves).At({-0.85f, 2.3f, -0.55f});
    return AnyWay(dice, tree, 0.85f, 1.12f);
}

Shape Pine(Dice& dice) {
    const Rgb needles = Blend(0x286848, 0x448c48, dice.Between(0, 1));
    Shape tree = Trunk(0.2f, 1.6f, kDarkWood);
    for (float tier : {0.0f, 1.0f, 2.0f}) {
        tree += Lathe({{1.45f - tier * 0.36f, 0}, {0, 1.9f - tier * 0.15f}}, Darker(needles, 0.3f - tier * 0.1f), 7)
                    .Shade(Lighter(needles, 0.15f))
                    .Flat(0.05f)
                    .Turn(Vec3(0, tier * 25, 0))
                    .At({0, 1.3f + tier * 0.95f, 0});
    }
    return AnyWay(dice, tree, 0.85f, 1.3f);
}

Shape DeadTree(Dice& dice) {
    constexpr Rgb kBark = 0x5c5058;
    return AnyWay(dice,
                  Trunk(0.22f, 1.8f, kBark) +
                      Bend({{0, 1.7f, 0}, {0.4f, 2.5f, 0}, {0.25f, 3.3f, 0.2f}}, 0.16f, 0.02f, kBark) +
                      Bend({{0, 1.5f, 0}, {-0.7f, 2, 0.1f}, {-0.9f, 2.8f, -0.2f}}, 0.12f, 0.02f, kBark) +
                      Rod({0.3f, 2.3f, 0}, {1.1f, 2.6f, -0.3f}, 0.08f, 0.02f, kBark, 4),
                  0.8f, 1.2f);
}

Shape Bush(Dice& dice) {
    Shape bush = Foliage(dice, {0.55f, 0.48f, 0.55f}, 0x4c9c40).At({0, 0.3f, 0});
    if (dice.Chance(0.4f)) bush += Gem(0.07f, 0.12f, 0xf05068, 3).At({0, 0.6f, 0.42f}).Around(5);
    return AnyWay(dice, bush, 0.75f, 1.05f);
}

Shape Rock(Dice& dice, float size) {
    const Shape rock = Ball({1, 0.8f, 0.85f}, Darker(kStone, 0.35f), 6).Shade(kStone).Rough(0.18f, dice.Below(999));
    return AnyWay(dice, rock.At({0, 0.3f, 0}), size * 0.7f, size);
}

Shape Tuft(Dice& dice, Rgb grass) {
    return AnyWay(dice,
                  Blade(Darker(grass, 0.18f), Blend(grass, 0xd8e878, 0.5f), 0.085f, 0.36f).At({0, 0, 0.07f}).Around(3),
                  0.7f, 1.3f);
}

Shape Flowers(Dice& dice) {
    constexpr Rgb kPetals[] = {0xfff8ec, 0xffd848, 0xf888b0, 0xa890f8};
    const Shape bloom = Patch(0.085f, kPetals[dice.Below(std::size(kPetals))], 5).At({0, 0.2f, 0.06f}) +
                        Patch(0.04f, 0xf0a020, 3).At({0, 0.21f, 0.06f}) + Blade(0x3c8030, 0x58a840, 0.03f, 0.2f);
    return AnyWay(dice, bloom + bloom.At({0.3f, -0.04f, 0.1f}) + bloom.At({0.08f, -0.02f, -0.28f}), 0.8f, 1.2f);
}

Shape Toadstool(Dice& dice) {
    return AnyWay(
        dice,
        Lathe({{0.06f, 0}, {0.04f, 0.2f}}, kIvory, 4) + Dome({0.17f, 0.13f, 0.17f}, kCrimson, 6).At({0, 0.17f, 0}),
        0.7f, 1.5f);
}

Shape Crystals(Dice& dice, Rgb color) {
    const Shape shard = Gem(0.2f, 1.7f, Darker(color, 0.2f)).At({0, 0.45f, 0});
    return AnyWay(dice, (shard + shard.Scale(0.6f).Turn({32, 0, 0}).At({0, 0, 0.15f}).Around(3)).Glow(), 0.7f, 1.1f);
}

Shape Bones(Dice& dice) {
    return AnyWay(dice,
                  Ball(0.13f, kIvory, 6).At({0, 0.1f, 0}) + Ball(0.035f, kInk, 4).At({0.05f, 0.14f, 0.1f}).Paired() +
                      Rod({0.2f, 0.03f, -0.2f}, {0.5f, 0.03f, 0.15f}, 0.03f, 0.04f, kIvory, 4) +
                      Rod({0.2f, 0.05f, 0.2f}, {0.55f, 0.05f, -0.1f}, 0.04f, 0.03f, kIvory, 4),
                  0.9f, 1.2f);
}

}  // namespace vosk::content
