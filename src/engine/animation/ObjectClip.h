#pragma once

#include "engine/render/ModelData.h"
#include "engine/scene/Component.h"

namespace vosk {

/// The keys of one property of one object, as a layout writes them.
struct ObjectTrack {
    enum class Ease { kLinear, kIn, kOut, kSmooth, kStep };

    /// A descendant's name, or empty for the object itself.
    std::string target;
    std::string property;
    Ease ease = Ease::kLinear;
    /// How many numbers make a value; 0 for a colour.
    int width = 1;
    std::vector<float> times;
    std::vector<Vec4> values;

    /// Throws `std::invalid_argument` when `root` has no such target or property.
    void Check(SceneObject& root) const;
    /// Does nothing once the target is gone.
    void Apply(SceneObject& root, float time) const;
};

/// A clip that animates objects and the attributes of their components.
struct ObjectClip {
    /// Its name, length, looping and events; no bone tracks.
    ModelClip timing;
    std::vector<ObjectTrack> tracks;

    static ObjectClip Read(const XmlNode& element);
};

}  // namespace vosk
