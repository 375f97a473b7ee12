/*
 * Runs the stat panel, where the player spreads bonus points over the stats, sees the effect and
 * then confirms or resets. Points wait in the slots' PlusPoint while BonusStat holds what is left,
 * and the two together should equal the server's unspent count. UpdateStatInfo compares them
 * whenever the player's data changes or the panel opens, and drops the pending points if they
 * disagree. UpdateDetailInfoStat recomputes the values of one stat here and in the detail panel,
 * and colours those that pending points raise.
 */
#include "maps/character/CharacterStatInfoUI.h"

#include "foundation/tables/GlobalTable.h"
#include "foundation/util/ColorString.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/OptionDiscriptionTable.h"
#include "maps/character/CharacterDetailInfoUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "ui/shell/ToolTip.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "wire/WorldMessages.h"
#include "world/player/LevelTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

using Stats = CharacterStatInfoUI;

/// `name` follows "Label_" in the name of its value's label, and "SL_" in that of its caption.
struct DerivedValue {
    StatSlotTypeEnum stat;
    std::string_view name;
    OptionTypeEnum option;
    int32_t (*formula)(int32_t stat);
};

// OnCreate adds one label per entry in this order, and UpdateDetailInfoStat uses the same index
// for both. A new entry also needs children named "Label_" and "SL_" plus its name in the layout.
constexpr DerivedValue kDerivedValues[] = {
    {eStr, "AttackDamage_Melee", eOption_AttackDamage_Melee, Stats::GetAttackDamage_Melee},
    {eStr, "AttackRate_Melee", eOption_AttackRate_Melee, Stats::GetAttackRate_Melee},
    {eStr, "AttackCritical_Melee", eOption_CriticalRate_Melee, Stats::GetCriticalRate_Melee},
    {eDex, "AttackDamage_Range", eOption_AttackDamage_Range, Stats::GetAttackDamage_Range},
    {eDex, "AttackRate_Range", eOption_AttackRate_Range, Stats::GetAttackRate_Range},
    {eDex, "AttackCritical_Range", eOption_CriticalRate_Range, Stats::GetCriticalRate_Range},
    {eCon, "MaxHp", eOption_MaxHp, Stats::GetMaxHp},
    {eCon, "Armor", eOption_Armor, Stats::GetArmorClass},
    {eCon, "HpRecovery", eOption_HpRecoveryTick, Stats::GetHpRecoveryTick},
    {eCon, "Weight", eOption_Weight, Stats::GetWeightFromStat},
    {eInt, "AttackDamage_Magic", eOption_AttackDamage_Magic, Stats::GetAttackDamage_Magic},
    {eInt, "DefaultDamage_Magic", eOption_DefaultAttackDamage_Magic, Stats::GetDefultAttackDamage_Magic},
    {eInt, "AttackCritical_Magic", eOption_CriticalRate_Magic, Stats::GetCriticalRate_Magic},
    {eInt, "AttackRate_Magic", eOption_AttackRate_Magic, Stats::GetAttackRate_Magic},
    {eInt, "HealRatePlus", eOption_HealRatePlus, Stats::GetHealRatePlus},
    {eWiz, "MaxMp", eOption_MaxMp, Stats::GetMaxMp},
    {eWiz, "MpRecovery", eOption_MpRecoveryTick, Stats::GetMpRecoveryTick},
    {eWiz, "MagicRegist", eOption_MagicRegist, Stats::GetMagicRegist},
    {eWiz, "MpCostReduce", eOption_MpCostReduce, Stats::GetMpCostReduce},
};

/// The grey of the reset button while the server would refuse a reset.
constexpr float kResetRefusedShade = 0.7f;

constexpr ResultText kResetResults[] = {
    {0, "kStatReset_Result_Success"},
    {1, "kStatReset_Result_NotEnoughRuby"},
    {2, "kStatReset_Result_LowLevel"},
    {3, "kStatReset_Result_RemainingBonusStat"},
};

// Sets the colour on each call, so a value loses its highlight once the pending points are gone.
void ShowValue(Label& label, int32_t value, Color color) {
    label.SetText(std::to_string(value));
    label.SetColor(color);
}

}  // namespace

void CharacterStatInfoUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(StatSlots, Btn_GuideInfo, ToolTipPrefab, _StatDetailInfo, Label_BonusStat, Button_StatReset,
                BTN_StatConfirm);
    VOSK_METHODS(OnClick_ShowDeatilInfo, OnClick_DetailInfoClose, OnClick_Btn_BonusStat_Info, OnClick_IntQuestion,
                 OnClick_StatConfirm, OnClick_StatResetButton);
}

Label& CharacterStatInfoUI::LabelNamed(const std::string& name) const {
    // The child has to exist and carry a Label, as the result is a reference and can't report a
    // miss.
    return *SystemUtil::FindChild(Object(), name)->Get<Label>();
}

void CharacterStatInfoUI::OnCreate() {
    for (const DerivedValue& value : kDerivedValues)
        _valueLabels.emplace_back(LabelNamed(Format("Label_{0}", value.name)));
    VOSK_HANDLE(S2C_StatReset);
    SetActive(false);
}

void CharacterStatInfoUI::OnStart() {
    for (const DerivedValue& value : kDerivedValues) {
        const OptionDiscription* option = OptionDiscriptionTable::GetPropertyFromOptionType(value.option);
        // An option without a description keeps the caption from the layout.
        if (option) LabelNamed(Format("SL_{0}", value.name)).SetText(option->Name);
    }
}

// The order matters: UpdateStatInfo stops early on an inactive panel, and the detail panel has to
// build its rows before they can be found and filled.
void CharacterStatInfoUI::Show() {
    SetActive(true);
    _StatDetailInfo->Show();
    UpdateStatInfo();
}

// Tips are destroyed and not just hidden; ToolTip_Progress creates one whenever its entry is
// empty. Pending points are not cleared here.
void CharacterStatInfoUI::Hide() {
    SetActive(false);
    for (const Ref<ToolTip>& tip : Dict_Stat_ToolTip) {
        if (tip) tip->Object().DestroyNow();
    }
}

void CharacterStatInfoUI::UpdateStatInfo() {
    if (TopInfoUI::Instance) TopInfoUI::Instance->UpdateStatLabel();
    MainUI::Instance->UpdateLabelInventory();
    // The labels outside this panel are refreshed above even while it is closed; the rest waits
    // for the next Show.
    if (!IsActive()) return;

    const MyCharacterInfo& player = *MyCharacterInfo::Instance;
    const int32_t unspent = player._characterStatsInfo._bonusStat;
    // With 5 unspent, 2 pending and 3 left, the sum is 5 and the pending points stay. If a
    // level-up makes it 6, all 6 become free and the slots are reset. After a confirm nothing is
    // pending and 3 are left: a reply of 3 agrees, while an unchanged 5 gives the points back.
    const bool keepsPending = GetAllSlotPlusPoint() + BonusStat == unspent;
    if (!keepsPending) {
        BonusStat = unspent;
        Label_BonusStat->SetText(std::to_string(BonusStat));
    }
    for (const Ref<StatSlotUI>& slot : StatSlots) keepsPending ? slot->UpdateLabel() : slot->ResetLabel();

    // The button only looks off, so that the server can say why it refuses.
    const bool canReset = unspent == 0 && player._characterInfo._chrLevel >= 2;
    const float shade = canReset ? 1 : kResetRefusedShade;
    if (Sprite* face = Button_StatReset->Object().Get<Sprite>()) face->SetColor({shade, shade, shade, 1});
    UpdateAllStatButtonState();
    _StatDetailInfo->UpdateStatAll();
}

void CharacterStatInfoUI::UpdateDetailInfoStat(StatSlotTypeEnum stat) {
    const bool needsLevel = stat == eCon || stat == eWiz;
    // Maximum HP and MP need the level's row. Without it all values of these two stats stay as
    // they are, not just those two.
    if (needsLevel && !LevelTable::GetProperty(MyCharacterInfo::Instance->_characterInfo._chrLevel)) return;

    const int32_t points = GetSlotStatPoint(stat), pending = GetSlotPlusPoint(stat);
    for (size_t i = 0; i < std::size(kDerivedValues); ++i) {
        const DerivedValue& derived = kDerivedValues[i];
        if (derived.stat != stat) continue;
        const int32_t value = derived.formula(points);
        // Compares the value with and without the pending points. Many table steps can share a
        // value: if 15 and 16 points give the same attack rate, one pending point leaves it in the
        // normal colour.
        const bool isRaised = pending > 0 && derived.formula(points - pending) < value;
        ShowValue(*_valueLabels[i], value, isRaised ? ChangeColor : OriColor);
        // Null until the detail panel has built its rows on its first Show.
        if (Label* detail = _StatDetailInfo->GetOptionLabel(derived.option)) {
            ShowValue(*detail, value, isRaised ? ChangeColor : ColorString::White);
        }
    }
    // The main view gets new numbers but no highlight, as its rows are not reached by
    // GetOptionLabel.
    _StatDetailInfo->UpdateMainView();
}

const StatSlotUI* CharacterStatInfoUI::FindSlot(StatSlotTypeEnum stat) const {
    for (const Ref<StatSlotUI>& slot : StatSlots) {
        if (slot->SlotType == stat) return slot;
    }
    return nullptr;
}

// A stat without a slot counts as 0. The total includes pending points, which is why
// UpdateDetailInfoStat subtracts them for its comparison.
int32_t CharacterStatInfoUI::GetSlotStatPoint(StatSlotTypeEnum stat) const {
    const StatSlotUI* slot = FindSlot(stat);
    return slot ? slot->Total() : 0;
}

int32_t CharacterStatInfoUI::GetSlotPlusPoint(StatSlotTypeEnum stat) const {
    const StatSlotUI* slot = FindSlot(stat);
    return slot ? slot->PlusPoint : 0;
}

int32_t CharacterStatInfoUI::GetAllSlotPlusPoint() const {
    int32_t sum = 0;
    for (const Ref<StatSlotUI>& slot : StatSlots) sum += slot->PlusPoint;
    return sum;
}

// Has to move opposite to a slot's PlusPoint: a point put into a slot needs -1 here. Otherwise the
// sum in UpdateStatInfo no longer matches and the pending points are dropped.
void CharacterStatInfoUI::BonusStatAdd(int32_t add) {
    BonusStat += add;
    Label_BonusStat->SetText(std::to_string(BonusStat));
}

void CharacterStatInfoUI::UpdateAllStatButtonState() {
    for (const Ref<StatSlotUI>& slot : StatSlots) slot->UpdateButtonState();
    // Without pending points the button is off, so no request of five zeros goes out.
    SystemUtil::SetButtonEnable(BTN_StatConfirm, GetAllSlotPlusPoint() > 0);
}

// The message takes the stats as Str, Dex, Con, Int, Wiz, with Int before Wiz. They have to be
// read before the slots are reset below.
void CharacterStatInfoUI::OnClick_StatConfirm() {
    Network::Request(PacketHelper::C2S_StatPlus_Send, GetSlotPlusPoint(eStr), GetSlotPlusPoint(eDex),
                     GetSlotPlusPoint(eCon), GetSlotPlusPoint(eInt), GetSlotPlusPoint(eWiz));
    // `BonusStat` stays lowered: the reply either agrees with it, or brings the points back.
    for (const Ref<StatSlotUI>& slot : StatSlots) slot->ResetLabel();
    UpdateAllStatButtonState();
}

// Sends the request just when the player confirms. The ruby count here only fills the text;
// whether the reset is allowed shows in the server's result.
void CharacterStatInfoUI::OnClick_StatResetButton() {
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .text = GetText("StatReset_QUestion", GlobalTable::Note("StatResetRubyCount")),
                                        .confirmText = GetText("SL_StatReset"),
                                        .confirm = [] { Network::Request(PacketHelper::C2S_StatReset_Send); },
                                        .cancelText = GetText("CancelButton")});
}

void CharacterStatInfoUI::Recv_S2C_StatReset(int16_t result, CharacterStatsInfo stats) {
    // The stats are stored whatever the result, but the labels are refreshed just on success.
    // Points that come back then no longer match the old sum, so UpdateStatInfo frees them all.
    MyCharacterInfo::Instance->_characterStatsInfo = stats;
    if (result == 0) {
        UpdateStatInfo();
        if (TopInfoUI::Instance) TopInfoUI::Instance->UpdateCharacterInfoLabel();
    }
    const std::string_view key = ResultKey(kResetResults, result);
    // A result that is not in kResetResults has no key and shows no message.
    if (!key.empty()) PopupMessageNormal::Instance->Show({.text = GetText(key)});
}

void CharacterStatInfoUI::OnClick_ShowDeatilInfo() {
    // Reopening goes through Show, so the values are recomputed and the full list comes back at
    // its top.
    _StatDetailInfo->IsActive() ? _StatDetailInfo->Hide() : _StatDetailInfo->Show();
}

void CharacterStatInfoUI::OnClick_DetailInfoClose() { _StatDetailInfo->Hide(); }

// The number picks both the button and the tip's entry, so 0 and 1 have to match the order of
// Btn_GuideInfo.
void CharacterStatInfoUI::OnClick_Btn_BonusStat_Info() { ToolTip_Progress(0, GetText("BonusStats_Info")); }

void CharacterStatInfoUI::OnClick_IntQuestion() { ToolTip_Progress(1, GetText("Stat_Int_Info_Text")); }

void CharacterStatInfoUI::ToolTip_Progress(size_t guide, std::string_view text) {
    Ref<ToolTip>& tip = Dict_Stat_ToolTip.at(guide);
    // Read before the tips are hidden, since afterwards a second click on the same button would
    // look like a first one and open the tip again.
    const bool wasShown = tip && tip->IsActive();
    for (const Ref<ToolTip>& cached : Dict_Stat_ToolTip) {
        if (cached) cached->Hide();
    }
    if (wasShown) return;
    SceneObject* button = Btn_GuideInfo.at(guide);
    // Created at the first click as a child of its button, then kept for later clicks.
    if (!tip) tip = Instantiate(ToolTipPrefab, button);
    tip->Show(button, true, text, {15, 10}, RepositionPvt_LeftCenter);
}

}  // namespace vosk
