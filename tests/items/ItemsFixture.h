#pragma once

#include "items/inventory/ItemInven.h"
#include "tests/network/NetworkFixture.h"
#include "wire/ItemMessages.h"

namespace vosk::test {

/// A level 10 knight with an empty bag of 50 places, facing a scripted game server.
class ItemsFixture : public NetworkFixture {
protected:
    enum Tid {
        kSword = 1,
        kFineSword,
        kPotion,
        kOre,
        kRelic,
        kSummonScroll,
        kTransformScroll,
        kStone,
        kUnknown = 999,
        kRedDiamond = 1102
    };

    void SetUp() override;

    /// Replaces the sample items by the few that `Tid` names.
    static void UseTestItems();
    static ItemInfo Record(int64_t uid, int32_t tableID, int64_t count = 1, int16_t equipSlot = -1);
    /// Sends the full list, and lists what is worn in the character record.
    void Receive(const std::vector<ItemInfo>& records);
    void OpenBag(const std::vector<ItemInfo>& records);

    static ItemInven& Inven() { return *ItemInven::Instance; }
    static std::string Slot(int index) { return fmt::format("InventoryUI/Res_ItemSlotUI#{}", index); }
    /// The toasts since the last call.
    std::string TakeToasts();
};

}  // namespace vosk::test
