/*
 * Plays the drawing of dolls and cards from box, shop, chest and synthesis to the result window,
 * the draw scene and the pending list, for both families. A `DrawFamily` holds the ids, names and
 * member pointers that differ, so one test body serves both. Taps drive the client, `me` shows
 * what the sandbox holds, and `heard` shows what was asked for; most checks compare two of these.
 * A rare card passes through the scene and then a pane before the next may run, so helpers poll
 * until both are gone.
 */
#include <array>
#include <cstring>

#include "companions/collection/CompanionCollectionPreview.h"
#include "companions/data/CompanionTables.h"
#include "companions/inventory/CharacterTransformInven.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/inventory/MagicDollInven.h"
#include "companions/window/CharacterTransformUI.h"
#include "companions/window/CompanionExchange.h"
#include "companions/window/CompanionPanels.h"
#include "companions/window/GachaSceneManager.h"
#include "companions/window/MagicDollGetUI.h"
#include "companions/window/MagicDollUI.h"
#include "companions/window/TransformGetUI.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Stage.h"
#include "engine/text/Markup.h"
#include "foundation/sound/SoundManager.h"
#include "items/inventory/InventoryUI.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "trade/goods/ShopBuyMessageBoxUI.h"
#include "trade/goods/ShopTables.h"
#include "trade/goods/ShopUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"
#include "widgets/UIParticleWidget.h"
#include "widgets/VisibleWidgets.h"
#include "wire/CompanionMessages.h"
#include "wire/ItemMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// The first is the item that pays for a redraw, the second is given to fill the player's ruby
// balance.
constexpr int32_t kRedrawStone = 40301, kRuby = 1101;

/// What the draws of one family are in the sample and on the wire.
struct DrawFamily {
    // Names the test's instance and ends the names of its pictures, so it has to be unique and
    // made of letters, digits or underscores.
    std::string_view name;
    int32_t bundleBox, singleBox, chest, shopRow;
    // The result window, the family's main window, the button that opens the pending draws, and a
    // part of the world notice about a rare draw.
    const char *window, *companions, *hudButton, *drewText;
    PacketType reroll, keep;
    const CompanionFamily* family;
    // Pointers to members, read as `me->*F().pending`. They pick the family's container in the
    // sandbox's own record, so the checks see the server's side and not the client's copy.
    std::vector<MagicDollTempInfo> sandbox::Player::*pending;
    std::map<int32_t, MagicDollInfo> sandbox::Player::*stacks;
    // The first entry also serves as a row known to exist and as a grade without a redraw price.
    std::vector<int32_t> chestGives;
    /// A row of each grade from 2 to 5.
    std::array<int32_t, 4> byGrade;

    // Looked up at each call through the family, so the constants below can be built before there
    // is a window or an inventory.
    CompanionGetUI& results() const { return family->resultWindow(); }
    CompanionUI& companionWindow() const { return family->window(); }
    CompanionInven& inventory() const { return family->inventory(); }
};

// Its address is compared in the tests to choose the doll messages, so the parameters must point
// at this object and not at a copy.
const DrawFamily kDolls{
    .name = "dolls",
    .bundleBox = 40102,
    .singleBox = 40101,
    .chest = 40201,
    .shopRow = 310001,
    .window = "MagicDollGetUI",
    .companions = "MagicDollUI",
    .hudButton = "Btn_MagicDollChange",
    .drewText = "drew the doll",
    .reroll = PacketType::protocol_C2S_MagicDollTemp_Change_Recv,
    .keep = PacketType::protocol_C2S_MagicDollTemp_Confirm_Recv,
    .family = &kDollFamily,
    .pending = &sandbox::Player::pendingDolls,
    .stacks = &sandbox::Player::dolls,
    .chestGives = {1, 2},
    .byGrade = {2, 3, 4, 5},
};

// Differs from the dolls in data alone; `byGrade` again starts at grade 2, so index 3 is card 106
// of grade 5.
const DrawFamily kCards{
    .name = "cards",
    .bundleBox = 50102,
    .singleBox = 50101,
    .chest = 50201,
    .shopRow = 300001,
    .window = "TransformGetUI",
    .companions = "CharacterTransformUI",
    .hudButton = "Btn_TransformChange",
    .drewText = "drew the card",
    .reroll = PacketType::protocol_C2S_TransformCardTemp_Change_Recv,
    .keep = PacketType::protocol_C2S_TransformCardTemp_Confirm_Recv,
    .family = &kCardFamily,
    .pending = &sandbox::Player::pendingCards,
    .stacks = &sandbox::Player::cards,
    .chestGives = {105},
    .byGrade = {103, 104, 101, 106},
};

/// A new character in the sandbox with boxes of one family; the test reads its game requests as the sandbox got them.
class CompanionDrawJourney : public SandboxGameTest, public testing::WithParamInterface<const DrawFamily*> {
protected:
    void SetUp() override {
        // Listening starts before the world is entered; what the arrival sends is dropped at the
        // end.
        HearGameRequests(heard);
        EnterWorld();
        // Quest windows may come one after another, so they are dismissed once a second, at most
        // five times.
        for (int tries = 0; tries < 5 && Ui::IsShown("QuestProgressUI"); ++tries) {
            if (Ui::IsShown("QuestProgressUI/Btn_Skip")) ui.Tap("QuestProgressUI/Btn_Skip");
            if (Ui::IsShown("QuestAcceptUI/Btn_Refuse")) ui.Tap("QuestAcceptUI/Btn_Refuse");
            game.RunSeconds(1);
        }
        // This is the sandbox's record of the character, so a change made through it is a change
        // on the server's side.
        me = game.GetSandbox().GetAccounts().FindPlayer(MyCharacterInfo::Instance->GetCharacterUID());
        ASSERT_TRUE(me);
        // Built late, since it needs the world and the player, and neither is at hand when the
        // fixture is constructed.
        director.emplace(game.GetSandbox().GetWorld(), *me);
        // The arrival's toasts and notices go before the pictures.
        game.RunSeconds(4);
        heard.clear();
    }

    const DrawFamily& F() const { return *GetParam(); }
    CompanionGetUI& Results() const { return F().results(); }
    std::string In(std::string_view part) const { return fmt::format("{}/{}", F().window, part); }
    // Path of a widget in one row of the pending list, for example
    // `MagicDollUI/Table_MagicDollList/Res_MagicDollChangeSlotUI#0/Btn_Change`.
    std::string Row(int index, std::string_view part) const {
        return fmt::format("{}/Table_MagicDollList/Res_MagicDollChangeSlotUI#{}/{}", F().companions, index, part);
    }

    // Runs the game for a moment after the gift, so that the client's bag has it before a test
    // looks for it.
    void Give(int32_t tid, int64_t count) {
        director->Give(tid, count);
        game.RunSeconds(0.2);
    }
    /// Uses a box from the bag as the player does: the first tap selects it, the second uses it.
    void UseBox(int32_t box) {
        // Tapping the button while the bag is already open might close it, so it is opened only
        // when it is not shown.
        if (!Ui::IsShown("InventoryUI")) ui.Tap("MainUI/Btn_Inventory");
        ItemSlotUI* slot = InventoryUI::Instance->FindSlotFromTableID(box);
        ASSERT_NE(slot, nullptr);
        ui.Tap(*slot);
        ui.Tap(*slot);
        WaitForReplies();
    }
    /// The requests of that type, taken from those heard.
    std::vector<CPacket> Sent(PacketType type) { return TakeRequests(heard, type); }
    // The first field of the request is the uid of the item used, and the rest is ignored.
    std::vector<int64_t> UsedItems() {
        std::vector<int64_t> uids;
        for (CPacket& packet : Sent(PacketType::protocol_C2S_Item_Use_Recv)) {
            uids.push_back(std::get<0>(Decode(C2S_Item_Use_Recv, packet)));
        }
        return uids;
    }
    // Reads the uid from the first eight bytes after the header, so it serves the redraw and keep
    // requests of both families without their decoders. It expects a payload of at least that
    // size.
    std::vector<int64_t> DrawsSent(PacketType type) {
        std::vector<int64_t> uids;
        for (CPacket& packet : Sent(type)) {
            int64_t uid = 0;
            std::memcpy(&uid, packet.getBuffer().data() + CPacket::_headerSize, sizeof uid);
            uids.push_back(uid);
        }
        return uids;
    }
    static bool ScenePlays() { return WorldManager::Instance->IsGachaScenePlay(); }
    // Usable only while the scene exists, since the result of the search is used without a check;
    // callers ask `Ui::IsShown` first.
    static GachaSceneManager& Scene() { return *Ui::Find("GachaScene")->Get<GachaSceneManager>(); }
    bool PaneShown() const { return Ui::IsShown(In("actCardResult")); }
    /// How many of that sound play now.
    static int Playing(std::string_view name) {
        // Counts the sound objects of that name under the sound manager, so two overlapping plays
        // count as two.
        return static_cast<int>(std::ranges::count_if(SoundManager::Instance->Object().Children(),
                                                      [&](const SceneObject* sound) { return sound->Name() == name; }));
    }
    /// Plays the draw scene through by taps: the start clip, then a tap for each seal and the opening, each with
    /// its stage's sound.
    void TapThroughScene() {
        // The scene ignores taps until its start clip has ended, so this waits for `Idle` before
        // the first one.
        ASSERT_TRUE(game.RunUntil(
            [] { return Ui::IsShown("GachaScene") && Scene().CurrentStep() == GachaSceneManager::Idle; }, 10));
        // Gives the number of sounds that the tap started. The count is taken before and after
        // with no frame between, so a sound that is ending does not disturb it.
        const auto tapSounding = [&](std::string_view sound) {
            const int before = Playing(sound);
            ui.Tap("GachaScene/Tap_Surface");
            return Playing(sound) - before;
        };
        EXPECT_EQ(tapSounding("sfx_uibook_unlock"), 1);
        EXPECT_EQ(Scene().CurrentStep(), GachaSceneManager::UnLock_A);
        EXPECT_EQ(tapSounding("sfx_uibook_unlock"), 0) << "a tap during the clip does nothing";
        EXPECT_EQ(Scene().CurrentStep(), GachaSceneManager::UnLock_A);
        // Lets the clip of the first seal finish; a tap before that is ignored, as the check above
        // shows.
        game.RunSeconds(1);
        EXPECT_EQ(tapSounding("sfx_uibook_unlock"), 1);
        EXPECT_EQ(Scene().CurrentStep(), GachaSceneManager::UnLock_B);
        game.RunSeconds(1);
        EXPECT_EQ(tapSounding("sfx_uibook_open"), 1);
        EXPECT_EQ(Scene().CurrentStep(), GachaSceneManager::Open);
        // The stage sounds answer by name as well, as the scene's own events.
        for (const auto& [event, sound] : {std::pair{"StepUnlockEventA", "sfx_uibook_unlock"},
                                           {"StepUnlockEventB", "sfx_uibook_unlock"},
                                           {"StepOpenEvent", "sfx_uibook_open"}}) {
            // The count before the call matters, because sounds from the taps above may still be
            // playing.
            const int before = Playing(sound);
            EXPECT_TRUE(Scene().CallByName(event)) << event;
            EXPECT_EQ(Playing(sound), before + 1) << event;
        }
        // The scene's end alone is not enough: the pane must be up too before a caller may look at
        // the card in it.
        ASSERT_TRUE(game.RunUntil([&] { return !ScenePlays() && PaneShown(); }, 10));
    }
    /// Opens all the cards and turns each over, skipping the scenes and closing the panes; with `skip`, all at once.
    void OpenAll(bool skip = false) {
        ui.Tap(In("Btn_AllOpen"));
        if (skip) ui.Tap(In("Btn_Skip"));
        FinishCards();
    }
    /// Skips every scene and closes every pane until all cards are face up and the end buttons show.
    void FinishCards() {
        // The condition acts as well as tests: each time it is polled it skips a scene or closes a
        // pane, and then asks whether anything is left. A rare card further on brings up another
        // scene, so one pass would not do.
        ASSERT_TRUE(game.RunUntil(
            [&] {
                if (Ui::IsShown("GachaScene/Button_Skip")) ui.Tap("GachaScene/Button_Skip");
                // The pane is closed only when the scene is over, which keeps the tap from landing
                // on the scene.
                if (PaneShown() && !ScenePlays()) ui.Tap(In("actCardResult/Btn_Confirm"));
                // All cards being open does not end it by itself, since the last rare card may
                // still be in its scene or pane.
                return Results().IsAllOpend() && !ScenePlays() && !PaneShown() && Ui::IsShown(In("Btn_OK"));
            },
            60));
    }
    // Each comparison adds 1 or 0, so the sum is the number of cards of that grade or higher.
    int HighCards(int from) const {
        int high = 0;
        for (const CompanionGachaSlot* slot : Results().UsedSlots()) high += slot->Grade() >= from;
        return high;
    }
    static std::string Plain(const std::string& path) { return StripMarkup(Ui::Text(path)); }
    /// At 1280x720 and at 4:3.
    void SavePictures(std::string_view name) { TakePictures(game, fmt::format("{}-{}", name, F().name)); }

    std::vector<CPacket> heard;
    // Points into the sandbox's accounts and is not owned here.
    sandbox::Player* me = nullptr;
    std::optional<sandbox::Director> director;
};

// Uses two boxes: the first is watched through scene and pane step by step, the second goes
// through "one more" with the skip button.
TEST_P(CompanionDrawJourney, ABundleTurnsOverThroughTheSceneAndThePaneThenOneMoreIsSkipped) {
    Give(F().bundleBox, 2);
    UseBox(F().bundleBox);
    ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(F().window); }));
    // The item is held on to, so its count can be read again after the use and compared with the
    // label and the sandbox's bag.
    const ItemPtr box = ItemInven::Instance->GetItemInfoFromTableID(F().bundleBox);
    ASSERT_TRUE(box);
    EXPECT_EQ(UsedItems(), std::vector<int64_t>{box->UID()});
    game.RunFrames(3);

    CompanionGetUI& results = Results();
    EXPECT_FALSE(results.IsSingleMode());
    ASSERT_EQ(results.UsedSlots().size(), 5u);
    EXPECT_EQ(Plain(In("Labe_Title")), GetText("SL_GachaResult"));
    EXPECT_EQ(Ui::Text(In("Label_MyCost")), FormatAmount(box->Count())) << "the boxes left";
    EXPECT_EQ(box->Count(), me->bag.Count(F().bundleBox));
    EXPECT_EQ(Ui::Text(In("Label_BtnCost")), "1");
    EXPECT_TRUE(Ui::IsShown(In("Btn_AllOpen")));
    EXPECT_FALSE(Ui::IsShown(In("Btn_OK")));
    const int notiGrade = results.NotiGrade();
    ASSERT_GE(HighCards(notiGrade), 1) << "a bundle holds a rare one";
    // The sandbox holds back each card from the redraw grade up as a pending draw; the plainer
    // ones join the stacks at once. `ssize` keeps the comparison between signed numbers.
    EXPECT_EQ(std::ssize(me->*F().pending), HighCards(results.RetryGradeMin()));
    EXPECT_EQ(ui.LayoutFaults(F().window), "");
    SavePictures("draw-faces-down");

    // Open all: the cards turn one after another, and the rare one plays the draw scene.
    ui.Tap(In("Btn_AllOpen"));
    EXPECT_TRUE(Ui::IsShown(In("Btn_Skip")));
    // The rare card may be the last of the five, so there is time for the cards before it to turn.
    ASSERT_TRUE(game.RunUntil([] { return ScenePlays(); }, 20));
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("GachaScene"); }));
    game.RunSeconds(1.2);
    EXPECT_EQ(Plain("GachaScene/Label_Tab_Screen"), GetText("TabTheScreen"));
    EXPECT_EQ(ui.LayoutFaults("GachaScene"), "");
    SavePictures("draw-scene");
    // Taken while the scene plays, to show later that no queued step has run in the meantime.
    const size_t queuedBefore = results.QueuedCount();
    TapThroughScene();
    CompanionGachaSlot& paneCard = *Ui::Find(In("actCardResult/slot"))->Get<CompanionGachaSlot>();
    EXPECT_TRUE(paneCard.IsOpend());
    // One below the scene's grade is allowed, because a card of that grade can pose as a rare one
    // and play the scene.
    EXPECT_GE(paneCard.Grade(), notiGrade - 1);
    EXPECT_FALSE(paneCard.Info()->tableID == 0);
    EXPECT_EQ(ui.LayoutFaults(In("actCardResult")), "");
    SavePictures("draw-pane");
    {
        // The face-down cards' sparkles are drawn just behind the pane's card, above its dimmed ground.
        const Widget* paneCard = Ui::Find(In("actCardResult/Sprite_Bg"))->Get<Widget>();
        // Works on the real drawing order, since what matters is where the sparkles land between
        // the pane's ground and its card. The name `paneCard` in this block is the card's
        // background widget, not the slot above.
        const VisibleList drawn = UIParticleWidget::InDrawingOrder(CollectVisibleWidgets());
        // Searches by widget through a projection, because the list holds records and not bare
        // pointers.
        const auto card = std::ranges::find(drawn, paneCard, &VisibleWidget::widget);
        ASSERT_NE(card, drawn.end());
        size_t behind = 0;
        // Walks back from the card over the sparkles directly before it and stops at the first
        // other widget or at the start of the list.
        for (auto at = card; at != drawn.begin() && dynamic_cast<const UIParticleWidget*>((at - 1)->widget); --at) {
            const auto* sparkles = dynamic_cast<const UIParticleWidget*>((at - 1)->widget);
            EXPECT_TRUE(sparkles->isRevers);
            EXPECT_FALSE(sparkles->Particles().empty());
            ++behind;
        }
        // Counts the sparkles tied to the card anywhere in the list. If this equals the run just
        // behind the card, none was drawn elsewhere.
        const auto bound = std::ranges::count_if(drawn, [&](const VisibleWidget& one) {
            const auto* sparkles = dynamic_cast<const UIParticleWidget*>(one.widget);
            return sparkles && sparkles->parentWidget.Get() == paneCard;
        });
        // A card that has begun to turn no longer counts as face down, though its sparkles may
        // still exist, hence "at least" in the check below.
        const auto faceDown = std::ranges::count_if(
            results.UsedSlots(), [](const CompanionGachaSlot* one) { return !one->IsOpend() && !one->IsOpenStart(); });
        EXPECT_EQ(behind, static_cast<size_t>(bound)) << "all together, just behind it";
        EXPECT_GE(bound, faceDown) << "those of every card still face down";
        // Without one card still face down, the checks above could pass with nothing to look at.
        EXPECT_GE(faceDown, 1);
    }
    game.RunSeconds(1);
    EXPECT_GE(results.QueuedCount(), queuedBefore) << "nothing runs while the pane is up";
    // The pane and the grid share the same record, so comparing it finds the grid's card even when
    // two cards have the same template.
    const auto presented = paneCard.Info();
    ui.Tap(In("actCardResult/Btn_Confirm"));
    const auto faceUp = [&] {
        for (const CompanionGachaSlot* slot : results.UsedSlots()) {
            if (slot->Info() == presented) return slot->IsOpend();
        }
        return false;
    };
    EXPECT_TRUE(faceUp()) << "closing the pane turns the same card over";
    FinishCards();
    EXPECT_TRUE(Ui::IsShown(In("Btn_OneMore")));
    EXPECT_EQ(ui.LayoutFaults(F().window), "");
    SavePictures("draw-faces-up");

    // One more uses the boxes that are left; skipping turns every card over at once.
    while (me->bag.Count(F().bundleBox) > 0) {
        // Two boxes were given and one is used, so this starts at 1, and after the pass both the
        // bag and the label stand at 0.
        const int64_t left = me->bag.Count(F().bundleBox);
        ui.Tap(In("Btn_OneMore"));
        WaitForReplies();
        EXPECT_EQ(UsedItems().size(), 1u);
        EXPECT_EQ(me->bag.Count(F().bundleBox), left - 1);
        ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(In("Btn_AllOpen")); }))
            << left << Ui::IsShown(F().window) << Ui::IsShown(In("Btn_OK")) << Ui::Text("ToastMessageUI");
        EXPECT_EQ(Ui::Text(In("Label_MyCost")), FormatAmount(left - 1));
        ui.Tap(In("Btn_AllOpen"));
        ui.Tap(In("Btn_Skip"));
        EXPECT_TRUE(results.IsAllOpend());
        // Skipping opens every card at once, but a pane or scene may still be up and the end
        // buttons still to come.
        FinishCards();
    }
    EXPECT_EQ(me->bag.Count(F().bundleBox), 0);

    // With no box left, one more only says so.
    ui.Tap(In("Btn_OneMore"));
    game.RunFrames(2);
    EXPECT_TRUE(UsedItems().empty());
    // Looks for the text within the toast, as the label may hold more than this one message.
    EXPECT_NE(Ui::Text("ToastMessageUI").find(GetText("DontHaveUseMagicDollRandomCard")), std::string::npos);
    ui.Tap(In("Btn_OK"));
    EXPECT_FALSE(Ui::IsShown(F().window));

    // Everyone in the world heard of the rare draws.
    ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown("WorldNotifyUI/Obj_Msg"); }, 5));
    // The notice is compared without its markup, and only for the family's phrase, since the drawn
    // name varies.
    EXPECT_NE(Plain("WorldNotifyUI/Label_Msg").find(F().drewText), std::string::npos);
    EXPECT_EQ(F().inventory().PendingDraws().size(), (me->*F().pending).size());
}

// Takes the first pending draw through its details, its preview, one paid redraw and the keeping,
// and checks the sandbox's record after the two requests.
TEST_P(CompanionDrawJourney, APendingDrawIsRedrawnAtItsPriceAndThenKept) {
    Give(F().bundleBox, 1);
    Give(kRedrawStone, 10);
    UseBox(F().bundleBox);
    ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(F().window); }));
    OpenAll(true);
    ui.Tap(In("Btn_OK"));
    CloseCollectionNotices();
    // Copied, since the list in the sandbox changes with the redraw and the keeping while the
    // tests still need the old state.
    const std::vector<MagicDollTempInfo> pending = me->*F().pending;
    ASSERT_FALSE(pending.empty());
    const MagicDollTempInfo first = pending.front();

    // The HUD's button opens the pending draws.
    ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(F().hudButton); }));
    ui.Tap(F().hudButton);
    ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(Row(0, "Btn_Change")); }));
    game.RunFrames(2);
    EXPECT_EQ(F().companionWindow().MainTab(), CompanionUI::Exchange);
    // The panel shows one row for each draw the sandbox holds, in the same order as far as row 0
    // is concerned, which the uids of the requests confirm.
    EXPECT_EQ(F().companionWindow()._exchange->Rows().size(), pending.size());
    EXPECT_NE(Plain(Row(0, "Label_ChangeEndTime")).find("Redraw:"), std::string::npos);
    // The notices of the draw pass first.
    ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WorldNotifyUI/Obj_Msg"); }, 30));
    EXPECT_EQ(ui.LayoutFaults(F().companions), "");
    SavePictures("pending-draws");

    // The row shows the drawn one's stats and the collections that list it.
    const CompanionFamily& family = F().inventory().Family();
    // Fetched from the table, so the texts expected below come from the same row that the panel
    // should show.
    const CompanionTableData& drawn = *family.row(first._tableID);
    const std::string detail = fmt::format("{}/_exchange/PopupDetailInfo", F().companions);
    ui.Tap(Row(0, "Btn_Detail"));
    ASSERT_TRUE(Ui::IsShown(detail));
    EXPECT_EQ(Plain(detail + "/Label_Name"), StripMarkup(GetText("PopUp_Title_StatPreview", drawn.GetColorName())));
    EXPECT_EQ(Ui::Text(detail + "/Label_OptionNames"), StatLinesOf(drawn).names);
    EXPECT_EQ(Ui::Text(detail + "/Label_OptionValues"), StatLinesOf(drawn).values);
    EXPECT_FALSE(StatLinesOf(drawn).names.empty());
    EXPECT_EQ(Plain(detail + "/Label_Confirm"), GetText(family.statConfirmText));
    EXPECT_EQ(ui.LayoutFaults(detail), "");
    SavePictures("pending-draw-stats");
    ui.Tap(detail + "/Btn_Confirm");
    EXPECT_FALSE(Ui::IsShown(detail));
    EXPECT_EQ(Plain(Row(0, "Label_PreviewCollection")), GetText("Btn_Transform_CollectionView"));
    ui.Tap(Row(0, "Btn_Preview"));
    game.RunFrames(2);
    CompanionCollectionPreview& preview = family.collectionPreview();
    ASSERT_TRUE(preview.IsActiveInHierarchy());
    EXPECT_NE(Plain(preview.Object().Name() + "/Label_Heading").find(StripMarkup(drawn.GetColorName())),
              std::string::npos);
    preview.Hide();
    game.RunFrames(1);

    // A redraw at the grade's price: the new card shows alone.
    const int grade = F().inventory().Family().row(first._tableID)->Grade;
    const int64_t stones = me->bag.Count(kRedrawStone);
    ui.Tap(Row(0, "Btn_Change"));
    ASSERT_TRUE(Ui::IsShown("PopupMessageLarge"));
    ui.Tap("PopupMessageLarge/Btn_TypeD_Confirm");
    WaitForReplies();
    EXPECT_EQ(DrawsSent(F().reroll), std::vector<int64_t>{first._uid});
    // Grade 4 costs one stone and grade 5 two, so ten stones become nine or eight.
    EXPECT_EQ(me->bag.Count(kRedrawStone), stones - (grade - 3)) << "the price of the grade";
    // A redraw replaces the card in its place in the list and uses up one of its redraws.
    EXPECT_EQ((me->*F().pending).front()._retryCount, first._retryCount - 1);
    ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(F().window); }));
    EXPECT_TRUE(Results().IsSingleMode());
    EXPECT_EQ(Results().Mode(), CompanionGetUI::kGetUIMode_Gacha_Change);
    EXPECT_EQ(Plain(In("Labe_Title")), GetText("SL_GachaRetryResult"));
    EXPECT_FALSE(Ui::IsShown(In("Obj_Property")));
    OpenAll();
    EXPECT_FALSE(Ui::IsShown(In("Btn_OneMore"))) << "a redraw ends with OK alone";
    ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WorldNotifyUI/Obj_Msg"); }, 30));
    EXPECT_EQ(ui.LayoutFaults(F().window), "");
    SavePictures("redraw-result");
    ui.Tap(In("Btn_OK"));
    // Whether the row shows how many redraws remain is the family's choice, so the flag is what is
    // expected and not a fixed value.
    EXPECT_EQ(Ui::IsShown(Row(0, "Label_ChangeCount")), F().companionWindow().Family().showsRetryCount);

    // Keeping it: the row goes after its animation, and the doll or card joins the stacks.
    const int32_t kept = (me->*F().pending).front()._tableID;
    ui.Tap(Row(0, "Btn_Decide"));
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal"));
    ui.Tap("PopupMessageNormal/Btn_TypeB_Confirm");
    WaitForReplies();
    EXPECT_EQ(DrawsSent(F().keep), std::vector<int64_t>{first._uid});
    EXPECT_EQ((me->*F().pending).size(), pending.size() - 1);
    EXPECT_TRUE((me->*F().stacks).contains(kept));
    // The row leaves only when its animation has run, while the sandbox's list is already shorter.
    game.RunSeconds(1.2);
    EXPECT_EQ(F().companionWindow()._exchange->Rows().size(), pending.size() - 1);
    EXPECT_TRUE(F().inventory().CheckEqualTIDInInven(kept));
}

// Covers the two ways to get companions that do not use a draw box: a purchase in the shop and a
// chest.
TEST_P(CompanionDrawJourney, AShopDrawOffersThePurchaseAgainAndAChestGivesWithoutADraw) {
    Give(kRuby, 1000);
    const int64_t rubies = me->info._ruby;
    ASSERT_TRUE(ShopUI::Instance);
    // Opens the purchase box for the family's shop row directly, without going through the shop's
    // pages.
    ShopBuyMessageBoxUI::Instance->PushMessageBox(*ShopItemTable::GetProperty(F().shopRow));
    ui.Tap("ShopBuyMessageBoxUI/Btn_OK");
    WaitForReplies();
    ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(F().window); }));
    EXPECT_EQ(Results().Mode(), CompanionGetUI::kGetUIMode_Gacha_ShopBuy);
    EXPECT_TRUE(Results().IsSingleMode());
    // The price is 100 of the rubies on hand, and the same 100 stands on the "one more" button.
    EXPECT_EQ(me->info._ruby, rubies - 100);
    EXPECT_EQ(Ui::Text(In("Label_MyCost")), FormatAmount(rubies - 100)) << "the rubies left";
    EXPECT_EQ(Ui::Text(In("Label_BtnCost")), "100");
    OpenAll();
    ui.Tap(In("Btn_OneMore"));
    // "One more" only offers the purchase again; it is cancelled here, so no second draw is paid
    // for.
    EXPECT_TRUE(Ui::IsShown("ShopBuyMessageBoxUI"));
    ui.Tap("ShopBuyMessageBoxUI/Btn_Cancel");
    ui.Tap(In("Btn_OK"));

    // A chest gives its dolls or cards with a toast, and opens no result window.
    Give(F().chest, 1);
    UseBox(F().chest);
    game.RunFrames(3);
    EXPECT_FALSE(Ui::IsShown(F().window));
    for (const int32_t given : F().chestGives) {
        // Checked on both sides, since the sandbox's stacks and the client's inventory are filled
        // separately.
        EXPECT_TRUE((me->*F().stacks).contains(given));
        EXPECT_TRUE(F().inventory().CheckEqualTIDInInven(given));
    }
}

// Bad input: a result naming a row that the table lacks skips that card, and one without any card shows nothing.
// Then the same records as a synthesis.
TEST_P(CompanionDrawJourney, ACardOfAMissingRowIsSkipped) {
    Give(F().singleBox, 3);
    const ItemPtr box = ItemInven::Instance->GetItemInfoFromTableID(F().singleBox);
    ASSERT_TRUE(box);
    const int32_t known = F().chestGives.front();
    // 999999 is in neither family's table, while the second entry is, so the same list tests both
    // a skipped and a kept card.
    const std::vector<MagicDollInfo> stacks{{._uid = 9001, ._tableID = 999999, ._itemCount = 1},
                                            {._uid = 9002, ._tableID = known, ._itemCount = 1}};
    // Sends the result from the sandbox by hand, as a real box would not name a missing row. The
    // address of the family decides which of the two messages goes out.
    const auto tell = [&](const std::vector<MagicDollInfo>& given) {
        if (&F() == &kDolls) {
            me->Send(S2C_MagicDoll_Get_RandomBox_UseItem_Send, box->UID(), 3, given, {});
        } else {
            me->Send(S2C_TransformCard_Get_RandomBox_UseItem_Send, box->UID(), 3, given, {});
        }
        game.RunFrames(3);
    };
    // First only the unknown row, then both: the window may open only when a card is left to show.
    tell({stacks.front()});
    EXPECT_FALSE(Ui::IsShown(F().window)) << "no card, no window";
    tell(stacks);
    ASSERT_TRUE(Ui::IsShown(F().window));
    EXPECT_TRUE(Results().IsSingleMode());
    ASSERT_EQ(Results().Cards().size(), 1u);
    EXPECT_EQ(Results().Cards().front()->tableID, known);
    OpenAll();
    ui.Tap(In("Btn_OK"));

    // A synthesis of one card still lays it out among the many, and ends with OK alone.
    Results().Show_Get_Synthesis(3, stacks, {});
    game.RunFrames(2);
    EXPECT_FALSE(Results().IsSingleMode());
    EXPECT_EQ(Results().UsedSlots().size(), 1u);
    EXPECT_EQ(Plain(In("Labe_Title")), GetText("SL_SynthesisResult"));
    EXPECT_FALSE(Ui::IsShown(In("Obj_Property")));
    OpenAll();
    EXPECT_FALSE(Ui::IsShown(In("Btn_OneMore")));
}

// A draw scene that cannot be loaded ends at once: the pane still shows the card, and the cards after it turn.
TEST_P(CompanionDrawJourney, WithoutItsSceneARareCardStillComesThroughThePane) {
    Stage& stage = Stage::Get();
    const Layouts::Source source = stage.layoutSource;
    // Refuses one file and passes the others on. The old source is captured by value, because the
    // member it came from is being replaced by this very function.
    stage.layoutSource = [source](const std::string& file) -> std::optional<std::string> {
        return file == "gacha_scene.xml" ? std::nullopt : source(file);
    };
    Give(F().bundleBox, 1);
    UseBox(F().bundleBox);
    ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(F().window); }));
    ui.Tap(In("Btn_AllOpen"));
    bool sceneShown = false;
    // Polled each time, so a scene that flashed up for a moment would be remembered even if it was
    // gone when the pane came.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            sceneShown |= Ui::IsShown("GachaScene");
            return PaneShown();
        },
        20));
    EXPECT_FALSE(sceneShown);
    EXPECT_FALSE(ScenePlays());
    EXPECT_TRUE(Ui::Find(In("actCardResult/slot"))->Get<CompanionGachaSlot>()->IsOpend());
    FinishCards();
    stage.layoutSource = source;
    TakeErrors("gacha_scene");
}

// The cover rule, with the scene's grade 4 and a rate of 30: a grade-3 card poses as a rare one three times in ten, a
// rare one hides under the plain cover three times in ten and turns special when it is opened, a grade-2 card never.
TEST_P(CompanionDrawJourney, TheCoverRuleDressesTheCardsAroundTheScenesGrade) {
    CompanionGetUI& results = Results();
    // The odds expected below hold for this grade only, so another one stops the test here.
    ASSERT_EQ(results.NotiGrade(), 4);
    const std::vector<MagicDollInfo> rare{{._uid = 1, ._tableID = F().byGrade[3]}};
    results.Show_Get_RandomBox_UseItem(F().singleBox, rare, {});
    game.RunFrames(2);
    CompanionGachaSlot& card = *Ui::Find(In("GachaSlot_Single"))->Get<CompanionGachaSlot>();
    // Each `SetSlotData` rolls the cover anew, so a thousand calls on one slot measure how often a
    // row gets the special cover.
    const auto specials = [&](int32_t tableID) {
        int special = 0;
        for (int i = 0; i < 1000; ++i) {
            card.SetSlotData(results, std::make_shared<CompanionDrawInfo>(CompanionDrawInfo{.tableID = tableID}));
            special += card.IsFxShow();
        }
        return special;
    };
    EXPECT_EQ(specials(F().byGrade[0]), 0);
    // About 300 of 1000 are expected, with a spread of roughly 14.5, so the margin of 60 is some
    // four spreads wide and a chance failure is rare.
    EXPECT_NEAR(specials(F().byGrade[1]), 300, 60);
    EXPECT_NEAR(specials(F().byGrade[2]), 700, 60);
    EXPECT_NEAR(specials(F().byGrade[3]), 700, 60);

    // A rare card under the plain cover turns special when it is opened, and pauses for its lightning.
    do {
        // Rolls until the plain cover comes up, which happens about three times in ten for a rare
        // card.
        card.SetSlotData(results, results.Cards().front());
    } while (card.IsFxShow());
    // Held by reference, so the name read after the tap is the one the same sprite has then.
    const Sprite& cover = *Ui::Find(In("GachaSlot_Single/Sprite_Cover"))->Get<Sprite>();
    EXPECT_EQ(cover.SpriteName(), F().companionWindow().Family().plainCover);
    ui.Tap(In("GachaSlot_Single"));
    game.RunFrames(2);
    EXPECT_TRUE(card.IsFxShow());
    EXPECT_EQ(cover.SpriteName(), F().companionWindow().Family().specialCover);
    EXPECT_TRUE(Ui::IsShown(In("GachaSlot_Single/Obj_LightningEffect[2]"))) << "grade 5";
    // 1.2 seconds fall inside the pause; the wait after it then catches the scene that follows.
    game.RunSeconds(1.2);
    EXPECT_FALSE(ScenePlays()) << "the pause lasts a second and a half";
    ASSERT_TRUE(game.RunUntil([] { return ScenePlays(); }, 3));
    FinishCards();
}

// Two rare cards tapped at once: the second waits for the first's scene and its pane, and a tenth of a second more.
TEST_P(CompanionDrawJourney, ASecondRareCardWaitsForTheFirstsSceneAndPane) {
    CompanionGetUI& results = Results();
    // Grades 5 and 4 both reach the scene's grade, so each card needs a scene of its own.
    const std::vector<MagicDollInfo> rare{{._uid = 1, ._tableID = F().byGrade[3]},
                                          {._uid = 1, ._tableID = F().byGrade[2]}};
    results.Show_Get_RandomBox_UseItem(F().singleBox, rare, {});
    game.RunFrames(2);
    ASSERT_EQ(results.UsedSlots().size(), 2u);
    // Both wear the special cover, so that neither pauses for lightning.
    for (CompanionGachaSlot* card : results.UsedSlots()) {
        while (!card->IsFxShow()) card->SetSlotData(results, card->Info());
    }
    ui.Tap(In("GachaSlot_Multi[0]"));
    ui.Tap(In("GachaSlot_Multi[1]"));
    ASSERT_TRUE(game.RunUntil([] { return ScenePlays(); }, 3));
    // The first card's step has left the queue and is playing; the one that remains is the second
    // card's.
    ASSERT_TRUE(game.RunUntil([&] { return results.QueuedCount() == 1; }, 3)) << "the second waits";
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("GachaScene/Button_Skip"); }));
    ui.Tap("GachaScene/Button_Skip");
    ASSERT_TRUE(game.RunUntil([&] { return PaneShown() && !ScenePlays(); }));
    game.RunSeconds(1);
    EXPECT_EQ(results.QueuedCount(), 1u) << "nor while the pane is up";
    ui.Tap(In("actCardResult/Btn_Confirm"));
    // One frame is shorter than the tenth of a second, so the second card must still be queued.
    game.RunFrames(1);
    EXPECT_EQ(results.QueuedCount(), 1u) << "a tenth of a second after the pane";
    ASSERT_TRUE(game.RunUntil([] { return ScenePlays(); }, 1));
    EXPECT_EQ(results.QueuedCount(), 0u);
    FinishCards();
}

// Refusals on the client: no redraw left, no price for the grade, and the time over, when keeping still works.
TEST_P(CompanionDrawJourney, ARedrawIsRefusedWithoutRedrawsPriceOrTimeButKeepingStaysOpen) {
    // Both values of `rare` are the grade-4 rows of their family, which do have a price; `common`
    // has none.
    const int32_t rare = F().chestGives.front() == 1 ? 4 : 101, common = F().chestGives.front();
    const std::vector<MagicDollTempInfo> draws{
        {._uid = 8001, ._tableID = rare, ._retryCount = 0, ._retryEndSeconds = 600},
        {._uid = 8002, ._tableID = common, ._retryCount = 5, ._retryEndSeconds = 600},
        {._uid = 8003, ._tableID = rare, ._retryCount = 5, ._retryEndSeconds = 0},
    };
    // Set on the sandbox's side as well as sent to the client, because the keep request below is
    // answered from the sandbox's own list.
    me->*F().pending = draws;
    if (&F() == &kDolls) {
        me->Send(S2C_MagicDollTempInven_Send, draws);
    } else {
        me->Send(S2C_TransformCard_TempInven_Send, draws);
    }
    game.RunFrames(3);
    F().companionWindow().ShowType(CompanionUI::Exchange);
    game.RunFrames(3);
    ASSERT_EQ(F().companionWindow()._exchange->Rows().size(), 3u);
    // A reference to the panel's live list, so its size and entries follow the changes made
    // further down.
    const auto& rows = F().companionWindow()._exchange->Rows();

    EXPECT_FALSE(rows[0].CanChange()) << "no redraw left";
    if (F().companionWindow().Family().showsRetryCount) {
        EXPECT_EQ(Plain(Row(0, "Label_ChangeCount")), "(0/5)");
    }
    // The click is given to the button itself and not through a tap, so the refusal is reached on
    // a row whose redraw is off.
    rows[0].Object().Find("Btn_Change")->Get<Button>()->Click();
    EXPECT_NE(Ui::Text("ToastMessageUI").find(GetText("kMagicDollTemp_Change_RetryCountOver")), std::string::npos);
    // Lets the toast go, so that the next check reads the text of its own refusal.
    game.RunSeconds(2.5);
    ui.Tap(Row(1, "Btn_Change"));
    EXPECT_NE(Ui::Text("ToastMessageUI").find(GetText("kMagicDollTemp_Change_CantGrade")), std::string::npos);
    EXPECT_FALSE(Ui::IsShown("PopupMessageLarge"));
    game.RunSeconds(2.5);
    EXPECT_EQ(Plain(Row(2, "Label_ChangeEndTime")), GetText("MDChangeTimeEnd"));
    EXPECT_FALSE(rows[2].CanChange());
    EXPECT_TRUE(rows[2].CanDecide());
    EXPECT_TRUE(DrawsSent(F().reroll).empty());

    ui.Tap(Row(2, "Btn_Decide"));
    ui.Tap("PopupMessageNormal/Btn_TypeB_Confirm");
    EXPECT_FALSE(rows[2].CanDecide()) << "off until the row goes";
    const CompanionExchange& panel = *F().companionWindow()._exchange;
    // The row starts to leave once the keeping is answered, and the next tap has to fall within
    // that time.
    ASSERT_TRUE(game.RunUntil([&] { return panel.IsChangeAni(); }, 1));
    EXPECT_EQ(DrawsSent(F().keep), std::vector<int64_t>{8003});
    // While its row goes, keeping another waits.
    ui.Tap(Row(1, "Btn_Decide"));
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal"));
    game.RunSeconds(1.2);
    // Only the kept row is gone; the second tap opened no question and left its draw pending.
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_TRUE((me->*F().stacks).contains(rare));
}

// Nothing in the game opens the stand-alone list of pending dolls; it shows the same rows as the doll window.
TEST_P(CompanionDrawJourney, TheStandAlonePendingWindowListsThePendingDolls) {
    // The window exists for dolls alone, so the card instance is skipped and not failed.
    if (&F() != &kDolls) GTEST_SKIP() << "dolls only";
    Give(F().bundleBox, 1);
    UseBox(F().bundleBox);
    ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(F().window); }));
    OpenAll(true);
    ui.Tap(In("Btn_OK"));
    CloseCollectionNotices();
    ui.Tap("InventoryUI/Btn_Close");
    MagicDollChangeUI::Instance->Show();
    game.RunFrames(3);
    EXPECT_EQ(MagicDollChangeUI::Instance->Rows().size(), me->pendingDolls.size());
    ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WorldNotifyUI/Obj_Msg"); }, 30));
    EXPECT_EQ(ui.LayoutFaults("MagicDollChangeUI"), "");
    SavePictures("pending-window");
    // Read before the reply, which takes the draw out of the sandbox's list.
    const int64_t kept = me->pendingDolls.front()._uid;
    ui.Tap("MagicDollChangeUI/Table_MagicDollList/Res_MagicDollChangeSlotUI#0/Btn_Decide");
    ui.Tap("PopupMessageNormal/Btn_TypeB_Confirm");
    WaitForReplies();
    EXPECT_EQ(DrawsSent(F().keep), std::vector<int64_t>{kept});
    // The window is told of the keeping directly here; this starts the removal of its row.
    MagicDollChangeUI::Instance->MagicDollTemp_Confirm(kept);
    game.RunSeconds(1.2);
    EXPECT_EQ(MagicDollChangeUI::Instance->Rows().size(), me->pendingDolls.size());
    ui.Tap("MagicDollChangeUI/Btn_Close");
    EXPECT_FALSE(Ui::IsShown("MagicDollChangeUI"));
}

// The parameters are the addresses of the two constants, which the tests compare to tell the
// families apart.
INSTANTIATE_TEST_SUITE_P(Families, CompanionDrawJourney, testing::Values(&kDolls, &kCards),
                         [](const auto& info) { return std::string(info.param->name); });

// The seals of the draw scene take the colours of the card's grade.
TEST(GachaSceneColours, TheUnlocksFollowTheGrade) {
    // Indexed by grade, so entry 0 is a filler. Each other entry holds the colours for the grade
    // below, the grade itself and the one above: grade 4 asks for 3, 4 and 5 and gets 0, 1, 2.
    const std::vector<std::vector<int>> firstByGrade{{0}, {0}, {0}, {0, 0, 1}, {0, 1, 2}, {1, 2, 3}, {2, 3, 2}};
    for (int grade = 1; grade <= 6; ++grade) {
        std::vector<int> first;
        for (int a = grade - 1; a <= grade + 1; ++a) first.push_back(GachaSceneManager::UnlockAColour(a));
        // Grades 1 and 2 give the same colour three times, which is folded into the single 0 that
        // the table has for them.
        if (grade <= 2) first.erase(std::unique(first.begin(), first.end()), first.end());
        EXPECT_EQ(first, firstByGrade[grade]) << grade;
    }
    // Here the index is the grade less one: grades 1 to 3 share colour 0, and grades 4, 5 and 6
    // get 1, 2 and 3.
    const int second[] = {0, 0, 0, 1, 2, 3};
    for (int grade = 1; grade <= 6; ++grade) EXPECT_EQ(GachaSceneManager::UnlockBColour(grade), second[grade - 1]);
}

}  // namespace
}  // namespace vosk::test
