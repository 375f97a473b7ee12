/*
 * Shows queued completions one at a time in a single pop-up. AddCompleteInfo appends an entry and
 * opens the window if it is closed; Show takes the front entry and fills either the collection
 * panel or the reward panel, depending on its kind. Calling Show again moves on to the next entry,
 * and with an empty queue it hides the window. Hide also discards the entries still waiting.
 */
#include "quests/quest/PopupMission.h"

#include "combat/skills/SkillInven.h"
#include "companions/collection/CompanionCollectionTables.h"
#include "foundation/sound/SoundManager.h"
#include "items/data/StringManager.h"
#include "items/slot/ItemSlotUI.h"
#include "quests/quest/QuestLine.h"
#include "ui/shared/Messages.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace vosk {
namespace {

constexpr std::string_view ICON_ITEM_COLLECTION = "Mark_QuickMenu_Collection";
constexpr std::string_view ICON_MAGICDOLL_COLLECTION = "Mark_QuickMenu_MagicDoll";
constexpr std::string_view ICON_TRANSFORM_COLLECTION = "Mark_QuickMenu_Transformation";
constexpr std::string_view ICON_QUEST_REWARD = "Mark_QuickMenu_Quest";
constexpr std::string_view ICON_SCENARIO_REWARD = "Mark_QuickMenu_Scenario";
constexpr std::string_view ICON_GEMSTONE_RANKUP = "Mark_QuickMenu_Gem";

// The line break goes in front of each option but the first, so two options give two lines with no
// blank line at the end.
std::string OptionLines(const std::vector<OptionInfo>& options) {
    std::string lines;
    for (const OptionInfo& option : options) {
        if (!lines.empty()) lines += '\n';
        lines += StringManager::GetOptionDiscription(option.OptionType, option.OptionValue);
    }
    return lines;
}

}  // namespace

void PopupMission::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Mark, Obj_Collection, Obj_Reward, Label_CollectionName, Label_CollectionOption,
                Label_RewardTitle, Label_RewardExp, SlotList);
    VOSK_METHODS(OnclickClose);
}

void PopupMission::AddCompleteInfo(ListInfo info) {
    _infoList.push_back(info);
    // While the window is open the entry only waits, since calling Show now would replace the one
    // on screen.
    if (!IsActive()) Show();
}

void PopupMission::Hide() {
    _infoList.clear();
    Obj_Collection->SetActive(false);
    Obj_Reward->SetActive(false);
    SetActive(false);
}

void PopupMission::Show() {
    if (_infoList.empty()) return Hide();
    SetActive(true);
    // The previous entry may have used the other panel, and the helpers below only switch their
    // own panel on.
    Obj_Collection->SetActive(false);
    Obj_Reward->SetActive(false);
    SoundManager::Instance->PlaySound("UIFx_EnchantSuccess");

    // The binding copies the entry, so kind and id stay valid after pop_front removes it.
    const auto [kind, id] = _infoList.front();
    _infoList.pop_front();
    switch (kind) {
        case Type::ItemCollection:
            return ShowCollection(ICON_ITEM_COLLECTION, ItemCollectionTable::GetProperty(id));
        case Type::MagicDollCollection:
            return ShowCollection(ICON_MAGICDOLL_COLLECTION, MagicDollCollectionTable::GetProperty(id));
        case Type::TransformCollection:
            return ShowCollection(ICON_TRANSFORM_COLLECTION, TransformCollectionTable::GetProperty(id));
        case Type::QuestReward:
            return ShowQuest(ICON_QUEST_REWARD, QuestLine::Quest(false, id));
        case Type::ScenarioReward:
            return ShowQuest(ICON_SCENARIO_REWARD, QuestLine::Quest(true, id));
        case Type::GemStoneRankUp:
            ShowRewardPanel(ICON_GEMSTONE_RANKUP, GetText("GemStoneRankUp_Title"), {});
            // Here the id goes straight into the reward entry, with no table row looked up first.
            return QuestLine::ShowRewards(SlotList, std::array{QuestRewardItemInfo{id, 1}});
        case Type::SkillRankUp:
            return ShowSkill(id);
    }
}

// Accepts a row type that has a Name and an OptionList. A null row still opens the panel, but with
// both labels blank, so the last entry's text does not remain.
template <class Collection>
void PopupMission::ShowCollection(std::string_view mark, const Collection* row) {
    Sprite_Mark->SetSpriteName(mark);
    Label_CollectionName->SetText(row ? GetText("ColorText_CollectionComplete", row->Name) : "");
    Label_CollectionOption->SetText(row ? OptionLines(row->OptionList) : "");
    Obj_Collection->SetActive(true);
}

void PopupMission::ShowQuest(std::string_view mark, const QuestTableData* quest) {
    // An unknown quest still shows the panel with its mark, but with no title, experience text or
    // rewards.
    if (!quest) return ShowRewardPanel(mark, {}, {});
    ShowRewardPanel(mark, quest->Name, QuestLine::RewardExpText(*quest));
    QuestLine::ShowRewards(SlotList, QuestLine::Rewards(*quest));
}

void PopupMission::ShowSkill(int32_t skillID) {
    ShowRewardPanel(ICON_GEMSTONE_RANKUP, GetText("Skill_Promotion_Title"), {});
    // A skill is not a reward item, so it bypasses ShowRewards and fills the first slot directly.
    // SlotList must therefore hold at least one slot.
    ItemSlotUI& slot = *SlotList.front();
    slot.SetActive(true);
    slot.SetSlotInfo(SkillInven::Instance->GetSkill(skillID));
    slot.SetButton();
    slot.ClearRedDot();
}

void PopupMission::ShowRewardPanel(std::string_view mark, std::string_view title, std::string_view exp) {
    Sprite_Mark->SetSpriteName(mark);
    Label_RewardTitle->SetText(title);
    Label_RewardExp->SetText(exp);
    // Passing an empty list clears the previous entry's rewards. Callers fill the slots after this
    // method returns; doing so earlier would lose their content.
    QuestLine::ShowRewards(SlotList, {});
    Obj_Reward->SetActive(true);
}

}  // namespace vosk
