#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vosk {

/// Turns the message keys of layouts into text, through a function that the game provides.
class Texts {
public:
    using Resolver = std::function<std::string(std::string_view key)>;

    /// Without a resolver a key stands for itself.
    static void SetResolver(Resolver resolver);
    static std::string Resolve(std::string_view key);
    /// Makes every widget look its key up again, after the tables or the language have changed.
    static void NotifyChanged();
};

}  // namespace vosk
