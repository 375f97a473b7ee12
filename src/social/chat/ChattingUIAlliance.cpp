/*
 * Keeps the allied guilds that the alliance chat filter offers and turns the player's ticks into a
 * selection. _allianceList feeds the slots, the ticks are held apart from it by guild UID, and
 * confirming copies the ticked guilds from the slots into _selectedAllianceList. Adding a guild
 * changes the list alone, so SetAllianceSlot has to run before the slots show it.
 */
#include "engine/text/Utf.h"
#include "guild/core/GuildInfoUI.h"
#include "social/chat/ChatAllianceSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "widgets/Toggle.h"

namespace vosk {

void ChattingUI::AddAllianceList(const GuildLightSearchInfo& info) {
    // A guild whose UID is already listed keeps its first entry, so it cannot take two slots or
    // two numbers.
    if (std::ranges::find(_allianceList, info.guildUID, &GuildLightSearchInfo::guildUID) != _allianceList.end()) return;
    _allianceList.push_back(info);
}

void ChattingUI::RemoveAlliance(int64_t guildUID) {
    // A guild that is no longer allied gets no more lines, also when it ends while the list is asked for again.
    _tickedAllianceUIDs.erase(guildUID);
    std::erase_if(_selectedAllianceList, [&](const GuildLightSearchInfo& info) { return info.guildUID == guildUID; });
    const auto guild = std::ranges::find(_allianceList, guildUID, &GuildLightSearchInfo::guildUID);
    if (guild == _allianceList.end()) return;
    _allianceList.erase(guild);
    SetAllianceSlot();
}

void ChattingUI::SetAllianceSlot() {
    if (_allianceSlots.empty()) return;
    if (_allianceList.empty()) {
        // With no allies the first slot stays on to show the empty state.
        _allianceSlots.front()->SetActive(true);
        _allianceSlots.front()->SetNullAllianceSlot();
        for (size_t i = 1; i < _allianceSlots.size(); ++i) _allianceSlots[i]->SetActive(false);
        return;
    }
    // Sorts the member itself, not a copy: the slot numbers here and the number that
    // Recv_S2C_Chat_AllianceGuild puts before a sender's name both come from positions in this
    // list.
    std::ranges::stable_sort(_allianceList, [](const GuildLightSearchInfo& a, const GuildLightSearchInfo& b) {
        return CompareText(a.guildName, b.guildName) < 0;
    });
    for (size_t i = 0; i < _allianceSlots.size(); ++i) {
        ChatAllianceSlotUI& slot = *_allianceSlots[i];
        // With 5 slots and 3 guilds, slots 0 to 2 get the numbers 1 to 3, and slots 3 and 4 go
        // off.
        slot.SetActive(i < _allianceList.size());
        if (i < _allianceList.size()) {
            const GuildLightSearchInfo& guild = _allianceList[i];
            slot.SetSlotInfo(guild, static_cast<int>(i) + 1, _tickedAllianceUIDs.contains(guild.guildUID));
        }
    }
}

void ChattingUI::SetAllianceTicked(int64_t guildUID, bool ticked) {
    if (ticked) {
        _tickedAllianceUIDs.insert(guildUID);
    } else {
        _tickedAllianceUIDs.erase(guildUID);
    }
}

void ChattingUI::OnClick_AllianceType() {
    const size_t allianceToggle = Toggle_ChatType.size() - 1;
    if (Toggle_ChatType.empty() || !Toggle_ChatType[allianceToggle]->Value()) return;
    ShowAllianceFilter(true);
    // The ticks are not cleared with the list, so a guild that is added again shows its old tick.
    _allianceList.clear();
    if (GuildInfoUI::Instance) GuildInfoUI::Instance->Send_C2S_Guild_Alliance_List();
    SetAllianceSlot();
}

void ChattingUI::OnClick_AllianceList_Confirm() {
    UpdateSelectedAllianceList();
    ShowAllianceFilter(false);
    Obj_ChatTypeSelect->SetActive(false);
    ChangeChatTypeInput();
    ChatTypeLabelSet();
    HideSetMenu();
    HideMacroPopup();
}

void ChattingUI::UpdateSelectedAllianceList() {
    _selectedAllianceList.clear();
    for (const Ref<ChatAllianceSlotUI>& slot : _allianceSlots) {
        // A hidden slot may still hold a guild from a longer list, so it must not count.
        if (slot->IsActive() && slot->_guildUID != -1 && _tickedAllianceUIDs.contains(slot->_guildUID)) {
            _selectedAllianceList.push_back(slot->_info);
        }
    }
}

void ChattingUI::ShowAllianceFilter(bool shown) {
    if (Obj_AllianceFilter) Obj_AllianceFilter->SetActive(shown);
}

bool ChattingUI::IsAllianceFilterShown() const { return Obj_AllianceFilter && Obj_AllianceFilter->IsActive(); }

}  // namespace vosk
