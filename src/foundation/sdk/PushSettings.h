#pragma once

#include "platform/Settings.h"

namespace vosk {

/// The player's stored agreements to push messages by day and at night. Both hold until they are declined.
struct PushSettings {
    bool day = true;
    bool night = true;

    static PushSettings Load() {
        return {Settings::GetInt("Push_Agree", 1) == 1, Settings::GetInt("Push_NightAgree", 1) == 1};
    }

    void Store() const {
        Settings::SetInt("Push_Agree", day);
        Settings::SetInt("Push_NightAgree", night);
        Settings::Save();
    }
};

}  // namespace vosk
