#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vosk::test {

/// Removes the logged error lines that contain `text` and returns how many there were.
/// A line that no test has taken by its end fails that test.
int TakeErrors(std::string_view text);

/// Starts collecting error lines in place of printing them.
void CollectErrors();
std::vector<std::string> TakeAllErrors();

}  // namespace vosk::test
