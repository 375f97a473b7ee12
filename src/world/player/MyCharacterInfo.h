#pragma once

#include "engine/scene/Component.h"
#include "wire/CharacterStatsInfo.h"
#include "wire/UserCharacterInfo.h"

namespace vosk {

/// The player's own data.
class MyCharacterInfo : public Component {
    VOSK_COMPONENT(MyCharacterInfo, Component)

public:
    static inline Ref<MyCharacterInfo> Instance;

    int64_t GetCharacterUID() const { return _characterInfo._chrUID; }
    void ResetJoinGuildChannel();
    void Send_C2S_Join_GuildChannel();
    void Send_C2S_ChatWorld_Move(int mapID, Vec3 pos);

    UserCharacterInfo _characterInfo;
    int64_t GetGoldCount() const {
        VOSK_UNBUILT();
        return {};
    }
    int64_t GetRubyCount() const {
        VOSK_UNBUILT();
        return {};
    }
    int64_t GetRedDiaCount() const {
        VOSK_UNBUILT();
        return {};
    }
    CharacterStatsInfo _characterStatsInfo;
};

}  // namespace vosk
