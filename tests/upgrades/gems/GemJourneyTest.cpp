/*
 * Plays the gem window through taps and compares three things: what the widgets show, which
 * requests left the client, and what the sandboxed server now holds. Bag() and the director's
 * player are the server's state, while ItemInven is the client's copy, and an item has the same
 * UID in both. The tests open the window, and those of an operation choose items from its list,
 * start it and let the clip and the reply finish before they compare. Some tests also push replies
 * straight into PacketManager, which changes the client without touching the sandbox.
 */
#include "items/data/ItemTable.h"
#include "items/equipment/ItemEquipSlotUI.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/ConnectUI.h"
#include "network/PacketManager.h"
#include "quests/quest/PopupMission.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "tests/upgrades/UpgradeJourney.h"
#include "ui/settings/GuideAddressTable.h"
#include "ui/shared/Messages.h"
#include "upgrades/gems/GemResults.h"
#include "upgrades/gems/GemStoneContentsUI.h"
#include "upgrades/gems/GemStoneEnchantUI.h"
#include "upgrades/gems/GemStoneEquipUI.h"
#include "upgrades/gems/GemStoneRankUpUI.h"
#include "upgrades/gems/GemStoneReproductionUI.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "wire/ItemMessages.h"
#include "wire/UpgradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// Gems are 31kge: kind k from 1 (Amber, Onyx, Garnet, Zircon, Iolite, Emerald), grade g, enchant level e.
constexpr int32_t Gem(int kind, int grade, int level) { return 31000 + kind * 100 + grade * 10 + level; }
// Gem(kAmber, 1, 3) is 31000 + 100 + 10 + 3 = 31113. Dividing an ID by 100 leaves 311, the kind
// without grade and level, which holds only while grade and level stay single digits. Kinds 4 to 6
// are passed as plain numbers.
constexpr int kAmber = 1, kOnyx = 2, kGarnet = 3;
constexpr int32_t kEnchantScroll = 10741, kResetScroll = 10751;

/// A new character in the sandbox, whose starter kit holds gems of every kind and both gem scrolls, and the gem
/// requests it sends.
class GemJourney : public UpgradeJourney {
protected:
    void SetUp() override {
        UpgradeJourney::SetUp();
        WaitForReplies();
    }

    GemStoneContentsUI& Window() { return *GemStoneContentsUI::Instance; }

    /// The sandbox's UIDs of a template, in bag order.
    std::vector<int64_t> Owned(int32_t tid) {
        // Matches the whole ID, so an amber of level 2 is not found under Gem(kAmber, 1, 0). With
        // no match the result is empty, and the .at(0) of the callers then throws, which fails the
        // test instead of reading past the end.
        std::vector<int64_t> uids;
        for (const ItemInfo& item : Bag().items) {
            if (item._tableID == tid) uids.push_back(item._uid);
        }
        return uids;
    }
    // Reads the client's copy, not the sandbox's. An unknown UID gives 0, which equals no gem's
    // ID, so a comparison fails plainly without touching a null item.
    int32_t ClientTemplate(int64_t uid) {
        const ItemPtr item = ItemInven::Instance->GetItemInfoFromUID(uid);
        return item ? item->TableID() : 0;
    }
    // Gives 0 for a missing item as well as for an empty stack, so a test that needs the item gone
    // must look for the null pointer itself.
    int64_t ClientCount(int64_t uid) {
        const ItemPtr item = ItemInven::Instance->GetItemInfoFromUID(uid);
        return item ? item->Count() : 0;
    }

    void Open() {
        // The gem button sits inside the extended menu, so the menu has to be opened first.
        ui.Tap("Btn_ExtendMenu");
        ui.Tap("Obj_ExtendMenu/Btn_GemStone");
        game.RunFrames(3);
        // A failed ASSERT returns from this helper only. The test body goes on, so check this line
        // first when a test reports many failures.
        ASSERT_TRUE(Ui::IsShown("GemStoneContentsUI"));
    }
    void ShowTab(int tab) {
        ui.Tap(fmt::format("GemStoneContentsUI/Toggle_Tab[{}]", tab));
        game.RunFrames(2);
    }
    // The panel's name goes into the path: "_gemStoneReproductionUI" with tab 0 taps
    // GemStoneContentsUI/_gemStoneReproductionUI/Toggles_InvenTab[0].
    void ShowListTab(std::string_view panel, int tab) {
        ui.Tap(fmt::format("GemStoneContentsUI/{}/Toggles_InvenTab[{}]", panel, tab));
        game.RunFrames(2);
    }
    /// Taps the list slot of an item in an operation tab.
    void TapListed(const GemStoneOperationUI& panel, int64_t uid) {
        for (const ItemSlotUI* slot : panel.ShownListSlots()) {
            if (slot->_item->UID() != uid) continue;
            // The method returns soon after this tap because a choice can change the list itself:
            // picking a gem in the Enchant tab switches it to the scrolls. Going on with the loop
            // would walk over slots that may no longer show the same items.
            ui.Tap(*slot);
            game.RunFrames(1);
            return;
        }
        // Reached only when no shown slot holds the item. It records a failure without stopping
        // the test, so the steps after it run with nothing chosen.
        ADD_FAILURE() << "the list does not show " << uid;
    }
    bool Lists(const GemStoneOperationUI& panel, int64_t uid) {
        // Looks through the same shown slots as TapListed(), so true means that a tap would find
        // the item. An item on the other list tab counts as not listed.
        return std::ranges::any_of(panel.ShownListSlots(),
                                   [uid](const ItemSlotUI* slot) { return slot->_item->UID() == uid; });
    }
    /// Selects a gem of the Equip tab's list, then taps it again to put it on or take it off.
    void ToggleWorn(int64_t uid) {
        const ItemSlotUI* slot = GemStoneEquipUI::Instance->ListSlotOf(uid);
        ASSERT_NE(slot, nullptr) << uid;
        ui.Tap(*slot);
        game.RunFrames(1);
        // The slot is looked up afresh, since the first tap and the frame after it may have
        // changed which slot shows the gem.
        ui.Tap(*GemStoneEquipUI::Instance->ListSlotOf(uid));
        WaitForReplies();
        game.RunFrames(2);
    }
    /// Runs until the start clip has played and the reply is handled.
    void AwaitReply() {
        // The overlay has to go first. A start that is abandoned during its clip sends nothing, so
        // the request leaves only after the clip, and waiting for replies any earlier would find
        // none on the way.
        ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("ConnectUI"); }));
        WaitForReplies();
        game.RunFrames(3);
    }
    std::string TakeToasts() {
        const std::string text = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
        // Gives the toast time to go away, so that the next call reports only a newer one. Without
        // these frames a second call could read the same text again. With no toast shown, nothing
        // is waited for.
        if (!text.empty()) game.RunFrames(65);
        return text;
    }
    template <class Reader>
    auto Sent(PacketType type, Reader reader) {
        // The element type is whatever Decode() returns for this reader, worked out at compile
        // time without decoding a packet. For a request of two UIDs that is a tuple of two
        // int64_t.
        std::vector<decltype(Decode(reader, std::declval<CPacket&>()))> sent;
        // Empties the record as it reads it, and packets of other types are dropped too. Each call
        // therefore covers only what was sent since the call before, and a test that wants two
        // types from one stretch cannot ask for them one after the other.
        for (CPacket& packet : std::exchange(heard, {})) {
            if (packet.getType() == type) sent.push_back(Decode(reader, packet));
        }
        return sent;
    }
};

// Follows the bonus label as gems go on and off: the plain grade text with none or one, a pair's
// bonus with two, the full set's with six, and the plain text again with five. The worn gem is
// checked in the server's equip slots and, for the first, in the panel as well.
TEST_F(GemJourney, WearingGemsOfTheListedGradesShowsTheirSetBonus) {
    Open();
    EXPECT_EQ(Window().SelectedTab(), GemStoneContentsUI::Equip);
    EXPECT_EQ(ui.LayoutFaults("GemStoneContentsUI"), "");
    SavePicture("gems-equip");
    EXPECT_EQ(Ui::Text("_gemStoneEquipUI/Label_Name"), GetText("ItemGrade_7")) << "nothing worn, no bonus";

    // By grade: the cut garnet before the rough gems, and those by kind.
    const std::vector<int64_t> listed = GemStoneEquipUI::Instance->ListedUIDs();
    // An ASSERT, because the lines below read entries 0, 1 and 10 and need all eleven to be there.
    ASSERT_EQ(listed.size(), 11u);
    EXPECT_EQ(listed[0], Owned(Gem(kGarnet, 2, 0)).at(0));
    // Compares the kind alone: Gem(kAmber, 0, 0) / 100 is 31100 / 100 = 311, and an amber of level
    // 2, 31112, gives 311 too.
    EXPECT_EQ(ClientTemplate(listed[1]) / 100, Gem(kAmber, 0, 0) / 100);
    EXPECT_EQ(ClientTemplate(listed[10]) / 100, Gem(6, 0, 0) / 100);

    const int64_t amber = Owned(Gem(kAmber, 1, 0)).at(0), onyx = Owned(Gem(kOnyx, 1, 0)).at(0);
    ToggleWorn(amber);
    ASSERT_EQ(Sent(PacketType::protocol_C2S_Item_Equip_Recv, C2S_Item_Equip_Recv),
              (std::vector<std::tuple<int64_t>>{{amber}}));
    EXPECT_EQ(director->player.info._equipItem.at(kEquipSlot_Amber), amber);
    // The panel counts its slots from 0, while the server's equip slots are numbered by kEquipSlot
    // values, so panel slot 0 goes with kEquipSlot_Amber.
    EXPECT_EQ(GemStoneEquipUI::Instance->EquipSlot(0).GetItemUID(), amber);
    EXPECT_EQ(Ui::Text("_gemStoneEquipUI/Label_Name"), GetText("ItemGrade_7")) << "one gem alone earns nothing";

    ToggleWorn(onyx);
    EXPECT_EQ(director->player.info._equipItem.at(kEquipSlot_Onyx), onyx);
    EXPECT_EQ(Ui::Text("_gemStoneEquipUI/Label_Name"), "Twin Stones");
    EXPECT_EQ(Ui::Text("_gemStoneEquipUI/Label_Option"), "Strength\nDefense\n");

    // The other four, each into the slot of its kind: Emerald in 30 and Iolite in 29, in the panel's column order.
    for (int kind = 3; kind <= 6; ++kind) ToggleWorn(Owned(Gem(kind, 1, 0)).at(0));
    // The loop above starts at kind 3 because Amber and Onyx are already on, and toggling them
    // again would take them off.
    for (int slot = kEquipSlot_Amber; slot <= kEquipSlot_Emerald; ++slot) {
        const ItemInfo* worn = Bag().Find(director->player.info._equipItem.at(slot));
        ASSERT_NE(worn, nullptr) << slot;
        // The slot's distance from the Amber slot is added to the Amber subtype. This works only
        // while the equip slots and the gem subtypes run through the kinds in the same order.
        EXPECT_EQ(World().data.Get<ItemTableData>(worn->_tableID).ItemSubType, kGem_Amber + slot - kEquipSlot_Amber);
    }
    // All six worn gems are of grade 1, and the key has one entry for each.
    EXPECT_EQ(GemStoneEquipUI::Instance->BonusKey(), (std::array<int32_t, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Ui::Text("_gemStoneEquipUI/Label_Name"), "Sixfold Harmony I");
    EXPECT_EQ(Ui::Text("_gemStoneEquipUI/Label_OptionValue"), "1\n1\n1\n50\n");
    SavePicture("gems-bonus");

    // Taking one off breaks the set; by kind, the worn ones come first within each kind.
    ToggleWorn(onyx);
    EXPECT_EQ(director->player.info._equipItem.at(kEquipSlot_Onyx), sandbox::kNoUID);
    // Five gems earn nothing here. The bonus does not step back to the pair's, since the onyx of
    // that pair is the one taken off.
    EXPECT_EQ(Ui::Text("_gemStoneEquipUI/Label_Name"), GetText("ItemGrade_7"));
    // Switches the list from the order by grade to the order by kind, which the check of the last
    // entry below relies on.
    ui.Tap("GemStoneContentsUI/_gemStoneEquipUI/Toggle_Tabs[1]");
    game.RunFrames(2);
    // The idle list's slots have no frame callbacks; the chosen one runs, and a long press on it shows the detail.
    const ItemSlotUI& first = *GemStoneEquipUI::Instance->ListSlotOf(GemStoneEquipUI::Instance->ListedUIDs().front());
    EXPECT_FALSE(first.IsEnabled());
    ui.Tap(first);
    game.RunFrames(1);
    EXPECT_TRUE(first.IsEnabled());
    ui.Hold(first, 0.8);
    game.RunFrames(2);
    EXPECT_TRUE(Ui::IsShown("ItemDetailInfoUI"));
    EXPECT_FALSE(first.IsEnabled()) << "the detail ends the choice";
    EXPECT_EQ(ItemInven::Instance->GetItemInfoFromUID(GemStoneEquipUI::Instance->ListedUIDs().back())
                  ->TableData()
                  ->ItemSubType,
              kGem_Emerald);
}

// IsEnabled() tells whether a widget gets frame callbacks. The test checks both halves of
// sleeping: nothing runs while nothing changes, and each kind of change wakes what has to be
// redrawn, which then goes back to sleep.
TEST_F(GemJourney, AnOpenWindowAtRestSleepsUntilAWornGemOrTheBagChanges) {
    const int64_t amber = Owned(Gem(kAmber, 1, 0)).at(0);
    Open();
    ToggleWorn(amber);
    game.RunFrames(2);
    const ItemEquipSlotUI& worn = GemStoneEquipUI::Instance->EquipSlot(0);
    ASSERT_EQ(worn.GetItemUID(), amber);
    // Level 0 shows no text at all, not "+0".
    EXPECT_EQ(worn.ItemSlot->Label_Enchant->Text(), "");
    EXPECT_FALSE(GemStoneEquipUI::Instance->IsEnabled()) << "an unchanged window has no frame callbacks";
    EXPECT_FALSE(worn.IsEnabled());

    // A change of the worn gem alone, as an enchant reply makes, wakes the sleeping slot for the next frame.
    const ItemPtr gem = ItemInven::Instance->GetItemInfoFromUID(amber);
    ItemInfo enchanted = *gem->_itemInfo;
    enchanted._tableID = Gem(kAmber, 1, 1);
    gem->SetIteminfo(enchanted);
    // SetIteminfo() was given a changed copy under the same UID, on the client alone; the sandbox
    // still holds level 0. The slot must already be awake here, before any frame has run, or the
    // change would never be drawn.
    EXPECT_TRUE(worn.IsEnabled());
    game.RunFrames(1);
    EXPECT_EQ(worn.ItemSlot->Label_Enchant->Text(), "+1");
    EXPECT_FALSE(worn.IsEnabled()) << "and it sleeps again";

    // Taking it off moves the bag's stamp, which wakes the window: the slot empties and the list marks it unworn.
    ToggleWorn(amber);
    // The client's slot reads -1 when empty, while the server's equip slot reads kNoUID.
    EXPECT_EQ(worn.GetItemUID(), -1);
    EXPECT_EQ(director->player.info._equipItem.at(kEquipSlot_Amber), sandbox::kNoUID);
    EXPECT_FALSE(GemStoneEquipUI::Instance->IsEnabled());
}

// Spends six scrolls: one on the success, which leaves 5, four on the failures in the loop, which
// leave 4, 3, 2 and 1, and the last on a fifth failure, which removes the stack.
TEST_F(GemJourney, AnEnchantSucceedsFailsAndSpendsTheLastScroll) {
    const int64_t amber = Owned(Gem(kAmber, 1, 0)).at(0);
    const int64_t scroll = Owned(kEnchantScroll).at(0);
    Open();
    ShowTab(GemStoneContentsUI::Enchant);
    GemStoneEnchantUI& tab = *GemStoneEnchantUI::Instance;
    EXPECT_EQ(Ui::Text("_gemstoneEnchantUI/Label_Tip_SafeEnchant"), GetText("Select_EnchantGemStone"));
    EXPECT_FALSE(Lists(tab, scroll)) << "the gem tab lists no scrolls";

    TapListed(tab, amber);
    EXPECT_EQ(tab.SelectedTab(), GemStoneEnchantUI::kTabScroll) << "a gem chosen, the scrolls are offered";
    EXPECT_EQ(Ui::Text("_gemstoneEnchantUI/Label_Tip_SafeEnchant"), GetText("Select_EnchantScroll"));
    TapListed(tab, scroll);
    EXPECT_EQ(Ui::Text("_gemstoneEnchantUI/Label_Tip_SafeEnchant"), GetText("Gem_Enchant_Grade_1"));
    // The label's 150 is the same amount that leaves the player's gold after the success below.
    EXPECT_EQ(Ui::Text("_gemstoneEnchantUI/Label_CostItemCount"), "150");
    // The next level's options, then the gem's own additional options, which an enchant keeps.
    const ItemInfo& own = *ItemInven::Instance->GetItemInfoFromUID(amber)->_itemInfo;
    // Row 0 is the option that grows with the level, Strength from 2 to 3. Row 1 is the first of
    // the gem's own options, with the same value in both columns because an enchant leaves it
    // alone.
    ASSERT_EQ(tab.PreviewRows().size(), 3u);
    EXPECT_EQ(tab.PreviewRows()[0], (std::array<std::string, 3>{"Strength", "2", "3"}));
    EXPECT_EQ(tab.PreviewRows()[1][1], std::to_string(own._option_Value[0]));
    EXPECT_EQ(tab.PreviewRows()[1][1], tab.PreviewRows()[1][2]);
    EXPECT_EQ(ui.LayoutFaults("GemStoneContentsUI"), "");
    SavePicture("gems-enchant");

    // Odds of 1 make the sandbox's roll succeed and odds of 0 make it fail, so neither outcome
    // depends on chance. It has to be set before the start is tapped.
    World().enchantOdds = 1;
    const int64_t gold = director->player.info._gold;
    ui.Tap("_gemstoneEnchantUI/Btn_EnchantStart");
    EXPECT_TRUE(Ui::IsShown("ConnectUI")) << "the start clip plays behind the connecting overlay";
    AwaitReply();
    ASSERT_EQ(Sent(PacketType::protocol_C2S_Item_GemStoneEnchant_Recv, C2S_Item_GemStoneEnchant_Recv),
              (std::vector<std::tuple<int64_t, int64_t>>{{amber, scroll}}));
    EXPECT_EQ(ClientTemplate(amber), Gem(kAmber, 1, 1)) << "the gem keeps its UID";
    EXPECT_EQ(Bag().Find(amber)->_tableID, Gem(kAmber, 1, 1));
    EXPECT_EQ(director->player.info._gold, gold - 150);
    EXPECT_EQ(ClientCount(scroll), 5);
    EXPECT_TRUE(Ui::IsShown("_gemstoneEnchantUI/Obj_Succes"));
    EXPECT_EQ(tab.GemSlot()._item->UID(), amber) << "the gem stays chosen with its new level";
    EXPECT_EQ(tab.PreviewRows().at(0), (std::array<std::string, 3>{"Strength", "3", "4"}));
    // Level 2 brings an option that level 1 does not have, so the current value is empty and the
    // next one is marked as new.
    EXPECT_EQ(tab.PreviewRows().at(1), (std::array<std::string, 3>{"Max HP", "", "new 20"}));
    ui.Tap("_gemstoneEnchantUI/Btn_EnchantStart");
    EXPECT_FALSE(Ui::IsShown("ConnectUI")) << "nothing starts while the success shows";
    // The loop below needs this wait: a start tapped while the success still shows is ignored, and
    // the counts of scrolls and requests would be one short.
    ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("_gemstoneEnchantUI/Obj_Succes"); }, 3))
        << "the success hides when its clip ends";

    // A failure keeps the gem as it was and uses the scroll.
    World().enchantOdds = 0;
    for (int left = 4; left >= 1; --left) {
        ui.Tap("_gemstoneEnchantUI/Btn_EnchantStart");
        AwaitReply();
        EXPECT_EQ(ClientTemplate(amber), Gem(kAmber, 1, 1));
        EXPECT_EQ(ClientCount(scroll), left);
        // The failure still shows when the loop taps again. Unlike a success, it does not hold
        // back the next start.
        EXPECT_TRUE(Ui::IsShown("_gemstoneEnchantUI/Obj_Fail"));
    }
    // The last scroll goes: its slot empties and it leaves the inventory and the lists.
    ui.Tap("_gemstoneEnchantUI/Btn_EnchantStart");
    AwaitReply();
    // Four starts from the loop and one after it. The successful request was already taken by the
    // earlier call of Sent(), and the tap during the success sent none.
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Item_GemStoneEnchant_Recv, C2S_Item_GemStoneEnchant_Recv).size(), 5u);
    EXPECT_EQ(ItemInven::Instance->GetItemInfoFromUID(scroll), nullptr);
    EXPECT_EQ(Bag().Find(scroll), nullptr);
    // Only the scroll's slot empties. The gem stays chosen, which is why the tip asks for a scroll
    // and not for a gem.
    EXPECT_EQ(tab.ScrollSlot()._item, nullptr);
    EXPECT_EQ(Ui::Text("_gemstoneEnchantUI/Label_Tip_SafeEnchant"), GetText("Select_EnchantScroll"));
    EXPECT_FALSE(Ui::IsShown("_gemstoneEnchantUI/Obj_Succes"));
}

// Covers two kinds of reply that must leave the inventory alone: a true refusal from the sandbox,
// and replies pushed by hand that do not fit anything the client owns or knows.
TEST_F(GemJourney, ARefusalShowsItsTextAndCarriesTheTrueScrollCount) {
    const int64_t amber = Owned(Gem(kAmber, 1, 0)).at(0), scroll = Owned(kEnchantScroll).at(0);
    Open();
    ShowTab(GemStoneContentsUI::Enchant);
    TapListed(*GemStoneEnchantUI::Instance, amber);
    TapListed(*GemStoneEnchantUI::Instance, scroll);
    // Locked on the server alone: the client still offers it, and the reply says why nothing happened.
    Bag().Find(amber)->_isLock = true;
    ui.Tap("_gemstoneEnchantUI/Btn_EnchantStart");
    AwaitReply();
    EXPECT_EQ(TakeToasts(), GetText("kItem_GemStoneEnchant_Result_GemStoneLock"));
    // The refused attempt uses no scroll, so client and server both still count 6.
    EXPECT_EQ(ClientCount(scroll), 6);
    EXPECT_EQ(Bag().Find(scroll)->_itemCount, 6);
    EXPECT_EQ(ClientTemplate(amber), Gem(kAmber, 1, 0));
    // Shows that the refusal's toast is gone, so the empty result after the pushed replies is
    // about those replies alone.
    ASSERT_EQ(TakeToasts(), "");

    // Replies about a gem that is not owned, or with a result that is not known, change and show nothing.
    const ItemInfo stranger{._uid = 987654, ._tableID = Gem(kAmber, 1, 1), ._itemCount = 1, ._equipSlot = -1};
    // The last field is the number of scrolls left. A client that took this reply at its word
    // would drop the whole stack of 6, although the gem is not its own.
    PacketManager::Instance->PushPacket(
        Encode(S2C_Item_GemStoneEnchant_Send, int16_t{kItem_GemStoneEnchant_Result_Success}, stranger, scroll, 0));
    // Here the gem is owned and only the result code is unknown. The reported count of 0 must
    // still not remove the scroll.
    PacketManager::Instance->PushPacket(Encode(S2C_Item_GemStoneEnchant_Send, int16_t{42},
                                               *ItemInven::Instance->GetItemInfoFromUID(amber)->_itemInfo, scroll, 0));
    // The amber and the scroll stand where the spent materials go, so the checks below also show
    // that neither is taken out of the inventory.
    PacketManager::Instance->PushPacket(
        Encode(S2C_Item_GemStoneRankUp_Send, int16_t{Item_GemStoneRankUp_Result_Success}, stranger, amber, scroll, 0));
    // Refusals about it too, even one that reports no scroll left.
    for (int16_t result = kItem_GemStoneEnchant_Result_GemStoneLock;
         result <= kItem_GemStoneEnchant_Result_DontHaveCostItem; ++result) {
        // Steps through the refusal codes by number, so the first and last names must enclose all
        // of them without gaps. A code added after the last one needs a new upper bound.
        PacketManager::Instance->PushPacket(Encode(S2C_Item_GemStoneEnchant_Send, result, stranger, scroll, 0));
    }
    for (int16_t result = kItem_GemStoneReproduction_Result_GemStoneLock;
         result <= kItem_GemStoneReproduction_Result_DontHaveCostItem; ++result) {
        PacketManager::Instance->PushPacket(Encode(S2C_Item_GemStoneReproduction_Send, result, stranger, scroll, 0));
    }
    for (int16_t result = Item_GemStoneRankUp_Result_NotFoundItem; result <= Item_GemStoneRankUp_Result_SrcGemStoneLock;
         ++result) {
        PacketManager::Instance->PushPacket(Encode(S2C_Item_GemStoneRankUp_Send, result, stranger, amber, scroll, 0));
    }
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), "");
    EXPECT_EQ(ClientCount(scroll), 6) << "the scroll is still there";
    EXPECT_EQ(ClientTemplate(amber), Gem(kAmber, 1, 0));
    ASSERT_NE(GemStoneEnchantUI::Instance->ScrollSlot()._item, nullptr);
    EXPECT_EQ(GemStoneEnchantUI::Instance->ScrollSlot()._item->UID(), scroll);
}

TEST_F(GemJourney, ClosingWhileTheStartClipPlaysSendsNothingAndLeavesNoOverlay) {
    const int64_t amber = Owned(Gem(kAmber, 1, 0)).at(0), scroll = Owned(kEnchantScroll).at(0);
    Open();
    ShowTab(GemStoneContentsUI::Enchant);
    TapListed(*GemStoneEnchantUI::Instance, amber);
    TapListed(*GemStoneEnchantUI::Instance, scroll);
    ui.Tap("_gemstoneEnchantUI/Btn_EnchantStart");
    ASSERT_TRUE(Ui::IsShown("ConnectUI"));
    Window().Hide();
    // Leaves time for an abandoned start to finish after all, so that a late request would be
    // caught by the check at the end of the test.
    game.RunFrames(40);
    EXPECT_FALSE(Ui::IsShown("ConnectUI"));

    // Reopened by a scroll, the tab keeps the gem; switching tabs during the clip is a way out too.
    GemStoneContentsUI::Instance->ShowType(GemStoneContentsUI::Enchant);
    game.RunFrames(2);
    EXPECT_EQ(GemStoneEnchantUI::Instance->GemSlot()._item->UID(), amber);
    // The start works at once, so hiding the window kept the scroll as well as the gem.
    ui.Tap("_gemstoneEnchantUI/Btn_EnchantStart");
    ASSERT_TRUE(Ui::IsShown("ConnectUI"));
    Window().ShowType(GemStoneContentsUI::Equip);
    game.RunFrames(40);
    EXPECT_FALSE(Ui::IsShown("ConnectUI"));
    // Nothing has been taken from the record before in this test, so this covers both abandoned
    // starts.
    EXPECT_TRUE(Sent(PacketType::protocol_C2S_Item_GemStoneEnchant_Recv, C2S_Item_GemStoneEnchant_Recv).empty());
    EXPECT_EQ(GemStoneEnchantUI::Instance->GemSlot()._item, nullptr) << "leaving the tab empties it";
    EXPECT_EQ(Bag().Find(scroll)->_itemCount, 6);
}

TEST_F(GemJourney, AStartHidesOnlyTheConnectingOverlayThatItShowed) {
    const int64_t amber = Owned(Gem(kAmber, 1, 0)).at(0), scroll = Owned(kEnchantScroll).at(0);
    Open();
    ShowTab(GemStoneContentsUI::Enchant);
    // Shown for connecting: neither a change of tab nor closing the window, with no start playing, takes it away.
    ConnectUI::Instance->Show();
    Window().ShowType(GemStoneContentsUI::RankUp);
    game.RunFrames(1);
    EXPECT_TRUE(Ui::IsShown("ConnectUI")) << "a change of tab";
    Window().Hide();
    game.RunFrames(1);
    EXPECT_TRUE(Ui::IsShown("ConnectUI")) << "closing the window";
    // Puts the overlay away before the second half, where it must appear because of a start and
    // not be left over from here.
    ConnectUI::Instance->Hide();

    // Starting again while the clip plays: the first start's end does not hide the second one's overlay.
    Window().ShowType(GemStoneContentsUI::Enchant);
    game.RunFrames(2);
    TapListed(*GemStoneEnchantUI::Instance, amber);
    TapListed(*GemStoneEnchantUI::Instance, scroll);
    ui.Tap("_gemstoneEnchantUI/Btn_EnchantStart");
    game.RunFrames(1);
    ASSERT_TRUE(Ui::IsShown("ConnectUI"));
    // Calls the button's handler directly to make a second start while the first clip is still
    // playing and the overlay is up.
    GemStoneEnchantUI::Instance->CallByName("OnBtnEnchantStartClick", "", nullptr);
    game.RunFrames(2);
    EXPECT_TRUE(Ui::IsShown("ConnectUI")) << "the second start's clip still plays";
    AwaitReply();
    // Two starts give one request: the second replaces the first and does not queue behind it.
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Item_GemStoneEnchant_Recv, C2S_Item_GemStoneEnchant_Recv).size(), 1u);
}

TEST_F(GemJourney, ARerollKeepsTheLockedOptionsAndIsPricedByTheLocks) {
    const int64_t garnet = Owned(Gem(kGarnet, 2, 0)).at(0), scroll = Owned(kResetScroll).at(0);
    // A copy, because the re-roll rewrites the bag's item and the comparisons below need the old
    // options.
    const ItemInfo before = *Bag().Find(garnet);
    // An option ID of 0 marks an unused place, so entries 0 to 2 are filled and entry 3 is the
    // first free one.
    ASSERT_NE(before._option[2], 0);
    ASSERT_EQ(before._option[3], 0) << "a cut gem has three options";
    Open();
    ShowTab(GemStoneContentsUI::Reproduction);
    GemStoneReproductionUI& tab = *GemStoneReproductionUI::Instance;
    EXPECT_FALSE(Lists(tab, Owned(Gem(kAmber, 1, 0)).at(0))) << "a rough gem with levels to go is not offered";
    TapListed(tab, garnet);
    TapListed(tab, scroll);
    EXPECT_EQ(Ui::Text("_gemStoneReproductionUI/Label_Tip_SafeEnchant"), GetText("Label_GemStoneReproductionTip"));
    EXPECT_EQ(Ui::Text("_gemStoneReproductionUI/Label_CostItemCount"), "1,000");
    ui.Tap("_gemStoneReproductionUI/optionList[0]/Btn_Lock");
    EXPECT_TRUE(tab.OptionRow(0).IsLock());
    // One lock raises the price from 1,000 to 2,000, and the gold check below expects exactly that
    // amount to be gone.
    EXPECT_EQ(Ui::Text("_gemStoneReproductionUI/Label_CostItemCount"), "2,000");
    EXPECT_FALSE(Ui::IsShown("_gemStoneReproductionUI/optionList[3]"));
    EXPECT_EQ(ui.LayoutFaults("GemStoneContentsUI"), "");
    SavePicture("gems-reroll");

    const int64_t gold = director->player.info._gold;
    World().enchantOdds = 1;
    ui.Tap("_gemStoneReproductionUI/Btn_EnchantStart");
    // A re-roll asks for confirmation first, so the clip and the request begin only after the
    // popup's button is tapped.
    ui.Wait("PopupMessageNormal");
    ui.Tap("PopupMessageNormal/Btn_TypeC_Confirm");
    AwaitReply();
    using Request = std::tuple<int64_t, int64_t, bool, bool, bool, bool, bool>;
    // The request always has five lock flags, though this gem has three options. Those for the
    // missing rows are false.
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Item_GemStoneReproduction_Recv, C2S_Item_GemStoneReproduction_Recv),
              (std::vector<Request>{{garnet, scroll, true, false, false, false, false}}));
    const ItemInfo& after = *Bag().Find(garnet);
    EXPECT_EQ(after._option[0], before._option[0]);
    EXPECT_EQ(after._option_Value[0], before._option_Value[0]) << "the locked option is kept";
    EXPECT_EQ(after._option[3], 0) << "the gem keeps its number of options";
    EXPECT_EQ(director->player.info._gold, gold - 2000);
    // The reply must carry the new options to the client, so its copy is compared with the
    // server's item and not with fixed values, which the roll decides.
    EXPECT_EQ(ItemInven::Instance->GetItemInfoFromUID(garnet)->_itemInfo->_option, after._option);
    EXPECT_TRUE(tab.OptionRow(0).IsLock()) << "a re-roll keeps the locks";
    EXPECT_EQ(ClientCount(scroll), 2);

    // Every shown option locked: the client refuses before sending.
    ui.Tap("_gemStoneReproductionUI/optionList[1]/Btn_Lock");
    // Row 0 is still locked from the re-roll, so these two taps lock the last open rows.
    ui.Tap("_gemStoneReproductionUI/optionList[2]/Btn_Lock");
    ui.Tap("_gemStoneReproductionUI/Btn_EnchantStart");
    ui.Wait("PopupMessageNormal");
    EXPECT_NE(Ui::Text("PopupMessageNormal").find(GetText("SL_GemStoneReEnchantLockError")), std::string::npos);
    ui.Tap("PopupMessageNormal/Btn_TypeA_Confirm");
    game.RunFrames(40);
    EXPECT_TRUE(
        Sent(PacketType::protocol_C2S_Item_GemStoneReproduction_Recv, C2S_Item_GemStoneReproduction_Recv).empty());

    // Choosing the gem again from the list unlocks every row.
    ui.Tap("_gemStoneReproductionUI/ItemSlot_GemStone");
    // The list has to be back on its gem tab, because TapListed() finds only what is shown.
    ShowListTab("_gemStoneReproductionUI", 0);
    TapListed(tab, garnet);
    EXPECT_FALSE(tab.OptionRow(0).IsLock());

    // An option that has no description to show hides its row.
    ItemInfo odd = after;
    odd._option[1] = 32000;
    // Reaches the client only, and reports 2 scrolls left, the true count, so nothing but the
    // gem's options changes.
    PacketManager::Instance->PushPacket(
        Encode(S2C_Item_GemStoneReproduction_Send, int16_t{kItem_GemStoneReproduction_Result_Success}, odd, scroll, 2));
    game.RunFrames(2);
    EXPECT_TRUE(Ui::IsShown("_gemStoneReproductionUI/optionList[0]"));
    EXPECT_FALSE(Ui::IsShown("_gemStoneReproductionUI/optionList[1]"));
    // The row after the hidden one keeps its place; rows do not move up to close the gap.
    EXPECT_TRUE(Ui::IsShown("_gemStoneReproductionUI/optionList[2]"));
}

TEST_F(GemJourney, ARankUpSpendsThreeGemsAndKeepsTheTargetsUid) {
    const int64_t target = director->Give(Gem(kAmber, 1, 3));
    game.RunFrames(2);
    const std::vector<int64_t> ambers = Owned(Gem(kAmber, 1, 0));
    // Owned() asks for level 0, so the target of level 3 is not among them. Four are needed: one
    // to wear and three to spend.
    ASSERT_EQ(ambers.size(), 4u);
    const int64_t worn = ambers[0];
    Open();
    ToggleWorn(worn);
    ShowTab(GemStoneContentsUI::RankUp);
    GemStoneRankUpUI& tab = *GemStoneRankUpUI::Instance;
    EXPECT_EQ(tab.ShownListSlots().size(), 1u) << "only a gem at its last level is a target";
    TapListed(tab, target);
    EXPECT_EQ(tab.SelectedTab(), GemStoneRankUpUI::kTabMaterial);
    EXPECT_FALSE(Lists(tab, target));
    EXPECT_FALSE(Lists(tab, Owned(Gem(kOnyx, 1, 0)).at(0))) << "only its own kind";
    EXPECT_TRUE(Lists(tab, Owned(Gem(kAmber, 1, 2)).at(0))) << "at any level";
    EXPECT_EQ(Ui::Text("_gemStoneRankUpUI/Label_Tip_SafeEnchant"), GetText("Select_RankUpGemStoneMaterial"));
    EXPECT_EQ(Ui::Text("_gemStoneRankUpUI/Label_CostItemCount"), "2,000");
    for (int k = 1; k <= 3; ++k) TapListed(tab, ambers[static_cast<size_t>(k)]);
    // Place 0 is the target and 1 to 3 are the materials, so 4 means that no place is empty.
    EXPECT_EQ(tab.GetEmptySlotIdx(), 4);
    EXPECT_EQ(Ui::Text("_gemStoneRankUpUI/Label_Tip_SafeEnchant"), GetText("Select_RankUpGemStoneTip"));
    EXPECT_TRUE(Ui::IsShown("_gemStoneRankUpUI/Obj_fxRankUpTip"));
    // Tapping a material slot empties it alone; the next material goes back into it.
    ui.Tap("_gemStoneRankUpUI/ItemSlot_GemStone[2]");
    game.RunFrames(1);
    EXPECT_EQ(tab.GetEmptySlotIdx(), 2);
    // Putting the same gem back into place 2 restores the order 1, 2, 3 that the request is
    // compared with below.
    TapListed(tab, ambers[2]);
    EXPECT_EQ(ui.LayoutFaults("GemStoneContentsUI"), "");
    SavePicture("gems-rankup");

    const int64_t gold = director->player.info._gold;
    ui.Tap("_gemStoneRankUpUI/Btn_EnchantStart");
    bool announced = false;
    ASSERT_TRUE(game.RunUntil([&] {
        // The notice is looked for on each pass because it may have gone by the time the reply is
        // handled. AwaitReply() would only look afterwards and could miss it.
        announced = announced || (Ui::IsShown("WorldNotifyUI/Obj_Msg") &&
                                  Ui::Text("WorldNotifyUI/Label_Msg").find("Cut Amber") != std::string::npos);
        return !Ui::IsShown("ConnectUI") && ClientTemplate(target) == Gem(kAmber, 2, 0);
    }));
    WaitForReplies();
    using Request = std::tuple<int64_t, int64_t, int64_t, int64_t>;
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Item_GemStoneRankUp_Recv, C2S_Item_GemStoneRankUp_Recv),
              (std::vector<Request>{{target, ambers[1], ambers[2], ambers[3]}}));
    EXPECT_EQ(Bag().Find(target)->_tableID, Gem(kAmber, 2, 0)) << "the target keeps its UID";
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(Bag().Find(ambers[static_cast<size_t>(k)]), nullptr);
        EXPECT_EQ(ItemInven::Instance->GetItemInfoFromUID(ambers[static_cast<size_t>(k)]), nullptr);
    }
    // The worn amber has the same ID as the three materials, so this shows that the gems are spent
    // by UID and not by kind.
    EXPECT_NE(Bag().Find(worn), nullptr);
    EXPECT_EQ(director->player.info._gold, gold - 2000);
    EXPECT_TRUE(announced) << "everyone hears of the rank-up";
    EXPECT_TRUE(Ui::IsShown("_gemStoneRankUpUI/Obj_Succes"));
    // The target leaves its place too, although it is still in the bag, now as Gem(kAmber, 2, 0),
    // or 31120.
    EXPECT_EQ(tab.GetEmptySlotIdx(), 0) << "the slots empty after a success";
    game.RunFrames(70);
    EXPECT_FALSE(Ui::IsShown("_gemStoneRankUpUI/Obj_Succes"));
    EXPECT_TRUE(Ui::IsShown("PopupMission")) << "the completion notice";
}

TEST_F(GemJourney, TheRankUpListGoesBackToItsStartWhenTheBagChangesWhereTheEnchantListKeepsItsPlace) {
    // Targets for the one, gems to enchant for the other.
    for (int k = 0; k < 60; ++k) {
        // Sixty gems of each sort make both lists longer than their view. With a shorter list the
        // offset would stay 0 and the comparison would prove nothing.
        director->Give(Gem(kAmber, 1, 3));
        director->Give(Gem(kAmber, 1, 0));
    }
    game.RunFrames(2);
    Open();
    int64_t stranger = 900000;
    // Scrolled to its end, then a target comes into the bag: where each list is, and where it was.
    const auto scrolledAfterAChange = [&](std::string_view panel) {
        ScrollView& list = *Ui::Find(fmt::format("{}/ScrollView_ItemList", panel))->Get<ScrollView>();
        // Asks for far more than needed to reach the end. The offset read back two frames later is
        // the one to compare with.
        list.SetOffset({0, 100'000});
        game.RunFrames(2);
        const float scrolled = list.Offset().y;
        EXPECT_GT(scrolled, 0) << panel << ": the list is long enough to scroll";
        // Adds the gem to the client's inventory directly, without the sandbox. Counting up from
        // 900000 gives each call a UID of its own, since a repeated one would not be a new item.
        ItemInven::Instance->AddItemInfo(
            {._uid = ++stranger, ._tableID = Gem(kAmber, 1, 3), ._itemCount = 1, ._equipSlot = -1});
        game.RunFrames(3);
        return std::pair(list.Offset().y, scrolled);
    };
    ShowTab(GemStoneContentsUI::RankUp);
    EXPECT_EQ(scrolledAfterAChange("_gemStoneRankUpUI").first, 0);
    ShowTab(GemStoneContentsUI::Enchant);
    const auto [enchantAfter, enchantBefore] = scrolledAfterAChange("_gemstoneEnchantUI");
    // Equal exactly, not nearly: the list must keep its offset and not scroll away and back.
    EXPECT_EQ(enchantAfter, enchantBefore);
}

// Uses onyx of grade 4, Gem(kOnyx, 4, 3) = 31243. The panel warns in its tip, but the start button
// still sends the request, and the sandbox's refusal is what the player sees.
TEST_F(GemJourney, ATargetWithoutARecipeIsFlaggedButTheServerDecides) {
    const int64_t target = director->Give(Gem(kOnyx, 4, 3));
    std::vector<int64_t> materials;
    for (int k = 0; k < 3; ++k) materials.push_back(director->Give(Gem(kOnyx, 4, 0)));
    game.RunFrames(2);
    Open();
    ShowTab(GemStoneContentsUI::RankUp);
    GemStoneRankUpUI& tab = *GemStoneRankUpUI::Instance;
    TapListed(tab, target);
    for (const int64_t uid : materials) TapListed(tab, uid);
    EXPECT_EQ(Ui::Text("_gemStoneRankUpUI/Label_Tip_SafeEnchant"), GetText("Select_NotRankUpGemStone"));
    EXPECT_FALSE(Ui::IsShown("_gemStoneRankUpUI/Obj_fxRankUpTip"));
    ui.Tap("_gemStoneRankUpUI/Btn_EnchantStart");
    AwaitReply();
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Item_GemStoneRankUp_Recv, C2S_Item_GemStoneRankUp_Recv).size(), 1u);
    EXPECT_EQ(TakeToasts(), GetText("Item_GemStoneRankUp_Result_CantRankUp"));
    // All four places are still filled, whereas a success would have brought this back to 0.
    EXPECT_EQ(tab.GetEmptySlotIdx(), 4) << "a refusal keeps the chosen gems";
    for (const int64_t uid : materials) EXPECT_NE(Bag().Find(uid), nullptr);
}

TEST_F(GemJourney, TheGuideOpensOnlyAWebPage) {
    Open();
    ui.Tap("GemStoneContentsUI/Btn_GemStoneGuide");
    game.RunFrames(2);
    EXPECT_EQ(game.OpenedUrls(), (std::vector<std::string>{GuideAddressTable::GetData("GemGuide")->Address}));

    // An address of another kind, from the tables, opens nothing.
    std::vector<GuideAddressTableData> rows(GuideAddressTable::TableList().begin(),
                                            GuideAddressTable::TableList().end());
    for (GuideAddressTableData& row : rows) {
        if (row.Name == "GemGuide") row.Address = "file:///etc/passwd";
    }
    // Replaces the whole table, so the full set of rows is handed back with one address changed
    // and the other guides keep theirs.
    GuideAddressTable::SetDataList(rows);
    ui.Tap("GemStoneContentsUI/Btn_GemStoneGuide");
    game.RunFrames(2);
    // The record of opened pages adds up over the test, so the one entry is from the first tap and
    // the second tap added none.
    EXPECT_EQ(game.OpenedUrls().size(), 1u);
}

}  // namespace
}  // namespace vosk::test
