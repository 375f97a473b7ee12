#include "engine/text/XmlRows.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>
#include <stdexcept>

namespace vosk {

struct XmlRows::Document {
    pugi::xml_document tree;
    std::vector<pugi::xml_node> rows;
};

XmlRows::XmlRows(std::string_view text, const char* root, const char* list, const char* row)
    : _document(std::make_unique<Document>()) {
    const pugi::xml_parse_result result = _document->tree.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    const pugi::xml_node top = _document->tree.document_element();
    if (std::strcmp(top.name(), root) != 0) {
        throw std::runtime_error(fmt::format("the root element is <{}>, not <{}>", top.name(), root));
    }
    for (pugi::xml_node node : top.child(list).children(row)) _document->rows.push_back(node);
}

XmlRows::~XmlRows() = default;

size_t XmlRows::Count() const { return _document->rows.size(); }

std::span<const XmlRows::Attribute> XmlRows::Attributes(size_t row) {
    _attributes.clear();
    for (auto attribute = _document->rows.at(row).first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        _attributes.push_back({attribute.name(), attribute.value()});
    }
    return _attributes;
}

}  // namespace vosk
