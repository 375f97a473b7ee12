/*
 * Loads two widgets straight into the interface fixture, calls their methods by hand and reads the
 * outcome back through object paths. The result row is reused for one code after another, so each
 * SetSlot also has to clear what the code before it left on show.
 */
#include "engine/text/Markup.h"
#include "items/data/ItemTable.h"
#include "tests/support/Ui.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/shared/Messages.h"
#include "upgrades/crafting/ItemCreateResultUI.h"
#include "upgrades/crafting/ItemCreateTables.h"

namespace vosk::test {
namespace {

// Pieces that nothing in the game places or opens.
using ItemCreateRows = InterfaceTest;

TEST_F(ItemCreateRows, TheOtherResultRowMarksItsResultAMomentAfterItShows) {
    ItemCreateResultSlotUI& row = Load<ItemCreateResultSlotUI>();
    game.RunFrames();
    const ItemTableData& sword = *ItemTable::GetProperty(20102);
    const auto shows = [](std::string_view mark) {
        return Ui::IsShown(fmt::format("ItemCreateResultSlotUI/{}", mark));
    };

    // Code 0 is the success. SetSlot fills in the name, while the mark waits for Show and a few
    // frames.
    row.SetSlot(sword, 0, nullptr);
    EXPECT_EQ(StripMarkup(Ui::Text("ItemCreateResultSlotUI/Label_ItemName")), "Iron Sword");
    row.Show();
    EXPECT_FALSE(shows("Obj_Success"));
    game.RunFrames(3);
    EXPECT_TRUE(shows("Obj_Success"));
    EXPECT_EQ(Ui::Text("ItemCreateResultSlotUI/SL_Success"), GetText("SL_Success"));

    row.SetSlot(sword, 1, nullptr);
    // Nothing has called Show since the success mark appeared, so it is SetSlot itself that hides
    // it.
    EXPECT_FALSE(shows("Obj_Success"));
    row.Show();
    game.RunFrames(3);
    EXPECT_TRUE(shows("Obj_Fail"));

    // The refusals name their reason at once; levels and unknown codes show no mark.
    for (const int16_t code : {2, 3, 4, 5, 6, 9}) {
        row.SetSlot(sword, code, nullptr);
        row.Show();
        // No frames run between Show and this check, so a mark that came with a delay would fail
        // here.
        ASSERT_TRUE(shows("Obj_CantProgress")) << code;
        EXPECT_EQ(Ui::Text("ItemCreateResultSlotUI/Label_CantProgress"),
                  GetText(EnumName(static_cast<Item_Create_Result>(code))));
    }
    // The three frames give a late mark time to appear before its absence is checked.
    for (const int16_t code : {7, 8, 10, -1}) {
        row.SetSlot(sword, code, nullptr);
        row.Show();
        game.RunFrames(3);
        EXPECT_FALSE(shows("Obj_CantProgress") || shows("Obj_Success") || shows("Obj_Fail")) << code;
    }
}

TEST_F(ItemCreateRows, TheEmptyRefundWindowOpensToNothingAndCloses) {
    PopupFailedReturnWindowUI& window = Load<PopupFailedReturnWindowUI>();
    window.SetActive(true);
    window.Show();
    // The window was made active by hand above. Show leaves that state alone, while Hide does
    // clear it.
    EXPECT_TRUE(window.IsActive()) << "showing changes nothing";
    window.Hide();
    EXPECT_FALSE(window.IsActive());
}

}  // namespace
}  // namespace vosk::test
