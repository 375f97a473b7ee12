/*
 * Builds jointed figures with their animation clips and computes how they look at a given moment.
 * Bones are added parent first, and pieces are then attached to them by name. A motion holds key
 * postures and sine ripples; Sample blends them for one bone, and Posed chains the results from
 * parent to child and moves each vertex with its bone.
 */
#include "content/art/kit/Figure.h"

#include "content/art/kit/Noise.h"

namespace vosk::content {
namespace {

void Accumulate(Bent& sum, const Bent& bent, float weight) {
    sum.turn += bent.turn * weight;
    sum.shift += bent.shift * weight;
    sum.swell += bent.swell * weight;
}

}  // namespace

// Lays one posture over another. insert skips bones that are already there, so those in top win
// and base fills in the rest.
Posture Over(const Posture& base, Posture top) {
    top.insert(base.begin(), base.end());
    return top;
}

// The stance becomes the key at moment 0, so the list of keys has at least one entry.
Motion::Motion(std::string name, float seconds, Posture stance)
    : name(std::move(name)), seconds(seconds), _keys{{0.0f, std::move(stance)}} {}

// Bones that the posture leaves out take the stance, not the previous key. Keys must be added in
// ascending order of moment, because Sample stops its scan at the first later one.
Motion& Motion::Key(float moment, Posture posture) {
    _keys.emplace_back(moment, Over(_keys.front().second, std::move(posture)));
    return *this;
}

Motion& Motion::Wave(std::string bone, Bent amplitude, float cycles, float phase) {
    _ripples.push_back({std::move(bone), amplitude, cycles, phase});
    return *this;
}

Motion& Motion::Loop() {
    loops = true;
    return *this;
}

Motion& Motion::Event(float moment, std::string method, std::string argument) {
    cues.push_back({moment, std::move(method), std::move(argument)});
    return *this;
}

Motion& Motion::Steady() {
    _eased = false;
    return *this;
}

Bent Motion::Sample(const std::string& bone, float moment) const {
    size_t from = 0;
    while (from + 1 < _keys.size() && _keys[from + 1].first <= moment) ++from;
    const size_t to = std::min(from + 1, _keys.size() - 1);
    // Equal indices would divide by zero.
    float blend = from == to ? 0 : (moment - _keys[from].first) / (_keys[to].first - _keys[from].first);
    if (_eased) blend = Ramp(0, 1, blend);

    Bent sum;
    for (auto [key, weight] : {std::pair{from, 1 - blend}, {to, blend}}) {
        const Posture& posture = _keys[key].second;
        // A bone missing from a posture adds nothing, which amounts to its rest position.
        if (const auto found = posture.find(bone); found != posture.end()) Accumulate(sum, found->second, weight);
    }
    // Ripples come on top of the blended keys, and several on one bone add up.
    for (const Ripple& ripple : _ripples) {
        if (ripple.bone == bone)
            Accumulate(sum, ripple.amplitude, std::sin((moment * ripple.cycles + ripple.phase) * kTurn));
    }
    return sum;
}

int Figure::Find(const std::string& name) const {
    const auto found = std::find_if(bones.begin(), bones.end(), [&](const Joint& bone) { return bone.name == name; });
    return found == bones.end() ? -1 : found - bones.begin();
}

int Figure::Require(const std::string& name) const {
    const int index = Find(name);
    if (index < 0) throw std::invalid_argument("The figure has no bone named " + name);
    return index;
}

// Takes the position in the figure's space, not relative to the parent. Require throws for an
// unknown parent, so parents come before their children in the list, an order that Posed relies
// on.
void Figure::Bone(const std::string& name, const std::string& parent, Vec3 position) {
    bones.push_back({name, Require(parent), position});
}

// When the parent has no bone under its plain name, it is taken as a pair itself: a parent "arm"
// then means "arm_r" and "arm_l", while an existing "chest" carries both sides. The left side
// mirrors x.
void Figure::BonePair(const std::string& name, const std::string& parent, Vec3 position) {
    const bool sided = Find(parent) < 0;
    Bone(name + "_r", sided ? parent + "_r" : parent, position);
    Bone(name + "_l", sided ? parent + "_l" : parent, position * Vec3(-1, 1, 1));
}

// The piece is modelled around the bone's origin, moved to the bone's place and bound to that one
// bone by index.
void Figure::Add(const std::string& bone, const Shape& piece) {
    const int index = Require(bone);
    Shape placed = piece.At(bones[index].position);
    for (ShapeVertex& vertex : placed.vertices) vertex.bone = index;
    shape += placed;
}

void Figure::AddPair(const std::string& bone, const Shape& piece) {
    Add(bone + "_r", piece);
    Add(bone + "_l", piece.Scale({-1, 1, 1}));
}

Motion& Figure::Clip(std::string name, float seconds, Posture stance) {
    return motions.emplace_back(std::move(name), seconds, std::move(stance));
}

// The factor is also kept in _size, so that shifts in the motions grow along: after Resize(2), a
// shift of 0.1 moves a bone by 0.2.
void Figure::Resize(float factor) {
    shape = shape.Scale(factor);
    for (Joint& bone : bones) bone.position *= factor;
    _size *= factor;
}

// The offset from the parent, or from the origin for a bone without one, plus the scaled shift.
Vec3 Figure::LocalPosition(size_t bone, const Bent& bent) const {
    const Joint& joint = bones[bone];
    return joint.position - (joint.parent < 0 ? Vec3(0) : bones[joint.parent].position) + bent.shift * _size;
}

Shape Figure::Posed(const std::string& clip, float moment) const {
    const auto motion = std::find_if(motions.begin(), motions.end(), [&](const Motion& m) { return m.name == clip; });
    if (motion == motions.end()) throw std::invalid_argument("The figure has no clip named " + clip);

    std::vector<Mat4> placements;
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bent bent = motion->Sample(bones[i].name, moment);
        Mat4 local = glm::mat4_cast(FromEuler(bent.turn));
        // Swell is an addition to the size of 1: 0.2 makes an axis 1.2 times as long. Children
        // inherit it through the product below.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= 1 + bent.swell[axis];
        local[3] = Vec4(LocalPosition(i, bent), 1);
        // The parent's placement is already in the list because its index is lower.
        placements.push_back(bones[i].parent < 0 ? local : placements[bones[i].parent] * local);
    }
    Shape posed = shape;
    for (ShapeVertex& vertex : posed.vertices) {
        const Mat4& placement = placements[vertex.bone];
        // Subtracting the rest position puts the vertex in the bone's own space, where the
        // placement applies.
        vertex.position = placement * Vec4(vertex.position - bones[vertex.bone].position, 1);
        // A fourth component of 0 keeps the translation out of the normal, and normalizing undoes
        // the change in length from swelling.
        vertex.normal = glm::normalize(Vec3(placement * Vec4(vertex.normal, 0)));
    }
    return posed;
}

}  // namespace vosk::content
