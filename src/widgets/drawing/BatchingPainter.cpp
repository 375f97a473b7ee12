/*
 * Collects quads into batches and hands them to a target painter, changing their order just where
 * the picture stays the same. DrawQuads drops what falls outside the screen or the clip, and
 * BatchFor picks the batch that the rest joins. Flush sends the batches in the order of their
 * creation and empties the list. Whatever reaches the target by another way, such as renderers or
 * the start and end of a layer, needs a Flush before it, or earlier quads would land on top.
 */
#include "widgets/drawing/BatchingPainter.h"

namespace vosk {
namespace {

Box BoundsOf(std::span<const Quad> quads) {
    Box bounds{quads[0][0].position, quads[0][0].position};
    for (const Quad& quad : quads) {
        for (const QuadVertex& corner : quad) bounds = bounds.Union({corner.position, corner.position});
    }
    return bounds;
}

bool Encloses(const std::optional<ClipRect>& clip, const Box& box) {
    return !clip || box.Intersection({clip->min, clip->max}) == box;
}

}  // namespace

bool BatchingPainter::Batch::Covers(const Box& box) const {
    const auto meets = [&](const Box& other) { return !other.Intersection(box).IsEmpty(); };
    // The bounds are a cheap first test; a batch with quads in two far corners leaves room between
    // them, which the parts reveal.
    return meets(bounds) && std::any_of(parts.rbegin(), parts.rend(), meets);
}

void BatchingPainter::DrawQuads(const Texture* texture, QuadMode mode, std::span<const Quad> quads) {
    if (quads.empty()) return;
    const Box bounds = BoundsOf(quads).Intersection(_screen);
    const Box shown = _clip ? bounds.Intersection({_clip->min, _clip->max}) : bounds;
    if (shown.IsEmpty()) return;

    Batch& batch = BatchFor(texture, mode, bounds, shown);
    batch.bounds = batch.bounds.Union(shown);
    batch.parts.push_back(shown);
    batch.quads.insert(batch.quads.end(), quads.begin(), quads.end());
}

BatchingPainter::Batch& BatchingPainter::BatchFor(const Texture* texture, QuadMode mode, const Box& bounds,
                                                  const Box& shown) {
    // The earliest batch that will do leaves the most room for what comes next.
    Batch* earliest = nullptr;
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        // Quads that their own clip leaves whole may also join a batch with a different clip, as
        // long as that one cuts nothing off them either.
        const bool clipsAlike = batch->clip == _clip || (shown == bounds && Encloses(batch->clip, bounds));
        if (batch->texture == texture && batch->mode == mode && clipsAlike) earliest = &*batch;
        // This comes after the match because a batch keeps its quads in call order: new ones may
        // join the batch that they overlap, but none before it.
        if (batch->Covers(shown)) break;
    }
    return earliest ? *earliest : _batches.emplace_back(Batch{texture, mode, _clip, shown});
}

void BatchingPainter::DrawRenderers(const Camera& camera, std::span<Renderer* const> renderers) {
    Flush();
    // Flush may leave the clip of its last batch on the target, so the current one is set again.
    _target.SetClip(_clip);
    _target.DrawRenderers(camera, renderers);
}

bool BatchingPainter::BeginLayer(const Texture& layer, glm::ivec2 size) {
    if (_outside) return false;
    Flush();
    if (!_target.BeginLayer(layer, size)) return false;
    _outside = _screen;
    _screen = {Vec2(0), Vec2(size)};
    return true;
}

void BatchingPainter::EndLayer() {
    if (!_outside) return;
    Flush();
    _target.EndLayer();
    _screen = *std::exchange(_outside, std::nullopt);
}

void BatchingPainter::Flush() {
    for (const Batch& batch : _batches) {
        _target.SetClip(batch.clip);
        _target.DrawQuads(batch.texture, batch.mode, batch.quads);
    }
    _batches.clear();
}

}  // namespace vosk
