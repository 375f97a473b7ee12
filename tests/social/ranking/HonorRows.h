#pragma once

#include <string>
#include <utility>

#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {

/// A row of the honour ranking, of a character outside any guild.
inline HonorRankInfo HonorRow(int16_t rank, int16_t prevRank, int32_t honor, int64_t uid, std::string nickname,
                              decltype(HonorRankInfo::_chrTID) classID) {
    return {._rank = rank,
            ._prevRank = prevRank,
            ._honorPoint = honor,
            ._chrUID = uid,
            ._chrTID = classID,
            ._nickname = std::move(nickname),
            ._guildUID = -1};
}

/// Makes the player the character `uid`, Aldric, outside any guild.
inline void PlayAldricWithoutGuild(int64_t uid) {
    MyCharacterInfo& me = *MyCharacterInfo::Instance;
    me._characterInfo._chrUID = uid;
    me._characterInfo._nickName = "Aldric";
    me._characterGuildInfo._guildUID = -1;
}

}  // namespace vosk::test
