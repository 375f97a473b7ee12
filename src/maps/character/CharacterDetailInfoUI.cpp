/*
 * Lists the player's stat options with their values, and a shorter main view on a second tab. Show
 * builds the rows on its first run, then recomputes them and opens the first tab. ShowValue looks
 * a row's option up in kFormulas: a hit calls a CharacterStatInfoUI formula with the effective
 * stat, a miss prints the plain option total. The stats are read from the stat panel's slots at
 * each refresh, so points not yet confirmed count too. CharacterStatInfoUI also writes into the
 * rows directly, through GetOptionLabel.
 */
#include "maps/character/CharacterDetailInfoUI.h"

#include "items/data/OptionDiscriptionTable.h"
#include "items/data/StringManager.h"
#include "maps/character/CharacterStatInfoUI.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"
#include "world/player/LevelTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

using Stats = CharacterStatInfoUI;

/// An option whose value a formula gives, from one of the effective stats.
struct Formula {
    OptionTypeEnum option;
    StatSlotTypeEnum stat;
    int32_t (*value)(int32_t stat);
};

// The functions add the option totals they need themselves, so ShowValue must not add the option
// again. CharacterStatInfoUI fills the same rows from its own kDerivedValues. An option in both
// tables needs the same stat and function in both, or the number shown would depend on which of
// them wrote last.
constexpr Formula kFormulas[] = {
    {eOption_Armor, eCon, Stats::GetArmorClass},
    {eOption_Reduction, eCon, Stats::GetReduction},
    {eOption_AttackDamage_Melee, eStr, Stats::GetAttackDamage_Melee},
    {eOption_AttackRate_Melee, eStr, Stats::GetAttackRate_Melee},
    {eOption_CriticalRate_Melee, eStr, Stats::GetCriticalRate_Melee},
    {eOption_Weight, eCon, Stats::GetWeightFromStat},
    {eOption_AttackDamage_Range, eDex, Stats::GetAttackDamage_Range},
    {eOption_AttackRate_Range, eDex, Stats::GetAttackRate_Range},
    {eOption_CriticalRate_Range, eDex, Stats::GetCriticalRate_Range},
    {eOption_MaxHp, eCon, Stats::GetMaxHp},
    {eOption_HpRecoveryTick, eCon, Stats::GetHpRecoveryTick},
    {eOption_AttackDamage_Magic, eInt, Stats::GetAttackDamage_Magic},
    {eOption_DefaultAttackDamage_Magic, eInt, Stats::GetDefultAttackDamage_Magic},
    {eOption_AttackRate_Magic, eInt, Stats::GetAttackRate_Magic},
    {eOption_AttackRate_MagicSkill, eInt, Stats::GetAttackRate_MagicSkill},
    {eOption_CriticalRate_Magic, eInt, Stats::GetCriticalRate_Magic},
    {eOption_MpCostReduce, eWiz, Stats::GetMpCostReduce},
    {eOption_MaxMp, eWiz, Stats::GetMaxMp},
    {eOption_MpRecoveryTick, eWiz, Stats::GetMpRecoveryTick},
    {eOption_MagicRegist, eWiz, Stats::GetMagicRegist},
    {eOption_HealRatePlus, eInt, Stats::GetHealRatePlus},
};

// Null means that no formula exists, as for eOption_ExpUp, and ShowValue then takes the plain
// total. The first match wins, so a second entry for the same option would have no effect.
const Formula* FormulaOf(OptionTypeEnum option) {
    for (const Formula& formula : kFormulas) {
        if (formula.option == option) return &formula;
    }
    return nullptr;
}

}  // namespace

// The order here is the order of the rows in the section. GetOptionLabel returns the first match,
// so an option put into two sections would have just one of its rows found. These vectors are
// filled during static initialization, so static initializers in other source files can't rely on
// them.
const std::vector<OptionTypeEnum> CharacterDetailInfoUI::DamageOption = {
    eOption_AttackDamage_Melee,        eOption_AttackDamage_Range,   eOption_AttackDamage_Magic,
    eOption_DefaultAttackDamage_Magic, eOption_PvpAddDamage,         eOption_PvpAddDamage_Melee,
    eOption_PvpAddDamage_Range,        eOption_PvpAddDamage_Magic,   eOption_PveAddDamage,
    eOption_UndeadAddDamage_Melee,     eOption_UndeadAddDamage_Range};
const std::vector<OptionTypeEnum> CharacterDetailInfoUI::CriticalOption = {
    eOption_CriticalRate_Melee, eOption_CriticalRate_Range, eOption_CriticalRate_Magic, eOption_CriticalReductionRate,
    eOption_CriticalDamageAddRate};
const std::vector<OptionTypeEnum> CharacterDetailInfoUI::HitOption = {
    eOption_AttackRate_Melee,       eOption_AttackRate_Range,       eOption_AttackRate_Magic,
    eOption_AttackRate_KnightSkill, eOption_AttackRate_ArcherSkill, eOption_AttackRate_MagicSkill};
const std::vector<OptionTypeEnum> CharacterDetailInfoUI::ArmorOption = {
    eOption_Armor,        eOption_MagicRegist,          eOption_Reduction,
    eOption_PveReduction, eOption_PvpReduction,         eOption_Dodge_Melee,
    eOption_Dodge_Range,  eOption_KnightSkillDefence,   eOption_ArcherSkillDefence,
    eOption_SkillDefence, eOption_PoisonDamageReduction};
const std::vector<OptionTypeEnum> CharacterDetailInfoUI::HpMpOption = {
    eOption_HpRecoveryTick, eOption_HpPotionRecoveryAddPoint, eOption_HpPotionRecoveryAddRate, eOption_HealRatePlus,
    eOption_MpCostReduce,   eOption_MpRecoveryTick,           eOption_MpPotionRecoveryTick,    eOption_MaxHp,
    eOption_MaxMp};
// Weight is the one entry here with a formula; the others show their plain totals.
const std::vector<OptionTypeEnum> CharacterDetailInfoUI::EtcOption = {eOptipon_Increase_Get_DropMoxpoint,
                                                                      eOption_DailyTokenCountIncrease,
                                                                      eOption_Weight,
                                                                      eOption_AttackSpeedRate,
                                                                      eOption_MoveSpeedRate,
                                                                      eOption_SkillAniSpeedRate,
                                                                      eOption_ExpUp,
                                                                      eOption_GoldUp};

void StatDetailInfoSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Name, Label_Value);
    // The layout gives the option by its name. An unknown name becomes eOption_None, so OnCreate
    // sets no description and ShowValue skips the row.
    type.Attribute("OptionType", [](Component& self, std::string_view name) {
        const std::optional<int32_t> value = NamesOf(OptionTypeEnum{}).Find(name);
        static_cast<StatDetailInfoSlotUI&>(self).OptionType = static_cast<OptionTypeEnum>(value.value_or(eOption_None));
    });
}

// Serves rows that name their option in the layout. The rows of the full list get theirs from
// Show, which calls Set after creating them.
void StatDetailInfoSlotUI::OnCreate() {
    if (OptionType != eOption_None) Set(OptionDiscriptionTable::GetPropertyFromOptionType(OptionType));
}

// Keeps the pointer and not a copy, so the description has to outlive the row. With null the row
// is also passed over by ShowValue and GetOptionLabel.
void StatDetailInfoSlotUI::Set(const OptionDiscription* description) {
    OpDiscription = description;
    Label_Name->SetText(description ? std::string_view(description->Name) : std::string_view{});
}

// Turns the value label on again, as SetRestore may have switched it off.
void StatDetailInfoSlotUI::SetValue(std::string_view text) {
    Label_Value->SetActive(true);
    Label_Value->SetText(text);
}

void StatDetailInfoSlotUI::SetRestore(std::string_view text) {
    Label_Name->SetText(text);
    Label_Value->SetActive(false);
}

void CharacterDetailInfoUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Tab, Obj_Detail, Obj_Main, _dragScrollView, ScrollView_List, ScrollView_Main, Table_List,
                Table_Damage, Table_Critical, Table_Hit, Table_Armor, Table_HpMp, Table_Etc, _mainSlots,
                Res_StatDetailInfoSlotUI);
    VOSK_METHODS(OnChangeTab);
}

void CharacterDetailInfoUI::OnCreate() {
    _tabs.Bind(Toggle_Tab, [this](int tab) {
        _tabNum = tab;
        UpdateTab();
    });
}

void CharacterDetailInfoUI::Show() {
    SetActive(true);
    // The rows are built once and kept. Without this check each opening would append another full
    // set to _slotList and to the tables.
    if (!isCreate) {
        const std::pair<const std::vector<OptionTypeEnum>*, TableLayout*> sections[] = {
            {&DamageOption, Table_Damage}, {&CriticalOption, Table_Critical}, {&HitOption, Table_Hit},
            {&ArmorOption, Table_Armor},   {&HpMpOption, Table_HpMp},         {&EtcOption, Table_Etc}};
        for (const auto& [options, table] : sections) {
            for (const OptionTypeEnum option : *options) {
                StatDetailInfoSlotUI& row = Instantiate(Res_StatDetailInfoSlotUI, &table->Object());
                row.SetActive(true);
                row.Set(OptionDiscriptionTable::GetPropertyFromOptionType(option));
                _slotList.emplace_back(row);
            }
            // A table is laid out after its rows exist, and the table around the sections after
            // the last of them is filled.
            table->Reposition();
        }
        Table_List->Reposition();
        isCreate = true;
    }
    ScrollView_List->ResetPosition();
    UpdateStatAll();
    // No tab counts as shown until the callback bound in OnCreate stores the new number and runs
    // UpdateTab.
    _tabNum = -1;
    _tabs.Open(0);
}

void CharacterDetailInfoUI::Hide() { SetActive(false); }

// ShowValue indexes the result with the formula's stat, so the order has to follow the values of
// StatSlotTypeEnum: eWiz stands before eInt. Without a stat panel all entries are 0, and the
// formulas look up the table row for 0.
std::array<int32_t, 6> CharacterDetailInfoUI::EffectiveStats() {
    const CharacterStatInfoUI* panel = CharacterStatInfoUI::Instance;
    if (!panel) return {};
    return {0,
            panel->GetSlotStatPoint(eStr),
            panel->GetSlotStatPoint(eDex),
            panel->GetSlotStatPoint(eCon),
            panel->GetSlotStatPoint(eWiz),
            panel->GetSlotStatPoint(eInt)};
}

// Reads the stats once for the whole list. UpdateMainView reads them again because
// CharacterStatInfoUI also calls it alone.
void CharacterDetailInfoUI::UpdateStatAll() {
    const std::array<int32_t, 6> stats = EffectiveStats();
    for (const Ref<StatDetailInfoSlotUI>& row : _slotList) {
        if (row) ShowValue(*row, stats);
    }
    UpdateMainView();
}

void CharacterDetailInfoUI::UpdateMainView() {
    const std::array<int32_t, 6> stats = EffectiveStats();
    for (const Ref<StatDetailInfoSlotUI>& row : _mainSlots) ShowValue(*row, stats);
}

void CharacterDetailInfoUI::ShowValue(StatDetailInfoSlotUI& row, const std::array<int32_t, 6>& stats) const {
    const OptionDiscription* description = row.OpDiscription;
    if (!description) return;
    const OptionTypeEnum type = description->OptionType;
    if (const Formula* formula = FormulaOf(type)) {
        // Without the row of the player's level, the class's part of HP and MP is unknown: the value stays.
        const bool needsLevel = type == eOption_MaxHp || type == eOption_MaxMp;
        // Without a player the level is 0. The check matters because GetMaxHp and GetMaxMp return
        // 0 when the level has no row, and that 0 would replace the value on display.
        const int level = MyCharacterInfo::Instance ? MyCharacterInfo::Instance->_characterInfo._chrLevel : 0;
        if (needsLevel && !LevelTable::GetProperty(level)) return;
        // Changes the text but not the colour, which stays as CharacterStatInfoUI last set it.
        row.SetValue(std::to_string(formula->value(stats[formula->stat])));
        return;
    }
    // No formula applies, so the total from equipment, buffs and collections is shown, formatted
    // by the description and its division.
    const OptionInfo option{.OptionType = type,
                            .OptionValue = CharacterStatInfoUI::GetOptionPoint(type),
                            .OptionDivision = description->OptionDivision};
    row.SetValue(StringManager::GetOptionValue(description, option));
}

// Searches the full list and not the main view. The list is empty until the first Show, so callers
// have to expect null.
Label* CharacterDetailInfoUI::GetOptionLabel(OptionTypeEnum type) const {
    for (const Ref<StatDetailInfoSlotUI>& row : _slotList) {
        if (row && row->OpDiscription && row->OpDiscription->OptionType == type) return row->Label_Value;
    }
    return nullptr;
}

// Tab 0 is the full list and any other number the main view. The drag target has to change along
// with them, or dragging would scroll the view that is switched off.
void CharacterDetailInfoUI::UpdateTab() {
    const bool isList = _tabNum == 0;
    Obj_Detail->SetActive(isList);
    Obj_Main->SetActive(!isList);
    _dragScrollView->SetTarget(isList ? ScrollView_List : ScrollView_Main);
}

}  // namespace vosk
