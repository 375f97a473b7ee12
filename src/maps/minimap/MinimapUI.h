#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;
class Label;
class MinimapPoint;
class ProgressBar;
class Sprite;
class Widget;

/// The HUD's map: the picture moves under the player, who stays at its centre, and carries a dot for each other actor.
class MinimapUI : public Component {
    VOSK_COMPONENT(MinimapUI, Component)

public:
    static constexpr float _zoomAmount = 0.37f;

    static inline Ref<MinimapUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// Null for a missing actor, the player's own, a player without a move record, and one that is hidden.
    MinimapPoint* CreateMinimapPoint(Character* character);
    void RemoveMinimapPoint(MinimapPoint* mp);
    /// The same for many points, with one pass over the list.
    void RemoveMinimapPoints(const std::vector<MinimapPoint*>& points);
    void ClearMinimapPoint();
    /// Has every dot classified anew, after a change of party or guild.
    void UpdateMinimapPoint();
    void ActiveOff(MinimapPoint& mp);
    void ActiveON(MinimapPoint& mp);

    /// The picture and the name of the current map.
    void UpdateMinimapImage();
    void UpdateZoneType();
    /// Centres the picture on a world x and z.
    void UpdateMinimap(float x, float y);
    void OnClickMinimapOnOff();
    void OnClick_Btn_ZoomIn() { Zoom(1); }
    void OnClick_Btn_ZoomOut() { Zoom(-1); }

    /// Canvas units to the cell.
    float MiniMapScale() const { return _miniMapScale; }
    float ZoomValue() const { return static_cast<float>(_zoomStep) / kZoomSteps; }
    const std::vector<Ref<MinimapPoint>>& Points() const { return MinimapPointList; }

    Ref<Label> Label_MapName, Label_NormalZone;
    bool isMinimapOpen = true;
    /// The settings window was opened from here; that window clears it.
    bool isSettingOpen = false;

private:
    static constexpr int kZoomSteps = 10;

    void OnClickMinimapSetting();
    void Zoom(int steps);
    void SizePicture();

    Ref<ProgressBar> Slider_Zoom;
    Ref<Sprite> Sprite_Minimap;
    Ref<Label> Label_SafetyZone;
    Ref<SceneObject> Obj_Zoom, Btn_MinimapSetting;
    Ref<Widget> MinimapPosTrans;
    Ref<MinimapPoint> Res_MinimapPoint;
    std::vector<Ref<MinimapPoint>> MinimapPointList;
    std::vector<Ref<MinimapPoint>> _pointsInUpdate;

    float _baseScale = 0, _miniMapScale = 0;
    /// The zoom level in tenths, so that there are exactly five steps either way from the start.
    int _zoomStep = kZoomSteps / 2;
    float _chrPosX = 0, _chrPosY = 0;
    ChangeStamp _lastUpdateTime = 0;
};

}  // namespace vosk
