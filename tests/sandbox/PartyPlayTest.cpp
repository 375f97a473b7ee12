#include "tests/sandbox/PlayTest.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;
using SandboxParty = PlayTest;

std::vector<std::string> Names(const std::vector<PartyMemberInfo>& members) {
    std::vector<std::string> names;
    for (const PartyMemberInfo& member : members) names.push_back(member._nickname);
    return names;
}

/// Invites and accepts, and clears what that told everybody.
void Join(Visitor& master, Visitor& member) {
    ASK(master, Party_Invite, member.player.info._nickName);
    const auto [partyUID, rule, from] = member.Expect(VOSK_MESSAGE(S2C_Party_RecvInvite));
    member.Push(C2S_Party_AnswerInvite_Send, partyUID, true);
    member.Expect(VOSK_MESSAGE(S2C_Party_Info));
    master.ClearPending();
    member.ClearPending();
}

TEST_F(SandboxParty, AnInvitationIsCheckedAndItsAnswerTellsEveryMember) {
    Visitor& ann = Visit("ann");
    Visitor& bo = Visit("bo");
    const std::pair<std::string, int> refusals[] = {{"", 6}, {"nobody", 1}, {"ann", 1}};
    for (const auto& [name, result] : refusals) EXPECT_EQ(RESULT(ann, Party_Invite, name), result) << name;

    // An inviter without a party forms one.
    EXPECT_EQ(RESULT(ann, Party_Invite, "BO"), 0);
    const auto [annParty, annMaster, rule, members] = ann.Expect(VOSK_MESSAGE(S2C_Party_Info));
    EXPECT_EQ(annMaster, ann.player.info._chrUID);
    EXPECT_EQ(Names(members), std::vector<std::string>{"ann"});
    const auto [partyUID, itemGetType, inviter] = bo.Expect(VOSK_MESSAGE(S2C_Party_RecvInvite));
    EXPECT_EQ(partyUID, annParty);
    EXPECT_EQ(inviter, "ann");

    bo.Push(C2S_Party_AnswerInvite_Send, partyUID, false);
    EXPECT_EQ(ann.Expect(VOSK_MESSAGE(S2C_Party_Invite)), std::tuple(uint8_t{3}));
    EXPECT_EQ(bo.player.partyUID, -1);
    // An answer needs an invitation.
    bo.Push(C2S_Party_AnswerInvite_Send, partyUID, true);
    EXPECT_EQ(bo.player.partyUID, -1);

    ASK(ann, Party_Invite, "bo");
    bo.ClearPending();
    bo.Push(C2S_Party_AnswerInvite_Send, partyUID, true);
    EXPECT_EQ(ann.Expect(VOSK_MESSAGE(S2C_Party_Invite)), std::tuple(uint8_t{2}));
    ann.Expect(VOSK_MESSAGE(S2C_Party_AddCharacter));
    for (Visitor* visitor : {&ann, &bo}) {
        const auto [uid, master, loot, list] = visitor->Expect(VOSK_MESSAGE(S2C_Party_Info));
        EXPECT_EQ(uid, partyUID);
        EXPECT_EQ(Names(list), (std::vector<std::string>{"ann", "bo"}));
    }
    EXPECT_EQ(RESULT(bo, Party_Invite, "ann"), 8);
    Visitor& cy = Visit("cy");
    EXPECT_EQ(RESULT(bo, Party_Invite, "cy"), 4);
    EXPECT_EQ(RESULT(cy, Party_Create, 0), 0);
    EXPECT_EQ(RESULT(cy, Party_Create, 0), 1);
}

TEST_F(SandboxParty, TheMasterRemovesHandsOverAndEndsTheParty) {
    Visitor& ann = Visit("ann");
    Visitor& bo = Visit("bo");
    Visitor& cy = Visit("cy");
    Join(ann, bo);
    Join(ann, cy);
    const int64_t annUID = ann.player.info._chrUID, boUID = bo.player.info._chrUID, cyUID = cy.player.info._chrUID;

    // The others hear of a member's wounds.
    bo.SetHp(10);
    const auto [hurt, hp, maxHp, mp, maxMp] = cy.Expect(VOSK_MESSAGE(S2C_Party_HpMpUpdate));
    EXPECT_EQ(std::tuple(hurt, hp, maxHp), std::tuple(boUID, 10, bo.player.stats._maxHp));
    EXPECT_TRUE(ann.Got("S2C_Party_HpMpUpdate"));
    EXPECT_FALSE(bo.Got("S2C_Party_HpMpUpdate"));
    ann.ClearPending();

    EXPECT_EQ(ASK(bo, Party_Ban, cyUID), std::tuple(uint8_t{1}, cyUID));
    EXPECT_EQ(ASK(ann, Party_Ban, annUID), std::tuple(uint8_t{2}, annUID));
    EXPECT_EQ(ASK(ann, Party_Ban, cyUID), std::tuple(uint8_t{0}, cyUID));
    EXPECT_EQ(bo.Expect(VOSK_MESSAGE(S2C_Party_Ban)), std::tuple(uint8_t{0}, cyUID));
    EXPECT_EQ(cy.Expect(VOSK_MESSAGE(S2C_Party_Ban)), std::tuple(uint8_t{0}, cyUID));
    EXPECT_EQ(cy.player.partyUID, -1);

    EXPECT_EQ(ASK(bo, Party_Change_ItemGetType, 1), std::tuple(uint8_t{1}, uint8_t{0}));
    ann.Push(C2S_Party_Change_ItemGetType_Send, 2);
    EXPECT_EQ(bo.Expect(VOSK_MESSAGE(S2C_Party_Change_ItemGetType)), std::tuple(uint8_t{0}, uint8_t{2}));

    EXPECT_EQ(ASK(ann, Party_Change_PartyMaster, cyUID), std::tuple(uint8_t{2}, cyUID));
    ann.Push(C2S_Party_Change_PartyMaster_Send, boUID);
    for (Visitor* visitor : {&ann, &bo}) {
        EXPECT_EQ(visitor->Expect(VOSK_MESSAGE(S2C_Party_Change_PartyMaster)), std::tuple(uint8_t{0}, boUID));
    }

    // A member's leaving is told to all; the master's ends the party.
    Join(bo, cy);
    ann.Push(C2S_Party_Leave_Send);
    for (Visitor* visitor : {&ann, &bo, &cy}) {
        EXPECT_EQ(visitor->Expect(VOSK_MESSAGE(S2C_Party_Leave)), std::tuple(annUID));
    }
    EXPECT_EQ(ann.player.partyUID, -1);
    bo.Push(C2S_Party_Leave_Send);
    for (Visitor* visitor : {&bo, &cy}) {
        EXPECT_EQ(visitor->Expect(VOSK_MESSAGE(S2C_Party_Leave)), std::tuple(boUID));
    }
    EXPECT_EQ(bo.player.partyUID, -1);
    EXPECT_EQ(cy.player.partyUID, -1);
}

}  // namespace
}  // namespace vosk::sandbox
