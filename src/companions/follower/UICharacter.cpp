#include "companions/follower/UICharacter.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "platform/Input.h"
#include "widgets/Button.h"

namespace vosk {
namespace {

/// Pointer movement is read in tenths of a pixel, as a mouse axis is.
constexpr float kPointerAxis = 0.1f;

}  // namespace

void UICharacter::OnCreate() {
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>()) {
        if (renderer->Object().Name() == "shadow") renderer->SetEnabled(false);
    }
    _animation = Object().GetInChildren<Animation>();
    CapsuleCollider& collider = Object().GetOrAdd<CapsuleCollider>();
    collider.radius = 0.5f;
    collider.height = 2;
    collider.center = {0, 1, 0};
    collider.isTrigger = true;
    SetCharacterLayer();
    PlayStand();
    Object().SetLocalScale(Vec3(1));
    Object().SetLocalEuler(Vec3(0));
}

void UICharacter::BindTouches(Button& surface) {
    surface.onClick.Set(this, [this] { OnCharacterClick(); });
    surface.onPress.Set(this, [this] { OnCharacterMouseDown(); });
    surface.onRelease.Set(this, [this] { OnCharacterMouseUp(); });
}

void UICharacter::PlayStand() {
    if (!_animation) return;
    _animation->Play(_animation->HasClip("stand") ? "stand" : "idle");
}

void UICharacter::PlayAnimation(std::string_view animationName) {
    if (_animation) _animation->Play(animationName);
    SetEnabled(true);
}

void UICharacter::OnCharacterClick() {
    if (_animation) _animation->Play("stand1");
    SetEnabled(true);
}

void UICharacter::OnCharacterMouseDown() {
    _isMouseDown = true;
    SetEnabled(true);
}

void UICharacter::OnUpdate() {
    if (_animation && !_animation->IsPlaying()) PlayStand();
    if (_isMouseDown) {
        _rotY =
            std::clamp(Input::MouseDelta().x * kPointerAxis * MaxRotationValue, -MaxRotationValue, MaxRotationValue);
    }
    if (_rotY != 0) Object().SetLocalRotation(Object().LocalRotation() * FromEuler({0, -_rotY, 0}));
    const float step = 2 * Time::Delta();
    _rotY = _rotY > 0 ? std::max(0.0f, _rotY - step) : std::min(0.0f, _rotY + step);
    // Standing still in a clip that plays on by itself, the model has nothing to do before a touch or a new clip,
    // which wake it: a window at rest then costs no frame callback for it.
    if (!_isMouseDown && _rotY == 0 && (!_animation || _animation->IsLooping())) SetEnabled(false);
}

// The interface's layer is that of the anchor that holds the model.
void UICharacter::SetCharacterLayer() {
    if (const SceneObject* anchor = Object().Parent()) Object().SetLayerRecursively(anchor->Layer());
}

void UICharacter::SetParticleScale(float uiChrSize) {
    for (ParticleSystem* particles : Object().GetAllInChildren<ParticleSystem>()) {
        particles->Object().SetLocalScale(Vec3(uiChrSize / 252));
    }
}

}  // namespace vosk
