#pragma once

#include "engine/scene/Routine.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Label;
class ScrollView;
class Sprite;
class TableLayout;
struct TeleportInfoTableData;
struct WorldMapTableData;

enum SIege_Teleport_Result : uint8_t {
    kSIege_Teleport_Result_Success,
    kSIege_Teleport_Result_NotEntryGuild,
    kSIege_Teleport_Result_NotAttackerTeleportTime,
    kSIege_Teleport_Result_NotDefenderTeleportTime,
    kSIege_Teleport_Result_NotEnoughCostItem,
    kSIege_Teleport_Result_CantAction,
};

/// An assembly point on the castle's map picture.
class SiegeTelePortPoint : public Component {
    VOSK_COMPONENT(SiegeTelePortPoint, Component)

public:
    /// Places the point at its cell, scaled from the map's size in cells to the picture's size.
    void SetData(const TeleportInfoTableData& data, const WorldMapTableData& map);
    /// The arrow and the name show together.
    void ActivePoint(bool active);
    bool IsHighlighted() const;

    /// The map picture's width and height.
    Vec2 ApplySpriteSize{0, 0};

private:
    Ref<Sprite> Sprite_Arrow, Sprite_Main;
    Ref<Label> Label_MapName;
};

/// An assembly point that may be chosen, with its cost; the chosen one glows.
class SiegeAssemblyAreaSlotUI : public Component {
    VOSK_COMPONENT(SiegeAssemblyAreaSlotUI, Component)

public:
    static constexpr float AlphaCtrlRate = 0.9f;

    void SetData(const TeleportInfoTableData& data, ScrollView* scrollView);
    /// Stops a fade that runs, and fades the glow in or out.
    void StartFx(bool increased);
    void OnClick_Slot();

    float InnerAlpha() const;
    const TeleportInfoTableData* _tableData = nullptr;
    bool IsRunningCoroutine = false;

private:
    Routine CtrlFxAlpha(bool increased);

    Ref<Label> Label_tpAreaName, Label_goodsValue;
    Ref<Sprite> Sprite_Inner, Sprite_Edge, Sprite_Cost;
    float CtrlInnerRate = 0, CtrlEdgeRate = 0;
    RoutineHandle _fade;
};

/// A row of the siege's teleports that only shows and hides; either way the experience strip stays hidden.
class SiegeTeleportSlot : public Component {
    VOSK_COMPONENT(SiegeTeleportSlot, Component)

public:
    void Show();
    void Hide();
};

/// The castle's map with the assembly points of the player's side: the defenders' for the lord guild, the
/// attackers' for everyone else. A tap selects a listed point, a second tap on it pays and asks to go there. It lies
/// over the siege window and is not on the window stack.
class PopupSiegeTeleportMap : public WindowUI {
    VOSK_COMPONENT(PopupSiegeTeleportMap, WindowUI)

public:
    static constexpr int32_t kSiegeMapID = 9100001;

    static inline Ref<PopupSiegeTeleportMap> Instance;

    void OnCreate() override;
    void OnStart() override;
    void Show() override;
    void Hide() override;
    void OnClick_Close() { Hide(); }

    void OnchangeCustomIndex(SceneObject& row);
    /// Whether the player's guild holds the selected castle.
    static bool CheckOccupationGuild();
    /// The siege map's mode: no automatic hunting, the view-range limit, and the pad's hold toggle while inside.
    void SiegeMapSetting(bool Entered);
    void Send_C2S_Siege_Teleport();

    int NowSelectSlot = 0;
    const std::vector<Ref<SiegeTelePortPoint>>& Points() const { return List_pointUI; }
    const std::vector<Ref<SiegeAssemblyAreaSlotUI>>& Slots() const { return List_SiegeTelePortSlot; }

private:
    void Clear();
    void Recv_S2C_SIege_Teleport(uint8_t result);

    /// The point whose siege teleport was asked for last; the map teleport goes there once it is paid for.
    int32_t _askedTeleportTID = 0;

    Ref<Sprite> Sprite_Siegemap;
    Ref<SceneObject> Obj_PointList;
    Ref<SiegeTelePortPoint> Res_PointUI;
    Ref<TableLayout> Table_AssemblyAreaSlot;
    Ref<ScrollView> Scroll_AssemblyAreaSlot;
    Ref<SiegeAssemblyAreaSlotUI> res_SlotUI;
    Ref<Label> Label_PopupTitle, Label_DefenceTower, Label_CastleGate, Label_MovePortalSelect;
    std::vector<Ref<SiegeTelePortPoint>> List_pointUI;
    std::vector<Ref<SiegeAssemblyAreaSlotUI>> List_SiegeTelePortSlot;
};

}  // namespace vosk
