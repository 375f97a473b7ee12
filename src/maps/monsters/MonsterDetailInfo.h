#pragma once

#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemSlotUI;
class Label;
class MonsterSlotUI;
class ScrollView;
class Sprite;
class TableLayout;

/// A monster's kind, group, weak element, whether automatic hunting aims at it, and what it drops; it opens beside a
/// monster list.
class MonsterDetailInfo : public WindowUI {
    VOSK_COMPONENT(MonsterDetailInfo, WindowUI)

public:
    void OnCreate() override;
    void OnStart() override;
    void Hide() override;
    void SetInfo(const MonsterSlotUI& slot);

private:
    void OnClick_Close() { Hide(); }

    Ref<Sprite> Sprite_MonsterIcon;
    Ref<Label> Label_MonsterName, Label_MonsterLevel, Label_MonsterGrade, Label_MonsterInfoTitle, Label_MonsterInfo,
        SL_MonaterDropItem;
    Ref<TableLayout> Table_MonsterDropItem;
    Ref<ScrollView> ScrollView_MonsterDropItem;
    Ref<ItemSlotUI> Res_ItemSlotUI;
    RowList<ItemSlotUI> _monsterDropItemList;
};

}  // namespace vosk
