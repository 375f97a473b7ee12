#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vosk {

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// One element, with its attributes and child elements in document order.
struct XmlNode {
    std::string tag;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlNode> children;
    std::string file;
    int line = 0;

    const std::string* Find(std::string_view attribute) const;
    std::string_view Get(std::string_view attribute, std::string_view fallback = {}) const;
    void Set(std::string_view attribute, std::string value);
    /// Throws an `XmlError` that names this element's file and line.
    [[noreturn]] void Fail(std::string_view why) const;
};

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Returns the root element; throws `XmlError` for malformed text.
XmlNode ParseXml(std::string_view text, std::string_view file);

}  // namespace vosk
