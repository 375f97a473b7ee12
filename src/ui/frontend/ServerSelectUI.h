#pragma once

#include "engine/scene/Component.h"

namespace vosk {

struct LoginServerInfo;

/// The title screen: signing in and choosing a server.
class ServerSelectUI : public Component {
    VOSK_COMPONENT(ServerSelectUI, Component)

public:
    static inline Ref<ServerSelectUI> Instance;

    const LoginServerInfo* GetConnectServerInfo() const;
    const std::string& TempID() const { return _tempID; }
    void SetTempID(std::string id) { _tempID = std::move(id); }
    const std::string& Token() const { return _token; }

    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }

private:
    std::string _tempID;
    std::string _token;
};

}  // namespace vosk
