#include "maps/minimap/MinimapUI.h"

#include <unordered_set>

#include "combat/settings/HunttingSettingUI.h"
#include "engine/scene/FetchAhead.h"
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

bool CanActivate(int pointType) {
    return HunttingSettingUI::Instance && HunttingSettingUI::Instance->MinimapPoint_CanActivated(pointType);
}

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
    // A dot may go meanwhile, and others may come: records are only emptied during the walk, and those that come
    // wait for the next frame.
    const bool isReclassifying = std::exchange(_isReclassifyAsked, false);
    {
        _isWalking = true;
        const struct Done {
            MinimapUI& ui;
            ~Done() { ui._isWalking = false; }
        } done{*this};
        const size_t count = _dots.size();
        for (size_t i = 0; i < count && i < _dots.size(); ++i) {
            FetchDot(i);
            FollowDot(i, isReclassifying);
        }
    }
    EraseEmptied();
}

void MinimapUI::FetchDot(size_t index) const {
    // The actors and the dots lie far apart, and the walk reads a few lines of each: they are asked for some turns
    // ahead, where the record saw them, and half as many turns ahead, once the handle and the object have come, the
    // actor's move record and the components through which a move finds the dot's widget.
    static_assert(sizeof(Dot) <= 64);
    if (index + 2 * kFetchAhead < _dots.size()) {
        const Dot& far = _dots[index + 2 * kFetchAhead];
        far.actor.FetchCell();
        // The actor's place in the tree and its transform, and its matrix.
        if (far.actorObject) FetchLines(far.actorObject, 2 * 64);
        if (far.point) {
            // The dot's place in the tree and its transform, its children and components, its flags.
            const auto* dot = reinterpret_cast<const char*>(far.object);
            __builtin_prefetch(dot);
            FetchLines(dot + 2 * 64, 2 * 64);
            // The widget's class, and its state for the collection.
            if (far.widgetSeen) {
                __builtin_prefetch(far.widgetSeen);
                __builtin_prefetch(&far.widgetSeen->Collection());
            }
        }
    }
    if (index + kFetchAhead < _dots.size()) {
        if (const Dot& near = _dots[index + kFetchAhead]; near.point) {
            __builtin_prefetch(near.object->Components().data());
            // Whether it has a move record and whether that hides it lie in the record's last line.
            if (const Character* actor = near.actor.Get()) {
                __builtin_prefetch(reinterpret_cast<const char*>(&actor->_characterMoveInfo + 1) - 1);
            }
        }
    }
    // The compiler takes a function that only asks for memory for one without effect, and would drop its calls.
    asm volatile("");
}

void MinimapUI::FollowDot(size_t index, bool isReclassifying) {
    // The dot's own calls may add records, and so move them all: each step looks its record up again.
    const auto dot = [&]() -> Dot& { return _dots[index]; };
    MinimapPoint* point = dot().point;
    if (!point) return;
    if ((isReclassifying || _isReclassifyAsked) && point->isUpdate) {
        point->isUpdate = false;
        point->UpdateInfo();
        if (point->IsDestroyed() || index >= _dots.size() || dot().point != point) return;
        dot().pointType = point->PointType;
        dot().hasPicture = point->_hasPicture;
    }
    const Character* actor = dot().actor.Get();
    // An actor that is destroyed has emptied its references.
    if (!actor) return point->RemoveMinimapPoint();
    const Vec3 at = dot().actorObject->Position();
    const Vec2 placed(at.x * _miniMapScale, at.z * _miniMapScale);
    if (std::exchange(dot().placedAt, placed) != placed) {
        dot().object->SetLocalPosition(Vec3(placed, 0));
        if (index >= _dots.size() || dot().point != point) return;
    }
    const bool isSpriteShown = dot().hasPicture && CanActivate(dot().pointType);
    if (std::exchange(dot().isSpriteShown, isSpriteShown) != isSpriteShown) {
        point->ShowSprite(isSpriteShown);
        if (index >= _dots.size() || dot().point != point) return;
    }
    const bool isShown = !(actor->_characterMoveInfo && actor->_characterMoveInfo->_isHide);
    if (std::exchange(dot().isShownOnMap, isShown) == isShown) return;
    if (isShown) {
        ActiveON(*point);
    } else {
        ActiveOff(*point);
    }
}

std::vector<Ref<MinimapPoint>> MinimapUI::Points() const {
    std::vector<Ref<MinimapPoint>> points;
    points.reserve(_dots.size());
    for (const Dot& dot : _dots) {
        if (dot.point) points.emplace_back(dot.point);
    }
    return points;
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
    _dots.push_back({.point = &point,
                     .actor = *character,
                     .actorObject = &character->Object(),
                     .object = &point.Object(),
                     .widgetSeen = Widget::Of(point.Object()),
                     .pointType = point.PointType,
                     .hasPicture = point._hasPicture,
                     .isSpriteShown = point._hasPicture});
    return &point;
}

void MinimapUI::Forget(const MinimapPoint& point) {
    const auto found = std::ranges::find(_dots, &point, &Dot::point);
    if (found == _dots.end()) return;
    found->point = nullptr;
    ++_emptied;
    CloseUp();
}

void MinimapUI::CloseUp() {
    // The emptied records go at the end of the frame's walk, or once they are half of the list, so that actors that
    // leave one by one, or a minimap that is torn down, do not close up the list each time.
    if (2 * _emptied > _dots.size() && !_isWalking) EraseEmptied();
}

void MinimapUI::EraseEmptied() {
    if (std::exchange(_emptied, 0) > 0) std::erase_if(_dots, [](const Dot& dot) { return !dot.point; });
}

void MinimapUI::RemoveMinimapPoint(MinimapPoint* mp) {
    if (!mp) return;
    if (std::exchange(mp->isListed, false)) Forget(*mp);
    mp->Object().DestroyNow();
}

void MinimapUI::RemoveMinimapPoints(const std::vector<MinimapPoint*>& points) {
    if (points.empty()) return;
    const std::unordered_set<const MinimapPoint*> gone(points.begin(), points.end());
    for (MinimapPoint* point : points) point->isListed = false;
    for (Dot& dot : _dots) {
        if (dot.point && gone.contains(dot.point)) {
            dot.point = nullptr;
            ++_emptied;
        }
    }
    CloseUp();
    for (MinimapPoint* point : points) point->Object().DestroyNow();
}

void MinimapUI::ClearMinimapPoint() {
    _emptied = 0;
    for (const Dot& dot : std::exchange(_dots, {})) {
        if (!dot.point) continue;
        dot.point->isListed = false;
        dot.point->Object().DestroyNow();
    }
}

void MinimapUI::UpdateMinimapPoint() {
    for (const Dot& dot : _dots) {
        if (dot.point) dot.point->isUpdate = true;
    }
    _isReclassifyAsked = true;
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
    WorldToast(text->toast);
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
