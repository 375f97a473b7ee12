/*
 * Plays the enchant window against the sandbox, in single mode with one item and one scroll and in
 * multiple mode with rows of items sharing a scroll. A test gives items through the director,
 * opens the window, fills the slots from the tabbed list, starts, and awaits the reply. It then
 * compares the widgets, the client's ItemInven, the sandbox bag and the requests heard on the way.
 * Setting the sandbox's enchantOdds to 1 or 0 fixes the outcome of risky attempts, and some tests
 * send replies by hand to show what the client does with odd ones.
 */
#include "items/data/ItemTable.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "platform/Window.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "tests/support/game/TableText.h"
#include "tests/upgrades/UpgradeJourney.h"
#include "ui/notices/WaitUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "upgrades/enchant/EnchantResults.h"
#include "upgrades/enchant/ItemEnchantResultUI.h"
#include "upgrades/enchant/ItemEnchantSlotUI.h"
#include "upgrades/enchant/ItemEnchantUI.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "wire/ItemMessages.h"
#include "wire/UpgradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// Iron Sword (safe to +4, no protection) and Warden's Blade (safe to +3, protected, grants random options), by level.
constexpr int32_t IronSword(int level) { return level == 0 ? 20102 : 2010200 + level; }
// Level 0 has a template number of its own. Higher levels are that number times 100 plus the
// level, so +4 is 2010304.
constexpr int32_t WardensBlade(int level) { return level == 0 ? 20103 : 2010300 + level; }
constexpr int32_t kScroll = 10701, kBlessed = 10711, kCursed = 10721, kProtect = 10731, kArmorScroll = 10702;
// The first raises the fire element by a level per stone; the other two turn an element that is
// already there to water or to fire.
constexpr int32_t kFireStone = 90402, kWaterChange = 90415, kFireChange = 90416;

/// A new character in the sandbox, with gold to pay for enchants, and the enchant requests it sends.
class EnchantJourney : public UpgradeJourney {
protected:
    ItemEnchantUI& Window() { return *ItemEnchantUI::Instance; }

    // The two frames let the grant reach the client before a test looks for it. For scrolls the
    // UID stands for the whole stack, so counts are later read through it.
    int64_t Give(int32_t tid, int64_t count = 1) {
        const int64_t uid = director->Give(tid, count);
        game.RunFrames(2);
        return uid;
    }

    void Open() {
        ui.Tap("Btn_Portrait");
        ui.Tap("CharacterInfoUI/Btn_Enchant");
        game.RunFrames(3);
        ASSERT_TRUE(Ui::IsShown("ItemEnchantUI"));
    }
    // The list holds one tab at a time, so TapItem and Lists can find an item only after its tab
    // is shown.
    void ShowTab(int tab) {
        ui.Tap(fmt::format("ItemEnchantUI/Toggles_InvenTab[{}]", tab));
        game.RunFrames(2);
    }
    /// Taps the list slot of the item, on the tab that lists it.
    void TapItem(int64_t uid) {
        // Leaves the loop right after the tap, because a tap moves the item into a slot and
        // changes the list. An item that is not listed fails the test without stopping it.
        for (const ItemSlotUI* slot : Window().ShownListSlots()) {
            if (slot->_item->UID() != uid) continue;
            ui.Tap(*slot);
            game.RunFrames(1);
            return;
        }
        ADD_FAILURE() << "the list does not show " << uid;
    }
    // Looks at the shown tab alone; false may also mean that the item belongs to another tab.
    bool Lists(int64_t uid) {
        return std::ranges::any_of(Window().ShownListSlots(),
                                   [uid](const ItemSlotUI* slot) { return slot->_item->UID() == uid; });
    }
    // The two modes have separate start buttons. Past the safe range a warning follows, and the
    // caller has to confirm it.
    void Start() {
        ui.Tap(Window().Mode() == ItemEnchantUI::kMultiple ? "ItemEnchantUI/Btn_EnchantStart_Multiple"
                                                           : "ItemEnchantUI/Btn_EnchantStart_Single");
    }
    /// Runs until the enchant reply has been handled.
    void AwaitReply() {
        // The request goes out only after the start clip, so sixty frames pass first. The
        // connecting overlay then stays up until the answer is in, and the last frames let the
        // window redraw.
        game.RunFrames(60);
        ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("ConnectUI"); }));
        game.RunFrames(3);
    }

    /// The single requests sent since the last call, as (item, scroll); each carries the two UIDs alone.
    std::vector<std::pair<int64_t, int64_t>> SingleRequests() {
        std::vector<std::pair<int64_t, int64_t>> sent;
        // Empties everything heard so far, packets of other kinds included. A call therefore also
        // starts a fresh count for the next check.
        for (CPacket& packet : std::exchange(heard, {})) {
            if (packet.getType() != PacketType::protocol_C2S_Item_Enchant_Recv) continue;
            // Two 64-bit UIDs make 16 bytes after the header; a larger packet would mean that
            // something else was sent along.
            EXPECT_EQ(packet.getSize(), CPacket::_headerSize + 16);
            const auto [item, stone] = Decode(C2S_Item_Enchant_Recv, packet);
            sent.emplace_back(item, stone);
        }
        return sent;
    }
    std::vector<std::pair<std::vector<int64_t>, int64_t>> MultipleRequests() {
        std::vector<std::pair<std::vector<int64_t>, int64_t>> sent;
        // Shares the heard list with SingleRequests, so whichever of the two is called first drops
        // the requests meant for the other.
        for (CPacket& packet : std::exchange(heard, {})) {
            if (packet.getType() != PacketType::protocol_C2S_Item_Enchant_Multiple_Recv) continue;
            auto [items, stone] = Decode(C2S_Item_Enchant_Multiple_Recv, packet);
            sent.emplace_back(items, stone);
        }
        return sent;
    }
    // Gives 0 for an item that is no longer held, which lets a comparison fail plainly where a
    // null item would crash.
    int32_t TemplateOf(int64_t uid) {
        const ItemPtr item = ItemInven::Instance->GetItemInfoFromUID(uid);
        return item ? item->TableID() : 0;
    }
    std::string Tip() { return Ui::Text("ItemEnchantUI/Label_EnchantTip"); }
};

// Takes one sword from +3 to +4, back to +3 and up to +4 again, with a plain, a cursed and a
// blessed scroll. All of this lies within its safe range, so no warning has to be confirmed and
// the odds are left alone.
TEST_F(EnchantJourney, ASwordRisesWithEachScrollKindAndThePreviewTipAndCostFollowIt) {
    const int64_t sword = Give(IronSword(3));
    const int64_t scroll = Give(kScroll, 5), blessed = Give(kBlessed, 2), cursed = Give(kCursed, 1);
    Give(kArmorScroll, 3);
    Open();
    EXPECT_EQ(Tip(), GetText("Enchant_EmptySlot_All"));
    EXPECT_FALSE(Lists(scroll)) << "the equipment tab lists no scrolls";

    TapItem(sword);
    EXPECT_EQ(Window().EquipSlot()._item->UID(), sword);
    EXPECT_FALSE(Lists(sword)) << "the chosen item leaves the list";
    EXPECT_EQ(Tip(), GetText("Enchant_EmptySlot_Material"));
    EXPECT_EQ(Ui::Text("ItemEnchantUI/Label_EnchantStart_Single_Cost"), "800") << "the cost shows without a scroll";
    const ItemTableData& next = *ItemTable::GetProperty(IronSword(4));
    // A row holds the option's name, its present value and its value at the next level.
    const auto rows = Window().PreviewRows();
    ASSERT_EQ(rows.size(), 3u);
    // The third column must match the table row of the next template, here Iron Sword +4.
    EXPECT_EQ(rows[0][2], std::to_string(next.OptionList[0].OptionValue));
    EXPECT_NE(rows[0][1], rows[0][2]);
    EXPECT_EQ(rows[2][1], rows[2][2]) << "an option the level leaves alone";

    ShowTab(ItemEnchantUI::kTabStone);
    EXPECT_TRUE(Lists(scroll) && Lists(blessed) && Lists(cursed));
    EXPECT_EQ(Window().ShownListSlots().size(), 3u) << "the armour scroll is of another group";
    TapItem(scroll);
    // The step from +3 to +4 is still within the safe range, hence this tip instead of the normal
    // one.
    EXPECT_EQ(Tip(), GetText("Enchant_SafeEnchant"));
    EXPECT_EQ(Ui::LayoutFaults("ItemEnchantUI"), "");

    // Within the safe range there is no warning, and the success shows in the window.
    Start();
    AwaitReply();
    // Reading the requests here also clears them, so that the next attempt is checked on its own.
    EXPECT_EQ(SingleRequests(), (std::vector<std::pair<int64_t, int64_t>>{{sword, scroll}}));
    EXPECT_EQ(TemplateOf(sword), IronSword(4));
    // The sandbox has to hold the same template as the client, or the two would drift apart at the
    // next enchant.
    EXPECT_EQ(Bag().Find(sword)->_tableID, IronSword(4));
    EXPECT_EQ(ItemInven::Instance->GetItemInfoFromUID(scroll)->Count(), 4);
    EXPECT_TRUE(Ui::IsShown("ItemEnchantUI/Obj_Succes"));
    EXPECT_FALSE(Ui::IsShown("ItemEnchantResultUI"));
    SavePicture("enchant-success");
    EXPECT_EQ(Window().EquipSlot()._item->UID(), sword) << "the item stays for the next attempt";

    // A cursed scroll lowers it, in the window too.
    ui.Tap("ItemEnchantUI/ItemSlot_EnchantStone");
    // The tap on the filled stone slot just before this emptied it and put the plain scroll back
    // in the list.
    TapItem(cursed);
    EXPECT_EQ(Tip(), GetText("SafeEnchant_Tip_Curse_01"));
    Start();
    AwaitReply();
    EXPECT_EQ(SingleRequests(), (std::vector<std::pair<int64_t, int64_t>>{{sword, cursed}}));
    EXPECT_EQ(TemplateOf(sword), IronSword(3));
    // Only one cursed scroll was given. Its stack is now gone, and the slot has to let go of it.
    EXPECT_TRUE(Window().StoneSlot().IsEmpty()) << "the last cursed scroll is gone";
    EXPECT_FALSE(ItemInven::Instance->GetItemInfoFromUID(cursed));

    TapItem(blessed);
    EXPECT_EQ(Tip(), GetText("SafeEnchant_Tip_Bless_01"));
    Start();
    AwaitReply();
    EXPECT_EQ(TemplateOf(sword), IronSword(4));
    // One of the two blessed scrolls is spent, and the other stays in place for the next attempt.
    EXPECT_EQ(Window().StoneSlot()._item->Count(), 1);
    game.RunFrames(60);
    EXPECT_FALSE(Ui::IsShown("ItemEnchantUI/Obj_Succes")) << "the effect hides after its clip";

    // Closing every window during the start clip drops the connecting overlay and sends nothing.
    EXPECT_EQ(SingleRequests(), (std::vector<std::pair<int64_t, int64_t>>{{sword, blessed}}));
    // The blessed request has just been read, so any request found below would come from this
    // attempt.
    Start();
    game.RunFrames(3);
    ASSERT_TRUE(Ui::IsShown("ConnectUI"));
    TopInfoUI::Instance->AllHideShowWindow();
    game.RunFrames(60);
    EXPECT_FALSE(Ui::IsShown("ConnectUI"));
    EXPECT_FALSE(Ui::IsShown("ItemEnchantUI"));
    // The clip would have ended within these sixty frames, so silence means that the request was
    // cancelled with the window.
    EXPECT_TRUE(SingleRequests().empty());
    // The sandbox still has the sword at +4, which confirms that no enchant took place.
    EXPECT_EQ(Bag().Find(sword)->_tableID, IronSword(4));
}

// The sword starts at +5, beyond its safe +4, so the outcome depends on the odds. The first
// attempt succeeds and leads to +6, and the second breaks the sword.
TEST_F(EnchantJourney, PastTheSafeRangeTheWarningComesAndTheVeiledPanelTellsSuccessAndDestruction) {
    const int64_t sword = Give(IronSword(5));
    const int64_t scroll = Give(kScroll, 3);
    Open();
    TapItem(sword);
    ShowTab(ItemEnchantUI::kTabStone);
    TapItem(scroll);
    EXPECT_EQ(Tip(), GetText("SafeEnchant_Tip_Normal"));
    // With the odds at 1 a risky attempt succeeds, and with 0 it fails.
    World().enchantOdds = 1;

    Start();
    game.RunFrames(2);
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal"));
    // The popup's text is read as a whole, so the warning is searched for within it.
    EXPECT_NE(Ui::Text("PopupMessageNormal").find(GetText("Enchant_Multi_WarningPopup_Note")), std::string::npos);
    ui.Tap("Btn_TypeB_Confirm");
    AwaitReply();
    EXPECT_EQ(SingleRequests().size(), 1u);
    EXPECT_EQ(TemplateOf(sword), IronSword(6));
    // The success effect inside the window is for safe enchants; here the separate panel appears
    // and keeps the outcome covered until a tap.
    ASSERT_TRUE(Ui::IsShown("ItemEnchantResultUI/Obj_Veil")) << "a success past the safe range is veiled";
    EXPECT_FALSE(Ui::IsShown("ItemEnchantUI/Obj_Succes"));
    EXPECT_EQ(Ui::LayoutFaults("ItemEnchantResultUI"), "");
    SavePicture("enchant-veil");

    ui.Key(KeyCode::Escape);
    game.RunFrames(2);
    EXPECT_TRUE(Ui::IsShown("ItemEnchantResultUI/Obj_Veil")) << "the back key cannot close the veil";
    // A tap near the corner is enough, since the veil needs no button. The first tap reveals the
    // result and the next one closes the panel.
    ui.TapAt({20, 20});
    game.RunFrames(10);
    ASSERT_TRUE(Ui::IsShown("ItemEnchantResultUI/Obj_Success"));
    EXPECT_EQ(Ui::Text("ItemEnchantResultUI/Label_SuccessResult"), GetText("Enchant_Sccuess"));
    const std::string before = Ui::Text("ItemEnchantResultUI/Label_BeforeOption");
    const std::string after = Ui::Text("ItemEnchantResultUI/Label_AfterOption");
    // The labels hold more than the number, so the test looks for the +5 value in one and the +6
    // value in the other.
    EXPECT_NE(before.find(std::to_string(ItemTable::GetProperty(IronSword(5))->OptionList[0].OptionValue)),
              std::string::npos);
    EXPECT_NE(after.find(std::to_string(ItemTable::GetProperty(IronSword(6))->OptionList[0].OptionValue)),
              std::string::npos);
    EXPECT_NE(before, after);
    SavePicture("enchant-panel-success");
    ui.TapAt({20, 20});
    game.RunFrames(2);
    EXPECT_FALSE(Ui::IsShown("ItemEnchantResultUI"));
    EXPECT_TRUE(Ui::IsShown("ItemEnchantUI"));

    // A failure destroys it: the panel shows both lines.
    World().enchantOdds = 0;
    // The sword and the scroll are still in their slots, so the second attempt starts without
    // choosing anything.
    Start();
    game.RunFrames(2);
    ui.Tap("Btn_TypeB_Confirm");
    AwaitReply();
    // The destroyed item has to leave the client's inventory, the sandbox's bag and the item slot
    // alike.
    EXPECT_FALSE(ItemInven::Instance->GetItemInfoFromUID(sword));
    EXPECT_FALSE(Bag().Find(sword));
    EXPECT_TRUE(Window().EquipSlot().IsEmpty());
    // Two of the three scrolls are spent, because a failure uses one up as well.
    EXPECT_EQ(Window().StoneSlot()._item->Count(), 1);
    ui.TapAt({20, 20});
    game.RunFrames(5);
    // The panel still shows the item after it has left the inventory.
    EXPECT_TRUE(Ui::IsShown("ItemEnchantResultUI/ItemSlot_EnchantItem"));
    EXPECT_EQ(Ui::Text("ItemEnchantResultUI/Label_FailResult"), GetText("Enchant_Fail_Protect"));
    EXPECT_TRUE(Ui::IsShown("ItemEnchantResultUI/Label_FailResultSub"));
    SavePicture("enchant-panel-destroyed");
    ui.Key(KeyCode::Escape);
    game.RunFrames(2);
    EXPECT_FALSE(Ui::IsShown("ItemEnchantResultUI")) << "once revealed, the back key closes it";
}

// Uses one protection scroll on two weapons. The sword takes no protection and is turned away
// before anything is sent, while the blade fails at +4 and survives.
TEST_F(EnchantJourney, AProtectionScrollKeepsWhatItMayAndIsRefusedOnWhatItMayNot) {
    const int64_t blade = Give(WardensBlade(4));
    const int64_t sword = Give(IronSword(5));
    const int64_t protect = Give(kProtect, 3);
    // A certain failure is needed here, since only a failure shows whether the protection works.
    World().enchantOdds = 0;
    Open();
    TapItem(sword);
    ShowTab(ItemEnchantUI::kTabStone);
    TapItem(protect);
    EXPECT_EQ(Tip(), GetText("SafeEnchant_Tip_ProtectEnchant"));
    Start();
    game.RunFrames(5);
    EXPECT_EQ(TakeToasts(), GetText("Enchant_NotProtectEnchant"));
    // The refusal comes from the client itself: no request left, so no scroll could be spent.
    EXPECT_TRUE(SingleRequests().empty());

    // Tapping the filled item slot empties it. The scroll stays in its own slot and now decides
    // which items are listed.
    ui.Tap("ItemEnchantUI/ItemSlot_EquipItem");
    ShowTab(ItemEnchantUI::kTabEquipment);
    EXPECT_FALSE(Lists(sword)) << "with a protection scroll only items that take it are listed";
    TapItem(blade);
    const auto rows = Window().PreviewRows();
    ASSERT_FALSE(rows.empty());
    // Which options will be granted cannot be known beforehand, so the last row shows a
    // placeholder for a name.
    EXPECT_EQ(rows.back()[0], "????") << "the blade's next level grants random options";
    Start();
    game.RunFrames(2);
    ui.Tap("Btn_TypeB_Confirm");
    AwaitReply();
    EXPECT_EQ(SingleRequests(), (std::vector<std::pair<int64_t, int64_t>>{{blade, protect}}));
    // The blade stays at +4: it neither breaks nor drops a level.
    EXPECT_EQ(TemplateOf(blade), WardensBlade(4)) << "kept whole";
    // The protection costs its scroll even so, leaving two of the three.
    EXPECT_EQ(Window().StoneSlot()._item->Count(), 2);
    ui.TapAt({20, 20});
    game.RunFrames(5);
    EXPECT_TRUE(Ui::IsShown("ItemEnchantResultUI/Label_FailResult"));
    // The second line belongs to a destroyed item, and here nothing was destroyed.
    EXPECT_FALSE(Ui::IsShown("ItemEnchantResultUI/Label_FailResultSub")) << "a protected failure has one line";
    ui.TapAt({20, 20});
    game.RunFrames(2);

    // Closing every window empties the slots.
    TopInfoUI::Instance->AllHideShowWindow();
    game.RunFrames(2);
    EXPECT_FALSE(Ui::IsShown("ItemEnchantUI"));
    // The slots can still be read while the window is hidden. They must be empty, or the next
    // opening would start with an old choice.
    EXPECT_TRUE(Window().EquipSlot().IsEmpty() && Window().StoneSlot().IsEmpty());
}

// At +10 there is no next template. The window shows this in its tip and its empty preview but
// does not block the start; the server is the one that refuses.
TEST_F(EnchantJourney, TheLastLevelCanBeSentAndIsRefused) {
    const int64_t sword = Give(IronSword(10));
    const int64_t scroll = Give(kScroll, 2);
    Open();
    TapItem(sword);
    EXPECT_EQ(Tip(), GetText("Enchant_EmptySlot_Material"));
    ShowTab(ItemEnchantUI::kTabStone);
    TapItem(scroll);
    EXPECT_EQ(Tip(), GetText("Enchant_EnchantMax"));
    EXPECT_TRUE(Window().PreviewRows().empty()) << "no next level, no additional options";
    // The warning still comes up and has to be confirmed before the request goes out.
    Start();
    game.RunFrames(2);
    ui.Tap("Btn_TypeB_Confirm");
    AwaitReply();
    // One request proves that the refusal below is the server's answer and not a check in the
    // window.
    EXPECT_EQ(SingleRequests().size(), 1u);
    EXPECT_EQ(TakeToasts(), GetText("Enchant_ConditionCheck_NoMoreEnchant"));
    EXPECT_EQ(Window().StoneSlot()._item->Count(), 2) << "a refusal keeps the scroll, and says so";

    // The guide opens web pages only.
    for (const auto& [address, opens] : {std::pair("file:///etc/passwd", false),
                                         {"javascript:alert(1)", false},
                                         {"https://guide.example/enchant", true}}) {
        // Puts each address in turn into the guide's table row, so the same button is tried with
        // each of them.
        ASSERT_TRUE(LoadRows("GuideAddressTable", {fmt::format("ID='1' Name='EnchantGuide' Address='{}'", address)}));
        const size_t opened = game.OpenedUrls().size();
        ui.Tap("ItemEnchantUI/Btn_ItemEnchant_Guide");
        game.RunFrames(2);
        // The count of opened pages must stand still for the file and javascript addresses and
        // rise by one for the https one.
        EXPECT_EQ(game.OpenedUrls().size(), opened + (opens ? 1 : 0)) << address;
    }
    EXPECT_EQ(game.OpenedUrls().back(), "https://guide.example/enchant");
}

TEST_F(EnchantJourney, RowsOfSwordsAreEnchantedTogetherAndTheSuccessesComeBackAfterTwoSeconds) {
    std::vector<int64_t> swords;
    // Three swords at +1 and a last one at +5, so that one run holds both safe rows and a risky
    // one.
    for (int k = 0; k < 4; ++k) swords.push_back(Give(IronSword(k == 3 ? 5 : 1)));
    // Three scrolls for four rows are one too few, which the first start below depends on.
    const int64_t scroll = Give(kScroll, 3), cursed = Give(kCursed, 5);
    const int64_t bare = Give(IronSword(0));
    Open();
    ui.Tap("ItemEnchantUI/Toggle_Tab[1]");
    game.RunFrames(2);
    ASSERT_EQ(Window().Mode(), ItemEnchantUI::kMultiple);
    EXPECT_EQ(Ui::Text("ItemEnchantUI/Label_StoneName_Multiple"), GetText("Select_EnchantStone"));
    // Items fill the rows in the order of the taps, and later requests list them in that order.
    for (const int64_t sword : swords) TapItem(sword);
    EXPECT_EQ(Window().RowItemUIDs(), swords);
    EXPECT_FALSE(Lists(swords[0])) << "an item in a row leaves the list";
    ShowTab(ItemEnchantUI::kTabStone);
    EXPECT_TRUE(Lists(scroll));
    TapItem(scroll);
    EXPECT_EQ(Ui::Text("ItemEnchantUI/Label_StoneBeforeCount_Multiple"), "3");
    // One scroll is needed per row: 3 held less 4 rows gives -1. The label shows the shortage as a
    // negative number.
    EXPECT_EQ(Ui::Text("ItemEnchantUI/Label_StoneAfterCount_Multiple"), "-1");
    EXPECT_EQ(Ui::Text("ItemEnchantUI/SL_EnchantStart_Multiple"), GetText("Enchant_MultiEnchant_Button", 4));
    EXPECT_EQ(Ui::LayoutFaults("ItemEnchantUI"), "");
    SavePicture("enchant-multiple");

    Start();
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), GetText("Msg_NotEnoughEnchant"));
    // The shortage is caught before sending, so the server hears nothing.
    EXPECT_TRUE(MultipleRequests().empty());

    // Taking out the second row moves the later ones up.
    ui.Tap(*Window().Row(1).Slot);
    game.RunFrames(1);
    // With swords[1] gone, the sword at +5 has moved from the fourth row to the third, index 2.
    EXPECT_EQ(Window().RowItemUIDs(), (std::vector{swords[0], swords[2], swords[3]}));
    EXPECT_EQ(Ui::Text("ItemEnchantUI/Label_StoneAfterCount_Multiple"), "0");

    // The odds touch only the row past its safe range: the two at +1 still rise to +2, and the one
    // at +5 breaks.
    World().enchantOdds = 0;
    Start();
    game.RunFrames(2);
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal")) << "the +5 row is past its safe range";
    ui.Tap("Btn_TypeB_Confirm");
    // Waits for the result itself and not through AwaitReply, whose extra frames would use up part
    // of the time that the result is on show.
    ASSERT_TRUE(game.RunUntil([this] { return Window()._isShowResult; }));
    // One request carries the three rows together with the single scroll stack that pays for them.
    const auto sent = MultipleRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, (std::vector{swords[0], swords[2], swords[3]}));
    EXPECT_EQ(sent[0].second, scroll);
    EXPECT_TRUE(Ui::IsShown("ItemEnchantUI/ItemSlot_EquipItem_Multiple[0]/Obj_EnchantSuccess"));
    EXPECT_TRUE(Ui::IsShown("ItemEnchantUI/ItemSlot_EquipItem_Multiple[2]/Obj_EnchantFail"));
    EXPECT_FALSE(ItemInven::Instance->GetItemInfoFromUID(swords[3])) << "the +5 broke";
    EXPECT_EQ(TemplateOf(swords[2]), IronSword(2));
    EXPECT_TRUE(Window().MultipleStoneSlot().IsEmpty()) << "the three scrolls are spent";
    // Any message may lift the busy overlay: the rows themselves hold still while the result plays.
    EXPECT_TRUE(Ui::IsShown("WaitUI"));
    // Called directly, because the overlay is up and the point is the handler's own guard. Without
    // it the row would lose an item in the middle of the result.
    Window().OnBtnEquipItemSlotClick_Multiple(*Window().Row(0).Slot);
    EXPECT_EQ(Window().RowItemUIDs().size(), 3u);
    // After 45 frames the result still plays, and after 65 it is over, which brackets its two
    // seconds.
    game.RunFrames(45);
    EXPECT_TRUE(Window()._isShowResult);
    game.RunFrames(20);
    EXPECT_FALSE(Window()._isShowResult);
    // The broken sword's row is dropped, and the remaining swords stand in their old order, ready
    // for another run.
    EXPECT_EQ(Window().RowItemUIDs(), (std::vector{swords[0], swords[2]})) << "the successes come back";

    // A cursed scroll is refused while any row is at +0.
    TapItem(cursed);
    ShowTab(ItemEnchantUI::kTabEquipment);
    // The sword at +0 takes the third row. It has no lower level to fall to, so this one row holds
    // back the whole run.
    TapItem(bare);
    Start();
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), GetText("Msg_EnchantImpossibleBlessTypeCurse"));
    EXPECT_TRUE(MultipleRequests().empty());
    // Index 2 is the sword at +0; taking it out leaves two swords at +2, which a cursed scroll may
    // lower.
    ui.Tap(*Window().Row(2).Slot);
    // With this toggle set the run goes ahead without a confirm tap.
    ui.Tap("ItemEnchantUI/Toggle_SkipPopup");
    Start();
    ASSERT_TRUE(game.RunUntil([this] { return Window()._isShowResult; }));
    EXPECT_EQ(MultipleRequests().size(), 1u);
    // The cursed scroll takes the sword from +2 back to +1.
    EXPECT_EQ(TemplateOf(swords[0]), IronSword(1));

    // Closing every window while the result plays ends it.
    ASSERT_TRUE(Window()._isShowResult);
    // Nothing else will end the result once the window is gone, so closing has to clear the flag
    // and lift the overlay too; otherwise WaitUI would stay over the game.
    TopInfoUI::Instance->AllHideShowWindow();
    game.RunFrames(2);
    EXPECT_FALSE(Ui::IsShown("ItemEnchantUI"));
    EXPECT_FALSE(Window()._isShowResult);
    EXPECT_FALSE(Ui::IsShown("WaitUI"));
}

// An attribute has a level of its own, apart from the sword's enchant level. The test raises fire
// to its maximum, is refused one step further, and then turns it to water without losing levels.
TEST_F(EnchantJourney, AttributeStonesRaiseTheElementToTheMaximumAndChangeStonesTurnIt) {
    const int64_t sword = Give(IronSword(2));
    const int64_t fire = Give(kFireStone, 9), water = Give(kWaterChange, 2), fireChange = Give(kFireChange, 1);
    World().enchantOdds = 1;
    Open();
    ShowTab(ItemEnchantUI::kTabStone);
    // Here the stone goes in before the item, the other way round from the scroll tests.
    TapItem(fire);
    ShowTab(ItemEnchantUI::kTabEquipment);
    TapItem(sword);
    EXPECT_EQ(Tip(), GetText("SafeEnchant_Tip_Attribute"));
    const auto damageName = [](int attribute) {
        return Format("{0} {1}", GetText(attribute == 2 ? "Attribute_Fire" : "Attribute_Water"), GetText("SL_Damage"));
    };
    using Rows = std::vector<std::array<std::string, 3>>;
    // Each level adds 4 damage: the first step is shown as 0 to 4, and five levels make the 20
    // checked below.
    EXPECT_EQ(Window().PreviewRows(),
              (Rows{{damageName(2), GetText("SL_DamageColorText", 0), GetText("SL_DamageNewColorText", 4)}}));
    EXPECT_EQ(Ui::Text("ItemEnchantUI/Label_EnchantStart_Single_Cost"), "500");

    const int maximum = 5;
    for (int level = 1; level <= maximum; ++level) {
        Start();
        AwaitReply();
        EXPECT_EQ(TakeToasts(), GetText("Enchant_Result_Success"));
        // Stops the test at the first level that is missed, since the later checks count on
        // reaching five.
        ASSERT_EQ(ItemInven::Instance->GetItemInfoFromUID(sword)->_itemInfo->_attributeEnchant, level);
    }
    EXPECT_EQ(SingleRequests().size(), static_cast<size_t>(maximum)) << "no warning for an attribute stone";
    EXPECT_EQ(Window().PreviewRows(), (Rows{{damageName(2), GetText("SL_DamageColorText", 20),
                                             GetText("kItem_GemStoneEnchant_Result_DontEnchant")}}));
    // A sixth attempt at the maximum. It is sent all the same, and the server refuses it.
    Start();
    AwaitReply();
    EXPECT_EQ(TakeToasts(), GetText("kItem_Enchant_Result_AttributeMax"));
    // Nine stones less five successes leaves 4, so the refused attempt did not cost a stone.
    EXPECT_EQ(Window().StoneSlot()._item->Count(), 4);

    ui.Tap("ItemEnchantUI/ItemSlot_EnchantStone");
    ShowTab(ItemEnchantUI::kTabStone);
    TapItem(fireChange);
    EXPECT_EQ(Tip(), "");
    // The sword already carries fire, so a stone that changes it to fire is shown as making no
    // difference.
    EXPECT_EQ(Window().PreviewRows(), (Rows{{damageName(2), GetText("SL_Same_Attribute"), GetText("SL_NoChange")}}));
    Start();
    AwaitReply();
    EXPECT_EQ(TakeToasts(), GetText("kItem_Enchant_Result_DontChange_SameAttribute"));

    TapItem(water);
    EXPECT_EQ(Ui::Text("ItemEnchantUI/Label_EnchantStart_Single_Cost"), "2,500") << "the row of level 5 less one";
    Start();
    AwaitReply();
    EXPECT_EQ(TakeToasts(), GetText("kItem_Enchant_Result_Success_AttributeChange"));
    const ItemInfo& changed = *ItemInven::Instance->GetItemInfoFromUID(sword)->_itemInfo;
    // The element is now 1, water, where fire was 2, and its five levels are carried over.
    EXPECT_EQ(changed._attributeType, 1);
    EXPECT_EQ(changed._attributeEnchant, maximum);
    EXPECT_EQ(Bag().Find(sword)->_attributeType, 1);
    // The five raises were read earlier. These three are the refused sixth stone, the refused
    // change to fire and the change to water.
    EXPECT_EQ(SingleRequests().size(), 3u);
}

// Sends replies that no request asked for, each built from the sandbox's record of the sword with
// one part altered, to show which parts the client accepts.
TEST_F(EnchantJourney, RepliesNamingNoTemplateOrAnItemNotHeldChangeNothingButTheirScroll) {
    const int64_t sword = Give(IronSword(1));
    const int64_t scroll = Give(kScroll, 4);
    Open();
    TapItem(sword);
    ShowTab(ItemEnchantUI::kTabStone);
    TapItem(scroll);
    sandbox::Player& me = director->player;
    ItemInfo record = *Bag().Find(sword);
    // No table row has this number. Taking the record over would leave an item without data behind
    // it.
    record._tableID = 999'999;
    me.Send(S2C_Item_Enchant_Send, kItem_Enchant_Result_Success, record, scroll, 3);
    game.RunFrames(3);
    EXPECT_EQ(TemplateOf(sword), IronSword(1)) << "a record without a template is not copied";
    // The scroll count in the same reply still counts, bringing 4 down to 3, because it does not
    // depend on the item's record.
    EXPECT_EQ(Window().StoneSlot()._item->Count(), 3);

    ItemInfo stranger = *Bag().Find(sword);
    // The player holds no item with this UID, so the reply must neither create one nor touch the
    // sword.
    stranger._uid = 424'242;
    stranger._tableID = IronSword(3);
    me.Send(S2C_Item_Enchant_Send, kItem_Enchant_Result_Success, stranger, 777, 1);
    game.RunFrames(3);
    EXPECT_EQ(TemplateOf(sword), IronSword(1));
    EXPECT_EQ(Window().StoneSlot()._item->Count(), 3) << "another stone's count touches this one not";
    EXPECT_FALSE(ItemInven::Instance->GetItemInfoFromUID(424'242));

    // A multiple reply that repeats a row's record marks it once.
    ui.Tap("ItemEnchantUI/Toggle_Tab[1]");
    game.RunFrames(2);
    ShowTab(ItemEnchantUI::kTabEquipment);
    TapItem(sword);
    ItemInfo raised = *Bag().Find(sword);
    raised._tableID = IronSword(2);
    // The two entries carry the same UID with opposite results. The first one settles the row;
    // applying the second would destroy the sword just raised.
    const std::vector<Item_Enchant_Multiple_Data> rows{{kItem_Enchant_Result_Success, raised},
                                                       {kItem_Enchant_Result_Fail, raised}};
    me.Send(S2C_Item_Enchant_Multiple_Send, rows, scroll, 3);
    game.RunFrames(3);
    EXPECT_EQ(TemplateOf(sword), IronSword(2));
    EXPECT_TRUE(ItemInven::Instance->GetItemInfoFromUID(sword)) << "the repeated failure is not applied";
    EXPECT_TRUE(Ui::IsShown("ItemEnchantUI/ItemSlot_EquipItem_Multiple[0]/Obj_EnchantSuccess"));
}

// Fills the list well beyond one screen and goes through both modes at two screen shapes, checking
// the placement, the search by equipment slot and the limit on rows.
TEST_F(EnchantJourney, AFullListLaysOutInEitherShapeAndPointsAtWhatIsWorn) {
    // The remainder keeps the levels between +0 and +9, so each of these still has a next level
    // and none is the last one.
    for (int k = 0; k < 12; ++k) Give(IronSword(k % 10));
    for (int k = 0; k < 12; ++k) Give(WardensBlade(k % 10));
    for (int k = 0; k < 12; ++k) Give(k % 2 ? 21202 : 22403);
    const int64_t scroll = Give(kScroll, 30);
    Open();
    EXPECT_GT(Window().ShownListSlots().size(), 36u) << "the worn gear is listed too";
    EXPECT_FALSE(Window().IsRepositioning()) << "the list was placed at a fixed step";
    const ItemSlotUI* weapon = Window().FindSlotFromEquipType(kEquipSlot_Weapon);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->_item->GetEquipSlot(), kEquipSlot_Weapon);
    // A number that belongs to no listed item gives null, not some nearby slot.
    EXPECT_FALSE(Window().FindSlotFromEquipType(kEquipSlot_Helm + 40));

    TapItem(Window().ShownListSlots()[3]->_item->UID());
    EXPECT_EQ(Ui::LayoutFaults("ItemEnchantUI"), "");
    SavePicture("enchant-list");
    // Switches from a wide screen to a 4:3 one while the window is open, so the layout has to
    // adapt in place.
    Screen::SetSize(960, 720);
    game.RunFrames(3);
    SavePicture("enchant-list-4x3");
    ShowTab(ItemEnchantUI::kTabStone);
    TapItem(scroll);
    EXPECT_EQ(Ui::Text("ItemEnchantUI/Label_EnchantTip"), GetText("Enchant_SafeEnchant"));
    SavePicture("enchant-single-4x3");
    ui.Tap("ItemEnchantUI/Toggle_Tab[1]");
    game.RunFrames(2);
    ShowTab(ItemEnchantUI::kTabEquipment);
    // Finds the first listed item that can still rise; NextID is -1 at the last level. With none
    // left it returns -1, which TapItem reports as not shown.
    const auto nextEnchantable = [this] {
        for (const ItemSlotUI* slot : Window().ShownListSlots()) {
            if (slot->ItemData()->NextID != -1) return slot->_item->UID();
        }
        return int64_t{-1};
    };
    // Each tap takes the item out of the list, so the search has to run anew each time to find
    // another one.
    for (int k = 0; k < 20; ++k) TapItem(nextEnchantable());
    EXPECT_EQ(Window().RowItemUIDs().size(), 20u);
    // Twenty rows are the limit. The next tap brings a message and adds nothing.
    TapItem(nextEnchantable());
    EXPECT_EQ(TakeToasts(), GetText("Msg_MaxRegistration"));
    SavePicture("enchant-multiple-4x3");
    Screen::SetSize(1280, 720);
    game.RunFrames(2);

    ShowTab(ItemEnchantUI::kTabMyEquipment);
    for (const ItemSlotUI* slot : Window().ShownListSlots()) EXPECT_TRUE(slot->_item->IsEquipped());
}

// Sends equip, lock and use messages from the sandbox without any request, as if the changes came
// from somewhere else, and checks that the open window follows each one.
TEST_F(EnchantJourney, ALockAWornItemAndAScrollCountChangedElsewhereShowInTheOpenWindow) {
    const int64_t sword = Give(IronSword(1)), other = Give(IronSword(2));
    const int64_t scroll = Give(kScroll, 4), spare = Give(kBlessed, 3);
    Open();
    TapItem(sword);
    ShowTab(ItemEnchantUI::kTabStone);
    TapItem(scroll);
    ShowTab(ItemEnchantUI::kTabEquipment);
    // Returns null when the item is not on the shown tab, so the tests assert on it before reading
    // its label.
    const auto listSlot = [this](int64_t uid) -> const ItemSlotUI* {
        for (const ItemSlotUI* slot : Window().ShownListSlots()) {
            if (slot->_item->UID() == uid) return slot;
        }
        return nullptr;
    };
    ASSERT_TRUE(listSlot(other));
    sandbox::Player& me = director->player;
    me.Send(S2C_Item_Equip_Send, int16_t{0}, other, int16_t{kEquipSlot_Weapon}, int64_t{-1});
    game.RunFrames(3);
    ASSERT_TRUE(listSlot(other));
    EXPECT_TRUE(listSlot(other)->Label_Equipped->IsActive()) << "the list marks what was put on";
    me.Send(S2C_Item_Lock_Send, int16_t{0}, sword, true);
    game.RunFrames(3);
    // The chosen item stays in its slot and only gains the lock mark, whereas a locked item in the
    // list disappears from it.
    EXPECT_TRUE(Window().EquipSlot().Sprite_IsLock->IsActive()) << "the lock shows on the item slot";
    me.Send(S2C_Item_Lock_Send, int16_t{0}, other, true);
    game.RunFrames(3);
    EXPECT_FALSE(listSlot(other)) << "a locked item leaves the list";
    me.Send(S2C_Item_Use_Send, uint8_t{0}, scroll, int64_t{2});
    game.RunFrames(3);
    EXPECT_EQ(Window().StoneSlot().Label_Count->Text(), "2") << "the scroll count follows";

    ui.Tap("ItemEnchantUI/Toggle_Tab[1]");
    game.RunFrames(2);
    ShowTab(ItemEnchantUI::kTabStone);
    TapItem(spare);
    // The last number is what remains, not what was used: of 3 scrolls the message leaves 1, where
    // using one up would have left 2.
    me.Send(S2C_Item_Use_Send, uint8_t{0}, spare, int64_t{1});
    game.RunFrames(3);
    EXPECT_EQ(Window().MultipleStoneSlot()._item->Count(), 1);
    // The multiple mode keeps a separate count label, which has to follow along with the slot.
    EXPECT_EQ(Ui::Text("ItemEnchantUI/Label_StoneBeforeCount_Multiple"), "1");
}

// Raises a sword from +6 to +7. That is past its safe range, so the odds are set to 1 and the
// warning has to be confirmed.
TEST_F(EnchantJourney, ReachingPlusSevenIsAnnouncedToEveryone) {
    const int64_t sword = Give(IronSword(6));
    const int64_t scroll = Give(kScroll, 2);
    World().enchantOdds = 1;
    Open();
    TapItem(sword);
    ShowTab(ItemEnchantUI::kTabStone);
    TapItem(scroll);
    Start();
    game.RunFrames(2);
    ui.Tap("Btn_TypeB_Confirm");
    AwaitReply();
    EXPECT_EQ(TemplateOf(sword), IronSword(7));
    ASSERT_TRUE(Ui::IsShown("WorldNotifyUI/Obj_Msg"));
    const std::string banner = Ui::Text("WorldNotifyUI/Label_Msg");
    // The banner is a whole sentence, so the player's name and the item's name are searched for
    // within it.
    EXPECT_NE(banner.find(director->player.info._nickName), std::string::npos) << banner;
    EXPECT_NE(banner.find("Iron Sword"), std::string::npos) << banner;

    // Closing every window closes the panel while it is still veiled.
    ASSERT_TRUE(Ui::IsShown("ItemEnchantResultUI/Obj_Veil"));
    // The back key cannot pass the veil, but closing every window must, or the panel would be left
    // over the game without its enchant window.
    TopInfoUI::Instance->AllHideShowWindow();
    game.RunFrames(2);
    EXPECT_FALSE(Ui::IsShown("ItemEnchantResultUI"));
    EXPECT_FALSE(Ui::IsShown("ItemEnchantUI"));
}

}  // namespace
}  // namespace vosk::test
