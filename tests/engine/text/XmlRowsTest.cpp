/*
 * Holds two readers of the same row format against each other: XmlRows, which reads the document,
 * and PlainXmlRows, which goes through the text once and gives up on whatever it does not take.
 * Parsed and Plain bring both to the same optional list of rows, so that they can be compared
 * directly. The single pass may refuse a text, but where it completes, its rows must be those of
 * the document.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/text/XmlRows.h"

namespace vosk {
namespace {

using Row = std::vector<std::pair<std::string, std::string>>;
using Rows = std::vector<Row>;

Row Copied(std::span<const XmlRows::Attribute> attributes) {
    Row row;
    for (const auto& [name, value] : attributes) row.emplace_back(name, value);
    return row;
}

/// The rows of `<R><L><W .../>...</L></R>` as the document reader gives them; nothing where it refuses the text.
std::optional<Rows> Parsed(std::string_view text) {
    try {
        XmlRows xml(text, "R", "L", "W");
        Rows rows;
        for (size_t row = 0; row < xml.Count(); ++row) rows.push_back(Copied(xml.Attributes(row)));
        return rows;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// The same from the single pass; nothing where it stops short of the end.
std::optional<Rows> Plain(std::string_view text) {
    PlainXmlRows plain(text, "R", "L", "W");
    Rows rows;
    size_t bound = 0;
    while (plain.Next()) {
        // The bound is read after the first row has been taken, so that row is added to it. With
        // no rows both sides stay 0.
        if (rows.empty()) bound = plain.Bound() + 1;
        rows.push_back(Copied(plain.Attributes()));
    }
    EXPECT_GE(bound, rows.size()) << text;
    // Rows may already have been handed out before the pass stops, as with `<W/><X/><W/>`; they
    // count for nothing unless it reaches the end.
    return plain.Complete() ? std::optional(rows) : std::nullopt;
}

TEST(XmlRows, APlainTextGivesTheRowsOfTheDocument) {
    const char* texts[] = {
        "<R><L><W a='1' b=\"x'y\" c='\"'/>\n<W/></L></R>",
        "\xEF\xBB\xBF <!-- a -- b --> <R >\r\n<L>\t<!--x--><W  a = '>/' _b9='' /><!----></L\n></R> <!--end-->",
        "<R><L></L></R>",
        "<R><L><W a='1' a='2'/><W Name='\xED\x95\x9C \xF0\x9F\x98\x80'/></L></R>",
    };
    for (const char* text : texts) {
        // Two refusals would compare equal below, so the pass must be shown to have accepted the
        // text.
        EXPECT_TRUE(Plain(text).has_value()) << text;
        EXPECT_EQ(Plain(text), Parsed(text)) << text;
    }
    EXPECT_EQ(Plain("<R><L><W a='1' b=\"x'y\"/></L></R>"), (Rows{{{"a", "1"}, {"b", "x'y"}}}));
}

TEST(XmlRows, AnyOtherTextIsLeftToTheDocumentReader) {
    // The entries with a length of their own hold a zero byte, at which a view made from the bare
    // literal would end.
    const std::string_view texts[] = {
        "<R><L><W a='&lt;'/></L></R>",
        "<R><L><W a='x\ty'/></L></R>",
        "<R><L><W a='x\r\ny'/></L></R>",
        "<R><L><W a='<'/></L></R>",
        "<R><L><W/><X/><W/></L></R>",
        "<R><L><W></W></L></R>",
        "<R><L><W a='1'b='2'/></L></R>",
        "<R><L><W x:a='1' b-c='2'/></L></R>",
        "<R><L><W a='1'/ ></L></R>",
        "<R><L><W a=1/></L></R>",
        "<?xml version='1.0' encoding='ISO-8859-1'?><R><L><W a='\xE9'/></L></R>",
        "<R v='2'><L/></R>",
        "<R><L/></R>",
        "<R><X/><L><W/></L></R>",
        "<R><L><W/></L><L><W/></L></R>",
        "<R><L><W/></L>text</R>",
        "<R><L><W/></L></R>x",
        "<R><L><W/></L></R><R/>",
        "<R><L><W/></L></X>",
        "<R><L><W/>",
        "<R><L><!-- open",
        {"<R><L><!-- \0 --><W/></L></R>", 29},
        {"<R><L><W a='\0'/></L></R>", 24},
        "<R><L><W a='1'/></L></R",
        "\xFF\xFE<\0R\0>\0",
        "<Q><L><W/></L></Q>",
        "",
    };
    for (const std::string_view text : texts) EXPECT_EQ(Plain(text), std::nullopt) << text;
}

}  // namespace
}  // namespace vosk
