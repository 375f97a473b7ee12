#include "tests/sandbox/PlayTest.h"
#include "wire/CompanionMessages.h"

namespace vosk::sandbox {
namespace {

using SandboxCompanionCollections = PlayTest;

constexpr int32_t kBlossomSlime = 1, kMossSlime = 2, kBoneArcher = 103;
constexpr int32_t kSlimeFriends = 1, kLostKin = 10, kFarSight = 4;

TEST_F(SandboxCompanionCollections, AnOwnedDollFillsItsSlotAndEveryAnswerIsTheWholeMask) {
    Visitor& ann = Visit("ann");
    ann.GiveDoll(kBlossomSlime);
    ann.GiveDoll(kMossSlime, 2);
    const int64_t slime = ann.player.dolls.at(kBlossomSlime)._uid, moss = ann.player.dolls.at(kMossSlime)._uid;
    // Another doll's uid, a slot past the list and a slot of a missing doll leave the mask as it is.
    const std::tuple<int32_t, uint8_t, int64_t> refusals[] = {
        {kSlimeFriends, 0, moss}, {kSlimeFriends, 2, slime}, {kLostKin, 1, slime}};
    for (const auto& [tableID, slot, uid] : refusals) {
        EXPECT_EQ(ASK(ann, MagicDoll_Collection_Regist, tableID, slot, uid), std::tuple(tableID, 0))
            << tableID << " slot " << int{slot};
    }
    EXPECT_TRUE(std::get<0>(ASK(ann, MagicDoll_Collection_Info)).empty()) << "a refusal leaves no record";

    EXPECT_EQ(ASK(ann, MagicDoll_Collection_Regist, kSlimeFriends, 1, moss), std::tuple(kSlimeFriends, 0b10));
    EXPECT_EQ(ASK(ann, MagicDoll_Collection_Regist, kSlimeFriends, 1, moss), std::tuple(kSlimeFriends, 0b10))
        << "a repeat is accepted";
    EXPECT_EQ(ASK(ann, MagicDoll_Collection_Regist, kSlimeFriends, 0, slime), std::tuple(kSlimeFriends, 0b11));
    EXPECT_EQ(ann.player.dolls.at(kMossSlime)._itemCount, 2) << "a registered doll stays owned";
    const auto records = std::get<0>(ASK(ann, MagicDoll_Collection_Info));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].tableID, kSlimeFriends);
    EXPECT_EQ(records[0].collectionData, 0b11);

    // Cards keep their own record.
    ann.GiveCard(kBoneArcher);
    EXPECT_EQ(ASK(ann, TransformCard_Collection_Regist, kFarSight, 0, ann.player.cards.at(kBoneArcher)._uid),
              std::tuple(kFarSight, 0b01));
    EXPECT_EQ(std::get<0>(ASK(ann, TransformCard_Collection_Info)).size(), 1u);
    EXPECT_EQ(std::get<0>(ASK(ann, MagicDoll_Collection_Info)).size(), 1u);
}

}  // namespace
}  // namespace vosk::sandbox
