/*
 * Builds the text of table files: escaped attributes for the rows, and the two elements that
 * enclose them.
 */
#include "content/packer/XmlText.h"

#include <fmt/format.h>

namespace vosk::content {

std::string AttributeText(std::string_view name, std::string_view value) {
    std::string text = fmt::format(" {}=\"", name);
    for (const char c : value) {
        if (std::string_view("&<>\"\n\r\t").find(c) == std::string_view::npos) {
            text += c;
        } else {
            // A parser would normalise a literal line break in an attribute to a space, but it
            // keeps a reference such as `&#10;`.
            text += fmt::format("&#{};", static_cast<int>(c));
        }
    }
    return text + '"';
}

std::string TableXml(std::string_view root, std::string_view array, std::string_view rows) {
    return fmt::format("<{0}>\n<{1}>\n{2}</{1}>\n</{0}>\n", root, array, rows);
}

}  // namespace vosk::content
