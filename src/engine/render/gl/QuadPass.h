#pragma once

#include "engine/render/Painter.h"
#include "engine/render/gl/Objects.h"

namespace vosk::gl {

/// Gathers the overlay's quads into batches, and sends them in one buffer.
class QuadPass {
public:
    explicit QuadPass(Uploads& uploads);

    void Add(const Texture* texture, QuadMode mode, const std::optional<ClipRect>& clip, std::span<const Quad> quads);
    /// Draws what was added into the bound framebuffer, which has `size`. Into a layer's picture the colours are
    /// kept multiplied by their alpha, and alpha gathers as the picture covers more.
    void Flush(glm::ivec2 size, bool intoLayer = false);
    /// The layers' pictures, which stand in for their textures.
    void SetLayerPicture(const Texture* layer, GLuint texture) { _layerPictures[layer] = texture; }
    void DropLayerPicture(const Texture* layer) { _layerPictures.erase(layer); }

private:
    struct Batch {
        const Texture* texture;
        QuadMode mode;
        std::optional<ClipRect> clip;
        size_t first;
        size_t count;
    };

    Program& ProgramFor(const Batch& batch);

    Uploads& _uploads;
    QuadStream _stream;
    std::unique_ptr<Program> _programs[2][2];
    std::vector<Quad> _quads;
    std::vector<Batch> _batches;
    std::unordered_map<const Texture*, GLuint> _layerPictures;
};

/// Limits drawing to a rectangle, or lifts the limit.
void SetScissor(const std::optional<ClipRect>& clip);

}  // namespace vosk::gl
