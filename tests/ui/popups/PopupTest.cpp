/*
 * Shows the shared popups with different requests, taps their buttons and checks the texts on
 * screen and the actions that ran. One window serves request after request, so most tests show a
 * second request over the first and look for texts, prices, countdowns or callbacks that leaked
 * from the old one. Actions leave their word in a string, which gives both their order and their
 * number. The older boxes are covered too; they call a method of a component by its name instead
 * of taking a function.
 */
#include "items/data/ClientItemInfo.h"
#include "items/data/Currencies.h"
#include "items/data/ItemTable.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/TableText.h"
#include "ui/notices/ToastMessageUI.h"
#include "ui/popups/InputMessageBoxUI.h"
#include "ui/popups/MessageBoxUI.h"
#include "ui/popups/PaymentMessageUI.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/InputField.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

// Stands in for a game component that opens a box and is called back by method name. It keeps a
// record of the calls in heard, as Note does for actions.
class Asker : public Component {
    VOSK_COMPONENT(Asker, Component)

public:
    // Opens the next box while the first is still handling its tap, so the box must not close or
    // clear what its callback has just pushed.
    void Retry() {
        heard += "retry ";
        MessageBoxUI::Instance->PushMessageBox("Still no network.");
    }
    // Reads the field during the callback, which works only if the box wipes its text after the
    // call and not before.
    void ReadSecret() { heard += InputMessageBoxUI::Instance->Input_Msg->Text(); }

    std::string heard;
};

// The boxes get these methods as strings, so a method has to be listed here to be found by name.
void Asker::Declare(ClassInfo& type) { VOSK_METHODS(Retry, ReadSecret); }

class Popups : public InterfaceTest {
protected:
    static PopupMessageNormal& Popup() { return *PopupMessageNormal::Instance; }
    // The action appends instead of assigning, so an action that runs twice, or in the wrong
    // order, changes the expected string. It holds the fixture's pointer and must not outlive the
    // test.
    Action Note(const char* word) {
        return [this, word] { _heard += word; };
    }
    // Looks for layout faults in the window as it stands, then saves a picture under the same name
    // that labels a failure.
    void Check(const char* window, std::string_view picture) {
        EXPECT_EQ(ui.LayoutFaults(window), "") << picture;
        SavePicture(picture);
    }

    std::string _heard;
};

TEST_F(Popups, ANewRequestReplacesTheOldAndAnActionMayAskAgain) {
    Popup().Show({.kind = PopupRequest::kConfirm,
                  .title = "Old",
                  .text = "Gone?",
                  .confirm = Note("old "),
                  .cancel = Note("old ")});
    // This replaces the first request before it was answered, so neither of its two "old " actions
    // may run. The confirm action itself shows another request in the same window, and that one
    // must still be open after the tap that started it.
    Popup().Show({.kind = PopupRequest::kConfirm,
                  .text = "Leave the party?",
                  .note = "You can be invited again.",
                  .confirm = [&] { Popup().Show({.text = "You have left.", .confirm = Note("done")}); }});
    Popup().AddChainFunc(PopupMessageNormal::ActionChain_Confirm, Note("chained "));
    Check("PopupMessageNormal", "popup-confirm");
    ui.TapText("OK");
    // The follow-up sets only its text and action, so the title Notice, the OK caption and the
    // single button are the defaults of a request.
    EXPECT_EQ(ui.Text("PopupMessageNormal"), "Notice\nYou have left.\nOK");
    ui.TapText("OK");
    // The chained action belongs to the first OK and runs once; the second OK adds only "done".
    EXPECT_EQ(_heard, "chained done");
    EXPECT_FALSE(ui.IsShown("PopupMessageNormal"));
}

TEST_F(Popups, ACountdownCancelsOnlyItsOwnRequest) {
    Popup().Show({.kind = PopupRequest::kTimer,
                  .title = "Party",
                  .text = "Mira invites you.",
                  .note = "Level 12 Knight",
                  .seconds = 60,
                  .confirm = Note("join "),
                  .cancel = Note("refuse ")});
    game.RunSeconds(20);
    Check("PopupMessageNormal", "popup-timer");
    // 20 and 39.9 seconds make 59.9, just short of the 60 allowed. The next 0.2 passes the limit,
    // and the countdown then runs the cancel action without a tap.
    game.RunSeconds(39.9);
    EXPECT_EQ(_heard, "");
    game.RunSeconds(0.2);
    EXPECT_EQ(_heard, "refuse ");

    Popup().Show({.kind = PopupRequest::kTimer, .title = "Party", .text = "Again?", .seconds = 1});
    Popup().Show({.kind = PopupRequest::kConfirm, .text = "Stay?", .cancel = Note("cancelled")});
    // The replaced timer had 1 second, so its time is up well within these 2. The confirm request
    // has no countdown and must stay open.
    game.RunSeconds(2);
    EXPECT_TRUE(ui.IsShown("PopupMessageNormal"));
}

TEST_F(Popups, ACancelRunsOnlyTheCancelOfTheRequestThatShows) {
    Popup().Show(
        {.kind = PopupRequest::kConfirm, .text = "Sell it?", .confirm = Note("sold "), .cancel = Note("kept ")});
    EXPECT_EQ(ui.Text("Btn_TypeB_Cancel"), "Cancel");
    ui.Tap("Btn_TypeB_Cancel");
    EXPECT_EQ(_heard, "kept ");
    EXPECT_FALSE(ui.IsShown("PopupMessageNormal"));

    Popup().Show({.kind = PopupRequest::kConfirm, .text = "Sell it?", .cancel = Note("kept ")});
    Popup().Show({.text = "Sold out.", .confirmText = "Fine"});
    EXPECT_EQ(ui.Text("PopupMessageNormal"), "Notice\nSold out.\nFine");
    EXPECT_FALSE(ui.IsShown("PopupMessageNormal/Obj_BtnClose"));
    // Called directly, since a plain message shows no button that would cancel. The cancel of the
    // replaced request is still not to run, so "kept " stays there once.
    Popup().OnClickCancel();
    EXPECT_EQ(_heard, "kept ") << "a message has no cancel";

    Popup().Show({.kind = PopupRequest::kConfirm, .text = "Leave?"});
    // The request has no cancel action of its own, yet the chained one has to run when Cancel is
    // tapped.
    Popup().AddChainFunc(PopupMessageNormal::ActionChain_Cancle, Note("chained "));
    ui.Tap("Btn_TypeB_Cancel");
    EXPECT_EQ(_heard, "kept chained ");

    // With 0 seconds the cancel runs inside Show itself: no frame passes before the checks, and
    // the window is already closed.
    Popup().Show({.kind = PopupRequest::kTimer, .text = "Join?", .seconds = 0, .cancel = Note("expired")});
    EXPECT_EQ(_heard, "kept chained expired") << "no time cancels at once";
    EXPECT_FALSE(ui.IsShown("PopupMessageNormal"));
}

TEST_F(Popups, AnItemToCollectShowsItsOwnTextsOrTheDefaults) {
    const auto item = ClientItemInfo::ForDisplay(kGoldTID);
    // Without text and note the popup falls back on two table texts. The second request below sets
    // both: its note becomes the head line and its text the warning.
    Popup().Show({.kind = PopupRequest::kItemCollection, .title = "Register", .item = item, .cancel = Note("no")});
    EXPECT_EQ(ui.Text("Label_Collection_Head"), GetText("PopUp_ItemCollectionRegister_RegisterCheck"));
    EXPECT_EQ(ui.Text("Label_Collection_Warring"), GetText("PopUp_ItemCollectionRegister_RegisterDelete"));
    EXPECT_EQ(ui.Text("Label_Collection_Name"), "Gold");
    Popup().Show({.kind = PopupRequest::kItemCollection,
                  .text = "It is gone for good.",
                  .note = "Register it?",
                  .item = item,
                  .confirmText = "Register",
                  .cancelText = "Keep"});
    EXPECT_EQ(ui.Text("Label_Collection_Head"), "Register it?");
    EXPECT_EQ(ui.Text("Label_Collection_Warring"), "It is gone for good.");
    ui.TapText("Keep");
    EXPECT_EQ(_heard, "") << "the earlier cancel went with its request";
}

TEST_F(Popups, AnUnknownPaymentShowsItsOwnPriceAndNeverTheLastOne) {
    Popup().Show({.kind = PopupRequest::kPayment,
                  .title = "Expand",
                  .text = "Add five slots to your bag?",
                  .payment = {kGoldTID, 12345}});
    EXPECT_EQ(ui.Text("Cost_TypeC_Price"), "12,345");
    Check("PopupMessageNormal", "popup-payment");
    // No item is known under -77, so there is no row to take a name or a count from. The price
    // must still change from 12,345 to 9, and the amount owned is shown as 0.
    Popup().Show({.kind = PopupRequest::kPayment,
                  .title = "Expand",
                  .text = "Again?",
                  .payment = {-77, 9},
                  .confirm = Note("paid")});
    EXPECT_EQ(ui.Text("Cost_TypeC_Price"), "9");
    EXPECT_EQ(ui.Text("Cost_TypeC_Owned"), "0");
    // Closing is no confirmation, so "paid" must not be heard.
    ui.Tap("PopupMessageNormal/Obj_BtnClose");
    EXPECT_EQ(_heard, "");

    PaymentMessageUI::Instance->PushMessageBox("Travel to the town?", kGoldTID, 500, nullptr, "");
    Check("PaymentMessageUI", "box-payment");
    // The payment box is held to the same rule: 9 has to replace the 500 of the box before.
    PaymentMessageUI::Instance->PushMessageBox("Again?", -77, 9, nullptr, "");
    EXPECT_EQ(ui.Text("PaymentMessageUI/Cost_PaymentItem"), "9");
}

TEST_F(Popups, AToastStaysClearOfThePopUpThatAskedForIt) {
    Popup().Show({.kind = PopupRequest::kPayment,
                  .title = "Notice",
                  .text = "Add another 10 slots?\nYour inventory can grow to 200 slots.",
                  .payment = {kGoldTID, 50}});
    ToastMessageUI::Instance->AddToastMessage("Your inventory has been expanded.");
    // The toast gets frames to appear in before its banner is compared with the popup's frame.
    game.RunFrames();
    EXPECT_FALSE(ui.Overlap("ToastMessageUI/_banner", "PopupMessageNormal/Frame"));
    SavePicture("popup-payment-toast");

    // A second kind of popup is tried because its contents differ, so a toast position that clears
    // the payment popup need not clear this one.
    Popup().Show({.kind = PopupRequest::kConfirm,
                  .title = "Leave",
                  .text = "Leave the party?",
                  .note = "You can be invited again."});
    ToastMessageUI::Instance->AddToastMessage("The party is full.");
    game.RunFrames();
    EXPECT_FALSE(ui.Overlap("ToastMessageUI/_banner", "PopupMessageNormal/Frame"));
}

TEST_F(Popups, TheInputKindStartsEmptyAndHandsOverWhatWasTyped) {
    // The second round is the real test of the empty field: if the popup kept its text, "Mira"
    // would still be there when Oren is to be typed.
    for (const char* name : {"Mira", "Oren"}) {
        Popup().Show({.kind = PopupRequest::kInput,
                      .title = "Invite",
                      .text = "Whom?",
                      .note = "Up to 8 letters.",
                      .placeholder = "Name",
                      .confirmInput = [&](const std::string& text) { _heard += text; }});
        EXPECT_EQ(ui.Text("Input_TypeD"), "");
        ui.Type("Input_TypeD", name);
        Check("PopupMessageNormal", "popup-input");
        ui.TapText("OK");
    }
    EXPECT_EQ(_heard, "MiraOren");
}

TEST_F(Popups, BoxesCallTheirMethodsByNameAndASecretIsWiped) {
    Asker& asker = SceneObject::Create("asker").Add<Asker>();
    // The caption and the method have the same name here. The tap finds the button by its caption,
    // and the box then finds the method by its name.
    MessageBoxUI::Instance->PushMessageBox("No network.", &asker, "Retry", "Retry");
    Check("MessageBoxUI", "box-message");
    ui.TapText("Retry");
    EXPECT_EQ(ui.Text("MessageBoxUI"), "Still no network.\nOK");
    ui.TapText("OK");

    InputMessageBoxUI& box = *InputMessageBoxUI::Instance;
    // The last argument asks for a hidden entry: the label under the field must not contain the
    // typed text, while the field itself still hands it over.
    box.PushMessageBox("Wallet", "Secret", 100, &asker, "ReadSecret", "", nullptr, "", "", true);
    ui.Type("Input_Msg", "hunter2");
    EXPECT_EQ(ui.Text("Input_Msg/_inputText").find("hunter2"), std::string::npos);
    Check("InputMessageBoxUI", "box-input");
    ui.TapText("OK");
    EXPECT_EQ(asker.heard, "retry hunter2");
    EXPECT_EQ(box.Input_Msg->Text(), "");
}

TEST_F(Popups, APurchaseShowsTheItemItsPriceAndWhatIsOwnedAndOnlyItsConfirmBuys) {
    MyCharacterInfo::Instance->_characterInfo._gold = 4321;
    const auto potion = ClientItemInfo::ForDisplay(10101, 3);
    Popup().Show({.kind = PopupRequest::kItemBuy,
                  .title = "Restore",
                  .text = "Use a potion to restore?",
                  .item = potion,
                  .payment = {kGoldTID, 1500},
                  .confirm = Note("bought ")});
    EXPECT_EQ(ui.Text("Cost_TypeR_Price"), "1,500");
    EXPECT_EQ(ui.Text("Cost_TypeR_Owned"), "4,321");
    EXPECT_TRUE(ui.IsShown("PopupMessageNormal/_itemSlot"));
    Check("PopupMessageNormal", "popup-item-buy");
    ui.Tap("PopupMessageNormal/Obj_BtnClose");
    EXPECT_EQ(_heard, "") << "closing buys nothing";
    // The payment is now another item of which the character holds none, so the 4,321 gold of the
    // first request must give way to 0.
    Popup().Show({.kind = PopupRequest::kItemBuy,
                  .text = "Again?",
                  .item = potion,
                  .payment = {10103, 2},
                  .confirm = Note("bought ")});
    EXPECT_EQ(ui.Text("Cost_TypeR_Owned"), "0") << "no mana potion is held";
    // The action runs although 2 are asked and 0 are held: the popup shows both figures and leaves
    // the decision to the action.
    ui.Tap("Btn_TypeR_Confirm");
    EXPECT_EQ(_heard, "bought ");
}

TEST_F(Popups, ARedrawListsItsPossibleResultsByGradeAndComesBackWithTheSameOffer) {
    // Retry row 5 leads to item 9000, and the box rows of that item name the dolls 2, 1 and 3. Row
    // 4 belongs to item 9001 and must not bring in Dragonling a second time under grade 2.
    ASSERT_TRUE(LoadRows("RetryTable", {"ID='5' UseItemTableID='9000'"}));
    ASSERT_TRUE(LoadRows("ItemRandomBoxClientTable", {"ID='1' ItemTableID='9000' RandomItemTableID='2' Grade='3'",
                                                      "ID='2' ItemTableID='9000' RandomItemTableID='1' Grade='1'",
                                                      "ID='3' ItemTableID='9000' RandomItemTableID='3' Grade='1'",
                                                      "ID='4' ItemTableID='9001' RandomItemTableID='2' Grade='2'"}));
    ASSERT_TRUE(LoadRows("MagicDollTable", {"ID='1' Name='Slime' Grade='1'", "ID='2' Name='Dragonling' Grade='3'",
                                            "ID='3' Name='Golem' Grade='1'"}));
    PopupMessageLarge& large = *PopupMessageLarge::Instance;
    // Shows the same offer each time, apart from the retry row that its list of results is looked
    // up by.
    const auto offer = [&](int32_t retryID) {
        large.ShowMagicDollExchangePopup({.title = "Draw again",
                                          .question = "Draw this doll again?",
                                          .tableID = 1,
                                          .retryID = retryID,
                                          .paymentTID = kGoldTID,
                                          .cost = 300,
                                          .remainingCount = 2,
                                          .confirm = Note("drawn ")});
    };
    offer(5);
    Check("PopupMessageLarge", "popup-redraw");
    const std::string shown = ui.Text("PopupMessageLarge");
    // The list replaces the offer in the same window, and its own confirm leads back to the offer.
    // The second round shows that this can be repeated and that the restored offer still has a
    // working list button.
    for (int round = 0; round < 2; ++round) {
        ui.Tap("Btn_PossibleGacha");
        ASSERT_TRUE(ui.IsShown("Lab_TypeA_Contents2")) << round;
        EXPECT_FALSE(ui.IsShown("Lab_TypeA_Contents"));
        // Grade 1 comes first although the first box row has grade 3. Within a grade the names
        // keep the order of the box rows, so Slime stands before Golem.
        EXPECT_EQ(ui.Text("Lab_TypeA_Contents2"),
                  fmt::format("●{}\nSlime,Golem\n\n●{}\nDragonling", GetText("ItemGrade_1"), GetText("ItemGrade_3")));
        ui.Tap("Btn_TypeA_Confirm");
        EXPECT_EQ(ui.Text("PopupMessageLarge"), shown) << "the same offer, round " << round;
    }
    // Two taps on the list's confirm button have not drawn anything; only the confirm of the offer
    // does.
    EXPECT_EQ(_heard, "");
    ui.Tap("Btn_TypeD_Confirm");
    EXPECT_EQ(_heard, "drawn ");

    // A re-draw without its row lists nothing.
    offer(77);
    ui.Tap("Btn_PossibleGacha");
    EXPECT_TRUE(ui.IsShown("Lab_TypeD_Question"));
    EXPECT_FALSE(ui.IsShown("Lab_TypeA_Contents2"));
}

TEST_F(Popups, AMarketPurchaseShowsTheLastPriceOrTheRegistrantAndHidesTheRowWithNeither) {
    const auto potion = ClientItemInfo::ForDisplay(10101, 3);
    // One row serves two purposes. A last price of 1200 is shown as such, a registrant takes the
    // row over with another caption when the price is -1, and with neither the row is hidden.
    const struct {
        int64_t lastPrice;
        const char* registrant;
        bool rowShown;
        std::string caption, value;
    } cases[] = {
        {1200, "", true, GetText("SL_TypeC_LatestPrice"), "1,200"},
        {-1, "", false, "", ""},
        {-1, "Brenna", true, GetText("Guild_Exchange_Register"), "Brenna"},
    };
    for (const auto& [lastPrice, registrant, rowShown, caption, value] : cases) {
        PopupMessageLarge::Instance->ShowItemExchangePopup(
            "Buy", potion, "Buy these potions?",
            {.paymentTID = kGoldTID, .quantity = 1500, .price = 40, .lastPrice = lastPrice, .registrant = registrant},
            Note("bought "));
        EXPECT_EQ(ui.Text("Lab_TypeC_PurchaseQuantity"), "1,500");
        EXPECT_EQ(ui.IsShown("Obj_LatestPrice"), rowShown) << lastPrice << registrant;
        // The texts of a hidden row are not looked at, as nobody can see them.
        if (!rowShown) continue;
        EXPECT_EQ(ui.Text("SL_TypeC_LatestPrice"), caption);
        EXPECT_EQ(ui.Text("Lab_TypeC_LatestPrice"), value);
        // The hint goes with a price and not with a name, so it shows only for the first case.
        EXPECT_EQ(ui.IsShown("Lab_TypeC_LatesPriceTip"), std::string_view(registrant).empty());
    }
    Check("PopupMessageLarge", "popup-market");
    ui.Tap("Btn_TypeC_Confirm");
    // Three purchases were shown but only the last was confirmed, so the word is heard once.
    EXPECT_EQ(_heard, "bought ");

    // A payment item that is not known: the purchase still shows its own figures, never the previous listing's.
    PopupMessageLarge::Instance->ShowItemExchangePopup(
        "Buy", potion, "Buy these?", {.paymentTID = -77, .quantity = 7, .price = 9, .lastPrice = 3}, {});
    EXPECT_EQ(ui.Text("Lab_TypeC_PurchaseQuantity"), "7");
    EXPECT_EQ(ui.Text("Lab_TypeC_LatestPrice"), "3");
    // The listing confirmed before had a registrant, so the caption must change back to the one
    // for prices.
    EXPECT_EQ(ui.Text("SL_TypeC_LatestPrice"), GetText("SL_TypeC_LatestPrice"));
    EXPECT_EQ(ui.Text("Cost_TypeC_Price"), "9");
    EXPECT_EQ(ui.Text("Cost_TypeC_Owned"), "0");
}

TEST_F(Popups, ARestorationListsTheItemsStatsDividedAndAsPercentagesWhereTheirTextSaysSo) {
    ASSERT_TRUE(
        LoadRows("OptionDiscriptionTable",
                 {"ID='1' Name='Armour' OptionType='eOption_Armor' OptionDivision='100' Discription='Armour {0}'",
                  "ID='2' Name='Critical' OptionType='eOption_CriticalRate_Melee' OptionDivision='100' "
                  "Discription='Critical {0}%'",
                  "ID='3' Name='Weight' OptionType='eOption_Weight' Discription='Weight {0}'"}));
    // The table is replaced as a whole, so its rows are copied first and the relic is added to the
    // copy. The copy of the first row supplies the fields not set below, which needs a table with
    // at least one row.
    std::vector<ItemTableData> items(ItemTable::TableList().begin(), ItemTable::TableList().end());
    ItemTableData& relic = items.emplace_back(items.front());
    relic.ID = 99'001;
    relic.Name = "Old Shield";
    relic.OptionList = {{eOption_Armor, 250}, {eOption_CriticalRate_Melee, 250}, {eOption_Weight, 7}};
    // The relic refers into this vector, so it has to be filled in before the list is moved away.
    ItemTable::SetDataList(std::move(items));
    PopupMessageLarge::Instance->ShowItemRestorePopup(ClientItemInfo::ForDisplay(99'001), kGoldTID, 1000,
                                                      Note("restored "));
    // Armour is 250 / 100 = 2.5. Critical has the same numbers, but its text has a % after the
    // placeholder, so 2.5 is written as 250%. Weight names no division and stays 7.
    EXPECT_EQ(ui.Text("Table_Restore"), "Armour\n2.5\nCritical\n250%\nWeight\n7");
    EXPECT_EQ(ui.Text("Cost_Restore"), "1,000");
    Check("PopupMessageLarge", "popup-restore");
    ui.Tap("Btn_Restore_Confirm");
    EXPECT_EQ(_heard, "restored ");
}

}  // namespace
}  // namespace vosk::test
