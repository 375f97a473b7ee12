#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;
class ScrollView;
class Sprite;
class Toggle;
struct NPCTableData;

/// A monster in a list of the local map or the dungeon window: portrait, name, level and a tag of its kind.
class MonsterSlotUI : public Component {
    VOSK_COMPONENT(MonsterSlotUI, Component)

public:
    enum Type { LocalMap, Dungeon };

    static constexpr Color BossColor{1, 137 / 255.0f, 32 / 255.0f, 1};
    static constexpr Color CheckTargetColor{1, 90 / 255.0f, 90 / 255.0f, 1};
    static constexpr Color EliteColor{1, 0.8f, 127 / 255.0f, 1};

    void SetSlot(int32_t npcTID, Type slotType, ScrollView* scrollView);
    /// Opens the monster's detail beside the list of its owner.
    void OnClockSlot();

    /// Null when no NPC row has the id.
    const NPCTableData* TableData = nullptr;
    Type SlotType() const { return _slotType; }

private:
    Type _slotType = LocalMap;
    Ref<Sprite> Sprite_MonsterIcon;
    Ref<Label> Label_MonsterName, Label_MonsterType, Label_Level;
    Ref<Toggle> Toggle_Slot;
};

}  // namespace vosk
