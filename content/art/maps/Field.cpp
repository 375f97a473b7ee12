/*
 * Lays out the outdoor map, 96 units square, as a plan of clearings, a river, roads, camps, ruins
 * and vegetation. The entry function sets the fixed data and passes one plan through helpers that
 * shape the land, pitch the camps, raise the ruins and plant the rest. The named centres are
 * shared by the helpers, so moving one shifts its clearing and the props placed around it, but not
 * the roads, gates or lairs, which have their own coordinates.
 */
#include "content/art/maps/Ids.h"
#include "content/art/maps/MapPlan.h"
#include "content/art/maps/Props.h"

namespace vosk::content {
namespace {

using Role = MapPlan::Role;

constexpr Vec2 kMeadow{48, 26}, kGrove{20, 30}, kPasture{76, 28}, kWoods{20, 66}, kCamp{74, 64}, kRuins{22, 86},
    kGraveyard{52, 84};

void LayLand(MapPlan& map) {
    // Each disc overlaps a neighbour, which keeps the clearings connected on foot. The tightest
    // link is the graveyard's: its centre is about 26.3 from (48, 58), against radii of 11 + 19 =
    // 30.
    map.open = {Region::Disc(kMeadow, 20),  Region::Disc(kGrove, 15),    Region::Disc(kPasture, 16),
                Region::Disc({48, 58}, 19), Region::Disc(kWoods, 15),    Region::Disc(kCamp, 16),
                Region::Disc(kRuins, 9),    Region::Disc(kGraveyard, 11)};
    // The river starts and ends beyond the map's edges at 0 and 96, so neither end shows.
    map.water = {
        Region::Trail({{-20, 52}, {12, 46}, {32, 50}, {42, 46}, {56, 46}, {72, 44}, {90, 50}, {120, 44}}, 4.5f)};
    // Makes the crossing walkable despite the water. It has to contain the bridge model, which is
    // 4.6 by 9 about (48.5, 46) and so covers x from 46.2 to 50.8 and z from 41.5 to 50.5.
    map.bridges = {Region::Rectangle({46, 41}, {51, 51})};
    map.stains = {{Region::Disc(kGrove, 11), 0x42804e, 4},
                  {Region::Disc(kPasture, 11), 0x9ca048, 4},
                  {Region::Disc(kWoods, 12), 0x3e7446, 4},
                  {Region::Disc(kCamp, 8), 0x8c7450, 2, true},
                  {Region::Disc(kGraveyard, 10), 0x748070, 4}};
    map.Road(Region::Trail({{48, 8}, {48, 18}, {45, 28}, {48.5f, 38}, {48.5f, 54}, {53, 66}, {52, 78}, {52, 90}}, 3));
    map.Road(Region::Trail({{46, 26}, {36, 29}, {24, 28}}, 2));
    map.Road(Region::Trail({{47, 22}, {60, 25}, {72, 27}}, 2));
    map.Road(Region::Trail({{50, 58}, {60, 59}, {68, 62}}, 2));
    map.Road(Region::Trail({{49, 57}, {36, 62}, {23, 66}, {21, 74}, {22, 82}}, 2));
    map.Put(Bridge(9, 4.6f), {48.5f, 46});
}

void PitchCamps(MapPlan& map) {
    map.Put(Tent(kIvory), {42.5f, 16.5f}, -20);
    map.Fire(Campfire(), {43.5f, 12.5f}, 0.4f, kFlame, "fx_fire");
    map.Put(Banner(kRoyalBlue), {51.5f, 15.5f});
    map.Put(Fence(5), {55, 15.5f});
    map.Put(Crates(), {39.5f, 14.5f});

    map.Fire(Campfire(), kCamp + 0.5f, 0.4f, kFlame, "fx_fire");
    // One bearing gives a tent both its place in the ring and its turn, and the banner stands 22
    // degrees further round.
    for (float bearing : {-50.0f, 0.0f, 45.0f, 95.0f}) {
        map.Put(Tent(0xb87848), kCamp + Heading(bearing) * 8.0f, bearing);
        map.Put(Banner(kCrimson), kCamp + Heading(bearing + 22) * 8.5f);
    }
}

void RaiseRuins(MapPlan& map) {
    map.Pave(Region::Disc(kRuins, 5.5f));
    // Starting at 1 leaves out the pillar at bearing 180, a gap in a ring of eight. Rounding to
    // the middle of a cell keeps a base 0.9 wide from blocking the cells next to it.
    for (int i = 1; i < 8; ++i)
        map.Put(Pillar(map.dice.Between(1, 3.5f), Lighter(kStone)),
                glm::floor(kRuins + Heading(180 + i * 45) * 7.0f) + 0.5f);
    map.Build(Arch(5, kStone), {52.5f, 76.5f});
    for (float side : {-3.0f, 3.0f}) map.Fire(Brazier(kArcane), {52.5f + side, 90.5f}, 1.2f, kArcane, "fx_fire_blue");
    map.Scatter(Region::Disc(kGraveyard, 9), 0.02f, Role::Obstacle, DeadTree);
    map.Scatter(Region::Disc(kGraveyard, 9), 0.12f, Role::Obstacle, Gravestone);
}

void Plant(MapPlan& map) {
    // Ends at z = 76, short of the ruins, which begin at 77.
    const Region everywhere = Region::Rectangle({0, 0}, {96, 76});
    map.Scatter(Region::Disc(kWoods, 15), 0.035f, Role::Obstacle, Pine);
    map.Scatter(Region::Disc(kPasture, 16), 0.01f, Role::Obstacle, [](Dice& dice) { return Oak(dice, 0xe88c34); });
    map.Scatter(everywhere, 0.006f, Role::Obstacle, [](Dice& dice) { return Oak(dice, 0x54a844); });
    map.Scatter(everywhere, 0.007f, Role::Obstacle, [](Dice& dice) { return Rock(dice, 0.9f); });
    map.Scatter(everywhere, 0.01f, Role::Obstacle, Bush);
    map.Scatter(Region::Disc(kGrove, 13), 0.08f, Role::Clutter, Toadstool);
    map.Scatter(Region::Disc(kMeadow, 20), 0.05f, Role::Clutter, Flowers);
    map.Scatter(everywhere, 0.015f, Role::Clutter, Flowers);
    map.Scatter(everywhere, 0.008f, Role::Clutter, [](Dice& dice) { return Rock(dice, 0.2f); });
    map.Scatter(everywhere, 0.3f, Role::Clutter, [](Dice& dice) { return Tuft(dice, 0x58923f); });
    // The second roll is made only when the first fails: 12% rocks, 15% of the other 88% or about
    // 13% oaks, and pines for the remaining 75%.
    map.Forest([](Dice& dice) {
        return dice.Chance(0.12f) ? Rock(dice, 1.6f) : dice.Chance(0.15f) ? Oak(dice, 0x54a844) : Pine(dice);
    });
}

}  // namespace

MapPlan Field() {
    MapPlan map(kField, "Map_Field", 96, {0xa09070, 0x8890a4, 0x6c7058, 0x5c9ce8, 0xc8e0e4, 30, 75});
    map.ground = 0x4f8c42;
    map.otherGround = 0x76a048;
    map.start = {48, 13};
    map.safe = {Region::Disc({46, 12}, 7)};
    map.npcs = {{kScout, {45, 14}}};
    // The road laid from (48, 8) to (52, 90) joins these two gates, so move them together.
    map.gates = {{kGateToTown, {48, 8}, kTown, {32, 49}}, {kGateToDungeon, {52, 90}, kDungeon, {32, 11}}};
    map.lairs = {{kSlime, {53, 26}, 6, 7},   {kSlime, {41, 33}, 6, 6},        {kMushroom, {22, 30}, 9, 10},
                 {kBoar, {76, 28}, 10, 9},   {kWolf, {22, 66}, 10, 9},        {kGoblin, {62, 60}, 6, 5},
                 {kGoblin, {73, 61}, 6, 5},  {kGoblinArcher, {76, 66}, 4, 4}, {kGolem, {22, 86}, 2, 1},
                 {kSkeleton, {52, 82}, 5, 3}};

    LayLand(map);
    PitchCamps(map);
    RaiseRuins(map);
    Plant(map);
    return map;
}

}  // namespace vosk::content
