#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vosk {

// What ends an effect. A frame in these attributes is a thirtieth of a second.

class DestroyTimer : public Component {
    VOSK_COMPONENT(DestroyTimer, Component)

public:
    void OnStart() override;

    float LengthFrame = 0;
};

/// Destroys its object once that has no children left.
class DestroyNoChild : public Component {
    VOSK_COMPONENT(DestroyNoChild, Component)

public:
    void OnUpdate() override;
};

/// The own materials of all renderers on and below an object, which take the colour of the first.
class FadingMaterials {
public:
    /// False when there are none.
    bool Collect(SceneObject& root);
    void SetAlpha(float alpha);

private:
    std::vector<MaterialPtr> _materials;
    Color _color;
};

/// Fades from `StartFrame` to `LengthFrame`, both counted from its start.
class AlphaTimer : public Component {
    VOSK_COMPONENT(AlphaTimer, Component)

public:
    void OnStart() override;
    void OnUpdate() override;

private:
    float StartAlpha = 1, EndAlpha = 0;
    float StartFrame = 0, LengthFrame = 0;
    bool DestroyOnEnd = false;

    FadingMaterials _materials;
    float _elapsedFrames = 0;
};

/// Lasts `LengthTime` seconds, and blinks ever faster during the last `StartTime` of them.
class TwinkleAlphaTimer : public Component {
    VOSK_COMPONENT(TwinkleAlphaTimer, Component)

public:
    void OnStart() override;
    void OnUpdate() override;

private:
    float LengthTime = 10, StartTime = 7, Frequency = 20;

    FadingMaterials _materials;
    bool _isDark = false;
    float _untilBlink = 0;
};

}  // namespace vosk
