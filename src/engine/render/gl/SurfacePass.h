#pragma once

#include "engine/render/FramePlan.h"
#include "engine/render/gl/Objects.h"

namespace vosk::gl {

/// Draws the items of a list: into a shadow map, and then for the eye.
class SurfacePass {
public:
    explicit SurfacePass(Uploads& uploads) : _uploads(uploads) {}

    /// Leaves the shadow map's framebuffer bound.
    void DrawShadowMap(const DrawList& list, const ShadowPlan& shadows, const Quality& quality);

    /// Draws into the bound framebuffer, which has `size`. `shadows` is null or what the shadow map now holds.
    void Draw(const DrawList& list, const Lighting& lighting, const ShadowPlan* shadows, bool sky, glm::ivec2 size);

private:
    struct Variant {
        std::unique_ptr<Program> program;
        /// The pass whose shared values it holds.
        uint64_t pass = 0;
    };
    struct Context {
        const DrawList& list;
        Mat4 viewProjection{1};
        const Lighting* lighting = nullptr;
        const ShadowPlan* shadows = nullptr;
        glm::ivec2 size{1};
    };

    unsigned SwitchesFor(const DrawItem& item, const Context& context) const;
    Program& UseVariant(unsigned switches, const Context& context);
    void SetSharedValues(Program& program, const Context& context) const;
    void DrawItemWith(const DrawItem& item, const Context& context);
    void DrawSky(const DrawList& list, const Lighting& lighting);

    Uploads& _uploads;
    std::unordered_map<unsigned, Variant> _variants;
    uint64_t _pass = 0;
    QuadStream _quads{SetVertexLayout};
    BillboardStream _billboards;
    ParticleStream _particles;
    std::unique_ptr<Program> _sky;
    std::unique_ptr<Target> _shadowMap;
    Quality _quality;
};

/// Switches off blending, culling and the depth and stencil tests, and lets every buffer be written.
void ResetState();

/// Draws the triangle of `kScreenVertex`.
void CoverScreen();

}  // namespace vosk::gl
