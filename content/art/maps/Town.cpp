/*
 * Lays out one 64-cell map as data: streets and water first, then buildings, props, people, a gate
 * and random planting. The three helpers write into the same MapPlan that Town creates and
 * returns. LayStreets has to run before the planting, which takes its area from the open region
 * set there. Flat positions are x and z in cells; a 3D point puts the height between the two.
 */
#include "content/art/maps/Ids.h"
#include "content/art/maps/MapPlan.h"
#include "content/art/maps/Props.h"

namespace vosk::content {
namespace {

using Role = MapPlan::Role;

constexpr Rgb kRedTiles = 0xd0583c, kBlueTiles = 0x4878c4, kGreenTiles = 0x3c9c88, kThatch = 0xd8a850;

void LayStreets(MapPlan& map) {
    map.open = {Region::Rectangle({6, 8}, {58, 56}, 7)};
    map.water = {Region::Disc({50, 16}, 3.5f), Region::Disc({53, 18}, 3)};
    map.Road(Region::Trail({{32, 26}, {31, 18}, {24, 15}, {15, 16}}, 2.6f));
    map.Road(Region::Trail({{31, 20}, {38, 17}, {44, 17}}, 2));
    // Starts at the gate, z 54, and ends at z 78, beyond the 64-cell edge, so the street runs off
    // the map instead of stopping in sight.
    map.Road(Region::Trail({{32, 54}, {32, 66}, {35, 78}}, 3.5f));
    map.Pave(Region::Disc({32, 32}, 8.5f));
    map.Pave(Region::Rectangle({29.5f, 38}, {34.5f, 56}));
    map.Pave(Region::Rectangle({11, 31}, {53, 35}, 1.5f));
}

void RaiseBuildings(MapPlan& map) {
    map.Build(House(7.6f, 5.6f, 2, kBlueTiles), {24, 45});
    map.Build(House(7.6f, 5.6f, 2, kRedTiles), {40, 45});
    map.Build(House(6.6f, 4.6f, 1, kRedTiles), {15.5f, 39.5f});
    map.Build(House(6.6f, 4.6f, 1, kGreenTiles), {48.5f, 39.5f});
    map.Build(House(5.6f, 3.6f, 1, kThatch), {15, 20});
    map.Build(House(5.6f, 3.6f, 1, kBlueTiles), {47, 25});
    map.Build(Tower(2.2f, 7, 0x7858c0), {50.5f, 48.5f});
    // Mirrors the wall about the street at x 32: gate towers at 27 and 37, ramparts at 17 and 47,
    // end towers at 8 and 56. The gate cell lies between the inner pair, so moving it means moving
    // these too.
    for (float side : {-1.0f, 1.0f}) {
        map.Build(Tower(1.8f, 5.5f, kBlueTiles), {32 + side * 5, 55});
        map.Build(Rampart(18), {32 + side * 15, 55});
        map.Build(Tower(1.6f, 4.5f, kBlueTiles), {32 + side * 24, 54.5f});
        map.Put(Banner(kRoyalBlue), {32 + side * 3.5f, 50.5f});
        for (Vec2 lamp : {Vec2(3.5f, 40.5f), Vec2(6.5f, 26.5f), Vec2(14.5f, 30.5f)})
            map.Put(LampPost(), {32 + side * lamp.x, lamp.y});
    }
}

void Furnish(MapPlan& map) {
    map.Put(Fountain(), {32, 33});
    map.ambience.push_back({"fx_fountain", {32, 1.8f, 33}});
    map.Put(Stall(kCrimson, 0xf04050), {25.5f, 38}, -25);
    map.Put(Stall(0x3c9c58, kGold), {38.5f, 38}, 25);
    map.Put(Anvil(), {12.5f, 36.5f});
    map.Fire(Brazier(kFlame), {9.5f, 35.5f}, 1.2f, kFlame, "fx_fire");
    for (Vec2 place : {Vec2(19.5f, 37.5f), Vec2(22.5f, 38.5f), Vec2(44.5f, 37.5f), Vec2(18.5f, 18.5f)})
        map.Put(Barrel(), place);
    for (Vec2 place : {Vec2(50.5f, 36.5f), Vec2(51.5f, 36.5f), Vec2(41.5f, 38.5f)}) map.Put(Crates(), place);
    map.Put(Crops(6, 3), {23, 20.5f});
    map.Put(Fence(7), {23, 22.5f});
    map.Put(Fence(7), {23, 18.5f});
    // The oaks take the plan's own dice, so adding or moving a draw here can change the look of
    // what is drawn after it.
    for (Vec2 place : {Vec2(21.5f, 27.5f), Vec2(41.5f, 27.5f), Vec2(44.5f, 12.5f), Vec2(17.5f, 46.5f)})
        map.Put(Oak(map.dice, 0xf898c0), place);
}

}  // namespace

MapPlan Town() {
    MapPlan map(kTown, "Map_Town", 64, {0x9c8e74, 0x8c94a8, 0x70705c, 0x5c9ce8, 0xcfe4f0, 34, 90});
    map.ground = 0x579444;
    map.otherGround = 0x78a64c;
    map.start = {32, 27};
    map.safe = {Region::Rectangle({0, 0}, {64, 64})};
    // Seen from the arrival cell, the HUD's minimap and buttons cover the left from the fountain's row up, and the
    // quest panel the right above the street: the townspeople stand where their name plates stay clear of both.
    map.npcs = {{kElder, {29, 30}},  {kMerchant, {40, 29}}, {kTrader, {38, 27}},    {kSmith, {11, 35}},
                {kKeeper, {43, 27}}, {kScholar, {27, 40}},  {kWayfinder, {35, 29}}, {kGuard, {30, 46}},
                {kGuard, {34, 46}},  {kVillager, {27, 20}}};
    map.gates = {{kGateToField, {32, 54}, kField, {48, 13}}};

    LayStreets(map);
    RaiseBuildings(map);
    Furnish(map);

    // A reference into map.open: the vector must not be empty here, nor be reassigned or grown
    // while the reference is in use.
    const Region& everywhere = map.open.front();
    map.Scatter(everywhere, 0.012f, Role::Obstacle, [](Dice& dice) { return Oak(dice, 0x54a844); });
    map.Scatter(everywhere, 0.03f, Role::Obstacle, Bush);
    map.Scatter(everywhere, 0.07f, Role::Clutter, Flowers);
    map.Scatter(everywhere, 0.25f, Role::Clutter, [](Dice& dice) { return Tuft(dice, 0x5c9844); });
    // About one tree in five is an oak, the rest pines.
    map.Forest([](Dice& dice) { return dice.Chance(0.2f) ? Oak(dice, 0x54a844) : Pine(dice); });
    return map;
}

}  // namespace vosk::content
