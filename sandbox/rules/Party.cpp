/*
 * Keeps the parties in a map by UID and sends messages to the members when a party changes.
 * Membership is held twice, in the party's member list and in each player's partyUID, and the two
 * must change together. An invitation is only a party UID stored with the invited player; it adds
 * nobody until that player's answer uses it up and passes the checks again. Apart from these
 * requests, a periodic step compares each member's HP, MP and buffs with what was last told and
 * sends only the differences.
 */
#include "sandbox/rules/Party.h"

#include "sandbox/rules/Skills.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {

using namespace PacketHelper;

const Party* Parties::Find(int64_t partyUID) const {
    const auto found = _parties.find(partyUID);
    return found != _parties.end() ? &found->second : nullptr;
}

// A player outside a party carries partyUID -1. No party has that key, since UIDs count up from
// kFirstUID, so the lookup gives null.
Party* Parties::Of(const Player& player) {
    const auto found = _parties.find(player.partyUID);
    return found != _parties.end() ? &found->second : nullptr;
}

PartyMemberInfo Parties::Record(const Player& player) const {
    return {._chrUID = player.info._chrUID,
            ._chrTID = player.info._tableID,
            ._hp = player.stats._hp,
            ._maxHp = player.stats._maxHp,
            ._mp = player.stats._mp,
            ._maxMp = player.stats._maxMp,
            ._nickname = player.info._nickName};
}

// Members whom the accounts cannot find are skipped, so a party may hold more UIDs than `tell` is
// called for. The loop walks party.members itself, so `tell` must not add or remove members;
// callers change the list before or after.
template <class Tell>
void Parties::ForEachMember(const Party& party, Tell tell) const {
    for (const int64_t uid : party.members) {
        if (Player* member = _accounts.FindPlayer(uid)) tell(*member);
    }
}

void Parties::TellInfo(const Player& player) const {
    const Party* party = Find(player.partyUID);
    // The empty record tells the client that it has no party.
    if (!party) return player.Send(S2C_Party_Info_Send, -1, -1, 0, {});
    std::vector<PartyMemberInfo> records;
    ForEachMember(*party, [&](const Player& member) { records.push_back(Record(member)); });
    player.Send(S2C_Party_Info_Send, party->uid, party->masterUID, party->itemGetType, records);
}

void Parties::TellInfoToAll(const Party& party) const {
    ForEachMember(party, [&](const Player& member) { TellInfo(member); });
}

CreateResult Parties::Create(Player& player, uint8_t itemGetType) {
    if (Of(player)) return CreateResult::kAlreadyParty;
    // The counter rises before use, so the first party gets kFirstUID + 1.
    const int64_t uid = ++_lastUID;
    _parties[uid] = {
        .uid = uid, .masterUID = player.info._chrUID, .itemGetType = itemGetType, .members = {player.info._chrUID}};
    player.partyUID = uid;
    TellInfo(player);
    return CreateResult::kSuccess;
}

// The invited player is checked before the inviter's party, so a wrong name or an absent player
// does not leave the inviter in a new party of one. The master and size checks come last because
// they need that party to exist.
InviteResult Parties::Invite(Player& inviter, std::string_view nickname) {
    if (nickname.empty()) return InviteResult::kEmptyNickname;
    Player* invited = _accounts.FindPlayer(nickname);
    if (!invited || invited == &inviter) return InviteResult::kNotFoundCharacter;
    if (!invited->session && !invited->isScripted) return InviteResult::kLogout;
    if (invited->partyUID != -1) return InviteResult::kOtherPartyMember;
    if (!Of(inviter)) Create(inviter, 0);
    // Of cannot give null here: either the inviter had a party or Create has just made one.
    const Party& party = *Of(inviter);
    if (party.masterUID != inviter.info._chrUID) return InviteResult::kNotPartyMaster;
    // Open invitations are not counted. A party of three may invite several players, and Answer
    // checks the size again for each.
    if (party.members.size() >= kMaxMembers) return InviteResult::kFullParty;
    // The invited client refuses by itself when its settings say so.
    invited->invitations.insert(party.uid);
    invited->Send(S2C_Party_RecvInvite_Send, party.uid, party.itemGetType, inviter.info._nickName);
    return InviteResult::kSuccess;
}

AnswerResult Parties::Answer(Player& player, int64_t partyUID, bool isAccept) {
    // The invitation is used up whatever the answer and whatever the checks below decide, so a
    // second answer to it gets kNotFoundParty.
    if (player.invitations.erase(partyUID) == 0) return AnswerResult::kNotFoundParty;
    const auto found = _parties.find(partyUID);
    // The party may have been dissolved between the invitation and the answer.
    if (found == _parties.end()) return AnswerResult::kNotFoundParty;
    Party& party = found->second;
    // Looked up now and not at the invitation, so the news reaches whoever leads the party at this
    // moment. It may be null, and then nobody is told.
    Player* master = _accounts.FindPlayer(party.masterUID);
    if (!isAccept) {
        if (master) master->Send(S2C_Party_Invite_Send, static_cast<uint8_t>(InviteResult::kInviteReject));
        return AnswerResult::kReject;
    }
    if (party.members.size() >= kMaxMembers) return AnswerResult::kFullParty;
    if (player.partyUID == partyUID) return AnswerResult::kOtherPartyMember;
    // The player gives up any former party only after the new one is known to have room; a former
    // party that the player led is dissolved. `party` stays valid, because the check above ensures
    // that it is a different party and erasing from a std::map leaves references to other elements
    // intact.
    Leave(player);

    const PartyMemberInfo joined = Record(player);
    // Sent before the newcomer joins the list, so only the earlier members hear of an added
    // character. The newcomer gets the whole party from TellInfoToAll below, which needs both the
    // list and partyUID to be set.
    ForEachMember(party, [&](const Player& member) { member.Send(S2C_Party_AddCharacter_Send, joined); });
    party.members.push_back(player.info._chrUID);
    player.partyUID = partyUID;
    if (master) master->Send(S2C_Party_Invite_Send, static_cast<uint8_t>(InviteResult::kInviteAccept));
    TellInfoToAll(party);
    return AnswerResult::kAccept;
}

// Clears partyUID on each member found before the party goes. `party` is destroyed by the erase,
// so a caller must not touch it afterwards.
void Parties::Dissolve(Party& party) {
    ForEachMember(party, [&](Player& member) {
        member.partyUID = -1;
        member.Send(S2C_Party_Leave_Send, party.masterUID);
    });
    _parties.erase(party.uid);
}

void Parties::Leave(Player& player) {
    Party* party = Of(player);
    if (!party) return;
    if (party->masterUID == player.info._chrUID) return Dissolve(*party);
    // The leaver is still on the list here and so gets the notice too.
    ForEachMember(*party, [&](const Player& member) { member.Send(S2C_Party_Leave_Send, player.info._chrUID); });
    std::erase(party->members, player.info._chrUID);
    // Forgetting what was told makes a player who joins again start afresh: the next Step records
    // the HP and MP anew instead of comparing them with old values.
    party->told.erase(player.info._chrUID);
    party->buffsTold.erase(player.info._chrUID);
    player.partyUID = -1;
}

// The master cannot ban himself and gets kNotMember for it. The banned player is still listed when
// the notice goes out, so he hears it with the others; the master is left out and learns the
// result from the return value.
BanResult Parties::Ban(Player& master, int64_t chrUID) {
    Party* party = Of(master);
    if (!party || party->masterUID != master.info._chrUID) return BanResult::kNotMaster;
    if (chrUID == master.info._chrUID || std::ranges::find(party->members, chrUID) == party->members.end()) {
        return BanResult::kNotMember;
    }
    ForEachMember(*party, [&](const Player& member) {
        if (&member != &master) member.Send(S2C_Party_Ban_Send, static_cast<uint8_t>(BanResult::kSuccess), chrUID);
    });
    std::erase(party->members, chrUID);
    party->told.erase(chrUID);
    party->buffsTold.erase(chrUID);
    if (Player* banned = _accounts.FindPlayer(chrUID)) banned->partyUID = -1;
    return BanResult::kSuccess;
}

// Only masterUID changes; the list keeps its joining order. Naming the present master passes the
// checks too and is announced like any other change.
PartyChangeResult Parties::ChangeMaster(Player& master, int64_t chrUID) {
    Party* party = Of(master);
    if (!party || party->masterUID != master.info._chrUID) return PartyChangeResult::kNotPartyMaster;
    if (std::ranges::find(party->members, chrUID) == party->members.end()) return PartyChangeResult::kNotPartyMember;
    party->masterUID = chrUID;
    ForEachMember(*party, [&](const Player& member) {
        member.Send(S2C_Party_Change_PartyMaster_Send, static_cast<uint8_t>(PartyChangeResult::kSuccess), chrUID);
    });
    return PartyChangeResult::kSuccess;
}

bool Parties::ChangeItemGetType(Player& master, uint8_t itemGetType) {
    Party* party = Of(master);
    // The valid rules are 0, 1 and 2; a request for 3 changes nothing and is told to nobody.
    if (!party || party->masterUID != master.info._chrUID || itemGetType > 2) return false;
    party->itemGetType = itemGetType;
    ForEachMember(
        *party, [&](const Player& member) { member.Send(S2C_Party_Change_ItemGetType_Send, uint8_t{0}, itemGetType); });
    return true;
}

void Parties::Step() {
    for (auto& [uid, party] : _parties) {
        ForEachMember(party, [&](const Player& member) {
            const CharacterStatsInfo& stats = member.stats;
            const std::array<int32_t, 4> now = {stats._hp, stats._maxHp, stats._mp, stats._maxMp};
            // The first sight of a member only stores the values, without a message. After that a
            // message goes out when one of the four differs: stored {100, 100, 30, 50} against
            // {80, 100, 30, 50} tells the others and stores the new values, so the next Step is
            // silent.
            const auto [told, isNew] = party.told.try_emplace(member.info._chrUID, now);
            if (isNew || told->second == now) return;
            told->second = now;
            ForEachMember(party, [&](const Player& other) {
                if (&other != &member) {
                    other.Send(S2C_Party_HpMpUpdate_Send, member.info._chrUID, now[0], now[1], now[2], now[3]);
                }
            });
        });
        TellBuffs(party);
    }
}

void Parties::TellBuffs(Party& party) const {
    ForEachMember(party, [&](const Player& member) {
        std::vector<int32_t> ids;
        // Only the ids are compared, in the order the player holds them. A buff that merely gets a
        // new end time does not count as a change.
        for (const auto& [id, endTime] : member.buffs) ids.push_back(id);
        std::vector<int32_t>& told = party.buffsTold[member.info._chrUID];
        // Must be worked out before `told` is overwritten. A member without an entry starts from
        // an empty list, so arriving with buffs counts as a change and arriving without any does
        // not.
        const bool isChanged = told != ids;
        told = ids;
        const std::vector<BuffInfo> buffs = ListBuffs(member);
        ForEachMember(party, [&](const Player& other) {
            if (&other == &member) return;
            const bool isNewcomer =
                std::ranges::find(party.buffListeners, other.info._chrUID) == party.buffListeners.end();
            // A change goes to all the others. Without one, only a listener who was absent from
            // the last pass is told, and only if there is a buff to show.
            if (isChanged || (isNewcomer && !buffs.empty())) {
                other.Send(S2C_Party_Member_Buff_Send, member.info._chrUID, buffs);
            }
        });
    });
    // Set after the loop, since replacing the list earlier would leave no newcomers to find.
    party.buffListeners = party.members;
}

uint8_t Parties::ItemGetType(const Player& player) const {
    const Party* party = Find(player.partyUID);
    return party ? party->itemGetType : 0;
}

}  // namespace vosk::sandbox
