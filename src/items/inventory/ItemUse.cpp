/*
 * Decides what using a consumable does. UseConsumable first turns away items that are cooling down
 * or locked, then picks a path by subtype: some send a request to the server, others open the
 * window where the item will be spent. The ItemUseOutcome tells the caller which of these
 * happened. No item count is changed here.
 */
#include "items/inventory/ItemUse.h"

#include "companions/inventory/CharacterTransformInven.h"
#include "companions/inventory/MagicDollInven.h"
#include "items/inventory/ItemInven.h"
#include "network/Network.h"
#include "quests/restore/RestoreEventUI.h"
#include "ui/shared/Messages.h"
#include "upgrades/enchant/ItemEnchantUI.h"
#include "upgrades/gems/GemStoneContentsUI.h"
#include "upgrades/gems/GemStoneEnchantUI.h"
#include "upgrades/gems/GemStoneReproductionUI.h"
#include "wire/CompanionMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// The restore window's tab for each kind of restore ticket.
constexpr std::pair<int32_t, int> kRestoreTabs[] = {{100, 0}, {200, 2}, {300, 4}, {400, 3}};

// A missing inventory counts as an empty one.
bool OwnsNone(const CompanionInven* inventory) { return !inventory || inventory->Items().empty(); }

ItemUseOutcome UseTransformScroll(const ClientItemInfo& scroll) {
    if (OwnsNone(CharacterTransformInven::Instance.Get())) {
        Toast("Msg_DontUseSummonMagicDollScroll_EmptyTransform");
        return ItemUseOutcome::kRefused;
    }
    // The scroll applies the transform the player has set as default; an id of 0 or less means
    // none is set.
    const int32_t transformID = MyCharacterInfo::Instance->_characterInfo._autoTransformID;
    if (transformID <= 0) {
        Toast("NoticeMessage_Main_NotSetBaseTransform");
        return ItemUseOutcome::kRefused;
    }
    Network::Request(PacketHelper::C2S_Use_TransformScroll_Send, transformID, scroll.UID());
    return ItemUseOutcome::kUsed;
}

ItemUseOutcome SummonDoll(const ClientItemInfo& scroll) {
    if (OwnsNone(MagicDollInven::Instance.Get())) {
        Toast("Msg_DontUseSummonMagicDollScroll_EmptyMagicDoll");
        // Kept apart from kRefused so that the caller can tell owning no doll from having none
        // set, which is refused below.
        return ItemUseOutcome::kNoDoll;
    }
    const int32_t dollID = MyCharacterInfo::Instance->_characterInfo._summonTID;
    if (dollID <= 0) {
        Toast("NoticeMessage_Main_NotSetBasePet");
        return ItemUseOutcome::kRefused;
    }
    Network::Send(PacketHelper::C2S_Summon_MagicDoll_Send, scroll.UID(), dollID);
    // The delay starts on sending, without waiting for the reply, so UseConsumable refuses another
    // scroll of this subtype until it ends.
    ItemInven::Instance->StartCooltime(*scroll.TableData());
    return ItemUseOutcome::kUsed;
}

ItemUseOutcome OpenRestore(const ItemTableData& ticket) {
    const OptionInfo* kind = ticket.GetOptionInfo(eOption_Restore_Event);
    if (!kind || !RestoreEventUI::Instance) return ItemUseOutcome::kRefused;
    // The option value picks the tab, and the tabs do not follow the order of the values: 300
    // opens tab 4 and 400 opens tab 3. A value not in the table is refused.
    const auto tab = std::ranges::find(kRestoreTabs, kind->OptionValue, &std::pair<int32_t, int>::first);
    if (tab == std::end(kRestoreTabs)) return ItemUseOutcome::kRefused;
    RestoreEventUI::Instance->Show(tab->second);
    return ItemUseOutcome::kHandedOver;
}

// A template because the two gem pages are separate types that share only the SetScrollSlotInfo
// call. The scroll is placed before the window is shown.
template <class Page>
ItemUseOutcome OpenGemPage(Page& page, const ItemPtr& scroll, GemStoneContentsUI::TabType tab) {
    page.SetScrollSlotInfo(scroll);
    GemStoneContentsUI::Instance->Show();
    GemStoneContentsUI::Instance->ShowType(tab);
    return ItemUseOutcome::kHandedOver;
}

}  // namespace

ItemUseOutcome UseConsumable(const ItemPtr& item, bool isAuto) {
    const ItemTableData& data = *item->TableData();
    // The wait is kept per subtype, so using one item also holds back others of its subtype. With
    // `isAuto` this refusal is silent, while a locked item still gets its toast.
    if (ItemInven::Instance->IsCooltime(data.ItemSubType)) {
        if (!isAuto) Toast("kSkill_Use_Result_WaitDelay");
        return ItemUseOutcome::kRefused;
    }
    if (item->IsLocked()) {
        Toast("CantUseLockItem");
        return ItemUseOutcome::kRefused;
    }
    switch (data.ItemSubType) {
        case kItem_EnchantStone:
        case kItem_AttributeChange:
            EnchantWithStone(item);
            // Reported as used although only the enchant window has been opened; kHandedOver is
            // for the gem and restore windows.
            return ItemUseOutcome::kUsed;
        case kItemSubType_TransformScroll:
            return UseTransformScroll(*item);
        case kItem_OptionResetScroll:
            return OpenGemPage(*GemStoneReproductionUI::Instance, item, GemStoneContentsUI::Reproduction);
        case kItem_GemEnchantScroll:
            return OpenGemPage(*GemStoneEnchantUI::Instance, item, GemStoneContentsUI::Enchant);
        case kItemSubType_SummonMagicDoll:
            return SummonDoll(*item);
        case kItemSubType_Restore:
            return OpenRestore(data);
        default:
            // Any subtype without a case of its own goes to the server as a plain use, answered by
            // S2C_Item_Use.
            ItemInven::Instance->Send_C2S_ItemUse(*item);
            return ItemUseOutcome::kUsed;
    }
}

void EnchantWithStone(const ItemPtr& stone) {
    // The stone is set before the window is shown, so it opens with the stone in place.
    ItemEnchantUI::Instance->SetStoneSlotInfo(stone);
    ItemEnchantUI::Instance->Show();
}

}  // namespace vosk
