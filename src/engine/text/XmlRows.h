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
        const char* name;
        const char* value;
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

}  // namespace vosk
