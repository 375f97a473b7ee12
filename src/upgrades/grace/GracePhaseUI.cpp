/*
 * Shows the chapters of a grace group as a row of phase slots, together with the options of a
 * viewed level and the offer for the next level-up. Show stores the player's level in
 * _currentGrace and _displayGrace; paging moves the second alone, and the offer is visible while
 * both are the same level. _rateIdx and _matIdx choose the offer and its material, and drawing
 * that offer also decides _canEnchant, which the enchant button checks before GraceUI sends the
 * request. While GraceUI has _isShowResult set, paging, choosing and enchanting are blocked; the
 * unlock routine of a phase slot clears it.
 */
#include "upgrades/grace/GracePhaseUI.h"

#include <algorithm>

#include "combat/buffs/BuffTable.h"
#include "engine/animation/Animation.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/ItemAtlas.h"
#include "items/data/ItemTable.h"
#include "items/data/StringManager.h"
#include "items/inventory/ItemInven.h"
#include "items/search/PopupItemSubstituteList.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "upgrades/grace/GraceUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "widgets/Tween.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr float kTweenSeconds = 0.2f, kUnselectedScale = 0.6f, kSlideStrength = 6;

// The chapter is padded to two digits: chapter 3 gives "Img_Grace_Phase03".
std::string PhaseSprite(int32_t chapter) { return Format("Img_Grace_Phase{0:D2}", chapter); }

/// The value of an option as the rows show it: empty for one whose description hides it.
std::string ShownValue(const OptionDiscription& description, const OptionInfo& option) {
    // The comparison ignores case, so "Pass" and "PASS" hide the value too. The row still shows
    // the option's name.
    return ToLower(description.Discription) == "pass" ? std::string()
                                                      : StringManager::GetOptionValue(&description, option);
}

// Without a character the gold counts as 0, so an offer with a price cannot be afforded.
int64_t Gold() { return MyCharacterInfo::Instance ? MyCharacterInfo::Instance->GetGoldCount() : 0; }

}  // namespace

// A phase slot.

void GracePhaseSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Objs_StepFx, Sprites_Arrow, Obj_ActiveFx, Obj_Lock, Fx_Unlock, _toggle, Label_Chapter, Sprite_Phase);
    VOSK_METHODS(OnChange_Toggle, PlaySucceedSound, PlayFailedSound);
}

void GracePhaseSlotUI::OnCreate() {
    _animation = Object().Get<Animation>();
    _graceData.ID = -1;
}

// A missing table row leaves the slot as it was. `isStepZero` marks a chapter that is open but has
// no step done: it is given the row of step 1, yet lights no step effect, whereas a chapter at
// step 2 lights effects 0 and 1.
void GracePhaseSlotUI::SetSlot(const GraceTableData* data, bool isActivated, bool isStepZero) {
    if (!data) return;
    _graceData = *data;
    for (size_t i = 0; i < Objs_StepFx.size(); ++i)
        Objs_StepFx[i]->SetActive(static_cast<int>(i) < data->Step && !isStepZero);
    // Kept for OnChange_Toggle, which plays the unlock instead of the plain growth when this slot
    // is selected.
    _isStepZero = isStepZero;
    // The chapter that the next level-up opens is shown open.
    if (isStepZero) isActivated = true;
    Obj_Lock->SetActive(!isActivated);
    Obj_ActiveFx->SetActive(isActivated);
    Fx_Unlock->SetActive(false);
    Sprite_Phase->SetSpriteName(PhaseSprite(data->Chapter));
    Label_Chapter->SetText(GetText("Grace_Phase_Name", data->Chapter));
}

void GracePhaseSlotUI::PlayScaleTo(float scale) { TweenScale::Begin(Object(), kTweenSeconds, {scale, scale, 1}); }

// Selecting a slot first tells the panel, which reads the toggles again to update _currentTab. A
// slot at step zero then grows inside ShowUnlock, half a second later; another slot grows at once.
// Losing the selection shrinks it to 0.6 and brings its arrows back.
void GracePhaseSlotUI::OnChange_Toggle() {
    if (_toggle->Value()) {
        if (GracePhaseUI::Instance) GracePhaseUI::Instance->OnChange_Toggle();
        DeactivateArrow();
        if (_isStepZero)
            StartRoutine(ShowUnlock(), "Unlock");
        else
            PlayScaleTo(1);
    } else {
        ActivateArrow();
        PlayScaleTo(kUnselectedScale);
    }
}

void GracePhaseSlotUI::ShowSucceed() {
    if (!_animation) return;
    // Rewinds the clip first, so a second success in a row plays from the start.
    _animation->SetTime("Succeed", 0);
    _animation->Play("Succeed");
}

void GracePhaseSlotUI::ShowFailed() {
    if (!_animation) return;
    _animation->SetTime("Failed", 0);
    _animation->Play("Failed");
}

// Waits half a second, then replaces the lock with the open look while the slot grows. Its last
// step clears _isShowResult, which is what makes the panel's blocked buttons respond again, so an
// early exit added above it would leave them blocked.
Routine GracePhaseSlotUI::ShowUnlock() {
    co_await Seconds(0.5);
    SoundManager::Instance->PlaySoundUI("sfx_ui_grace_unlock");
    Fx_Unlock->SetActive(true);
    Obj_Lock->SetActive(false);
    PlayScaleTo(1);
    Obj_ActiveFx->SetActive(true);
    if (GraceUI::Instance) GraceUI::Instance->_isShowResult = false;
}

void GracePhaseSlotUI::PlaySucceedSound() { SoundManager::Instance->PlaySoundUI("sfx_ui_grace_success"); }
void GracePhaseSlotUI::PlayFailedSound() { SoundManager::Instance->PlaySoundUI("sfx_ui_grace_fail"); }
void GracePhaseSlotUI::ActivateArrow() {
    for (const Ref<SceneObject>& arrow : Sprites_Arrow) arrow->SetActive(true);
}
void GracePhaseSlotUI::DeactivateArrow() {
    for (const Ref<SceneObject>& arrow : Sprites_Arrow) arrow->SetActive(false);
}

// An option row.

void GraceOptionSlotUI::Declare(ClassInfo& type) { VOSK_FIELDS(Label_Name, Label_Value, Label_NextValue, Obj_Arrow); }

void GraceOptionSlotUI::SetSlot(std::string_view name, std::string_view value, std::string_view nextValue,
                                bool showArrow) {
    Label_Name->SetText(name);
    Label_Value->SetText(value);
    Label_NextValue->SetText(nextValue);
    Obj_Arrow->SetActive(showArrow);
}

// The arrow is left alone: UpdateOptionInfo hides the row after this, and SetSlot sets the arrow
// before the row shows again.
void GraceOptionSlotUI::ResetSlot() {
    Label_Name->SetText("");
    Label_Value->SetText("");
    Label_NextValue->SetText("");
}

// The panel.

void GracePhaseUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_PhaseInfo, Obj_PrevBtn, Obj_NextBtn, Toggles_Phase, Table_Option, Label_NoOption, Label_GroupName,
                Label_Preview, Label_MatTitle, Label_RateTitle, Label_ReplaceMat, Label_MaxRate, Label_MinRate,
                Label_OptionCheck, Label_FailTip, Label_Enchant, Label_MatName, Label_MatCount, Label_Rate, Label_Cost,
                Sprite_Grace_Chapter, Sprites_Grace_Step, Sprite_Cost, Obj_EnchantInfo, Obj_Rate_Minus, Obj_Rate_Plus,
                ItemSlot_Mat, Btn_Enchant, Btn_ReplaceMat, ScrollView);
    VOSK_METHODS(OnClick_HideButton, OnClick_PrevLevel, OnClick_NextLevel, OnClick_Rate_Minus, OnClick_Rate_Plus,
                 OnClick_Rate_Min, OnClick_Rate_Max, OnClick_Replace_Mat, OnClick_Enchant, OnClick_EffectOptionPopUp,
                 OnClick_HideEffectOptionPopup, OnChange_Toggle);
}

void GracePhaseUI::OnCreate() {
    Instance = this;
    // Slot i belongs to toggle i, and _currentTab indexes both lists. Each toggle's object must
    // therefore carry a GracePhaseSlotUI.
    for (const Ref<vosk::Toggle>& toggle : Toggles_Phase)
        _phaseSlots.emplace_back(toggle->Object().Get<GracePhaseSlotUI>());
    Label_MatTitle->SetText(GetText("Grace_Meterial"));
    Label_RateTitle->SetText(GetText("Grace_EnchantProbability"));
    Label_ReplaceMat->SetText(GetText("Btn_Grace_Placement"));
    Label_MaxRate->SetText(GetText("Btn_Grace_MaxPercent"));
    Label_MinRate->SetText(GetText("Btn_Grace_MinPercent"));
    Label_OptionCheck->SetText(GetText("Btn_Grace_OptionCheck"));
    Label_FailTip->SetText(GetText("Grace_Guide_01"));
    Label_Enchant->SetText(GetText("Btn_Grace_Enchant"));
    // The comparison lies over the whole window; its column titles are in its layout.
    for (GraceOptionSlotUI* row : Table_Option->Object().GetAllInChildren<GraceOptionSlotUI>())
        _optionSlots.emplace_back(row);
    Label_Preview->SetText(GetText("kGraceUI_PreviewTitle"));
}

bool GracePhaseUI::IsBlocked() { return GraceUI::Instance && GraceUI::Instance->_isShowResult; }

// Starts over from the given level: the first offer, the first material and no selected tab.
// `isUpdate` just reaches Slide, which then waits a second before it selects a slot.
void GracePhaseUI::Show(const GraceTableData* data, bool isUpdate) {
    if (!data) return;
    Object().SetActive(true);
    Label_NoOption->SetText(GetText("Grace_AllOption_None"));
    _currentGrace = _displayGrace = *data;
    _percentList = GracePercentTable::GetRateListbyStep(data->GroupID, data->Chapter, data->Step);
    _rateIdx = 0;
    _matIdx = 0;
    _currentTab = -1;
    _canEnchant = false;
    DrawPhaseSlots();
    UpdateOptionInfo();
    if (!_percentList.empty()) UpdateEnchantMaterialInfo(_percentList.front(), 0);
    StartSlide(true, true, isUpdate);
    OnChange_Toggle();
}

void GracePhaseUI::Hide() {
    Obj_PhaseInfo->SetActive(false);
    for (const Ref<vosk::Toggle>& toggle : Toggles_Phase) toggle->SetValue(false);
    // Ends a slide that is still in its one-second wait, before it can select a slot of the closed
    // panel.
    StopRoutine("Slide");
    ScrollView->ResetPosition();
    Object().SetActive(false);
}

// A chapter has three steps, and slot i stands for chapter i + 1. At chapter 2, step 3, slot 0
// shows chapter 1 as finished, slot 1 shows chapter 2 at step 3, slot 2 shows chapter 3 open at
// step zero, and later slots are locked. At chapter 2, step 1, slot 2 is locked as well.
void GracePhaseUI::DrawPhaseSlots() {
    const int32_t group = _currentGrace.GroupID, c = _currentGrace.Chapter, s = _currentGrace.Step;
    const auto groups = GraceMainTable::SubTabList(group);
    Label_GroupName->SetText(groups.empty() ? std::string() : groups.front()->Name);
    for (size_t i = 0; i < _phaseSlots.size(); ++i) {
        const int32_t chapter = static_cast<int32_t>(i) + 1;
        if (chapter < c) {
            _phaseSlots[i]->SetSlot(GraceTable::GetDatabyChapterStep(group, chapter, 3), true, false);
        } else if (chapter == c) {
            _phaseSlots[i]->SetSlot(GraceTable::GetDatabyChapterStep(group, c, s), true, false);
        } else if (chapter == c + 1 && s == 3) {
            _phaseSlots[i]->SetSlot(GraceTable::GetDatabyChapterStep(group, chapter, 1), false, true);
        } else {
            _phaseSlots[i]->SetSlot(GraceTable::GetDatabyChapterStep(group, chapter, 1), false, false);
        }
    }
    // The button is switched off just at the very end, in the last chapter with no next level.
    SystemUtil::SetButtonEnable(Btn_Enchant, !(c == kChapters && _currentGrace.NextID == -1));
}

// Draws the viewed level. The back button hides at the current level, so paging cannot go below
// what the player has reached.
void GracePhaseUI::UpdateOptionInfo() {
    const GraceTableData& viewed = _displayGrace;
    const bool isCurrent = viewed.ID == _currentGrace.ID;
    Obj_PrevBtn->SetActive(!isCurrent && viewed.PrevID != -1);
    Obj_NextBtn->SetActive(viewed.NextID != -1);
    Sprite_Grace_Chapter->SetSpriteName(PhaseSprite(viewed.Chapter));
    for (size_t i = 0; i < Sprites_Grace_Step.size(); ++i)
        Sprites_Grace_Step[i]->SetActive(static_cast<int>(i) < viewed.Step);

    for (const Ref<GraceOptionSlotUI>& row : _optionSlots) {
        row->ResetSlot();
        row->Object().SetActive(false);
    }
    const BuffTableData* viewedBuff = BuffTable::GetProperty(viewed.BuffTID);
    const BuffTableData* currentBuff = BuffTable::GetProperty(_currentGrace.BuffTID);
    Label_NoOption->Object().SetActive(!viewedBuff);
    if (viewedBuff) {
        // Values are compared within the current chapter alone. From chapter 2, step 1, viewing
        // step 2 shows old and new values side by side, while viewing chapter 3 lists its values
        // plainly, as the current level itself does.
        const bool plain = viewed.Chapter != _currentGrace.Chapter || isCurrent;
        // Bounded by both lists: options beyond the layout's rows are not shown.
        const size_t rows = std::min(viewedBuff->OptionList.size(), _optionSlots.size());
        for (size_t j = 0; j < rows; ++j) {
            const OptionInfo& option = viewedBuff->OptionList[j];
            const OptionDiscription* description = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
            // An option with an unknown type leaves its row hidden; later options keep their own
            // rows, since row j belongs to option j.
            if (!description) continue;
            GraceOptionSlotUI& row = *_optionSlots[j];
            const OptionInfo* now = nullptr;
            // The two buffs may list their options in a different order, so the current value is
            // found by type. An option worth 10 now and 15 at the viewed level shows both with an
            // arrow; one that the current buff lacks leaves the old value empty and is announced
            // as new.
            if (!plain && currentBuff) {
                const auto found =
                    std::ranges::find(currentBuff->OptionList, option.OptionType, &OptionInfo::OptionType);
                if (found != currentBuff->OptionList.end()) now = &*found;
            }
            if (plain)
                row.SetSlot(description->Name, ShownValue(*description, option), "", false);
            else if (now)
                row.SetSlot(description->Name, ShownValue(*description, *now), ShownValue(*description, option), true);
            else
                row.SetSlot(description->Name, "", GetText("Grace_NewOption", ShownValue(*description, option)), false);
            row.Object().SetActive(true);
        }
    }
    // Comes after the rows are switched on or off, so that the layout works with their final
    // state.
    Table_Option->Reposition();
    // Paging to another level opens the option popup by itself; viewing the current level leaves
    // it as it is.
    if (!Obj_PhaseInfo->IsActive() && !isCurrent) Obj_PhaseInfo->SetActive(true);

    // The offer and the preview label exclude each other. The label also stands at the current
    // level when that has no next one.
    const bool canLevelUp = isCurrent && _currentGrace.NextID != -1;
    if (canLevelUp) ShowChosenOffer();
    Obj_EnchantInfo->SetActive(canLevelUp);
    Label_Preview->Object().SetActive(!canLevelUp);
}

void GracePhaseUI::ShowChosenOffer() {
    // The list may be empty while _rateIdx is 0, so the index is checked before use.
    if (_rateIdx >= 0 && static_cast<size_t>(_rateIdx) < _percentList.size())
        UpdateEnchantMaterialInfo(_percentList[_rateIdx], _matIdx);
}

// Draws one offer and rebuilds _matList and _canEnchant from it. _canEnchant starts as false and
// turns true just when the gold, and the chosen material if there is one, suffice.
void GracePhaseUI::UpdateEnchantMaterialInfo(const GracePercentTableData* offer, int matIdx) {
    if (!offer) return;
    _canEnchant = false;
    _matList.clear();
    for (int i = 0; i < kMax_Grace_LevelUp_MaterialCount; ++i) {
        // An ID of -1 is an unused place and is skipped, so material indexes count the used places
        // alone: with -1 first and 502 second, index 0 means 502.
        if (offer->MaterialItemID[i] != -1)
            _matList.emplace_back(offer->MaterialItemID[i], offer->MaterialItemCount[i]);
    }
    // The materials are alternatives, one of which is used, so replacing needs at least two.
    SystemUtil::SetButtonEnable(Btn_ReplaceMat, _matList.size() > 1);
    const int64_t gold = Gold();
    if (_matList.empty()) {
        ItemSlot_Mat->EmptySlot();
        Label_MatName->Object().SetActive(false);
        Label_MatCount->Object().SetActive(false);
        _canEnchant = gold >= offer->CostItemCount_1;
    } else {
        // An alternative that the offer lacks stands for its first.
        if (matIdx < 0 || static_cast<size_t>(matIdx) >= _matList.size()) matIdx = 0;
        const auto [tid, required] = _matList[matIdx];
        // For a material without an item row the slot and labels keep what they showed, and
        // _canEnchant stays false.
        if (const ItemTableData* row = ItemTable::GetProperty(tid)) {
            ItemSlot_Mat->ShowTemplate(tid, 1);
            Label_MatName->Object().SetActive(true);
            Label_MatCount->Object().SetActive(true);
            if (const ItemPtr owned = ItemInven::Instance->GetItemInfoFromTableID(tid)) {
                Label_MatName->SetText(owned->GetName());
                Label_MatCount->SetText(Format("{0} / {1}", owned->Count(), required));
                _canEnchant = owned->Count() >= required && gold >= offer->CostItemCount_1;
            } else {
                Label_MatName->SetText(row->GetName());
                // The bracketed code colours the text red: with 5 required and none owned it reads
                // 0 / 5 in red.
                Label_MatCount->SetText(Format("[FF4545]0 / {0} [-]", required));
            }
        }
    }
    // The offer's own links decide whether the buttons show, but a click moves by index in
    // _percentList. The list must therefore keep the order of those links.
    Obj_Rate_Minus->SetActive(offer->PrevID != -1);
    Obj_Rate_Plus->SetActive(offer->NextID != -1);
    // Rates are stored in tenths of a percent: 255 stands for 25.5 percent.
    Label_Rate->SetText(Format("{0} %", offer->Rate * 0.1));
    Label_Cost->SetText(FormatAmount(offer->CostItemCount_1));
    if (const ItemTableData* cost = ItemTable::GetProperty(offer->CostItemTID_1))
        Sprite_Cost->SetSprite(GetItemSubTypeAtlas(*cost), cost->IconID);
}

void GracePhaseUI::OnClick_Rate_Minus() {
    if (IsBlocked() || _percentList.empty()) return;
    // Stops at the first offer. _matIdx is kept, so the player's material carries over to the new
    // rate.
    if (_rateIdx > 0) --_rateIdx;
    ShowChosenOffer();
}

void GracePhaseUI::OnClick_Rate_Plus() {
    if (IsBlocked() || _percentList.empty()) return;
    if (static_cast<size_t>(_rateIdx) + 1 < _percentList.size()) ++_rateIdx;
    ShowChosenOffer();
}

void GracePhaseUI::OnClick_Rate_Min() {
    if (IsBlocked() || _percentList.empty()) return;
    _rateIdx = 0;
    ShowChosenOffer();
}

void GracePhaseUI::OnClick_Rate_Max() {
    if (IsBlocked() || _percentList.empty()) return;
    // The check for an empty list above keeps this from becoming -1.
    _rateIdx = static_cast<int>(_percentList.size()) - 1;
    ShowChosenOffer();
}

void GracePhaseUI::OnClick_Replace_Mat() {
    if (IsBlocked()) return;
    std::vector<int32_t> tids;
    for (const auto& [tid, count] : _matList) tids.push_back(tid);
    if (tids.size() < 2) return;
    // Drawing falls back to the first material without changing _matIdx, so the same fallback is
    // repeated here. The cast also turns a negative index into a huge one, which fails the test.
    const size_t chosen = static_cast<size_t>(_matIdx) < _matList.size() ? _matIdx : 0;
    PopupItemSubstituteList::Instance->Show(PopupItemSubstituteList::Type::Grace, tids, _matList[chosen].second);
}

// `index` is a position in _matList. The rate returns to the first offer, and the pane is redrawn
// from it, so that _rateIdx and the shown offer agree.
void GracePhaseUI::ReplaceMaterial(int index) {
    _matIdx = index;
    _rateIdx = 0;
    if (!_percentList.empty()) UpdateEnchantMaterialInfo(_percentList.front(), _matIdx);
}

void GracePhaseUI::OnClick_Enchant() {
    // Too little gold or material, a blocked panel and a missing offer all end in the same
    // message.
    if (!_canEnchant || IsBlocked() || static_cast<size_t>(_rateIdx) >= _percentList.size()) {
        Toast("NoticeMessage_Grace_CantUpgrade01");
        return;
    }
    const GracePercentTableData& offer = *_percentList[_rateIdx];
    // Stays -1 when the offer needs no material, and is sent as such.
    int64_t materialUID = -1;
    if (!_matList.empty()) {
        const size_t chosen = static_cast<size_t>(_matIdx) < _matList.size() ? _matIdx : 0;
        const ItemPtr owned = ItemInven::Instance->GetItemInfoFromTableID(_matList[chosen].first);
        // The item is looked up again, because the inventory may have changed since the offer was
        // drawn.
        if (!owned) {
            Toast("NoticeMessage_Grace_CantUpgrade01");
            return;
        }
        materialUID = owned->UID();
    }
    const int32_t rate = offer.Rate;
    const std::string title = GetText("Grace_AllOption_Btn"), text = GetText("Grace_Warning");
    // The confirmation holds the UID and the rate by value, so redrawing the panel or choosing
    // another offer while the popup is open does not change what is sent.
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .title = title,
                                        .text = text,
                                        .payment = {offer.CostItemTID_1, offer.CostItemCount_1},
                                        .confirm = [materialUID, rate] {
                                            if (GraceUI::Instance)
                                                GraceUI::Instance->Send_C2S_Grace_LevelUp(materialUID, rate);
                                        }});
}

// Steps the viewed level forward. The row slides when a chapter's third step is left, and the
// slide starts before _displayGrace changes because Slide counts from the chapter being left: from
// chapter 2, a is 1 and slot 2, chapter 3, is selected.
void GracePhaseUI::OnClick_NextLevel() {
    if (IsBlocked() || _displayGrace.NextID == -1) return;
    const GraceTableData* next = GraceTable::GetProperty(_displayGrace.NextID);
    if (!next) return;
    // From the current third step the slot of the next chapter is selected already.
    if (_displayGrace.Step == 3 && !(_currentGrace.Step == 3 && _displayGrace.NextID == _currentGrace.NextID))
        StartSlide(false, true, false);
    _displayGrace = *next;
    UpdateOptionInfo();
}

void GracePhaseUI::OnClick_PrevLevel() {
    if (IsBlocked() || _displayGrace.PrevID == -1) return;
    const GraceTableData* prev = GraceTable::GetProperty(_displayGrace.PrevID);
    if (!prev) return;
    // Mirrors OnClick_NextLevel: the row slides back when step 1 of a later chapter is left. If
    // the player's level is the third step just before it, the slot of the next chapter stays
    // selected, as Show had chosen it.
    if (_displayGrace.Step == 1 && _displayGrace.Chapter != 1 &&
        !(_currentGrace.Step == 3 && _currentGrace.NextID == _displayGrace.ID))
        StartSlide(false, false, false);
    _displayGrace = *prev;
    UpdateOptionInfo();
}

void GracePhaseUI::OnClick_EffectOptionPopUp() {
    UpdateOptionInfo();
    // Opened explicitly, since UpdateOptionInfo does not open the popup for the current level.
    Obj_PhaseInfo->SetActive(true);
}

void GracePhaseUI::OnClick_HideEffectOptionPopup() { Obj_PhaseInfo->SetActive(false); }

void GracePhaseUI::OnClick_HideButton() {
    if (IsBlocked()) return;
    if (GraceUI::Instance) {
        GraceUI::Instance->ShowMainPart();
        GraceUI::Instance->Send_C2S_GraceInfoList();
    }
    Hide();
}

// Finds the selected tab from the toggles, ignoring those that are hidden; if several are on, the
// last one counts. With none on, as in the middle of a slide, _currentTab keeps its value.
void GracePhaseUI::OnChange_Toggle() {
    int selected = -1;
    for (size_t i = 0; i < Toggles_Phase.size(); ++i) {
        if (Toggles_Phase[i]->Value() && Toggles_Phase[i]->Object().IsActiveInHierarchy())
            selected = static_cast<int>(i);
    }
    if (selected != -1 && selected != _currentTab) _currentTab = selected;
}

// Null until a toggle has been selected after Show, so callers must check the result.
GracePhaseSlotUI* GracePhaseUI::SelectedSlot() const {
    if (_currentTab < 0 || static_cast<size_t>(_currentTab) >= _phaseSlots.size()) return nullptr;
    return _phaseSlots[_currentTab].Get();
}

void GracePhaseUI::StartSlide(bool isFirst, bool moveForward, bool isUpdate) {
    // Ends the running slide first, so two slides cannot select different slots.
    StopRoutine("Slide");
    StartRoutine(Slide(isFirst, moveForward, isUpdate), "Slide");
}

Routine GracePhaseUI::Slide(bool isFirst, bool moveForward, bool isUpdate) {
    // Slots count from 0, so chapter 2 is slot 1. On the first slide, chapter 2 at step 3 gives 2,
    // the slot of chapter 3; at step 2 it gives 1. In the last chapter the current slot is kept.
    int a = _displayGrace.Chapter - 1;
    // The first slide selects the chapter that the next level-up opens when the current one is done.
    if (isFirst && _currentGrace.Chapter != kChapters)
        a = _currentGrace.Step != 3 ? _displayGrace.Chapter - 1 : _displayGrace.Chapter;
    const int last = static_cast<int>(Toggles_Phase.size()) - 1;
    if (a < 0 || a > last) co_return;
    // Switching them all off first makes selecting the target a real change, even if it was on
    // before.
    for (const Ref<vosk::Toggle>& toggle : Toggles_Phase) toggle->SetValue(false);
    int selected = 0;
    if (isFirst) {
        selected = a;
        // No slot is selected during this second.
        if (isUpdate) co_await Seconds(1);
    } else {
        selected = moveForward ? a + 1 : std::max(a - 1, 0);
    }
    // Sliding forward from the last slot would give last + 1, which is brought back to last.
    selected = std::clamp(selected, 0, last);
    // Slot `selected` is brought to the front of the row; the view keeps within its bounds.
    ScrollView->SpringTo({-static_cast<float>(selected) * kSlotSpacing, 0}, kSlideStrength);
    // This selection is also what starts the unlock when the slot stands at step zero.
    Toggles_Phase[selected]->SetValue(true);
}

}  // namespace vosk
