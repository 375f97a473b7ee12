#pragma once

#include <string>
#include <string_view>

namespace vosk::content {

/// ` name="value"`, with the value escaped so that it reads back unchanged, line breaks included.
std::string AttributeText(std::string_view name, std::string_view value);

/// A whole table file around its row elements.
std::string TableXml(std::string_view root, std::string_view array, std::string_view rows);

}  // namespace vosk::content
