/*
 * Pushes server messages straight at the client and checks what the doll and card inventories, the
 * exchange panels and the collection bonuses make of them. `Push` waits for each message to
 * settle, so an expectation reads the state after it. The client's own requests are counted by
 * name in `served`. The messages of a test build on one another, so their order is part of what is
 * tested.
 */
#include "companions/inventory/CharacterTransformInven.h"
#include "companions/inventory/MagicDollInven.h"
#include "companions/window/CharacterTransformUI.h"
#include "companions/window/CompanionPanels.h"
#include "companions/window/MagicDollUI.h"
#include "items/data/OptionInfo.h"
#include "quests/quest/PopupMission.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TableText.h"
#include "wire/CompanionMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// Table ids of two dolls; the uids in the messages are separate numbers that name a stack or a
// draw.
constexpr int32_t kSlime = 1, kDragon = 2;

/// A knight in the town, whose dolls and cards the test reports.
class CompanionInven : public ScriptedGameTest {
protected:
    void SetUp() override {
        EnterAsListed();
        // Forgets the requests made while entering, so that later counts start from nothing.
        served.clear();
    }

    static MagicDollInven& Dolls() { return *MagicDollInven::Instance; }
    // Takes the packing function and its fields as the server would send them. Integer types must
    // match the wire, which is why the calls spell out `int64_t{1}` or `uint8_t{2}`.
    void Push(auto send, const auto&... fields) {
        server.Push(send, fields...);
        Settle();
    }
};

// Runs a full list, a gain, a synthesis and a second full list over the same stacks, since the new
// mark and the used-up stack depend on what came before.
TEST_F(CompanionInven, StacksFollowTheServerAndOnlyThoseGainedInPlayAreNew) {
    Push(S2C_MagicDollInven_Send, std::vector<MagicDollInfo>{{1, kSlime, 2, false}}, int64_t{1}, int64_t{2},
         int64_t{3});
    ASSERT_EQ(Dolls().Items().size(), 1u);
    EXPECT_FALSE(Dolls().Items()[0]->_isNew);
    // The second of the three numbers sent answers for 5, and the first answers for 4 further
    // down; a value without a number, such as 7, reads as 0.
    EXPECT_EQ(Dolls().SynthesisFailCount(5), 2);
    EXPECT_EQ(Dolls().SynthesisFailCount(7), 0);

    Push(S2C_MagicDoll_Get_ItemBox_Send, std::vector<MagicDollInfo>{{2, kDragon, 1, false}});
    ASSERT_NE(Dolls().GetItemFromUID(2), nullptr);
    EXPECT_TRUE(Dolls().GetItemFromUID(2)->_isNew);
    EXPECT_EQ(Dolls().GetItemFromTableID(kDragon)->_info._uid, 2);

    // A synthesis that uses up a stack leaves it listed, and owned, until the next full list.
    Push(S2C_MagicDoll_Synthesis_Send, uint8_t{2}, std::vector<MDSynthesisInfo>{{1, 5}, {99, 1}},
         std::vector<MagicDollInfo>{}, std::vector<MagicDollTempInfo>{}, int64_t{4}, int64_t{5}, int64_t{6});
    // The synthesis names 5 for a stack of two, and the count ends at 0, not at -3. The entry for
    // uid 99, which is not held, has no effect on the others.
    EXPECT_EQ(Dolls().GetItemFromUID(1)->_info._itemCount, 0);
    EXPECT_TRUE(Dolls().CheckEqualTIDInInven(kSlime));
    EXPECT_EQ(Dolls().SynthesisFailCount(4), 4);

    Push(S2C_MagicDollInven_Send, std::vector<MagicDollInfo>{{2, kDragon, 1, false}}, int64_t{0}, int64_t{0},
         int64_t{0});
    EXPECT_FALSE(Dolls().CheckEqualTIDInInven(kSlime));
    EXPECT_FALSE(Dolls().GetItemFromUID(2)->_isNew) << "a full list clears every new mark";
}

// The last field is the seconds left to redraw: -5 is raised to 0 on arrival, while 3 runs down
// with the game's time and stops at 0.
TEST_F(CompanionInven, PendingDrawsCountDownFromNoLessThanNoughtUntilKept) {
    Push(S2C_MagicDollTempInven_Send, std::vector<MagicDollTempInfo>{{10, kSlime, 0, 0, -5}, {11, kDragon, 0, 0, 3}});
    ASSERT_EQ(Dolls().PendingDraws().size(), 2u);
    EXPECT_EQ(Dolls().PendingDraws()[0]._retryEndSeconds, 0);
    game.RunSeconds(1.5);
    // After a second and a half of the three, the count must have moved without having run out.
    EXPECT_LT(Dolls().PendingDraws()[1]._retryEndSeconds, 3);
    EXPECT_GT(Dolls().PendingDraws()[1]._retryEndSeconds, 0);
    game.RunSeconds(5);
    EXPECT_EQ(Dolls().PendingDraws()[1]._retryEndSeconds, 0);

    Push(S2C_MagicDollTemp_Confirm_Send, int64_t{10}, MagicDollInfo{20, kSlime, 1, false});
    Push(S2C_MagicDollTemp_Confirm_Send, int64_t{404}, MagicDollInfo{21, kDragon, 1, false});
    ASSERT_EQ(Dolls().PendingDraws().size(), 1u) << "a draw that is not pending removes nothing";
    EXPECT_EQ(Dolls().PendingDraws()[0]._uid, 11);
    EXPECT_TRUE(Dolls().CheckEqualTIDInInven(kSlime));
}

TEST_F(CompanionInven, OwnedDollsAreRegisteredUntilTheirSlotIsFilledAndACompletionIsToldOnce) {
    // One collection with two slots and a bonus of 2, so that a half-filled mask can be told from
    // a full one.
    ASSERT_TRUE(LoadRows("MagicDollCollectionTable", {"ID='7' GroupID='1' MagicDollID_1='1' MagicDollID_2='2' "
                                                      "Option_1='eOption_Str_Up' Option_1_Value='2'"}));
    Push(S2C_MagicDollInven_Send, std::vector<MagicDollInfo>{{1, kSlime, 1, false}, {2, kDragon, 1, false}}, int64_t{0},
         int64_t{0}, int64_t{0});
    Dolls().CollectionAllCheck();
    Settle();
    EXPECT_EQ(std::ranges::count(served, "C2S_MagicDoll_Collection_Regist"), 2);

    // The mask holds one bit for each slot: 0b01 fills the slime's and leaves the dragon's open.
    Push(S2C_MagicDoll_Collection_Regist_Send, 7, uint8_t{0b01});
    served.clear();
    Dolls().CollectionAllCheck();
    Settle();
    EXPECT_EQ(std::ranges::count(served, "C2S_MagicDoll_Collection_Regist"), 1) << "only the dragon's slot is open";
    // A half-filled collection grants nothing.
    EXPECT_EQ(MyCharacterInfo::Instance->GetMagicDollCollectionOption(eOption_Str_Up), 0);

    Push(S2C_MagicDoll_Collection_Regist_Send, 7, uint8_t{0b11});
    EXPECT_TRUE(Ui::IsShown("PopupMission"));
    EXPECT_EQ(MyCharacterInfo::Instance->GetMagicDollCollectionOption(eOption_Str_Up), 2);
    // Closed by hand, so that a second notice after the repeated message would be seen.
    PopupMission::Instance->Hide();
    // Two registrations of one slot were in flight.
    Push(S2C_MagicDoll_Collection_Regist_Send, 7, uint8_t{0b11});
    EXPECT_FALSE(Ui::IsShown("PopupMission"));
    EXPECT_EQ(MyCharacterInfo::Instance->GetMagicDollCollectionOption(eOption_Str_Up), 2);
}

TEST_F(CompanionInven, AFreshPendingListRenewsTheDollPanelsMarksButNotTheCardPanels) {
    CompanionExchange& dollPanel = *MagicDollUI::Instance->_exchange;
    CompanionExchange& cardPanel = *CharacterTransformUI::Instance->_exchange;
    // 99 is a marker that neither message contains: a panel that renews its marks loses it, one
    // that does not keeps it.
    dollPanel._Newuid = cardPanel._Newuid = {99};
    Push(S2C_MagicDollTempInven_Send, std::vector<MagicDollTempInfo>{{31, kDragon, 0, 0, 4}});
    Push(S2C_TransformCard_TempInven_Send, std::vector<TransformCardTempInfo>{{31, 1, 0, 0, 4}});
    EXPECT_EQ(dollPanel._Newuid, std::vector<int64_t>{31});
    EXPECT_EQ(cardPanel._Newuid, std::vector<int64_t>{99});
    // Neither kind is owned.
    EXPECT_EQ(dollPanel._NewuidForCollection, std::vector<int64_t>{31});
    EXPECT_EQ(cardPanel._NewuidForCollection, std::vector<int64_t>{31});
    ASSERT_EQ(CharacterTransformInven::Instance->PendingDraws().size(), 1u);
}

// Both families get the same failures first, then one success each, and differ only in what the
// success marks.
TEST_F(CompanionInven, AFailedRerollOnlySaysWhyAndOnlyADollRerollMarksAKindThatIsNotOwned) {
    Push(S2C_MagicDollTempInven_Send, std::vector<MagicDollTempInfo>{{41, kSlime, 0, 0, 60}});
    Push(S2C_TransformCard_TempInven_Send, std::vector<TransformCardTempInfo>{{41, 1, 0, 0, 60}});
    const struct {
        uint8_t result;
        const char* toast;
    } failures[] = {{1, "You can't afford to re-roll."},
                    {2, "The time to re-roll has run out."},
                    {3, "No re-rolls are left."},
                    {4, "This grade can't be re-rolled."}};
    for (const auto& [result, toast] : failures) {
        Push(S2C_MagicDollTemp_Change_Send, result, MagicDollTempInfo{41, kDragon, 3, 0, 9});
        EXPECT_EQ(Ui::Text("ToastMessageUI"), toast) << int{result};
        // Both families show the same text, so the first toast must be gone before the second
        // push, or it would pass for the card's.
        game.RunSeconds(3);
        Push(S2C_TransformCardTemp_Change_Send, result, TransformCardTempInfo{41, 2, 3, 0, 9});
        EXPECT_EQ(Ui::Text("ToastMessageUI"), toast) << int{result};
        game.RunSeconds(3);
    }
    Push(S2C_MagicDollTemp_Change_Send, uint8_t{7}, MagicDollTempInfo{41, kDragon, 3, 0, 9});
    EXPECT_EQ(Dolls().PendingDraws()[0]._tableID, kSlime) << "no failure changes the draw";

    CompanionExchange& dollPanel = *MagicDollUI::Instance->_exchange;
    CompanionExchange& cardPanel = *CharacterTransformUI::Instance->_exchange;
    // The pushes at the start marked both draws as not owned; clearing them shows what the redraw
    // alone adds.
    dollPanel._NewuidForCollection.clear();
    cardPanel._NewuidForCollection.clear();
    Push(S2C_MagicDollTemp_Change_Send, uint8_t{0}, MagicDollTempInfo{41, kDragon, 1, 0, 2});
    Push(S2C_TransformCardTemp_Change_Send, uint8_t{0}, TransformCardTempInfo{41, 2, 1, 0, 2});
    const MagicDollTempInfo& doll = Dolls().PendingDraws()[0];
    EXPECT_EQ(std::tuple(doll._tableID, int{doll._retryCount}), std::tuple(kDragon, 1));
    // The draw began with 60 seconds and about 24 have gone by in the loop, so what remains is
    // well above the 2 that the message carries.
    EXPECT_GT(doll._retryEndSeconds, 2) << "the time to decide runs on";
    EXPECT_EQ(dollPanel._NewuidForCollection, std::vector<int64_t>{41});
    EXPECT_EQ(cardPanel._NewuidForCollection, std::vector<int64_t>{});
    EXPECT_EQ(cardPanel._Newuid, std::vector<int64_t>{41});
}

}  // namespace
}  // namespace vosk::test
