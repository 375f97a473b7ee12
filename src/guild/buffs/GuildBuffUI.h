#pragma once

#include "ui/shared/RowList.h"

namespace vosk {

class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Widget;
struct GuildData;

/// One guild level on the benefits page: its members, what it opens, its buff and the shop buffs it makes available.
class GuildBuffListSlotUI : public Component {
    VOSK_COMPONENT(GuildBuffListSlotUI, Component)

public:
    void SetSlot(const GuildData& data);
    /// Marks the guild's own level.
    void SetVisibleSelected(bool flag);
    bool IsSelected() const;
    const GuildData* Data() const { return _data; }

private:
    const GuildData* _data = nullptr;
    Ref<Sprite> Sprite_GuildLevel;
    Ref<Label> Label_GuildLevel, Label_GuildMember, Label_GuildOpenContents, Label_GuildBuff, Label_GuildShop;
    Ref<Widget> Obj_Selected;
};

/// The guild window's page of what each guild level brings, the guild's own level marked.
class GuildBuffUI : public Component {
    VOSK_COMPONENT(GuildBuffUI, Component)

public:
    static inline Ref<GuildBuffUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void Show();
    void Hide();

    const RowList<GuildBuffListSlotUI>& Rows() const { return _slotList; }

private:
    Ref<Label> SL_GuildLevel, SL_GuildMember, SL_GuildOpenContents, SL_GuildBuff, SL_GuildShopList;
    Ref<ScrollView> ScrollView_List;
    Ref<TableLayout> Table_List;
    Ref<GuildBuffListSlotUI> Res_GuildBuffListSlotUI;
    RowList<GuildBuffListSlotUI> _slotList;
    bool isCreate = false;
};

}  // namespace vosk
