#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;
class Label;

/// Tries a map without a server: makes a player actor that walks to wherever the pointer is held, follows it with
/// the camera at one of four presets, and fades the walls between the camera and the actor.
class TestPlayer : public Component {
    VOSK_COMPONENT(TestPlayer, Component)

public:
    static inline Ref<TestPlayer> Instance;
    /// The stored setting that the HUD reads its camera preset from.
    static constexpr const char* kCamNumKey = "CamNum";

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;

    void CreatePlayerCharacter();
    /// A number outside 1 to 4 changes nothing.
    void UpdateChangeCam();
    void OnClick_ChangeCam();
    void OnMousePress();
    void OnMouseRelease();

    Ref<Label> Label_CamNumber;
    Ref<SceneObject> Res_Character;
    Ref<SceneObject> _mainCameraObj;
    float _cameraX = 0;
    float _cameraY = 20;
    float _cameraZoom = -15;
    int _characterSpeed = 10;
    int _camNumber = 2;
    uint32_t _mouseRayLayer = 0;
    uint32_t _wallObjectLayer = 0;
    Ref<Character> _playerCharacter;
    bool _isMouseDown = false;

private:
    void Walk();
    void FollowActor();
    void FadeWalls();
};

}  // namespace vosk
