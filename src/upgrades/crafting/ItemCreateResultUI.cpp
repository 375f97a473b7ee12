/*
 * Shows the outcome of a craft as covered units that the player turns over one by one, all in
 * turn, or at once. ItemCreateResultUI::Show takes the recipe and the result codes from
 * ItemCreateUI, so both must be in place before it is called. It spreads the units over pages and
 * counts successes, failures and refusals. Each way of opening goes through OnClick_TouchScreen,
 * which moves _openCount forward and brings up the totals after the last unit. The refund list and
 * the other result row work separately from this sequence.
 */
#include "upgrades/crafting/ItemCreateResultUI.h"

#include "foundation/sdk/AttributionManager.h"
#include "foundation/sound/ClickSound.h"
#include "foundation/sound/SoundManager.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/ItemAtlas.h"
#include "items/data/ItemTable.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/shared/DragScrollSlotPanel.h"
#include "ui/shared/Messages.h"
#include "upgrades/crafting/ItemCreateTables.h"
#include "upgrades/crafting/ItemCreateUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"

namespace vosk {
namespace {

// Show places units by this number and OnClick_TouchScreen turns pages by it, so both must go on
// sharing it.
constexpr int kUnitsPerPage = 10;
// The pause between two units while all are opened in turn.
constexpr double kRevealSeconds = 0.2;
constexpr char kSkipRoutine[] = "skipAnimation";

constexpr ResultText kCancelToasts[] = {
    {kItem_Create_Result_MaterialItemLock, "kItem_Create_Result_MaterialItemLock"},
    {kItem_Create_Result_NotEnoughMaterialItem, "kItem_Create_Result_NotEnoughMaterialItem"},
    {kItem_Create_Result_InventoryFull, "kItem_Create_Result_InventoryFull"},
    {kItem_Create_Result_CreateTimeOver, "kItem_Create_Result_CreateTimeOver"},
    {kItem_Create_Result_CreateCountOver, "kItem_Create_Result_CreateCountOver"},
};

void PlayUISound(bool playSound, std::string_view name) {
    if (playSound) SoundManager::Instance->PlaySoundUI(name);
}

/// The marketing events of a crafted product of the two highest grades.
void ReportGrade(const ItemTableData& product) {
    AttributionManager* events = AttributionManager::Instance;
    if (!events) return;
    if (product.Grade == 7) {
        if (product.IsWeapon()) events->Event_MakeMythWeapon();
        if (product.IsArmor()) events->Event_MakeMythArmor();
        if (product.IsAccesorry()) events->Event_MakeMythAccessory();
    } else if (product.Grade == 6) {
        if (product.IsWeapon()) events->Event_MakeLegentWeapon();
        if (product.IsArmor()) events->Event_MakeLegendArmor();
    }
}

}  // namespace

// A crafted unit.

void ItemCreateSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_Fx, Sprite_Grade, Sprite_BG, Sprite_Icon, Label_Enchant, Label_Count, SL_Success, SL_Fail,
                SL_Cancel, Obj_Info);
}

// Prepares a unit without giving its result away: the code is only stored, the three result labels
// are hidden, and the effect covers the rest until ShowItem.
void ItemCreateSlotUI::Set(const ItemTableData& product, int16_t result, int32_t count) {
    _result = result;
    Label_Count->SetText(Format("{0}", count));
    // A count of one is left unwritten.
    Label_Count->Object().SetActive(count != 1);
    SL_Success->Object().SetActive(false);
    SL_Fail->Object().SetActive(false);
    SL_Cancel->Object().SetActive(false);
    Sprite_Grade->SetSpriteName(Format("Slot_Grade_{0}", product.Grade));
    Sprite_Icon->SetSprite(GetItemSubTypeAtlas(product), product.IconID);
    Label_Enchant->SetText(product.Enchant > 0 ? Format("+{0}", product.Enchant) : "");
    ShowEffect();
}

// HideEffect reverses each of these four visual changes. Anything added here needs its counterpart
// there, or an opened unit would stay partly covered.
void ItemCreateSlotUI::ShowEffect() {
    _isShown = false;
    Sprite_Grade->SetAlpha(0.01f);
    Sprite_BG->SetAlpha(0.01f);
    Obj_Info->SetActive(false);
    Obj_Fx->SetActive(true);
}

void ItemCreateSlotUI::HideEffect() {
    Sprite_Grade->SetAlpha(1);
    Sprite_BG->SetAlpha(1);
    Obj_Info->SetActive(true);
    Obj_Fx->SetActive(false);
}

// Success and failure have labels of their own; any other code is shown as a cancelled unit. With
// playSound false the unit opens silently, as OnClick_Skip needs when it opens many at once.
void ItemCreateSlotUI::ShowItem(bool playSound) {
    HideEffect();
    _isShown = true;
    if (_result == kItem_Create_Result_Success) return ShowSuccessObj(playSound);
    if (_result == kItem_Create_Result_Fail) return ShowFailObj(playSound);
    ShowCancelObj(playSound);
}

void ItemCreateSlotUI::ShowSuccessObj(bool playSound) {
    SL_Success->SetText(GetText("SL_Success"));
    SL_Success->Object().SetActive(true);
    PlayUISound(playSound, "sfx_uiItemcreate_open_success");
}

void ItemCreateSlotUI::ShowFailObj(bool playSound) {
    SL_Fail->SetText(GetText("SL_Fail"));
    SL_Fail->Object().SetActive(true);
    PlayUISound(playSound, "sfx_uiItemcreate_open_fail");
}

// The toast does not depend on playSound, so a refusal is still explained when units are opened
// silently.
void ItemCreateSlotUI::ShowCancelObj(bool playSound) {
    SL_Cancel->SetText(GetText("CancelButton"));
    SL_Cancel->Object().SetActive(true);
    PlayUISound(playSound, "sfx_uiItemcreate_open_deny");
    // Codes past the refusals the window names, 7 and 8 included, read as an invalid request.
    ToastResult(kCancelToasts, _result, "kItem_Create_Result_InvalidAccess");
}

// The result window.

void ItemCreateResultUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Success_Count, Label_Fail_Count, Label_CantProgress_Count, Button_TouchScreen, Obj_AllOpen,
                Obj_Skip, Obj_BtnConfirm, Obj_LabelResult, SL_TouchScreen, dragScrollPanel, Grid_ResultList, Grid_Page,
                Res_ItemCreateResultSlotUI);
    VOSK_METHODS(OnClick_CloseButton, OnClick_TouchScreenSound, OnClick_AllOpen, OnClick_Skip);
}

void ItemCreateResultUI::OnCreate() {
    Instance = this;
    // One row list for each grid of the scene, with its rows created under that grid. The number
    // of grids thus sets how many pages of results there can be.
    _pages.resize(Grid_Page.size());
    for (size_t page = 0; page < Grid_Page.size(); ++page)
        _pages[page].Bind(Res_ItemCreateResultSlotUI, Grid_Page[page]->Object());
    SetActive(false);
}

int ItemCreateResultUI::Page() const { return dragScrollPanel->Page(); }

void ItemCreateResultUI::Show() {
    // A reveal still running from an earlier showing would otherwise go on to open the new units.
    StopAllRoutines();
    Obj_AllOpen->SetActive(true);
    Obj_BtnConfirm->SetActive(false);
    Obj_Skip->SetActive(false);
    Button_TouchScreen->SetActive(true);
    ClearRows();
    WindowUI::Show();
    _successCount = _failCount = _cantProgressCount = 0;

    const ItemCreateUI& window = *ItemCreateUI::Instance;
    const ItemCreateTableData* recipe = window._currentCreateItemData;
    // Without a recipe or its product the list stays empty, and the first touch goes straight to
    // the totals.
    const ItemTableData* product = recipe ? ItemTable::GetProperty(recipe->ItemTID) : nullptr;
    if (product) {
        for (const int16_t result : window._itemCreateResults) {
            // The list's size before adding is the index of the new unit: units 0 to 9 go to page
            // 0, and unit 10 gives 10 / 10 = page 1.
            const size_t page = _resultList.size() / kUnitsPerPage;
            // The grids limit the list: with three of them, at most 30 units are shown and
            // counted.
            if (page >= _pages.size()) break;
            ItemCreateSlotUI& row = _pages[page].Add();
            row.Set(*product, result, recipe->ItemCount);
            // The pages hold the rows; this list refers to the same rows in the order of the
            // results, so one running index can open them across pages.
            _resultList.emplace_back(&row);
            if (result == kItem_Create_Result_Success) {
                ++_successCount;
            } else if (result == kItem_Create_Result_Fail) {
                ++_failCount;
            } else {
                ++_cantProgressCount;
            }
            ReportGrade(*product);
        }
    }
    // A sound that the scene gives the first unit's effect plays once.
    if (!_resultList.empty() && _resultList[0]->Obj_Fx) {
        if (auto* sound = _resultList[0]->Obj_Fx->Get<ClickSound>()) sound->Play();
    }
    dragScrollPanel->ResetPosition();
    for (const Ref<TableLayout>& grid : Grid_Page) grid->Reposition();
    Label_Success_Count->SetText(Format("{0}", _successCount));
    Label_Fail_Count->SetText(Format("{0}", _failCount));
    Label_CantProgress_Count->SetText(Format("{0}", _cantProgressCount));
    Obj_LabelResult->SetActive(false);
    SL_TouchScreen->SetActive(true);
    // Both the number of units already opened and the index of the next one to open.
    _openCount = 0;
}

// The list that refers to the rows is emptied before the pages drop the rows themselves.
void ItemCreateResultUI::ClearRows() {
    _resultList.clear();
    for (RowList<ItemCreateSlotUI>& page : _pages) page.Clear();
}

void ItemCreateResultUI::Hide() {
    // The reveal routine walks _resultList, so it is stopped before the rows are cleared.
    StopAllRoutines();
    ClearRows();
    WindowUI::Hide();
}

// Opens the next unit, if one is left. A button tap, the timed reveal and the skip all use this
// step, so the page, the index and the final state are handled in one place.
void ItemCreateResultUI::OnClick_TouchScreen(bool playSound) {
    const int count = static_cast<int>(_resultList.size());
    if (_openCount < count) {
        // The page turns only while another unit follows the one turned over.
        if (_openCount + 1 < count) {
            // With 25 units, index 9 gives page 0 and index 10 gives page 1, so the panel moves
            // before the eleventh unit opens. The comparison with the current page also brings the
            // panel back if the player has dragged it elsewhere.
            const int page = std::max(_openCount, 1) / kUnitsPerPage;
            if (page != dragScrollPanel->Page()) dragScrollPanel->MovePage(page);
        }
        _resultList[_openCount]->ShowItem(playSound);
        ++_openCount;
    }
    // Tested again after the step above, so the touch that opens the last unit also shows the
    // totals and the confirm button. An empty list gets here at its first touch.
    if (_openCount >= count) {
        Button_TouchScreen->SetActive(false);
        SL_TouchScreen->SetActive(false);
        Obj_AllOpen->SetActive(false);
        Obj_LabelResult->SetActive(true);
        Obj_BtnConfirm->SetActive(true);
        Obj_Skip->SetActive(false);
    }
}

// Hides the touch area so that taps do not mix with the timed reveal, and offers the skip button
// instead. Once everything is open it does nothing.
void ItemCreateResultUI::OnClick_AllOpen() {
    if (_openCount >= static_cast<int>(_resultList.size())) return;
    Obj_AllOpen->SetActive(false);
    Obj_BtnConfirm->SetActive(false);
    Button_TouchScreen->SetActive(false);
    Obj_Skip->SetActive(true);
    StopAllRoutines();
    StartRoutine(skipAnimation(), kSkipRoutine);
}

Routine ItemCreateResultUI::skipAnimation() {
    while (_openCount < static_cast<int>(_resultList.size())) {
        OnClick_TouchScreen(true);
        // No pause follows the last unit: three units take two pauses, 0.4 seconds in all.
        if (_openCount < static_cast<int>(_resultList.size())) co_await Seconds(kRevealSeconds);
    }
}

// Ends the timed reveal and opens the remaining units in one go without their sounds, then plays a
// single sound for the whole craft.
void ItemCreateResultUI::OnClick_Skip() {
    StopRoutine(kSkipRoutine);
    // Runs at least once, so the final state of the buttons is set even if no unit was left to
    // open.
    do {
        OnClick_TouchScreen(false);
    } while (_openCount < static_cast<int>(_resultList.size()));
    const auto any = [&](int16_t code) {
        return std::ranges::any_of(_resultList, [&](const Ref<ItemCreateSlotUI>& row) { return row->_result == code; });
    };
    // The best result among all units decides: one success among nine failures plays the success
    // sound, and failures mixed with refusals play the failure sound. The refusal sound is left
    // for a craft with neither.
    SoundManager::Instance->PlaySoundUI(any(kItem_Create_Result_Success) ? "sfx_uiItemcreate_open_success"
                                        : any(kItem_Create_Result_Fail)  ? "sfx_uiItemcreate_open_fail"
                                                                         : "sfx_uiItemcreate_open_deny");
}

// A refund row.

void ItemFailedReturnSlotUI::Declare(ClassInfo& type) { VOSK_FIELDS(_itemSlotUI, Label_ItemName, Label_Count); }

// The slot is filled with a count of 1, and the real refund amount is written in the label beside
// it.
void ItemFailedReturnSlotUI::SetSlot(const ItemCreateRefundItem& refund, ScrollView* scrollView) {
    _itemSlotUI->ShowTemplate(refund.RefundItemID, 1, scrollView);
    _itemSlotUI->SetButtonClickEvent(&OnClickDetail);
    _itemSlotUI->SetButton();
    // Taken after ShowTemplate, which gives the slot its item. If there is none, the name stays
    // blank.
    info = _itemSlotUI->_item;
    Label_ItemName->SetText(info ? info->GetName() : std::string());
    Label_Count->SetText(GetText("PopUp_Guide_FailReturnCount", FormatAmount(refund.RefundItemCount)));
}

void ItemFailedReturnSlotUI::OnClickDetail(ItemSlotUI& slot) {
    if (slot._item) ItemDetailInfoUI::Instance->Show(slot._item, true);
}

// The refund list.

void ItemCreateFailedReturnUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(ScrollView_List, Table_List, Res_ItemFailedReturnSlotUI);
    VOSK_METHODS(OnClick_Confirm);
}

void ItemCreateFailedReturnUI::OnCreate() {
    Instance = this;
    _slotList.Bind(Res_ItemFailedReturnSlotUI, Table_List->Object());
    SetActive(false);
}

void ItemCreateFailedReturnUI::ShowUI(const ItemCreateTableData& data) {
    WindowUI::Show();
    // The window is reused for different recipes, so the rows of the last one are removed before
    // the refunds of this one are added.
    _slotList.Clear();
    for (const ItemCreateRefundItem& refund : data.RefundItemList) _slotList.Add().SetSlot(refund, ScrollView_List);
    Table_List->Reposition();
    ScrollView_List->ResetPosition();
}

void ItemCreateFailedReturnUI::Hide() { WindowUI::Hide(); }

// The other result row.

void ItemCreateResultSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_ItemIcon, Label_ItemName, SL_Success, SL_Fail, SL_CantProgress, Label_CantProgress, Obj_Success,
                Obj_Fail, Obj_CantProgress);
}

void ItemCreateResultSlotUI::OnStart() {
    SL_Success->SetText(GetText("SL_Success"));
    SL_Fail->SetText(GetText("SL_Fail"));
    SL_CantProgress->SetText(GetText("SL_CantProgress"));
}

// Stores the result with all marks hidden; nothing of it is seen until Show is called.
void ItemCreateResultSlotUI::SetSlot(const ItemTableData& itemTableData, int16_t result, ScrollView* scrollView) {
    (void)scrollView;  // drags inside a list's rows scroll it anyway
    Sprite_ItemIcon->SetSprite(GetItemSubTypeAtlas(itemTableData), itemTableData.IconID);
    Label_ItemName->SetText(itemTableData.GetName());
    Obj_Success->SetActive(false);
    Obj_Fail->SetActive(false);
    Obj_CantProgress->SetActive(false);
    _result = result;
}

void ItemCreateResultSlotUI::Show() {
    Object().SetActive(true);
    switch (_result) {
        case kItem_Create_Result_Success:
            StartRoutine(ShowMark(Obj_Success));
            return;
        case kItem_Create_Result_Fail:
            StartRoutine(ShowMark(Obj_Fail));
            return;
        // These two codes leave the row without any mark.
        case kItem_Create_Result_LevelLow:
        case kItem_Create_Result_LevelHigh:
            return;
        default:
            // The range is checked before the cast, since the text key below is the enumerator's
            // name and a code outside the enum has none.
            if (_result < 0 || _result > kItem_Create_Result_InvalidAccess) return;
            Obj_CantProgress->SetActive(true);
            Label_CantProgress->SetText(GetText(EnumName(static_cast<Item_Create_Result>(_result))));
    }
}

void PopupFailedReturnWindowUI::Declare(ClassInfo&) {}

// The mark is taken by value, so the routine keeps its own reference across the waits. It appears
// two frame ends and a fixed step after the row is activated, and it is tested again because it
// may be gone by then.
Routine ItemCreateResultSlotUI::ShowMark(Ref<SceneObject> mark) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    co_await NextFixedStep();
    if (mark) mark->SetActive(true);
}

}  // namespace vosk
