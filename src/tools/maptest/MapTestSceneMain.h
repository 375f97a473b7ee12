#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class LineRenderer;
class NavMeshAgent;

/// Walks its object through a map by clicks, orbits the camera about it with the right button held, and sets the
/// camera's motion blur: F7 off, F8 on.
class MapTestSceneMain : public Component {
    VOSK_COMPONENT(MapTestSceneMain, Component)

public:
    static inline Ref<MapTestSceneMain> Instance;
    static constexpr float kBlurOn = 0.8f;

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    float _x = 0;
    float _y = 30;
    float _zoom = -8;
    bool onRightButtonDown = false;
    Ref<NavMeshAgent> _navMeshAgent;
};

/// Marks where a map's NPCs appear. In a development run it shows the front edge of their spawn range.
class ToolNPC : public Component {
    VOSK_COMPONENT(ToolNPC, Component)

public:
    void OnLateUpdate() override;

    int _tableID = 0;
    int _genTime = 0;
    int _genCount = 0;
    int _genRange = 15;
    int _step = 0;
    int _linkID = -1;

private:
    Ref<LineRenderer> _line;
};

/// A placeholder that effect scenes carry; it does nothing.
class CreateXML : public Component {
    VOSK_COMPONENT(CreateXML, Component)

public:
    void OnStart() override {}
    void OnUpdate() override {}
};

}  // namespace vosk
