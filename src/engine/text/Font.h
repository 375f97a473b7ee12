#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct hb_font_t;
struct FT_FaceRec_;

namespace vosk {

enum class Typeface : uint8_t { kSans, kBold, kSerif };

/// Coverage of one glyph, rows from the top. `left` and `top` lead from the pen to its upper left corner, y up.
struct GlyphBitmap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

/// One installed font. Fonts never change, so they last for the process and serve every run of the client in it.
class Font {
public:
    /// The first font of the typeface's fallback chain that has the character, else the chain's first font.
    /// Throws when no font at all is installed.
    static const Font& For(Typeface typeface, char32_t character);

    /// The file of an installed family; empty when the family is missing.
    static std::string FileOfFamily(const std::string& family);

    Font(std::string file, int index, uint16_t id);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    uint16_t Id() const { return _id; }
    bool Has(char32_t character) const;
    hb_font_t* Shaper() const { return _shaper; }
    float UnitsPerEm() const { return _unitsPerEm; }

    /// Draws a glyph `pixelSize` to the em, moved right by `shift` pixels and widened all round by `outline` pixels.
    GlyphBitmap Rasterize(uint32_t glyph, float pixelSize, float shift, float outline) const;

private:
    std::string _file;
    int _index;
    uint16_t _id;
    hb_font_t* _shaper = nullptr;
    float _unitsPerEm = 1000;
    /// Opened when the first glyph is drawn.
    mutable FT_FaceRec_* _face = nullptr;
};

}  // namespace vosk
