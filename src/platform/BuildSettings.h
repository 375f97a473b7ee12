#pragma once

#include <string>

namespace vosk {

/// What distinguishes one release of the client from another. Each is a command-line option.
struct BuildSettings {
    enum class Store { kDefault, kOneStore, kHuawei };

    /// Where the configuration file is served: scheme, host and a closing slash.
    std::string configHost;
    /// The live configuration, or the development one.
    bool live = true;
    std::string version = "1.0.0";
    Store store = Store::kDefault;
    /// Eight ASCII characters. It hides the stored login id from a casual look and protects nothing more.
    std::string cipherKey = "VoskSave";
    /// The device that passes the maintenance gate; empty for none.
    std::string developerDeviceId;

    /// Those of this run.
    static BuildSettings& Current();
};

}  // namespace vosk
