/*
 * Opens the input as a settings file, stores it as both key and value, saves, reopens and traps if
 * the value does not come back.
 */
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/Settings.h"

// Whatever the file held, the next save must be readable.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vosk;
    // Static, so one folder serves every input of the process.
    static const TemporaryFolder folder;
    const Files::Path file = folder.Path() / "settings";
    const std::string bytes(data, data + size);
    Debug::SetSink([](LogLevel, std::string_view) {});
    if (!Files::WriteAtomic(file, bytes)) return 0;
    Settings::Open(file);
    Settings::SetString(bytes, bytes);
    Settings::Save();
    Settings::Open(file);
    if (Settings::GetString(bytes, "lost") != bytes) __builtin_trap();
    ResetRunState();
    return 0;
}
