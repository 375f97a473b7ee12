/*
 * Chooses the flag with which a hit effect is added: false for the player's own attacks, the
 * damage effect setting for others. Without settings, another attacker's hit shows nothing.
 */
#include "world/effects/HitEffect.h"

#include "ui/settings/GameSettingUI.h"
#include "world/actor/Character.h"
#include "world/actor/Surroundings.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void ShowHitEffect(Character& target, std::string_view effectID, int64_t attackerUID) {
    if (MyCharacterInfo::Instance && attackerUID == MyCharacterInfo::Instance->GetCharacterUID()) {
        target.CharacterAddEffectOnTop(effectID, false);
    } else if (const GameSettingUI* settings = surroundings::GameSettings()) {
        target.CharacterAddEffectOnTop(effectID, settings->IsShow_DamageEffect);
    }
}

}  // namespace vosk
