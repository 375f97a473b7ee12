#include "maps/minimap/MinimapUI.h"

#include <unordered_set>

#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GlobalTable.h"
#include "maps/minimap/MinimapPoint.h"
#include "maps/worldmap/WorldMapTable.h"
#include "maps/worldmap/ZoneCaptions.h"
#include "social/party/Party.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuInfoTable.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Atlas.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// The menu row whose click sound the settings button plays.
constexpr int32_t kSettingsMenuRow = 19;

const WorldMapTableData* CurrentMap() {
    return WorldManager::Instance ? WorldManager::Instance->CurrentWorldmapData() : nullptr;
}

}  // namespace

void MinimapUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Slider_Zoom, Sprite_Minimap, Label_SafetyZone, Label_NormalZone, Label_MapName, Obj_Zoom,
                Btn_MinimapSetting, MinimapPosTrans, Res_MinimapPoint);
    VOSK_METHODS(OnClickMinimapOnOff, OnClickMinimapSetting, OnClick_Btn_ZoomIn, OnClick_Btn_ZoomOut);
}

void MinimapUI::OnCreate() {
    Label_SafetyZone->SetActive(false);
    Label_NormalZone->SetActive(true);
    _baseScale = _miniMapScale = static_cast<float>(GlobalTable::Note("MiniMap_Scale"));
    Slider_Zoom->SetValue(ZoomValue());
}

void MinimapUI::OnStart() {
    isMinimapOpen = true;
    if (MainUI::Instance) MainUI::Instance->SetMiniMapZoom(true);
}

void MinimapUI::OnUpdate() {
    const MyCharacterInfo* me = MyCharacterInfo::Instance;
    const ChangeStamp party = Party::Instance ? Party::Instance->Stamp() : 0;
    if (me && std::max({me->_myGuildListLastUpdateTime, me->_enemyGuildListlastUpdateTime,
                        me->_allianceGuildListLastUpdateTime, party}) >= _lastUpdateTime) {
        _lastUpdateTime = NextChangeStamp();
        UpdateMinimapPoint();
    }
    // A dot may remove itself, and with it its entry; the copy keeps its room from frame to frame.
    _pointsInUpdate.assign(MinimapPointList.begin(), MinimapPointList.end());
    for (const Ref<MinimapPoint>& point : _pointsInUpdate) {
        if (MinimapPoint* dot = point) dot->UpdatePoint(_miniMapScale);
    }
    _pointsInUpdate.clear();
}

MinimapPoint* MinimapUI::CreateMinimapPoint(Character* character) {
    if (!character || character->IsOwnActor()) return nullptr;
    if (MyCharacterInfo::Instance && character->GetUID() == MyCharacterInfo::Instance->GetCharacterUID()) {
        return nullptr;
    }
    // Monsters and NPCs carry no move record; for a player it is the one that says whether it is hidden.
    const std::optional<CharacterMoveInfo>& record = character->_characterMoveInfo;
    if (character->IsPlayer() && !record) return nullptr;
    if (record && record->_isHide) return nullptr;
    MinimapPoint& point = Instantiate(Res_MinimapPoint, &MinimapPosTrans->Object());
    point.SetActive(true);
    point.Set(*character);
    if (point.IsDestroyed()) return nullptr;
    point.isListed = true;
    MinimapPointList.emplace_back(point);
    return &point;
}

void MinimapUI::RemoveMinimapPoint(MinimapPoint* mp) {
    if (!mp) return;
    mp->isListed = false;
    std::erase_if(MinimapPointList, [&](const Ref<MinimapPoint>& point) { return point.Get() == mp || !point; });
    mp->Object().DestroyNow();
}

void MinimapUI::RemoveMinimapPoints(const std::vector<MinimapPoint*>& points) {
    if (points.empty()) return;
    const std::unordered_set<const MinimapPoint*> gone(points.begin(), points.end());
    for (MinimapPoint* point : points) point->isListed = false;
    std::erase_if(MinimapPointList,
                  [&](const Ref<MinimapPoint>& point) { return !point || gone.contains(point.Get()); });
    for (MinimapPoint* point : points) point->Object().DestroyNow();
}

void MinimapUI::ClearMinimapPoint() {
    for (const Ref<MinimapPoint>& point : std::exchange(MinimapPointList, {})) {
        if (!point) continue;
        point->isListed = false;
        point->Object().DestroyNow();
    }
}

void MinimapUI::UpdateMinimapPoint() {
    for (const Ref<MinimapPoint>& point : MinimapPointList) {
        if (point) point->isUpdate = true;
    }
}

void MinimapUI::ActiveOff(MinimapPoint& mp) {
    if (mp.isListed) mp.SetActive(false);
}

void MinimapUI::ActiveON(MinimapPoint& mp) {
    if (mp.isListed) mp.SetActive(true);
}

void MinimapUI::UpdateMinimapImage() {
    const WorldMapTableData* map = CurrentMap();
    if (!map) return;
    Sprite_Minimap->SetSprite(Atlas::Find("Minimaps"), std::to_string(map->DataNum));
    Label_MapName->SetText(map->TownName);
    SizePicture();
}

void MinimapUI::SizePicture() {
    const WorldMapTableData* map = CurrentMap();
    if (!map) return;
    const auto whole = [](float units) { return static_cast<float>(static_cast<int>(units)); };
    Sprite_Minimap->SetSize({whole(_miniMapScale * static_cast<float>(map->MapSize_X)),
                             whole(_miniMapScale * static_cast<float>(map->MapSize_Y))});
}

void MinimapUI::UpdateZoneType() {
    const WorldMapTableData* map = CurrentMap();
    if (!map) return;
    const ZoneText* text = FindZoneText(map->ZoneType);
    if (!text) return;
    Label_NormalZone->SetTextKey(text->caption);
    Toast(text->toast);
}

void MinimapUI::UpdateMinimap(float x, float y) {
    _chrPosX = x;
    _chrPosY = y;
    const Vec3 position(-_miniMapScale * x, -_miniMapScale * y, 0);
    // The picture moves by its corner at world (0, 0).
    Sprite_Minimap->Object().SetLocalPosition(position);
    MinimapPosTrans->Object().SetLocalPosition(position);
}

void MinimapUI::Zoom(int steps) {
    const int step = _zoomStep + steps;
    if (step >= 0 && step <= kZoomSteps) {
        _zoomStep = step;
        _miniMapScale = _baseScale + static_cast<float>(_zoomStep - kZoomSteps / 2) * _zoomAmount;
        SizePicture();
    }
    Slider_Zoom->SetValue(ZoomValue());
    UpdateMinimap(_chrPosX, _chrPosY);
}

void MinimapUI::OnClickMinimapOnOff() {
    isMinimapOpen = !isMinimapOpen;
    if (MainUI::Instance) MainUI::Instance->SetMiniMapZoom(isMinimapOpen);
    Btn_MinimapSetting->SetActive(isMinimapOpen);
    Obj_Zoom->SetActive(isMinimapOpen);
}

void MinimapUI::OnClickMinimapSetting() {
    isSettingOpen = true;
    if (SettingUI::Instance)
        SettingUI::Instance->OpenSettingUIShortCut(SettingUI::kHuntingTab, SettingUI::kMinimapPage);
    SoundManager::Instance->PlaySound(MenuInfoTable::GetSoundRes(kSettingsMenuRow));
}

}  // namespace vosk
