/*
 * Fills a window with one row per guild level and marks the row of the player's own guild.
 * `OnCreate` binds the slot list to its template and parent, which must happen before `Show` adds
 * rows. The rows are built at the first `Show` and kept; later calls only move the mark and reset
 * the layout. Each row gathers its text from the guild table, the buff table and the buff shop
 * table.
 */
#include "guild/buffs/GuildBuffUI.h"

#include "combat/buffs/BuffTable.h"
#include "guild/buffs/GuildBuffLines.h"
#include "guild/buffs/GuildBuffShopTable.h"
#include "guild/core/Guild.h"
#include "guild/core/GuildTable.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Widget.h"

namespace vosk {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace

void GuildBuffListSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_GuildLevel, Label_GuildLevel, Label_GuildMember, Label_GuildOpenContents, Label_GuildBuff,
                Label_GuildShop, Obj_Selected);
}

void GuildBuffListSlotUI::SetSlot(const GuildData& data) {
    // Only the address is kept, so the table row must outlive this slot. `GuildBuffUI::Show` later
    // reads the level through it.
    _data = &data;
    Label_GuildLevel->SetText(std::to_string(data.ID));
    Label_GuildMember->SetText(GetText("Guild_Info_MaxMemberCount", data.MemberNumber, data.SubMasterNumber));
    std::string contents = data.OpenContents;
    // The table separates contents by commas, and the label shows one per line: "A,B" becomes two
    // lines.
    std::ranges::replace(contents, ',', '\n');
    Label_GuildOpenContents->SetText(contents);
    const BuffTableData* buff = BuffTable::GetDataFromID(data.BuffTableID);
    // A level without a buff hides the icon and empties the buff label, so a slot filled again
    // keeps nothing of its former row.
    Sprite_GuildLevel->SetActive(buff != nullptr);
    if (buff) Sprite_GuildLevel->SetSpriteName(buff->BuffIcon);
    Label_GuildBuff->SetText(buff ? GuildBuffLines(*buff) : std::string());
    std::vector<std::string> names;
    // The match is on the exact level, so a row lists what that level adds, not what lower levels
    // already opened.
    for (const GuildShopTableData* row : GuildBuffShopTable::GetGuildBuffByLevel(data.ID)) names.push_back(row->Name);
    Label_GuildShop->SetText(Joined(names));
}

void GuildBuffListSlotUI::SetVisibleSelected(bool flag) { Obj_Selected->SetActive(flag); }

bool GuildBuffListSlotUI::IsSelected() const { return Obj_Selected->IsActive(); }

void GuildBuffUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_GuildLevel, SL_GuildMember, SL_GuildOpenContents, SL_GuildBuff, SL_GuildShopList, ScrollView_List,
                Table_List, Res_GuildBuffListSlotUI);
}

void GuildBuffUI::OnCreate() { _slotList.Bind(Res_GuildBuffListSlotUI, Table_List->Object()); }

void GuildBuffUI::OnStart() {
    SL_GuildLevel->SetText(GetText("SL_GuildLevel"));
    SL_GuildMember->SetText(GetText("Guild_Info_MaxMemberInfo"));
    SL_GuildOpenContents->SetText(GetText("Guild_Info_OpenContentsInfo"));
    SL_GuildBuff->SetText(GetText("Guild_Info_LVBuffInfo"));
    SL_GuildShopList->SetText(GetText("Guild_Info_ShopCanBuyList"));
}

void GuildBuffUI::Show() {
    SetActive(true);
    // Guards against adding every row again each time the window opens.
    if (!isCreate) {
        for (const GuildData& row : GuildTable::TableList()) _slotList.Add().SetSlot(row);
        isCreate = true;
    }
    // Without a guild object the level is 0, which marks no row unless the table has one with that
    // ID.
    const int32_t level = Guild::Instance ? Guild::Instance->_guildInfo.level : 0;
    // Every row is set, not just the matching one, so the mark leaves the old row after the
    // guild's level changes.
    for (const Ref<GuildBuffListSlotUI>& row : _slotList) row->SetVisibleSelected(row->Data()->ID == level);
    // The rows are laid out before the scroll position is reset, so that the reset works on their
    // final places.
    Table_List->Reposition();
    ScrollView_List->ResetPosition();
}

void GuildBuffUI::Hide() { SetActive(false); }

}  // namespace vosk
