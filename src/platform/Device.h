#pragma once

#include <optional>
#include <string>

namespace vosk {

/// The languages that the game tells apart. The numbers are stored in the settings.
enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    Indonesian = 20,
    Japanese = 22,
    Korean = 23,
    Thai = 36,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

class Device {
public:
    /// Answers that stand in for the machine's.
    struct Overrides {
        std::optional<std::string> id;
        std::optional<std::string> locale;  ///< as "ko_KR"
        std::optional<bool> reachable;
    };

    /// 32 hexadecimal digits, drawn at the first start and kept in the file "device-id" of the data folder.
    static std::string UniqueId();
    static SystemLanguage Language();
    /// The English name of `Language`.
    static std::string LanguageName();
    /// Two capital letters from the user's locale; empty when it names no country.
    static std::string Country();
    /// Whether a network is up. A configuration host on this machine needs none.
    static bool IsNetworkReachable();
    /// False when the only way out is a mobile connection.
    static bool IsOnLocalNetwork();

    /// Those of this run.
    static Overrides& Override();
};

}  // namespace vosk
