/*
 * Binds the hunting options to stored settings and answers the questions other systems ask about
 * them. Initialized ties each member to its key, after which readers go through the getters. The
 * two rates also exist in a temporary form: their setters change only the member, while
 * GetHPTempRate and GetMPTempRate go back to the stored value. The minimap switches live in a map
 * filled from one table of kinds and keys.
 */
#include "combat/settings/HunttingSettingUI.h"

#include "combat/quickslots/QuickSlotUI.h"
#include "items/data/ItemEnums.h"
#include "maps/worldmap/MinimapDepth.h"
#include "platform/Settings.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"

namespace vosk {
namespace {

// Shared by the binding and GetHPTempRate, so that both fall back to the same rate while nothing
// is stored. Change it here, not at either use.
constexpr float kDefaultHpRate = 0.85f;
constexpr int kLowestGrade = 1;

// One entry for each kind of dot that can be switched. A kind left out of this table gets no entry
// in _minimapDots, and MinimapPoint_CanActivated then answers false for it.
constexpr std::pair<int, const char*> kMinimapKeys[] = {
    {MinimapDepth::NPC, "SettingUI_Minimap_NPC"},
    {MinimapDepth::Party, "SettingUI_Minimap_Party"},
    {MinimapDepth::My_Guild, "SettingUI_Minimap_Guild"},
    {MinimapDepth::Alliance_Guild, "SettingUI_Minimap_Alliance"},
    {MinimapDepth::Enemy_Guild, "SettingUI_Minimap_Enemy"},
    {MinimapDepth::PC, "SettingUI_Minimap_PC"},
    {MinimapDepth::BossMonster, "SettingUI_Minimap_Boss"},
    {MinimapDepth::Portal, "SettingUI_Minimap_Portal"},
};

}  // namespace

void HunttingSettingUI::Declare(ClassInfo& type) { VOSK_METHODS(OnClick_QuickSlotReset); }

void HunttingSettingUI::Initialized() {
    // These keys must stay the same as those in GetHPTempRate and GetMPTempRate, which read the
    // stored rates past the members.
    BindRate("SettingUI_HpRecoveryRate", _hpRecoveryRate, kDefaultHpRate);
    BindRate("SettingUI_MpUseRate", _mpUseRate, 0);
    BindSwitch("SettingUI_HPRecovery_PVP", _hpRecovery_PVP);
    BindSwitch("SettingUI_MPIgnore_Buff", _mpIgnore_Buff);
    BindSwitch("SettingUI_MPIgnore_PVP", _mpIgnore_PVP);
    BindPair("SettingUI_QuickSlot_Buff", _buffQuickSlot, true);
    BindPair("SettingUI_QuickSlot_Potion", _potionQuickSlot, true);

    // The number is an index, not a percentage: WeightLimit() turns 0 into 49.9 and the default 1
    // into 84.9, while 2 is kNoWeightLimit.
    BindChoice("SettingUI_WeightLimit", _weightLimit, 1);
    BindChoice("SettingUI_ItemPickupNormalGrade", _itemPickupNormal_Grade, kLowestGrade, {}, kLowestGrade);
    BindChoice("SettingUI_ItemPickupAutolGrade", _itemPickupAuto_Grade, kLowestGrade, {}, kLowestGrade);
    BindChoice("SettingUI_ItemPickupOthersGrade", _itemPickupOthers_Grades, kLowestGrade, {}, kLowestGrade);
    BindPair("SettingUI_PickupItemFirst", _pickupItemFirst, true);
    BindSwitch("SettingUI_PickupSubItem_Goods", _pickupSubItem_Goods);
    BindSwitch("SettingUI_PickupSubItem_Stone", _pickupSubItem_Stone);
    BindSwitch("SettingUI_PickupSubItem_Material", _pickupSubItem_Material);
    BindSwitch("SettingUI_PickupSubItem_Potion", _pickupSubItem_Potion);
    BindSwitch("SettingUI_PickupSubItem_ItemBox", _pickupSubItem_ItemBox);
    BindSwitch("SettingUI_PickupSubItem_Etc", _pickupSubItem_Etc);

    // Also an index: TargetDistance() maps 0 to 6 cells, 1 to 10 and the default 2 to 15.
    BindChoice("SettingUI_TargetDistance", _targetDistance, 2);
    BindPair("SettingUI_MannerMode", _mannerMode_Normal, false);
    BindPair("SettingUI_FirstAttackMonsterTarget", _firstAttackMonsterTarget, true);
    BindPair("SettingUI_QuestMonsterTarget", _questMonsterTarget, true);
    BindPair("SettingUI_ThirdTargetMonster", _thirdTargetMonster, true);
    BindPair("SettingUI_TargetInteraction", _targetInteraction, true);

    // The subscript creates the entry that is bound. Entries of a std::map keep their address when
    // others are added, so later rounds do not move a flag bound earlier.
    for (const auto& [kind, key] : kMinimapKeys) BindPair(key, _minimapDots[kind], true);
}

std::vector<std::string> HunttingSettingUI::GetSideTabLabel() const {
    return {GetText("Setting_Utility_01"), GetText("Setting_Utility_02"), GetText("Setting_Utility_03"),
            GetText("Setting_Utility_04")};
}

// Still gives the player's own rate after SetHPRecoveryRate has replaced the member, so it is the
// value to go back to.
float HunttingSettingUI::GetHPTempRate() const {
    return Settings::GetFloat("SettingUI_HpRecoveryRate", kDefaultHpRate);
}

float HunttingSettingUI::GetMPTempRate() const { return Settings::GetFloat("SettingUI_MpUseRate"); }

// Several enchanting and scroll types share the stone switch. Whatever has no case of its own
// falls under the "etc" switch, so a new item type follows that one until it is listed here.
bool HunttingSettingUI::FilterItemPickUpSetting(int type) const {
    switch (type) {
        case kItem_EnchantStone:
        case kItem_OptionResetScroll:
        case kItem_GemEnchantScroll:
        case kItem_AttributeChange:
            return _pickupSubItem_Stone;
        case kItem_Potion:
            return _pickupSubItem_Potion;
        case kItemSubType_ItemBox:
            return _pickupSubItem_ItemBox;
        case kItemSubType_Goods:
            return _pickupSubItem_Goods;
        case kItemSubType_Material:
            return _pickupSubItem_Material;
        default:
            return _pickupSubItem_Etc;
    }
}

bool HunttingSettingUI::MinimapPoint_CanActivated(int minimapType) const {
    // A plain lookup, because the subscript would add an entry for an unknown kind and cannot be
    // used in a const method.
    const auto found = _minimapDots.find(minimapType);
    return found != _minimapDots.end() && found->second;
}

void HunttingSettingUI::OnClick_QuickSlotReset() {
    // The slots are cleared only from the confirm callback. It captures nothing and looks up
    // QuickSlotUI when it runs, so it does not depend on this panel.
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .title = GetText("Setting_Auto_QuickSlot_ResetPopup_Title"),
                                        .text = GetText("Setting_Auto_QuickSlot_ResetPopup_Text"),
                                        .confirm = [] { QuickSlotUI::Instance->ClearAllQuickSlot(); }});
}

}  // namespace vosk
