/*
 * Assembles buildings, furniture and other props for the maps out of the kit's basic shapes. Each
 * function returns a new shape made by summing coloured pieces, with the larger ones built from
 * the smaller: a house stacks facades, which hold windows and a door, and sets a roof on top.
 * Models stand on or about the origin, and those with a front show it towards -z, so a map only
 * has to turn and move them. Modifiers apply from left to right, and a modifier affects just the
 * piece it is called on.
 */
#include "content/art/maps/Props.h"

namespace vosk::content {
namespace {

constexpr Rgb kPlaster = 0xf2e4c4;
constexpr Rgb kWindowLight = 0xffdc88;
constexpr Rgb kPoolWater = 0x58b8e0;
constexpr float kStorey = 2.5f;

/// A board that faces -z, standing on the origin.
Shape Board(float width, float height, Rgb color) {
    Shape board;
    board.AddFace({{-width / 2, 0, 0}, {-width / 2, height, 0}, {width / 2, height, 0}, {width / 2, 0, 0}}, color);
    return board;
}

// The layers step towards the viewer, from z = -0.03 to -0.05, so that they don't compete for the
// same depth. One pane, paired and then repeated, makes four.
Shape Window(Rgb shutters) {
    return Board(0.8f, 0.9f, kDarkWood).At({0, 0, -0.03f}) +
           Board(0.28f, 0.33f, kWindowLight).At({0.17f, 0.09f, -0.05f}).Paired().Repeat(2, {0, 0.39f, 0}).Glow() +
           Board(0.22f, 0.9f, shutters).At({0.52f, 0, -0.05f}).Paired() +
           Block({0.95f, 0.14f, 0.3f}, kWood).At({0, -0.14f, -0.1f});
}

Shape Door() {
    const std::vector<Vec2> outline{{-0.55f, 0},  {0.55f, 0},    {0.55f, 1.55f},
                                    {0.3f, 1.9f}, {-0.3f, 1.9f}, {-0.55f, 1.55f}};
    return Plate(outline, 0.24f, kDarkWood).Scale({1.2f, 1.07f, 1}) + Plate(outline, 0.3f, kWood) +
           Gem(0.06f, 0.12f, kGold, 4).At({0.35f, 0.95f, -0.18f}) + Block({1.6f, 0.14f, 0.9f}, kStone);
}

/// The timbers and windows of one storey of one wall.
Shape Facade(float width, bool hasDoor, Rgb shutters) {
    // Setting the lowest bit makes the count odd, so that a wall with a door has a middle bay. A
    // width of 8 gives 4 and then 5 bays of 1.6; the door takes bay 2, whose centre is x = 0, and
    // so needs no offset.
    const int bays = std::max(1, SaturatingCast(width / 2)) | (hasDoor ? 1 : 0);
    const float bay = width / bays;
    Shape facade = Block({width + 0.2f, 0.2f, 0.16f}, kDarkWood).At({0, kStorey - 0.2f, 0}) +
                   Block({0.2f, kStorey, 0.14f}, kDarkWood).At({-width / 2, 0, 0}).Repeat(bays + 1, {bay, 0, 0});
    for (int i = 0; i < bays; ++i) {
        const float x = (i + 0.5f) * bay - width / 2;
        facade += hasDoor && i == bays / 2 ? Door() : Window(shutters).At({x, 1.05f, 0});
    }
    return facade;
}

/// Its ridge runs along x.
Shape Roof(float width, float depth, Rgb tiles) {
    constexpr int kCourses = 5;
    const float rise = depth * 0.42f;
    // Carries the slope half a unit past the wall whatever the depth: at a depth of 5 the factor
    // is 1.2, and five courses end at z = -3 where the wall is at -2.5.
    const Vec3 step = Vec3(0, -rise, -depth / 2) * (1 + 1 / depth) / static_cast<float>(kCourses);
    const int across = SaturatingCast(width * 0.8f);
    const float tileWidth = (width + 0.9f) / across;
    Shape slope;
    for (int course = 0; course < kCourses; ++course) {
        for (int i = 0; i < across; ++i) {
            const Vec3 left =
                Vec3((i - across / 2.0f) * tileWidth, rise + 0.05f, 0) + step * static_cast<float>(course);
            const Vec3 right = left + Vec3(tileWidth, 0, 0), lip(0, 0.11f, 0);
            const Rgb tile = Darker(tiles, 0.08f + 0.08f * Speckle(left));
            // The lower edge is lifted by the lip while the next course starts without it, which
            // leaves a step. The darker second face closes that step.
            slope.AddFace({left, right, right + step + lip, left + step + lip}, tile);
            slope.AddFace({left + step + lip, right + step + lip, right + step, left + step}, Darker(tile, 0.45f));
        }
    }
    return slope.Around(2) + Plate({{-depth / 2, 0}, {depth / 2, 0}, {0, rise}}, width, kPlaster).Turn({0, 90, 0}) +
           Box({width + 1.1f, 0.2f, 0.26f}, Darker(tiles, 0.35f)).At({0, rise + 0.1f, 0}) +
           (Block({0.7f, 1.6f, 0.7f}, kStone) + Block({0.85f, 0.16f, 0.85f}, kIron).At({0, 1.6f, 0}))
               .At({width * 0.28f, rise - 0.9f, 0.7f});
}

// The lift comes before the scaling and so shrinks with the flame: at size 0.9 it is 0.135.
Shape Flame(Rgb color, float size) { return Gem(0.22f, 0.8f, color).At({0, 0.15f, 0}).Scale(size).Glow(); }

}  // namespace

Shape House(float width, float depth, int floors, Rgb roof) {
    const float height = floors * kStorey;
    Shape house = Block({width, height, depth}, Darker(kPlaster, 0.15f)).Shade(kPlaster) +
                  Block({width + 0.2f, 0.6f, depth + 0.2f}, Darker(kStone, 0.15f)) +
                  Roof(width, depth, roof).At({0, height, 0});
    for (int floor = 0; floor < floors; ++floor) {
        house += Facade(width, floor == 0, roof).At({0, floor * kStorey, -depth / 2});
        // A facade is built facing -z, so the quarter turn lays it along the side wall and Paired
        // mirrors it onto the opposite one. The back wall stays bare.
        house += Facade(depth, false, roof).Turn({0, -90, 0}).At({width / 2, floor * kStorey, 0}).Paired();
    }
    return house;
}

// The profile has to rise from 1.2 to `height - 1`, so the height must be above 2.2. The roof's
// tip is two radii above the wall and the flagpole starts at 1.9, which sinks its foot into the
// cone.
Shape Tower(float radius, float height, Rgb roof) {
    return Lathe({{radius * 1.12f, -0.3f},
                  {radius, 1.2f},
                  {radius, height - 1},
                  {radius * 1.18f, height - 0.6f},
                  {radius * 1.18f, height}},
                 Darker(kStone, 0.2f), 10)
               .Shade(Lighter(kStone, 0.3f))
               .Flat(0.05f) +
           Cone(radius * 1.42f, radius * 2, Darker(roof, 0.15f), 10).Shade(Lighter(roof, 0.15f)).At({0, height, 0}) +
           Board(0.35f, 0.9f, kWindowLight).At({0, height * 0.55f, -radius}).Around(5).Glow() +
           (Drum(0.04f, 1.3f, kDarkWood, 4) + Plate({{0, 1.3f}, {0, 0.8f}, {1, 1.05f}}, 0, kGold))
               .At({0, height + radius * 1.9f, 0});
}

Shape Rampart(float length) {
    // Starting at -0.75 * (merlons - 1) centres the row: a length of 9 gives 6 merlons, from x =
    // -3.75 to 3.75.
    const int merlons = SaturatingCast(length / 1.5f);
    return Block({length, 3, 1.4f}, Darker(kStone, 0.25f)).Shade(Lighter(kStone, 0.15f)) +
           Block({length, 0.25f, 1.7f}, Lighter(kStone, 0.2f)).At({0, 3, 0}) +
           Block({0.8f, 0.6f, 0.4f}, kStone).At({-0.75f * (merlons - 1), 3.25f, -0.65f}).Repeat(merlons, {1.5f, 0, 0});
}

Shape Stall(Rgb awning, Rgb wares) {
    // The repeat step also climbs 0.3, so the rear posts reach 2.6 and the front ones 2.3,
    // following the tilt of the awning.
    Shape stall = Block({2.8f, 0.8f, 1.3f}, kWood) + Block({3, 0.08f, 1.5f}, Lighter(kWood)).At({0, 0.8f, 0}) +
                  Block({0.12f, 2.3f, 0.12f}, kDarkWood).At({1.4f, 0, -0.65f}).Paired().Repeat(2, {0, 0.3f, 1.3f}) +
                  Ball(0.16f, wares, 6).At({-1, 1, -0.45f}).Repeat(6, {0.4f, 0, 0});
    for (int stripe = 0; stripe < 7; ++stripe) {
        const Rgb cloth = stripe % 2 ? kIvory : awning;
        // Tilting a cloth 1.9 deep by 14 degrees drops its front edge by about 0.23 and brings it
        // to z = -0.92, where the hanging strip's top edge meets it. Change the tilt or the depth
        // and the strip must move too.
        stall +=
            (Box({0.46f, 0.05f, 1.9f}, cloth).Turn({-14, 0, 0}) + Board(0.46f, 0.25f, cloth).At({0, -0.47f, -0.92f}))
                .At({(stripe - 3) * 0.46f, 2.5f, 0});
    }
    return stall;
}

Shape Fountain() {
    const Rgb marble = Lighter(kStone, 0.45f);
    // The basin's profile climbs the outside, crosses the rim and comes down the inside. The
    // water's radius of 2.25 tucks its edge into the wall at 2.2, and its centre is 0.01 higher
    // than its edge so that Shade has a height to work over and lightens the middle.
    return Lathe({{2.7f, 0}, {2.55f, 0.6f}, {2.2f, 0.6f}, {2.2f, 0.3f}}, marble, 12).Flat(0.04f) +
           Lathe({{2.25f, 0.4f}, {0, 0.41f}}, Darker(kPoolWater, 0.15f), 12).Shade(Lighter(kPoolWater, 0.4f)) +
           Lathe({{0.6f, 0.3f}, {0.3f, 0.9f}, {0.35f, 1.3f}, {1.1f, 1.7f}, {0.95f, 1.72f}, {0.9f, 1.6f}}, marble)
               .Flat(0.04f) +
           Patch(0.95f, kPoolWater, 8).At({0, 1.66f, 0}) + Gem(0.36f, 1.5f, kArcane, 6).At({0, 2.6f, 0}).Glow();
}

Shape Tent(Rgb canvas) {
    // The dark opening leans by 33 degrees because that is the slope of a cone 1.9 wide and 2.9
    // high (1.9 / 2.9 is about tan 33). It must follow any change to the cone.
    return Cone(1.9f, 2.9f, Darker(canvas), 7).Shade(canvas).Flat(0.08f) +
           Rod({0.3f, 2.2f, 0}, {-0.3f, 3.4f, 0}, 0.05f, 0.04f, kDarkWood, 4).Around(3) +
           Plate({{-0.55f, 0}, {0.55f, 0}, {0, 1.7f}}, 0.2f, kInk).Turn({33, 0, 0}).At({0, 0, -1.85f});
}

Shape Bridge(float length, float width) {
    // The spacing divides by `posts - 1`, so the length must allow at least two posts. A length of
    // 8 gives 5 posts, 2 apart.
    const int posts = SaturatingCast(length / 2) + 1;
    Shape bridge =
        (Block({0.22f, 1.9f, 0.22f}, kDarkWood).At({0, -1, -length / 2}).Repeat(posts, {0, 0, length / (posts - 1)}) +
         Box({0.14f, 0.12f, length}, kWood).At({0, 0.72f, 0}))
            .At({width / 2, 0, 0})
            .Paired();
    for (float z = 0.25f - length / 2; z < length / 2; z += 0.5f)
        bridge += Box({width + 0.3f, 0.12f, 0.46f}, Lighter(kWood, 0.15f + 0.1f * Speckle(Vec3(z)))).At({0, -0.04f, z});
    return bridge;
}

// One post more than the length closes both ends: a length of 5 puts 6 posts from x = -2.5 to 2.5.
Shape Fence(int length) {
    return Block({0.14f, 0.9f, 0.14f}, kWood).At({-length / 2.0f, 0, 0}).Repeat(length + 1, {1, 0, 0}) +
           Box({length, 0.1f, 0.06f}, Lighter(kWood, 0.2f)).At({0, 0.36f, -0.08f}).Repeat(2, {0, 0.32f, 0});
}

Shape Crops(int width, int depth) {
    const Shape pumpkin = Ball({0.28f, 0.21f, 0.28f}, 0xd86818, 6).Shade(0xffa030).At({0, 0.26f, 0}) +
                          Cone(0.06f, 0.16f, 0x3c7830, 3).At({0, 0.44f, 0});
    // Plants stand in the middle of unit cells: a width of 4 puts them at -1.5, -0.5, 0.5 and 1.5.
    const Shape row =
        Block({width, 0.1f, 0.7f}, kDarkWood) + pumpkin.At({0.5f - width / 2.0f, 0, 0}).Repeat(width, {1, 0, 0});
    return row.At({0, 0, 0.5f - depth / 2.0f}).Repeat(depth, {0, 0, 1});
}

Shape Pillar(float height, Rgb stone) {
    return Block({0.9f, 0.35f, 0.9f}, Darker(stone, 0.15f)) +
           Lathe({{0.38f, 0.3f}, {0.34f, height / 2}, {0.32f, height}}, stone).Flat(0.08f) +
           Block({0.85f, 0.25f, 0.85f}, Lighter(stone, 0.1f)).At({0, height, 0});
}

// `span` is measured between the pillars' centres. A pillar's capital adds 0.25 to its height, so
// the lintel rests at 3.2 + 0.25 = 3.45 and the gable on top of that at 3.9.
Shape Arch(float span, Rgb stone) {
    return Pillar(3.2f, stone).At({span / 2, 0, 0}).Paired() +
           Block({span + 1.2f, 0.45f, 0.75f}, stone).At({0, 3.45f, 0}) +
           Plate({{-span / 2, 0}, {span / 2, 0}, {0, 0.8f}}, 0.5f, Darker(stone, 0.1f)).At({0, 3.9f, 0});
}

Shape LampPost() {
    return Lathe({{0.18f, 0}, {0.06f, 0.5f}, {0.05f, 2.3f}}, kIron, 5) +
           Lathe({{0.1f, 2.3f}, {0.22f, 2.7f}}, kWindowLight, 4).Glow() + Cone(0.33f, 0.26f, kIron, 4).At({0, 2.7f, 0});
}

Shape Banner(Rgb cloth) {
    return Drum(0.06f, 3.4f, kDarkWood, 5) + Box({1.1f, 0.07f, 0.07f}, kGold).At({0, 3.15f, -0.08f}) +
           Plate({{-0.45f, 3.1f}, {0.45f, 3.1f}, {0.45f, 1.8f}, {0, 1.4f}, {-0.45f, 1.8f}}, 0.02f, cloth)
               .At({0, 0, -0.09f}) +
           Gem(0.24f, 0.7f, kGold, 4).Scale({1, 1, 0.2f}).At({0, 2.4f, -0.11f});
}

Shape Barrel() {
    // The last profile point dips to 0.88 and makes a sunken lid. The staves reach a radius of
    // 0.35 at most under either hoop, so hoops of 0.365 stand out.
    return Lathe({{0.3f, 0}, {0.39f, 0.45f}, {0.3f, 0.9f}, {0, 0.88f}}, kWood).Flat(0.1f) +
           Lathe({{0.365f, 0}, {0.365f, 0.07f}}, kIron).At({0, 0.18f, 0}).Repeat(2, {0, 0.47f, 0});
}

Shape Crates() {
    const Shape crate =
        Block(Vec3(0.76f), Lighter(kWood, 0.2f)) + Block({0.1f, 0.8f, 0.1f}, kDarkWood).At({0.35f, 0, 0.35f}).Around(4);
    return crate + crate.Scale(0.7f).Turn({0, 25, 0}).At({0, 0.76f, 0});
}

Shape Anvil() {
    return Drum(0.36f, 0.4f, kWood, 7) + Block({0.26f, 0.25f, 0.22f}, kIron).At({0, 0.4f, 0}) +
           Plate({{-0.35f, 0.62f}, {0.2f, 0.62f}, {0.48f, 0.82f}, {-0.35f, 0.82f}}, 0.28f, kIron);
}

Shape Campfire() {
    return Ball(0.16f, kStone, 5).Flat().At({0, 0.08f, 0.55f}).Around(8) +
           Rod({0, 0, 0.42f}, {0, 0.4f, 0.05f}, 0.07f, 0.06f, kDarkWood, 4).Around(4) +
           Flame(kFlame, 1).At({0, 0.2f, 0});
}

Shape Brazier(Rgb flame) {
    return Lathe({{0.32f, 0}, {0.12f, 0.25f}, {0.12f, 0.7f}, {0.42f, 1.05f}, {0, 0.95f}}, kIron, 6).Flat() +
           Flame(flame, 0.9f).At({0, 1.05f, 0});
}

// The foot goes 0.1 below the ground because a tilt of 8 degrees lifts a corner by about 0.32 *
// sin 8 = 0.045. The braces matter as well: they fix the order of the three rolls from left to
// right, which parentheses would leave to the compiler.
Shape Gravestone(Dice& dice) {
    return (Plate({{-0.32f, -0.1f}, {0.32f, -0.1f}, {0.32f, 0.75f}, {0.16f, 0.98f}, {-0.16f, 0.98f}, {-0.32f, 0.75f}},
                  0.18f, Darker(kStone))
                .Shade(kStone) +
            Board(0.36f, 0.06f, kIron).At({0, 0.45f, -0.1f}).Repeat(2, {0, 0.16f, 0}))
        .Turn(Vec3{dice.Between(-8, 8), dice.Between(-15, 15), dice.Between(-8, 8)});
}

Shape Tomb(Rgb stone) {
    // The ornament is flattened along z before it is turned, so that it lies along the tomb with
    // its thin side upright.
    return Block({0.9f, 0.65f, 1.8f}, Darker(stone)) +
           Block({1, 0.18f, 1.95f}, Lighter(stone, 0.15f)).At({0, 0.65f, 0}) +
           Gem(0.22f, 1.3f, kGold, 4).Scale({1, 1, 0.3f}).Turn({90, 0, 0}).At({0, 0.84f, 0});
}

Shape Throne() {
    // The crimson back is smaller than the gold one and 0.1 further forward, which leaves a gold
    // border.
    return Block({3.8f, 0.35f, 2.8f}, kIron) + Block({1.8f, 1, 1.4f}, kCrimson) +
           Block({0.35f, 1.5f, 1.6f}, kGold).At({1, 0, 0}).Paired() +
           Plate({{-1.1f, 0}, {1.1f, 0}, {1.2f, 3}, {0, 4.2f}, {-1.2f, 3}}, 0.3f, kGold).At({0, 0, 0.9f}) +
           Plate({{-0.85f, 0}, {0.85f, 0}, {0.92f, 2.85f}, {0, 3.8f}, {-0.92f, 2.85f}}, 0.3f, kCrimson)
               .At({0, 0, 0.8f});
}

}  // namespace vosk::content
