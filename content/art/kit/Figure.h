#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/art/kit/Shape.h"

namespace vosk::content {

/// How a bone differs from its rest.
struct Bent {
    Vec3 turn{0};  ///< Degrees. About x, a positive angle tips an upright bone forward and swings a hanging one back.
    Vec3 shift{0};
    Vec3 swell{0};  ///< Added to a scale of 1.
};

/// By bone name.
using Posture = std::map<std::string, Bent>;

/// `top` with the bones of `base` that it does not name.
Posture Over(const Posture& base, Posture top);

/// The recipe of a clip: postures eased into each other, with waves added. Moments run from 0 to 1.
class Motion {
public:
    struct Cue {
        float moment;
        std::string method;
        std::string argument;
    };

    /// Starts in `stance`, and every key is laid over it.
    Motion(std::string name, float seconds, Posture stance = {});

    Motion& Key(float moment, Posture posture = {});
    Motion& Wave(std::string bone, Bent amplitude, float cycles = 1, float phase = 0);
    Motion& Loop();
    /// Calls a method of the model's components when the clip passes the moment.
    Motion& Event(float moment, std::string method, std::string argument);
    /// Moves between keys at a constant rate, as a spinning thing must.
    Motion& Steady();

    Bent Sample(const std::string& bone, float moment) const;

    std::string name;
    float seconds;
    bool loops = false;
    std::vector<Cue> cues;

private:
    struct Ripple {
        std::string bone;
        Bent amplitude;
        float cycles, phase;
    };

    std::vector<std::pair<float, Posture>> _keys;
    std::vector<Ripple> _ripples;
    bool _eased = true;
};

/// A rigged model: every piece of its shape follows one bone. It stands on the origin and faces +z.
struct Figure {
    struct Joint {
        std::string name;
        int parent;
        Vec3 position{};  ///< In the model's space; bones have no rotation at rest.
    };

    std::vector<Joint> bones{{"root", -1, {}}};
    Shape shape;
    std::vector<Motion> motions;

    void Bone(const std::string& name, const std::string& parent, Vec3 position);
    /// `name_r` at the position and `name_l` at its mirror image, each below its own side's parent if there are two.
    void BonePair(const std::string& name, const std::string& parent, Vec3 position);
    /// Adds a piece whose origin is the bone's joint.
    void Add(const std::string& bone, const Shape& piece);
    /// Adds the piece to `bone_r` and its mirror image to `bone_l`.
    void AddPair(const std::string& bone, const Shape& piece);
    Motion& Clip(std::string name, float seconds, Posture stance = {});
    /// Grows the shape, the bones and the distances that the clips move them.
    void Resize(float factor);

    /// The shape at a moment of a clip.
    Shape Posed(const std::string& clip, float moment) const;
    /// A bone's place relative to its parent when it is bent so.
    Vec3 LocalPosition(size_t bone, const Bent& bent = {}) const;

private:
    int Find(const std::string& name) const;
    int Require(const std::string& name) const;

    float _size = 1;
};

}  // namespace vosk::content
