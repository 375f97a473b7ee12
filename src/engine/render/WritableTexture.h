#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace vosk {

/// A texture whose pixels code may change one by one. The changes show once they are applied.
class WritableTexture : public Texture {
public:
    /// Throws for a side outside 1..`Image::kMaxSide`.
    WritableTexture(int width, int height, Color fill);

    /// The writable texture behind `texture`, or null for another kind and for none.
    static WritableTexture* From(Texture* texture) { return dynamic_cast<WritableTexture*>(texture); }

    /// From the top left. Pixels outside are ignored.
    void SetPixel(int x, int y, Color color) { Unapplied().SetPixel(x, y, color); }
    /// Reads what was written, applied or not.
    Color GetPixel(int x, int y) const { return Pixels().GetPixel(x, y); }
    void Apply() { Edit(); }
};

/// Gives the renderer on its object a writable main texture of its own, in the renderer's own material.
class TextureCanvas : public Component {
    VOSK_COMPONENT(TextureCanvas, Component)

public:
    void OnCreate() override;

    int width = 256;
    int height = 256;
    Color fill{1};
};

}  // namespace vosk
