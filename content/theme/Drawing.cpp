/*
 * Reads sprites from art files and renders them to pixels. Attributes of a sprite become
 * parameters, which are laid over broader defaults and then substituted for the `$name` marks in
 * its SVG and in its own attributes. The resulting drawing holds plain SVG, which the rasterizer
 * wraps in a document together with the shared definitions and hands to librsvg. The XML helpers
 * here serve the icon lists as well.
 */
#include "content/theme/Drawing.h"

#include <librsvg/rsvg.h>

#include <sstream>

#include "content/theme/ArtXml.h"

namespace vosk::content {
namespace {

/// One number for all sides, two for vertical and horizontal, or four clockwise from the top.
Edges ParseEdges(const std::string& text) {
    std::istringstream stream(text);
    const std::vector<float> sides(std::istream_iterator<float>{stream}, {});
    if (sides.empty()) return {};
    // The index wraps around the given numbers: "3 5" gives top 3, right 5, bottom 3 and left 5.
    const auto side = [&](size_t index) { return sides[index % sides.size()]; };
    return {side(0), side(1), side(2), side(3)};
}

// Every parameter looked up here must exist, which the defaults in ReadArt ensure. Values may
// themselves contain marks, so a name can be built from another attribute.
Drawing ReadSprite(pugi::xml_node sprite, const Parameters& parameters) {
    const auto value = [&](const char* name) { return Substitute(parameters.at(name), parameters); };
    Drawing drawing{
        .name = value("name"), .atlases = {value("atlas")}, .svg = Substitute(InnerSvg(sprite), parameters)};
    std::istringstream(value("size")) >> drawing.size.x >> drawing.size.y;
    drawing.scale = std::stof(value("scale"));
    drawing.border = ParseEdges(value("border"));
    drawing.outset = std::stof(value("outset"));
    return drawing;
}

/// Cairo keeps premultiplied ARGB words.
Image FromCairo(const std::vector<uint32_t>& words, int width, int height) {
    Image image(width, height);
    uint8_t* out = image.pixels.data();
    for (const uint32_t word : words) {
        const uint32_t alpha = word >> 24;
        // Undoes the premultiplication and reorders to RGBA: a red of 64 under alpha 128 becomes
        // 64 * 255 / 128 = 127. Alpha 0 must not reach the division.
        for (const int shift : {16, 8, 0}) *out++ = alpha ? std::min(255u, (word >> shift & 255) * 255 / alpha) : 0;
        *out++ = alpha;
    }
    return image;
}

}  // namespace

pugi::xml_document ParseArtXml(const std::string& xml) {
    pugi::xml_document document;
    if (const auto result = document.load_string(xml.c_str()); !result) {
        // Turns the parser's byte offset into a line number by counting the line breaks before it.
        const auto line = std::count(xml.begin(), xml.begin() + std::min(result.offset, std::ssize(xml)), '\n') + 1;
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    return document;
}

std::string InnerSvg(pugi::xml_node node) {
    std::ostringstream text;
    for (const pugi::xml_node child : node.children()) {
        // Raw format adds no indentation, which could otherwise show up as spaces inside text.
        if (std::string_view(child.name()) != "With") child.print(text, "", pugi::format_raw);
    }
    return text.str();
}

Parameters AttributesOf(pugi::xml_node node, Parameters defaults) {
    for (const pugi::xml_attribute attribute : node.attributes()) defaults[attribute.name()] = attribute.value();
    return defaults;
}

std::string Substitute(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (size_t mark; (mark = text.find('$')) != text.npos;) {
        // A name consists of letters only, so `$size2` is the value of "size" followed by a 2.
        // Inserted values are not searched for marks again.
        size_t end = mark + 1;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        const std::string_view name = text.substr(mark + 1, end - mark - 1);
        const auto value = parameters.find(name);
        if (value == parameters.end()) throw std::runtime_error(fmt::format("${} has no value", name));
        result.append(text.substr(0, mark)).append(value->second);
        text.remove_prefix(end);
    }
    return result.append(text);
}

std::vector<Drawing> ReadArt(const std::string& xml) {
    const pugi::xml_document document = ParseArtXml(xml);
    const pugi::xml_node art = document.child("Art");
    // Four layers, each overriding the one before: these defaults, the attributes of `Art`, those
    // of `Sprite` and those of `With`.
    const Parameters shared = AttributesOf(
        art, {{"atlas", "UI"}, {"name", ""}, {"size", ""}, {"scale", "2"}, {"border", ""}, {"outset", "0"}});
    std::vector<Drawing> drawings;
    for (const pugi::xml_node sprite : art.children("Sprite")) {
        const Parameters own = AttributesOf(sprite, shared);
        // A sprite with `With` rows is a template: it yields one drawing per row and none for
        // itself.
        if (!sprite.child("With")) drawings.push_back(ReadSprite(sprite, own));
        for (const pugi::xml_node variant : sprite.children("With")) {
            drawings.push_back(ReadSprite(sprite, AttributesOf(variant, own)));
        }
    }
    return drawings;
}

Image Rasterize(const Drawing& drawing, const std::string& definitions) {
    // The outset is added on all sides: a size of 40 x 20 with outset 4 and scale 2 covers 48 x 28
    // units and becomes 96 x 56 pixels.
    const Vec2 extent = drawing.size + 2 * drawing.outset;
    const int width = SaturatingCast(extent.x * drawing.scale), height = SaturatingCast(extent.y * drawing.scale);
    if (std::min(width, height) < 1 || std::max(width, height) > Image::kMaxSide) {
        throw std::runtime_error(fmt::format("Sprite {} has no usable size", drawing.name));
    }
    // The view box starts at minus the outset, so the sprite's own corner stays at 0,0 and shadows
    // can use negative coordinates.
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {0} {1} {2}"><defs>{3}</defs>{4}</svg>)",
                    -drawing.outset, extent.x, extent.y, definitions, drawing.svg);

    // Zeroed words are transparent pixels, so nothing needs clearing before the drawing starts.
    std::vector<uint32_t> words(static_cast<size_t>(width) * height);
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        // The surface draws straight into `words` without owning them, so the vector must outlive
        // it and keep its size.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()),
                                                                       CAIRO_FORMAT_ARGB32, width, height, width * 4);
        cairo_t* context = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(handle, context, &viewport, &error);
        cairo_destroy(context);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    // Covers both a document that failed to load and one that failed to render. It is checked
    // after the handle and surface are released, so throwing leaks neither.
    if (error) {
        const std::string message = fmt::format("Sprite {}: {}", drawing.name, error->message);
        g_error_free(error);
        throw std::runtime_error(message);
    }
    return FromCairo(words, width, height);
}

}  // namespace vosk::content
