#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "world/manager/ActorIndex.h"

namespace vosk::test {
namespace {

/// The index against a plain ordered map, after every change: each uid that the map holds is found with the flag
/// that went in with it, and no other.
void ExpectSame(const ActorIndex& index, const std::map<int64_t, bool>& expected, const std::vector<int64_t>& asked) {
    ASSERT_EQ(index.Size(), expected.size());
    for (const int64_t uid : asked) {
        const ActorIndex::Entry* entry = index.Find(uid);
        const auto wanted = expected.find(uid);
        if (wanted == expected.end()) {
            ASSERT_EQ(entry, nullptr) << uid;
            continue;
        }
        ASSERT_NE(entry, nullptr) << uid;
        EXPECT_EQ(entry->Uid(), uid);
        EXPECT_EQ(entry->isShared, wanted->second) << uid;
    }
}

TEST(ActorIndex, AgreesWithAMapThroughAdditionsAndRemovalsOfUidsThatFollowAPattern) {
    const std::vector<std::pair<const char*, std::function<int64_t(int)>>> patterns = {
        {"runs", [](int i) { return i % 2 ? 10'000 + i : i + 1; }},
        {"powers of two apart", [](int i) { return int64_t{i} << 20; }},
        {"negative and zero", [](int i) { return -i; }},
        {"far apart", [](int i) { return INT64_MAX - int64_t{i} * 7'919; }},
    };
    for (const auto& [name, uidOf] : patterns) {
        SCOPED_TRACE(name);
        std::vector<int64_t> uids;
        for (int i = 0; i < 600; ++i) uids.push_back(uidOf(i));
        ActorIndex index;
        std::map<int64_t, bool> expected;
        std::mt19937 random(7);
        for (int step = 0; step < 4'000; ++step) {
            const int64_t uid = uids[random() % uids.size()];
            // Adds more than it takes away at first, then the other way round, so that the index grows and empties.
            const bool adds = random() % 100 < (step < 2'000 ? 70u : 30u);
            if (adds) {
                const bool flag = random() % 2;
                index[uid].isShared = flag;
                expected[uid] = flag;
            } else {
                index.Erase(uid);
                expected.erase(uid);
            }
            if (step % 97 == 0) ExpectSame(index, expected, uids);
        }
        ExpectSame(index, expected, uids);

        index.EraseIf([](const ActorIndex::Entry& entry) { return entry.isShared; });
        std::erase_if(expected, [](const auto& entry) { return entry.second; });
        ExpectSame(index, expected, uids);
        EXPECT_FALSE(index.AnyOf([](const ActorIndex::Entry& entry) { return entry.isShared; }));

        index.Clear();
        ExpectSame(index, {}, uids);
        index[uids[5]].isShared = true;
        ExpectSame(index, {{uids[5], true}}, uids);
    }
}

}  // namespace
}  // namespace vosk::test
