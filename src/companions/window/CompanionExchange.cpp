/*
 * Shows the pending draws as rows, in the companion window's panel and in a stand-alone window,
 * both built on CompanionChangeRows. A row keeps only its family and uid and looks its draw up in
 * the inventory whenever it needs it, so a row whose draw has gone does nothing. Its buttons open
 * popups, and confirming one sends the request. A kept draw comes back through a confirm method,
 * which takes the row away in a routine. The panel also holds the lists of uids from which the
 * rows read their marks.
 */
#include "companions/window/CompanionExchange.h"

#include <algorithm>

#include "companions/collection/CompanionCollectionPreview.h"
#include "companions/data/CompanionTables.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/inventory/CompanionInven.h"
#include "companions/window/CompanionPanels.h"
#include "companions/window/CompanionUI.h"
#include "foundation/util/SystemUtil.h"
#include "network/Network.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Tween.h"

namespace vosk {
namespace {

/// The re-rolls that a pending draw starts with.
constexpr int kRetryCountMax = 5;

bool Contains(const std::vector<int64_t>& uids, int64_t uid) { return std::ranges::count(uids, uid) > 0; }

/// The marks live on the family's window panel, wherever the rows are shown.
const CompanionExchange* PanelOf(const CompanionFamily& family) {
    const CompanionUI& window = family.window();
    return window._exchange.Get();
}

}  // namespace

// The stat preview.

void CompanionStatPreview::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Name, Label_OptionNames, Label_OptionValues, Label_Confirm);
    VOSK_METHODS(OnClick_Confirm);
}

void CompanionStatPreview::OnCreate() { SetActive(false); }

// The family supplies the caption, so this has to run before the preview is first shown.
void CompanionStatPreview::SetUp(const CompanionFamily& family) { Label_Confirm->SetTextKey(family.statConfirmText); }

void CompanionStatPreview::Show(const CompanionTableData* tableData) {
    if (!tableData) return;
    WindowUI::Show();
    Label_Name->SetText(GetText("PopUp_Title_StatPreview", tableData->GetColorName()));
    const CompanionStatLines lines = StatLinesOf(*tableData);
    Label_OptionNames->SetText(lines.names);
    Label_OptionValues->SetText(lines.values);
}

// One row.

void CompanionChangeSlot::Declare(ClassInfo& type) {
    VOSK_FIELDS(_mdSlotUI, Label_ChangeCount, Label_ChangeEndTime, Label_PreviewCollection, SL_BtnExchange,
                SL_BtnDecide, Btn_Change, Btn_Decide, Obj_RedDot, Sprite_RedDot);
    VOSK_METHODS(OnClick_Btn_Change, OnClick_Btn_Decide, OnClick_Btn_Preview, OnClick_Btn_Detail);
}

// The result points into the inventory's list, so use it at once and don't store it. It is null
// before SetSlot and after the draw has left the list.
const MagicDollTempInfo* CompanionChangeSlot::Info() const {
    if (!_family) return nullptr;
    const auto& draws = _family->inventory().PendingDraws();
    const auto found = std::ranges::find(draws, _uid, &MagicDollTempInfo::_uid);
    return found == draws.end() ? nullptr : &*found;
}

// The two flags and the look of the buttons change together here, so CanChange and CanDecide match
// what the player sees.
void CompanionChangeSlot::SetButtons(bool canChange, bool canDecide) {
    _canChange = canChange;
    _canDecide = canDecide;
    SystemUtil::SetButtonEnable(Btn_Change, canChange);
    SystemUtil::SetButtonEnable(Btn_Decide, canDecide);
}

// Family and uid are stored first because Info needs both. The captions are set even when the draw
// is no longer there; the card is not.
void CompanionChangeSlot::SetSlot(const CompanionFamily& family, int64_t uid, ScrollView* scrollView) {
    _family = &family;
    _uid = uid;
    SL_BtnExchange->SetTextKey(family.rerollCaption);
    SL_BtnDecide->SetTextKey(family.keepCaption);
    Label_PreviewCollection->SetTextKey("Btn_Transform_CollectionView");
    Label_ChangeCount->SetActive(family.showsRetryCount);
    // A reused row starts with both buttons on. UpdateInfo below then takes the re-roll away again
    // if no tries or no time are left.
    SetButtons(true, true);
    const MagicDollTempInfo* info = Info();
    if (!info) return;
    _mdSlotUI->SetSlotInfo(family.window(), CompanionCardSlot::kChangeSlot, info->_tableID, 1, false, scrollView,
                           false);
    UpdateInfo();
}

// Sets the whole card again and not just the numbers, because the draw under the same uid can have
// another table ID by now.
void CompanionChangeSlot::UpdateInfo() {
    const MagicDollTempInfo* info = Info();
    if (!info) return;
    _mdSlotUI->SetSlotInfo(_family->window(), CompanionCardSlot::kChangeSlot, info->_tableID, 1, false, nullptr, false);
    _mdSlotUI->SetIconOnly();
    _mdSlotUI->SetLabelCount(GetText("Exchange_RemainCount", int{info->_retryCount}));
    // With three re-rolls left this reads "(3/5)".
    Label_ChangeCount->SetText(Format("({0}/{1})", int{info->_retryCount}, kRetryCountMax));
    // Only the re-roll goes off at zero; the keep button stays as it was. Nothing here turns the
    // re-roll back on, only SetSlot does.
    if (info->_retryCount <= 0 && _canChange) SetButtons(false, _canDecide);
    UpdateRedDot();
    // Fills in the time at once, without waiting for the next update.
    OnUpdate();
}

bool CompanionChangeSlot::IsNewMarkShown() const { return Obj_RedDot->IsActive(); }

bool CompanionChangeSlot::IsCollectionMarkShown() const { return Sprite_RedDot->IsActive(); }

// Both marks follow the panel's uid lists, so whoever changes a list has to call this for the row
// to show it. Without a family or a panel both marks go off.
void CompanionChangeSlot::UpdateRedDot() {
    const CompanionExchange* panel = _family ? PanelOf(*_family) : nullptr;
    Obj_RedDot->SetActive(panel && Contains(panel->_Newuid, _uid));
    Sprite_RedDot->SetActive(panel && Contains(panel->_NewuidForCollection, _uid));
}

// Only displays the seconds stored in the draw; it does not count them down. At zero or below, the
// end text replaces the time and the re-roll goes off. The test of _canChange means that the
// buttons are set once and not again with each update.
void CompanionChangeSlot::OnUpdate() {
    const MagicDollTempInfo* info = Info();
    if (!info) return;
    if (info->_retryEndSeconds > 0) {
        Label_ChangeEndTime->SetText(
            GetText("MDChangeTimeSeconds", SystemUtil::TimeString(static_cast<double>(info->_retryEndSeconds))));
        return;
    }
    Label_ChangeEndTime->SetText(GetText("MDChangeTimeEnd"));
    // Keeping stays possible when the time is over.
    if (_canChange) SetButtons(false, _canDecide);
}

// Checks that a re-roll is possible and has a price before it asks the player. Info is null
// without a family, so _family can be used once that check has passed.
void CompanionChangeSlot::OnClick_Btn_Change() {
    const MagicDollTempInfo* info = Info();
    if (!info) return;
    if (info->_retryCount <= 0) {
        Toast("kMagicDollTemp_Change_RetryCountOver");
        return;
    }
    const CompanionTableData* row = _family->row(info->_tableID);
    if (!row) return;
    // The price depends on the family's kind, the grade and the tries left. A grade 4 card with
    // three tries left looks for the entry of its kind with 4 and 3. No entry means that this
    // grade can't be re-rolled.
    const RetryTableData* cost = RetryTable::GetRetryData(_family->retryKind, row->Grade, info->_retryCount);
    if (!cost) {
        Toast("kMagicDollTemp_Change_CantGrade");
        return;
    }
    // The family holds a pointer to the popup's member function, so the same call below serves
    // dolls and cards.
    if (!PopupMessageLarge::Instance) return;
    (*PopupMessageLarge::Instance.*_family->showRerollPopup)({
        .title = GetText(_family->rerollTitle),
        .question = GetText("PopUp_Notice_ExchangeCheck"),
        .notice1 = GetText("PopUp_Guide_ExchangeCaution01"),
        .notice2 = GetText(_family->rerollCaution),
        .tableID = info->_tableID,
        .retryID = cost->ID,
        .paymentTID = cost->CostItem_Id,
        .cost = cost->CostItem_Count,
        .remainingCount = info->_retryCount,
        .confirm =
            [self = Ref(this)] {
                // The row may have gone while the popup was open, so the reference is tested
                // before the request is sent.
                if (self) self->Send_Temp_Change();
            },
    });
}

const CompanionTableData* CompanionChangeSlot::Row() const {
    const MagicDollTempInfo* info = Info();
    return info ? _family->row(info->_tableID) : nullptr;
}

void CompanionChangeSlot::OnClick_Btn_Preview() {
    if (const CompanionTableData* row = Row()) _family->collectionPreview().Show(*row);
}

// The stat preview belongs to the panel and is shared by its rows, so without a panel nothing
// opens.
void CompanionChangeSlot::OnClick_Btn_Detail() {
    const CompanionExchange* panel = _family ? PanelOf(*_family) : nullptr;
    if (const CompanionTableData* row = Row(); row && panel) panel->DetailInfo().Show(row);
}

void CompanionChangeSlot::Send_Temp_Change() { Network::Request(_family->reroll, _uid); }

void CompanionChangeSlot::OnClick_Btn_Decide() {
    const CompanionExchange* panel = _family ? PanelOf(*_family) : nullptr;
    // While the panel takes a row away, a click on keep is dropped and not stored; the player has
    // to click again afterwards.
    if (panel && panel->IsChangeAni()) return;
    const MagicDollTempInfo* info = Info();
    if (!info) return;
    const CompanionTableData* row = _family->row(info->_tableID);
    if (!row) return;
    const std::string text = Format("{0}\n\n{1}", GetText("PopUp_Notice_ConfirmationCheck", row->GetColorName()),
                                    GetText(_family->keepGuide));
    const std::string title = GetText(_family->keepTitle);
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kConfirm, .title = title, .text = text, .confirm = [self = Ref(this)] {
             // Nothing is sent until the player confirms, and by then the row may have gone.
             if (self) self->Send_Temp_Confirm();
         }});
}

void CompanionChangeSlot::Send_Temp_Confirm() {
    // The buttons stay off until the row is taken away.
    SetButtons(false, false);
    Network::Request(_family->keep, _uid);
}

// The rows.

void CompanionChangeRows::Bind(Component& owner, const Ref<CompanionChangeSlot>& rowTemplate, TableLayout& table,
                               ScrollView& scrollView) {
    // Bind has to come before Rebuild and Remove, which use these pointers unchecked. They are not
    // owned here, so the table, the scroll view and the owner must outlive the rows.
    _owner = &owner;
    _rows.Bind(rowTemplate, table.Object());
    _table = &table;
    _scrollView = &scrollView;
}

// Throws the old rows away and makes new ones, so pointers from Find don't survive it. The table
// is laid out before the scroll view goes back to its start, since the position depends on the new
// layout.
void CompanionChangeRows::Rebuild(const CompanionFamily& family) {
    _rows.Clear();
    for (const MagicDollTempInfo& draw : family.inventory().PendingDraws()) {
        _rows.Add().SetSlot(family, draw._uid, _scrollView);
    }
    _table->Reposition();
    _scrollView->ResetPosition();
}

// Null when no row has this uid, which the callers take as nothing to do.
CompanionChangeSlot* CompanionChangeRows::Find(int64_t uid) const {
    for (size_t i = 0; i < _rows.size(); ++i) {
        if (_rows[i].UID() == uid) return &_rows[i];
    }
    return nullptr;
}

void CompanionChangeRows::UpdateSlotInfo(int64_t uid) {
    if (CompanionChangeSlot* row = Find(uid)) row->UpdateInfo();
}

// The owner runs the routine and not the row, because the row is removed halfway through and the
// layout and the flag still have to be put right after that.
RoutineHandle CompanionChangeRows::Remove(Ref<CompanionChangeSlot> row) {
    return _owner->StartRoutine(TakeAway(std::move(row)));
}

Routine CompanionChangeRows::TakeAway(Ref<CompanionChangeSlot> row) {
    _isChangeAni = true;
    SceneObject& body = *row->Object().Find("Body");
    TweenPosition::Begin(body, static_cast<float>(kRemovalSeconds), body.LocalPosition() + Vec3{0, -100, 0});
    TweenAlpha::Begin(body, static_cast<float>(kRemovalSeconds), 0);
    // The slide and the fade take half a second and the wait a full one, so both are over before
    // the row is removed.
    co_await Seconds(kRemovalHold);
    // Matched by address and not by index, because the list may have changed during the wait.
    _rows.RemoveIf([&](const CompanionChangeSlot& slot) { return &slot == row.Get(); });
    _table->Reposition();
    _scrollView->ResetPosition();
    RefreshMarks();
    // Cleared last, so keeping another draw becomes possible only after the remaining rows have
    // closed up.
    _isChangeAni = false;
}

void CompanionChangeRows::RefreshMarks() const {
    for (size_t i = 0; i < _rows.size(); ++i) _rows[i].UpdateRedDot();
}

// The panel.

void CompanionExchange::Declare(ClassInfo& type) {
    VOSK_FIELDS(PopupDetailInfo, SL_Title, Label_Value, SL_Tip, ScrollView_MagicDollList, Table_MagicDollList,
                Res_MagicDollChangeSlotUI);
}

void CompanionExchange::OnCreate() {
    _rows.Bind(*this, Res_MagicDollChangeSlotUI, *Table_MagicDollList, *ScrollView_MagicDollList);
    SL_Title->SetTextKey("Confirmation_WaitingList");
}

// Has to run before Show, which reads the family through _window.
void CompanionExchange::SetUp(CompanionUI& window) {
    _window = &window;
    SL_Tip->SetTextKey(window.Family().exchangeTip);
    PopupDetailInfo->SetUp(window.Family());
}

void CompanionExchange::Show() {
    SetActive(true);
    PopupDetailInfo->Hide();
    // A removal that was cut off before its end would leave this flag set, and then no row could
    // be kept.
    _rows._isChangeAni = false;
    _rows.Rebuild(_window->Family());
    Label_Value->SetText(std::to_string(_rows.Rows().size()));
    // Marks the list as seen, which lets the next RedDotHide clear the new marks.
    _bisView = true;
}

void CompanionExchange::Hide() {
    SetActive(false);
    _rows._isChangeAni = false;
    RedDotHide();
    // Only families that ask for it have their HUD button checked again here.
    if (_window && _window->Family().exchangeHideRefreshesHud && MainUI::Instance) _window->Family().checkHudButton();
}

// Works once for each showing, as the exchange resets the flag. Only the new marks are cleared;
// the uids in _NewuidForCollection stay.
void CompanionExchange::RedDotHide() {
    if (!std::exchange(_bisView, false)) return;
    _Newuid.clear();
    _rows.RefreshMarks();
    if (_window) _window->HideRedDot(CompanionUI::Exchange);
}

void CompanionExchange::Temp_Confirm(int64_t uid) {
    CompanionChangeSlot* row = _rows.Find(uid);
    if (row && IsActiveInHierarchy()) {
        StartRoutine(RemoveRow(Ref(row)));
    } else if (row) {
        // Hidden, the row goes at once; the next showing rebuilds the list anyway.
        _rows.Rows().RemoveIf([&](const CompanionChangeSlot& slot) { return &slot == row; });
    }
    // The message appears whether or not a row was found, since the draw has been kept either way.
    Toast(_window->Family().keptText);
}

// Waits for the removal to end, because the count and the tab's mark have to be taken from the
// rows that remain.
Routine CompanionExchange::RemoveRow(Ref<CompanionChangeSlot> row) {
    co_await _rows.Remove(std::move(row)).Ended();
    Label_Value->SetText(std::to_string(_rows.Rows().size()));
    if (CheckRedDotType(CheckType_ObjRedDot)) {
        _window->ShowRedDot(CompanionUI::Exchange);
    } else {
        _window->HideRedDot(CompanionUI::Exchange);
    }
}

void CompanionExchange::UpdateSlotInfo(int64_t uid) { _rows.UpdateSlotInfo(uid); }

// Only reads the lists again, so the uid must have left _NewuidForCollection before this call or
// the mark stays.
void CompanionExchange::HideCollectionRedDot(int64_t uid) {
    if (CompanionChangeSlot* row = _rows.Find(uid)) row->UpdateRedDot();
}

// Asks the rows and not the uid lists, so a uid without a row doesn't count. Types other than the
// two marks give false.
bool CompanionExchange::CheckRedDotType(CheckType type) const {
    const auto& rows = _rows.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (type == CheckType_ObjRedDot && rows[i].IsNewMarkShown()) return true;
        if (type == CheckType_SpriteRedDot && rows[i].IsCollectionMarkShown()) return true;
    }
    return false;
}

// The stand-alone window.

void MagicDollChangeUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(ScrollView_MagicDollList, Table_MagicDollList, Res_MagicDollChangeSlotUI);
    VOSK_METHODS(OnClick_Btn_Close);
}

void MagicDollChangeUI::OnCreate() {
    _rows.Bind(*this, Res_MagicDollChangeSlotUI, *Table_MagicDollList, *ScrollView_MagicDollList);
    SetActive(false);
}

void MagicDollChangeUI::Show() {
    _rows._isChangeAni = false;
    WindowUI::Show();
    // This window always lists dolls, whichever family the companion window shows.
    _rows.Rebuild(kDollFamily);
    if (TopInfoUI::Instance) TopInfoUI::Instance->HideExpInfo();
}

void MagicDollChangeUI::Hide() {
    _rows._isChangeAni = false;
    WindowUI::Hide();
    if (MainUI::Instance) MainUI::Instance->CheckBtn_MagicDollChange();
    // Brings back the experience display that Show put away.
    if (TopInfoUI::Instance) TopInfoUI::Instance->ShowExpInfo();
}

void MagicDollChangeUI::MagicDollTemp_Confirm(int64_t uid) {
    // The removal goes through the routine here too, and a uid without a row leaves only the
    // message.
    if (CompanionChangeSlot* row = _rows.Find(uid)) _rows.Remove(Ref(row));
    Toast(kDollFamily.keptText);
}

}  // namespace vosk
