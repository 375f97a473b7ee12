#include "engine/render/Pose.h"

#include <cstring>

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

#if defined(__GNUC__)

// Four floats that the compiler keeps in one vector register: SSE on x86, NEON on ARM.
using Lanes = float __attribute__((vector_size(16)));

Lanes Load(const float* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

void Store(const Lanes& lanes, float* to) { std::memcpy(to, &lanes, sizeof lanes); }

// glm keeps a matrix as four columns of four floats. The sums run in glm's order, ((a0 b0 + a1 b1) + a2 b2) + a3 b3,
// so that the results match the portable ones bit for bit.
[[gnu::always_inline]] inline void Multiply(const Mat4& a, const Mat4& b, Lanes (&columns)[4]) {
    const Lanes a0 = Load(&a[0][0]), a1 = Load(&a[1][0]), a2 = Load(&a[2][0]), a3 = Load(&a[3][0]);
    for (int column = 0; column < 4; ++column) {
        const float* factor = &b[column][0];
        columns[column] = ((a0 * factor[0] + a1 * factor[1]) + a2 * factor[2]) + a3 * factor[3];
    }
}

[[gnu::always_inline]] inline void Multiply(const Mat4& a, const Mat4& b, Mat4& out) {
    Lanes result[4];
    Multiply(a, b, result);
    // `out` may be `a` or `b`, so nothing is stored before everything is read.
    for (int column = 0; column < 4; ++column) Store(result[column], &out[column][0]);
}

/// The top three rows of the matrix of four columns.
[[gnu::always_inline]] inline void StoreRows(const Lanes& c0, const Lanes& c1, const Lanes& c2, const Lanes& c3,
                                             Vec4* out) {
    const Lanes xy01 = __builtin_shufflevector(c0, c1, 0, 4, 1, 5), xy23 = __builtin_shufflevector(c2, c3, 0, 4, 1, 5);
    const Lanes zw01 = __builtin_shufflevector(c0, c1, 2, 6, 3, 7), zw23 = __builtin_shufflevector(c2, c3, 2, 6, 3, 7);
    Store(__builtin_shufflevector(xy01, xy23, 0, 1, 4, 5), &out[0].x);
    Store(__builtin_shufflevector(xy01, xy23, 2, 3, 6, 7), &out[1].x);
    Store(__builtin_shufflevector(zw01, zw23, 0, 1, 4, 5), &out[2].x);
}

void FastChain(const int* parents, const BoneTransform* locals, size_t count, const Mat4& root, Mat4* worlds) {
    for (size_t i = 0; i < count; ++i) {
        const BoneTransform& local = locals[i];
        Multiply(parents[i] < 0 ? root : worlds[parents[i]],
                 TransformMatrix(local.position, local.rotation, local.scale), worlds[i]);
    }
}

void FastSkin(const Mat4* worlds, const int* joints, const Mat4* inverseBinds, size_t count, Mat4* out) {
    for (size_t j = 0; j < count; ++j) Multiply(worlds[joints[j]], inverseBinds[j], out[j]);
}

void FastRows(const Mat4* matrices, size_t count, Vec4* out) {
    for (size_t i = 0; i < count; ++i, out += 3) {
        const Mat4& m = matrices[i];
        StoreRows(Load(&m[0][0]), Load(&m[1][0]), Load(&m[2][0]), Load(&m[3][0]), out);
    }
}

void FastSkinRows(const Mat4* worlds, const int* joints, const Mat4* inverseBinds, size_t count, Vec4* out) {
    for (size_t j = 0; j < count; ++j, out += 3) {
        Lanes columns[4];
        Multiply(worlds[joints[j]], inverseBinds[j], columns);
        StoreRows(columns[0], columns[1], columns[2], columns[3], out);
    }
}

constexpr PoseKernels kFast{FastChain, FastSkin, FastRows, FastSkinRows};

#endif

constexpr PoseKernels kPortable{PortableChain, PortableSkin, PortableRows, PortableSkinRows};

}  // namespace

const PoseKernels& PoseKernels::Portable() { return kPortable; }

const PoseKernels& PoseKernels::Fast() {
#if defined(__GNUC__)
    return kFast;
#else
    return kPortable;
#endif
}

}  // namespace vosk
