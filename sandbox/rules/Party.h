#pragma once

#include <map>

#include "sandbox/Accounts.h"
#include "wire/PartyMemberInfo.h"

// Parties of up to four players, led by one of them.

namespace vosk::sandbox {

struct Party {
    int64_t uid = -1;
    int64_t masterUID = -1;
    uint8_t itemGetType = 0;
    /// In the order they joined.
    std::vector<int64_t> members;
    /// HP and MP of each member as the others last heard them: hp, maxHp, mp, maxMp.
    std::map<int64_t, std::array<int32_t, 4>> told;
    /// The buffs of each member as the others last heard them, and the members who had heard them then.
    std::map<int64_t, std::vector<int32_t>> buffsTold;
    std::vector<int64_t> buffListeners;
};

enum class CreateResult : uint8_t { kSuccess, kAlreadyParty };
enum class InviteResult : uint8_t {
    kSuccess,
    kNotFoundCharacter,
    kInviteAccept,
    kInviteReject,
    kNotPartyMaster,
    kFullParty,
    kEmptyNickname,
    kLogout,
    kOtherPartyMember,
    kRejectingInvite
};
enum class AnswerResult : uint8_t { kAccept, kReject, kNotFoundParty, kFullParty, kOtherPartyMember };
enum class BanResult : uint8_t { kSuccess, kNotMaster, kNotMember };
enum class PartyChangeResult : uint8_t { kSuccess, kNotPartyMaster, kNotPartyMember };

/// Each rule tells the members what changed; the families answer the one who asked.
class Parties {
public:
    static constexpr size_t kMaxMembers = 4;
    static constexpr int64_t kFirstUID = 1'000'000'000;

    explicit Parties(Accounts& accounts) : _accounts(accounts) {}

    const Party* Find(int64_t partyUID) const;
    /// The whole party as the client reads it, or no party.
    void TellInfo(const Player& player) const;

    CreateResult Create(Player& player, uint8_t itemGetType);
    /// An inviter outside a party forms one first.
    InviteResult Invite(Player& inviter, std::string_view nickname);
    AnswerResult Answer(Player& player, int64_t partyUID, bool isAccept);
    /// The master's leaving ends the party.
    void Leave(Player& player);
    BanResult Ban(Player& master, int64_t chrUID);
    PartyChangeResult ChangeMaster(Player& master, int64_t chrUID);
    /// False when the player may not change it, or there is no such rule.
    bool ChangeItemGetType(Player& master, uint8_t itemGetType);
    /// The rule in force for the player's party; 0 outside one.
    uint8_t ItemGetType(const Player& player) const;
    /// Tells the members of every party whose HP, MP or buffs have changed, and a newcomer the others' buffs.
    void Step();

private:
    Party* Of(const Player& player);
    PartyMemberInfo Record(const Player& player) const;
    template <class Tell>
    void ForEachMember(const Party& party, Tell tell) const;
    void TellInfoToAll(const Party& party) const;
    void Dissolve(Party& party);
    void TellBuffs(Party& party) const;

    Accounts& _accounts;
    std::map<int64_t, Party> _parties;
    int64_t _lastUID = kFirstUID;
};

}  // namespace vosk::sandbox
