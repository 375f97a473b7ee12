/*
 * Registers the component types of the guild_join feature: first the pages, then the row types
 * that the ranking, request and recommendation lists are built from, then the two mark components.
 */
#include "engine/scene/Registry.h"
#include "guild/join/GuildCreateUI.h"
#include "guild/join/GuildRankingUI.h"
#include "guild/join/GuildRecommendUI.h"
#include "guild/join/GuildRequestPresentUI.h"
#include "guild/join/GuildSelectMark.h"
#include "guild/join/PopupGuildMarkChange.h"

namespace vosk {

VOSK_FEATURE(guild_join) {
    registry.Add<GuildCreateUI, GuildRankingUI, GuildRecommendUI, GuildRequestPresentUI>();
    registry.Add<GuildRankSlotUI, GuildRequestPresentSlotUI, SearchGuildSlotUI>();
    registry.Add<GuildSelectMark, PopupGuildMarkChange>();
}

}  // namespace vosk
