#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vosk {

struct TextStyle {
    /// 0xRRGGBBAA; without one the text has its label's colour.
    std::optional<uint32_t> color;
    bool bold = false;
    bool underline = false;
    bool strike = false;
    /// Index into `StyledText::links`, or -1.
    int link = -1;

    bool operator==(const TextStyle&) const = default;
};

struct StyledText {
    /// Lasts from byte `begin` of `text` to the next span.
    struct Span {
        size_t begin = 0;
        TextStyle style;
    };

    std::string text;
    /// In order; the first begins at 0.
    std::vector<Span> spans{Span{}};
    std::vector<std::string> links;
};

/// Reads `[rrggbb]`, `[rrggbbaa]`, `[-]`, `[b]`, `[u]`, `[s]`, `[url=target]` and their closing tags.
/// Colours nest, tags may stay unclosed, and anything else in brackets is ordinary text.
StyledText ParseMarkup(std::string_view source);

std::string StripMarkup(std::string_view source);

/// Takes markup out until none is left, so that a text built to survive one pass cannot colour or link anything.
std::string StripAllMarkup(std::string_view source);

}  // namespace vosk
