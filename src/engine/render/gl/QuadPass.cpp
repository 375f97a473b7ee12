/*
 * Draws flat quads in two steps: `Add` copies them into one list and notes the state that each run
 * needs, then `Flush` uploads the list once and issues one draw for each batch. Batches index into
 * that list, so the two are filled together and emptied together. Texture pointers are kept until
 * `Flush`, so the textures must live that long.
 */
#include "engine/render/gl/QuadPass.h"

#include "engine/render/gl/Shaders.h"

namespace vosk::gl {
namespace {

void SetQuadLayout() {
    SetAttribute(0, 2, GL_FLOAT, false, sizeof(QuadVertex), offsetof(QuadVertex, position));
    SetAttribute(1, 2, GL_FLOAT, false, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(QuadVertex), offsetof(QuadVertex, color));
}

glm::ivec2 ToPixel(Vec2 point) {
    return {SaturatingCast<int16_t>(std::round(point.x)), SaturatingCast<int16_t>(std::round(point.y))};
}

}  // namespace

void SetScissor(const std::optional<ClipRect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // Both corners are rounded before subtracting, so rectangles that share an edge meet on the
    // same pixel: 10.4 to 20.6 becomes 10 to 21, 11 wide. An inverted rectangle gets size 0, since
    // `glScissor` rejects a negative one.
    const glm::ivec2 corner = ToPixel(clip->min), size = glm::max(ToPixel(clip->max) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

QuadPass::QuadPass(Uploads& uploads) : _uploads(uploads), _stream(SetQuadLayout) {}

void QuadPass::Add(const Texture* texture, QuadMode mode, const std::optional<ClipRect>& clip,
                   std::span<const Quad> quads) {
    if (quads.empty()) return;
    const Batch* last = _batches.empty() ? nullptr : &_batches.back();
    // Only the last batch can grow, which keeps the order of drawing: textures A, B, A make three
    // batches.
    if (!last || last->texture != texture || last->mode != mode || last->clip != clip) {
        _batches.push_back({texture, mode, clip, _quads.size(), 0});
    }
    _batches.back().count += quads.size();
    _quads.insert(_quads.end(), quads.begin(), quads.end());
}

Program& QuadPass::ProgramFor(const Batch& batch) {
    const bool textured = batch.texture, grey = batch.mode == QuadMode::kGrey;
    std::unique_ptr<Program>& program = _programs[textured][grey];
    if (!program) {
        const auto defines = fmt::format("{}{}", textured ? "#define TEXTURED\n" : "", grey ? "#define GREY\n" : "");
        program = std::make_unique<Program>(kQuadVertex, kQuadFragment, defines);
    }
    return *program;
}

void QuadPass::Flush(glm::ivec2 size, bool intoLayer) {
    _stream.Upload(_quads.data(), _quads.size() * sizeof(Quad), _quads.size());
    _quads.clear();
    glEnable(GL_BLEND);
    for (const Batch& batch : std::exchange(_batches, {})) {
        Program& program = ProgramFor(batch);
        program.Use();
        program.Set("screenSize", Vec2(size));
        if (const auto picture = _layerPictures.find(batch.texture); picture != _layerPictures.end()) {
            glBindTexture(GL_TEXTURE_2D, picture->second);
        } else if (batch.texture) {
            _uploads.Bind(*batch.texture);
        }
        const bool additive = batch.mode == QuadMode::kAdditive;
        const GLenum source = batch.mode == QuadMode::kPremultiplied ? GL_ONE : GL_SRC_ALPHA;
        // Light that adds covers nothing; a layer's picture gathers the coverage of the rest, so that it can be laid
        // over the screen as it would have been drawn there.
        const bool covers = intoLayer && !additive;
        // In a layer, alpha 0.5 drawn over 0.5 gathers 0.5 + 0.5 * 0.5 = 0.75; elsewhere the
        // destination's alpha stays as it was.
        glBlendFuncSeparate(source, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, covers ? GL_ONE : GL_ZERO,
                            covers ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
        SetScissor(batch.clip);
        _stream.Draw(batch.first, batch.count);
    }
    glDisable(GL_BLEND);
    // Clears obey the scissor too, so a limit left on would cut them short.
    SetScissor({});
}

}  // namespace vosk::gl
