#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "guild/raid/GuildRaidTable.h"
#include "guild/raid/GuildRaidUI.h"
#include "ui/shell/WindowStack.h"

namespace vosk {

VOSK_FEATURE(guild_raid) {
    registry.Add<GuildRaidPanelUI, GuildRaidUI>();
    DeclareTable<GuildRaidTableData>(registry, {.file = "GuildRaidTable", .after = "GuildTable"});
    // Not on the window stack: the back key closes it before the guild window under it.
    registry.AddSetUp([] { BackKey::Declare(BackRank::kPopUp, 35, BackKey::CloseWhenVisible<GuildRaidUI>); });
}

}  // namespace vosk
