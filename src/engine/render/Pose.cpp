#include "engine/render/Pose.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace vosk {
namespace {

void PortableChain(const int* parents, const BoneTransform* locals, size_t count, const Mat4& root, Mat4* worlds) {
    for (size_t i = 0; i < count; ++i) {
        const BoneTransform& local = locals[i];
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
        const BoneTransform& start = from[nodes[i]];
        BoneTransform& bone = pose[i];
        bone = {glm::mix(start.position, bone.position, weight), PortableSlerp(start.rotation, bone.rotation, weight),
                glm::mix(start.scale, bone.scale, weight)};
    }
}

#if defined(__GNUC__) && (defined(__SSE2__) || defined(__ARM_NEON))
#define VOSK_POSE_LANES 1

// Four floats that the compiler keeps in one vector register: SSE2 on x86-64, NEON on ARM.
using Lanes = float __attribute__((vector_size(16)));

[[gnu::always_inline]] inline Lanes Load(const float* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

[[gnu::always_inline]] inline void Store(const Lanes& lanes, float* to) { std::memcpy(to, &lanes, sizeof lanes); }

template <int kLane>
[[gnu::always_inline]] inline Lanes Splat(const Lanes& lanes) {
    return __builtin_shufflevector(lanes, lanes, kLane, kLane, kLane, kLane);
}

// glm keeps a matrix as four columns of four floats. Every sum runs in glm's order, ((a0 b0 + a1 b1) + a2 b2) + a3 b3,
// and every product is the one that glm rounds, so that the results match the portable ones bit for bit. That holds
// while the compiler fuses no multiplication into an addition, which the toolchain file forbids for every build
// (-ffp-contract=off).

/// The columns of a times b, for a's columns and b's as loaded; the loop is written out, since a compiler at -O2 keeps
/// a loop of four and sends the columns through memory.
[[gnu::always_inline]] inline void Multiply(const Lanes (&a)[4], const Lanes (&b)[4], Lanes (&out)[4]) {
    out[0] = ((a[0] * Splat<0>(b[0]) + a[1] * Splat<1>(b[0])) + a[2] * Splat<2>(b[0])) + a[3] * Splat<3>(b[0]);
    out[1] = ((a[0] * Splat<0>(b[1]) + a[1] * Splat<1>(b[1])) + a[2] * Splat<2>(b[1])) + a[3] * Splat<3>(b[1]);
    out[2] = ((a[0] * Splat<0>(b[2]) + a[1] * Splat<1>(b[2])) + a[2] * Splat<2>(b[2])) + a[3] * Splat<3>(b[2]);
    out[3] = ((a[0] * Splat<0>(b[3]) + a[1] * Splat<1>(b[3])) + a[2] * Splat<2>(b[3])) + a[3] * Splat<3>(b[3]);
}

[[gnu::always_inline]] inline void LoadColumns(const Mat4& m, Lanes (&out)[4]) {
    out[0] = Load(&m[0][0]);
    out[1] = Load(&m[1][0]);
    out[2] = Load(&m[2][0]);
    out[3] = Load(&m[3][0]);
}

[[gnu::always_inline]] inline void StoreColumns(const Lanes (&columns)[4], Mat4& m) {
    Store(columns[0], &m[0][0]);
    Store(columns[1], &m[1][0]);
    Store(columns[2], &m[2][0]);
    Store(columns[3], &m[3][0]);
}

/// The top three rows of the matrix of four columns.
[[gnu::always_inline]] inline void StoreRows(const Lanes (&c)[4], Vec4* out) {
    const Lanes xy01 = __builtin_shufflevector(c[0], c[1], 0, 4, 1, 5);
    const Lanes xy23 = __builtin_shufflevector(c[2], c[3], 0, 4, 1, 5);
    const Lanes zw01 = __builtin_shufflevector(c[0], c[1], 2, 6, 3, 7);
    const Lanes zw23 = __builtin_shufflevector(c[2], c[3], 2, 6, 3, 7);
    Store(__builtin_shufflevector(xy01, xy23, 0, 1, 4, 5), &out[0].x);
    Store(__builtin_shufflevector(xy01, xy23, 2, 3, 6, 7), &out[1].x);
    Store(__builtin_shufflevector(zw01, zw23, 0, 1, 4, 5), &out[2].x);
}

template <int kX, int kY, int kZ, int kW>
[[gnu::always_inline]] inline Lanes Shuffle(const Lanes& lanes) {
    return __builtin_shufflevector(lanes, lanes, kX, kY, kZ, kW);
}

/// parent times `TransformMatrix(local...)`, with the local matrix made in registers. Its first three columns are glm's
/// rotation matrix (`mat3_cast`) times the scale, 0 times the scale below; its last is the position and 1.
[[gnu::always_inline]] inline void ChainOne(const Mat4& parent, const BoneTransform& local, Mat4& world) {
    static_assert(offsetof(Quat, x) == 0 && offsetof(Quat, w) == 3 * sizeof(float));
    // Each of the rotation's columns is 1 - 2 (a + b) on the diagonal and 2 (a + b) or 2 (a - b) elsewhere, for
    // products a and b of the quaternion's parts. Lane by lane it is k + m (t + t) for t = a + n b, with the signs m
    // and n, which change no bits but the sign, and k 1 on the diagonal, -0 elsewhere (-0 + x is x, even for x = -0),
    // and 0 in the fourth lane, which starts as 0 (+0 + 0 c is +0).
    constexpr Lanes k0{1, -0.0f, -0.0f, 0}, k1{-0.0f, 1, -0.0f, 0}, k2{-0.0f, -0.0f, 1, 0};
    constexpr Lanes m0{-1, 1, 1, 0}, m1{1, -1, 1, 0}, m2{1, 1, -1, 0};
    constexpr Lanes n0{1, 1, -1, 1}, n1{-1, 1, 1, 1}, n2{1, -1, 1, 1};
    const Lanes q = Load(&local.rotation.x);  // x y z w
    // Column 0: yy + zz, xy + wz, xz - wy.
    const Lanes t0 =
        Shuffle<1, 0, 0, 3>(q) * Shuffle<1, 1, 2, 3>(q) + n0 * (Shuffle<2, 3, 3, 3>(q) * Shuffle<2, 2, 1, 3>(q));
    // Column 1: xy - wz, xx + zz, yz + wx.
    const Lanes t1 =
        Shuffle<0, 0, 1, 3>(q) * Shuffle<1, 0, 2, 3>(q) + n1 * (Shuffle<3, 2, 3, 3>(q) * Shuffle<2, 2, 0, 3>(q));
    // Column 2: xz + wy, yz - wx, xx + yy.
    const Lanes t2 =
        Shuffle<0, 1, 0, 3>(q) * Shuffle<2, 2, 0, 3>(q) + n2 * (Shuffle<3, 3, 1, 3>(q) * Shuffle<1, 0, 1, 3>(q));
    const Vec3 s = local.scale, p = local.position;
    const Lanes l0 = (k0 + m0 * (t0 + t0)) * s.x, l1 = (k1 + m1 * (t1 + t1)) * s.y, l2 = (k2 + m2 * (t2 + t2)) * s.z;

    Lanes a[4];
    LoadColumns(parent, a);
    const auto column = [&](const Lanes& l) {
        return ((a[0] * Splat<0>(l) + a[1] * Splat<1>(l)) + a[2] * Splat<2>(l)) + a[3] * Splat<3>(l);
    };
    // a3 times 1 is a3.
    StoreColumns({column(l0), column(l1), column(l2), ((a[0] * p.x + a[1] * p.y) + a[2] * p.z) + a[3]}, world);
}

void FastChain(const int* parents, const BoneTransform* locals, size_t count, const Mat4& root, Mat4* worlds) {
    for (size_t i = 0; i < count; ++i) ChainOne(parents[i] < 0 ? root : worlds[parents[i]], locals[i], worlds[i]);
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
        const Lanes xy01 = __builtin_shufflevector(bind[0], bind[1], 0, 4, 1, 5);
        const Lanes xy23 = __builtin_shufflevector(bind[2], bind[3], 0, 4, 1, 5);
        const Lanes zw01 = __builtin_shufflevector(bind[0], bind[1], 2, 6, 3, 7);
        const Lanes zw23 = __builtin_shufflevector(bind[2], bind[3], 2, 6, 3, 7);
        const Lanes rows[4] = {
            __builtin_shufflevector(xy01, xy23, 0, 1, 4, 5), __builtin_shufflevector(xy01, xy23, 2, 3, 6, 7),
            __builtin_shufflevector(zw01, zw23, 0, 1, 4, 5), __builtin_shufflevector(zw01, zw23, 2, 3, 6, 7)};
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

void FastBlend(const BoneTransform* from, const int* nodes, size_t count, float weight, BoneTransform* pose) {
    static_assert(sizeof(BoneTransform) == 10 * sizeof(float) && offsetof(BoneTransform, rotation) == 12 &&
                  offsetof(BoneTransform, scale) == 28);
    const float rest = 1 - weight;
    for (size_t i = 0; i < count; ++i) {
        const auto* start = reinterpret_cast<const float*>(&from[nodes[i]]);
        auto* bone = reinterpret_cast<float*>(&pose[i]);
        // The position with the rotation's x, and the rotation's w with the scale: the lanes past the position and
        // before the scale are written over by the rotation.
        const Lanes position = Load(start) * rest + Load(bone) * weight;
        const Lanes scale = Load(start + 6) * rest + Load(bone + 6) * weight;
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
}

constexpr PoseKernels kFast{FastChain, FastSkin, FastRows, FastSkinRows, FastBlend};

#endif

constexpr PoseKernels kPortable{PortableChain, PortableSkin, PortableRows, PortableSkinRows, PortableBlend};

}  // namespace

const PoseKernels& PoseKernels::Portable() { return kPortable; }

const PoseKernels& PoseKernels::Fast() {
#if defined(VOSK_POSE_LANES)
    return kFast;
#else
    return kPortable;
#endif
}

}  // namespace vosk
