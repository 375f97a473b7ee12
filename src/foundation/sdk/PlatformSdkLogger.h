#pragma once

#include <string>
#include <string_view>

namespace vosk {

/// The platform SDK wrapper's own lines, which verbose mode has no say in.
class PlatformSdkLogger {
public:
    static constexpr std::string_view SERVICE_NAME = "Vosk_Platform";

    static bool isDebugLog();
    static void SetDebugLog(bool on);

    /// "[service][class::method] message". Throws when any of the three is blank.
    static std::string MakeLog(std::string_view message, std::string_view className, std::string_view methodName);

    /// Written only while the switch is on.
    static void Debug(std::string_view message, std::string_view className, std::string_view methodName);
    static void Warn(std::string_view message, std::string_view className, std::string_view methodName);
    static void Error(std::string_view message, std::string_view className, std::string_view methodName);
};

}  // namespace vosk
