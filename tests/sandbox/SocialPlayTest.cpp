/*
 * Covers mail, the black list and the announcement of high prizes. Mail and boxes are played
 * through client requests, while the black list rules are called directly on the world's data, the
 * accounts and the player. The mail test counts on the order and number of the mails that a new
 * character starts with.
 */
#include "items/data/ItemTable.h"
#include "sandbox/rules/BlackList.h"
#include "sandbox/rules/Mail.h"
#include "tests/sandbox/PlayTest.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;
using SandboxSocial = PlayTest;

constexpr int32_t kSupplyChest = 10402;

TEST_F(SandboxSocial, MailIsTakenWholeOnlyWhenItFitsAndExpiredMailIsGone) {
    Visitor& ann = Visit("ann");
    const auto [list] = ASK(ann, ItemMailBox_List);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(std::get<0>(ASK(ann, RedDot_MailBox)), true);

    // Shrinks the bag to what it holds, which leaves no free slot for the sword.
    ann.player.info._itemInvenSize = static_cast<int16_t>(ann.player.bag.items.size());
    const int64_t sword = list[3]._mailUID, gold = list[1]._mailUID;
    EXPECT_EQ(ASK(ann, ItemMailBox_GetItem, sword), std::tuple(int16_t(2), sword)) << "a full bag";
    const int64_t purse = ann.player.info._gold;
    EXPECT_EQ(ASK(ann, ItemMailBox_GetItem, gold), std::tuple(int16_t(0), gold)) << "currency always fits";
    EXPECT_EQ(ann.player.info._gold, purse + 5'000);
    EXPECT_EQ(ASK(ann, ItemMailBox_GetItem, gold), std::tuple(int16_t(3), gold)) << "taken once only";

    Run(91);
    const auto [later] = ASK(ann, ItemMailBox_List);
    // Of six mails the gold was taken and one expired during the 91 seconds. The sword is still
    // among the four, since the refusal left it in place.
    EXPECT_EQ(later.size(), 4u) << "the soon expiring present is gone";
    EXPECT_GT(later[0]._expireSeconds, 250'000);
}

TEST_F(SandboxSocial, TheBlackListTakesCharactersThatExistUpToTheLimit) {
    Visitor& ann = Visit("ann");
    NewCharacter("Bo", kArcher);
    EXPECT_EQ(Block(world.data, sandbox.GetAccounts(), ann.player, "Nobody"), BlockResult::kNotFoundCharacter);
    EXPECT_EQ(Block(world.data, sandbox.GetAccounts(), ann.player, "Bo"), BlockResult::kSuccess);
    EXPECT_EQ(Block(world.data, sandbox.GetAccounts(), ann.player, "Bo"), BlockResult::kAlreadyRegistered);
    // Pads the list to its limit and keeps "Bo" at the front, so that he can still be unblocked
    // below. "Cy" has to exist, or the answer would be that he was not found.
    ann.player.blackList.resize(50, "x");
    NewCharacter("Cy", kArcher);
    EXPECT_EQ(Block(world.data, sandbox.GetAccounts(), ann.player, "Cy"), BlockResult::kBlackListFull);
    EXPECT_EQ(Unblock(ann.player, "Bo"), UnblockResult::kSuccess);
    EXPECT_EQ(Unblock(ann.player, "Bo"), UnblockResult::kNotListed);
}

TEST_F(SandboxSocial, AHighPrizeFromABoxIsAnnouncedToEveryone) {
    Visitor& ann = Visit("ann");
    Visitor& bo = Visit("bo");
    bool announced = false;
    // The prize is left to chance, so up to 40 chests are opened. The loop stops at the first
    // notice and leaves it pending for the Expect below.
    for (int tries = 0; tries < 40 && !announced; ++tries) {
        const int64_t chest = ann.Give(kSupplyChest);
        ASK(ann, Item_Use, chest);
        Run(1);
        announced = bo.Got("S2C_WorldNotify_Item_Get");
    }
    ASSERT_TRUE(announced);
    const auto [nickname, type, prize, box] = bo.Expect(VOSK_MESSAGE(S2C_WorldNotify_Item_Get));
    EXPECT_EQ(nickname.Text(), "ann");
    EXPECT_EQ(std::tuple(type, box), std::tuple(uint8_t(3), kSupplyChest));
    EXPECT_GE(world.data.Get<ItemTableData>(prize).Grade, 3);
}

}  // namespace
}  // namespace vosk::sandbox
