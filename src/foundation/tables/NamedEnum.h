#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vosk {

/// The member names of an enumeration that was declared with `VOSK_ENUM`.
class EnumNames {
public:
    /// `members` is the text between the braces of the declaration, and must outlive this object.
    explicit EnumNames(std::string_view members);

    std::optional<int32_t> Find(std::string_view name) const;
    /// Empty when no member has the value; of several that have it, the last declared.
    std::string_view Name(int32_t value) const;

private:
    std::unordered_map<std::string_view, int32_t> _values;
    std::unordered_map<int32_t, std::string_view> _names;
};

/// Reads member names one after another, and keeps the last one at hand: a column mostly repeats the row before.
class MemberReader {
public:
    explicit MemberReader(const EnumNames& names) : _names(&names) {}

    /// The member's value; white space may surround the name.
    std::optional<int32_t> Read(std::string_view text);

private:
    const EnumNames* _names;
    std::string _last;
    int32_t _lastValue = 0;
    bool _hasLast = false;
};

template <class Enum>
concept NamedEnum = requires(Enum value) { NamesOf(value); };

/// The member's name as spelled in the code, which is also how tables and many message keys spell it.
template <NamedEnum Enum>
std::string_view EnumName(Enum value) {
    return NamesOf(value).Name(static_cast<int32_t>(value));
}

/// Declares, at namespace scope, an enumeration that knows its members' names. Explicit values are decimal literals.
#define VOSK_ENUM(Name, ...) VOSK_NAMED_ENUM(enum, Name, __VA_ARGS__)
/// The same for members whose names are too plain to stand in the namespace.
#define VOSK_ENUM_CLASS(Name, ...) VOSK_NAMED_ENUM(enum class, Name, __VA_ARGS__)

#define VOSK_NAMED_ENUM(keyword, Name, ...)                 \
    keyword Name : int32_t{__VA_ARGS__};                    \
    inline const ::vosk::EnumNames& NamesOf(Name) {         \
        static const ::vosk::EnumNames names(#__VA_ARGS__); \
        return names;                                       \
    }                                                       \
    static_assert(::vosk::NamedEnum<Name>)

}  // namespace vosk
