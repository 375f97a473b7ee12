/*
 * Keeps the grace window in step with the server: the list reply turns each record into a step
 * row, and those rows feed the group slots, the effect popup and the step panel. The group table,
 * the reported steps and the slots are matched purely by index, and the current tab is the index
 * into them. Picking a tab requests the whole list again. A level-up reply swaps just the selected
 * group's row, and this has to happen before the panel and slots are redrawn, since both read the
 * row back from the list.
 */
#include "upgrades/grace/GraceUI.h"

#include "combat/buffs/BuffTable.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "foundation/sound/SoundManager.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/StringManager.h"
#include "items/inventory/ItemInven.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "upgrades/grace/GracePhaseUI.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/UpgradeMessages.h"

namespace vosk {
namespace {

// Several results share a text: too little material and too little cost item both give
// Grace_Refuse, while the top level and a material mismatch reuse the text of a failed attempt.
constexpr ResultText kLevelUpToasts[] = {
    {kGrace_LevelUp_Result_Suceess, "Grace_Enchant_Success"},
    {kGrace_LevelUp_Result_Fail, "Grace_Enchant_Fail"},
    {kGrace_LevelUp_Result_NotEnoughMaterialItemCount, "Grace_Refuse"},
    {kGrace_LevelUp_Result_MaxLevel, "Grace_Enchant_Fail"},
    {kGrace_LevelUp_Result_InvalidAccess, "eMailBox_Get_Result_InvalidAccess"},
    {kGrace_LevelUp_Result_MaterialItemMissmatch, "Grace_Enchant_Fail"},
    {kGrace_LevelUp_Result_NotEnoughCostItem, "Grace_Refuse"},
};

}  // namespace

// A group slot.

void GraceInfoSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_toggle, Label_Prefix, Label_Name, Label_Chapter, Sprite_GraceIcon, Sprite_GracePhase);
    VOSK_METHODS(OnClick_Button_Slot);
}

// SetMainWindow passes the step number as `chapter`; the chapter itself shows through the
// `gracePhase` sprite.
void GraceInfoSlotUI::SetSlot(std::string_view prefix, std::string_view name, std::string_view chapter,
                              std::string_view graceIcon, std::string_view gracePhase) {
    Label_Prefix->SetText(prefix);
    Label_Name->SetText(name);
    Label_Chapter->SetText(GetText("Grace_Chapter_Level", chapter));
    Sprite_GraceIcon->SetSpriteName(graceIcon);
    Sprite_GracePhase->SetSpriteName(gracePhase);
}

void GraceInfoSlotUI::OnClick_Button_Slot() {
    // The first tap selects the group; a tap on the selected one shows what its step grants.
    if (_toggle->Value() && GraceUI::Instance) GraceUI::Instance->OnClick_GraceInfoSlot();
}

// The window.

void GraceUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_MainUI, Obj_PhaseUI, Obj_Popup_Effect, Obj_Option, Obj_NoOption, _gracePhaseUI, Toggles_GraceSlot,
                Label_Title, Label_OptionTitle, Label_LevelUp, Label_AllOptionNone, Label_PopupGroupName,
                Label_OptionName, Label_OptionValue, Table_GraceSlot);
    VOSK_METHODS(OnChangeToggle_MainTab, OnClick_HidePopUp, OnClick_LevelUp_Grace, OnClick_Close);
}

void GraceUI::OnCreate() {
    if (!Instance) Instance = this;
    // Filled in toggle order, so slot i belongs to tab i; SetMainWindow relies on this when it
    // pairs slots with groups.
    for (const Ref<Toggle>& toggle : Toggles_GraceSlot) _slots.push_back(toggle->Object().Get<GraceInfoSlotUI>());
    // The index is stored before the request goes out, so the click handlers already work on the
    // newly picked group while the reply is pending.
    _tabs.Bind(
        Toggles_GraceSlot,
        [this](int tab) {
            _currentTab = tab;
            Send_C2S_GraceInfoList();
        },
        TabBar::Pick::kLastOn);
    SetActive(false);
}

void GraceUI::OnStart() {
    Label_Title->SetText(GetText("SL_Grace"));
    Label_OptionTitle->SetText(GetText("Grace_AllOption"));
    Label_LevelUp->SetText(GetText("Grace_AllOption_Btn"));
    Label_AllOptionNone->SetText(GetText("Grace_AllOption_None"));
    _graceList = GraceMainTable::DataList();
    // Toggles beyond the last group are switched off: with 6 toggles and 4 groups, toggles 4 and 5
    // disappear.
    for (size_t i = 0; i < Toggles_GraceSlot.size(); ++i)
        Toggles_GraceSlot[i]->Object().SetActive(i < _graceList.size());
    VOSK_HANDLE_WITH(S2C_Grace_Info_List, Recv_S2C_GraceInfoList);
    VOSK_HANDLE(S2C_Grace_LevelUp);
}

void GraceUI::Show() {
    WindowUI::Show();
    BeginFullScreen();
    Obj_Popup_Effect->SetActive(false);
    // At -1 CurrentStep gives null, so the popup and the step panel can't open until the tab
    // callback has stored an index.
    _currentTab = -1;
    _isShowResult = false;
    _tabs.Forget();
    _tabs.Open(0);
}

void GraceUI::Hide() {
    // While a result shows, the whole call is dropped, not postponed; the player has to close
    // again afterwards.
    if (_isShowResult) return;
    WindowUI::Hide();
    Obj_Popup_Effect->SetActive(false);
    // The list is put back in place of the step panel, so the next opening starts from the groups
    // even if the window was closed from the panel.
    Obj_PhaseUI->SetActive(false);
    Obj_MainUI->SetActive(true);
    if (_gracePhaseUI) _gracePhaseUI->Hide();
    EndFullScreen();
}

void GraceUI::ShowMainPart() {
    Obj_PhaseUI->SetActive(false);
    Obj_MainUI->SetActive(true);
}

void GraceUI::OnChangeToggle_MainTab() { _tabs.OnChange(); }

void GraceUI::Send_C2S_GraceInfoList() { Network::Request(PacketHelper::C2S_Grace_Info_List_Send); }

void GraceUI::Recv_S2C_GraceInfoList(const std::vector<GraceInfo>& graceInfoList) {
    // Entry i is group i of the table, whatever group the record names.
    _infoList.clear();
    // An unknown TID still takes up an entry, as null; leaving it out would shift the later groups
    // onto the wrong slots.
    for (const GraceInfo& info : graceInfoList) _infoList.push_back(GraceTable::GetProperty(info._graceTID));
    SetMainWindow();
}

void GraceUI::SetMainWindow(int) {
    // The shortest of the three lists sets the limit: 5 groups, 4 records and 6 slots draw slots 0
    // to 3.
    const size_t count = std::min({_graceList.size(), _infoList.size(), _slots.size()});
    for (size_t i = 0; i < count; ++i) {
        const GraceTableData* step = _infoList[i];
        // A group whose step is unknown is passed over, so its slot keeps whatever it showed
        // before.
        if (!step || !_slots[i]) continue;
        const GraceMainTableData& group = *_graceList[i];
        // Step 4 of chapter 3 gives the text "4" and the sprite Img_Grace_Phase03.
        _slots[i]->SetSlot(group.Name_Prefix, group.Name, Format("{0}", step->Step), group.Icon,
                           Format("Img_Grace_Phase{0:D2}", step->Chapter));
    }
    Table_GraceSlot->Reposition();
}

// Null has three causes: no tab picked yet, a tab past the end of the last reply, or a reported
// step that the table doesn't know. Callers treat them alike.
const GraceTableData* GraceUI::CurrentStep() const {
    if (_currentTab < 0 || static_cast<size_t>(_currentTab) >= _infoList.size()) return nullptr;
    return _infoList[_currentTab];
}

void GraceUI::OnClick_GraceInfoSlot() {
    const GraceTableData* step = CurrentStep();
    // CurrentStep checks the tab against the reported steps only, so the group table, which may be
    // shorter, needs its own check.
    if (!step || static_cast<size_t>(_currentTab) >= _graceList.size()) return;
    Label_PopupGroupName->SetText(_graceList[_currentTab]->Name);
    std::string names, values;
    const BuffTableData* buff = BuffTable::GetProperty(step->BuffTID);
    Obj_Option->SetActive(buff != nullptr);
    Obj_NoOption->SetActive(buff == nullptr);
    if (buff) {
        for (const OptionInfo& option : buff->OptionList) {
            const OptionDiscription* description = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
            // Skipped before either string grows, so an option without a description costs neither
            // a name line nor a value line.
            if (!description) continue;
            names += description->Name + "\n";
            // A hidden option keeps its line, so that the names and values stay side by side.
            values += ToLower(description->Discription) == "pass"
                          ? std::string("\n")
                          : Format("+ {0}\n", StringManager::GetOptionValue(description, option));
        }
    }
    // Set without a buff as well: the empty strings then clear the text left by another group.
    Label_OptionName->SetText(names);
    Label_OptionValue->SetText(values);
    Obj_Popup_Effect->SetActive(true);
}

void GraceUI::OnClick_HidePopUp() { Obj_Popup_Effect->SetActive(false); }

// Swaps the list for the step panel, or changes nothing when no step is known. The panel opens
// with `isUpdate` false; only a successful level-up passes true.
void GraceUI::OnClick_LevelUp_Grace() {
    const GraceTableData* step = CurrentStep();
    if (!step) return;
    Obj_Popup_Effect->SetActive(false);
    Obj_MainUI->SetActive(false);
    Obj_PhaseUI->SetActive(true);
    _gracePhaseUI->Show(step, false);
}

// The group comes from the current step, not from the step being viewed in the panel; the material
// and rate go out as the caller gave them.
void GraceUI::Send_C2S_Grace_LevelUp(int64_t materialUID, int32_t rate) {
    const GraceTableData* step = CurrentStep();
    if (!step) return;
    Network::Request(PacketHelper::C2S_Grace_LevelUp_Send, step->GroupID, materialUID, rate);
}

void GraceUI::Recv_S2C_Grace_LevelUp(uint8_t result, int64_t materialItemUID, int64_t materialItemCount,
                                     const GraceInfo& graceInfo) {
    SoundManager::Instance->PlaySoundUI("sfx_ui_grace_try");
    // A UID of -1 means there is no material to update. The count is the new total, not the amount
    // used: a reply of 7 sets a stack of 10 to 7.
    if (materialItemUID != -1) {
        if (const ItemPtr item = ItemInven::Instance->GetItemInfoFromUID(materialItemUID))
            item->SetCount(materialItemCount);
    }
    GracePhaseSlotUI* slot = _gracePhaseUI ? _gracePhaseUI->SelectedSlot() : nullptr;
    // The player may have gone back to the list before the reply came; the panel is then left
    // alone and just the stored step changes.
    const bool panelShown = Obj_PhaseUI->IsActiveInHierarchy();
    if (result == kGrace_LevelUp_Result_Suceess) {
        const GraceTableData* next = GraceTable::GetProperty(graceInfo._graceTID);
        // Replaced before Show below, which gets its step through CurrentStep and would otherwise
        // receive the old one.
        if (next && _currentTab >= 0 && static_cast<size_t>(_currentTab) < _infoList.size())
            _infoList[_currentTab] = next;
        if (slot) slot->ShowSucceed();
        if (panelShown) _gracePhaseUI->Show(CurrentStep(), true);
    } else if (result == kGrace_LevelUp_Result_Fail) {
        if (slot) slot->ShowFailed();
        if (panelShown) _gracePhaseUI->Show(CurrentStep(), false);
    }
    // Reached for refusals too, which play no slot effect and leave the panel as it is.
    ToastResult(kLevelUpToasts, result);
    SetMainWindow();
}

}  // namespace vosk
