/*
 * Plays the collection book and the collection preview of the doll and card windows against the
 * sandbox, through taps on the interface. The fixture gives the player the companions that a
 * `Book` names and waits until the client lists them; each test then opens the family's window and
 * compares what it shows with that `Book`. Requests gather in `heard` and are taken out as they
 * are checked, so one check covers what was sent since the last. The completed collections can be
 * read off the book only after the owned companions have been registered.
 */
#include "companions/collection/CompanionCollection.h"
#include "companions/collection/CompanionCollectionPreview.h"
#include "companions/collection/CompanionCollectionTables.h"
#include "companions/data/CompanionTables.h"
#include "companions/inventory/CharacterTransformInven.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/inventory/MagicDollInven.h"
#include "companions/window/CharacterTransformUI.h"
#include "companions/window/MagicDollUI.h"
#include "engine/render/Renderer.h"
#include "foundation/tables/TableCatalog.h"
#include "foundation/tables/TableSet.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TableText.h"
#include "ui/shared/Messages.h"
#include "wire/CompanionMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// One family's book as the sample content fills it.
struct Book {
    // Doubles as the suffix of the test's name and the prefix of its pictures, so it has to stay
    // unique and free of spaces and punctuation.
    const char* name;
    // Chooses the inventory, the window, the table and the completion check; a wrong value here
    // pairs one family's data with the other's singletons.
    bool isDoll;
    const char* window;
    const char* hudButton;
    // The request type that `Sent` picks out of the heard packets for this family.
    PacketType registration;
    /// Given to the player; `owned[0]` is the one the window selects first.
    std::vector<int32_t> owned;
    /// The name searched, and the collections that list it, incomplete first.
    const char* searchText;
    // Ends with the one completed collection among them, because the complete tab is later
    // expected to leave just `searched.back()`.
    std::vector<int32_t> searched;
    /// The registrations the owned ones ask for: collection and slot.
    std::vector<std::pair<int32_t, uint8_t>> requests;
    /// Every collection, incomplete ones first, then by id; and how many are complete.
    std::vector<int32_t> order;
    // Counts from the end of `order`, so the first completed collection is `order[order.size() -
    // complete]`.
    int complete;
    /// A collection that lists none, complete from the start, and the bonus it would grant; 0 for none.
    int32_t emptyCollection;
    OptionTypeEnum emptyBonus;
    /// The collections that list `owned[0]`, incomplete first, and a bonus filter with what it leaves.
    std::vector<int32_t> preview;
    const char* bonusName;
    std::vector<int32_t> withBonus;
    /// A collection that names a template the table lacks, and the tile it hides; 0 for none.
    int32_t missingCollection;
    // Counted from 0 within the collection's row of tiles, and read only when `missingCollection`
    // is not 0.
    size_t missingTile;
};

// GoogleTest finds this by argument lookup when it prints a parameter, so a failure shows the
// family's name instead of the bytes of the struct.
void PrintTo(const Book& book, std::ostream* out) { *out << book.name; }

// Twelve collections with three complete give a progress of 25.00 percent and three pages, the
// last of which holds 7 and 12. The requests for slots 0 and 1 of collection 1 are what completes
// it.
const Book kDollBook{
    .name = "Dolls",
    .isDoll = true,
    .window = "MagicDollUI",
    .hudButton = "Btn_MagicDoll",
    .registration = PacketType::protocol_C2S_MagicDoll_Collection_Regist_Recv,
    .owned = {2, 1},
    .searchText = "Moss Slime",
    .searched = {5, 9, 1},
    .requests = {{1, 1}, {5, 1}, {9, 0}, {1, 0}, {5, 0}, {7, 0}, {10, 0}},
    .order = {2, 3, 4, 5, 6, 8, 9, 10, 11, 1, 7, 12},
    .complete = 3,
    .emptyCollection = 12,
    .emptyBonus = eOption_MaxHp,
    .preview = {5, 9, 1},
    .bonusName = "Defense",
    .withBonus = {4, 5, 8},
    .missingCollection = 10,
    .missingTile = 1,
};

// Seven collections with one complete give 14.29 percent and two pages, the last of which holds 7
// and 4. The zeros for the empty and the missing collection switch those two checks off.
const Book kCardBook{
    .name = "Cards",
    .isDoll = false,
    .window = "CharacterTransformUI",
    .hudButton = "Btn_Transform",
    .registration = PacketType::protocol_C2S_TransformCard_Collection_Regist_Recv,
    .owned = {105, 103},
    .searchText = "Bone Archer",
    .searched = {1, 7, 4},
    .requests = {{1, 1}, {4, 0}, {7, 2}, {3, 1}, {4, 1}, {7, 4}},
    .order = {1, 2, 3, 5, 6, 7, 4},
    .complete = 1,
    .emptyCollection = 0,
    .emptyBonus = eOption_None,
    .preview = {3, 7, 4},
    .bonusName = "Defense",
    .withBonus = {2, 6},
    .missingCollection = 0,
    .missingTile = 0,
};

class CompanionCollectionJourney : public SandboxJourney, public ::testing::WithParamInterface<Book> {
protected:
    void SetUp() override {
        SandboxJourney::SetUp();
        // A fatal failure in the base `SetUp` returns only from that function, so without this
        // check the code below would go on and use `me`.
        if (HasFatalFailure()) return;
        sandbox::Director director(game.GetSandbox().GetWorld(), *me);
        for (const int32_t id : GetParam().owned) {
            if (GetParam().isDoll) {
                director.GiveDoll(id);
            } else {
                director.GiveCard(id);
            }
        }
        // The gifts are made in the sandbox's world; the client then asks for its full list, and
        // the wait below ends when it holds as many stacks as were given.
        if (GetParam().isDoll) {
            MagicDollInven::Instance->Send_C2S_MagicDollItemInven();
        } else {
            CharacterTransformInven::Instance->Send_C2S_TransformItemInven();
        }
        ASSERT_TRUE(game.RunUntil([this] { return Inventory().Items().size() == GetParam().owned.size(); }));
        // Lets the toasts of the arrival and the gifts run out, and then drops them with the
        // requests heard so far, so that the tests count only their own.
        game.RunSeconds(4);
        TakeToasts();
        heard.clear();
    }

    CompanionInven& Inventory() const {
        if (GetParam().isDoll) return *MagicDollInven::Instance;
        return *CharacterTransformInven::Instance;
    }
    CompanionUI& Window() const {
        if (GetParam().isDoll) return *MagicDollUI::Instance;
        return *CharacterTransformUI::Instance;
    }
    CompanionCollection& Collection() const { return *Window()._collection; }
    // Builds the path of a widget inside the book: `Btn_Next` becomes
    // `MagicDollUI/_collection/Btn_Next` for the dolls.
    std::string Path(std::string_view name) const { return fmt::format("{}/_collection/{}", GetParam().window, name); }

    // Reads the ids of the current page in row order. Rows that are inactive or carry no table row
    // are passed over, so a short last page gives a short list.
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> ids;
        for (const Ref<CompanionCollectionSlot>& row : Collection().Rows()) {
            if (row->IsActive() && row->Row()) ids.push_back(row->Row()->ID);
        }
        return ids;
    }
    // Gives null when the collection is not on the page shown, which lets a caller page on until
    // it turns up.
    CompanionCollectionSlot* ShownRow(int32_t id) const {
        for (const Ref<CompanionCollectionSlot>& row : Collection().Rows()) {
            if (row->IsActive() && row->Row() && row->Row()->ID == id) return row.Get();
        }
        return nullptr;
    }
    /// The notices of completed collections.
    void CloseNotices() {
        // Several collections can complete together, so this goes on until no notice is left, with
        // two frames after each tap for the next one to appear.
        while (Ui::IsShown("PopupMission")) {
            ui.Tap("PopupMission/Btn_Close");
            game.RunFrames(2);
        }
    }
    // Takes the packets out of `heard`, so a second call reports only what was sent after the
    // first.
    std::vector<CPacket> Sent(PacketType type) { return TakeRequests(heard, type); }
    void SaveBoth(std::string_view name) { TakePictures(game, fmt::format("{}-{}", GetParam().name, name)); }
};

/// Every material of the model is black: the figure of one not registered.
bool IsSilhouette(const UICharacter& model) {
    // Stays false for a model without renderers or materials, so an empty figure does not pass as
    // a silhouette.
    bool any = false;
    for (Renderer* renderer : model.Object().GetAllInChildren<Renderer>()) {
        for (const MaterialPtr& material : renderer->Materials()) {
            const Color color = material->GetColor();
            // One coloured channel on one material settles it; the alpha is not looked at.
            if (color.r != 0 || color.g != 0 || color.b != 0) return false;
            any = true;
        }
    }
    return any;
}

// Follows one long session: register, open the book, page, change tabs, search, filter, look at
// models, reopen. Each part leaves the book unfiltered on the "all" tab, and the next part depends
// on that.
TEST_P(CompanionCollectionJourney, OwnedOnesRegisterAndTheBookFiltersSearchesAndPages) {
    const Book& book = GetParam();
    // The owned ones fill every slot that lists them, one request each, without waiting.
    Inventory().CollectionAllCheck();
    game.RunFrames(2);
    std::vector<std::pair<int32_t, uint8_t>> requested;
    for (CPacket& packet : Sent(book.registration)) {
        // The payload is a four-byte collection id, a one-byte slot and an eight-byte uid, which
        // makes 13 bytes.
        EXPECT_EQ(packet.getSize(), CPacket::_headerSize + 13);
        // Cards are decoded with the doll message's layout too, so this holds only while both
        // requests carry the same fields in the same order.
        const auto [tableID, slot, uid] = Decode(C2S_MagicDoll_Collection_Regist_Recv, packet);
        // `at` throws for a slot outside the collection, so a bad slot fails the test instead of
        // reading past the members.
        const int32_t member = book.isDoll ? MagicDollCollectionTable::GetProperty(tableID)->Members.at(slot)
                                           : TransformCollectionTable::GetProperty(tableID)->Members.at(slot);
        EXPECT_EQ(uid, Inventory().GetItemFromTableID(member)->_info._uid) << "the stack of the slot's template";
        requested.emplace_back(tableID, slot);
    }
    // Both lists are sorted because the order of the requests does not matter. They stay vectors,
    // so a slot asked for twice would still show as a difference.
    std::ranges::sort(requested);
    std::vector<std::pair<int32_t, uint8_t>> expected = book.requests;
    std::ranges::sort(expected);
    EXPECT_EQ(requested, expected);
    MyCharacterInfo& info = *MyCharacterInfo::Instance;
    // A pointer to the family's member function, so that the checks below can be written once as
    // `(info.*complete)(id)`.
    const auto complete = book.isDoll ? &MyCharacterInfo::CheckMagicDollCollectionComplete
                                      : &MyCharacterInfo::CheckTransformCollectionComplete;
    // Waits for the first completed collection in the book's order: index 12 - 3 = 9 is collection
    // 1 for the dolls, and index 7 - 1 = 6 is collection 4 for the cards.
    ASSERT_TRUE(game.RunUntil([&] { return (info.*complete)(book.order[book.order.size() - book.complete]); }));
    game.RunFrames(5);
    // Repeats are answered with the whole mask and change nothing.
    Inventory().CollectionAllCheck();
    game.RunFrames(2);
    EXPECT_TRUE(Sent(book.registration).empty()) << "filled slots are not asked for again";
    CloseNotices();
    if (book.emptyCollection) {
        // It counts as complete but grants its bonus only once the server keeps a record of it.
        EXPECT_TRUE((info.*complete)(book.emptyCollection));
        EXPECT_FALSE(info.GetMagicDollCollectionInfo(book.emptyCollection));
        // Adds the bonus up by hand from the collections that are complete and also have a record,
        // which leaves the empty one out; the game's own total must agree.
        int32_t granted = 0;
        for (const int32_t id : book.order) {
            const auto* row = MagicDollCollectionTable::GetProperty(id);
            if (!info.GetMagicDollCollectionInfo(id) || !(info.*complete)(id)) continue;
            for (const OptionInfo& option : row->OptionList) {
                if (option.OptionType == book.emptyBonus) granted += option.OptionValue;
            }
        }
        EXPECT_EQ(info.GetMagicDollCollectionOption(book.emptyBonus), granted);
    }

    ui.Tap("Btn_ExtendMenu");
    ui.Tap(fmt::format("Obj_ExtendMenu/{}", book.hudButton));
    ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(book.window); }));
    ui.Tap(fmt::format("{}/Toggle_MainTab[2]", book.window));
    game.RunFrames(2);
    ASSERT_TRUE(Collection().IsActive());
    EXPECT_FALSE(Window()._list->IsActive());
    EXPECT_EQ(Collection().Completion(), CompanionCollection::ALL);
    EXPECT_EQ(Collection().FilterList().size(), book.order.size());
    // The minimum keeps the end iterator inside `order` for a book shorter than one page.
    EXPECT_EQ(Shown(), std::vector(book.order.begin(), book.order.begin() + std::min<size_t>(5, book.order.size())));
    const int total = static_cast<int>(book.order.size());
    EXPECT_EQ(Ui::Text(Path("Label_Progress")),
              GetText(book.isDoll ? "MagicDoll_Collection_Progress" : "Transform_Collection_Progress",
                      fmt::format("{:.2f}", book.complete * 100.0 / total), book.complete, total));
    EXPECT_NE(Ui::Text(Path("Label_OptionNames")), "") << "the bonuses of the complete ones";
    EXPECT_EQ(ui.LayoutFaults(book.window), "");
    SaveBoth("collection-book");

    // Pages of five; the next button stays and answers on the last page.
    EXPECT_FALSE(Ui::IsShown(Path("Btn_Prev")));
    ASSERT_TRUE(Ui::IsShown(Path("Btn_Next")));
    // Rounds up: 12 collections give 16 / 5 = 3 pages, and 7 give 11 / 5 = 2.
    const size_t pages = (book.order.size() + 4) / 5;
    for (size_t p = 1; p < pages; ++p) {
        ui.Tap(Path("Btn_Next"));
        EXPECT_TRUE(Ui::IsShown(Path("Btn_Prev")));
        EXPECT_TRUE(Ui::IsShown(Path("Btn_Next")));
    }
    EXPECT_EQ(Shown(), std::vector(book.order.begin() + 5 * (pages - 1), book.order.end()));
    // The label counts pages from 1 while `Page()` counts from 0, so the last page reads `pages`
    // here and `pages - 1` below.
    EXPECT_EQ(Ui::Text(Path("Label_Page")), GetText("Label_Page", pages));
    ui.Tap(Path("Btn_Next"));
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Collection_LastPage"));
    EXPECT_EQ(Collection().Page(), static_cast<int>(pages - 1));
    ui.Tap(Path("Btn_Prev"));
    EXPECT_EQ(Collection().Page(), static_cast<int>(pages - 2));

    // The complete tab, then the incomplete one.
    ui.Tap(Path("Toggle_Tab#2"));
    // The whole tail fits on one page, so `Shown` sees every completed collection; the page number
    // falls back to 0 with the tab.
    EXPECT_EQ(Shown(), std::vector(book.order.end() - book.complete, book.order.end()));
    EXPECT_EQ(Collection().Page(), 0);
    ui.Tap(Path("Toggle_Tab#1"));
    EXPECT_EQ(Collection().FilterList().size(), book.order.size() - book.complete);

    // The name search keeps to a tab change; the bonus filter narrows it.
    ui.Tap(Path("Toggle_Tab#0"));
    ui.Type(Path("Input_SearchName"), book.searchText);
    ui.Tap(Path("Btn_Search"));
    ASSERT_TRUE(Ui::IsShown("PopupItemSearchList"));
    // Choosing a name from the list is what applies the search; the button only offers the names
    // that match.
    ui.Tap("PopupItemSearchList/Res_ItemSearchListNameSlotUI#0");
    EXPECT_EQ(Shown(), book.searched);
    EXPECT_EQ(Ui::Text(Path("Input_SearchName")), book.searchText);
    ui.Tap(Path("Toggle_Tab#2"));
    EXPECT_EQ(Shown(), std::vector{book.searched.back()});
    ui.Tap(Path("Toggle_Tab#0"));
    ui.Type(Path("Input_SearchName"), "");
    ui.Tap(Path("Btn_Search"));
    EXPECT_EQ(TakeToasts(),
              GetText(book.isDoll ? "NoticeMessage_Pet_EnterPetName" : "NoticeMessage_Transform_EnterTransformName"));
    EXPECT_EQ(Collection().FilterList().size(), book.order.size()) << "an empty search clears it";
    ui.Tap(Path("Btn_OptionFilter"));
    ASSERT_TRUE(Ui::IsShown(Path("Obj_OptionList")));
    EXPECT_EQ(ui.LayoutFaults(Path("Obj_OptionList")), "");
    SaveBoth("collection-bonus-filter");
    ui.TapText(book.bonusName);
    EXPECT_FALSE(Ui::IsShown(Path("Obj_OptionList")));
    EXPECT_EQ(Ui::Text(Path("Label_OptionFilter")), book.bonusName);
    std::vector<int32_t> withBonus = Shown();
    // `withBonus` is kept by id while the book puts incomplete ones first, so this compares which
    // collections are left and not their order.
    std::ranges::sort(withBonus);
    EXPECT_EQ(withBonus, book.withBonus);
    ui.Tap(Path("Btn_OptionFilter"));
    ui.Tap(Path("Btn_AllOption"));
    EXPECT_EQ(Collection().FilterList().size(), book.order.size());

    // A collection that names a missing template hides that tile.
    if (book.missingCollection) {
        while (!ShownRow(book.missingCollection)) ui.Tap(Path("Btn_Next"));
        // Collection 10 stands at index 7 of the dolls' order, so one tap on the next button
        // reaches it.
        const auto& tiles = ShownRow(book.missingCollection)->Tiles();
        EXPECT_TRUE(tiles[0]->IsActive());
        EXPECT_FALSE(tiles[book.missingTile]->IsActive());
        // Going to another tab and back returns the book to its first page, where `order[0]` is
        // looked up next.
        ui.Tap(Path("Toggle_Tab#1"));
        ui.Tap(Path("Toggle_Tab#0"));
    }

    // A tapped tile shows its model: registered in colour, not registered black; the switch returns to the bonuses.
    CompanionCollectionSlot* row = ShownRow(book.order[0]);
    ASSERT_TRUE(row);
    // The first tile is open in both books: nothing registers in doll collection 2, and card
    // collection 1 gets only its slot 1.
    ui.Tap(*row->Tiles()[0]);
    EXPECT_FALSE(Collection().IsOptionPanelShown());
    EXPECT_TRUE(Ui::IsShown(Path("Obj_ModelPanel")));
    EXPECT_NE(Ui::Text(Path("Label_ModelName")), "");
    ASSERT_TRUE(Collection().Model());
    EXPECT_TRUE(IsSilhouette(*Collection().Model())) << "its first slot is not registered";
    EXPECT_EQ(ui.LayoutFaults(book.window), "");
    SaveBoth("collection-model");
    ui.Tap(Path("Toggle_Tab#2"));
    // Fetched after the tab change, because the completed collections stand on a later page of the
    // "all" tab.
    CompanionCollectionSlot* done = ShownRow(book.order[book.order.size() - book.complete]);
    ASSERT_TRUE(done);
    ui.Tap(*done->Tiles()[0]);
    ASSERT_TRUE(Collection().Model());
    EXPECT_FALSE(IsSilhouette(*Collection().Model())) << "a registered slot shows its colours";
    ui.Tap(Path("Toggle_Tab#0"));
    ui.Tap(Path("Btn_ShowOption"));
    EXPECT_TRUE(Collection().IsOptionPanelShown());
    EXPECT_TRUE(Ui::IsShown(Path("Obj_OptionPanel")));

    // Reopening the book clears the filters.
    ui.Tap(fmt::format("{}/Toggle_MainTab[0]", book.window));
    EXPECT_FALSE(Collection().IsActive());
    ui.Tap(fmt::format("{}/Toggle_MainTab[2]", book.window));
    EXPECT_EQ(Collection().FilterList().size(), book.order.size());
    EXPECT_EQ(Ui::Text(Path("Input_SearchName")), "");
}

// Opens the preview from the info panel of the selected companion. Registering first matters,
// since the count label has to show one completed collection.
TEST_P(CompanionCollectionJourney, ThePreviewListsTheCollectionsOfOneTemplateWithTilesThatCannotBeTapped) {
    const Book& book = GetParam();
    Inventory().CollectionAllCheck();
    game.RunFrames(10);
    CloseNotices();
    ui.Tap("Btn_ExtendMenu");
    ui.Tap(fmt::format("Obj_ExtendMenu/{}", book.hudButton));
    ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(book.window); }));
    game.RunFrames(2);
    CompanionCollectionPreview& preview = Window().Family().collectionPreview();
    const CompanionTableData* selected = Window()._info->Selected();
    ASSERT_TRUE(selected);
    ASSERT_EQ(selected->ID, book.owned[0]) << "the highest owned one is selected";
    ui.Tap(fmt::format("{}/_info/Btn_Preview", book.window));
    ASSERT_TRUE(preview.IsActive());
    EXPECT_EQ(preview.TableListID(), book.preview);
    EXPECT_EQ(preview.ShownRows(), book.preview.size());
    const std::string name = preview.Object().Name();
    // One of the three collections is complete in both books: 1 for the dolls and 4 for the cards.
    EXPECT_EQ(Ui::Text(name + "/Label_Count"), fmt::format("1/{}", book.preview.size()));
    EXPECT_FALSE(Ui::IsShown(name + "/Btn_Next")) << "one page";
    for (const CompanionCollectionSlot* row : preview.Rows()) {
        for (const CompanionCardSlot* tile : row->Tiles()) {
            if (tile->IsActive()) {
                EXPECT_EQ(tile->Type(), CompanionCardSlot::kCollectionSlot);
            }
        }
    }
    // Its tiles are icons only: a tap shows no model in the book.
    ui.Tap(*preview.Rows()[0].Tiles()[0]);
    EXPECT_FALSE(Collection().Model());
    EXPECT_EQ(ui.LayoutFaults(name), "");
    SaveBoth("collection-preview");
    ui.Tap(name + "/Btn_Close");
    EXPECT_FALSE(preview.IsActive());
}

// Replaces the sample table with eleven collections, one more than a page holds, to get a second
// page with a single row.
TEST_P(CompanionCollectionJourney, ThePreviewPagesByTenWithTheNextButtonWrappingRound) {
    const Book& book = GetParam();
    const std::string table = book.isDoll ? "MagicDollCollectionTable" : "TransformCollectionTable";
    std::vector<std::string> rows;
    for (int id = 1; id <= 11; ++id) {
        // Each row lists `owned[0]` in its first slot, so all eleven belong in the preview. For
        // the dolls the third reads ID 3, Name "Set 3" and MagicDollID_1 2.
        rows.push_back(fmt::format("ID='{0}' Name='Set {0}' {1}_1='{2}'", id,
                                   book.isDoll ? "MagicDollID" : "TransformID", book.owned[0]));
    }
    // Loaded before the window is opened, so that the preview is filled from these rows.
    ASSERT_TRUE(TableCatalog::Load(TableSet::Client(), table, TableText(table, rows)));
    ui.Tap("Btn_ExtendMenu");
    ui.Tap(fmt::format("Obj_ExtendMenu/{}", book.hudButton));
    ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(book.window); }));
    game.RunFrames(2);
    CompanionCollectionPreview& preview = Window().Family().collectionPreview();
    const std::string name = preview.Object().Name();
    ui.Tap(fmt::format("{}/_info/Btn_Preview", book.window));
    ASSERT_TRUE(preview.IsActive());
    ASSERT_EQ(preview.TableListID().size(), 11u);
    // Checks everything that depends on the page: its number from 0, the label from 1, the next
    // button on both pages and the previous one only past the first.
    const auto expectPage = [&](int page, size_t shown) {
        EXPECT_EQ(preview.Page(), page);
        EXPECT_EQ(preview.ShownRows(), shown);
        EXPECT_EQ(Ui::Text(name + "/Label_Page"), GetText("Label_Page", page + 1));
        EXPECT_TRUE(Ui::IsShown(name + "/Btn_Next")) << "on every page";
        EXPECT_EQ(Ui::IsShown(name + "/Btn_Prev"), page != 0);
    };
    expectPage(0, 10);
    EXPECT_EQ(ui.LayoutFaults(name), "");
    ui.Tap(name + "/Btn_Next");
    expectPage(1, 1);
    // The eleventh entry, index 10, comes first on the second page.
    EXPECT_EQ(preview.Rows()[0].Row()->ID, preview.TableListID()[10]);
    ui.Tap(name + "/Btn_Prev");
    expectPage(0, 10);
    ui.Tap(name + "/Btn_Next");
    ui.Tap(name + "/Btn_Next");
    expectPage(0, 10);
}

// The lambda turns the book's name into the test's suffix; GoogleTest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(Families, CompanionCollectionJourney, ::testing::Values(kDollBook, kCardBook),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vosk::test
