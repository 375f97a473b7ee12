/*
 * Adds the guild quest page and its side tab to the registry.
 */
#include "engine/scene/Registry.h"
#include "guild/quests/GuildQuest.h"

namespace vosk {

VOSK_FEATURE(guild_quests) { registry.Add<GuildQuest, GuildQuestSideTabSlotUI>(); }

}  // namespace vosk
