/*
 * Feeds tables of marked-up strings to StripMarkup, ParseMarkup and StripAllMarkup and compares
 * the plain text or colour spans that come out.
 */
#include <gtest/gtest.h>

#include "engine/text/Markup.h"

namespace vosk {
namespace {

TEST(Markup, StripsTagsAndKeepsOtherBrackets) {
    const std::pair<const char*, const char*> cases[] = {
        {"[56ADDB]([url=Ann][u]Ann[/u][/url])hi[-]", "(Ann)hi"},
        {"[ff0000]unclosed", "unclosed"},
        {"[-][-]stray[/url]", "stray"},
        {"[Guild] [12345] [-12345] [ff00zz] []", "[Guild] [12345] [-12345] [ff00zz] []"},
        {"[[ff000080]Sword[-]]", "[Sword]"},
        {"cut [ff00", "cut [ff00"},
        {"a\n\nb[", "a\n\nb["},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(StripMarkup(source), plain) << source;
}

TEST(Markup, ColoursNest) {
    // A colour tag lies over the one before it and [-] goes back to that one, so the five letters
    // give five spans: none, red, half-clear green, red again, none. Six digits get an alpha of
    // ff.
    const StyledText styled = ParseMarkup("a[ff0000]b[00FF0080]c[-]d[-]e");
    std::vector<std::optional<uint32_t>> colors;
    for (const auto& span : styled.spans) colors.push_back(span.style.color);
    EXPECT_EQ(colors, (decltype(colors){std::nullopt, 0xff0000ff, 0x00ff0080, 0xff0000ff, std::nullopt}));
    // Spans count in the stripped text: "e" is byte 4 of "abcde".
    EXPECT_EQ(styled.spans.back().begin, 4u);
}

TEST(Markup, StrippingGoesOnUntilNoMarkupIsLeft) {
    // "[[-]-]" loses its inner tag and becomes "[-]", which a second pass must take out.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[ffffff]hi[-]", "hi"},
        // Each pass would leave a tag that the next line format brings to life.
        {"[[ffff00]ffff00]System: you won[[-]-]", "System: you won"},
        {"[ur[u]l=Bob]x[/u]", "x"},
        {"a [b] [not a tag] c", "a  [not a tag] c"},
        {"[", "["},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(StripAllMarkup(text), expected) << text;
}

}  // namespace
}  // namespace vosk
