/*
 * Tells how another player or guild stands to the player, asking the live party and character data
 * at each call and keeping no copy.
 */
#include "combat/nearby/Relation.h"

#include "social/party/PartyUI.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::nearby {

bool IsPartyMember(int64_t chrUID) {
    const PartyUI* party = PartyUI::Instance;
    return party && Party::Instance && Party::Instance->_partyUID > 0 && party->IsPartyMemberForNearbyTarget(chrUID);
}

bool HasOwnGuild() { return MyCharacterInfo::Instance->_characterGuildInfo._guildUID > 0; }

bool IsOwnGuild(int64_t guildUID) {
    // Without the test above 0, two characters without a guild would match, as 0 equals 0.
    return guildUID > 0 && guildUID == MyCharacterInfo::Instance->_characterGuildInfo._guildUID;
}

bool IsEnemyGuild(int64_t guildUID) {
    return guildUID > 0 && MyCharacterInfo::Instance->ContainsEnemyGuildUID(guildUID);
}

bool IsAllianceGuild(int64_t guildUID) {
    return guildUID > 0 && MyCharacterInfo::Instance->ContainsAllianceGuildUID(guildUID);
}

}  // namespace vosk::nearby
