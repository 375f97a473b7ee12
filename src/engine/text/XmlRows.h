#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace vosk {

/// Reads the rows of a document of the shape `<root><list><row a="1"/>...</list></root>`, without copying them.
class XmlRows {
public:
    /// Valid for as long as the reader lives.
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };

    /// Throws `std::runtime_error` for malformed text or another root. Elements of other names are passed over.
    XmlRows(std::string_view text, const char* root, const char* list, const char* row);
    ~XmlRows();

    size_t Count() const;
    /// In document order; the next call overwrites the list.
    std::span<const Attribute> Attributes(size_t row);

private:
    struct Document;
    std::unique_ptr<Document> _document;
    std::vector<Attribute> _attributes;
};

/// Reads the same rows straight from the text, in one pass and without building a document, as long as the text keeps
/// to the plain form that table files mostly take: UTF-8 with nothing but white space and comments around the elements,
/// the list as the root's only element and rows as its only ones, every row an empty element, and attribute values
/// free of references, markup, tabs and line breaks. Such a text gives exactly the rows of `XmlRows`; at anything else
/// the reader stops, and the text is one for `XmlRows`.
class PlainXmlRows {
public:
    PlainXmlRows(std::string_view text, std::string_view root, std::string_view list, std::string_view row);

    /// No more rows than this can follow.
    size_t Bound() const;
    /// Moves to the next row. False after the last one, and where the text turns out not to be plain.
    bool Next();
    /// The current row's, in document order, as views into the text. The next call overwrites the list.
    std::span<const XmlRows::Attribute> Attributes() const { return _attributes; }
    /// Once `Next` is false: whether the text was plain to its end, so that every row was given.
    bool Complete() const { return _complete; }

private:
    bool SkipSpace();
    /// White space and comments.
    bool SkipOther();
    bool At(char c) const { return _at < _text.size() && _text[_at] == c; }
    /// Where the bytes from `from` on stop being `wanted`. The place is kept in a local, which the bytes cannot alias.
    template <class Wanted>
    size_t Scan(size_t from, Wanted wanted) const {
        const char* at = _text.data() + from;
        const char* const end = _text.data() + _text.size();
        while (at < end && wanted(*at)) ++at;
        return at - _text.data();
    }
    bool Skip(std::string_view literal);
    bool Skip(char c);
    std::string_view Name();
    /// `<name>` or `</name>`, with white space allowed before the `>`.
    bool Tag(std::string_view prefix, std::string_view name);
    bool ReadRow();
    bool Stop();

    std::string_view _text;
    size_t _at = 0;
    std::string_view _list;
    std::string_view _row;
    std::string_view _root;
    bool _inList = false;
    bool _complete = false;
    std::vector<XmlRows::Attribute> _attributes;
};

}  // namespace vosk
