/*
 * Plays the crafting window by taps against the sandbox server, from choosing a recipe through the
 * hammer scene to the results. The request leaves the client only when the hammer's bar is full;
 * SetUp's hook stores it in heard, and Sent decodes it. Window labels show the client's view,
 * while Owned and me read the sandbox's own state, so a test can compare the two. Since crafts may
 * fail by chance, several checks are stated relative to the counts of successes and failures. A
 * typical test calls Open, Pick and Craft in that order.
 */
#include "engine/text/Markup.h"
#include "items/data/ItemTable.h"
#include "items/inventory/ItemInven.h"
#include "platform/KeyCode.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "ui/shared/Messages.h"
#include "upgrades/crafting/HammerSceneManager.h"
#include "upgrades/crafting/ItemCreateResultUI.h"
#include "upgrades/crafting/ItemCreateTables.h"
#include "upgrades/crafting/ItemCreateUI.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "wire/UpgradeMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// Rows of the sample game.
constexpr int32_t kPowder = 7001, kCrystal = 7002, kJelly = 7101, kSpore = 7102, kFang = 7104, kIronSword = 20102;
// Ids in the recipe table, not positions: Pick and Recipe take the row in the list on show. The
// blade is row 1 of the first tabs, and the mana potion row 1 of the second main tab.
constexpr int32_t kSwordRecipe = 1, kBladeRecipe = 2, kManaRecipe = 6, kCrystalRecipe = 7;

// A decoded crafting request. Each entry of materialIdxs belongs to one material of the recipe and
// gives the chosen place in its list of alternatives, with 0 for the first.
struct CraftRequest {
    int32_t tableID = 0, makeCount = 0;
    std::vector<uint8_t> materialIdxs;
    size_t size = 0;
};

/// A new character in the sandbox at the crafting window; the test reads its crafting requests as the sandbox got them.
class CraftingJourney : public SandboxGameTest {
protected:
    void SetUp() override {
        // Set before the character enters. The packets are only stored here and are decoded later
        // by Sent.
        game.GetSandbox().onRequest = [this](const sandbox::Session& session, const CPacket& request) {
            if (session.stage == sandbox::Stage::kGame &&
                request.getType() == PacketType::protocol_C2S_Item_Create_Recv)
                heard.emplace_back(request.getBuffer());
        };
        EnterWorld();
        PutQuestsAside();
        me = MyPlayer();
        ASSERT_TRUE(me);
        // The director is held in an optional because it is built here, once the character has
        // entered, and not together with the fixture.
        director.emplace(game.GetSandbox());
        // What the smith sells; a new character brings the rest.
        director->Give(kPowder, 30);
        // Gives the client a few frames to hear of the powder before a test opens the window.
        game.RunFrames(2);
    }

    void Open() {
        ui.Tap("Btn_ExtendMenu");
        ui.Tap("Obj_ExtendMenu/Btn_ItemCreate");
        ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("ItemCreateUI"); }));
        game.RunFrames(2);
    }
    /// Opens the tabs of a recipe of the sample and picks it.
    void Pick(int mainTab, int subTab, int row) {
        ui.Tap(fmt::format("ItemCreateUI/Toggle_MainTab[{}]", mainTab));
        ui.Tap(fmt::format("ItemCreateUI/SubTabs[{}]", subTab));
        // A change of tab rebuilds the list, so frames must pass before a row is looked up;
        // otherwise the tap could hit a row of the former tab.
        game.RunFrames(2);
        ui.Tap(Recipe(row));
        game.RunFrames(2);
    }
    static std::string Recipe(int row) {
        return fmt::format("ItemCreateUI/Table_ItemList/Res_ItemCreateListSlotUI#{}", row);
    }
    static std::string Material(int row, std::string_view part) {
        return fmt::format("ItemCreateUI/Table_Material/Res_ItemCreateMaterialSlotUI#{}/{}", row, part);
    }
    static std::string Result(int row, std::string_view part) {
        // Results are laid out in pages of ten, so unit 12 is slot 2 of Grid_Page[1].
        return fmt::format("ItemCreateResultUI/Grid_Page[{}]/Res_ItemCreateResultSlotUI#{}/{}", row / 10, row % 10,
                           part);
    }
    static ItemCreateUI& Window() { return *ItemCreateUI::Instance; }
    static ItemCreateResultUI& Results() { return *ItemCreateResultUI::Instance; }
    static bool HammerPlays() { return WorldManager::Instance->IsHammerScenePlay(); }

    /// Taps Craft and plays the hammer scene through to the result window.
    void Craft() {
        ui.Tap("ItemCreateUI/Btn_CreateItem");
        // The scene must be seen to start first. Then the result window has to be up and the scene
        // over, because the two can overlap for a while.
        ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("HammerScene"); }));
        ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("ItemCreateResultUI") && !HammerPlays(); }, 10));
        game.RunFrames(2);
    }
    std::vector<CraftRequest> Sent() {
        std::vector<CraftRequest> requests;
        // Taking the packets out leaves heard empty, so each call returns just the requests since
        // the last one, and a test can check one stretch at a time.
        for (CPacket& packet : std::exchange(heard, {})) {
            CraftRequest& request = requests.emplace_back();
            request.size = packet.getSize();
            std::tie(request.tableID, request.makeCount, request.materialIdxs) = Decode(C2S_Item_Create_Recv, packet);
        }
        return requests;
    }
    // Hides the fixture's function of the same name and removes the markup, so that toasts compare
    // equal to plain text.
    std::string TakeToasts() { return StripMarkup(SandboxGameTest::TakeToasts()); }
    // Counts in the sandbox's bag, so it shows what the server has really spent or given, whatever
    // the client displays.
    int64_t Owned(int32_t tid) const { return me->bag.Count(tid); }
    static std::string Plain(const std::string& path) { return StripMarkup(Ui::Text(path)); }

    std::vector<CPacket> heard;
    // The sandbox's own player, not a copy and not owned here. Tests change it to set up a state
    // that the client has not been told about.
    sandbox::Player* me = nullptr;
    std::optional<sandbox::Director> director;
};

TEST_F(CraftingJourney, ASwordIsCraftedWithTheChosenAlternativeAndItsResultsAreTurnedOver) {
    director->Give(kSpore, 40);
    Open();
    EXPECT_EQ(Ui::Text("ItemCreateUI/Toggle_MainTab[0]"), "Equipment");
    EXPECT_EQ(Ui::Text("ItemCreateUI/Toggle_MainTab[1]"), "Supplies");
    EXPECT_FALSE(Ui::IsShown("ItemCreateUI/Toggle_MainTab[2]")) << "two tabs in the table";
    EXPECT_TRUE(Ui::IsShown("ItemCreateUI/Label_Guide"));
    EXPECT_EQ(Window().Recipes().size(), 3u);
    EXPECT_EQ(ui.LayoutFaults("ItemCreateUI"), "");
    SavePicture("crafting-list");

    Pick(0, 0, 0);
    ASSERT_EQ(Window().Materials().size(), 2u);
    // Owned against needed for the chosen count: 20 jelly in the bag, 5 for one sword.
    EXPECT_EQ(Plain(Material(0, "Label_ItemCount")), "20/5");
    EXPECT_TRUE(Ui::IsShown(Material(0, "Btn_ReplaceItem")));
    EXPECT_FALSE(Ui::IsShown(Material(1, "Btn_ReplaceItem"))) << "one template, no choice";
    EXPECT_TRUE(Ui::IsShown("ItemCreateUI/SL_FailTip")) << "the sword may fail";
    EXPECT_FALSE(Ui::IsShown("ItemCreateUI/Label_Period"));

    // The spores stand in for the jelly.
    ui.Tap(Material(0, "Btn_ReplaceItem"));
    // Slot 1 is the second alternative, which the request later carries as index 1.
    ui.Tap("Res_ItemSubstituteSlot#1");
    ui.Tap("PopupItemSubstituteList/Btn_Confirm");
    EXPECT_EQ(Plain(Material(0, "Label_ItemName")), StripMarkup(ItemTable::GetProperty(kSpore)->GetName()));
    EXPECT_EQ(Plain(Material(0, "Label_ItemCount")), "40/5");

    // The materials allow eight, by the window's maximum and by the keypad's; the keypad then asks for three, and
    // the choice of spores stays.
    ui.Tap("ItemCreateUI/Btn_CountMax");
    EXPECT_EQ(Ui::Text("ItemCreateUI/Obj_SelectItemInfo/Label_Count"), "8");
    // Forty spores at 5 a sword allow 8, and 30 powder at 2 a sword would allow 15. The smaller
    // number wins, and 8 swords need 16 powder.
    EXPECT_EQ(Plain(Material(1, "Label_ItemCount")), "30/16");
    // Puts the count back, so that the 8 read after the keypad's maximum is not left over from the
    // window's own button.
    Window().SetItemCount(1);
    ui.Tap("ItemCreateUI/Btn_NumberPad");
    ui.Tap("Btn_Max");
    EXPECT_EQ(Ui::Text("ItemCreateUI/_keyPad/Label_Value"), "8");
    EXPECT_EQ(Ui::Text("ItemCreateUI/Obj_SelectItemInfo/Label_Count"), "8");
    ui.Tap("Btn_Reset");
    // Back comes after Reset so that the digit tapped next is the whole number and is not added to
    // one already there.
    ui.Tap("Btn_Back");
    ui.Tap("Btn_3");
    ui.Tap("ItemCreateUI/_keyPad/Btn_Confirm");
    EXPECT_EQ(Ui::Text("ItemCreateUI/Obj_SelectItemInfo/Label_Count"), "3");
    EXPECT_EQ(Plain(Material(0, "Label_ItemCount")), "40/15");
    EXPECT_EQ(ui.LayoutFaults("ItemCreateUI"), "");
    SavePicture("crafting-detail");

    ui.Tap("ItemCreateUI/Btn_CreateItem");
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("HammerScene"); }));
    EXPECT_TRUE(Sent().empty()) << "the request waits for the hammer";
    EXPECT_TRUE(Ui::Text("HammerScene/Label_Info").ends_with("(x3)"));
    SavePicture("crafting-hammer");
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("ItemCreateResultUI") && !HammerPlays(); }, 10));
    game.RunFrames(2);

    const std::vector<CraftRequest> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].tableID, kSwordRecipe);
    EXPECT_EQ(sent[0].makeCount, 3);
    EXPECT_EQ(sent[0].materialIdxs, (std::vector<uint8_t>{1, 0})) << "the spores are the second of their list";
    // Three crafts take 15 of 40 spores and 6 of 30 powder. A failed craft costs its materials
    // too, so these numbers hold whatever the outcomes.
    EXPECT_EQ(Owned(kSpore), 25);
    EXPECT_EQ(Owned(kJelly), 20) << "the jelly was not spent";
    EXPECT_EQ(Owned(kPowder), 24);
    EXPECT_EQ(Plain(Material(0, "Label_ItemCount")), "25/15") << "the rows follow the bag";

    // The units are face down; one tap turns the first.
    const std::vector<Ref<ItemCreateSlotUI>>& rows = Results().Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(Ui::IsShown("ItemCreateResultUI/Obj_LabelResult"));
    EXPECT_TRUE(Ui::IsShown(Result(0, "Obj_Fx")));
    EXPECT_FALSE(Ui::IsShown(Result(0, "Sprite_Icon")));
    ui.Tap("ItemCreateResultUI/Button_TouchScreen");
    EXPECT_EQ(Results().OpenCount(), 1);
    EXPECT_TRUE(Ui::IsShown(Result(0, "Sprite_Icon")));
    EXPECT_FALSE(Ui::IsShown(Result(1, "Sprite_Icon")));

    ui.Tap("ItemCreateResultUI/Obj_AllOpen");
    EXPECT_TRUE(Ui::IsShown("ItemCreateResultUI/Obj_Skip"));
    // The tap turns the second unit at once. After 0.1 s the 0.2 s step is not yet over, and after
    // 0.35 s in all it is.
    game.RunSeconds(0.1);
    EXPECT_EQ(Results().OpenCount(), 2) << "one at once, the next 0.2 s later";
    game.RunSeconds(0.25);
    EXPECT_EQ(Results().OpenCount(), 3);
    EXPECT_TRUE(Ui::IsShown("ItemCreateResultUI/Obj_BtnConfirm"));
    EXPECT_FALSE(Ui::IsShown("ItemCreateResultUI/Obj_Skip"));
    int successes = 0;
    // A result of 0 is a success. The outcomes are left to chance, so the labels and the bag are
    // compared with what the rows say.
    for (const Ref<ItemCreateSlotUI>& row : rows) successes += row->_result == 0;
    EXPECT_EQ(Owned(kIronSword), successes);
    EXPECT_EQ(Ui::Text("ItemCreateResultUI/Label_Success_Count"), std::to_string(successes));
    EXPECT_EQ(Ui::Text("ItemCreateResultUI/Label_Fail_Count"), std::to_string(3 - successes));
    EXPECT_EQ(ui.LayoutFaults("ItemCreateResultUI"), "");
    ui.Tap("ItemCreateResultUI/Obj_BtnConfirm");
    EXPECT_FALSE(Ui::IsShown("ItemCreateResultUI"));

    // Another recipe, and back: every material is again its first template.
    ui.Tap(Recipe(1));
    ui.Tap(Recipe(0));
    game.RunFrames(2);
    EXPECT_EQ(Plain(Material(0, "Label_ItemName")), StripMarkup(ItemTable::GetProperty(kJelly)->GetName()));

    // Closed on its second sub tab, the window opens again on the first, with nothing chosen.
    Pick(0, 1, 0);
    // Makes sure that the second sub tab starts with another recipe; without that, finding the
    // sword first after reopening would prove nothing.
    ASSERT_NE(Window().Recipes()[0]._tableData->ID, kSwordRecipe);
    Window().OnClick_Btn_Close();
    Open();
    ASSERT_FALSE(Window().Recipes().empty());
    EXPECT_EQ(Window().Recipes()[0]._tableData->ID, kSwordRecipe);
    EXPECT_FALSE(Ui::IsShown("ItemCreateUI/Obj_SelectItemInfo"));
    EXPECT_TRUE(Ui::IsShown("ItemCreateUI/Label_Guide"));
}

TEST_F(CraftingJourney, FailedCraftsMailTheirRefundsAndSkipTurnsEveryUnitAtOnce) {
    director->Give(kPowder, 270);
    Open();
    Pick(1, 1, 0);
    ui.Tap("ItemCreateUI/Btn_CountMax");
    ASSERT_EQ(Ui::Text("ItemCreateUI/Obj_SelectItemInfo/Label_Count"), "30");
    // Taken before the craft, since the character may already have mail.
    const size_t mails = me->mails.size();
    Craft();

    ASSERT_EQ(Results().Rows().size(), 30u);
    // The number of failures is read from the window and then checked against the server's mails
    // and crystals, which must add up to the 30 crafts.
    const int fails = Results()._failCount;
    EXPECT_GT(fails, 0);
    EXPECT_EQ(me->mails.size(), mails + fails) << "one refund mail per failure";
    EXPECT_EQ(Owned(kCrystal), 30 - fails);

    // The panel turns to page 1 with the eleventh unit and to page 2 with the twenty-first.
    for (int i = 0; i < 10; ++i) ui.Tap("ItemCreateResultUI/Button_TouchScreen");
    EXPECT_EQ(Results().Page(), 0);
    ui.Tap("ItemCreateResultUI/Button_TouchScreen");
    EXPECT_EQ(Results().Page(), 1);
    for (int i = 0; i < 10; ++i) ui.Tap("ItemCreateResultUI/Button_TouchScreen");
    EXPECT_EQ(Results().Page(), 2);
    game.RunSeconds(1);
    SavePicture("crafting-results");

    ui.Tap("ItemCreateResultUI/Obj_AllOpen");
    ui.Tap("ItemCreateResultUI/Obj_Skip");
    // No time passes after the tap on Skip, so the units left must all turn at once and not one by
    // one.
    EXPECT_EQ(Results().OpenCount(), 30);
    EXPECT_TRUE(Ui::IsShown("ItemCreateResultUI/Obj_LabelResult"));
    EXPECT_TRUE(Ui::IsShown("ItemCreateResultUI/Obj_BtnConfirm"));
    EXPECT_EQ(ui.LayoutFaults("ItemCreateResultUI"), "");
    ui.Tap("ItemCreateResultUI/Obj_BtnConfirm");

    // The refund list of the recipe.
    ui.Tap("ItemCreateUI/Btn_FailReward");
    ASSERT_TRUE(Ui::IsShown("ItemCreateFailedReturnUI"));
    EXPECT_EQ(ItemCreateFailedReturnUI::Instance->RowCount(), 1u);
    EXPECT_EQ(Plain("ItemCreateFailedReturnUI/Label_Count"), GetText("PopUp_Guide_FailReturnCount", "5"));
    EXPECT_EQ(ui.LayoutFaults("ItemCreateFailedReturnUI"), "");
    SavePicture("crafting-refunds");
    ui.Tap("ItemCreateFailedReturnUI/Btn_Close");
    EXPECT_FALSE(Ui::IsShown("ItemCreateFailedReturnUI"));
}

TEST_F(CraftingJourney, TheWindowRefusesWhatItCanCheckAndTheServerTheRest) {
    Open();
    // No soul gem at all: the maximum is 1, and the craft is refused.
    director->SetLevel(12);
    game.RunFrames(2);
    Pick(0, 0, 2);
    ui.Tap("ItemCreateUI/Btn_CountMax");
    // The count never falls below 1, even when the materials allow none, so the refusal has to
    // come from the check made on tapping Craft.
    EXPECT_EQ(Ui::Text("ItemCreateUI/Obj_SelectItemInfo/Label_Count"), "1");
    // Level 12 lies between 10 and 30, which leaves the missing material as the reason for the
    // refusal below.
    EXPECT_EQ(Ui::Text("ItemCreateUI/Label_Level"), GetText("Create_Limit_LevelInformation", 10, 30));
    EXPECT_EQ(Ui::Text("ItemCreateUI/Label_Period"),
              GetText("Label_ItemCreateTime", "2026-01-01 00:00", "2027-12-31 23:59"));
    ui.Tap("ItemCreateUI/Btn_CreateItem");
    EXPECT_EQ(TakeToasts(), GetText("kItem_Create_Result_NotEnoughMaterialItem"));

    // The blade wants level 7 and has a limit per server, which the window shows.
    director->Give(kCrystal, 4);
    director->Give(kFang, 6);
    // The materials were given first, so that level 5 against the required 7 is what stops this
    // craft.
    director->SetLevel(5);
    game.RunFrames(2);
    Pick(0, 0, 1);
    EXPECT_EQ(Ui::Text("ItemCreateUI/Label_Level"), GetText("Create_Limit_LevelMinInformation", 7));
    // The limit is not in the client's table view at once: the window asks the server for it and
    // shows the line when the answer comes.
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("ItemCreateUI/Label_Limit"); }));
    EXPECT_EQ(Ui::Text("ItemCreateUI/Label_Limit"), GetText("Label_ServerItemCreateLimitCount", 0, 5));
    // A count for a recipe not chosen is kept, but the chosen one's line does not show it.
    Window().Recv_S2C_Item_Create_LimitCreateCount(3, 2);
    EXPECT_EQ(Window()._limitCreateItemCount, 2);
    EXPECT_FALSE(Ui::IsShown("ItemCreateUI/Label_Limit"));
    // The craft is refused for the level although the stored limit count now belongs to another
    // recipe.
    ui.Tap("ItemCreateUI/Btn_CreateItem");
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Create_LevelOver"));

    director->SetLevel(7);
    // Writes the count straight into the sandbox's world, under server and recipe, as if five
    // blades had been made there. The client is not told.
    game.GetSandbox().GetWorld().serverCrafts[{me->server, kBladeRecipe}] = 5;
    game.RunFrames(2);
    ui.Tap(Recipe(0));
    // Leaving the recipe and picking it again makes the window ask for the count anew; until then
    // it would still work with the old one.
    ui.Tap(Recipe(1));
    ASSERT_TRUE(game.RunUntil([] {
        return Ui::IsShown("ItemCreateUI/Label_Limit") && Ui::Text("ItemCreateUI/Label_Limit").ends_with("5/5");
    }));
    ui.Tap("ItemCreateUI/Btn_CreateItem");
    EXPECT_EQ(TakeToasts(), GetText("kItem_Create_Result_CreateCountOver"));

    // A bag with one free entry takes one sword, not two.
    director->Give(kSpore, 10);
    Pick(0, 0, 0);
    // Only the client's idea of the bag size is narrowed. The server's stays as it was, so a
    // refusal shows the client's own check at work; two swords need two entries.
    MyCharacterInfo::Instance->_characterInfo._itemInvenSize = int16_t(ItemInven::Instance->CurrentItemCount() + 1);
    ui.Tap("ItemCreateUI/Btn_NumberPad");
    ui.Tap("Btn_Reset");
    ui.Tap("Btn_Back");
    ui.Tap("Btn_2");
    ui.Tap("ItemCreateUI/_keyPad/Btn_Confirm");
    ui.Tap("ItemCreateUI/Btn_CreateItem");
    EXPECT_EQ(TakeToasts(), GetText("kItem_Create_Result_InventoryFull"));
    EXPECT_TRUE(Sent().empty()) << "none of these left the client";

    // The mana potions' period is over: the server refuses each craft, and each unit says so when it is turned.
    MyCharacterInfo::Instance->_characterInfo._itemInvenSize = me->info._itemInvenSize;
    director->Give(kSpore, 8);
    game.RunFrames(3);
    ASSERT_EQ(Owned(kSpore), 18);
    // The sandbox and the client must agree on 18 spores before the maximum is read, since the
    // window counts from the client's bag.
    ASSERT_EQ(ItemInven::Instance->GetMaterialItemCount(kSpore), 18);
    Pick(1, 0, 1);
    ui.Tap("ItemCreateUI/Btn_CountMax");
    ASSERT_EQ(Ui::Text("ItemCreateUI/Obj_SelectItemInfo/Label_Count"), "6");
    Craft();
    // Six units are asked for in one request, and the reply carries a result for each of them.
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Results()._cantProgressCount, 6);
    ui.Tap("ItemCreateResultUI/Button_TouchScreen");
    EXPECT_EQ(Plain(Result(0, "SL_Cancel")), GetText("CancelButton"));
    // A unit reports its reason only when it is turned, so a single tap brings a single toast.
    EXPECT_EQ(TakeToasts(), GetText("kItem_Create_Result_CreateTimeOver"));
    EXPECT_EQ(Owned(kSpore), 18) << "nothing was spent";
}

TEST_F(CraftingJourney, ABladeWithAServerLimitIsAnnouncedAndCountedForEveryone) {
    director->Give(kCrystal, 20);
    director->Give(kFang, 30);
    Open();
    director->SetLevel(7);
    game.RunFrames(2);
    Pick(0, 0, 1);
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("ItemCreateUI/Label_Limit"); }));
    ui.Tap("ItemCreateUI/Btn_CountMax");
    // Ten is above the server's limit of five: the window limits the count by materials alone, so
    // the limit can be reached in the middle of one request.
    ASSERT_EQ(Ui::Text("ItemCreateUI/Obj_SelectItemInfo/Label_Count"), "10");
    ui.Tap("ItemCreateUI/Btn_CreateItem");
    bool announced = false;
    ASSERT_TRUE(game.RunUntil([&] {
        // The notice may come and go while the hammer scene plays. It is therefore looked for on
        // each pass of the wait and remembered, not checked afterwards.
        announced =
            announced || (Ui::IsShown("WorldNotifyUI/Obj_Msg") &&
                          StripMarkup(Ui::Text("WorldNotifyUI/Label_Msg")).find("Warden's Blade") != std::string::npos);
        return Ui::IsShown("ItemCreateResultUI") && !HammerPlays();
    }));
    game.RunFrames(2);

    // Successes count towards the limit, and once it is reached the crafts after it are refused.
    int successes = 0, over = 0;
    for (const Ref<ItemCreateSlotUI>& row : Results().Rows()) {
        successes += row->_result == 0;
        over += row->_result == 6;
        if (row->_result == 6) {
            // Result 6 means the limit was reached. Units are handled in order and only successes
            // count, so exactly five must stand before the first such refusal and none may follow.
            EXPECT_EQ(successes, 5);
        }
    }
    ASSERT_GT(successes, 0);
    // The three outcomes account for all ten units, also when too few succeed to reach the limit
    // and over stays 0.
    EXPECT_EQ(successes + Results()._failCount + over, 10);
    EXPECT_EQ(over, Results()._cantProgressCount);
    EXPECT_TRUE(announced) << "a blade is news for the whole world";
    EXPECT_EQ((game.GetSandbox().GetWorld().serverCrafts[{me->server, kBladeRecipe}]), successes);
    const std::string made = fmt::format("{}/5", successes);
    ASSERT_TRUE(game.RunUntil([&] {
        // The line showed 0/5 before the craft, so the new number can appear only after a fresh
        // answer from the server.
        return Ui::IsShown("ItemCreateUI/Label_Limit") && Ui::Text("ItemCreateUI/Label_Limit").ends_with(made);
    })) << "the window asks again after the reply";
}

TEST_F(CraftingJourney, TheServerNamesALockedMaterialAndPotionsComeFiveACraft) {
    director->Give(kSpore, 10);
    Open();
    Pick(1, 0, 0);
    // The client has not heard of the lock: the server refuses each craft and names it.
    me->bag.FindTemplate(kJelly)->_isLock = true;
    // The lock was set directly on the sandbox's item, which sends nothing, so the client still
    // offers the jelly and lets the request go.
    ui.Tap("ItemCreateUI/Btn_NumberPad");
    ui.Tap("Btn_Reset");
    ui.Tap("Btn_Back");
    ui.Tap("Btn_2");
    ui.Tap("ItemCreateUI/_keyPad/Btn_Confirm");
    Craft();
    ASSERT_EQ(Results().Rows().size(), 2u);
    EXPECT_EQ(Results()._cantProgressCount, 2);
    ui.Tap("ItemCreateResultUI/Button_TouchScreen");
    EXPECT_EQ(TakeToasts(), GetText("kItem_Create_Result_MaterialItemLock"));
    EXPECT_EQ(Owned(kJelly), 20);
    ui.Tap("ItemCreateResultUI/Obj_AllOpen");
    // Long enough for the remaining unit to turn, after which the confirm button is there to tap.
    game.RunSeconds(1);
    ui.Tap("ItemCreateResultUI/Obj_BtnConfirm");

    // The spores serve instead, five potions a craft.
    ui.Tap(Material(0, "Btn_ReplaceItem"));
    ui.Tap("Res_ItemSubstituteSlot#1");
    ui.Tap("PopupItemSubstituteList/Btn_Confirm");
    // The character may already own healing potions, so the gain is measured against this count.
    const int64_t healing = Owned(10101);
    Craft();
    EXPECT_EQ(Results()._successCount, 2);
    // Two crafts at 2 spores each leave 6 of 10. The jelly is still locked, so success also shows
    // that the substitute was the one sent.
    EXPECT_EQ(Owned(kSpore), 6);
    EXPECT_EQ(Owned(10101), healing + 10) << "two crafts of five healing potions";
    ui.Tap("ItemCreateResultUI/Button_TouchScreen");
    EXPECT_EQ(Plain(Result(0, "Label_Count")), "5");
}

TEST_F(CraftingJourney, TheHammerCanBeCancelledUntilItsBarIsFull) {
    Open();
    Pick(0, 0, 0);
    ui.Tap("ItemCreateUI/Btn_CreateItem");
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("HammerScene/Btn_Cancel"); }));
    // A second attempt while the scene runs must neither end it nor start another; the check for
    // no requests further down covers this call as well.
    Window().OnClick_CreateItem();
    game.RunFrames(2);
    EXPECT_TRUE(HammerPlays()) << "a second craft waits for the first";
    ui.Tap("HammerScene/Btn_Cancel");
    EXPECT_EQ(TakeToasts(), GetText("ItemCreate_Result_Cancel"));
    // The scene takes some frames to leave after the cancel, and the window's button can be used
    // again only then.
    ASSERT_TRUE(game.RunUntil([] { return !HammerPlays(); }));
    EXPECT_TRUE(Ui::IsShown("ItemCreateUI/Btn_CreateItem"));
    EXPECT_TRUE(Sent().empty());

    // Escape cancels too, but not once the request has gone.
    ui.Tap("ItemCreateUI/Btn_CreateItem");
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("HammerScene/Btn_Cancel"); }));
    ui.Key(KeyCode::Escape);
    EXPECT_EQ(TakeToasts(), GetText("ItemCreate_Result_Cancel"));
    ASSERT_TRUE(game.RunUntil([] { return !HammerPlays(); }));
    EXPECT_TRUE(Sent().empty());
    ui.Tap("ItemCreateUI/Btn_CreateItem");
    // The scene still being shown without its cancel button marks the moment when the bar is full,
    // from which on the craft can no longer be taken back.
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("HammerScene") && !Ui::IsShown("HammerScene/Btn_Cancel"); }, 10));
    ui.Key(KeyCode::Escape);
    EXPECT_EQ(TakeToasts(), "");
    ASSERT_TRUE(game.RunUntil([] { return !HammerPlays(); }, 10));
    // One request in all: the two cancelled crafts sent nothing, and the late Escape did not stop
    // the third.
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_FALSE(Window().isItemCreate);
}

TEST_F(CraftingJourney, ALostConnectionLeavesNoHammerAndNoRequestUnderWay) {
    Open();
    Pick(0, 0, 0);
    // The connection goes as the request arrives, before any answer.
    game.GetSandbox().onRequest = [this](const sandbox::Session&, const CPacket& request) {
        // This handler replaces the one from SetUp, so it has to store the request itself for the
        // wait below to see it.
        if (request.getType() != PacketType::protocol_C2S_Item_Create_Recv) return;
        heard.emplace_back(request.getBuffer());
        for (sandbox::Session* session : game.GetSandbox().Sessions(sandbox::Stage::kGame)) session->Close();
    };
    ui.Tap("ItemCreateUI/Btn_CreateItem");
    ASSERT_TRUE(game.RunUntil([this] { return !heard.empty(); }, 10));
    // No reply will ever end the scene, so the client must end it on noticing the lost connection;
    // the wait is longer to allow for that.
    ASSERT_TRUE(game.RunUntil([] { return !HammerPlays(); }, 30));
    // If this flag stayed up, the window would go on treating a craft as under way and accept no
    // further one.
    EXPECT_FALSE(Window().isItemCreate);
    EXPECT_FALSE(Ui::IsShown("ItemCreateResultUI"));
}

TEST_F(CraftingJourney, TheNameSearchListsTheRecipesOfOneProductFromAnyTab) {
    Open();
    ui.Type("ItemCreateUI/Input_Search", "Potion");
    ui.Tap("ItemCreateUI/Btn_Search");
    ASSERT_TRUE(Ui::IsShown("PopupItemSearchList"));
    EXPECT_EQ(Plain("PopupItemSearchList/Table_NameList"), "Healing Potion\nMana Potion");
    ui.TapText("Mana Potion");
    game.RunFrames(2);
    EXPECT_EQ(Ui::Text("ItemCreateUI/Input_Search"), "");
    // The window stands on its first main tab, while the mana recipe belongs to the second, so the
    // search must look beyond the open tab.
    ASSERT_EQ(Window().Recipes().size(), 1u);
    EXPECT_EQ(Window().Recipes()[0]._tableData->ID, kManaRecipe);
    EXPECT_EQ(Plain("ItemCreateUI/Label_SearchResult"), "Recipes that make Mana Potion");
    EXPECT_EQ(ui.LayoutFaults("ItemCreateUI"), "");

    // A recipe without refunds says so in a message instead.
    ui.Tap(Recipe(0));
    ui.Tap("ItemCreateUI/Btn_FailReward");
    EXPECT_FALSE(Ui::IsShown("ItemCreateFailedReturnUI"));
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal"));
    EXPECT_TRUE(Ui::Text("PopupMessageNormal").find(GetText("Msg_ItemCreateFailRewardTip_3")) != std::string::npos);
    ui.Tap("Btn_TypeA_Confirm");

    // The soul gem's recipe is not listed, so its product is never found.
    ui.Type("ItemCreateUI/Input_Search", "Soul");
    ui.Tap("ItemCreateUI/Btn_Search");
    // An item that can be made only by an unlisted recipe is reported as not found, and no list is
    // opened.
    EXPECT_EQ(TakeToasts(), GetText("Msg_CanNotFindItem"));
}

TEST_F(CraftingJourney, ADragThatStartsOnARowScrollsItsList) {
    // Ten more swords, the first with eight materials, make both lists longer than they are high.
    const std::vector<ItemCreateTableData> sample(ItemCreateTable::TableList().begin(),
                                                  ItemCreateTable::TableList().end());
    // The recipe table is shared by the whole process. The destructor puts the old rows back even
    // when an ASSERT leaves the test early, so later tests see the usual recipes. It holds its own
    // copy, as sample is still read below.
    struct Restore {
        std::vector<ItemCreateTableData> rows;
        ~Restore() { ItemCreateTable::SetDataList(std::move(rows)); }
    } restore{sample};
    std::vector<ItemCreateTableData> rows = sample;
    for (int32_t id = 100; id < 110; ++id) {
        ItemCreateTableData& copy = rows.emplace_back(sample[0]);
        // Each copy needs an id of its own. The first tabs list three recipes in the sample, so
        // these ten make 13.
        copy.ID = id;
    }
    // This is the first copy, id 100, which stands at row 3 of the list. Its materials are filled
    // up to the maximum with repeats of the first one.
    rows[sample.size()].MaterialItemList.resize(kMax_ItemCreateMaterial, sample[0].MaterialItemList[0]);
    // The table is changed before the window opens, because the list is built from it then.
    ItemCreateTable::SetDataList(rows);

    Open();
    ASSERT_EQ(Window().Recipes().size(), 13u);
    const ScrollView& recipes = *Ui::Find("ItemCreateUI/ScrollView_ItemList")->Get<ScrollView>();
    const Vec2 top = recipes.Offset();
    // The drag begins on the item inside the row, which takes taps itself, so it has to pass the
    // movement on to the list around it.
    ui.Drag(Recipe(1) + "/ItemSlot", {0, 150});
    game.RunSeconds(1);
    // Only the distance counts, not the direction; more than 50 rules out a mere twitch.
    EXPECT_GT(std::abs(recipes.Offset().y - top.y), 50) << "the list follows a drag begun on a row's item";
    EXPECT_EQ(Window()._currentCreateItemData, nullptr) << "a drag picks nothing";

    ui.Tap(Recipe(3));
    game.RunFrames(2);
    ASSERT_EQ(Window().Materials().size(), size_t{kMax_ItemCreateMaterial});
    const ScrollView& materials = *Ui::Find("ItemCreateUI/ScrollView_Material")->Get<ScrollView>();
    const Vec2 first = materials.Offset();
    ui.Drag(Material(2, "Btn_ReplaceItem"), {0, 120});
    game.RunSeconds(1);
    EXPECT_GT(std::abs(materials.Offset().y - first.y), 50) << "and so does the material list from a row's button";
    // Letting go over the button at the end of the drag must not count as a tap on it.
    EXPECT_FALSE(Ui::IsShown("PopupItemSubstituteList"));
}

TEST_F(CraftingJourney, RepliesForUnknownRecipesShowNothingAndLongOnesAreCut) {
    Open();
    Window().Recv_S2C_Item_Create(999, {0, 1});
    EXPECT_FALSE(Ui::IsShown("ItemCreateResultUI"));
    // Of 35 results the window keeps 30, the number that its three pages of ten can hold.
    Window().Recv_S2C_Item_Create(kCrystalRecipe, std::vector<int16_t>(35, 1));
    game.RunFrames(2);
    ASSERT_TRUE(Ui::IsShown("ItemCreateResultUI"));
    EXPECT_EQ(Results().Rows().size(), 30u);

    // With 11 units the eleventh is turned while the panel stays on its page: no unit follows it.
    Window().Recv_S2C_Item_Create(kCrystalRecipe, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7});
    game.RunFrames(2);
    // Ten taps turn the successes, which raise no toast, and the eleventh turns the unit with
    // result 7, so exactly one message is left to read.
    for (int i = 0; i < 11; ++i) ui.Tap("ItemCreateResultUI/Button_TouchScreen");
    EXPECT_EQ(Results().OpenCount(), 11);
    EXPECT_EQ(Results().Page(), 0);
    EXPECT_EQ(TakeToasts(), GetText("kItem_Create_Result_InvalidAccess")) << "7 reads as an invalid request";
}

}  // namespace
}  // namespace vosk::test
