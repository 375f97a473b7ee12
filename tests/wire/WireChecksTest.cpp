/*
 * Checks how values outside their declared ranges are treated on decoding. A bad value in a plain
 * field or a single record makes Decode throw WireValueError, while a list loses the bad elements
 * and logs an error. Encode lets such values through, which is how the tests build their packets.
 * The last test covers markup in another player's text.
 */
#include <gtest/gtest.h>

#include "tests/support/ErrorLog.h"
#include "wire/Catalogue.h"
#include "wire/ItemMessages.h"
#include "wire/SocialMessages.h"

namespace vosk {
namespace {

using namespace PacketHelper;
using test::TakeErrors;

// The slot doubles as the uid, so the elements that survive a list can be told apart.
ItemInfo Worn(int16_t slot) { return {._uid = slot, ._equipSlot = slot}; }

TEST(WireChecks, AValueOutsideItsRangeDropsItsMessage) {
    // -1 and 30 are the ends of the range and belong to it.
    for (const int16_t slot : {-1, 0, 30}) {
        CPacket packet = Encode(S2C_Item_Equip_Send, 0, 5, slot, 6);
        EXPECT_EQ(std::get<2>(Decode(S2C_Item_Equip_Recv, packet)), slot);
    }
    for (const auto& [slot, fault] : {std::pair<int16_t, const char*>{31, "equipSlot 31 is not in -1..30"},
                                      {-2, "equipSlot -2 is not in -1..30"}}) {
        CPacket packet = Encode(S2C_Item_Equip_Send, 0, 5, slot, 6);
        try {
            Decode(S2C_Item_Equip_Recv, packet);
            ADD_FAILURE() << slot << " was read";
        } catch (const WireValueError& error) {
            EXPECT_EQ(error.what(), std::string("S2C_Item_Equip: ") + fault + "; the message is dropped");
        }
    }
    // The same within a record.
    CPacket single = Encode(S2C_Item_Get_Send, Worn(40));
    EXPECT_THROW(Decode(S2C_Item_Get_Recv, single), WireValueError);
}

TEST(WireChecks, AListLeavesOutOnlyTheElementsOutsideTheirRange) {
    CPacket packet = Encode(S2C_ItemInven_Send, {Worn(0), Worn(40), Worn(-1), Worn(-7), Worn(30)});
    const auto [items] = Decode(S2C_ItemInven_Recv, packet);
    EXPECT_EQ(items, (std::vector{Worn(0), Worn(-1), Worn(30)}));
    // Slots 40 and -7 are both left out but share one error, which counts them and describes the
    // first.
    EXPECT_EQ(TakeErrors("S2C_ItemInven: 2 elements of itemInfo left out, the first as _equipSlot 40 is not in -1..30"),
              1);
}

TEST(WireChecks, FaultsNameTheValueAndWhatIsAllowed) {
    const WireRange range[] = {{0, 22}};
    const WireRange values[] = {{0, 1}, {4, 4}, {7, 9}};
    EXPECT_EQ(Outside("slot", 23, range), "slot 23 is not in 0..22");
    // A range of equal ends prints as a single number, and several ranges change the wording from
    // "not in" to "not one of".
    EXPECT_EQ(Outside("kind", 5, values), "kind 5 is not one of 0..1, 4, 7..9");
    EXPECT_TRUE(Allows(values, 4));
    EXPECT_TRUE(Allows(values, 9));
    EXPECT_FALSE(Allows(values, 3));
    EXPECT_FALSE(Allows(values, 10));
}

TEST(WireChecks, AnotherPlayersTextIsReadWithoutItsMarkupButPassedOnAsWritten) {
    CPacket packet = Encode(S2C_Party_RecvInvite_Send, 7, 0, "[ff0000]Bo[-][url=x]![/url]");
    const auto [party, kind, nickname] = Decode(S2C_Party_RecvInvite_Recv, packet);
    EXPECT_EQ(nickname.Text(), "Bo!");

    // Decoding has already read through the first packet, so the relay gets one of its own.
    CPacket sent = Encode(S2C_Party_RecvInvite_Send, 7, 0, "[ff0000]Bo[-][url=x]![/url]");
    const CPacket relayed = FindMessage("S2C_Party_RecvInvite")->transcribe(sent);
    EXPECT_TRUE(std::ranges::equal(relayed.getBuffer(),
                                   Encode(S2C_Party_RecvInvite_Send, 7, 0, "[ff0000]Bo[-][url=x]![/url]").getBuffer()));
}

}  // namespace
}  // namespace vosk
