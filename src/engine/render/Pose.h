#pragma once

#include <cstddef>
#include <cstring>

#include "engine/Math.h"

namespace vosk {

/// A bone's place in its parent's space.
struct BoneTransform {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

/// Copies a bone's transform as the bytes it is. glm's assignments, which its settings make functions of its own, copy
/// one float at a time, and posing a crowd copies many.
inline void CopyBone(const BoneTransform& from, BoneTransform& to) {
    std::memcpy(static_cast<void*>(&to), &from, sizeof to);
}

/// The matrix work of posing and skinning, over plain arrays. `Portable` is written in ordinary code and is the
/// reference; `Fast` works on four floats at a time in the processor's vector registers, where the compiler offers
/// them, in the same order of operations, so that both give the same bits.
struct PoseKernels {
    /// worlds[i] := (parents[i] < 0 ? root : worlds[parents[i]]) * the matrix of locals[i]; a parent comes before its
    /// children. A root that stands at the origin, as a rig's mostly does, takes `root` as it is.
    void (*chain)(const int* parents, const BoneTransform* locals, size_t count, const Mat4& root, Mat4* worlds);
    /// out[j] := worlds[joints[j]] * inverseBinds[j].
    void (*skin)(const Mat4* worlds, const int* joints, const Mat4* inverseBinds, size_t count, Mat4* out);
    /// The top three rows of each matrix, three `Vec4` apiece, as the draw list keeps them.
    void (*rows)(const Mat4* matrices, size_t count, Vec4* out);
    /// `skin` and then `rows`, with no matrix stored between them: the skin written straight into a draw list.
    void (*skinRows)(const Mat4* worlds, const int* joints, const Mat4* inverseBinds, size_t count, Vec4* out);
    /// pose[i] := the blend from `from[nodes[i]]` to pose[i] by `weight`: straight for the position and scale,
    /// spherical and normalised for the rotation, which stays `from`'s at weight 0. Null `nodes` blends from `from[i]`,
    /// a start kept in the pose's own order.
    void (*blend)(const BoneTransform* from, const int* nodes, size_t count, float weight, BoneTransform* pose);
    /// `blend` from starts whose scales are all one, kept in the pose's order without them: `kUnscaledFloats` floats
    /// apiece, a bone's first ones, its position and rotation. The same bits as `blend` from the whole starts.
    void (*blendUnscaled)(const float* from, size_t count, float weight, BoneTransform* pose);

    static constexpr size_t kUnscaledFloats = 7;

    static const PoseKernels& Portable();
    /// The portable ones where the processor has nothing faster. Inline, as every skinned renderer asks for them
    /// twice a frame.
    static const PoseKernels& Fast() { return kFastest; }

private:
    static const PoseKernels kFastest;
};

}  // namespace vosk
