#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vosk {

class MeshRenderer;

enum class BlendMode { Opaque, Cutout, Fade, Transparent, Off };

/// `Off` changes nothing.
void ChangeRenderMode(Material& material, BlendMode mode);

/// Hides the meshes below its object behind copies of their materials, so that lifting it gives back their own look.
class Cloak : public Component {
    VOSK_COMPONENT(Cloak, Component)

public:
    /// A ghost can still be seen. Calling it again also covers the meshes that have been added since.
    void Cover(bool asGhost);
    void Lift();

private:
    struct Covered {
        Ref<MeshRenderer> renderer;
        std::vector<MaterialPtr> materials;
    };

    std::vector<Covered> _covered;
};

}  // namespace vosk
