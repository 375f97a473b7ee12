#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Rigidbody;

/// Walks a body by the actions "Forward", "Backward", "Left" and "Right", and jumps by "Jump" while it stands.
class Player_Move : public Component {
    VOSK_COMPONENT(Player_Move, Component)

public:
    void OnStart() override;
    void OnUpdate() override;
    /// Something lies just below the object's feet.
    bool IsGrounded() const;

    bool canMove = true;
    float moveSpeed = 5;
    float jumpForce = 300;
    float distToGround = 0.5f;

private:
    Ref<Rigidbody> _body;
};

/// Turns its parent by the action "MouseX" and looks up and down by "MouseY".
class Player_Look : public Component {
    VOSK_COMPONENT(Player_Look, Component)

public:
    void OnUpdate() override;

    bool inverted = false;
    float speedX = 2;
    float speedY = 2;
    float xrot = 0;
    float yrot = 0;
};

}  // namespace vosk
