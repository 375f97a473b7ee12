/*
 * Draws the world's surfaces in passes: a depth-only shadow map, then the picture itself, with the
 * sky placed between solid and later items. Each item's surface and shape become a set of
 * switches, which picks a shader variant built at first use. Values common to a pass are sent to a
 * variant once, tracked by the `_pass` counter; the rest are sent for each item. `Draw` with
 * shadows needs `DrawShadowMap` to have run before it, because it reads the map and the quality
 * kept there.
 */
#include "engine/render/gl/SurfacePass.h"

#include "engine/render/gl/Shaders.h"

namespace vosk::gl {
namespace {

// Bit numbers in a variant's key. The order must match `kSwitchNames`, where bit i sets the name
// at i: skinned and lit give 0b11, so `SKINNED` and `LIT` are 1 and the others 0.
enum Switch {
    kSkinned,
    kLit,
    kShadowed,
    kWideShadows,
    kTextured,
    kCutout,
    kFogged,
    kBlended,
    kPremultiplied,
    kOutline,
    kBillboard,
    kParticle
};
constexpr const char* kSwitchNames[] = {"SKINNED", "LIT",     "SHADOWED",      "WIDE_SHADOWS", "TEXTURED",  "CUTOUT",
                                        "FOGGED",  "BLENDED", "PREMULTIPLIED", "OUTLINE",      "BILLBOARD", "PARTICLE"};

// Indexed by the value of a surface's blend factor, so the order must follow that enum.
constexpr GLenum kBlendFactors[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_DST_COLOR,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_ALPHA_SATURATE,
                                    GL_ONE_MINUS_SRC_ALPHA};

// Kept apart from unit 0, where the surface's own image is bound.
constexpr int kShadowUnit = 1;
/// The screen height at which an outline's width is in pixels.
constexpr float kOutlineReferenceHeight = 720;

void Toggle(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// The mask marks the model's silhouette in the stencil; the fill draws a wider one around it, where it is hidden.
void SetOutlineState(Shader::Outline outline) {
    const bool mask = outline == Shader::Outline::kMask, fill = outline == Shader::Outline::kFill;
    Toggle(GL_STENCIL_TEST, mask || fill);
    glColorMask(!mask, !mask, !mask, !mask);
    glDepthFunc(mask ? GL_ALWAYS : fill ? GL_GREATER : GL_LEQUAL);
    if (!mask && !fill) return;
    glDepthMask(GL_FALSE);
    // The mask writes 1 wherever the model is, hidden or not. The fill passes where no 1 stands
    // and writes one itself, so its overlapping triangles blend only once on a pixel.
    glStencilFunc(mask ? GL_ALWAYS : GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void SetState(const DrawItem& item) {
    const Surface& surface = *item.surface;
    Toggle(GL_BLEND, surface.IsBlended());
    glBlendFuncSeparate(kBlendFactors[int(surface.source)], kBlendFactors[int(surface.destination)], GL_ZERO, GL_ONE);
    // Quads, billboards and particles have no mesh and show both sides.
    Toggle(GL_CULL_FACE, !surface.twoSided && item.mesh);
    // Mirroring reverses the winding of the triangles, so the front must flip with it.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    glDepthMask(surface.depthWrite);
    // Comes last, since an outline overrides the depth mask set above.
    SetOutlineState(surface.outline);
}

}  // namespace

// `glClear` obeys the colour and depth masks, so they must be open again before a target is
// cleared.
void ResetState() {
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST}) glDisable(capability);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
}

// The program in use must make the corners from `gl_VertexID`, as `kScreenVertex` does: (-1, -1),
// (3, -1) and (-1, 3).
void CoverScreen() {
    glBindVertexArray(0);
    CountDrawCall();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void SurfacePass::DrawShadowMap(const DrawList& list, const ShadowPlan& shadows, const Quality& quality) {
    _quality = quality;
    const int size = quality.shadowMapSize;
    Target::Ensure(_shadowMap, {glm::ivec2(size), GL_DEPTH_COMPONENT16}).AsDestination().Bind();
    ResetState();
    glClear(GL_DEPTH_BUFFER_BIT);
    // The untouched border keeps everything beyond the map in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size - 2, size - 2);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The wide filter reads up to 1.1 texels aside, where the depth of a slope differs more, so it
    // gets the larger slope factor.
    glPolygonOffset(quality.wideShadowFilter ? 2 : 1, 4);

    ++_pass;
    // The lack of lighting marks a shadow pass for `SwitchesFor` and `SetSharedValues`.
    const Context context{list, shadows.viewProjection};
    for (const auto* items : {&list.items, &shadows.unseenCasters}) {
        for (const DrawItem& item : *items) {
            if (item.castsShadow) DrawItemWith(item, context);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void SurfacePass::Draw(const DrawList& list, const Lighting& lighting, const ShadowPlan* shadows, bool sky,
                       glm::ivec2 size) {
    _quads.Upload(list.quadVertices.data(), list.quadVertices.size() * sizeof(Vertex), list.quadVertices.size() / 4);
    _billboards.Upload(list.billboards);
    _particles.Upload(list.particleClocks, list.particleMotions);
    if (shadows) {
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, _shadowMap->TextureId());
        glActiveTexture(GL_TEXTURE0);
    }
    ++_pass;
    const Context context{list, list.projection * list.view, &lighting, shadows, size};
    glEnable(GL_DEPTH_TEST);
    for (const DrawItem& item : list.items) {
        // Drawn after solid items, the sky fails the depth test behind them; drawn before the
        // later queues, it is there for them to blend over. This counts on items being in queue
        // order.
        if (item.queue > Material::kLastSolidQueue && std::exchange(sky, false)) DrawSky(list, lighting);
        SetState(item);
        DrawItemWith(item, context);
    }
    if (sky) DrawSky(list, lighting);
    ResetState();
}

unsigned SurfacePass::SwitchesFor(const DrawItem& item, const Context& context) const {
    const Surface& surface = *item.surface;
    const bool cutout = surface.cutoff > 0;
    const unsigned shape = item.skinned << kSkinned | cutout << kCutout |
                           (!item.mesh && item.billboards) << kBillboard | (!item.mesh && item.particles) << kParticle;
    // Depth needs the texture only where its alpha cuts holes, so a plain unskinned mesh uses
    // variant 0 however it is lit.
    if (!context.lighting) return shape | (cutout && surface.texture) << kTextured;

    const bool shadowed = surface.lit && context.shadows;
    return shape | surface.lit << kLit | shadowed << kShadowed |
           (shadowed && _quality.wideShadowFilter) << kWideShadows | (surface.texture != nullptr) << kTextured |
           context.lighting->fog << kFogged | surface.IsBlended() << kBlended | surface.premultiply << kPremultiplied |
           (surface.outline == Shader::Outline::kFill) << kOutline;
}

Program& SurfacePass::UseVariant(unsigned switches, const Context& context) {
    Variant& variant = _variants[switches];
    if (!variant.program) {
        std::string defines;
        for (size_t i = 0; i < std::size(kSwitchNames); ++i) {
            defines += fmt::format("#define {} {}\n", kSwitchNames[i], switches >> i & 1);
        }
        variant.program = std::make_unique<Program>(kSurfaceVertex, kSurfaceFragment, defines);
    }
    variant.program->Use();
    // Uniforms stay with their program, so one sending lasts until `_pass` moves on.
    if (std::exchange(variant.pass, _pass) != _pass) SetSharedValues(*variant.program, context);
    return *variant.program;
}

void SurfacePass::SetSharedValues(Program& program, const Context& context) const {
    program.Set("viewProjection", context.viewProjection);
    if (!context.lighting) return;
    const Lighting& lighting = *context.lighting;
    // Lets the shader get the depth along the view from one dot product with a world position.
    program.Set("viewPlane", Vec4(context.list.Forward(), context.list.DistanceTo(Vec3(0))));
    program.Set("toSun", -lighting.sunDirection);
    program.Set("sunColor", lighting.sunColor);
    program.Set("ambientSky", lighting.ambientSky);
    program.Set("ambientGround", lighting.ambientGround);
    // Fog from 10 to 60 gives (10, 0.02), so depth 35 is half fogged. The lower limit avoids
    // dividing by zero when both ends are equal.
    program.Set("fogRange", Vec2(lighting.fogStart, 1 / std::max(lighting.fogEnd - lighting.fogStart, 0.01f)));
    if (!context.shadows) return;
    program.Set("shadowMap", kShadowUnit);
    program.Set("shadowMatrix", context.shadows->viewProjection);
    program.Set("shadowShape", Vec3(context.shadows->texel, 1 / context.shadows->distance, lighting.shadowStrength));
    program.Set("shadowStep", 1.0f / _quality.shadowMapSize);
}

void SurfacePass::DrawItemWith(const DrawItem& item, const Context& context) {
    const Surface& surface = *item.surface;
    Program& program = UseVariant(SwitchesFor(item, context), context);
    // A matrix is three rows: `firstMatrix` 5 with `matrixCount` 2 sends rows 15 to 20.
    program.Set("rows", std::span(context.list.matrixRows).subspan(item.firstMatrix * 3, item.matrixCount * 3));
    program.Set("tint", surface.color);
    program.Set("emission", surface.emission);
    program.Set("cutoff", surface.cutoff);
    if (surface.texture) {
        // Scaled or shifted coordinates can leave 0 to 1, so the texture has to repeat.
        _uploads.Bind(*surface.texture, surface.uvTransform != Vec4(1, 1, 0, 0));
        program.Set("uvTransform", surface.uvTransform);
    }
    if (context.lighting && context.lighting->fog) {
        // Added light fades to nothing in the distance, not to the fog's colour.
        program.Set("fogColor", surface.destination == BlendFactor::kOne ? Vec3(0) : context.lighting->fogColor);
    }
    if (surface.outline == Shader::Outline::kFill) {
        // Clip space is 2 high, so a width of 3 is 3 pixels at height 720 and 6 at 1440. The
        // factor for x makes it as many pixels across as up.
        const Vec2 perUnit(static_cast<float>(context.size.y) / context.size.x, 1);
        program.Set("outlineWidth", perUnit * (2 * surface.outlineWidth / kOutlineReferenceHeight));
    }

    if (!item.mesh && item.particles) {
        // Here `part.first` numbers a run, not a particle; the run holds the range to draw.
        const ParticleRun& run = context.list.particleRuns[item.part.first];
        program.Set("motion", Vec4(run.orbit, run.gravity, run.scale, run.endSize));
        program.Set("fromColor", Vec4(run.from.r, run.from.g, run.from.b, run.from.a));
        program.Set("toColor", Vec4(run.to.r, run.to.g, run.to.b, run.to.a));
        program.Set("fades", Vec2(run.fadeIn, run.fadeOut));
        program.Set("across", run.across);
        program.Set("along", run.along);
        return _particles.Draw(run.first, run.count);
    }
    if (!item.mesh) {
        return item.billboards ? _billboards.Draw(item.part.first, item.part.count)
                               : _quads.Draw(item.part.first, item.part.count);
    }
    _uploads.Bind(*item.mesh);
    CountDrawCall();
    // The last argument is an offset in bytes into the bound index buffer: index 6 starts at byte
    // 24.
    glDrawElements(GL_TRIANGLES, item.part.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(item.part.first * sizeof(uint32_t)));
}

void SurfacePass::DrawSky(const DrawList& list, const Lighting& lighting) {
    // Dividing by the projection's scale makes these reach from the centre of the view to the
    // screen's edges, one unit ahead.
    const Vec3 right = list.Right() / list.projection[0][0], up = list.Up() / list.projection[1][1];
    // Below the horizon the sky has the colour that the buffer was cleared to.
    if (list.Forward().y + std::abs(right.y) + std::abs(up.y) <= 0) return;

    if (!_sky) _sky = std::make_unique<Program>(kScreenVertex, kSkyFragment);
    ResetState();
    // The triangle lies at the far plane, so with `GL_LEQUAL` it shows only where nothing nearer
    // has written depth. The test also stays on for the items that follow.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    _sky->Use();
    _sky->Set("forward", list.Forward());
    _sky->Set("right", right);
    _sky->Set("up", up);
    _sky->Set("top", lighting.skyTop);
    _sky->Set("horizon", lighting.skyHorizon);
    CoverScreen();
}

}  // namespace vosk::gl
