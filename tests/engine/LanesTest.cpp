/*
 * Compares the vector code with glm and plain scalar code bit by bit, on seeded random values and
 * on chosen ones such as negative zeros, infinities and NaN. Inputs are loaded into lanes, worked
 * on, stored back and held against the ordinary result. Where VOSK_LANES is not defined, the
 * helpers are left out and both tests skip.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/Lanes.h"

namespace vosk::test {
namespace {

#if defined(VOSK_LANES)
using namespace lanes;

// Unlike ==, memcmp tells -0.0 from 0.0 and finds a NaN equal to itself when the bits agree.
bool SameBits(const Mat4& a, const Mat4& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Wraps Place for the comparison: loads the parent's columns, places the local transform under
// them and stores the world matrix. kFourth picks how the fourth row is kept at zero.
template <FourthRow kFourth>
Mat4 Placed(const Mat4& parent, const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Lanes a[4], out[4];
    LoadColumns(parent, a);
    Place<kFourth>(a, position, rotation, scale, out);
    Mat4 world;
    StoreColumns(out, world);
    return world;
}
#endif

TEST(Lanes, PlacingMultiplyingAndTurningGiveGlmsBits) {
#if !defined(VOSK_LANES)
    GTEST_SKIP() << "no vector registers";
#else
    std::mt19937 random(7);
    std::uniform_real_distribution<float> any(-3, 3);
    const auto vector = [&] { return Vec3(any(random), any(random), any(random)); };
    const auto turn = [&] { return glm::normalize(Quat(any(random), any(random), any(random), any(random))); };
    // Random placements, and those of files, whose exact zeros (some negative) the sums must keep.
    struct Local {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    std::vector<Local> locals = {
        {Vec3(0), Quat(1, 0, 0, 0), Vec3(1)},
        {{0, -0.0f, 0}, Quat(1, -0.0f, 0, -0.0f), {-1, 1, 1}},
        {{1, 0, -1}, Quat(0, 0, 1, 0), {2, 0, -0.5f}},
        {{0, 0, 0}, Quat(0.5f, -0.5f, 0.5f, -0.5f), {-1, -1, -1}},
    };
    std::vector<Mat4> parents = {Mat4(1), TransformMatrix({10, -2, 7}, FromEuler({10, 200, 5}), {1.5f, 1.5f, -1.5f}),
                                 TransformMatrix({0, -0.0f, 3}, FromEuler({0, 90, 0}), {-1, 1, 1})};
    // With these there are 43 parents and 44 locals, each pair of which is tried. The fixed seed
    // makes a failure repeatable.
    for (int i = 0; i < 40; ++i) {
        locals.push_back({vector(), turn(), vector()});
        parents.push_back(TransformMatrix(vector(), turn(), vector()));
    }
    for (const Mat4& parent : parents) {
        for (const Local& local : locals) {
            const Mat4 expected = parent * TransformMatrix(local.position, local.rotation, local.scale);
            // All inputs here are finite, so both ways of treating the fourth row must give the
            // same bits.
            EXPECT_TRUE(SameBits(Placed<FourthRow::kZeroIfFinite>(parent, local.position, local.rotation, local.scale),
                                 expected));
            EXPECT_TRUE(
                SameBits(Placed<FourthRow::kZero>(parent, local.position, local.rotation, local.scale), expected));
        }
        // The next parent in the list, with the last one wrapping round to the first. The index
        // comes from the address, so the loop must run over references, not copies.
        const Mat4 other = parents[(&parent - parents.data() + 1) % parents.size()];
        Lanes a[4], b[4], product[4], rows[4];
        LoadColumns(parent, a);
        LoadColumns(other, b);
        Multiply(a, b, product);
        Transpose(a, rows);
        Mat4 multiplied, transposed;
        StoreColumns(product, multiplied);
        StoreColumns(rows, transposed);
        EXPECT_TRUE(SameBits(multiplied, parent * other));
        EXPECT_TRUE(SameBits(transposed, glm::transpose(parent)));
    }

    // Only the masked turn keeps glm's fourth row of zeros for a quaternion whose w is endless or none.
    const float kInfinity = std::numeric_limits<float>::infinity();
    for (const Quat& endless : {Quat(kInfinity, 0, 0, 0), Quat(std::numeric_limits<float>::quiet_NaN(), 1, 0, 0)}) {
        // Load takes four floats from x onwards, so it relies on the quaternion storing x, y, z, w
        // in that order. Comparing with 0u also rules out a negative zero.
        Lanes l[3];
        TurnColumns<FourthRow::kZero>(Load(&endless.x), Vec3(1), l);
        for (const Lanes& column : l) EXPECT_EQ(std::bit_cast<uint32_t>(column[3]), 0u);
    }
#endif
}

TEST(Lanes, CrossMagnitudesAndMasksGiveTheBitsOfOrdinaryCode) {
#if !defined(VOSK_LANES)
    GTEST_SKIP() << "no vector registers";
#else
    std::mt19937 random(11);
    std::uniform_real_distribution<float> any(-3, 3);
    const float kNone = std::numeric_limits<float>::quiet_NaN();
    std::vector<Vec3> vectors = {Vec3(0), Vec3(-0.0f, 0, -0.0f), {1, -0.0f, kNone}, {-2, 0.5f, 3}};
    for (int i = 0; i < 40; ++i) vectors.push_back({any(random), any(random), any(random)});
    // Compared as integers, since a NaN is not equal to itself as a float and 0.0 equals -0.0.
    const auto bits = [](const Lanes& lanes, int i) { return std::bit_cast<uint32_t>(lanes[i]); };
    for (const Vec3& a : vectors) {
        const Vec3& b = vectors[(&a - vectors.data() + 1) % vectors.size()];
        // The second argument of Load fills the fourth lane. Filling it with -0.0f lets the check
        // after the loop see that Abs clears the sign there too.
        const Lanes crossed = Cross(Load(a, 0), Load(b, 0)), absolute = Abs(Load(a, -0.0f));
        const Vec3 expected = glm::cross(a, b);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(bits(crossed, i), std::bit_cast<uint32_t>(expected[i])) << i;
            EXPECT_EQ(bits(absolute, i), std::bit_cast<uint32_t>(std::fabs(a[i]))) << i;
        }
        EXPECT_EQ(bits(absolute, 3), 0u);
    }

    // Only lane 1 holds, as -1 < 1: -0.0 equals 0, and lanes 2 and 3 each compare with a NaN.
    const Lanes low{-0.0f, -1, kNone, -4}, high{0, 1, 2, kNone};
    const Ints mask = low < high;  // none compares false
    // Lane i gives bit i, so lane 1 alone reads 0b0010.
    EXPECT_EQ(SignBits(mask), 0b0010u);
    // Takes low where the mask is set and high elsewhere, which gives 0, -1, 2, NaN.
    const Lanes chosen = Select(mask, low, high);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bits(chosen, i), bits(i == 1 ? low : high, i)) << i;
    // Inverting zeros sets every bit, so all four signs show.
    EXPECT_EQ(SignBits(~Ints{}), 0b1111u);
#endif
}

}  // namespace
}  // namespace vosk::test
