#pragma once

// Maths in vector registers, for the loops that place many objects, bones or particles a frame and that cull many
// boxes. Where the compiler offers them (SSE2 on x86-64, NEON on ARM) `VOSK_LANES` is 1 and the helpers below exist;
// elsewhere callers take the portable way, such as `parent * TransformMatrix(...)`, which these give bit for bit.
//
// glm keeps a matrix as four columns of four floats. Every sum here runs in glm's order, ((a0 b0 + a1 b1) + a2 b2) +
// a3 b3, and every product is the one that glm rounds, so that the results match glm's bit for bit. That holds while
// the compiler fuses no multiplication into an addition, which the toolchain file forbids for every build
// (-ffp-contract=off). (Where two different numbers that are none meet in a sum, which one it keeps is the compiler's
// choice of the order of the terms, in glm's product too.)

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/Math.h"

#if defined(__GNUC__) && (defined(__SSE2__) || defined(__ARM_NEON))
#define VOSK_LANES 1

namespace vosk::lanes {

/// Four floats, or their bits, that the compiler keeps in one vector register.
using Lanes = float __attribute__((vector_size(16)));
using Words = uint32_t __attribute__((vector_size(16)));
/// Four signed integers: what a comparison of lanes gives (all ones where it holds, zero where not), and what a
/// conversion of floats cuts them to.
using Ints = int32_t __attribute__((vector_size(16)));

[[gnu::always_inline]] inline Lanes Load(const float* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

[[gnu::always_inline]] inline Ints LoadInts(const int32_t* from) {
    Ints ints;
    std::memcpy(&ints, from, sizeof ints);
    return ints;
}

/// A point or direction, with `last` in the fourth lane.
[[gnu::always_inline]] inline Lanes Load(const Vec3& value, float last) {
    return Lanes{value.x, value.y, value.z, last};
}

[[gnu::always_inline]] inline Lanes Load(const Vec4& value) { return Lanes{value.x, value.y, value.z, value.w}; }

[[gnu::always_inline]] inline void Store(const Lanes& lanes, float* to) { std::memcpy(to, &lanes, sizeof lanes); }

template <int kLane>
[[gnu::always_inline]] inline Lanes Splat(const Lanes& lanes) {
    return __builtin_shufflevector(lanes, lanes, kLane, kLane, kLane, kLane);
}

template <int kX, int kY, int kZ, int kW>
[[gnu::always_inline]] inline Lanes Shuffle(const Lanes& lanes) {
    return __builtin_shufflevector(lanes, lanes, kX, kY, kZ, kW);
}

/// `glm::cross` of the first three lanes, with its products and differences; the fourth lane is a3 b3 - b3 a3.
[[gnu::always_inline]] inline Lanes Cross(const Lanes& a, const Lanes& b) {
    return Shuffle<1, 2, 0, 3>(a) * Shuffle<2, 0, 1, 3>(b) - Shuffle<1, 2, 0, 3>(b) * Shuffle<2, 0, 1, 3>(a);
}

/// The magnitude of each lane, as `std::fabs` gives it: the sign bit cleared, so that -0 gives +0 (which `glm::abs`
/// leaves -0) and a none stays one.
[[gnu::always_inline]] inline Lanes Abs(const Lanes& lanes) {
    return reinterpret_cast<Lanes>(reinterpret_cast<Words>(lanes) & 0x7fffffffu);
}

/// The lanes of `ifSet` where `mask` is all ones and those of `ifClear` where it is zero, bit for bit.
[[gnu::always_inline]] inline Lanes Select(const Ints& mask, const Lanes& ifSet, const Lanes& ifClear) {
    return reinterpret_cast<Lanes>((mask & reinterpret_cast<Ints>(ifSet)) | (~mask & reinterpret_cast<Ints>(ifClear)));
}

/// Bit i for a mask whose lane i is all ones.
[[gnu::always_inline]] inline unsigned SignBits(const Ints& mask) {
#if defined(__SSE__)
    // The sign bits of the four lanes in one step, where reading each lane out costs three.
    return static_cast<unsigned>(__builtin_ia32_movmskps(reinterpret_cast<Lanes>(mask)));
#else
    return (mask[0] < 0 ? 1u : 0u) | (mask[1] < 0 ? 2u : 0u) | (mask[2] < 0 ? 4u : 0u) | (mask[3] < 0 ? 8u : 0u);
#endif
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

/// The column of a times b, for a's columns and the column b.
[[gnu::always_inline]] inline Lanes Column(const Lanes (&a)[4], const Lanes& b) {
    return ((a[0] * Splat<0>(b) + a[1] * Splat<1>(b)) + a[2] * Splat<2>(b)) + a[3] * Splat<3>(b);
}

/// The column of a times (x, y, z, 1); a3 times 1 is a3.
[[gnu::always_inline]] inline Lanes PointColumn(const Lanes (&a)[4], const Vec3& point) {
    return ((a[0] * point.x + a[1] * point.y) + a[2] * point.z) + a[3];
}

/// The columns of a times b, for a's columns and b's as loaded; the loop is written out, since a compiler at -O2 keeps
/// a loop of four and sends the columns through memory.
[[gnu::always_inline]] inline void Multiply(const Lanes (&a)[4], const Lanes (&b)[4], Lanes (&out)[4]) {
    out[0] = Column(a, b[0]);
    out[1] = Column(a, b[1]);
    out[2] = Column(a, b[2]);
    out[3] = Column(a, b[3]);
}

/// The rows of the matrix of four columns, as four lanes each.
[[gnu::always_inline]] inline void Transpose(const Lanes (&c)[4], Lanes (&rows)[4]) {
    const Lanes xy01 = __builtin_shufflevector(c[0], c[1], 0, 4, 1, 5);
    const Lanes xy23 = __builtin_shufflevector(c[2], c[3], 0, 4, 1, 5);
    const Lanes zw01 = __builtin_shufflevector(c[0], c[1], 2, 6, 3, 7);
    const Lanes zw23 = __builtin_shufflevector(c[2], c[3], 2, 6, 3, 7);
    rows[0] = __builtin_shufflevector(xy01, xy23, 0, 1, 4, 5);
    rows[1] = __builtin_shufflevector(xy01, xy23, 2, 3, 6, 7);
    rows[2] = __builtin_shufflevector(zw01, zw23, 0, 1, 4, 5);
    rows[3] = __builtin_shufflevector(zw01, zw23, 2, 3, 6, 7);
}

/// What a quaternion's fourth row of zeros holds in `TurnColumns`.
enum class FourthRow {
    kZeroIfFinite,  // +0 for a finite quaternion; what the sums give (+0 + 0 c) otherwise
    kZero,          // glm's zero whatever the quaternion holds, at the cost of a mask
};

/// The first three columns of `TransformMatrix(position, rotation, scale)`, for the rotation's x y z w in `q`: glm's
/// rotation matrix (`mat3_cast`) with a fourth row of zeros, each column times its scale.
template <FourthRow kFourth = FourthRow::kZeroIfFinite>
[[gnu::always_inline]] inline void TurnColumns(const Lanes& q, const Vec3& scale, Lanes (&l)[3]) {
    static_assert(offsetof(Quat, x) == 0 && offsetof(Quat, w) == 3 * sizeof(float));
    // Each column is 1 - 2 (a + b) on the diagonal and 2 (a + b) or 2 (a - b) elsewhere, for products a and b of the
    // quaternion's parts. Lane by lane it is k + m (t + t) for t = a + n b, with the signs m and n, which change no
    // bits but the sign, and k 1 on the diagonal, -0 elsewhere (-0 + x is x, even for x = -0), and 0 in the fourth
    // lane, which starts as 0 (+0 + 0 c is +0).
    constexpr Lanes k0{1, -0.0f, -0.0f, 0}, k1{-0.0f, 1, -0.0f, 0}, k2{-0.0f, -0.0f, 1, 0};
    constexpr Lanes m0{-1, 1, 1, 0}, m1{1, -1, 1, 0}, m2{1, 1, -1, 0};
    constexpr Lanes n0{1, 1, -1, 1}, n1{-1, 1, 1, 1}, n2{1, -1, 1, 1};
    // Column 0: yy + zz, xy + wz, xz - wy.
    const Lanes t0 =
        Shuffle<1, 0, 0, 3>(q) * Shuffle<1, 1, 2, 3>(q) + n0 * (Shuffle<2, 3, 3, 3>(q) * Shuffle<2, 2, 1, 3>(q));
    // Column 1: xy - wz, xx + zz, yz + wx.
    const Lanes t1 =
        Shuffle<0, 0, 1, 3>(q) * Shuffle<1, 0, 2, 3>(q) + n1 * (Shuffle<3, 2, 3, 3>(q) * Shuffle<2, 2, 0, 3>(q));
    // Column 2: xz + wy, yz - wx, xx + yy.
    const Lanes t2 =
        Shuffle<0, 1, 0, 3>(q) * Shuffle<2, 2, 0, 3>(q) + n2 * (Shuffle<3, 3, 1, 3>(q) * Shuffle<1, 0, 1, 3>(q));
    const auto fourth = [](const Lanes& lanes) {
        if constexpr (kFourth == FourthRow::kZero) {
            constexpr Words kTopThree{~0u, ~0u, ~0u, 0};
            return reinterpret_cast<Lanes>(reinterpret_cast<Words>(lanes) & kTopThree);
        } else {
            return lanes;
        }
    };
    l[0] = fourth(k0 + m0 * (t0 + t0)) * scale.x;
    l[1] = fourth(k1 + m1 * (t1 + t1)) * scale.y;
    l[2] = fourth(k2 + m2 * (t2 + t2)) * scale.z;
}

/// The columns of `parent * TransformMatrix(position, rotation, scale)`, for the parent's columns in `a`.
template <FourthRow kFourth = FourthRow::kZeroIfFinite>
[[gnu::always_inline]] inline void Place(const Lanes (&a)[4], const Vec3& position, const Quat& rotation,
                                         const Vec3& scale, Lanes (&out)[4]) {
    Lanes l[3];
    TurnColumns<kFourth>(Load(&rotation.x), scale, l);
    out[0] = Column(a, l[0]);
    out[1] = Column(a, l[1]);
    out[2] = Column(a, l[2]);
    out[3] = PointColumn(a, position);
}

}  // namespace vosk::lanes

#endif
