/*
 * Checks that solid shapes face outwards, that a map's walk grid holds only cells that can be
 * reached from its start, and that a played tune keeps its timing and pitch.
 */
#include <gtest/gtest.h>

#include "content/art/kit/Glb.h"
#include "content/art/maps/Props.h"
#include "content/art/maps/Scenery.h"
#include "content/art/sounds/Synth.h"

namespace vosk::content {
namespace {

TEST(ArtKit, SolidsFaceOutwardsHoweverTheyAreMirrored) {
    const std::vector<Vec2> clockwise{{-1, -1}, {0, 1}, {1, -1}};
    const Shape solids[] = {Ball(1, 0),
                            Box({1, 2, 3}, 0),
                            Gem(1, 2, 0),
                            Plate(clockwise, 1, 0),
                            Ball(1, 0).Scale({-1, 1, 1}),
                            Rod({0, 0, -1}, {0, 0, 1}, 1, 1, 0)};
    for (const Shape& solid : solids) {
        // The origin lies inside each solid, so a face looks outwards just when its normal and its
        // vertex's position have a positive dot product. Scaling by -1 reverses the winding, which
        // would otherwise turn the normals inwards.
        for (const ShapeVertex& vertex : solid.Flat().vertices)
            ASSERT_GT(glm::dot(vertex.normal, vertex.position), 0) << "solid " << &solid - solids;
    }
}

TEST(ArtMaps, WalkGridFollowsWaterBridgesAndWhatStandsInTheWay) {
    MapPlan map(1, "Test", 32, {});
    map.open = {Region::Rectangle({1, 1}, {31, 31})};
    map.water = {Region::Trail({{-5, 10}, {40, 10}}, 3)};
    map.start = {2, 2};
    map.Put(House(6, 4, 1, 0), {20, 20});
    map.Put(Arch(4, 0), {8.5f, 20.5f});
    map.Put(Barrel(), {4.5f, 4.5f}, 0, MapPlan::Role::Clutter);
    // Works the grid out anew on every call, so the bridge set below takes effect. Cells lie row
    // by row along x: (2, 25) is cell 2 + 25 * 32 = 802.
    const auto walkable = [&](int x, int z) { return WalkCells(map)[x + z * 32] == 1; };
    // The river along z = 10 parts this cell from the start at (2, 2): being open ground is not
    // enough.
    EXPECT_FALSE(walkable(2, 25)) << "the far bank";

    map.bridges = {Region::Rectangle({4, 5}, {7, 15})};
    EXPECT_TRUE(walkable(2, 25));
    EXPECT_FALSE(walkable(9, 10)) << "the river";
    EXPECT_FALSE(walkable(20, 20)) << "inside the house";
    EXPECT_FALSE(walkable(6, 20)) << "a pillar";
    EXPECT_TRUE(walkable(8, 20)) << "under the arch";
    EXPECT_TRUE(walkable(4, 4)) << "clutter";
}

TEST(ArtSounds, NotesHaveTheirPitchAndTime) {
    const Sound sound = Play(Flute, "-:2 Bb3:4", 0.25f);
    int rises = 0;
    for (size_t i = 1; i < kSampleRate; ++i) rises += sound.samples[i - 1] < 0 && sound.samples[i] >= 0;
    // The rest lasts 2 * 0.25 = 0.5 seconds, so the first second holds half a second of Bb3 at
    // about 233 Hz, or some 116 rises through zero.
    EXPECT_NEAR(rises, 233 / 2, 2);
    EXPECT_THROW(Play(Flute, "H4", 1), std::invalid_argument);
}

}  // namespace
}  // namespace vosk::content
