/*
 * Plays the item collection window by taps against the sandbox server and checks both what the
 * window shows and what the server was asked. SetUp hooks the sandbox's requests, so that
 * registrations land in sent, and then enters the world. A test gives itself items, opens the
 * window and registers them, then waits on Mask until the answer has reached the client's record,
 * because a confirmed registration takes effect only after the server's reply. Slots are looked up
 * anew by collection id after a page turn, since the same icon can then show another collection.
 */
#include "items/inventory/ItemInven.h"
#include "items/search/PopupItemSubstituteList.h"
#include "items/slot/ItemSlotUI.h"
#include "quests/quest/PopupMission.h"
#include "sandbox/Director.h"
#include "sandbox/Player.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "ui/shared/Messages.h"
#include "upgrades/collection/ItemCollection.h"
#include "upgrades/collection/ItemCollectionPreview.h"
#include "upgrades/collection/ItemCollectionSlotUI.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "upgrades/collection/ItemCollectionUI.h"
#include "widgets/Sprite.h"
#include "wire/UpgradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// Template ids, as Give takes them. The uid that Give returns names one owned entry instead, and
// that is what a registration carries.
constexpr int32_t kWornSword = 20101, kWornBow = 20201, kWornArmor = 21201, kNovicePotion = 10102;
constexpr int32_t kFirstSteps = 1, kTravelSupplies = 51;

/// A new knight, whose sword and armour are worn; the test reads the registrations as the sandbox got them.
class CollectionJourney : public SandboxGameTest {
protected:
    using Registration = std::tuple<int32_t, uint8_t, int64_t>;

    // The hook is set before the character enters, so no request of the session can slip past it.
    // It ignores requests from other stages and of other types.
    void SetUp() override {
        game.GetSandbox().onRequest = [this](const sandbox::Session& session, const CPacket& request) {
            if (session.stage != sandbox::Stage::kGame ||
                request.getType() != PacketType::protocol_C2S_Item_Collection_Regist_Recv) {
                return;
            }
            // Decode reads from a packet it can change, and the request is const, so a second
            // packet is built from its buffer.
            CPacket packet(request.getBuffer());
            sent.push_back(Decode(C2S_Item_Collection_Regist_Recv, packet));
        };
        EnterWorld();
        PutQuestsAside();
        // Toasts raised while entering are dropped here; otherwise the first TakeToasts of a test
        // would return them along with its own.
        TakeToasts();
    }

    int64_t Give(int32_t tid, int64_t count = 1) {
        const int64_t uid = sandbox::Director(game.GetSandbox()).Give(tid, count);
        // The sandbox has the item at once, but the client learns of it some frames later.
        // Returning only when the uid is in ItemInven lets a test open a window straight after and
        // find the item there.
        EXPECT_TRUE(game.RunUntil([uid] { return ItemInven::Instance->GetItemInfoFromUID(uid) != nullptr; }));
        return uid;
    }
    void Open() {
        ui.Tap("Btn_ExtendMenu");
        ui.Tap("Obj_ExtendMenu/Btn_ItemCollection");
        ASSERT_TRUE(Ui::IsShown("ItemCollectionUI"));
    }
    static ItemCollection& Book() { return *ItemCollection::Instance; }
    /// The collections on the page, in order.
    static std::vector<int32_t> Page() {
        std::vector<int32_t> ids;
        for (const Ref<ItemCollectionSlotUI>& row : Book()._itemCollectionList) {
            // The list also holds rows that are switched off, so a page with two collections must
            // skip the others or it would report ids that nobody sees.
            if (row->IsActive()) ids.push_back(row->TableID());
        }
        return ids;
    }
    static ItemCollectionItemSlotUI& SlotOf(int32_t tableID, int slot) {
        ItemCollectionSlotUI* row = Book().FindShownRow(tableID);
        // A function that returns a reference cannot use ASSERT, so a missing row ends the test
        // with an exception that names the collection.
        if (!row) throw std::runtime_error(fmt::format("collection {} is not on the page", tableID));
        return *row->FindSlot(slot);
    }
    static ItemSlotUI& Bagged(std::string_view window, int32_t tid) {
        for (Component* component : Ui::Find(window)->ComponentsInTree()) {
            auto* slot = dynamic_cast<ItemSlotUI*>(component);
            // Hidden slots and slots without an item are passed over; _item is tested before its
            // TableID is read.
            if (slot && slot->IsActiveInHierarchy() && slot->_item && slot->_item->TableID() == tid) return *slot;
        }
        throw std::runtime_error(fmt::format("{} shows no {}", window, tid));
    }
    static ItemSubstituteSlotUI& Substitute(int32_t tid) {
        for (Component* component : Ui::Find("PopupItemSubstituteList")->ComponentsInTree()) {
            auto* row = dynamic_cast<ItemSubstituteSlotUI*>(component);
            if (row && row->IsActiveInHierarchy() && row->TableID() == tid) return *row;
        }
        throw std::runtime_error(fmt::format("no substitute {}", tid));
    }
    /// Taps the item pop-up's confirmation.
    void Confirm() {
        ASSERT_TRUE(Ui::IsShown("PopupMessageNormal/Btn_Collection_Confirm"));
        ui.Tap("PopupMessageNormal/Btn_Collection_Confirm");
    }
    // Bit n stands for slot n: 0b01 after the first slot is filled, 0b11 after the second as well.
    // A collection with no record reads as 0, the same as one with nothing filled.
    static uint8_t Mask(int32_t tableID) {
        const ItemCollectionInfo* record = MyCharacterInfo::Instance->GetItemCollectionInfo(tableID);
        return record ? record->collectionData : 0;
    }

    // Collection id, slot number and item uid of each request, in order of arrival. Nothing
    // empties it during a test, so later checks look at back().
    std::vector<Registration> sent;
};

TEST_F(CollectionJourney, ASubstituteAndAMainItemCompleteACollectionOnce) {
    const int64_t bow = Give(kWornBow), armor = Give(kWornArmor);
    Open();
    EXPECT_EQ(ui.LayoutFaults("ItemCollectionUI"), "");
    EXPECT_EQ(Page(), (std::vector{kFirstSteps, 7, 2, 3, 4})) << "a collection that an owned item can fill comes first";
    EXPECT_EQ(Ui::Text("ItemCollectionUI/Label_Page"), "1");

    // The main item is the knight's own sword: it is worn, so the button is on and the tap is refused.
    ui.Tap(SlotOf(kFirstSteps, 0));
    EXPECT_TRUE(Ui::IsShown("ItemCollectionUI/Obj_ItemPanel"));
    EXPECT_EQ(Ui::Text("ItemCollectionUI/Label_ItemName"), ItemTable::GetProperty(kWornSword)->GetNameNonColor());
    EXPECT_TRUE(Ui::IsShown("ItemCollectionUI/Sprite_SubstituteRedDot"));
    SavePicture("collection-item");
    ui.Tap("ItemCollectionUI/Btn_Register");
    EXPECT_EQ(TakeToasts(), GetText("NotFound_CollectionItem"));
    // The refusal comes from the client itself: a worn item must not even reach the server as a
    // request.
    EXPECT_TRUE(sent.empty());

    // The bow stands in for it, through the list of substitutes.
    ui.Tap("ItemCollectionUI/Btn_Substitute");
    ui.Tap(Substitute(kWornBow));
    // This confirms only the choice of substitute. The registration is sent after the second
    // confirmation, in the item pop-up.
    ui.Tap("PopupItemSubstituteList/Btn_Confirm");
    Confirm();
    // The mask changes only with the reply, so the checks below on the bag, the slot and the toast
    // must come after this wait.
    ASSERT_TRUE(game.RunUntil([] { return Mask(kFirstSteps) == 0b01; }));
    EXPECT_EQ(sent, (std::vector{Registration{kFirstSteps, 0, bow}}));
    EXPECT_FALSE(ItemInven::Instance->GetItemInfoFromUID(bow));
    EXPECT_TRUE(SlotOf(kFirstSteps, 0).IsCollected);
    EXPECT_TRUE(Ui::IsShown("ItemCollectionUI/Label_CompleteItem"));
    EXPECT_EQ(TakeToasts(), GetText("kItem_Collection_Regist_Result_Success"));

    // A page turn keeps the selection: the armour goes to the slot the panel shows.
    ui.Tap(SlotOf(kFirstSteps, 1));
    ui.Tap("ItemCollectionUI/Btn_Next");
    // Five collections fill the first page and the last two stand here, which makes the seven of
    // the progress count further down.
    EXPECT_EQ(Page(), (std::vector{6, 8}));
    ui.Tap("ItemCollectionUI/Btn_Next");
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Collection_LastPage"));
    ui.Tap("ItemCollectionUI/Btn_Register");
    Confirm();
    ASSERT_TRUE(game.RunUntil([] { return Mask(kFirstSteps) == 0b11; }));
    // The page on show holds 6 and 8, yet the request names the first collection: Register must
    // use the stored selection and not a row of the current page.
    EXPECT_EQ(sent.back(), (Registration{kFirstSteps, 1, armor}));
    EXPECT_TRUE(MyCharacterInfo::Instance->CheckCollectionComplete(kFirstSteps));
    EXPECT_EQ(MyCharacterInfo::Instance->GetItemCollectionOption(eOption_MaxHp), 30);
    ASSERT_TRUE(Ui::IsShown("PopupMission")) << "one notice, with the collection off the page";
    ui.Tap("PopupMission/Btn_Close");
    EXPECT_FALSE(Ui::IsShown("PopupMission"));

    ui.Tap("ItemCollectionUI/Btn_Prev");
    ui.Tap("ItemCollectionUI/Btn_ItemClose");
    EXPECT_TRUE(Ui::IsShown("ItemCollectionUI/Obj_OptionPanel"));
    EXPECT_EQ(Ui::Text("ItemCollectionUI/Label_TabCount"), GetText("ItemCollection_Progress_CategoryCount", 1, 7));
    // One complete collection of seven is 0.142857, shown as a percentage with two decimals.
    EXPECT_EQ(Ui::Text("ItemCollectionUI/Label_TabPercent"), "14.29%");
    SavePicture("collection-complete");

    // The filters: incomplete drops it, complete keeps only it.
    ui.Tap("ItemCollectionUI/Toggle_Tab#1");
    // The whole filtered list is searched, because Page would miss an entry that had merely moved
    // to a later page.
    EXPECT_EQ(std::ranges::count(Book().FilterList(), ItemCollectionTable::GetProperty(kFirstSteps)), 0);
    ui.Tap("ItemCollectionUI/Toggle_Tab#2");
    EXPECT_EQ(Page(), std::vector{kFirstSteps});
    ui.Tap("ItemCollectionUI/Btn_FilterReset");
    EXPECT_EQ(Page().size(), 5u);

    // Starting the game again discards what the client had stored, so the completed record can
    // only come from the sandbox.
    game.Start();
    EnterWorld();
    EXPECT_TRUE(MyCharacterInfo::Instance->CheckCollectionComplete(kFirstSteps)) << "the server keeps the slots";
}

TEST_F(CollectionJourney, ASlotTappedAgainAfterThePageTurnsOrThePanelClosesShowsItsItem) {
    Give(kWornBow);
    Open();
    const ItemCollectionUI& window = *ItemCollectionUI::Instance;
    ui.Tap(SlotOf(kFirstSteps, 0));
    EXPECT_EQ(window._currentSelectItemSlot.tableID, kFirstSteps);

    // The first icon of the next page sits where the chosen one was.
    ui.Tap("ItemCollectionUI/Btn_Next");
    // The icon tapped next is the first of its row again. Were another collection in front, the
    // test would no longer cover a tap on the same icon with new content.
    ASSERT_EQ(Page().front(), 6);
    ui.Tap(SlotOf(6, 0));
    EXPECT_EQ(window._currentSelectItemSlot.tableID, 6) << "one tap chooses the slot this icon now shows";
    EXPECT_TRUE(SlotOf(6, 0).Sprite_Select->IsActive());

    ui.Tap("ItemCollectionUI/Btn_ItemClose");
    EXPECT_TRUE(Ui::IsShown("ItemCollectionUI/Obj_OptionPanel"));
    ui.Tap(SlotOf(6, 0));
    // Closing the panel must also forget that the slot was chosen, or a tap on it would count as a
    // repeat and leave the panel shut.
    EXPECT_TRUE(Ui::IsShown("ItemCollectionUI/Obj_ItemPanel")) << "one tap opens the closed slot again";
    EXPECT_EQ(window._currentSelectItemSlot.tableID, 6);
}

TEST_F(CollectionJourney, AStackGivesUpOneUnitAndAReplyWithNothingWaitingTakesNothing) {
    // The knight owns these potions from the start. The uid is kept so that the same stack is
    // counted before and after.
    const int64_t potions = ItemInven::Instance->GetItemInfoFromTableID(kNovicePotion)->UID();
    const int64_t before = ItemInven::Instance->GetItemInfoFromUID(potions)->Count();
    Open();
    ui.Tap("ItemCollectionUI/Toggles_Tab#5");
    EXPECT_EQ(Page(), std::vector{kTravelSupplies});
    ui.Tap(SlotOf(kTravelSupplies, 0));
    ui.Tap("ItemCollectionUI/Btn_Register");
    Confirm();
    ASSERT_TRUE(game.RunUntil([] { return Mask(kTravelSupplies) == 0b01; }));
    // A registration takes one unit and leaves the rest of the stack under its uid, unlike the
    // bow, which was a single item and vanished.
    EXPECT_EQ(ItemInven::Instance->GetItemInfoFromUID(potions)->Count(), before - 1);

    // The server's word alone, with nothing sent.
    const sandbox::Player& me = sandbox::Director(game.GetSandbox()).player;
    // A successful result, 0, with the mask the client already holds. The client may take a unit
    // only for a request of its own that is waiting, so this reply must change no count.
    me.Send(S2C_Item_Collection_Regist_Send, int16_t{0}, kTravelSupplies, uint8_t{0b01});
    // Nothing visible is expected to happen, so there is no condition to wait for; a few frames
    // give the packet time to arrive and be handled.
    game.RunFrames(5);
    EXPECT_EQ(ItemInven::Instance->GetItemInfoFromUID(potions)->Count(), before - 1);
}

TEST_F(CollectionJourney, TheSearchAndTheItemsPreviewFindTheCollectionsThatTakeAnItem) {
    Give(21101);
    Open();
    ui.Type("ItemCollectionUI/Input_SearchName", "Worn Helm");
    ui.Tap("ItemCollectionUI/Btn_Search");
    ASSERT_TRUE(Ui::IsShown("PopupItemSearchList"));
    ui.Tap("PopupItemSearchList/Res_ItemSearchListNameSlotUI#0");
    // The search goes by the item picked from the list: of all collections only the one that takes
    // the helm remains.
    EXPECT_EQ(Page(), std::vector{2});
    EXPECT_EQ(Ui::Text("ItemCollectionUI/Input_SearchName"), "Worn Helm");

    // The option filter; a new tab keeps it and drops the item search.
    ui.Tap("ItemCollectionUI/Btn_OptionFilter");
    EXPECT_EQ(ui.LayoutFaults("ui_PopupOption"), "");
    ui.TapText("Max HP");
    EXPECT_EQ(Book()._searchOption, eOption_MaxHp);
    EXPECT_EQ(Ui::Text("ItemCollectionUI/Label_OptionFilter"), "Max HP");
    EXPECT_TRUE(Page().empty()) << "the helm's collection gives no HP";
    EXPECT_TRUE(Ui::IsShown("ItemCollectionUI/Label_Empty"));
    ui.Tap("ItemCollectionUI/Toggles_Tab#1");
    // This result needs both halves of the rule: had the item search stayed, the page would be
    // empty, as the helm belongs to collection 2.
    EXPECT_EQ(Page(), std::vector{11});
    EXPECT_EQ(Ui::Text("ItemCollectionUI/Input_SearchName"), "");
    ui.Tap("ItemCollectionUI/Btn_Close");

    ui.Tap("Btn_Inventory");
    ui.Tap(Bagged("InventoryUI", 21101));
    ui.Tap("Btn_ShowDetailInfo");
    ui.Tap("ItemDetailInfoUI/Btn_Collection");
    ASSERT_TRUE(Ui::IsShown("ItemCollectionPreview"));
    EXPECT_TRUE(Ui::IsShown("ItemCollectionUI"));
    EXPECT_EQ(ItemCollectionPreview::Instance->_tableListID, std::vector{2});
    EXPECT_EQ(Ui::Text("ItemCollectionPreview/Label_Count"), "0/1");
    EXPECT_EQ(ui.LayoutFaults("ItemCollectionPreview"), "");
    SavePicture("collection-preview");
    ui.Tap("ItemCollectionPreview/Btn_Shortcut");
    EXPECT_FALSE(Ui::IsShown("ItemCollectionPreview"));
    // Collection 2 gives no Max HP, so it can be listed here only if the shortcut's own search has
    // replaced the option filter chosen earlier.
    EXPECT_EQ(Page(), std::vector{2});
}

TEST_F(CollectionJourney, TheBannerShowsACompletedCollectionAndLeavesByItself) {
    ItemCollectionCompleteUI& banner = *ItemCollectionCompleteUI::Insatance;
    // The banner is called directly, so no items or server reply are needed and the character's
    // record stays without the collection.
    banner.AddCompleteCollection(kFirstSteps);
    game.RunFrames(10);
    ASSERT_TRUE(Ui::IsShown("ItemCollectionCompleteUI"));
    EXPECT_EQ(Ui::Text("ItemCollectionCompleteUI/Label_Name"),
              "Collection complete: " + ItemCollectionTable::GetProperty(kFirstSteps)->Name);
    EXPECT_EQ(Ui::Text("ItemCollectionCompleteUI/Label_Option"), "Max HP +30");
    EXPECT_EQ(ui.LayoutFaults("ItemCollectionCompleteUI"), "");
    SavePicture("collection-banner");
    // Nothing is tapped: the banner must go by its own timer before this wait runs out.
    ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("ItemCollectionCompleteUI"); }, 5));

    banner.AddCompleteCollection(9999);
    game.RunFrames(1);
    EXPECT_FALSE(Ui::IsShown("ItemCollectionCompleteUI")) << "a collection that does not exist shows nothing";
}

}  // namespace
}  // namespace vosk::test
