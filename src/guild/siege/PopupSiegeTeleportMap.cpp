/*
 * Shows the teleport points of the selected castle on a map and in a list, and takes the player to
 * one of them for payment. Show chooses the defenders' or attackers' group and creates a mark for
 * each point and a slot for each listed one. A click selects, a click on the selected slot asks
 * for payment, and the confirmed move takes two requests: the siege teleport, then after its
 * success the world map teleport. NowSelectSlot indexes both lists; _askedTeleportTID carries the
 * chosen point from the first request to its reply.
 */
#include "guild/siege/PopupSiegeTeleportMap.h"

#include "combat/auto/AutoManager.h"
#include "guild/siege/SiegeTables.h"
#include "guild/siege/SiegeUI.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "platform/Settings.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Atlas.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/GuildContentMessages.h"
#include "wire/WorldMessages.h"

namespace vosk {
namespace {

// Attackers and defenders have separate codes for the wrong time but read the same text.
constexpr ResultText kTeleportRefusals[] = {
    {kSIege_Teleport_Result_NotEntryGuild, "Msg_SiegeUI_Enter_NotParticipationGuild"},
    {kSIege_Teleport_Result_NotAttackerTeleportTime, "Msg_SiegeUI_Enter_NotTime"},
    {kSIege_Teleport_Result_NotDefenderTeleportTime, "Msg_SiegeUI_Enter_NotTime"},
    {kSIege_Teleport_Result_NotEnoughCostItem, "kTeleport_Worldmap_Result_NotEnoughGold"},
    {kSIege_Teleport_Result_CantAction, "kSiege_Teleport_Result_CantEnterState"},
};

}  // namespace

void SiegeTelePortPoint::Declare(ClassInfo& type) { VOSK_FIELDS(Sprite_Arrow, Sprite_Main, Label_MapName); }

// ApplySpriteSize has to be set first, since the point is placed in proportion to it: PosX 50 on a
// map 200 wide and a picture 800 wide gives 200. A map size of 0 puts the point at 0 instead of
// dividing by zero.
void SiegeTelePortPoint::SetData(const TeleportInfoTableData& data, const WorldMapTableData& map) {
    const auto along = [](int32_t cell, int32_t cells, float side) {
        return cells != 0 ? static_cast<float>(cell) / static_cast<float>(cells) * side : 0.0f;
    };
    Object().SetLocalPosition(
        {along(data.PosX, map.MapSize_X, ApplySpriteSize.x), along(data.PosZ, map.MapSize_Y, ApplySpriteSize.y), 0});
    ActivePoint(false);
    Sprite_Main->SetSpriteName(data.NPCIcon);
    Label_MapName->SetText(data.Name);
}

void SiegeTelePortPoint::ActivePoint(bool active) {
    Sprite_Arrow->SetActive(active);
    Label_MapName->SetActive(active);
}

bool SiegeTelePortPoint::IsHighlighted() const { return Sprite_Arrow->IsActive(); }

void SiegeAssemblyAreaSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_tpAreaName, Label_goodsValue, Sprite_Inner, Sprite_Edge, Sprite_Cost);
    VOSK_METHODS(OnClick_Slot);
}

void SiegeAssemblyAreaSlotUI::SetData(const TeleportInfoTableData& data, ScrollView* scrollView) {
    _tableData = &data;
    Label_tpAreaName->SetText(data.Name);
    Label_goodsValue->SetText(std::to_string(data.Price));
    const CostView::Look look = CostView::Payment(data.CostItem);
    Sprite_Cost->SetActive(look.known);
    if (look.known) Sprite_Cost->SetSprite(look.atlas, look.icon);
    for (DragScrollView* drag : Object().GetAllInChildren<DragScrollView>()) drag->SetTarget(scrollView);
    // Each sprite's step is a share of its own starting alpha, so both are read before the first
    // StartFx changes them. With AlphaCtrlRate at 0.1, alphas of 1 and 0.5 would give steps of 0.1
    // and 0.05. The inner alpha has to start above 0, as a step of 0 would never take the fade out
    // of its range.
    CtrlInnerRate = Sprite_Inner->Alpha() * AlphaCtrlRate;
    CtrlEdgeRate = Sprite_Edge->Alpha() * AlphaCtrlRate;
}

float SiegeAssemblyAreaSlotUI::InnerAlpha() const { return Sprite_Inner->Alpha(); }

void SiegeAssemblyAreaSlotUI::StartFx(bool increased) {
    // Two fades at once would both step the same alphas.
    _fade.Stop();
    // A stopped routine does not reach its last line, so the flag is cleared here.
    IsRunningCoroutine = false;
    _fade = StartRoutine(CtrlFxAlpha(increased));
}

// The glow steps once a frame until it has passed beyond 0 or 1.
Routine SiegeAssemblyAreaSlotUI::CtrlFxAlpha(bool increased) {
    IsRunningCoroutine = true;
    // An earlier fade ends outside the range, for example at -0.25, and the loop below would not
    // run from there. Both sprites are brought to the limit that the inner one passed.
    if (Sprite_Inner->Alpha() <= 0) {
        Sprite_Inner->SetAlpha(0);
        Sprite_Edge->SetAlpha(0);
    } else if (Sprite_Inner->Alpha() >= 1) {
        Sprite_Inner->SetAlpha(1);
        Sprite_Edge->SetAlpha(1);
    }
    const float sign = increased ? 1.0f : -1.0f;
    // Both limits belong to the range so that a fade can start from them. From 1 with a step of
    // 0.25 the inner alpha goes 0.75, 0.5, 0.25, 0, -0.25 and stops after five frames.
    while (Sprite_Inner->Alpha() >= 0 && Sprite_Inner->Alpha() <= 1) {
        co_await NextFrame();
        Sprite_Inner->SetAlpha(Sprite_Inner->Alpha() + sign * CtrlInnerRate);
        Sprite_Edge->SetAlpha(Sprite_Edge->Alpha() + sign * CtrlEdgeRate);
    }
    IsRunningCoroutine = false;
}

void SiegeAssemblyAreaSlotUI::OnClick_Slot() {
    if (PopupSiegeTeleportMap::Instance) PopupSiegeTeleportMap::Instance->OnchangeCustomIndex(Object());
}

void SiegeTeleportSlot::Declare(ClassInfo&) {}

void SiegeTeleportSlot::Show() {
    SetActive(true);
    if (TopInfoUI::Instance) TopInfoUI::Instance->HideExpInfo();
}

void SiegeTeleportSlot::Hide() {
    SetActive(false);
    if (TopInfoUI::Instance) TopInfoUI::Instance->HideExpInfo();
}

void PopupSiegeTeleportMap::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Siegemap, Obj_PointList, Res_PointUI, Table_AssemblyAreaSlot, Scroll_AssemblyAreaSlot,
                res_SlotUI, Label_PopupTitle, Label_DefenceTower, Label_CastleGate, Label_MovePortalSelect);
    VOSK_METHODS(OnClick_Close);
}

void PopupSiegeTeleportMap::OnCreate() {
    Instance = *this;
    VOSK_HANDLE(S2C_SIege_Teleport);
    SetActive(false);
}

void PopupSiegeTeleportMap::OnStart() {
    Label_PopupTitle->SetText(GetText("SiegeUI_MoveSpot", ""));
    Label_DefenceTower->SetTextKey("SiegeUI_DefendTower");
    Label_CastleGate->SetTextKey("SiegeUI_CastleGate");
    Label_MovePortalSelect->SetTextKey("SiegeUI_SpotChoice");
}

bool PopupSiegeTeleportMap::CheckOccupationGuild() {
    const SiegeInfo* castle = SiegeUI::SelectedCastle();
    return castle && IsLordGuild(SiegeUI::GuildRecordUID(), *castle);
}

void PopupSiegeTeleportMap::Show() {
    SetActive(true);
    NowSelectSlot = 0;
    // Show can be called on an open map, and its points would then double.
    Clear();
    const SiegeInfo* castle = SiegeUI::SelectedCastle();
    if (!castle) return Hide();
    const SiegeTableData* castleRow = SiegeTable::GetDatasByGrpID(castle->_tid);
    // From here on a missing table row leaves the map open but empty, while a missing castle
    // closes it.
    if (!castleRow) return;
    const WorldMapTableData* map = WorldMapTable::GetProperty(castleRow->WorldMapTID);
    if (!map) return;
    Sprite_Siegemap->SetSprite(Atlas::Find("LocalMaps"), std::to_string(map->ID));
    const Vec2 picture = Sprite_Siegemap->Size();
    const int32_t group =
        CheckOccupationGuild() ? castleRow->TeleportGroupID_Defense : castleRow->TeleportGroupID_Offensive;
    int index = 0;
    for (const TeleportInfoTableData* row : TeleportInfoTable::GetTeleportListByGroupID(group)) {
        SiegeTelePortPoint& point = Instantiate(Res_PointUI, Obj_PointList.Get());
        point.SetActive(true);
        point.ApplySpriteSize = picture;
        point.SetData(*row, *map);
        point.ActivePoint(index == NowSelectSlot);
        List_pointUI.push_back(point);
        // An unlisted point is only a mark on the map and has no slot to choose it by.
        if (row->IsShowList) {
            SiegeAssemblyAreaSlotUI& slot = Instantiate(res_SlotUI, &Table_AssemblyAreaSlot->Object());
            slot.SetActive(true);
            slot.SetData(*row, Scroll_AssemblyAreaSlot);
            // The slots that are not selected start with the template's glow too, so they are
            // faded out.
            slot.StartFx(index == NowSelectSlot);
            List_SiegeTelePortSlot.push_back(slot);
        }
        ++index;
    }
    Table_AssemblyAreaSlot->Reposition();
    Scroll_AssemblyAreaSlot->ResetPosition();
}

void PopupSiegeTeleportMap::Clear() {
    for (const Ref<SiegeTelePortPoint>& point : std::exchange(List_pointUI, {})) point->Object().DestroyNow();
    for (const Ref<SiegeAssemblyAreaSlotUI>& slot : std::exchange(List_SiegeTelePortSlot, {}))
        slot->Object().DestroyNow();
}

void PopupSiegeTeleportMap::Hide() {
    Clear();
    SetActive(false);
}

// One index stands for both lists: the group's listed points are expected to come before its unlisted ones.
void PopupSiegeTeleportMap::OnchangeCustomIndex(SceneObject& row) {
    int chosen = -1;
    for (size_t i = 0; i < List_SiegeTelePortSlot.size(); ++i) {
        if (&List_SiegeTelePortSlot[i]->Object() == &row) chosen = static_cast<int>(i);
    }
    if (chosen < 0) return;
    // The first point is selected from the start, so a first click on its slot asks for payment at
    // once.
    if (chosen == NowSelectSlot) {
        const TeleportInfoTableData& point = *List_SiegeTelePortSlot[static_cast<size_t>(chosen)]->_tableData;
        // The title and the ending are the game's own fixed words, not message keys.
        const std::string text = GetText("SiegeUI_MoveInfo", point.Name) + "으";
        // The confirm function looks the map up again, as it may be gone by then, and the point is
        // taken from the selection at that moment.
        PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                            .title = "알림",
                                            .text = text,
                                            .payment = {point.CostItem, point.Price},
                                            .confirm = [] {
                                                if (Instance) Instance->Send_C2S_Siege_Teleport();
                                            }});
        return;
    }
    const auto slot = [this](int index) -> SiegeAssemblyAreaSlotUI* {
        return index >= 0 && static_cast<size_t>(index) < List_SiegeTelePortSlot.size()
                   ? List_SiegeTelePortSlot[static_cast<size_t>(index)].Get()
                   : nullptr;
    };
    const auto point = [this](int index) -> SiegeTelePortPoint* {
        return index >= 0 && static_cast<size_t>(index) < List_pointUI.size()
                   ? List_pointUI[static_cast<size_t>(index)].Get()
                   : nullptr;
    };
    if (SiegeAssemblyAreaSlotUI* previous = slot(NowSelectSlot)) previous->StartFx(false);
    slot(chosen)->StartFx(true);
    if (SiegeTelePortPoint* previous = point(NowSelectSlot)) previous->ActivePoint(false);
    if (SiegeTelePortPoint* next = point(chosen)) next->ActivePoint(true);
    NowSelectSlot = chosen;
}

void PopupSiegeTeleportMap::Send_C2S_Siege_Teleport() {
    const SiegeInfo* castle = SiegeUI::SelectedCastle();
    // Hide empties the list, so a confirmation that comes after the map closed sends nothing.
    if (!castle || static_cast<size_t>(NowSelectSlot) >= List_SiegeTelePortSlot.size()) return;
    // Kept because the reply carries only a result, and the slots may be gone when it arrives.
    _askedTeleportTID = List_SiegeTelePortSlot[static_cast<size_t>(NowSelectSlot)]->_tableData->ID;
    Network::Request(PacketHelper::C2S_SIege_Teleport_Send, castle->_tid, _askedTeleportTID);
}

void PopupSiegeTeleportMap::Recv_S2C_SIege_Teleport(uint8_t result) {
    if (result != kSIege_Teleport_Result_Success) {
        ToastResult(kTeleportRefusals, result);
        return;
    }
    // The player has paid for the point asked for, so it goes there also when the map closed meanwhile.
    const int32_t teleportTID = std::exchange(_askedTeleportTID, 0);
    // The ID was used up above, so a second success without a new request only closes the map.
    if (teleportTID == 0) return Hide();
    Network::Request(PacketHelper::C2S_Teleport_WorldMap_Send, teleportTID);
    SiegeMapSetting(true);
    Hide();
}

// Switches the controls for the siege map and back. Nothing changes, not even the auto setting,
// unless the settings, the pad and AutoManager all exist.
void PopupSiegeTeleportMap::SiegeMapSetting(bool Entered) {
    GameSettingUI* settings = SettingUI::Instance ? GameSettingUI::Instance.Get() : nullptr;
    VirtualPadUI* pad = VirtualPadUI::Instance;
    if (!settings || !pad || !AutoManager::Instance) return;
    AutoManager::Instance->SetAuto(false);
    if (Entered) {
        settings->_viewRange = true;
        pad->Obj_ToggleHold->SetActive(true);
        return;
    }
    // Read with the default that the settings window gives it.
    settings->_viewRange = Settings::GetInt("Setting_ViewRange", 1) == 0;
    // The hold is released before its toggle is hidden, as the player could not switch it off
    // there afterwards.
    pad->Toggle_Hold->SetValue(false);
    pad->Obj_ToggleHold->SetActive(false);
}

}  // namespace vosk
