/*
 * Lists the tax payments of the castle chosen in the siege window. Show sends the request, and the
 * reply builds one row for each payment from a template; Hide destroys them. A click goes from the
 * row to the window, which finds the row by its object and moves the highlight. NowSelectSlot is
 * an index into the rows, so it goes back to 0 whenever they are rebuilt.
 */
#include "guild/siege/PopupSiegeTaxHistory.h"

#include "engine/text/Dates.h"
#include "guild/siege/SiegeUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "wire/GuildContentMessages.h"

namespace vosk {
void SiegeTaxSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Title, Label_Amount, Label_Guild, Sprite_Fx);
    VOSK_METHODS(OnClickSlot);
}

void SiegeTaxSlotUI::SetSlotData(ScrollView* scrollView, const SiegeTaxPaidInfo& info) {
    // Drags that begin on the row are to move the whole list.
    for (DragScrollView* drag : Object().GetAllInChildren<DragScrollView>()) drag->SetTarget(scrollView);
    // The local time of the payment; the message's format item decides how it is written.
    const DateTime paid = DateTime::LocalFromSeconds(info._paidTime);
    Label_Title->SetText(GetText("Siege_Tax_StorageIfno", info._roundIdx, paid));
    Label_Amount->SetText(std::to_string(info._paidTaxDia));
    Label_Guild->SetText(GetText("Siege_Tax_GiveGuildinfo", info._guildName));
    SetHighlight(false);
}

void SiegeTaxSlotUI::SetHighlight(bool on) { Sprite_Fx->SetActive(on); }

bool SiegeTaxSlotUI::IsHighlighted() const { return Sprite_Fx->IsActive(); }

void SiegeTaxSlotUI::OnClickSlot() {
    if (PopupSiegeTaxHistory::Instance) PopupSiegeTaxHistory::Instance->OnchangeCustomIndex(Object());
}

void PopupSiegeTaxHistory::Declare(ClassInfo& type) {
    VOSK_FIELDS(Table_TaxHistory, ScrollView_TaxHistory, Obj_TaxSlot, Label_Contents, Label_Tooltip, Label_Confirm,
                Label_Empty);
    VOSK_METHODS(OnClick_Confirm);
}

void PopupSiegeTaxHistory::OnCreate() {
    Instance = *this;
    VOSK_HANDLE(S2C_Siege_TaxPaidInfo);
    SetActive(false);
}

void PopupSiegeTaxHistory::OnStart() {
    Label_Contents->SetTextKey("Siege_Tax_HistoryPopUp");
    Label_Tooltip->SetTextKey("Siege_Tax_HistoryInfo01");
    Label_Confirm->SetTextKey("OKButton");
}

void PopupSiegeTaxHistory::Show() {
    SetActive(true);
    NowSelectSlot = 0;
    // Hide leaves no rows, so these come from a reply that arrived after closing or from a window
    // still open.
    for (const Ref<SiegeTaxSlotUI>& row : _rows) row->SetHighlight(false);
    if (const SiegeInfo* castle = SiegeUI::SelectedCastle())
        Network::Request(PacketHelper::C2S_Siege_TaxPaidInfo_Send, castle->_tid);
}

void PopupSiegeTaxHistory::Hide() {
    ClearRows();
    SetActive(false);
}

void PopupSiegeTaxHistory::ClearRows() {
    // The list is emptied before the first row is destroyed, so it never holds a row that is gone.
    for (const Ref<SiegeTaxSlotUI>& row : std::exchange(_rows, {})) row->Object().DestroyNow();
}

// A reply lists every payment, so it replaces the rows that an earlier one made.
void PopupSiegeTaxHistory::Recv_S2C_Siege_TaxPaidInfo(int32_t,
                                                      const std::vector<SiegeTaxPaidInfo>& siegeTaxPaidInfoList) {
    if (!SiegeUI::Instance || !SiegeUI::Instance->siegepageui) return;
    ClearRows();
    NowSelectSlot = 0;
    for (const SiegeTaxPaidInfo& info : siegeTaxPaidInfoList) {
        SiegeTaxSlotUI& row = Instantiate(Obj_TaxSlot, &Table_TaxHistory->Object());
        row.SetActive(true);
        row.SetSlotData(ScrollView_TaxHistory, info);
        _rows.push_back(row);
    }
    Label_Empty->SetActive(_rows.empty());
    Table_TaxHistory->Reposition();
    ScrollView_TaxHistory->ResetPosition();
}

void PopupSiegeTaxHistory::OnchangeCustomIndex(SceneObject& row) {
    int chosen = -1;
    for (size_t i = 0; i < _rows.size(); ++i) {
        if (&_rows[i]->Object() == &row) chosen = static_cast<int>(i);
    }
    // Index 0 is also the start value while no row is lit, so the glow, not the index, tells
    // whether the row is already chosen.
    if (chosen < 0 || _rows[static_cast<size_t>(chosen)]->IsHighlighted()) return;
    // The old highlight goes off before the new one comes on: a first click on row 0 has both at
    // the same index, and the other order would leave it dark.
    if (static_cast<size_t>(NowSelectSlot) < _rows.size())
        _rows[static_cast<size_t>(NowSelectSlot)]->SetHighlight(false);
    _rows[static_cast<size_t>(chosen)]->SetHighlight(true);
    NowSelectSlot = chosen;
}

}  // namespace vosk
