/*
 * Reads the icon lists, where each line names atlases, an icon, its source and options. The source
 * supplies a glyph from a font, a shape file or an emoji, and a look supplies the SVG around it.
 * Both are templates filled from one set of options, so the result is a drawing like those of the
 * art files. An error in a line is reported with its file and number.
 */
#include <sstream>

#include "content/packer/Generator.h"
#include "content/theme/ArtXml.h"
#include "content/theme/IconFont.h"

namespace vosk::content {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        // Empty parts are dropped, so columns may be lined up with several spaces and a blank line
        // has no words.
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

// Parses the looks and shapes and opens both fonts once, to be shared by all lines. Constructing
// it therefore fails if a font is not installed, even when no icon uses it.
class IconReader {
public:
    explicit IconReader(const Pack& pack)
        : _looks(ParseArtXml(pack.ReadText("content/theme/Looks.xml"))),
          _shapes(ParseArtXml(pack.ReadText("content/theme/Shapes.xml"))) {}

    /// `words` are the atlases, the name, the source and any options.
    Drawing Read(const std::vector<std::string>& words) const {
        if (words.size() < 3) throw std::runtime_error("expected an atlas, a name and a source");
        // "UI+Shop" puts the icon into two atlases.
        Drawing drawing{.name = words[1], .atlases = Split(words[0], '+')};
        const std::string& source = words[2];
        if (source.starts_with('=')) {
            // An alias takes its entry from its target, so it has no size or SVG and any options
            // after it are ignored.
            drawing.aliasOf = source.substr(1);
            return drawing;
        }

        // Just a default, which a `look=` option on the line replaces.
        Parameters options{{"look", source.starts_with("mdi:") ? "flat" : "item"}};
        for (const std::string& option : std::span(words).subspan(3)) {
            const size_t equals = option.find('=');
            if (equals == option.npos) throw std::runtime_error(fmt::format("expected name=value, not {}", option));
            options[option.substr(0, equals)] = option.substr(equals + 1);
        }
        const pugi::xml_node look = Named(_looks, options["look"]);
        // merge adds only missing keys, so the line's options win over the look's attributes, and
        // those win over the attributes of the root element.
        options.merge(AttributesOf(look, AttributesOf(look.parent())));
        // The glyph's own marks must be filled in first, because substituting it into the look
        // does not search the inserted text again.
        options["glyph"] = Substitute(Glyph(source), options);

        drawing.size = Vec2(std::stof(options.at("size")));
        // Glyphs and looks are drawn on a square of 100 units, so a size of 48 needs a scale of
        // 0.48.
        drawing.svg = fmt::format(R"svg(<g transform="scale({})">{}</g>)svg", drawing.size.x / 100,
                                  Substitute(InnerSvg(look), options));
        return drawing;
    }

private:
    static pugi::xml_node Named(const pugi::xml_document& document, const std::string& name) {
        // Searches the direct children of the root element.
        const pugi::xml_node node = document.document_element().find_child_by_attribute("name", name.c_str());
        if (!node) throw std::runtime_error(fmt::format("{} has no {}", document.document_element().name(), name));
        return node;
    }

    std::string Glyph(const std::string& source) const {
        if (source.starts_with("mdi:")) return _symbols.Outline(source.substr(4));
        if (source.starts_with("shape:")) return InnerSvg(Named(_shapes, source.substr(6)));
        return _emoji.Emoji(source);
    }

    pugi::xml_document _looks, _shapes;
    IconFont _symbols{"Material Design Icons"};
    IconFont _emoji{"Noto Color Emoji"};
};

}  // namespace

std::vector<Drawing> ReadIcons(const Pack& pack) {
    const IconReader reader(pack);
    std::vector<Drawing> drawings;
    for (const auto& path : pack.List("content/icons", ".txt")) {
        std::istringstream lines(pack.ReadText(path));
        int number = 1;
        // Counting in the loop header includes the comments and blank lines that are skipped, so
        // the number matches the file.
        for (std::string line; std::getline(lines, line); ++number) {
            const std::vector<std::string> words = Split(line, ' ');
            if (words.empty() || words[0].starts_with('#')) continue;
            try {
                drawings.push_back(reader.Read(words));
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), number, error.what()));
            }
        }
    }
    return drawings;
}

}  // namespace vosk::content
