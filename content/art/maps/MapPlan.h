#pragma once

#include <functional>
#include <string>

#include "content/art/kit/Noise.h"
#include "content/art/kit/Shape.h"

namespace vosk::content {

// A point of the ground is (x, z) in cells, one unit each. The camera looks north, along +z.
using Cell = glm::ivec2;

inline Vec2 Middle(Cell cell) { return Vec2(cell) + 0.5f; }
inline Vec3 OnGround(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

/// A part of the ground: all that lies within `radius` of a line, or of a rectangle.
class Region {
public:
    static Region Disc(Vec2 centre, float radius) { return {{centre, centre}, radius, false}; }
    /// Its corners are rounded off.
    static Region Trail(std::vector<Vec2> points, float width);
    static Region Rectangle(Vec2 low, Vec2 high, float rounding = 0) {
        return {{low + rounding, high - rounding}, rounding, true};
    }

    /// Negative inside.
    float Distance(Vec2 point) const;

private:
    Region(std::vector<Vec2> points, float radius, bool rectangle)
        : _points(std::move(points)), _radius(radius), _rectangle(rectangle) {}

    std::vector<Vec2> _points;
    float _radius;
    bool _rectangle;
};

/// The distance to the nearest of them.
float Distance(const std::vector<Region>& regions, Vec2 point);

struct Climate {
    Rgb sun, ambientSky, ambientGround, skyTop, fog;
    float fogStart, fogEnd;
    float shadowStrength = 1;
};

/// Everything that is said about a map. Its scene, grids, navigation mesh, minimap and places are all made from this.
struct MapPlan {
    enum class Role {
        Clutter,    ///< Walked over, and too low to cast a shadow.
        Obstacle,   ///< Blocks the cells in which it stands in an actor's way.
        Structure,  ///< An obstacle that is an object of its own, so that it can fade.
    };
    struct Prop {
        Shape shape;
        Vec2 place{};
        Role role;
    };
    struct Stain {
        Region region;
        Rgb color;
        float softness;
        bool bare = false;  ///< Nothing is scattered on it.
    };
    struct Lamp {
        Vec3 position{};
        Rgb color;
        float reach;
    };
    /// A template from the effects' folder that plays all the time.
    struct Ambience {
        std::string effect;
        Vec3 position{};
    };
    struct Npc {
        int id;
        Cell cell;
    };
    struct Gate {
        int npc;
        Cell cell;
        int map;
        Cell arrival;
    };
    struct Lair {
        int monster;
        Cell cell;
        int radius, count;
    };

    MapPlan(int id, std::string scene, int size, Climate climate)
        : id(id), scene(std::move(scene)), size(size), climate(climate) {}

    int id;
    std::string scene;
    int size;
    Climate climate;
    /// Two tones that the ground wanders between.
    Rgb ground = 0, otherGround = 0;
    /// Flagstones between walls, in place of land between hills.
    bool indoors = false;
    Cell start;

    /// Level ground, where actors may walk. They stand at height 0 everywhere.
    std::vector<Region> open;
    std::vector<Region> water, bridges, safe;
    std::vector<Stain> stains;
    std::vector<Prop> props;
    /// Their light is painted into the scenery.
    std::vector<Lamp> lamps;
    std::vector<Ambience> ambience;
    std::vector<Npc> npcs;
    std::vector<Gate> gates;
    std::vector<Lair> lairs;
    Dice dice{1};

    float Height(Vec2 point) const;

    void Put(const Shape& shape, Vec2 place, float yaw = 0, Role role = Role::Obstacle);
    void Build(const Shape& shape, Vec2 place, float yaw = 0) { Put(shape, place, yaw, Role::Structure); }
    void Road(const Region& region);
    void Pave(const Region& region);
    /// Puts a burning thing whose flame is `height` above the ground.
    void Fire(const Shape& shape, Vec2 place, float height, Rgb light, const std::string& effect);
    /// Puts something on about `density` of the free cells of the region. Call it after all that is placed by hand.
    void Scatter(const Region& region, float density, Role role, const std::function<Shape(Dice&)>& make);
    /// Covers the hills near the open ground.
    void Forest(const std::function<Shape(Dice&)>& make);

private:
    bool IsFree(Vec2 point, float clearance) const;

    std::vector<Region> _taken;
};

/// How far the scenery reaches beyond the grid.
constexpr int kMapMargin = 16;

MapPlan Town();
MapPlan Field();
MapPlan Dungeon();

}  // namespace vosk::content
