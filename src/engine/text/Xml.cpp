/*
 * Parses XML with pugixml and copies its elements into `XmlNode` trees that own their strings, so
 * that nothing refers to the parser's document afterwards. `Converter` walks the tree depth first
 * and derives line numbers from byte offsets along the way.
 */
#include "engine/text/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

namespace vosk {
namespace {

// Bounds the recursion of `Convert`. The root has depth 0, so 101 levels pass.
constexpr int kMaxDepth = 100;

class Converter {
public:
    Converter(std::string_view text, std::string_view file) : _text(text), _file(file) {}

    /// Offsets must not decrease from call to call.
    int LineAt(ptrdiff_t offset) {
        // Counts on from the last offset, so the text is scanned once in total. A negative or
        // smaller offset is raised to `_counted` and gives the current line.
        const size_t end = std::clamp<size_t>(std::max<ptrdiff_t>(offset, 0), _counted, _text.size());
        _line += static_cast<int>(std::count(_text.begin() + _counted, _text.begin() + end, '\n'));
        _counted = end;
        return _line;
    }

    XmlNode Convert(pugi::xml_node element, int depth) {
        // The line is taken before the children are visited, which keeps the offsets rising.
        XmlNode node{.tag = element.name(), .file = std::string(_file), .line = LineAt(element.offset_debug())};
        if (depth > kMaxDepth) node.Fail("elements are nested too deeply");
        for (const pugi::xml_attribute attribute : element.attributes()) {
            node.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : element.children()) {
            // Text between elements is dropped.
            if (child.type() == pugi::node_element) node.children.push_back(Convert(child, depth + 1));
        }
        return node;
    }

private:
    std::string_view _text;
    std::string_view _file;
    size_t _counted = 0;
    int _line = 1;
};

}  // namespace

const std::string* XmlNode::Find(std::string_view attribute) const {
    for (const XmlAttribute& candidate : attributes) {
        if (candidate.name == attribute) return &candidate.value;
    }
    return nullptr;
}

// An attribute that is present but empty gives its empty value, not the fallback. The view lasts
// no longer than the attribute or the fallback's text.
std::string_view XmlNode::Get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = Find(attribute);
    return value ? std::string_view(*value) : fallback;
}

void XmlNode::Set(std::string_view attribute, std::string value) {
    for (XmlAttribute& candidate : attributes) {
        if (candidate.name == attribute) {
            candidate.value = std::move(value);
            return;
        }
    }
    attributes.push_back({std::string(attribute), std::move(value)});
}

void XmlNode::Fail(std::string_view why) const { throw XmlError(fmt::format("{}:{}: {}", file, line, why)); }

XmlNode ParseXml(std::string_view text, std::string_view file) {
    pugi::xml_document document;
    Converter converter(text, file);
    // With the encoding fixed, nothing is converted and error offsets count bytes of `text`.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw XmlError(fmt::format("{}:{}: {}", file, converter.LineAt(result.offset), result.description()));
    return converter.Convert(document.document_element(), 0);
}

}  // namespace vosk
