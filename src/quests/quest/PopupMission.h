#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace vosk {

class ItemSlotUI;
class Label;
class Sprite;
struct QuestTableData;

/// Tells the player what was completed and what it gave: one notice at a time, each until a touch.
class PopupMission : public Component {
    VOSK_COMPONENT(PopupMission, Component)

public:
    enum class Type {
        ItemCollection,
        MagicDollCollection,
        TransformCollection,
        QuestReward,
        ScenarioReward,
        GemStoneRankUp,
        SkillRankUp
    };

    struct ListInfo {
        Type _type;
        /// The collection, quest, gem stone or skill.
        int32_t _tableID;
    };

    static inline Ref<PopupMission> Instance;

    void OnCreate() override { Hide(); }

    void AddCompleteInfo(ListInfo info);
    /// Displays the next notice, or hides when none is left.
    void Show();
    /// Drops the notices that wait.
    void Hide();
    void OnclickClose() { Show(); }

private:
    template <class Collection>
    void ShowCollection(std::string_view mark, const Collection* row);
    void ShowQuest(std::string_view mark, const QuestTableData* quest);
    void ShowSkill(int32_t skillID);
    void ShowRewardPanel(std::string_view mark, std::string_view title, std::string_view exp);

    std::deque<ListInfo> _infoList;

    Ref<Sprite> Sprite_Mark;
    Ref<SceneObject> Obj_Collection, Obj_Reward;
    Ref<Label> Label_CollectionName, Label_CollectionOption, Label_RewardTitle, Label_RewardExp;
    std::vector<Ref<ItemSlotUI>> SlotList;
};

}  // namespace vosk
