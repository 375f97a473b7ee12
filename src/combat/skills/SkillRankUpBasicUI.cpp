/*
 * Runs the panel that promotes a skill to its next step. A click on a listed skill is checked
 * first, then fills the target slot, the material slots and the comparison with the next step. The
 * skill in the target slot is the shared state: the promotion row is looked up from it each time,
 * so with an empty target the material, refund and send steps do nothing. Starting plays a clip
 * before the request goes out, and the reply either moves the character to the next step, recounts
 * the materials for another try, or shows a refusal.
 */
#include "combat/skills/SkillRankUpBasicUI.h"

#include "combat/buffs/BuffTable.h"
#include "combat/skills/ClientSkillInfo.h"
#include "combat/skills/PopupSkillRankUpFailedReturnWindowUI.h"
#include "combat/skills/SkillInven.h"
#include "combat/skills/SkillPromotionTable.h"
#include "combat/skills/SkillRankUpOptionSlotUI.h"
#include "combat/skills/SkillRankUpUI.h"
#include "combat/skills/SkillResults.h"
#include "combat/skills/SkillTable.h"
#include "combat/skills/SkillTimes.h"
#include "engine/animation/Animation.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/OptionDiscriptionTable.h"
#include "items/inventory/ItemInven.h"
#include "items/search/PopupItemSubstituteList.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Messages.h"
#include "upgrades/enchant/ItemEnchantResultUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/SkillMessages.h"

namespace vosk {
namespace {

/// In a skill's class list, this marks a step beyond the last one.
constexpr int32_t kBeyondLastStep = 999;

// Returns the text key of the first reason against promoting the skill, or null when it may be
// chosen. The order of the checks decides which reason the player sees when several apply.
const char* RankUpRefusal(const ClientSkillInfo& chosen) {
    const SkillTableData& skill = *chosen._tableData;
    const SkillTableData* next = SkillTable::GetProperty(skill.NextSkillID);
    // The marker on the next step refuses only a skill in use; one that is not goes on to the
    // checks below, which may give another reason.
    if (!next || (chosen.IsUse() && std::ranges::count(next->UseableClass, kBeyondLastStep) > 0)) {
        return "kSkill_Enchant_Select_MaxLevel";
    }
    const SkillInven& skills = *SkillInven::Instance;
    // With step 3 of a group in use, steps 1 and 2 are refused but step 3 itself is not, since the
    // comparison is strict.
    const auto isLaterStep = [&](const std::shared_ptr<ClientSkillInfo>& other) {
        return other->IsUse() && other->_tableData->GroupID == skill.GroupID && other->_tableData->Step > skill.Step;
    };
    if (std::ranges::any_of(skills._skillList, isLaterStep)) return "kSkill_Enchant_Select_PreviousStep";
    // Without a base skill (-1) the skill itself must be learned; with one that the inventory's
    // list holds, the skill must be in use.
    if (skill.BaseSkillID == -1) return skills.GetLearnSkill(skill.ID) ? nullptr : "kSkill_Enchant_UnLearnedSkill";
    return skills.GetSkill(skill.BaseSkillID) && !chosen.IsUse() ? "kSkill_Enchant_UnLearnedPrevSkill" : nullptr;
}

// Success and plain failure are not in this table, because the reply handler deals with both
// before it looks here.
constexpr ResultText kEnchantRefusals[] = {
    {kSkill_Enchant_Result_MaterialItemLock, "kSkill_Enchant_Result_MaterialItemLock"},
    {kSkill_Enchant_Result_NotEnoughMaterialItem, "kSkill_Enchant_Result_NotEnoughMaterialItem"},
    {kSkill_Enchant_Result_MaxEnchant, "kSkill_Enchant_Result_MaxEnchant"},
    {kSkill_Enchant_Result_NotEnoughCostPercell, "kSkill_Enchant_Result_NotEnoughCostPercell"},
    {kSkill_Enchant_Result_InvalidAccess, "kSkill_Enchant_Result_InvalidAccess"},
};

// The kinds whose attack range and damage range the comparison shows.
bool IsAttackKind(SkillTypeEnum type) {
    return type == kSkillType_Attack || type == kSkillType_ProjectileAttack || type == kSkillType_Active ||
           type == kSkillType_CounterAttack || type == kSkillType_RemoveBuff;
}

// An empty slot gives 0.
int32_t ShownTemplate(const ItemSlotUI& slot) { return slot._item ? slot._item->TableID() : 0; }

/// A buff's option as the comparison shows it: a share in percent, or a whole quotient.
std::string BuffValueText(const OptionDiscription& row, int32_t value) {
    // The option's description decides the form. With a '%' in it, a value of 250 and a division
    // of 1000 give 25, without the sign; with none, 250 and a division of 100 give 2, the rest
    // being cut off. There a division of 0 gives 0.
    if (row.Discription.find('%') != std::string::npos) {
        const float division = static_cast<float>(row.OptionDivision);
        return Format("{0}", static_cast<float>(value) / division * 100);
    }
    return std::to_string(row.OptionDivision != 0 ? value / row.OptionDivision : 0);
}

}  // namespace

void SkillRankUpBasicUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Tab, Obj_RankUpTargetSlot, Obj_MaterialSlot, Button_RankupStart, Button_FailedReturnWindow);
    VOSK_FIELDS(Obj_StartFx, Obj_SuccessFx, Obj_FailedFx, Label_RankUpTips, SL_Btn_Percell_Cost, Table_SkillSlot);
    VOSK_FIELDS(Table_OptionSlot, ScrollView_SkillSlot, ScrollView_OptionSlot, Res_SkillSlot, Obj_RankUpOptionSlot);
    VOSK_METHODS(OnClick_SkillRankUp, OnClick_FailedReturnWindow, OnChangeSubTab, OpenSkillBookTab, CloseSkillBookTab);
}

void SkillRankUpBasicUI::OnCreate() {
    // Both lists need their template and parent before `Show` or a click fills them.
    _SkillSlotList.Bind(Res_SkillSlot, Table_SkillSlot->Object());
    _OptionSlotList.Bind(Obj_RankUpOptionSlot, Table_OptionSlot->Object());
    VOSK_HANDLE_WITH(S2C_Skill_Enchant, Recv_S2C_Skill_Enchant);
    SetActive(false);
}

// May be null; starting then skips the clip and sends at once.
void SkillRankUpBasicUI::OnStart() { _animation = Object().Get<Animation>(); }

void SkillRankUpBasicUI::Show() {
    SetActive(true);
    for (SceneObject* effect : {Obj_SuccessFx.Get(), Obj_FailedFx.Get(), Obj_StartFx.Get()}) effect->SetActive(false);
    Button_FailedReturnWindow->Object().SetActive(false);
    SL_Btn_Percell_Cost->SetText("0");
    EnableStart(false);
    Toggle_Tab.front()->SetValue(true);
    ClearTarget();
    // This also reorders the list inside `SkillInven`, with the skill ID as the last key.
    _SkillSlotList.Rebuild(&SkillTableData::ID, ScrollView_SkillSlot, &OnChangeToggle_InSkillRankUp,
                           &OnClick_InSkillRankUp);
}

void SkillRankUpBasicUI::Hide() {
    Toggle_Tab.front()->SetValue(true);
    ClearTarget();
    _SkillSlotList.Clear();
    SetActive(false);
}

// Switching on is applied every time, switching off only while the button is enabled.
void SkillRankUpBasicUI::EnableStart(bool isReady) {
    if (isReady || Button_RankupStart->IsEnabled()) SystemUtil::SetButtonEnable(Button_RankupStart, isReady);
}

// Empties the target, its materials and the comparison, but keeps the rows of skills to choose
// from. Once the target is empty, `Promotion` returns null and no request can be sent.
void SkillRankUpBasicUI::ClearTarget() {
    Obj_RankUpTargetSlot->SetEmptySlot();
    for (const Ref<ItemSlotUI>& slot : Obj_MaterialSlot) slot->SetEmptySlot();
    _OptionSlotList.Clear();
    Table_OptionSlot->Reposition();
    ScrollView_OptionSlot->ResetPosition();
    Table_SkillSlot->Reposition();
    ScrollView_SkillSlot->ResetPosition();
}

const SkillPromotionTableData* SkillRankUpBasicUI::Promotion() const {
    const std::shared_ptr<ClientSkillInfo>& skill = Obj_RankUpTargetSlot->_skill;
    return skill ? SkillPromotionTable::GetSkillPromotionDataByTableID(skill->_tableData->ID) : nullptr;
}

// Tells two cases apart: -1 means there is no inventory to ask, 0 that the item is not held.
// Callers test for -1 before they judge whether a material suffices.
int32_t SkillRankUpBasicUI::InvenCountCheck(int32_t itemTID) {
    if (!ItemInven::Instance) return -1;
    const ItemPtr stack = ItemInven::Instance->GetItemInfoFromTableID(itemTID);
    return stack ? SaturatingCast<int32_t>(stack->Count()) : 0;
}

// Writes held and needed into the slot and returns whether they suffice: 5 of 5 does, 3 of 5 does
// not and takes the other text. Callers combine the results to decide on the start button.
bool SkillRankUpBasicUI::ShowMaterialCount(ItemSlotUI& slot, int32_t needed) {
    const int32_t held = InvenCountCheck(ShownTemplate(slot));
    const bool isEnough = held >= needed;
    slot.SetCount(GetText(isEnough ? "SkillPromotion_sufficient_Material" : "SkillPromotion_Insufficient_Material",
                          FormatAmount(held), FormatAmount(needed)));
    slot.Label_Count->SetActive(true);
    return isEnough;
}

void SkillRankUpBasicUI::SettingRankUpSkillAndMaterialSlot(const std::shared_ptr<ClientSkillInfo>& skill) {
    if (!skill) {
        Debug::Log("Setting RankUpslot, ClientItem null");
        return;
    }
    // Emptied first, since a promotion may use fewer materials than there are slots, and the rest
    // would go on showing those of the skill chosen before.
    for (const Ref<ItemSlotUI>& slot : Obj_MaterialSlot) slot->SetEmptySlot();
    ItemSlotUI& target = *Obj_RankUpTargetSlot;
    target.SetItemSlotUIType(ItemSlotUI::kSkillRankupSkill);
    target.SetSlotInfo(skill);
    target.SetSlotType(ItemSlotUI::SlotType::kSkill);
    target.SetButton();
    target.SetButtonClickEvent([this] { ClearTarget(); });

    // Looked up only now, because `Promotion` reads the skill that was just put into the target
    // slot.
    const SkillPromotionTableData* row = Promotion();
    if (!row) return;
    bool isReady = true;
    const size_t count = std::min(row->SkillPromotionMaterialList.size(), Obj_MaterialSlot.size());
    for (size_t k = 0; k < count; ++k) {
        const SkillPromotionMaterialItem& material = row->SkillPromotionMaterialList[k];
        ItemSlotUI& slot = *Obj_MaterialSlot[k];
        // The first ID is the default template; -1 there becomes template 0.
        const int32_t tid = material.ItemTableID.front() == -1 ? 0 : material.ItemTableID.front();
        slot.SetItemSlotUIType(ItemSlotUI::kSkillRankupMaterial);
        slot.ShowTemplate(tid, material.ItemTableCount);
        slot.SetButton();
        slot.SetButtonClickEvent(&OnClick_InSkillRankUpReplace);
        // Without an inventory nothing can be judged, so the setup ends before it reaches the
        // start button.
        if (InvenCountCheck(tid) == -1) return;
        // `&=` still evaluates the right side after one material has fallen short, so later slots
        // get their counts as well.
        isReady &= ShowMaterialCount(slot, material.ItemTableCount);
        // Marked as replaceable only when there is a substitute besides the default.
        slot.Sprite_Replace->SetActive(material.ItemTableID.size() > 1);
    }
    // The tips are for promotions that can fail: a rate of 700 is 0.7 and shows them, 1000 is 1
    // and hides them.
    for (const Ref<Label>& tip : Label_RankUpTips) tip->Object().SetActive(row->PromotionRate * 0.001 < 1);
    SL_Btn_Percell_Cost->SetText(FormatAmount(row->Percell_Cost));
    // Only the materials decide here. The Percell cost is shown but not compared; a lack of it has
    // its own refusal in the reply.
    EnableStart(isReady);
    Button_FailedReturnWindow->Object().SetActive(!row->SkillPromotionRefundItemList.empty());
}

void SkillRankUpBasicUI::AddComparison(std::string_view name, std::string_view current, std::string_view next) {
    _OptionSlotList.Add().SetSlot(name, current, next);
}

// Lists what changes between the skill and its next step, one row for each value. The target slot
// must be filled before this is called, or the list is just emptied.
void SkillRankUpBasicUI::SettingOptionDiffSlot(const std::shared_ptr<ClientSkillInfo>& skill) {
    if (!Obj_RankUpTargetSlot->_skill) {
        _OptionSlotList.Clear();
        return;
    }
    _OptionSlotList.Clear();
    const SkillTableData& now = *skill->_tableData;
    const SkillTableData* next = SkillTable::GetProperty(now.NextSkillID);
    // The old rows are already gone at this point, so a skill with nothing to compare leaves an
    // empty list.
    if (now.Step == 4 || now.NextSkillID == -1 || !next) return;

    const auto delays = [&](std::string_view key, int32_t SkillTableData::*delay) {
        const auto current = DelayText(now.*delay), after = DelayText(next->*delay);
        // If either delay has no text, both columns stay blank, but the named row is still added.
        const bool isShown = current && after;
        AddComparison(GetText(key), isShown ? *current : "", isShown ? *after : "");
    };
    delays("Skill_Info_CoolTimePublic", &SkillTableData::UseDelay);
    // The individual length gets a row only when it exceeds the public one: 5000 against 1000
    // does, equal values do not.
    if (now.UseDelay_Indi - now.UseDelay > 0) delays("Skill_Info_CoolTimeIndi", &SkillTableData::UseDelay_Indi);
    // The current step decides for both costs: one that is 0 now gets no row, whatever the next
    // step costs.
    if (now.CostHp != 0) {
        AddComparison(GetText("SkillPromotion_HP_consumption_value"), std::to_string(now.CostHp),
                      std::to_string(next->CostHp));
    }
    if (now.CostMp != 0) {
        AddComparison(GetText("SkillPromotion_MP_consumption_value"), std::to_string(now.CostMp),
                      std::to_string(next->CostMp));
    }

    if (IsAttackKind(now.SkillType)) {
        const OptionInfo *range = now.GetOptionInfo(eOption_AttackRange),
                         *nextRange = next->GetOptionInfo(eOption_AttackRange);
        // A range is compared only when both steps have the option.
        if (range && nextRange) {
            AddComparison(GetText("SL_SkillRange"), std::to_string(range->OptionValue),
                          std::to_string(nextRange->OptionValue));
        }
        const OptionInfo *area = now.GetOptionInfo(eOption_AttackDamageRange),
                         *nextArea = next->GetOptionInfo(eOption_AttackDamageRange);
        if (area && nextArea) {
            AddComparison(GetText("SL_SkillDamageRange"), GetText("SL_SkillRangeCount", area->OptionValue),
                          GetText("SL_SkillRangeCount", nextArea->OptionValue));
        }
    } else if (now.SkillType == kSkillType_Buff || now.SkillType == kSkillType_DeBuff) {
        for (size_t i = 0; i < now.OptionList.size(); ++i) {
            if (now.OptionList[i].OptionType != eOption_Buff || i >= next->OptionList.size()) continue;
            // The value of such an option is the ID of a buff, and the numbers to compare are in
            // that buff's own options. The two steps are paired by index, so their options have to
            // be in the same order.
            const BuffTableData* buff = BuffTable::GetDataFromID(now.OptionList[i].OptionValue);
            const BuffTableData* nextBuff = BuffTable::GetDataFromID(next->OptionList[i].OptionValue);
            if (!buff || !nextBuff) continue;
            // Options beyond the shorter list are left out: 3 against 2 gives at most two rows.
            const size_t shared = std::min(buff->OptionList.size(), nextBuff->OptionList.size());
            for (size_t j = 0; j < shared; ++j) {
                const OptionInfo &option = buff->OptionList[j], &nextOption = nextBuff->OptionList[j];
                const auto* row = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
                const auto* nextRow = OptionDiscriptionTable::GetPropertyFromOptionType(nextOption.OptionType);
                if (!row || !nextRow) continue;
                // The current option gives the name, while each value is converted with the
                // description row of its own option type.
                AddComparison(row->Name, BuffValueText(*row, option.OptionValue),
                              BuffValueText(*nextRow, nextOption.OptionValue));
            }
        }
    }
    Table_OptionSlot->Reposition();
    ScrollView_OptionSlot->ResetPosition();
}

// Opens the list of substitutes for the material in the clicked slot, provided there is a choice.
void SkillRankUpBasicUI::ReplaceProgress(const ItemSlotUI& materialSlot) {
    const SkillPromotionTableData* row = Promotion();
    if (!PopupItemSubstituteList::Instance || !row) return;
    const int32_t shown = ShownTemplate(materialSlot);
    std::vector<int32_t> choices;
    int32_t needed = 0;
    for (const SkillPromotionMaterialItem& material : row->SkillPromotionMaterialList) {
        // The material is found by the template that the slot shows, not by the slot's index. As
        // the IDs include the substitutes, this also works after one has been put in.
        if (std::ranges::count(material.ItemTableID, shown) == 0) continue;
        choices.insert(choices.end(), material.ItemTableID.begin(), material.ItemTableID.end());
        needed = material.ItemTableCount;
    }
    if (choices.size() > 1) {
        PopupItemSubstituteList::Instance->Show(PopupItemSubstituteList::Type::SKillRankUp, choices, needed);
    }
}

// Puts a chosen substitute into the slots of the materials that list it. `position` is its index
// in a material's `ItemTableID`, with 0 for the default.
void SkillRankUpBasicUI::ReplaceMaterial(const ClientItemInfo& item, int position) {
    const SkillPromotionTableData* row = Promotion();
    if (!row) return;
    const size_t count = std::min(row->SkillPromotionMaterialList.size(), Obj_MaterialSlot.size());
    for (size_t k = 0; k < count; ++k) {
        const SkillPromotionMaterialItem& material = row->SkillPromotionMaterialList[k];
        if (position < 0 || position >= std::ssize(material.ItemTableID)) continue;
        // Index and ID must both match: for {10, 11} and {20, 21}, item 21 at position 1 changes
        // only the second material.
        if (material.ItemTableID[position] != item.TableID()) continue;
        ItemSlotUI& slot = *Obj_MaterialSlot[k];
        slot.EmptySlot();
        slot.ShowTemplate(item.TableID(), material.ItemTableCount);
        slot.Sprite_Replace->SetActive(true);
        ShowMaterialCount(slot, material.ItemTableCount);
    }
    // The start button depends on all the materials, so the others have to be counted again too.
    RecountMaterials();
}

// Refreshes the counts of the templates now shown, substitutes included, and sets the start button
// by them. It runs after a replacement and after a failed promotion.
void SkillRankUpBasicUI::RecountMaterials() {
    const SkillPromotionTableData* row = Promotion();
    if (!row) return;
    const auto needed = SkillPromotionTable::GetMaterialCount(row->SkillTID);
    bool isReady = true;
    for (size_t k = 0; k < Obj_MaterialSlot.size(); ++k) {
        ItemSlotUI& slot = *Obj_MaterialSlot[k];
        if (!slot._item) continue;
        // Slots and counts share their index, so there may be no more material slots than
        // `kEntries`.
        const int32_t count = needed ? (*needed)[k] : 0;
        const int32_t held = InvenCountCheck(ShownTemplate(slot));
        // With no inventory the slot keeps its text and has no say in the start button.
        if (held != -1) isReady &= ShowMaterialCount(slot, count);
    }
    EnableStart(isReady);
}

void SkillRankUpBasicUI::OnClick_FailedReturnWindow() {
    const SkillPromotionTableData* row = Promotion();
    const auto& popup = SkillRankUpUI::Instance ? SkillRankUpUI::Instance->popupSkillRankupfailedwindowui : nullptr;
    if (row && !row->SkillPromotionRefundItemList.empty() && popup) popup->Show(*row);
}

// Plays the start clip to its end, then sends the request. The target is read only at the sending,
// so clearing it during the clip means that nothing is sent.
Routine SkillRankUpBasicUI::PlayAndSend() {
    constexpr std::string_view kClip = "SkillRankUpUI_Start";
    // Switched off before the first wait, so that the button cannot start a second run during the
    // clip.
    EnableStart(false);
    Obj_StartFx->SetActive(true);
    if (_animation) {
        // Rewound so that a repeated start shows the clip from its beginning.
        _animation->SetTime(kClip, 0);
        _animation->Play(kClip);
        while (_animation->IsPlaying(kClip)) co_await EndOfFrame();
    }
    Send_C2S_Skill_Enchant();
    Obj_StartFx->SetActive(false);
}

void SkillRankUpBasicUI::Send_C2S_Skill_Enchant() {
    const std::shared_ptr<ClientSkillInfo>& skill = Obj_RankUpTargetSlot->_skill;
    if (!skill) return;
    // One byte for each material in table order, holding the index of the chosen template within
    // its `ItemTableID`. If the first material lists {10, 11, 12} and 12 is shown while the others
    // keep their default, the bytes are 2 followed by zeros.
    std::vector<uint8_t> positions(kMaterialSlots, 0);
    if (const SkillPromotionTableData* row = Promotion()) {
        for (const Ref<ItemSlotUI>& slot : Obj_MaterialSlot) {
            if (!slot->_item) continue;
            const int32_t shown = ShownTemplate(*slot);
            for (size_t k = 0; k < std::min(row->SkillPromotionMaterialList.size(), kMaterialSlots); ++k) {
                const std::vector<int32_t>& ids = row->SkillPromotionMaterialList[k].ItemTableID;
                for (size_t p = 0; p < ids.size(); ++p) {
                    // An ID that matches nowhere leaves the 0 of the default. The index has to fit
                    // into a byte.
                    if (ids[p] == shown) positions[k] = static_cast<uint8_t>(p);
                }
            }
        }
    }
    ItemInven::Instance->Send_C2S_ItemInven();
    Network::Request(PacketHelper::C2S_Skill_Enchant_Send, skill->_tableData->ID, positions);
}

void SkillRankUpBasicUI::Recv_S2C_Skill_Enchant(uint8_t result, int32_t prevSkillTID, int32_t nextSkillTID) {
    if (result == kSkill_Enchant_Result_Success) {
        // With no next step in the reply, neither the skills nor the panel change.
        if (nextSkillTID == -1) return;
        const auto previous = SkillInven::Instance->GetSkill(prevSkillTID);
        const auto next = SkillInven::Instance->GetSkill(nextSkillTID);
        if (ItemEnchantResultUI::Instance && next) {
            // Reads the target slot, so it has to come before `ClearTarget` below empties it.
            ItemEnchantResultUI::Instance->SetBeforeOption(*Obj_RankUpTargetSlot);
            ItemEnchantResultUI::Instance->SetResultItem(next, true, false);
            ItemEnchantResultUI::Instance->Show();
        }
        // The next step is set with the same flag that list and learn messages pass, and the
        // previous one with the opposite, so the one takes the other's place.
        if (next) next->SetSkillInfo({nextSkillTID, 0}, true);
        if (previous) previous->SetSkillInfo({prevSkillTID, 0}, false);
        ClearTarget();
        Button_FailedReturnWindow->Object().SetActive(false);
    } else if (result == kSkill_Enchant_Result_Fail) {
        // The target stays for another try. `PlayAndSend` had switched the start button off; this
        // brings it back if the materials still suffice.
        RecountMaterials();
        const auto previous = SkillInven::Instance->GetSkill(prevSkillTID);
        if (ItemEnchantResultUI::Instance && previous) {
            ItemEnchantResultUI::Instance->SetResultItem(previous, false, false);
            ItemEnchantResultUI::Instance->Show();
        }
    } else {
        ToastResult(kEnchantRefusals, result);
    }
}

void SkillRankUpBasicUI::OnChangeToggle_InSkillRankUp(ItemSlotUI& slot) {
    slot.FollowSelection([&slot] { slot.itemButton->SetEnabled(true); });
}

// Slot handlers are plain function pointers, so this one is static and reaches the panel through
// `Instance`.
void SkillRankUpBasicUI::OnClick_InSkillRankUp(ItemSlotUI& slot) {
    slot.CreateClickEffect();
    // A click on an empty or unselected slot shows the effect and chooses nothing.
    if (!slot._isOnToggle || !slot._skill) return;
    if (const char* refusal = RankUpRefusal(*slot._skill)) {
        Toast(refusal);
    } else {
        // A copy, so the skill stays alive whatever happens to the slot during the two calls.
        const auto skill = slot._skill;
        // Has to come first, because the comparison checks that the target slot is filled.
        Instance->SettingRankUpSkillAndMaterialSlot(skill);
        Instance->SettingOptionDiffSlot(skill);
    }
    slot.EndClick();
}

void SkillRankUpBasicUI::OnClick_InSkillRankUpReplace(ItemSlotUI& slot) {
    // Ignored when there is no panel.
    if (Instance) Instance->ReplaceProgress(slot);
}

}  // namespace vosk
