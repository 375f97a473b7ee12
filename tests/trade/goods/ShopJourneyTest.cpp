#include <fmt/format.h>

#include "combat/settings/NearByTargetSettingUI.h"
#include "foundation/util/SystemUtil.h"
#include "items/inventory/ItemInven.h"
#include "platform/Clock.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/game/GameTest.h"
#include "tests/trade/goods/ShopSteps.h"
#include "trade/goods/ShopBuyMessageBoxUI.h"
#include "trade/goods/ShopSlot.h"
#include "trade/goods/ShopTables.h"
#include "trade/goods/ShopUI.h"
#include "ui/shared/Messages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

constexpr int32_t kSupplyChest = 10402, kReturnScroll = 10301;

int64_t Held(int32_t tid) {
    const ItemPtr item = ItemInven::Instance->GetItemInfoFromTableID(tid);
    return item ? item->Count() : 0;
}

class Shop : public SandboxJourney {
protected:
    void Settle() {
        ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WaitUI"); }));
        game.RunFrames(5);
    }

    void Buy(int mainTab, int subTab, int32_t shopID, std::initializer_list<const char*> buttons) {
        OpenPurchase(ui, mainTab, subTab, shopID, buttons);
        ui.Tap("ShopBuyMessageBoxUI/Btn_OK");
        Settle();
    }
};

TEST_F(Shop, GoodsOfEachCurrencyReachTheBagOrTheMailAndTheirLimitsCount) {
    sandbox::Director director(game.GetSandbox());
    director.Give(2001, 25);
    director.Give(1001, 5'000);
    me->mileage = 60;
    const int64_t rubies = me->info._ruby, gold = me->info._gold;
    ui.Tap("Btn_Shop");
    Settle();
    EXPECT_EQ(Ui::Text("ShopUI/Obj_MileageInfo/Label_Mileage"), "60");

    // Rubies: a chest a day, up to five, into the bag.
    Buy(0, -1, 100002, {"Btn_Plus"});
    EXPECT_EQ(me->info._ruby, rubies - 100);
    EXPECT_EQ(me->shopBought.at(100002).count, 2);
    EXPECT_EQ(Held(kSupplyChest), 2);
    EXPECT_EQ(MyCharacterInfo::Instance->GetRubyCount(), rubies - 100);
    EXPECT_NE(Ui::Text(*ShopUI::Instance->FindSlotFromShopID(100002)).find("Today 2/5"), std::string::npos);
    EXPECT_EQ(ShopUI::Instance->GetShopBuyItemCount(100002), 2);
    EXPECT_EQ(me->mileage, 60 + 2 * 5);

    // Honor coins pay for ten potions each, counted on the keypad; the box does not weigh them against the count.
    const int64_t potions = Held(10101);
    ui.Tap("ShopUI/Toggle_MainTab[0]");
    ui.Tap(*ShopUI::Instance->FindSlotFromShopID(100003));
    ui.Tap("ShopBuyMessageBoxUI/Btn_KeyPad");
    ui.Tap("ShopBuyMessageBoxUI/_keyPad/Btn_Back");
    ui.Tap("ShopBuyMessageBoxUI/_keyPad/Btn_2");
    ui.Tap("ShopBuyMessageBoxUI/_keyPad/Btn_Confirm");
    EXPECT_EQ(ShopBuyMessageBoxUI::Instance->BuyCount(), 2);
    ui.Tap("ShopBuyMessageBoxUI/Btn_OK");
    Settle();
    EXPECT_EQ(Held(2001), 5);
    EXPECT_EQ(Held(10101), potions + 20);

    // Mileage, from level 10: the monthly chest.
    director.SetLevel(12);
    Settle();
    Buy(1, 1, 260002, {"Btn_Plus10"});
    EXPECT_EQ(me->mileage, 70 - 3 * 20);
    EXPECT_EQ(ShopUI::Instance->_mileage, 10);
    EXPECT_EQ(Held(kSupplyChest), 5);

    // Gold, for scrolls of the season.
    const int64_t scrolls = Held(kReturnScroll);
    Buy(0, -1, 100004, {});
    EXPECT_EQ(me->info._gold, gold - 800);
    EXPECT_EQ(Held(kReturnScroll), scrolls + 5);

    // A package goes to the mail box: every present, in its count.
    const size_t mails = me->mails.size();
    director.Give(1101, 500);
    Settle();
    Buy(3, 0, 400001, {});
    ASSERT_EQ(me->mails.size(), mails + 3);
    EXPECT_EQ(me->mails.back().info._itemTableID, 1101);
    EXPECT_EQ(me->mails.back().info._itemCount, 100);
    EXPECT_EQ(me->mails.back().info._mailType, 2);

    // Red diamonds: a count of 0 reaches the server, which refuses it; then two of the character's three.
    director.Give(1102, 20);
    Settle();
    ui.Tap("ShopUI/Toggle_MainTab[1]");
    ui.Tap("ShopUI/Toggle_SubTab[1]");
    ui.Tap(*ShopUI::Instance->FindSlotFromShopID(260003));
    ui.Tap("ShopBuyMessageBoxUI/Btn_KeyPad");
    ui.Tap("ShopBuyMessageBoxUI/_keyPad/Btn_Back");
    ui.Tap("ShopBuyMessageBoxUI/_keyPad/Btn_Confirm");
    ui.Tap("ShopBuyMessageBoxUI/Btn_OK");
    EXPECT_TRUE(game.RunUntil([] {
        return Ui::IsShown("ToastMessageUI") && Ui::Text("ToastMessageUI").ends_with("The purchase could not be made.");
    }));
    Settle();
    EXPECT_FALSE(me->shopBought.contains(260003));
    Buy(1, 1, 260003, {"Btn_Plus"});
    EXPECT_EQ(me->info._redDia, 20 - 10);
    EXPECT_EQ(me->shopBought.at(260003).count, 2);

    EXPECT_EQ(ui.LayoutFaults("ShopUI"), "");
    SavePicture("ShopJourney");
    TakeErrors("use of an empty reference to vosk::SceneObject");
}

TEST_F(Shop, APackagesDescriptionListsItsPresentsAndWhatItsBoxesHold) {
    ShopUI::Instance->ShowContents(4, 4000);
    Settle();
    SceneObject* slot = ShopUI::Instance->FindSlotFromShopID(400001);
    ASSERT_NE(slot, nullptr);
    // The first shown slot is the package's.
    ui.Tap("ShopUI/Btn_DetailInfo");
    ASSERT_TRUE(Ui::IsShown("PopupMessageLarge"));
    const std::string page = Ui::Text("PopupMessageLarge");
    for (const char* line :
         {"Growth Package", "Contents", "Adventurer's Kit x1", "Supply Chest x3", "Ruby x100", "On sale",
          "2026-06-01 10:00 ~", "Purchase limit", "0/2 per account", "Levels 5 to 40", "Adventurer's Kit holds",
          "Worn Sword x1", "Supply Chest may hold", "Healing Potion x5-10", "Sent to the mail box."}) {
        EXPECT_NE(page.find(line), std::string::npos) << line << " in\n" << page;
    }
    // A present whose count is 0 is no present.
    EXPECT_EQ(page.find("Healing Potion x0"), std::string::npos);
    // A doll box draws dolls, which are no items: each row is named by the table itself.
    const std::string draw = ShopSlot::DetailInfo(*ShopItemTable::GetProperty(310001));
    for (const char* line : {"Doll Box[-] may hold", "Blossom Slime x1", "Sun Dragonling x1"}) {
        EXPECT_NE(draw.find(line), std::string::npos) << line << " in\n" << draw;
    }

    // A row without a package has its own text; a row without bounds no period.
    const std::string plain = ShopSlot::DetailInfo(*ShopItemTable::GetProperty(410001));
    EXPECT_EQ(plain.find("On sale"), std::string::npos);
    EXPECT_NE(plain.find("Healing Potion[-] x20"), std::string::npos) << plain;
    ShopItemData bare;
    bare.ID = 1;
    EXPECT_EQ(ShopSlot::DetailInfo(bare), "Contents\n  ");
    TakeErrors("use of an empty reference to vosk::SceneObject");
}

TEST_F(Shop, ASaleCountsDownByTheClockToItsEndWhileTheShopShows) {
    constexpr int32_t kWinterScrolls = 100004;
    ui.Tap("Btn_Shop");
    Settle();
    SceneObject* slot = ShopUI::Instance->FindSlotFromShopID(kWinterScrolls);
    ASSERT_NE(slot, nullptr);
    const int64_t end =
        ParseShopTime(ShopItemTable::GetProperty(kWinterScrolls)->SalesEndTime)->LocalToUnixMilliseconds();
    const auto expected = [&] {
        const int64_t left = std::max<int64_t>(0, (end - Clock::UnixMilliseconds()) / 1000);
        return GetText("ShopSlotSaleEndTime", SystemUtil::TimeString(static_cast<double>(left)));
    };
    const auto shown = [&] { return Ui::Text(*slot->Find("Label_SalesTime")); };
    EXPECT_EQ(shown(), expected());
    // Closed, the slot stops; opened again, it reads the time at once.
    ShopUI::Instance->Hide();
    Clock::Advance(7'200);
    ShopUI::Instance->Show();
    slot = ShopUI::Instance->FindSlotFromShopID(kWinterScrolls);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(shown(), expected());

    // Days and hours, then hours and minutes, then seconds: each within a second of the clock moving.
    const auto catchesUp = [&] {
        for (int frame = 0; frame * GameHarness::kFrameSeconds < 1.1 && shown() != expected(); ++frame) {
            game.RunFrames();
        }
        return shown();
    };
    for (const int64_t before : {int64_t{90'000}, int64_t{5'000}, int64_t{3'600}, int64_t{75}, int64_t{30}}) {
        Clock::Advance(static_cast<double>(end - Clock::UnixMilliseconds()) / 1000 - static_cast<double>(before));
        // The frames move the clock on, so what the slot shows is read before what the clock expects.
        const std::string caughtUp = catchesUp();
        EXPECT_EQ(caughtUp, expected()) << before << " seconds before the end";
    }
    Clock::Advance(60);
    catchesUp();
    EXPECT_EQ(shown(), GetText("ShopSlotSaleEndTime", SystemUtil::TimeString(0)));
    TakeErrors("use of an empty reference to vosk::SceneObject");
}

TEST_F(Shop, OtherWindowsOpenItsTabsAndTheRatesPageOpensOnlyInTheBrowser) {
    // The dungeon's "Buy time" opens the adventure tab on the dungeon's time, and closes the target settings.
    NearByTargetSettingUI::Instance->Show();
    ShopUI::Instance->ShowContents(2, 2500);
    Settle();
    EXPECT_FALSE(NearByTargetSettingUI::Instance->IsActive());
    EXPECT_NE(ShopUI::Instance->FindSlotFromShopID(250001), nullptr);
    EXPECT_EQ(ShopUI::Instance->FindSlotFromShopID(260001), nullptr);
    // A sub tab that the main tab lacks opens its first.
    ShopUI::Instance->ShowContents(5, 9999);
    Settle();
    EXPECT_NE(ShopUI::Instance->FindSlotFromShopID(500001), nullptr);
    ShopUI::Instance->ShowContents(5, 5100);
    Settle();
    EXPECT_NE(ShopUI::Instance->FindSlotFromShopID(510001), nullptr);
    EXPECT_EQ(ui.LayoutFaults("ShopUI"), "");
    // Promoted goods of a sub-tab layout are listed with the others.
    ShopUI::Instance->ShowContents(5, 5000);
    Settle();
    EXPECT_NE(ShopUI::Instance->FindSlotFromShopID(500002), nullptr);
    ShopUI::Instance->ShowContents(0, 0);
    Settle();
    EXPECT_NE(ShopUI::Instance->FindSlotFromShopID(100001), nullptr);
    // Hidden goods, goods of another server and goods whose sale has ended are not listed.
    for (const int32_t hidden : {100005, 100006, 100007})
        EXPECT_EQ(ShopUI::Instance->FindSlotFromShopID(hidden), nullptr);

    ui.Tap("ShopUI/Btn_Percentage");
    ASSERT_EQ(game.OpenedUrls().size(), 1u);
    EXPECT_EQ(game.OpenedUrls().back(), "http://127.0.0.1:8480/guide/shop-rates");

    ui.Tap("ShopUI/Btn_MailBox");
    EXPECT_FALSE(ShopUI::Instance->IsActive());
    EXPECT_TRUE(game.RunUntil([] { return Ui::IsShown("MailBoxUI"); }));
    TakeErrors("use of an empty reference to vosk::SceneObject");
}

}  // namespace
}  // namespace vosk::test
