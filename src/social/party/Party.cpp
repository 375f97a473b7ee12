/*
 * Turns the server's party messages into the state that the panel, its rows and the settings
 * window read. A whole list replaces everything; the smaller messages touch one member, the master
 * or the loot rule. `memberInfoList` and `_numbers` run in parallel, so whatever adds or erases in
 * one must do the same in the other. A handler that changes something ends with `Changed()`, since
 * readers redraw only when the stamp has moved.
 */
#include "social/party/Party.h"

#include <algorithm>

#include "network/PacketManager.h"
#include "social/party/PartyUI.h"
#include "ui/shared/Messages.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr ResultText kBanFailures[] = {{1, "kParty_Ban_Result_NotMaster"}, {2, "kParty_Ban_Result_NotMember"}};

// 0 while there is no own character; it differs from the -1 that `_masterUID` holds without a
// party.
int64_t OwnUID() { return MyCharacterInfo::Instance ? MyCharacterInfo::Instance->GetCharacterUID() : 0; }

}  // namespace

void Party::Declare(ClassInfo&) {}

void Party::OnCreate() {
    VOSK_HANDLE(S2C_Party_Info);
    VOSK_HANDLE(S2C_Party_AddCharacter);
    VOSK_HANDLE(S2C_Party_Leave);
    VOSK_HANDLE(S2C_Party_HpMpUpdate);
    VOSK_HANDLE(S2C_Party_Ban);
    VOSK_HANDLE(S2C_Party_Change_PartyMaster);
    VOSK_HANDLE(S2C_Party_Change_ItemGetType);
}

bool Party::IsMaster() const { return HasParty() && OwnUID() == _masterUID; }

// The pointer is borrowed from a shared record: a new list or `Remove` can free it, so use it at
// once.
PartyMemberInfo* Party::Member(int64_t chrUID) const {
    const auto member = std::ranges::find_if(memberInfoList, [&](const auto& info) { return info->_chrUID == chrUID; });
    return member != memberInfoList.end() ? member->get() : nullptr;
}

std::vector<Party::Shown> Party::Others(size_t rows) const {
    std::vector<Shown> others;
    for (size_t i = 0; i < memberInfoList.size(); ++i) {
        // The number decides, not how many were taken. With numbers 1, 0, 2, 3 and the member
        // numbered 2 gone, three rows get 1 and 3, and nobody moves up.
        if (_numbers[i] > 0 && static_cast<size_t>(_numbers[i]) <= rows)
            others.push_back({_numbers[i], memberInfoList[i]});
    }
    return others;
}

void Party::Remove(int64_t chrUID) {
    // Runs backwards, so that erasing does not shift the entries still to be visited.
    for (size_t i = memberInfoList.size(); i-- > 0;) {
        if (memberInfoList[i]->_chrUID != chrUID) continue;
        memberInfoList.erase(memberInfoList.begin() + static_cast<std::ptrdiff_t>(i));
        _numbers.erase(_numbers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The master goes too, or a former master would still count as a member.
void Party::Clear() {
    _partyUID = -1;
    _masterUID = -1;
    memberInfoList.clear();
    _numbers.clear();
    _itemGetType = ItemGetType::Contribution;
    Changed();
}

void Party::Recv_S2C_Party_Info(int64_t partyUID, int64_t masterUID, uint8_t itemGetType,
                                const std::vector<PartyMemberInfo>& partyMemberInfo) {
    _partyUID = partyUID;
    _masterUID = masterUID;
    _itemGetType = static_cast<ItemGetType>(itemGetType);
    memberInfoList.clear();
    _numbers.clear();
    const int64_t own = OwnUID();
    int others = 0;
    for (size_t i = 0; i < std::min<size_t>(partyMemberInfo.size(), kMaxPartyMember); ++i) {
        // Each list makes new records; a row keeps its old one until it is bound again.
        memberInfoList.push_back(std::make_shared<PartyMemberInfo>(partyMemberInfo[i]));
        // The player takes no number: a list of A, the player, B and C gives 1, 0, 2, 3.
        _numbers.push_back(partyMemberInfo[i]._chrUID == own ? 0 : ++others);
    }
    Changed();
}

// Members are shown from the whole list that follows.
void Party::Recv_S2C_Party_AddCharacter(const PartyMemberInfo&) {}

void Party::Recv_S2C_Party_Leave(int64_t chrUID) {
    // Tested first, because the master's leaving ends the party for everyone, also when the player
    // is that master.
    if (chrUID == _masterUID) {
        Clear();
        Toast("Msg_DisbandParty");
    } else if (chrUID == OwnUID()) {
        Clear();
        Toast("Msg_LeaveParty");
    } else if (PartyMemberInfo* member = Member(chrUID)) {
        // The name is read from the record, so the message comes before `Remove`, which may free
        // it.
        Toast("Msg_PartyMemverLeave", member->_nickname);
        Remove(chrUID);
    }
    Changed();
    if (PartyUI::Instance) PartyUI::Instance->HideSettings();
}

void Party::Recv_S2C_Party_HpMpUpdate(int64_t chrUID, int32_t hp, int32_t maxHp, int32_t mp, int32_t maxMp) {
    PartyMemberInfo* member = Member(chrUID);
    // The player's own HP and MP are not taken from this message.
    if (!member || chrUID == OwnUID()) return;
    member->_hp = hp;
    member->_maxHp = maxHp;
    member->_mp = mp;
    member->_maxMp = maxMp;
    Changed();
}

// A removed member also leaves the member list, so that the settings no longer offer them.
void Party::Recv_S2C_Party_Ban(uint8_t result, int64_t banChrUID) {
    if (result != 0) {
        ToastResult(kBanFailures, result);
        return;
    }
    if (const PartyMemberInfo* member = Member(banChrUID); member && banChrUID != OwnUID()) {
        Toast("kParty_Ban_Result_Success", member->_nickname);
    }
    Remove(banChrUID);
    // When the player is the one removed, the rest of the party goes as well, not just their own
    // entry.
    if (banChrUID == OwnUID()) Clear();
    Changed();
}

// A refusal leaves the lead where it was.
void Party::Recv_S2C_Party_Change_PartyMaster(uint8_t result, int64_t chageChrUID) {
    if (result != 0) return;
    _masterUID = chageChrUID;
    Changed();
}

// The settings window reads the rule when it opens.
void Party::Recv_S2C_Party_Change_ItemGetType(uint8_t, uint8_t itemGetType) {
    _itemGetType = static_cast<ItemGetType>(itemGetType);
    Changed();
}

}  // namespace vosk
