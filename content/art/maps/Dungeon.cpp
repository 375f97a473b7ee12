/*
 * Lays out an indoor map of 64 by 64 units as a plan: open floor, coloured stains, lights, props,
 * gates and lairs. The entry function sets the map's fixed data and hands the same plan to three
 * helpers, which dig the rooms, light them and furnish them. Places are given as (x, z), and much
 * of the layout mirrors about x = 32.5, the middle of the aisle.
 */
#include "content/art/maps/Ids.h"
#include "content/art/maps/MapPlan.h"
#include "content/art/maps/Props.h"

namespace vosk::content {
namespace {

using Role = MapPlan::Role;

constexpr Rgb kCryptStone = 0x9894a8, kBaleFire = 0x70ff9c, kAmethyst = 0xb070ff;

// Neighbouring rectangles must overlap, since only floor connected to the start counts as
// walkable. The aisle begins at z = 14 inside the entrance, which ends at 15, and the wings reach
// 2 units into the cave and the tombs.
void Dig(MapPlan& map) {
    map.open = {
        Region::Rectangle({26, 4}, {39, 15}),  Region::Rectangle({30, 14}, {35, 50}),  // the entrance and the aisle
        Region::Rectangle({23, 22}, {42, 39}), Region::Rectangle({16, 28}, {49, 33}),  // the hall and its wings
        Region::Rectangle({2, 19}, {18, 41}),  Region::Rectangle({47, 19}, {62, 43}),  // the cave and the tombs
        Region::Rectangle({21, 46}, {44, 62}),                                         // the throne room
    };
    map.stains = {{Region::Rectangle({2, 19}, {18, 41}), 0x7880a8, 2},
                  {Region::Rectangle({31, 14}, {34, 59}), 0x8c303c, 0.1f, true}};
}

void Light(MapPlan& map) {
    for (float side : {-1.0f, 1.0f}) {
        for (Vec2 at : {Vec2(4, 12.5f), Vec2(4, 5.5f), Vec2(8, 23.5f), Vec2(8, 37.5f), Vec2(2, 18.5f), Vec2(2, 42.5f)})
            map.Fire(Brazier(kFlame), {32.5f + side * at.x, at.y}, 1.2f, 0xffa838, "fx_fire");
        for (Vec2 at : {Vec2(4, 59.5f), Vec2(9, 49.5f)})
            map.Fire(Brazier(kBaleFire), {32.5f + side * at.x, at.y}, 1.2f, 0x40c880, "fx_fire_green");
    }
    for (Vec2 place : {Vec2(48.5f, 26.5f), Vec2(48.5f, 34.5f), Vec2(55.5f, 41.5f), Vec2(55.5f, 20.5f)})
        map.Fire(Brazier(kArcane), place, 1.2f, 0x4898e0, "fx_fire_blue");
    for (Vec2 place :
         {Vec2(3.5f, 39.5f), Vec2(14.5f, 38.5f), Vec2(4.5f, 29.5f), Vec2(7.5f, 21.5f), Vec2(15.5f, 23.5f)}) {
        map.Put(Crystals(map.dice, kAmethyst), place);
        // Put takes no light, unlike Fire, so each crystal cluster gets its lamp here.
        map.lamps.push_back({OnGround(place, 0.8f), 0x7848b0, 7});
    }
    map.lamps.push_back({{32.5f, 3, 30.5f}, 0x786860, 10});
}

void Furnish(MapPlan& map) {
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {25.5f, 35.5f, 50.5f, 55.5f}) map.Build(Pillar(3.2f, kCryptStone), {32.5f + side * 5, z});
        for (float x : {6.0f, 9.0f}) map.Put(Banner(0x603890), {32.5f + side * x, 61.5f});
    }
    // A span of 6 sets the pillars at x = 29.5 and 35.5, just outside the aisle's 30 to 35, so the
    // way through stays open.
    for (float z : {21.5f, 45.5f}) map.Build(Arch(6, kCryptStone), {32.5f, z});
    for (float z : {23.5f, 28.5f, 33.5f, 38.5f}) map.Put(Tomb(kCryptStone), {60, z}, 90);
    for (Vec2 place : {Vec2(26.5f, 14.5f), Vec2(38.5f, 9.5f), Vec2(23.5f, 35.5f)}) map.Put(Barrel(), place);
    map.Put(Throne(), {32.5f, 60.4f});

    const Region everywhere = Region::Rectangle({0, 0}, {64, 64});
    // Obstacles block the cells they stand in and clutter doesn't. These big rocks stop at x = 16,
    // where the wing enters the cave.
    map.Scatter(Region::Rectangle({2, 19}, {16, 41}), 0.03f, Role::Obstacle,
                [](Dice& dice) { return Rock(dice, 0.8f); });
    map.Scatter(everywhere, 0.02f, Role::Clutter, Bones);
    map.Scatter(everywhere, 0.035f, Role::Clutter, [](Dice& dice) { return Rock(dice, 0.2f); });
}

}  // namespace

MapPlan Dungeon() {
    MapPlan map(kDungeon, "Map_Dungeon", 64, {0x686878, 0x9c98ac, 0x686074, 0x0c0a16, 0x0c0a16, 16, 42, 0.6f});
    map.ground = 0x70747f;
    map.otherGround = 0x888890;
    map.indoors = true;
    map.start = {32, 11};
    map.safe = {Region::Rectangle({26, 4}, {39, 15})};
    // Pairs with the field's gate at (52, 90), which leads to this map's start. Arrivals there
    // appear at (52, 85), 5 units short of that gate.
    map.gates = {{kGateFromDungeon, {32, 6}, kField, {52, 85}}};
    map.lairs = {{kSkeleton, {32, 30}, 7, 7},       {kBat, {10, 34}, 6, 6},
                 {kCaveSlime, {10, 25}, 5, 5},      {kSkeleton, {54, 25}, 4, 4},
                 {kSkeletonArcher, {54, 36}, 5, 5}, {kLich, {32, 55}, 2, 1}};

    Dig(map);
    Light(map);
    Furnish(map);
    return map;
}

}  // namespace vosk::content
