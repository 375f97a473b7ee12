#pragma once

#include "engine/render/Painter.h"
#include "engine/render/gl/Objects.h"

namespace vosk::gl {

/// Gathers the overlay's quads into batches, and sends them in one buffer.
class QuadPass {
public:
    explicit QuadPass(Uploads& uploads);

    void Add(const Texture* texture, QuadMode mode, const std::optional<ClipRect>& clip, std::span<const Quad> quads);
    /// Draws what was added into the bound framebuffer, which has `size`.
    void Flush(glm::ivec2 size);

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
};

/// Limits drawing to a rectangle, or lifts the limit.
void SetScissor(const std::optional<ClipRect>& clip);

}  // namespace vosk::gl
