#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace vosk {

struct DateTime;

/// One argument of `Format`: a number, an enumeration (as its number), a bool, a text or a date.
/// It only refers to a text or a date, which must outlive it.
class FormatArg {
public:
    template <std::integral T>
    FormatArg(T value) : _kind(Kind::kInteger), _negative(+value < 1 && value != 0), _magnitude(value) {
        if (_negative) _magnitude = 0 - _magnitude;
    }
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T value) : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {}
    FormatArg(bool value) : _text(value ? "True" : "False") {}
    FormatArg(const char& value) : _text(&value, 1) {}
    FormatArg(float value) : _kind(Kind::kFloat), _real(value) {}
    FormatArg(double value) : _kind(Kind::kDouble), _real(value) {}
    FormatArg(const char* value) : _text(value) {}
    FormatArg(std::string_view value) : _text(value) {}
    FormatArg(const std::string& value) : _text(value) {}
    FormatArg(const DateTime& value) : _kind(Kind::kDate), _date(&value) {}

    std::string ToString(std::string_view pattern) const;

private:
    enum class Kind { kText, kInteger, kFloat, kDouble, kDate };

    Kind _kind = Kind::kText;
    bool _negative = false;
    uint64_t _magnitude = 0;
    double _real = 0;
    std::string_view _text;
    const DateTime* _date = nullptr;
};

/// `Format` with a list of arguments.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills the placeholders `{index[,width][:pattern]}`; `{{` and `}}` are single braces. Patterns come from tables, so
/// nothing fails: a malformed placeholder, or one without an argument, stays as it is written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

/// Prints a number by "F2", "N0", "D2" or a picture such as "#,##0.##" and "000". Halves round away from zero.
/// With no pattern a float has at most 7 significant digits and a double 15.
inline std::string FormatNumber(const FormatArg& value, std::string_view pattern = {}) {
    return value.ToString(pattern);
}

/// An amount as the game shows it: "#,##0".
inline std::string FormatAmount(const FormatArg& value) { return value.ToString("#,##0"); }

}  // namespace vosk
