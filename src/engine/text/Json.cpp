/*
 * Parses JSON text into a tree of JsonNode that owns its strings, so neither the input nor the
 * library's types are needed afterwards. Accessors check the kind first and report a mismatch
 * through Fail, using the name each node got from its key, or its index in an array.
 */
#include "engine/text/Json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/text/Utf.h"

namespace vosk {

template <class Json>
JsonNode JsonNode::From(const Json& json, std::string name) {
    JsonNode node;
    node._name = std::move(name);
    if (json.is_structured()) {
        node._kind = json.is_array() ? Kind::kArray : Kind::kObject;
        for (const auto& item : json.items()) node._children.push_back(From(item.value(), item.key()));
    } else if (!json.is_null()) {
        node._kind = Kind::kScalar;
        // dump() would put quotes and escapes around a string.
        node._text = json.is_string() ? json.template get<std::string>() : json.dump();
    }
    return node;
}

JsonNode JsonNode::Parse(std::string_view text) {
    constexpr int kMaxDepth = 64;
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // From calls itself for each level, so the limit bounds the stack it uses. This exception
        // isn't one of the library's and passes the catch below unchanged.
        if (depth > kMaxDepth) throw std::runtime_error("the values are nested too deeply");
        return true;
    };
    try {
        return From(nlohmann::json::parse(text, limitDepth), "the file");
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(error.what());
    }
}

const JsonNode& JsonNode::Member(std::string_view name) const {
    if (_kind != Kind::kObject) Fail("an object");
    for (const JsonNode& child : _children) {
        if (child._name == name) return child;
    }
    throw std::runtime_error(fmt::format("\"{}\" is missing", name));
}

const std::vector<JsonNode>& JsonNode::Items() const {
    if (_kind != Kind::kArray) Fail("an array");
    return _children;
}

const std::string& JsonNode::Text() const {
    if (_kind != Kind::kScalar) Fail("a text or a number");
    return _text;
}

// Works on the text, so 12 and "12" give the same number. Arrays, objects and null already fail in
// Text().
int JsonNode::Integer() const {
    const std::optional<int> value = ParseInt(Text());
    if (!value) Fail("an integer");
    return *value;
}

void JsonNode::Fail(std::string_view expected) const {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", _name, expected));
}

}  // namespace vosk
