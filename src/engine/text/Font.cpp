/*
 * Finds installed fonts through Fontconfig, opens them for HarfBuzz shaping and draws their glyphs
 * with FreeType. `Font::For` asks the process-wide `FontLibrary`, which tries the typeface's
 * chain, then the other installed fonts, and keeps each font it opens. A `Font` creates its shaper
 * at once but its FreeType face only at the first `Rasterize`, which needs the library's FreeType
 * handle.
 */
#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/Math.h"
#include "platform/Sanitizer.h"

namespace vosk {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

struct Chain {
    bool bold;
    std::array<const char*, 3> families;
};

// Indexed by the value of `Typeface`, so the rows must keep the order of that enumeration.
constexpr std::array<Chain, 3> kChains{{
    {false, {"Noto Sans", "Noto Sans CJK KR", "Noto Sans Thai"}},
    {true, {"Noto Sans", "Noto Sans CJK KR", "Noto Sans Thai"}},
    {true, {"Noto Serif", "Noto Serif CJK KR", "Noto Serif Thai"}},
}};

Pattern Request(const char* family, bool bold) {
    Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// Fontconfig returns the nearest installed font, not necessarily the family asked for. The result
// is null when there is none, which `Open` turns into an exception.
Pattern Match(const char* family, bool bold) {
    FcResult result;
    return {FcFontMatch(nullptr, Request(family, bold).get(), &result), FcPatternDestroy};
}

// The string belongs to the pattern, so it is copied out.
std::string TextOf(const FcPattern* pattern, const char* property) {
    FcChar8* value = nullptr;
    if (!pattern || FcPatternGetString(pattern, property, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

/// Colour fonts have no outlines to draw, and private-use characters would bring icon fonts into chat.
bool CanDraw(const FcPattern* pattern, char32_t character) {
    if ((character >= 0xE000 && character <= 0xF8FF) || character >= 0xF0000) return false;
    FcCharSet* characters = nullptr;
    FcBool color = FcFalse;
    FcPatternGetBool(pattern, FC_COLOR, 0, &color);
    return !color && FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

// References and pointers to fonts stay valid because map nodes do not move and entries are
// removed only in the destructor.
class FontLibrary {
public:
    static FontLibrary& Get() {
        static FontLibrary library;
        return library;
    }

    ~FontLibrary() {
        // The fonts must go first: their destructors release FreeType faces, which belong to the
        // library shut down below.
        _fonts.clear();
        if (_installed) FcFontSetDestroy(_installed);
        FT_Done_FreeType(_freeType);
    }

    FT_Library FreeType() {
        if (!_freeType) FT_Init_FreeType(&_freeType);
        return _freeType;
    }

    const Font& For(size_t chain, char32_t character) {
        for (size_t link = 0; link < kChains[chain].families.size(); ++link) {
            if (const Font& font = Link(chain, link); font.Has(character)) return font;
        }
        const Font* other = AnyWith(character);
        // When no font has the character, the chain's first font is returned although it lacks the
        // glyph, so callers still get something to shape with.
        return other ? *other : Link(chain, 0);
    }

private:
    const Font& Link(size_t chain, size_t link) {
        // A reference to the cache slot, so the assignment below fills it and each link is matched
        // only once.
        const Font*& font = _chains[chain][link];
        if (!font) font = &Open(Match(kChains[chain].families[link], kChains[chain].bold).get());
        return *font;
    }

    const Font* AnyWith(char32_t character) {
        FcResult result;
        // Sorted once, by closeness to regular Noto Sans whatever the chain. `FcFalse` turns off
        // trimming, which would drop fonts that add no new characters.
        if (!_installed) _installed = FcFontSort(nullptr, Request("Noto Sans", false).get(), FcFalse, nullptr, &result);
        for (int i = 0; _installed && i < _installed->nfont; ++i) {
            // The character is checked against the pattern's own character set, so only a font
            // that has it is opened.
            if (CanDraw(_installed->fonts[i], character)) return &Open(_installed->fonts[i]);
        }
        return nullptr;
    }

    const Font& Open(const FcPattern* pattern) {
        const std::string file = TextOf(pattern, FC_FILE);
        if (file.empty()) throw std::runtime_error("No font is installed");
        int index = 0;
        FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
        // The size is read before insertion, so new fonts get the ids 0, 1, 2 and so on. If the
        // file and index are already known, nothing is constructed and the existing font keeps its
        // id.
        return _fonts.try_emplace({file, index}, file, index, static_cast<uint16_t>(_fonts.size())).first->second;
    }

    FT_Library _freeType = nullptr;
    FcFontSet* _installed = nullptr;
    std::map<std::pair<std::string, int>, Font> _fonts;
    std::array<std::array<const Font*, 3>, kChains.size()> _chains{};
};

// FreeType measures in 64ths of a pixel: 1.5 becomes 96.
int ToFixed(float pixels) { return SaturatingCast(std::round(pixels * 64)); }

void Widen(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(FontLibrary::Get().FreeType(), &stroker)) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border only, so the shape grows and stays filled. The final `true` frees the
    // old glyph and puts the new one in its place. If no stroker could be made, the glyph stays as
    // it was.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    GlyphBitmap result{glyph.left, glyph.top, static_cast<int>(glyph.bitmap.width),
                       static_cast<int>(glyph.bitmap.rows)};
    for (int y = 0; y < result.height && result.width > 0; ++y) {
        // Rows in FreeType's buffer lie `pitch` bytes apart, which may exceed the width. The copy
        // drops that padding, so row `y` starts at `y * width`. A blank glyph, such as a space,
        // leaves the coverage empty.
        const uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        result.coverage.insert(result.coverage.end(), row, row + result.width);
    }
    return result;
}

}  // namespace

const Font& Font::For(Typeface typeface, char32_t character) {
    return FontLibrary::Get().For(static_cast<size_t>(typeface), character);
}

std::string Font::FileOfFamily(const std::string& family) {
    const Pattern request(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr), FcPatternDestroy);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    // Listing returns only fonts that really have the family, where matching would offer a
    // substitute. If several files qualify, the last one listed wins.
    FcFontSet* found = FcFontList(nullptr, request.get(), wanted);
    std::string result;
    for (int i = 0; found && i < found->nfont; ++i) {
        // Web fonts are compressed, which the shaper cannot read.
        if (std::string file = TextOf(found->fonts[i], FC_FILE); file.find(".woff") == file.npos) result = file;
    }
    if (found) FcFontSetDestroy(found);
    FcObjectSetDestroy(wanted);
    return result;
}

Font::Font(std::string file, int index, uint16_t id) : _file(std::move(file)), _index(index), _id(id) {
    hb_blob_t* blob = hb_blob_create_from_file(_file.c_str());
    // The low 16 bits number the face within a collection file. FreeType reads a named instance
    // from the higher bits, so `Rasterize` passes the index whole.
    hb_face_t* face = hb_face_create(blob, index & 0xffff);
    _unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    _shaper = hb_font_create(face);
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so only the
    // local references are dropped here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() {
    hb_font_destroy(_shaper);
    if (_face) FT_Done_Face(_face);
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_shaper, character, &glyph);
}

// Any failure, or a glyph without an outline, gives an empty bitmap. The face is shared by all
// calls on this font, so the size is set anew each time.
GlyphBitmap Font::Rasterize(uint32_t glyphIndex, float pixelSize, float shift, float outline) const {
    if (!_face && FT_New_Face(FontLibrary::Get().FreeType(), _file.c_str(), _index, &_face)) return {};
    // Light hinting sharpens horizontal strokes and leaves the advances alone.
    if (FT_Set_Char_Size(_face, 0, ToFixed(pixelSize), 72, 72) ||
        FT_Load_Glyph(_face, glyphIndex, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        _face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return {};
    }
    // Shifting the outline before it is drawn gives positions between pixels: a shift of 0.25
    // moves it by 16/64.
    FT_Outline_Translate(&_face->glyph->outline, ToFixed(shift), 0);
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(_face->glyph, &glyph)) return {};
    // Widening works on outlines, so it has to come before the conversion to a bitmap.
    if (outline > 0) Widen(glyph, outline);
    GlyphBitmap result;
    // On success the outline glyph is freed and `glyph` becomes the bitmap; on failure it is left
    // alone. Either way exactly one glyph remains to be released, after its pixels are copied.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        result = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace vosk

#if defined(VOSK_ADDRESS_SANITIZER)
// Fontconfig loses a little of its own memory on some runs, which would fail whichever program met a font.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
