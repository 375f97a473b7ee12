#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;
class Label;
class MinimapPoint;
class ProgressBar;
class Sprite;

/// The HUD's map: the picture moves under the player, who stays at its centre, and carries a dot for each other actor.
class MinimapUI : public Component {
    VOSK_COMPONENT(MinimapUI, Component)

public:
    static inline Ref<MinimapUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// Null for the player's own actor, and for one that is hidden.
    MinimapPoint* CreateMinimapPoint(Character* character);
    void RemoveMinimapPoint(MinimapPoint* mp);
    void ClearMinimapPoint();
    /// Has every dot classified anew, after a change of party or guild.
    void UpdateMinimapPoint();

    void UpdateMinimapImage();
    void UpdateZoneType();
    /// Centres the picture on a world x and z.
    void UpdateMinimap(float x, float y);
    void OnClickMinimapOnOff();

    /// Canvas units to the cell.
    float Scale() const;

    Ref<Label> Label_MapName, Label_NormalZone;
    bool isMinimapOpen = true;
    /// The settings window was opened from here; that window clears it.
    bool isSettingOpen = false;

private:
    static constexpr int kZoomSteps = 10;

    void OnClickMinimapSetting();
    void OnClick_Btn_ZoomIn() { Zoom(1); }
    void OnClick_Btn_ZoomOut() { Zoom(-1); }
    void Zoom(int steps);

    Ref<Sprite> Sprite_Minimap;
    Ref<ProgressBar> Slider_Zoom;
    Ref<SceneObject> Obj_Zoom, Btn_MinimapSetting, MinimapPosTrans;
    Ref<MinimapPoint> Res_MinimapPoint;
    std::vector<Ref<MinimapPoint>> MinimapPointList;

    float _baseScale = 0;
    int _zoomStep = kZoomSteps / 2;
    Vec2 _chrPos{0};
    ChangeStamp _lastUpdateTime = 0;
};

}  // namespace vosk
