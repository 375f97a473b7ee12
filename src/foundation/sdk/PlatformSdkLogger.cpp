/*
 * Builds uniform log lines and writes them through the engine's log. Debug lines depend on a
 * switch held for the run, while warnings and errors are written regardless of it.
 */
#include "foundation/sdk/PlatformSdkLogger.h"

#include "engine/text/Utf.h"
#include "platform/Log.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

RunState<bool> g_isDebugLog;

}  // namespace

bool PlatformSdkLogger::isDebugLog() { return *g_isDebugLog; }

void PlatformSdkLogger::SetDebugLog(bool on) { *g_isDebugLog = on; }

std::string PlatformSdkLogger::MakeLog(std::string_view message, std::string_view className,
                                       std::string_view methodName) {
    // Text of nothing but white space counts as blank too.
    if (Trim(message).empty() || Trim(className).empty() || Trim(methodName).empty())
        throw std::invalid_argument("message, class instance and method name can not be null");
    // Message "ok" from class A, method B becomes "[Vosk_Platform][A::B] ok".
    return fmt::format("[{}][{}::{}] {}", SERVICE_NAME, className, methodName, message);
}

void PlatformSdkLogger::Debug(std::string_view message, std::string_view className, std::string_view methodName) {
    // The line is built before the switch is read, so a blank argument throws even while debug
    // lines are off.
    const std::string line = MakeLog(message, className, methodName);
    if (isDebugLog()) vosk::Debug::Write(LogLevel::kNormal, line);
}

void PlatformSdkLogger::Warn(std::string_view message, std::string_view className, std::string_view methodName) {
    vosk::Debug::Write(LogLevel::kWarning, MakeLog(message, className, methodName));
}

void PlatformSdkLogger::Error(std::string_view message, std::string_view className, std::string_view methodName) {
    vosk::Debug::Write(LogLevel::kError, MakeLog(message, className, methodName));
}

}  // namespace vosk
