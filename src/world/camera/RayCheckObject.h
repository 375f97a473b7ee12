#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vosk {

/// A structure that can fade, so that it does not hide the player.
class RayCheckObject : public Component {
    VOSK_COMPONENT(RayCheckObject, Component)

public:
    void OnCreate() override;

    /// Below 1 it fades an opaque structure; from 1 on it gives a faded one its own look back.
    void SetAlpha(float alpha);
    bool IsFaded() const { return _isAlpha; }

private:
    struct ShaderInfo {
        MaterialPtr material;
        Color _color;
        const Shader* _shader;
        int _renderQ;
    };

    static Routine CorFadeInOut(ShaderInfo end, double seconds);

    std::vector<ShaderInfo> _saveShader;
    bool _isAlpha = false;
};

}  // namespace vosk
