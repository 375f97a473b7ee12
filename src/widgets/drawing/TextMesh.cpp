/*
 * Builds the quads of a laid-out text once and draws them again with a new place and alpha. The
 * constructor runs one pass for the effect, if there is one, and then one for the letters, so that
 * the effect lies beneath. Each pass takes glyphs from a shared atlas and sorts their quads into
 * runs by texture page. A mesh holds texture positions in that atlas, so its owner should ask
 * Shows before drawing it again and build a new one when the answer is no.
 */
#include "widgets/drawing/TextMesh.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "platform/RunState.h"
#include "widgets/drawing/SpriteMesh.h"

namespace vosk {
namespace {

RunState<GlyphAtlas> glyphAtlas;

/// Above this size, whole pixels place a glyph well enough.
constexpr float kSmallPixelSize = 32;

Color ColorOf(const TextStyle& style, Color plain) {
    // Plain text is made opaque here because its alpha is applied in Draw, which lets a fading
    // text keep its mesh.
    return style.color ? Color::FromRgba(*style.color) : Color{plain.r, plain.g, plain.b, 1};
}

}  // namespace

/// One layer of the text: its effect or its letters. Lengths are pixels, y down.
struct TextMesh::Pass {
    std::optional<Color> color;
    float outline = 0;
    Vec2 shift{0};
};

TextMesh::TextMesh(const TextLayout& layout, const Look& look)
    : _look(look),
      _density(std::min(look.pixelsPerUnit, GlyphAtlas::kMaxPixelSize / layout.FontSize())),
      _generation(glyphAtlas->Generation()) {
    // One pixel of outline or shadow for every 14 pixels of font size, and at least one: a size of
    // 28 gives 2.
    const float weight = std::max(1.0f, layout.FontSize() * _density / 14);
    if (look.effect == TextEffect::kOutline) AddPass(layout, {.color = look.effectColor, .outline = weight});
    if (look.effect == TextEffect::kShadow)
        AddPass(layout, {.color = look.effectColor, .shift = {0, std::round(weight)}});
    AddPass(layout, {});
}

// The constructor notes the generation before it fetches a glyph, so a mesh during whose building
// the atlas started a new one does not count as current.
bool TextMesh::Shows(const Look& look) const { return look == _look && _generation == glyphAtlas->Generation(); }

void TextMesh::TrimGlyphs() { glyphAtlas->Trim(); }

void TextMesh::AddPass(const TextLayout& layout, const Pass& pass) {
    const float size = layout.FontSize() * _density;
    const float phases = size <= kSmallPixelSize ? GlyphAtlas::kPhases : 1;
    const auto add = [&](const GlyphAtlas::Entry& entry, Vec2 corner, Vec2 extent, Rgba8 color) {
        if (!entry.page) return;
        // The corner is the upper left one with y down; negating y turns it into a box with y up,
        // whose lower edge takes uvMax.y.
        const Box box{{corner.x, -corner.y - extent.y}, {corner.x + extent.x, -corner.y}};
        Add(entry.page, MakeQuad(box, {{entry.uvMin.x, entry.uvMax.y}, {entry.uvMax.x, entry.uvMin.y}}, color));
    };
    const auto addGlyph = [&](const ShapedGlyph& glyph, Vec2 pen) {
        const TextStyle& style = layout.Text().styled.spans[glyph.span].style;
        const Rgba8 color = ToRgba8(pass.color.value_or(ColorOf(style, _look.color)));
        pen = Vec2(pen.x * _density, std::round(pen.y * _density)) + pass.shift;

        // Splits the position into a whole pixel and a phase within it. If there were 4 phases, x
        // = 10.3 would give 41 steps, hence pixel 10 and phase 1. With a single phase this is
        // plain rounding.
        const float steps = std::round((pen.x + glyph.offset.x * size) * phases);
        const Vec2 origin(std::floor(steps / phases), pen.y - std::round(glyph.offset.y * size));
        const int phase = SaturatingCast(steps - origin.x * phases);
        const auto& entry = glyphAtlas->Glyph(*glyph.font, glyph.index, size, phase, pass.outline);
        add(entry, origin + entry.offset, entry.size, color);

        // Each glyph draws its own piece of the line, as long as its advance, so that neighbours
        // join up. At a size of 32 the line is 2 pixels thick, 4 below the baseline for an
        // underline and 10 above it for a strike.
        const Vec2 rule(glyph.advance * size, std::max(1.0f, std::round(size / 16)));
        if (style.underline) add(glyphAtlas->Solid(), pen + Vec2(0, std::round(size * 0.12f)), rule, color);
        if (style.strike) add(glyphAtlas->Solid(), pen - Vec2(0, std::round(size * 0.32f)), rule, color);
    };
    for (const TextLayout::Line& line : layout.Lines()) layout.ForEachGlyph(line, addGlyph);
}

void TextMesh::Add(const Texture* page, const Quad& quad) {
    // Looking no further back than the last run keeps the quads in the order in which they were
    // added.
    if (_runs.empty() || _runs.back().page != page) _runs.push_back({page});
    _runs.back().quads.push_back(quad);
}

void TextMesh::Draw(Painter& painter, const Affine& toPixels, float alpha) const {
    // Glyphs stay sharp only while their pixels fall on the screen's.
    const Affine place{toPixels.xAxis / _density, toPixels.yAxis / _density, glm::round(toPixels.origin)};
    // One buffer serves every text of every frame; the painter copies what it keeps.
    static thread_local std::vector<Quad> quads;
    for (const Run& run : _runs) {
        // The kept quads stay in the text's own space, so placing and fading work on a copy.
        quads.assign(run.quads.begin(), run.quads.end());
        for (Quad& quad : quads) {
            for (QuadVertex& corner : quad) {
                corner.position = place.Apply(corner.position);
                corner.color.a = SaturatingCast<uint8_t>(corner.color.a * std::min(alpha, 1.0f));
            }
        }
        painter.DrawQuads(run.page, QuadMode::kNormal, quads);
    }
}

}  // namespace vosk
