#include "content/art/maps/MapPlan.h"

namespace vosk::content {

Region Region::Trail(std::vector<Vec2> points, float width) {
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Vec2> cut{points.front()};
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            for (float share : {0.25f, 0.75f}) cut.push_back(glm::mix(points[i], points[i + 1], share));
        }
        cut.push_back(points.back());
        points = std::move(cut);
    }
    return {std::move(points), width / 2, false};
}

float Region::Distance(Vec2 point) const {
    if (_rectangle) {
        const Vec2 beyond = glm::max(_points[0] - point, point - _points[1]);
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - _radius;
    }
    float nearest = 1e9f;
    for (size_t i = 0; i + 1 < _points.size(); ++i) {
        const Vec2 along = _points[i + 1] - _points[i], offset = point - _points[i];
        const float share = std::clamp(glm::dot(offset, along) / std::max(glm::dot(along, along), 1e-6f), 0.0f, 1.0f);
        const Vec2 away = offset - along * share;
        nearest = std::min(nearest, glm::dot(away, away));
    }
    return std::sqrt(nearest) - _radius;
}

float Distance(const std::vector<Region>& regions, Vec2 point) {
    float nearest = 1e6f;
    for (const Region& region : regions) nearest = std::min(nearest, region.Distance(point));
    return nearest;
}

float MapPlan::Height(Vec2 point) const {
    if (indoors) return 0;
    const float outside = Distance(open, point), shore = Distance(water, point);
    const float bank = Ramp(0.3f, 2.5f, outside) * (1 + 0.35f * Noise(point, 3, 1));
    const float hills = Ramp(2, 20, outside) * (4 + 2.5f * Noise(point, 13, 2));
    return (bank + hills) * Ramp(0.5f, 7, shore) - 0.9f * Ramp(0.8f, -1.4f, shore);
}

void MapPlan::Put(const Shape& shape, Vec2 place, float yaw, Role role) {
    const float height = Distance(bridges, place) < 0 ? 0 : Height(place);
    props.push_back({shape.Turn(Vec3(0, yaw, 0)).At(OnGround(place, height)), place, role});
    if (role == Role::Clutter) return;
    const Extent bounds = props.back().shape.Bounds();
    _taken.push_back(Region::Rectangle({bounds.low.x, bounds.low.z}, {bounds.high.x, bounds.high.z}));
}

void MapPlan::Road(const Region& region) { stains.push_back({region, 0xb0966c, 0.55f, true}); }

void MapPlan::Pave(const Region& region) {
    constexpr float kPitch = 0.8f;
    const std::vector<Stain> earlier = stains;
    stains.push_back({region, 0x847a6c, 0.5f, true});
    for (int row = 0; row * kPitch * 0.87f < size; ++row) {
        for (int column = 0; column * kPitch < size; ++column) {
            const Vec2 place(kPitch * (column + row % 2 * 0.5f), kPitch * 0.87f * row);
            if (region.Distance(place) > -0.1f) continue;
            const auto paved = [&](const Stain& stain) {
                return stain.color == stains.back().color && stain.region.Distance(place) <= -0.1f;
            };
            if (std::any_of(earlier.begin(), earlier.end(), paved) || dice.Chance(0.04f)) continue;
            const Rgb tone = Blend(0x9c968e, 0xb8ac98, dice.Between(0, 1));
            const Shape stone = Patch(dice.Between(0.38f, 0.43f), tone).At({0, 0.025f, 0});
            Put(stone, place, dice.Between(-7, 7), Role::Clutter);
        }
    }
}

void MapPlan::Fire(const Shape& shape, Vec2 place, float height, Rgb light, const std::string& effect) {
    Put(shape, place);
    lamps.push_back({OnGround(place, height), light, 7});
    ambience.push_back({effect, OnGround(place, height)});
}

bool MapPlan::IsFree(Vec2 point, float clearance) const {
    const auto near = [&](Cell cell) { return glm::distance(Middle(cell), point) < 2.5f * clearance; };
    if (near(start) || Distance(water, point) < 1) return false;
    for (const Npc& npc : npcs) {
        if (near(npc.cell)) return false;
    }
    for (const Gate& gate : gates) {
        if (near(gate.cell)) return false;
    }
    for (const Lair& lair : lairs) {
        if (near(lair.cell)) return false;
    }
    for (const Stain& stain : stains) {
        if (stain.bare && stain.region.Distance(point) < clearance) return false;
    }
    return clearance < 1 || Distance(_taken, point) > 0.8f;
}

void MapPlan::Scatter(const Region& region, float density, Role role, const std::function<Shape(Dice&)>& make) {
    const bool clutter = role == Role::Clutter;
    for (int z = 0; z < size; ++z) {
        for (int x = 0; x < size; ++x) {
            if (!dice.Chance(density)) continue;
            // An obstacle keeps to the middle of its cell, so that it blocks no other.
            Vec2 place = Middle({x, z});
            if (clutter) place += Vec2{dice.Between(-0.5f, 0.5f), dice.Between(-0.5f, 0.5f)};
            if (region.Distance(place) > 0 || Distance(open, place) > (indoors ? -0.8f : 1)) continue;
            if (IsFree(place, clutter ? 0.3f : 1.5f)) Put(make(dice), place, 0, role);
        }
    }
}

void MapPlan::Forest(const std::function<Shape(Dice&)>& make) {
    constexpr float kSpacing = 3.3f;
    for (float z = 2 - kMapMargin; z < size + kMapMargin - 2; z += kSpacing) {
        for (float x = 2 - kMapMargin; x < size + kMapMargin - 2; x += kSpacing) {
            const Vec2 place{x + dice.Between(-1.2f, 1.2f), z + dice.Between(-1.2f, 1.2f)};
            const float outside = Distance(open, place);
            // Trees just south of the open ground would stand between the camera and the player.
            const bool inTheWay = Distance(open, place + Vec2(0, 4)) < 0;
            if (outside < 1.2f || outside > 17 || inTheWay || !dice.Chance(outside < 8 ? 0.85f : 0.5f)) continue;
            if (IsFree(place, 0.9f)) Put(make(dice), place);
        }
    }
}

}  // namespace vosk::content
