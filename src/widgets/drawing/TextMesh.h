#pragma once

#include <vector>

#include "engine/render/Painter.h"
#include "widgets/Geometry.h"
#include "widgets/LabelStyle.h"

namespace vosk {

class GlyphAtlas;
class TextLayout;

/// The quads of a laid-out text, kept from frame to frame.
class TextMesh {
public:
    struct Look {
        /// The colour of text that markup does not colour. Alpha is given when drawing.
        Color color;
        TextEffect effect = TextEffect::kNone;
        Color effectColor;
        float pixelsPerUnit = 1;

        bool operator==(const Look&) const = default;
    };

    TextMesh(const TextLayout& layout, const Look& look);

    /// Whether it still shows its layout with that look.
    bool Shows(const Look& look) const;

    /// `toPixels` starts from the upper left corner of the text's box, y up.
    void Draw(Painter& painter, const Affine& toPixels, float alpha) const;

    /// Lets the glyph textures start afresh when they have grown too many. Call it between frames.
    static void TrimGlyphs();

private:
    struct Run {
        const Texture* page;
        std::vector<Quad> quads;
    };
    struct Pass;

    void AddPass(const TextLayout& layout, const Pass& pass);
    void Add(const Texture* page, const Quad& quad);

    Look _look;
    /// Pixels of the glyph textures to a canvas unit.
    float _density;
    uint32_t _generation;
    std::vector<Run> _runs;
};

}  // namespace vosk
