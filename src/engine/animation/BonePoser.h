#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Pose.h"
#include "engine/scene/FetchAhead.h"

namespace vosk {

class Model;
struct ClipTrack;
struct ModelClip;
struct ModelData;

/// Sets the pose of one model from a clip. Nodes that a clip leaves alone return to their rest pose, unless no clip
/// has ever moved them: those belong to the game.
class BonePoser {
public:
    /// Takes the present pose of `model` as the one to blend away from, towards `next` when it is known.
    void BeginBlend(const Model* model, const ModelClip* next = nullptr);
    /// `weight` runs from 0, the pose at `BeginBlend`, to 1, the clip alone.
    void Pose(Model& model, const ModelClip& clip, float time, float weight);
    /// Takes the nodes that `clip` moves as this poser's, as `Pose` does, without posing.
    void Note(const Model& model, const ModelClip& clip);
    /// One for each node of the model last posed or noted: whether some clip has moved it.
    std::span<const uint8_t> Animated() const;
    /// Those nodes as a set, as `Model::HasObjectAmong` takes it.
    uint64_t AnimatedSet() const { return _animatedSet; }
    /// Asks the memory for what a pose of the noted clip reads of the poser; a hint only.
    void Fetch() const {
        FetchLines(&_noted, sizeof(_noted));
        FetchLines(&_animatedSet, sizeof(_animatedSet));
    }

    /// The nodes that clips have moved. It never changes once made: posers that have played the same clips in the
    /// same order on one model's data share one, so that a crowd's posing reads one copy of it.
    struct MovedNodes;

private:
    /// Whether `clip` on the data of `model` is the clip noted last, as it was then, so that noting it changes nothing.
    [[gnu::always_inline]] inline bool HasNoted(const Model& model, const ModelClip& clip) const;
    /// Makes `moved` this poser's, with what a pose reads of it kept beside it.
    void Take(std::shared_ptr<const MovedNodes> moved);

    // What a pose of the clip that was noted last reads of the poser comes first, so that a crowd of models of several
    // files reads its own posers and not the nodes that their clips have moved, which each file's posers share.
    std::shared_ptr<const MovedNodes> _moved;
    /// The clip of the model's data that was noted last: all that it moves is among `_moved`, which changes only when
    /// a clip is noted.
    const ModelClip* _noted = nullptr;
    /// The tracks that the noted clip had when this poser noted it. Another poser of the same data may list the clip's
    /// moved nodes anew once it has other tracks, so the clip's own record does not tell whether this one has taken
    /// them. (A `SharedList<ClipTrack>::Watch`.)
    std::weak_ptr<std::vector<ClipTrack>> _notedTracks;
    /// Of `_moved`, which never changes: its data, its `isAnimated`, and how many nodes it lists.
    std::weak_ptr<const ModelData> _movedData;
    const uint8_t* _isAnimated = nullptr;
    uint32_t _nodeCount = 0;
    uint32_t _animatedCount = 0;
    /// The nodes of `isAnimated` below 64, a bit each; every bit when it marks a node past them.
    uint64_t _animatedSet = 0;
    /// The data of another file whose sample of the noted clip's tracks this poser took, as that data rests as this
    /// one does on the nodes that the tracks move: while the note holds, its samples are known again by the data alone
    /// instead of by comparing the two rests. Empty until then, and again whenever a clip or data is noted anew.
    std::weak_ptr<const ModelData> _twin;
    /// For each track of the clip last sampled, the first key after that moment, where the next sample looks first.
    std::vector<uint32_t> _keys;
    /// Empty unless a blend has begun; after the rest, as only a blend reads it. The nodes of `_blendSet` in its order
    /// when that is set, as it is for a clip whose nodes the set holds already, and without their scales when these
    /// are all one (`PoseKernels::blendUnscaled`); otherwise every node of the model. As floats, a bone's one after
    /// another.
    std::vector<float> _blendFrom;
    std::shared_ptr<const MovedNodes> _blendSet;
};

}  // namespace vosk
