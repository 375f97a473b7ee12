#pragma once

#include <string>
#include <string_view>

namespace vosk {

/// The two text columns of a detail window, titles beside values, whose lines pair up by number. The options of an
/// item, a skill or a buff form a group: its title stands on its first line only.
class OptionColumns {
public:
    /// One line of each column.
    void Add(std::string_view title, std::string_view value) {
        _titles.append(title).push_back('\n');
        _values.append(value).push_back('\n');
    }

    /// The next line added to the group takes `title`; those after it take none.
    void BeginGroup(std::string title) { _groupTitle = std::move(title); }
    void AddToGroup(std::string_view value) { Add(std::exchange(_groupTitle, {}), value); }

    /// Each line ends with a line break.
    const std::string& Titles() const { return _titles; }
    const std::string& Values() const { return _values; }
    bool IsEmpty() const { return _values.empty(); }

private:
    std::string _titles, _values, _groupTitle;
};

}  // namespace vosk
