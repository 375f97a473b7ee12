#include <gtest/gtest.h>

#include "foundation/app/PlatformHelper.h"

namespace vosk {
namespace {

TEST(Versions, TheFirstPartThatDiffersDecides) {
    const struct {
        const char* version;
        const char* published;
        bool isNewer;
    } cases[] = {
        {"1.0.9", "1.1.0", false}, {"1.1.0", "1.0.9", true}, {"1.2.0", "1.1.9", true}, {"1.0.0", "1.0.0", false},
        {"1.10.0", "1.9.0", true}, {"1.0", "1.0.0", false},  {"1.0.1", "1.0", true},   {"1.0.0", "1.x.1", false},
        {"1.x.1", "1.0.0", true},  {"", "0.0.1", false},     {"2", "10", false},
    };
    for (const auto& [version, published, isNewer] : cases) {
        EXPECT_EQ(IsNewerVersion(version, published), isNewer) << version << " against " << published;
    }
}

}  // namespace
}  // namespace vosk
