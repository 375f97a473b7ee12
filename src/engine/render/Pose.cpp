#include "engine/render/Pose.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "engine/Lanes.h"

namespace vosk {
namespace {

/// Whether a bone stands just where its parent does, as a rig's root stands at its model's origin: its world matrix is
/// then its parent's, which the product would come to but for the sign of a zero.
bool IsAtParent(const BoneTransform& local) {
    const Vec3 &p = local.position, &s = local.scale;
    const Quat& q = local.rotation;
    return ((p.x == 0) & (p.y == 0) & (p.z == 0)) & ((q.w == 1) & (q.x == 0) & (q.y == 0) & (q.z == 0)) &
           ((s.x == 1) & (s.y == 1) & (s.z == 1));
}

void PortableChain(const int* parents, const BoneTransform* locals, size_t count, const Mat4& root, Mat4* worlds) {
    for (size_t i = 0; i < count; ++i) {
        const BoneTransform& local = locals[i];
        if (parents[i] < 0 && IsAtParent(local)) {
            worlds[i] = root;
            continue;
        }
        worlds[i] =
            (parents[i] < 0 ? root : worlds[parents[i]]) * TransformMatrix(local.position, local.rotation, local.scale);
    }
}

void PortableSkin(const Mat4* worlds, const int* joints, const Mat4* inverseBinds, size_t count, Mat4* out) {
    for (size_t j = 0; j < count; ++j) out[j] = worlds[joints[j]] * inverseBinds[j];
}

void PortableRows(const Mat4* matrices, size_t count, Vec4* out) {
    for (size_t i = 0; i < count; ++i) {
        const Mat4& m = matrices[i];
        for (int row = 0; row < 3; ++row) *out++ = Vec4(m[0][row], m[1][row], m[2][row], m[3][row]);
    }
}

void PortableSkinRows(const Mat4* worlds, const int* joints, const Mat4* inverseBinds, size_t count, Vec4* out) {
    for (size_t j = 0; j < count; ++j, out += 3) {
        const Mat4 matrix = worlds[joints[j]] * inverseBinds[j];
        PortableRows(&matrix, 1, out);
    }
}

Quat PortableSlerp(Quat from, Quat to, float share) {
    return share > 0 ? glm::normalize(glm::slerp(from, to, share)) : from;
}

void PortableBlend(const BoneTransform* from, const int* nodes, size_t count, float weight, BoneTransform* pose) {
    for (size_t i = 0; i < count; ++i) {
        const BoneTransform& start = from[nodes ? static_cast<size_t>(nodes[i]) : i];
        BoneTransform& bone = pose[i];
        bone = {glm::mix(start.position, bone.position, weight), PortableSlerp(start.rotation, bone.rotation, weight),
                glm::mix(start.scale, bone.scale, weight)};
    }
}

void PortableBlendUnscaled(const float* from, size_t count, float weight, BoneTransform* pose) {
    for (size_t i = 0; i < count; ++i, from += PoseKernels::kUnscaledFloats) {
        BoneTransform start;
        std::memcpy(static_cast<void*>(&start), from, PoseKernels::kUnscaledFloats * sizeof(float));
        PortableBlend(&start, nullptr, 1, weight, &pose[i]);
    }
}

#if defined(VOSK_LANES)
using namespace lanes;

/// The top three rows of the matrix of four columns.
[[gnu::always_inline]] inline void StoreRows(const Lanes (&columns)[4], Vec4* out) {
    Lanes rows[4];
    Transpose(columns, rows);
    Store(rows[0], &out[0].x);
    Store(rows[1], &out[1].x);
    Store(rows[2], &out[2].x);
}

/// parent times `TransformMatrix(local...)`, with the local matrix made in registers.
[[gnu::always_inline]] inline void ChainOne(const Mat4& parent, const BoneTransform& local, Mat4& world) {
    Lanes a[4], out[4];
    LoadColumns(parent, a);
    Place(a, local.position, local.rotation, local.scale, out);
    StoreColumns(out, world);
}

/// `IsAtParent` in three comparisons of four lanes: the position and the rotation's x, the rotation, and its w with
/// the scale, which overlap. Equal lanes compare as `==` does, so a negative zero is at the parent too.
[[gnu::always_inline]] inline bool IsAtParentInLanes(const BoneTransform& local) {
    static_assert(sizeof(BoneTransform) == 10 * sizeof(float) && offsetof(BoneTransform, rotation) == 12 &&
                  offsetof(BoneTransform, scale) == 28 && offsetof(Quat, w) == 3 * sizeof(float));
    const auto* bone = reinterpret_cast<const float*>(&local);
    constexpr Lanes kStill{0, 0, 0, 0}, kTurn{0, 0, 0, 1}, kSize{1, 1, 1, 1};
    const Ints same = (Load(bone) == kStill) & (Load(bone + 3) == kTurn) & (Load(bone + 6) == kSize);
    return SignBits(same) == 0xf;
}

void FastChain(const int* parents, const BoneTransform* locals, size_t count, const Mat4& root, Mat4* worlds) {
    for (size_t i = 0; i < count; ++i) {
        if (parents[i] >= 0) {
            ChainOne(worlds[parents[i]], locals[i], worlds[i]);
        } else if (IsAtParentInLanes(locals[i])) {
            std::memcpy(static_cast<void*>(&worlds[i]), &root, sizeof root);
        } else {
            ChainOne(root, locals[i], worlds[i]);
        }
    }
}

void FastSkin(const Mat4* worlds, const int* joints, const Mat4* inverseBinds, size_t count, Mat4* out) {
    for (size_t j = 0; j < count; ++j) {
        Lanes world[4], bind[4], skin[4];
        LoadColumns(worlds[joints[j]], world);
        LoadColumns(inverseBinds[j], bind);
        Multiply(world, bind, skin);
        StoreColumns(skin, out[j]);
    }
}

void FastRows(const Mat4* matrices, size_t count, Vec4* out) {
    for (size_t i = 0; i < count; ++i, out += 3) {
        Lanes columns[4];
        LoadColumns(matrices[i], columns);
        StoreRows(columns, out);
    }
}

void FastSkinRows(const Mat4* worlds, const int* joints, const Mat4* inverseBinds, size_t count, Vec4* out) {
    for (size_t j = 0; j < count; ++j, out += 3) {
        // Row r of the product is the sum over i of world[i][r] times row i of the inverse bind, term for term the
        // sums of the columns' way, and needs only the three rows that are kept.
        Lanes world[4], bind[4];
        LoadColumns(worlds[joints[j]], world);
        LoadColumns(inverseBinds[j], bind);
        Lanes rows[4];
        Transpose(bind, rows);
        const auto row = [&](auto lane) {
            constexpr int r = decltype(lane)::value;
            return ((Splat<r>(world[0]) * rows[0] + Splat<r>(world[1]) * rows[1]) + Splat<r>(world[2]) * rows[2]) +
                   Splat<r>(world[3]) * rows[3];
        };
        Store(row(std::integral_constant<int, 0>()), &out[0].x);
        Store(row(std::integral_constant<int, 1>()), &out[1].x);
        Store(row(std::integral_constant<int, 2>()), &out[2].x);
    }
}

/// glm's dot product of two quaternions, (w w + x x) + (y y + z z), of lanes that hold x y z w.
[[gnu::always_inline]] inline float Dot(const Lanes& a, const Lanes& b) {
    const Lanes products = a * b;
    return (products[3] + products[0]) + (products[1] + products[2]);
}

/// One bone of `FastBlend`, from `start`'s position and rotation and `startScale`, whose first lane is not read.
[[gnu::always_inline]] inline void FastBlendOne(const float* start, const Lanes& startScale, float weight, float rest,
                                                float* bone) {
    // The position with the rotation's x, and the rotation's w with the scale: the lanes past the position and
    // before the scale are written over by the rotation.
    const Lanes position = Load(start) * rest + Load(bone) * weight;
    const Lanes scale = startScale * rest + Load(bone + 6) * weight;
    const Lanes x = Load(start + 3);
    Lanes rotation = x;
    if (weight > 0) {
        // glm's slerp and normalize.
        Lanes z = Load(bone + 3);
        float cosTheta = Dot(x, z);
        if (cosTheta < 0) {
            z = -z;
            cosTheta = -cosTheta;
        }
        if (cosTheta > 1 - glm::epsilon<float>()) {
            rotation = x * rest + z * weight;
        } else {
            const float angle = std::acos(cosTheta);
            rotation = (x * std::sin(rest * angle) + z * std::sin(weight * angle)) / std::sin(angle);
        }
        const float length = std::sqrt(Dot(rotation, rotation));
        rotation = length <= 0 ? Lanes{0, 0, 0, 1} : rotation * (1 / length);
    }
    Store(scale, bone + 6);
    Store(position, bone);
    Store(rotation, bone + 3);
}

void FastBlend(const BoneTransform* from, const int* nodes, size_t count, float weight, BoneTransform* pose) {
    static_assert(sizeof(BoneTransform) == 10 * sizeof(float) && offsetof(BoneTransform, rotation) == 12 &&
                  offsetof(BoneTransform, scale) == 28);
    const float rest = 1 - weight;
    for (size_t i = 0; i < count; ++i) {
        const auto* start = reinterpret_cast<const float*>(&from[nodes ? static_cast<size_t>(nodes[i]) : i]);
        FastBlendOne(start, Load(start + 6), weight, rest, reinterpret_cast<float*>(&pose[i]));
    }
}

void FastBlendUnscaled(const float* from, size_t count, float weight, BoneTransform* pose) {
    const float rest = 1 - weight;
    constexpr Lanes kOnes{1, 1, 1, 1};
    for (size_t i = 0; i < count; ++i, from += PoseKernels::kUnscaledFloats) {
        FastBlendOne(from, kOnes, weight, rest, reinterpret_cast<float*>(&pose[i]));
    }
}

constexpr PoseKernels kFast{FastChain, FastSkin, FastRows, FastSkinRows, FastBlend, FastBlendUnscaled};

#endif

constexpr PoseKernels kPortable{PortableChain,    PortableSkin,  PortableRows,
                                PortableSkinRows, PortableBlend, PortableBlendUnscaled};

}  // namespace

const PoseKernels& PoseKernels::Portable() { return kPortable; }

#if defined(VOSK_LANES)
const PoseKernels PoseKernels::kFastest = kFast;
#else
const PoseKernels PoseKernels::kFastest = kPortable;
#endif

}  // namespace vosk
