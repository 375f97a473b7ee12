#pragma once

#include "engine/scene/Component.h"
#include "foundation/util/Hook.h"

namespace vosk {

struct PushSettings;

/// The first dot-separated part that differs decides. A missing or non-numeric part counts as 0.
bool IsNewerVersion(std::string_view version, std::string_view than);

/// What the game needs of the device and of the build.
class PlatformHelper : public Component {
    VOSK_COMPONENT(PlatformHelper, Component)

public:
    static inline Ref<PlatformHelper> Instance;

    /// The platform's language, which is stored apart from the game's: Korean or English unless it was set.
    static int GetGameLanguage();
    static bool IsKoreaVersion();

    void OnCreate() override { Object().KeepAcrossScenes(); }
    void OnStart() override { _startCheck = true; }

    bool startCheck() const { return _startCheck; }
    const std::string& GetVersion() const;
    bool isTStore() const;
    bool isHuawei() const;
    /// Whether an update is forced. This client leaves that to the login server's version check.
    bool UpdateCheck() const { return false; }
    /// Whether the application is newer than the published version, and so lists the test servers.
    bool AlphaCheck() const;

    /// For the device's push service.
    void RegistPushKey(const std::string& key);
    void Send_PushUpdate();
    /// Sends the key with the agreements; declared by the connection to the game server.
    static inline Hook<void(const std::string& key, const PushSettings& agreed)> SendPushKey;

    /// Back to server selection.
    /// Back to the character list; each feature declares its own step in `LoggingOut`.
    void LogOut();
    static inline Hooks<> LoggingOut;
    /// Both begin a new run from the start-up scene.
    void RestartAppForAOS();
    void RestartGame() { RestartAppForAOS(); }
    void ApplicationQuit();
    void CloseBanner() { ApplicationQuit(); }

    /// This build has no store page to open.
    void OpenGoogleUrl(const std::string&) {}

private:
    bool _startCheck = false;
    std::string _pushKey;
};

}  // namespace vosk
