/*
 * Turns glyphs of installed fonts into SVG through HarfBuzz. Symbols are looked up by glyph name
 * and come out as vector paths, while emoji are shaped from text and come out as the PNG pictures
 * stored in the font. Both are fitted to the same square of 100 units, so a user can scale them
 * alike.
 */
#include "content/theme/IconFont.h"

#include <glib.h>
#include <hb-ot.h>
#include <hb.h>

namespace vosk::content {
namespace {

std::string InstalledFile(const std::string& family) {
    std::string file = Font::FileOfFamily(family);
    if (file.empty()) throw std::runtime_error(fmt::format("The font {} is not installed", family));
    return file;
}

// One callback for all pen commands: it appends the letter and its numbers, such as "L10 20 ". The
// coordinate types must be spelled out by the caller, because a pack that is not last cannot be
// deduced.
template <char Command, class... Coordinates>
void AddSegment(hb_draw_funcs_t*, void* path, hb_draw_state_t*, Coordinates... coordinates, void*) {
    std::string& text = *static_cast<std::string*>(path);
    text += Command;
    ((text += fmt::format("{} ", coordinates)), ...);
}

std::string PathOf(hb_font_t* font, hb_codepoint_t glyph) {
    // No callback is set for quadratic curves, which HarfBuzz then passes on as cubic ones.
    // Closing is not recorded either, as an SVG fill closes open subpaths by itself.
    hb_draw_funcs_t* pen = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(pen, AddSegment<'M', float, float>, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen, AddSegment<'L', float, float>, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(pen, AddSegment<'C', float, float, float, float, float, float>, nullptr, nullptr);
    std::string path;
    hb_font_get_glyph_shape(font, glyph, pen, &path);
    hb_draw_funcs_destroy(pen);
    return path;
}

}  // namespace

IconFont::IconFont(const std::string& family) : _font(InstalledFile(family), 0, 0) {}

std::string IconFont::Outline(const std::string& glyphName) const {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_glyph_from_name(_font.Shaper(), glyphName.c_str(), -1, &glyph)) {
        throw std::runtime_error(fmt::format("there is no icon named {}", glyphName));
    }
    hb_font_extents_t line{};
    hb_font_get_h_extents(_font.Shaper(), &line);
    // The path is y up, so it is mirrored; a gradient over it runs from the bottom.
    const float scale = 100 / _font.UnitsPerEm();
    // Transforms apply from right to left: centre the line on 0, scale and flip, then move down to
    // the middle. With 1000 units per em, ascender 800 and descender -200, the shift is -300 and
    // the scale 0.1, so 800 lands at 0 and -200 at 100.
    return fmt::format(R"svg(<path transform="translate(0 50) scale({} {}) translate(0 {})" d="{}"/>)svg", scale,
                       -scale, -(line.ascender + line.descender) / 2, PathOf(_font.Shaper(), glyph));
}

std::string IconFont::Emoji(const std::string& text) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.c_str(), -1, 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_font.Shaper(), buffer, nullptr, 0);
    // Shaping joins a sequence of several code points into one glyph where the font has it; the
    // first glyph is the one used. The index is copied out because the infos belong to the buffer.
    const hb_codepoint_t glyph =
        hb_buffer_get_length(buffer) ? hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint : 0;
    hb_buffer_destroy(buffer);

    const std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)> png(
        hb_ot_color_glyph_reference_png(_font.Shaper(), glyph), hb_blob_destroy);
    unsigned size = 0;
    const auto* bytes = reinterpret_cast<const guchar*>(hb_blob_get_data(png.get(), &size));
    // Glyph 0 is the font's "missing" glyph, and a glyph without a picture gives an empty blob.
    if (glyph == 0 || size == 0) throw std::runtime_error(fmt::format("{} is not an emoji", text));
    const std::unique_ptr<gchar, decltype(&g_free)> encoded(g_base64_encode(bytes, size), g_free);
    // The picture is 106 wide and starts at -3, so it is centred and reaches 3 units past the
    // square on either side.
    return fmt::format(R"(<image x="-3" width="106" height="100" href="data:image/png;base64,{}"/>)", encoded.get());
}

}  // namespace vosk::content
