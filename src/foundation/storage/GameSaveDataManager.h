#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// What the device remembers of the last login.
class GameSaveDataManager : public Component {
    VOSK_COMPONENT(GameSaveDataManager, Component)

public:
    static inline Ref<GameSaveDataManager> Instance;

    void OnCreate() override;

    /// An empty id leaves the stored one as it is.
    void SaveMemberInfo(const std::string& loginId, int16_t loginType);
    /// Also takes back the acceptance of the terms.
    void ClearData();
    void Load();

    const std::string& getUserId();
    const std::string& getUserPw();
    bool IsMember() const;
    int16_t getLoginType() const;

private:
    std::string _loginId;
    std::string _loginPw;
};

}  // namespace vosk
