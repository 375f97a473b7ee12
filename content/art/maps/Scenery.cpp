#include "content/art/maps/Scenery.h"

namespace vosk::content {
namespace {

constexpr int kChunk = 16;
constexpr float kWaterLevel = -0.3f;
/// How bright an indoor surface is that no lamp reaches.
constexpr float kGloom = 0.6f;

Vec3 GroundColor(const MapPlan& plan, Vec2 point) {
    const float patchiness = 0.7f * Noise(point, 9, 3) + 0.4f * Noise(point, 2.7f, 4);
    Vec3 color = glm::mix(Channels(plan.ground), Channels(plan.otherGround), Ramp(-0.6f, 0.6f, patchiness));
    for (const MapPlan::Stain& stain : plan.stains) {
        const float edge = stain.region.Distance(point);
        if (edge > 2 * stain.softness) continue;
        const float cover = Ramp(stain.softness, -stain.softness, edge + stain.softness * 0.6f * Noise(point, 1.7f, 5));
        color = glm::mix(color, Channels(stain.color) * (1 + 0.06f * patchiness), cover);
    }
    return color;
}

Vec3 LandColor(const MapPlan& plan, Vec2 point) {
    const float outside = Distance(plan.open, point);
    Vec3 color = GroundColor(plan, point) * (1 + 0.025f * Speckle(OnGround(point)));
    color *= glm::mix(Vec3(1), Vec3(0.62f, 0.72f, 0.76f), Ramp(-0.5f, 3, outside));
    return glm::mix(color, Channels(0xc4b484), Ramp(1.7f, 0.5f, Distance(plan.water, point)));
}

/// A sheet of `squares` by `squares`, with `vertexAt` giving each corner.
template <class VertexAt>
Shape Sheet(Cell origin, uint32_t squares, VertexAt vertexAt) {
    Shape sheet;
    for (uint32_t z = 0; z <= squares; ++z) {
        for (uint32_t x = 0; x <= squares; ++x) {
            const uint32_t here = sheet.vertices.size(), above = here + squares + 1;
            sheet.vertices.push_back(vertexAt(Vec2(origin) + Vec2(x, z)));
            if (x < squares && z < squares)
                sheet.indices.insert(sheet.indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
    return sheet;
}

Shape Land(const MapPlan& plan, Cell origin) {
    return Sheet(origin, kChunk, [&](Vec2 point) -> ShapeVertex {
        const float height = plan.Height(point);
        const Vec3 normal(height - plan.Height(point + Vec2(0.5f, 0)), 0.5f,
                          height - plan.Height(point + Vec2(0, 0.5f)));
        return {OnGround(point, height), glm::normalize(normal), Vec4(LandColor(plan, point), 1)};
    });
}

/// Flat flecks of a slightly different tone, which give the eye edges to follow on smooth ground.
Shape Flecks(const MapPlan& plan, Cell origin) {
    Shape flecks;
    for (int i = 0; i < kChunk * kChunk; ++i) {
        const Vec3 seed = OnGround(origin + Cell(i % kChunk, i / kChunk));
        if (Speckle(seed, 1) < -0.1f) continue;
        const Vec2 point = Vec2(seed.x, seed.z) + 0.5f + 0.3f * Vec2(Speckle(seed, 2), Speckle(seed, 3));
        if (Distance(plan.open, point) > -0.2f || Distance(plan.water, point) < 1.4f) continue;
        const Vec4 color(LandColor(plan, point) * (1 + 0.085f * Speckle(seed, 4)), 1);
        Shape fleck =
            Patch(0.3f + 0.14f * Speckle(seed, 5), 0, 5).Scale({1.3f, 1, 1}).Turn(Vec3(0, 180 * Speckle(seed, 6), 0));
        for (ShapeVertex& vertex : fleck.vertices) vertex.color = color;
        flecks += fleck.At(OnGround(point, 0.01f + 0.003f * Speckle(seed, 7)));
    }
    return flecks;
}

Shape Water(const MapPlan& plan, Cell origin) {
    const auto surface = [&](Vec2 point) -> ShapeVertex {
        const float shore = Distance(plan.water, point);
        Vec3 color = glm::mix(Channels(0xc4f0ec), Channels(0x4cb4d8), Ramp(0.3f, -1, shore));
        color = glm::mix(color, Channels(0x3484c8), Ramp(-1, -3.5f, shore));
        return {OnGround(point, kWaterLevel), {0, 1, 0}, Vec4(color + 0.04f * Noise(point, 1.4f, 6), 1)};
    };
    Shape water;
    for (int i = 0; i < kChunk * kChunk; ++i) {
        const Cell cell = origin + Cell(i % kChunk, i / kChunk);
        if (Distance(plan.water, Middle(cell)) < 0.9f) water += Sheet(cell, 1, surface);
    }
    return water;
}

Shape Flagstone(const MapPlan& plan, Cell cell) {
    const Vec2 middle = Middle(cell);
    const float nearWall = Ramp(-2, 0, Distance(plan.open, middle));
    const Vec3 color = GroundColor(plan, middle) * (1 + 0.13f * Speckle(OnGround(middle)) - 0.25f * nearWall);
    Shape stone = Sheet(cell, 1, [&](Vec2 corner) -> ShapeVertex {
        const float inset = 0.09f + 0.05f * Speckle(OnGround(corner + middle));
        return {OnGround(glm::mix(corner, middle, inset)), {0, 1, 0}, Vec4(color, 1)};
    });
    // The mortar is a rim around the stone, so that no pixel is drawn twice.
    for (uint32_t i = 0; i < 4; ++i)
        stone.vertices.push_back({OnGround(Vec2(cell) + Vec2(i % 2, i / 2)), {0, 1, 0}, Vec4(color * 0.5f, 1)});
    for (auto [a, b] : {std::pair{0u, 2u}, {2u, 3u}, {3u, 1u}, {1u, 0u}})
        stone.indices.insert(stone.indices.end(), {a + 4, b + 4, b, a + 4, b, a});
    return stone;
}

Shape Masonry(const MapPlan& plan, Cell cell) {
    const Vec2 middle = Middle(cell);
    // A wall with floor behind it is kept low, or it would hide the player.
    const bool low = Distance(plan.open, middle + Vec2(0, 1)) < 0.8f && Distance(plan.open, middle - Vec2(0, 1)) > 0.8f;
    Shape wall;
    for (int course = 0; course < (low ? 1 : 4); ++course) {
        const Vec3 place = OnGround(middle, course * 0.7f);
        const float width = 1 + 0.07f * Speckle(place, 1);
        const Rgb stone = Darker(plan.otherGround, 0.14f + 0.12f * Speckle(place));
        wall += Block({width, 0.7f, width}, Darker(stone, 0.3f)).Shade(stone).At(place);
    }
    return wall;
}

void AddRooms(const MapPlan& plan, Cell origin, Shape& floor, Shape& walls) {
    for (int i = 0; i < kChunk * kChunk; ++i) {
        const Cell cell = origin + Cell(i % kChunk, i / kChunk);
        const float outside = Distance(plan.open, Middle(cell));
        if (outside < 0) {
            floor += Flagstone(plan, cell);
        } else if (outside < 1) {
            walls += Masonry(plan, cell);
        }
    }
}

void PaintLamplight(const MapPlan& plan, Shape& shape) {
    for (ShapeVertex& vertex : shape.vertices) {
        if (vertex.finish != Finish::Matte) continue;
        Vec3 light(plan.indoors ? kGloom : 1);
        for (const MapPlan::Lamp& lamp : plan.lamps) {
            const float share = 1 - glm::distance(lamp.position, vertex.position) / lamp.reach;
            if (share > 0) light += Channels(lamp.color) * share * share * (plan.indoors ? 1.25f : 0.3f);
        }
        vertex.color *= Vec4(light, 1);
    }
}

}  // namespace

Scenery BuildScenery(const MapPlan& plan) {
    const int across = (plan.size + 2 * kMapMargin + kChunk - 1) / kChunk;
    Scenery scenery;
    for (int i = 0; i < across * across; ++i) {
        const Cell origin = Cell(i % across, i / across) * kChunk - kMapMargin;
        Shape ground, props;
        if (plan.indoors) {
            AddRooms(plan, origin, ground, props);
        } else {
            ground = Land(plan, origin) + Flecks(plan, origin) + Water(plan, origin);
        }
        scenery.chunks.push_back({fmt::format("Ground_{}", i), std::move(ground), false});
        scenery.chunks.push_back({fmt::format("Props_{}", i), std::move(props)});
    }
    for (const MapPlan::Prop& prop : plan.props) {
        const Cell chunk = glm::clamp((Cell(prop.place) + kMapMargin) / kChunk, 0, across - 1);
        if (prop.role == MapPlan::Role::Structure) {
            scenery.structures.push_back(prop.shape);
        } else {
            scenery.chunks[2 * (chunk.x + chunk.y * across) + (prop.role == MapPlan::Role::Obstacle)].shape +=
                prop.shape;
        }
    }
    for (NamedShape& chunk : scenery.chunks) PaintLamplight(plan, chunk.shape);
    for (Shape& structure : scenery.structures) PaintLamplight(plan, structure);
    return scenery;
}

}  // namespace vosk::content
