/*
 * Registers the guild's components, its two tables and its button in the HUD's extended menu. The
 * feature body fills the registry, and the button is added later by a set-up step.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "guild/core/Guild.h"
#include "guild/core/GuildAttendanceRewardUI.h"
#include "guild/core/GuildInfoUI.h"
#include "guild/core/GuildManagementUI.h"
#include "guild/core/GuildMemberList.h"
#include "guild/core/GuildPlayRewardTable.h"
#include "guild/core/GuildTable.h"
#include "guild/core/GuildUI.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

// The window is given as the address of the instance reference, so the entry can be a constant
// although the window does not exist yet. The level gate names the same global value that
// Guild::HasJoinLevel compares with.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Guild",
     .place = HudMenuButton::kExtendedMenu,
     .order = 130,
     .icon = "Menu_Guild",
     .caption = "Btn_Main_Guild",
     .label = "Label_Guild",
     .window = &GuildUI::Instance,
     .levelGate = "Guild_Join_Level",
     .refusal = "NoticeMessage_Guild_UseUnderLv",
     .redDot = MenuRedDotType::kGuild},
};

}  // namespace

VOSK_FEATURE(guild_core) {
    registry.Add<Guild>();
    registry.Add<GuildAttendanceRewardSlotUI, GuildAttendanceRewardUI, GuildDiplomacySlotUI, GuildInfoUI>();
    registry.Add<GuildMemberSlotUI, GuildRequestSlotUI, GuildHistorySlotUI, GuildHistoryCategorySlotUI>();
    registry.Add<GuildMemberPopupMessage, OptionGuildMemberManagement, OptionGuildMemberNormal, GuildMemberList>();
    registry.Add<GuildUI>();
    registry.Add<GuildManagementUI>();
    DeclareTable<GuildData>(registry, {.file = "GuildTable", .row = "GuildData", .after = "DailyAttendanceTable"});
    DeclareTable<GuildPlayRewardData>(
        registry, {.file = "GuildPlayRewardTable", .row = "GuildPlayRewardData", .after = "ScenarioChapterTable"});
    // The lambda needs no capture, as the menu array has static storage and outlives the
    // registration.
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
