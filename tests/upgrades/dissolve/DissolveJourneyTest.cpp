/*
 * Plays the dissolve window from the extend menu through to the emptied bag, with a sandbox that
 * answers the requests. Gear is given on the sandbox side, tapped from the list into the row,
 * sent, and removed from the client once the success marks have played or the window closes. The
 * tests compare three views: the widgets, the client's ItemInven and the sandbox player's bag. A
 * hook set up before entering the world collects the UIDs of each dissolve request in sent.
 */
#include "items/data/Currencies.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "platform/Settings.h"
#include "sandbox/Director.h"
#include "sandbox/Player.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "ui/shared/Messages.h"
#include "upgrades/dissolve/ItemDissolveBasicUI.h"
#include "upgrades/dissolve/ItemDissolveUI.h"
#include "upgrades/dissolve/PopupAutoFilterSettingUI.h"
#include "wire/UpgradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// As the tests below show, the heirloom is given but not offered, the hero blade brings up a
// warning, and the chipped pieces and the helm are told apart by grade and enchant.
constexpr int32_t kChipped = 26101, kChippedPlus3 = 26102, kHelm = 26103, kHeroBlade = 26105, kHeirloom = 26108;
constexpr int32_t kPowder = 7001, kSoulGem = 7003;

/// A new knight in the sandbox with worn-out gear to dissolve; the test reads the dissolve requests as the sandbox got
/// them.
class DissolveJourney : public SandboxGameTest {
protected:
    void SetUp() override {
        // The stage check limits the record to sessions that are in the game. The hook captures
        // the fixture, and it is set before Enter so that no request is missed.
        game.GetSandbox().onRequest = [this](const sandbox::Session& session, const CPacket& request) {
            if (session.stage == sandbox::Stage::kGame &&
                request.getType() == PacketType::protocol_C2S_Item_Dissolution_Recv) {
                // The request arrives as const, so it is decoded from a packet rebuilt over its
                // buffer.
                CPacket packet(request.getBuffer());
                sent.push_back(std::get<0>(Decode(C2S_Item_Dissolution_Recv, packet)));
            }
        };
        Enter();
    }

    // Runs again after a restart within a test, since entering the world brings the quests and the
    // greeting back.
    void Enter() {
        EnterWorld();
        PutQuestsAside();
        TakeToasts();  // the zone's greeting
    }

    // The sandbox grants the item at once, but the client hears of it by message, so this waits
    // until ItemInven holds the UID. A timeout marks the test as failed and still returns the UID.
    int64_t Give(int32_t tid) {
        const int64_t uid = sandbox::Director(game.GetSandbox()).Give(tid);
        EXPECT_TRUE(game.RunUntil([uid] { return ItemInven::Instance->GetItemInfoFromUID(uid) != nullptr; }));
        return uid;
    }

    // The ASSERT leaves this helper only; the calling test goes on after a failure.
    void Open() {
        ui.Tap("Btn_ExtendMenu");
        ui.Tap("Obj_ExtendMenu/Btn_Dissolution");
        ASSERT_TRUE(Ui::IsShown("ItemDissolveUI"));
    }

    static ItemDissolveBasicUI& Tab() { return *ItemDissolveBasicUI::Instance; }

    /// The templates that the list offers, in order.
    static std::vector<int32_t> Listed() {
        std::vector<int32_t> tids;
        // Slots that are inactive or hold no item are skipped, so the result is what a player
        // could tap.
        for (const Ref<ItemSlotUI>& slot : Tab().List_ItemSlot) {
            if (slot->IsActive() && slot->_item) tids.push_back(slot->_item->TableID());
        }
        return tids;
    }
    // Returns the first match, which matters when several copies of a template are listed. It
    // throws when there is none, because callers tap the reference straight away.
    static ItemSlotUI& Listed(int32_t tid) {
        for (const Ref<ItemSlotUI>& slot : Tab().List_ItemSlot) {
            if (slot->IsActive() && slot->_item && slot->_item->TableID() == tid) return *slot;
        }
        throw std::runtime_error(fmt::format("{} is not listed", tid));
    }
    /// What each expected row shows: template and amount.
    static std::vector<std::pair<int32_t, int64_t>> Expected() {
        std::vector<std::pair<int32_t, int64_t>> rows;
        for (const Ref<ItemExpectItemListSlotUI>& row : Tab().List_ExpectSlot) {
            if (row->IsActive()) rows.emplace_back(row->TableID(), row->Count());
        }
        return rows;
    }
    // The sandbox's own record of the player, for checking that the server side agrees with the
    // client.
    sandbox::Player& Me() { return *MyPlayer(); }

    std::vector<std::vector<int64_t>> sent;
};

TEST_F(DissolveJourney, ChosenGearIsDissolvedIntoItsMaterialsAfterTheWarningAndTheGoldCheck) {
    const int64_t chipped = Give(kChipped), helm = Give(kHelm), hero = Give(kHeroBlade);
    Give(kHeirloom);
    Open();
    EXPECT_EQ(Listed(), (std::vector{kChipped, kHelm, kHeroBlade})) << "worn and undissolvable gear stays out";
    // The dissolve button stays hidden while the row is empty, and it hides again once the items
    // are gone.
    EXPECT_FALSE(Ui::IsShown("ItemDissolveUI/Btn_Dissolution"));

    ui.Tap(Listed(kChipped));
    ui.Tap(Listed(kHelm));
    ui.Tap(Listed(kHeroBlade));
    // The UIDs come in the order of the taps, and the request later carries them in this same
    // order.
    EXPECT_EQ(Tab().ChosenUIDs(), (std::vector{chipped, helm, hero}));
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Expected(), (std::vector<std::pair<int32_t, int64_t>>{{kPowder, 3}, {kSoulGem, 1}}));
    EXPECT_EQ(Ui::Text("ItemDissolveUI/Label_DissolutionCost"), "3,000");
    EXPECT_EQ(Ui::Text("ItemDissolveUI/Label_Dissolution"), GetText("Btn_Disassemble_Choice", 3));
    EXPECT_EQ(ui.LayoutFaults("ItemDissolveUI"), "");
    SavePicture("dissolve-chosen");

    // Taking out the middle one closes the gap and lowers the shared result.
    ui.Tap(*Tab().List_DissolutionSlot[1]->_ItemSlot);
    EXPECT_EQ(Tab().ChosenUIDs(), (std::vector{chipped, hero}));
    // Without the helm the powder falls from 3 to 1 and the cost from 3,000 to 2,000, so the helm
    // stood for 2 powder and 1,000 gold.
    EXPECT_EQ(Expected(), (std::vector<std::pair<int32_t, int64_t>>{{kPowder, 1}, {kSoulGem, 1}}));
    EXPECT_EQ(Listed(), std::vector{kHelm});
    EXPECT_EQ(Ui::Text("ItemDissolveUI/Label_DissolutionCost"), "2,000");

    // A hero blade asks first; the server then finds too little gold, and the choice stays.
    ui.Tap("ItemDissolveUI/Btn_Dissolution");
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal"));
    // While the warning is open nothing may have been sent; the request follows the confirm tap.
    EXPECT_TRUE(sent.empty());
    ui.Tap("PopupMessageNormal/Btn_TypeB_Confirm");
    ASSERT_TRUE(game.RunUntil([this] { return sent.size() == 1; }));
    EXPECT_EQ(sent.back(), (std::vector{chipped, hero}));
    // The hook sees the request before the client sees the answer, so a few frames pass for the
    // refusal to arrive.
    game.RunFrames(5);
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Disassemble_NotEnoughPercell"));
    // The second attempt below relies on this: it taps the button again without choosing anything.
    EXPECT_EQ(Tab().ChosenUIDs(), (std::vector{chipped, hero}));

    sandbox::Director(game.GetSandbox()).Give(kGoldTID, 10'000);
    game.RunFrames(5);
    ui.Tap("ItemDissolveUI/Btn_Dissolution");
    ui.Tap("PopupMessageNormal/Btn_TypeB_Confirm");
    // The flag is raised while the success marks play, so the next check falls between the reply
    // and the removal.
    ASSERT_TRUE(game.RunUntil([] { return Tab().List_DissolutionSlot[0]->bisProduction; }));
    SavePicture("dissolve-success");
    EXPECT_TRUE(ItemInven::Instance->GetItemInfoFromUID(chipped)) << "the items leave when the marks have played";
    ASSERT_TRUE(game.RunUntil([] { return Tab().CheckDissolutionEmptyList(); }, 3));
    EXPECT_FALSE(ItemInven::Instance->GetItemInfoFromUID(chipped));
    EXPECT_FALSE(ItemInven::Instance->GetItemInfoFromUID(hero));
    EXPECT_EQ(ItemInven::Instance->GetMyItemCount(kPowder), 1);
    EXPECT_EQ(ItemInven::Instance->GetMyItemCount(kSoulGem), 1);
    // The character starts with 300 gold, which is why the first attempt at 2,000 was refused: 300
    // + 10,000 - 2,000 leaves 8,300.
    EXPECT_EQ(MyCharacterInfo::Instance->GetGoldCount(), 300 + 10'000 - 2'000);
    EXPECT_EQ(Listed(), std::vector{kHelm});
    EXPECT_FALSE(Ui::IsShown("ItemDissolveUI/Btn_Dissolution"));
    // The sandbox must agree: the helm that was taken out of the row is still in the bag, and the
    // chipped piece is gone.
    EXPECT_TRUE(Me().bag.FindTemplate(kHelm));
    EXPECT_FALSE(Me().bag.Find(chipped));
}

TEST_F(DissolveJourney, ClosingWhileTheMarksPlayRemovesTheDissolvedItemsAtOnce) {
    sandbox::Director(game.GetSandbox()).Give(kGoldTID, 10'000);
    const int64_t chipped = Give(kChipped);
    Open();
    ui.Tap(Listed(kChipped));
    ui.Tap("ItemDissolveUI/Btn_Dissolution");
    // Stops at the first frame where the marks play, so that the close below lands in the middle
    // of them.
    ASSERT_TRUE(game.RunUntil([] { return Tab().List_DissolutionSlot[0]->bisProduction; }));
    EXPECT_EQ(sent, std::vector<std::vector<int64_t>>{{chipped}}) << "grade 1 needs no warning";
    ui.Tap("ItemDissolveUI/Btn_Close");
    // The removal normally waits for the marks to end. Closing cuts that wait short and has to
    // remove the item itself, or the client would go on listing gear that the server no longer
    // has.
    EXPECT_FALSE(ItemInven::Instance->GetItemInfoFromUID(chipped));
    EXPECT_FALSE(Tab().List_DissolutionSlot[0]->bisProduction);
    Open();
    EXPECT_TRUE(Tab().CheckDissolutionEmptyList());
}

TEST_F(DissolveJourney, TheFilterChoosesByGradeAndEnchantAndOutlivesARestart) {
    sandbox::Director(game.GetSandbox()).Give(kGoldTID, 10'000);
    Give(kChipped);
    const int64_t plus3 = Give(kChippedPlus3);
    Give(kHelm);
    Give(kHeroBlade);
    Open();
    EXPECT_TRUE(Ui::IsShown("ItemDissolveUI/Label_AutoSelectTip"));
    // Nothing has been saved for this character yet, so the automatic choice asks for settings and
    // leaves the row empty.
    ui.Tap("ItemDissolveUI/Btn_AutoChoice");
    EXPECT_EQ(TakeToasts(), GetText("Dissolution_needSetting"));
    EXPECT_TRUE(Tab().CheckDissolutionEmptyList());

    ui.Tap("ItemDissolveUI/Btn_AutoSetting");
    ASSERT_TRUE(Ui::IsShown("popupsettingui"));
    EXPECT_EQ(ui.LayoutFaults("popupsettingui"), "");
    SavePicture("dissolve-filter");
    // The filter starts with its six grades on and a tab's index is the grade less one. Tapping #1
    // to #5 turns grades 2 to 6 off and leaves grade 1.
    for (int grade = 2; grade <= 6; ++grade) ui.Tap(fmt::format("popupsettingui/Btn_tab#{}", grade - 1));
    ui.Tap("popupsettingui/Btn_EnchantMin");
    ui.Tap("popupsettingui/_keyPad/Btn_3");
    ui.Tap("popupsettingui/_keyPad/Btn_Confirm");
    EXPECT_EQ(Ui::Text("popupsettingui/Label_MinText"), "3");
    // The maximum was not entered, so its label keeps the prompt, and the summary below shows the
    // open side as 11.
    EXPECT_EQ(Ui::Text("popupsettingui/Label_MaxText"), GetText("PopUp_Disassemble_EnchantMaxEnter"));
    ui.Tap("popupsettingui/Btn_Confirm");
    ui.Tap("popupsettingui/Btn_Close");
    EXPECT_EQ(Ui::Text("ItemDissolveUI/Label_Display_GradeSetting"),
              GetText("Disassemble_AutoChoice_GradeSetting", GetText("Grace_Grade_1")));
    EXPECT_EQ(Ui::Text("ItemDissolveUI/Label_Display_EnchantValueSetting"),
              GetText("Disassemble_AutoChoice_EnchantSetting", 3, 11));

    ui.Tap("ItemDissolveUI/Btn_AutoChoice");
    // The plain chipped piece fails the lower bound, and the helm and the hero blade fail the
    // grade.
    EXPECT_EQ(Tab().ChosenUIDs(), std::vector{plus3}) << "grade 1 from +3 up";
    ui.Tap("ItemDissolveUI/Btn_Dissolution");
    ASSERT_TRUE(game.RunUntil([this] { return sent.size() == 1; })) << "below grade 4 it goes at once";
    EXPECT_EQ(sent.back(), std::vector{plus3});

    // Starting the game again drops the widgets' state, so the filter shown after this has to come
    // from what was saved.
    game.Start();
    Enter();
    Open();
    EXPECT_FALSE(Ui::IsShown("ItemDissolveUI/Label_AutoSelectTip"));
    EXPECT_EQ(Ui::Text("ItemDissolveUI/Label_Display_EnchantValueSetting"),
              GetText("Disassemble_AutoChoice_EnchantSetting", 3, 11));
    ui.Tap("ItemDissolveUI/Btn_AutoChoice");
    EXPECT_TRUE(Tab().CheckDissolutionEmptyList()) << "the +3 is gone, and nothing else passes";
}

TEST_F(DissolveJourney, TheFilterFillsTheRowInListOrderAndNothingIsChosenWhileTheMarksPlay) {
    sandbox::Director(game.GetSandbox()).Give(kGoldTID, 20'000);
    std::vector<int64_t> chipped;
    for (int i = 0; i < 11; ++i) chipped.push_back(Give(kChipped));
    Open();
    const int slots = static_cast<int>(Tab().List_DissolutionSlot.size());
    // Eleven pieces must overflow the row. One being left over below means that the row holds ten.
    ASSERT_LT(slots, std::ssize(chipped));
    ui.Tap("ItemDissolveUI/Btn_AutoSetting");
    // Confirming without a change is enough to save the filter. Its toast is taken away here so
    // that the later check reads only the one about the full row.
    ui.Tap("popupsettingui/Btn_Confirm");
    TakeToasts();
    ui.Tap("popupsettingui/Btn_Close");

    ui.Tap("ItemDissolveUI/Btn_AutoChoice");
    // The filter takes from the head of the list, so the piece given last is the one left out.
    EXPECT_EQ(Tab().ChosenUIDs(), std::vector(chipped.begin(), chipped.begin() + slots));
    EXPECT_EQ(TakeToasts(), GetText("Msg_MaxRegistration"));
    ASSERT_EQ(Listed(), std::vector{kChipped});

    ui.Tap("ItemDissolveUI/Btn_Dissolution");
    ASSERT_TRUE(game.RunUntil([] { return Tab().List_DissolutionSlot[0]->bisProduction; }));
    // Tries both ways of choosing, a tap on the list and the automatic choice, while the reply is
    // still being played out.
    ui.Tap(Listed(kChipped));
    ui.Tap("ItemDissolveUI/Btn_AutoChoice");
    EXPECT_EQ(Tab().FilledCount(), slots) << "the row is left alone while it plays";
    EXPECT_NE(Ui::Text("ToastMessageUI"), GetText("Msg_MaxRegistration")) << "no choice was tried";
    ASSERT_TRUE(game.RunUntil([] { return Tab().CheckDissolutionEmptyList(); }, 3));
    EXPECT_TRUE(ItemInven::Instance->GetItemInfoFromUID(chipped.back()));
    EXPECT_FALSE(ItemInven::Instance->GetItemInfoFromUID(chipped.front()));
    EXPECT_EQ(Listed(), std::vector{kChipped});
}

TEST_F(DissolveJourney, AReplyTakesEachChosenItemOnceAndNothingThatWasNotChosen) {
    const int64_t chipped = Give(kChipped), helm = Give(kHelm);
    Open();
    ui.Tap(Listed(kChipped));
    const sandbox::Player& me = sandbox::Director(game.GetSandbox()).player;
    // No request was made here. The reply names the chosen piece twice and adds the helm, which
    // the player holds but did not put in the row.
    me.Send(S2C_Item_Dissolution_Send, uint8_t{0}, std::vector{chipped, helm, chipped});
    ASSERT_TRUE(game.RunUntil([] { return Tab().CheckDissolutionEmptyList(); }, 3));
    EXPECT_FALSE(ItemInven::Instance->GetItemInfoFromUID(chipped));
    EXPECT_TRUE(ItemInven::Instance->GetItemInfoFromUID(helm)) << "it was in no slot";
    EXPECT_EQ(Listed(), std::vector{kHelm});
    EXPECT_TRUE(Tab().List_ExpectedDelete.empty());
}

TEST_F(DissolveJourney, ThePremiumTabAndTheResultRowsHaveNothingToDo) {
    Give(kChipped);
    Open();
    ui.Tap(Listed(kChipped));
    ItemExpectItemListSlotUI& row = *Tab().List_ExpectSlot[0];
    // Clicking an expected result must neither empty its row nor change what is chosen, unlike a
    // click on a chosen item.
    row.OnClick_ItemDissolveExpectSlot();
    EXPECT_EQ(row.TableID(), kPowder);
    EXPECT_EQ(Tab().FilledCount(), 1);

    // The premium panel is reached through the window's children, and its Show and Hide only
    // switch it on and off.
    ItemDissolvePremiumUI& premium = *ItemDissolveUI::Instance->Object().GetInChildren<ItemDissolvePremiumUI>();
    premium.Show();
    EXPECT_TRUE(premium.IsActive());
    premium.Hide();
    EXPECT_FALSE(premium.IsActive());
}

}  // namespace
}  // namespace vosk::test
