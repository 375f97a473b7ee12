/*
 * Reads table rows from XML in two ways that share one attribute type. `XmlRows` parses the whole
 * document and keeps handles to its rows. `PlainXmlRows` moves a single position, `_at`, through
 * the text: the constructor consumes everything up to the opening list tag, then each `Next` reads
 * one row or the closing tags. A mismatch ends that reader for good and leaves `_complete` false.
 */
#include "engine/text/XmlRows.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <pugixml.hpp>
#include <stdexcept>

namespace vosk {

// The rows are handles into the tree, so the two must live together.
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
    // Takes the first list element. If there is none, pugixml's null node has no children and the
    // result is zero rows.
    for (pugi::xml_node node : top.child(list).children(row)) _document->rows.push_back(node);
}

// Defined here because `unique_ptr` needs the complete `Document` to delete it.
XmlRows::~XmlRows() = default;

size_t XmlRows::Count() const { return _document->rows.size(); }

std::span<const XmlRows::Attribute> XmlRows::Attributes(size_t row) {
    _attributes.clear();
    // `at` throws for a row out of range.
    for (auto attribute = _document->rows.at(row).first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        _attributes.push_back({attribute.name(), attribute.value()});
    }
    return _attributes;
}

namespace {

// Bits, since a byte can belong to several classes: a tab is 1 + 8 = 9, a letter 2 + 4 = 6.
enum : uint8_t { kSpace = 1, kNameStart = 2, kNamePart = 4, kValueStop = 8 };

/// Names keep to ASCII letters, digits and underscores, which every XML reader takes alike.
constexpr std::array<uint8_t, 256> kClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (const char c : {' ', '\t', '\r', '\n'}) classes[static_cast<uint8_t>(c)] |= kSpace;
    for (int c = 'a'; c <= 'z'; ++c) classes[c] |= kNameStart | kNamePart;
    for (int c = 'A'; c <= 'Z'; ++c) classes[c] |= kNameStart | kNamePart;
    for (int c = '0'; c <= '9'; ++c) classes[c] |= kNamePart;
    classes['_'] |= kNameStart | kNamePart;
    // A reference, markup or a white space character that the full reader would turn into a space ends a plain value.
    for (const char c : {'\'', '"', '&', '<', '\t', '\r', '\n', '\0'}) classes[static_cast<uint8_t>(c)] |= kValueStop;
    return classes;
}();

// The cast keeps bytes from 0x80 up from becoming negative indices where `char` is signed.
bool Is(char c, uint8_t kind) { return kClasses[static_cast<uint8_t>(c)] & kind; }

}  // namespace

PlainXmlRows::PlainXmlRows(std::string_view text, std::string_view root, std::string_view list, std::string_view row)
    : _text(text), _list(list), _row(row), _root(root) {
    // The byte order mark is optional, so the result does not matter.
    Skip("\xEF\xBB\xBF");
    _inList = SkipOther() && Tag("<", root) && SkipOther() && Tag("<", list);
}

// Every row needs a "<", so counting those ahead gives an upper limit. Comments and closing tags
// count too: two rows before `</list></root>` give 4.
size_t PlainXmlRows::Bound() const {
    size_t tags = 0;
    for (const char* at = _text.data() + _at;
         const void* found = std::memchr(at, '<', _text.data() + _text.size() - at); ++tags) {
        at = static_cast<const char*>(found) + 1;
    }
    return tags;
}

bool PlainXmlRows::Next() {
    if (!_inList) return false;
    if (!SkipOther()) return Stop();
    // For a row this fails at "</" without moving, so `ReadRow` still starts at its "<". Another
    // closing tag is half consumed here, then `ReadRow` fails and the reader stops.
    if (Tag("</", _list)) {
        _inList = false;
        _complete = SkipOther() && Tag("</", _root) && SkipOther() && _at == _text.size();
        return false;
    }
    return ReadRow() || Stop();
}

bool PlainXmlRows::Stop() {
    _inList = false;
    return false;
}

bool PlainXmlRows::SkipSpace() {
    const size_t start = _at;
    _at = Scan(start, [](char c) { return Is(c, kSpace); });
    return _at > start;
}

bool PlainXmlRows::SkipOther() {
    for (SkipSpace(); At('<') && _text.substr(_at).starts_with("<!--"); SkipSpace()) {
        // Starts behind the opening "<!--", whose dashes must not serve as part of the end.
        const size_t end = _text.find("-->", _at + 4);
        if (end == std::string_view::npos || _text.substr(_at, end - _at).find('\0') != std::string_view::npos) {
            return false;
        }
        _at = end + 3;
    }
    return true;
}

bool PlainXmlRows::Skip(std::string_view literal) {
    // `_at` never exceeds the text's size, so the subtraction cannot wrap. A literal is skipped
    // whole or not at all.
    if (_text.size() - _at < literal.size()) return false;
    for (size_t i = 0; i < literal.size(); ++i) {
        if (_text[_at + i] != literal[i]) return false;
    }
    _at += literal.size();
    return true;
}

bool PlainXmlRows::Skip(char c) {
    if (!At(c)) return false;
    ++_at;
    return true;
}

std::string_view PlainXmlRows::Name() {
    const size_t start = _at;
    if (_at >= _text.size() || !Is(_text[_at], kNameStart)) return {};
    _at = Scan(start + 1, [](char c) { return Is(c, kNamePart); });
    return _text.substr(start, _at - start);
}

// Accepts no attributes. After a failure `_at` may stand inside the tag, so the caller cannot
// simply try something else there.
bool PlainXmlRows::Tag(std::string_view prefix, std::string_view name) {
    if (!Skip(prefix) || Name() != name) return false;
    SkipSpace();
    return Skip('>');
}

bool PlainXmlRows::ReadRow() {
    if (!Skip('<') || Name() != _row) return false;
    _attributes.clear();
    for (;;) {
        const bool spaced = SkipSpace();
        // Tested before the name, so that `<row/>` passes without a space, while attributes must
        // have white space in front: `a="1"b="2"` is refused.
        if (Skip("/>")) return true;
        const std::string_view name = spaced ? Name() : std::string_view();
        if (name.empty()) return false;
        SkipSpace();
        if (!Skip('=')) return false;
        SkipSpace();
        if (_at >= _text.size() || (_text[_at] != '\'' && _text[_at] != '"')) return false;
        const char quote = _text[_at++];
        const size_t start = _at;
        // The other quote belongs to the value; any other stop means a value that the full reader must take.
        const char other = quote == '"' ? '\'' : '"';
        // In `a="it's"` the apostrophe is a stop by class but passes as the other quote.
        _at = Scan(start, [other](char c) { return !Is(c, kValueStop) || c == other; });
        if (_at >= _text.size() || _text[_at] != quote) return false;
        // The length is computed from the old `_at`, which then steps over the closing quote.
        _attributes.push_back({name, _text.substr(start, _at++ - start)});
    }
}

}  // namespace vosk
