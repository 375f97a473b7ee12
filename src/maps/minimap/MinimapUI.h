#pragma once

#include <limits>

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
    /// The listed dots, in the order in which they came.
    std::vector<Ref<MinimapPoint>> Points() const;

    Ref<Label> Label_MapName, Label_NormalZone;
    bool isMinimapOpen = true;
    /// The settings window was opened from here; that window clears it.
    bool isSettingOpen = false;

private:
    friend class MinimapPoint;

    static constexpr int kZoomSteps = 10;

    /// What a frame reads and writes of a listed dot, side by side with the others' records, so that a frame in which
    /// nothing changed reads these and the actors, and nothing of the dots. Only this follows the actor with the dot,
    /// so what it last did to the dot stands here. It fills one line of memory.
    struct Dot {
        /// Null once the dot has gone while the list was walked.
        MinimapPoint* point = nullptr;
        Ref<Character> actor;
        /// The actor's object, which lives as long as the actor.
        const SceneObject* actorObject = nullptr;
        /// The dot's object, which lives as long as the dot.
        SceneObject* object = nullptr;
        /// The dot's widget, which lives as long as the dot.
        Widget* widgetSeen = nullptr;
        /// Where the dot was put last, on the map's plane; no spot at first, as a NaN equals nothing.
        Vec2 placedAt{std::numeric_limits<float>::quiet_NaN()};
        /// The dot's classification: its kind and whether it gave the sprite a picture.
        int pointType = 0;
        bool hasPicture = false;
        bool isSpriteShown = false;
        std::optional<bool> isShownOnMap;
    };

    /// Asks for the memory that the walk reads of the dots a few turns after the one at `index`.
    void FetchDot(size_t index) const;
    /// Follows the actor of the dot at `index`, once its turn comes in the frame's walk.
    void FollowDot(size_t index, bool isReclassifying);
    /// Takes the dot out of the list. Its record is only emptied, so that no record moves while the list is walked.
    void Forget(const MinimapPoint& point);
    void CloseUp();
    void EraseEmptied();
    void OnClickMinimapSetting();
    void Zoom(int steps);
    void SizePicture();

    Ref<ProgressBar> Slider_Zoom;
    Ref<Sprite> Sprite_Minimap;
    Ref<Label> Label_SafetyZone;
    Ref<SceneObject> Obj_Zoom, Btn_MinimapSetting;
    Ref<Widget> MinimapPosTrans;
    Ref<MinimapPoint> Res_MinimapPoint;
    std::vector<Dot> _dots;
    bool _isWalking = false;
    /// Records emptied since the list was last closed up.
    size_t _emptied = 0;
    /// A dot asked to be classified anew since the last walk.
    bool _isReclassifyAsked = false;

    float _baseScale = 0, _miniMapScale = 0;
    /// The zoom level in tenths, so that there are exactly five steps either way from the start.
    int _zoomStep = kZoomSteps / 2;
    float _chrPosX = 0, _chrPosY = 0;
    ChangeStamp _lastUpdateTime = 0;
};

}  // namespace vosk
