#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vosk::test {

/// The text of a table file. Each row is given as its attributes: "ID='1' Name='Sword'".
std::string TableText(std::string_view table, const std::vector<std::string>& rows);

/// Replaces the client's rows of that table; false when the text is refused.
bool LoadRows(std::string_view table, std::initializer_list<std::string> rows);

}  // namespace vosk::test
