#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vosk {

/// A JSON value. Asking it for what it does not hold throws `std::runtime_error`.
class JsonNode {
public:
    /// Throws for malformed or absurdly nested text.
    static JsonNode Parse(std::string_view text);

    const JsonNode& Member(std::string_view name) const;
    const std::vector<JsonNode>& Items() const;
    /// A string's content, or a number or truth value as it is written.
    const std::string& Text() const;
    /// The text as a decimal integer.
    int Integer() const;

private:
    enum class Kind { kNull, kScalar, kArray, kObject };

    template <class Json>
    static JsonNode From(const Json& json, std::string name);
    [[noreturn]] void Fail(std::string_view expected) const;

    Kind _kind = Kind::kNull;
    std::string _name;
    std::string _text;
    std::vector<JsonNode> _children;
};

}  // namespace vosk
