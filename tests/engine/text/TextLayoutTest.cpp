/*
 * Checks the way from a string to glyphs on a texture: ShapedText::Of turns text into glyphs and
 * shares the results, TextLayout breaks, shrinks, cuts and aligns them in a box, and GlyphAtlas
 * places their images. Most layout tests go through Lay, and they take their room from WidthOf
 * instead of fixed numbers, so they hold for whatever widths the font has. The shaping counter and
 * the cached bytes belong to ShapedText as a whole, so tests compare the counter with a value read
 * just before.
 */
#include <gtest/gtest.h>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace vosk {
namespace {

using Lines = std::vector<std::string>;
constexpr float kOpen = TextBox::kUnbounded;

TextLayout Lay(std::string_view text, const TextBox& box = {}) {
    return {ShapedText::Of(text, Typeface::kSans, true), box};
}

// The default box sets the text at size 18, so widths from here fit only layouts that keep that
// size.
float WidthOf(std::string_view text) { return Lay(text).Size().x; }

Lines LinesOf(const TextLayout& layout) {
    const ShapedText& text = layout.Text();
    // Lines are ranges of glyphs, while the text is cut by bytes. A line's end may be one past the
    // last glyph, which has no byte of its own, so the text's length stands in.
    const auto byteOf = [&](size_t i) {
        return i < text.glyphs.size() ? text.glyphs[i].byte : text.styled.text.size();
    };
    Lines lines;
    for (const auto& line : layout.Lines()) {
        lines.push_back(text.styled.text.substr(byteOf(line.begin), byteOf(line.end) - byteOf(line.begin)) +
                        (line.endsInEllipsis ? "…" : ""));
    }
    return lines;
}

TEST(ShapedText, EveryLanguageAndMarkHasGlyphsInEveryTypeface) {
    for (const Typeface typeface : {Typeface::kSans, Typeface::kBold, Typeface::kSerif}) {
        const auto text = ShapedText::Of("Sword 전설의 검 傳說之劍 ดาบศักดิ์สิทธิ์ Thanh kiếm ● ▲ ▼ ★ ✓", typeface, true);
        for (const ShapedGlyph& glyph : text->glyphs) {
            // Glyph 0 is what a font gives for a character it lacks.
            EXPECT_NE(glyph.index, 0u) << "at byte " << glyph.byte;
            EXPECT_EQ(glyph.font->Rasterize(glyph.index, 18, 0, 0).coverage.empty(), glyph.isSpace);
        }
    }
}

TEST(ShapedText, MarksTakeNoRoomAndPairsAreKerned) {
    EXPECT_FLOAT_EQ(WidthOf("ที่"), WidthOf("ท"));
    // An e with two combining marks must be as wide as the single character that holds all three.
    EXPECT_FLOAT_EQ(WidthOf("e\u0302\u0301"), WidthOf("\u1ebf"));
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V"));
}

TEST(ShapedText, IsShapedOnce) {
    Lay("a text seen twice");
    const uint64_t before = ShapedText::ShapeCount();
    // Neither the font size nor the box takes part in shaping, so a change of both must still find
    // the shared result.
    Lay("a text seen twice", {.fontSize = 40, .size = {100, kOpen}});
    EXPECT_EQ(ShapedText::ShapeCount(), before);
}

TEST(ShapedText, TheSharedResultsStayWithinABoundAndKeepWhatIsAskedForAgain) {
    const std::shared_ptr<const ShapedText> held = ShapedText::Of("a name over a head", Typeface::kSans, false);
    size_t most = 0;
    for (int number = 0; number < 40'000; ++number) {
        // Damage numbers: a stream of texts that mostly do not come back.
        ShapedText::Of(fmt::format("-{}", number), Typeface::kSans, false);
        // Asking on every turn is what keeps this text among the recently used. As held keeps the
        // first result alive, its address cannot be reused, and an equal pointer means the same
        // object.
        EXPECT_EQ(ShapedText::Of("a name over a head", Typeface::kSans, false), held) << number;
        most = std::max(most, ShapedText::CachedBytes());
    }
    EXPECT_LT(most, 1u << 20);
    EXPECT_GT(ShapedText::CachedBytes(), 64u << 10) << "it still keeps many";
}

TEST(ShapedText, WhatIsKeptStaysLevelOnceFullAndTheLongestUnaskedGoesFirst) {
    ShapedText::Of("asked for once, long ago", Typeface::kSans, false);
    size_t least = SIZE_MAX, most = 0;
    for (int number = 0; number < 12'000; ++number) {
        ShapedText::Of(fmt::format("+{}", number), Typeface::kSans, false);
        // The first 6,000 texts only fill the store; its size is compared from there on, when each
        // new text should push out about as much as it brings.
        if (number < 6'000) continue;
        least = std::min(least, ShapedText::CachedBytes());
        most = std::max(most, ShapedText::CachedBytes());
    }
    EXPECT_LT(most - least, 4u << 10) << "it neither creeps nor drops a batch at once";

    // The newest is asked for first: it must not raise the count, so the one shaping more that the
    // last line expects can only come from the oldest.
    const uint64_t before = ShapedText::ShapeCount();
    ShapedText::Of("+11999", Typeface::kSans, false);
    EXPECT_EQ(ShapedText::ShapeCount(), before) << "the newest is kept";
    ShapedText::Of("asked for once, long ago", Typeface::kSans, false);
    EXPECT_EQ(ShapedText::ShapeCount(), before + 1) << "the oldest went";
}

TEST(TextLayout, BreaksWhereEachLanguageDoes) {
    // A word that does not fit goes down whole, and the space before it stays on the upper line.
    // In the Chinese case 劍 would fit, but the full stop may not begin a line, so 劍 goes down with
    // it.
    const struct {
        const char *text, *room;
        Lines lines;
    } cases[] = {
        {"one two three", "one two th", {"one two ", "three"}},
        {"a\n\nb\n", "wide", {"a", "", "b", ""}},
        {"0000000", "000", {"000", "000", "0"}},
        {"전설의 검을 얻었다", "전설의 검을 얻", {"전설의 검을 ", "얻었다"}},
        {"傳說之劍。好", "傳說之劍", {"傳說之", "劍。好"}},
        {"ยินดีต้อนรับ", "ยินดีต้อ", {"ยินดี", "ต้อนรับ"}},
    };
    for (const auto& [text, room, lines] : cases) {
        // The 2 added to the sample's width is slack against rounding, and too little to let
        // another character in.
        EXPECT_EQ(LinesOf(Lay(text, {.size = {WidthOf(room) + 2, kOpen}})), lines);
    }
}

TEST(TextLayout, ShrinksBeforeItCuts) {
    const float width = WidthOf("Receive all");
    const auto within = [](float room) { return Lay("Receive all", {.size = {room, 24}, .minScale = 0.7f}); };
    EXPECT_EQ(within(width).FontSize(), 18);

    // A room of 0.8 asks for 18 * 0.8 = 14.4, which comes out as 14 and is above the floor of 18 *
    // 0.7 = 12.6. A room of 0.4 would need 7.2, below the floor, so the text is cut instead.
    const TextLayout shrunk = within(width * 0.8f);
    EXPECT_EQ(shrunk.FontSize(), 14);
    EXPECT_FALSE(shrunk.IsCut());

    const TextLayout cut = within(width * 0.4f);
    EXPECT_TRUE(cut.IsCut());
    EXPECT_LE(cut.Size().x, width * 0.4f);
    EXPECT_TRUE(LinesOf(cut).back().ends_with("…"));
}

TEST(TextLayout, FindsLinksAndCaretsInAlignedText) {
    const TextLayout layout = Lay("hi\nto [url=Ann]her[/url]!", {.size = {200, 100}, .alignment = {1, 0}});
    // Positions count bytes of the text without its tags, "hi\nto her!", where "her" starts at 6.
    // Aligned to the right of a box 200 wide, it ends one "!" short of 200.
    const Vec2 linkStart = layout.CaretAt(6);
    EXPECT_NEAR(linkStart.x, 200 - WidthOf("her") - WidthOf("!"), 0.01);
    EXPECT_EQ(layout.LinkAt(linkStart + Vec2(3, 9)), "Ann");
    EXPECT_EQ(layout.LinkAt(linkStart + Vec2(-3, 9)), "");
    EXPECT_EQ(layout.LinkAt(linkStart + Vec2(3, -9)), "");
    EXPECT_EQ(layout.LinkAt(linkStart + Vec2(3, 60)), "");
    EXPECT_EQ(layout.ByteAt(linkStart + Vec2(1, 9)), 6u);
    // A point right of a line gives that line's end, here the line break at byte 2; one below
    // everything gives the text's length, 10.
    EXPECT_EQ(layout.ByteAt({500, 0}), 2u);
    EXPECT_EQ(layout.ByteAt({500, 500}), 10u);
}

TEST(TextLayout, BadInputStillHasASensibleSize) {
    EXPECT_FLOAT_EQ(WidthOf("a\xff"), WidthOf("a\ufffd"));
    const float nan = std::nanf("");
    const Vec2 size = Lay("text", {.fontSize = nan, .size = {nan, -5}, .lineSpacing = nan, .minScale = nan}).Size();
    EXPECT_TRUE(std::isfinite(size.x) && std::isfinite(size.y));
    // A million letters with no place to break must still end at the two lines that a height of 50
    // holds.
    EXPECT_EQ(Lay(std::string(1'000'000, 'w'), {.size = {200, 50}}).Lines().size(), 2u);
}

TEST(GlyphAtlas, StartsAfreshOnlyWhenItHasGrownTooLarge) {
    GlyphAtlas atlas;
    const Font& font = Font::For(Typeface::kSans, U'劍');
    const uint32_t first = atlas.Generation();
    atlas.Glyph(font, 20000, 250, 0, 0);
    atlas.Trim();
    EXPECT_EQ(atlas.Generation(), first);

    // The atlas may grow while glyphs are added, but its coordinates must stay within the texture.
    // Only the Trim that follows may start it afresh.
    for (uint32_t glyph = 20000; glyph < 20150; ++glyph) EXPECT_LE(atlas.Glyph(font, glyph, 250, 0, 0).uvMax.y, 1);
    atlas.Trim();
    EXPECT_NE(atlas.Generation(), first);
    // This glyph was already placed in the loop; that it now lies in the corner shows that the old
    // places are gone and coordinates from an earlier generation no longer hold.
    EXPECT_EQ(atlas.Glyph(font, 20100, 250, 0, 0).uvMin, Vec2(0));
}

}  // namespace
}  // namespace vosk
