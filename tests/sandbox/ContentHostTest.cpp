#include <gtest/gtest.h>

#include <thread>

#include "platform/Files.h"
#include "platform/Http.h"
#include "sandbox/ContentHost.h"

namespace vosk::sandbox {
namespace {

class ContentHostTest : public testing::Test {
protected:
    void Publish(const std::string& path, std::string_view body) {
        ASSERT_TRUE(Files::WriteAtomic(folder.Path() / "site" / path, body));
    }

    /// The body, or nothing when the download failed.
    template <class... File>
    std::optional<std::string> Fetch(const std::string& path, const File&... file) {
        HttpDownload download(host.Url() + path, file...);
        while (!download.IsDone()) std::this_thread::yield();
        return download.Error().empty() ? std::optional(download.Body()) : std::nullopt;
    }

    TemporaryFolder folder;
    ContentHost host{folder.Path() / "site", 0, {1001, 1002}};
};

TEST_F(ContentHostTest, TheConfigurationNamesTheRealPorts) {
    Publish("p2elive/Vosk_Config.json", R"("http://127.0.0.1:8480/bundles/", "port": 8481, "port": 8481)");
    EXPECT_EQ(Fetch("p2elive/Vosk_Config.json"), '"' + host.Url() + R"(bundles/", "port": 1001, "port": 1002)");
    host.Override("p2elive/Vosk_Config.json", "{");
    EXPECT_EQ(Fetch("p2elive/Vosk_Config.json"), "{");
}

TEST_F(ContentHostTest, ServesNothingOutsideTheSite) {
    Publish("inside", "x");
    Publish("../secret", "y");
    EXPECT_EQ(Fetch("inside"), "x");
    for (const std::string& path :
         {std::string("missing"), std::string("..%2Fsecret"), (folder.Path() / "secret").string()}) {
        EXPECT_EQ(Fetch(path), std::nullopt) << path;
    }
}

TEST_F(ContentHostTest, ACutTransferIsResumedWithARange) {
    Publish("a.bundle", "0123456789");
    const auto file = folder.Path() / "download";
    host.CutNextTransfer("a.bundle", 4);
    EXPECT_FALSE(Fetch("a.bundle", file));
    EXPECT_TRUE(Fetch("a.bundle", file));
    EXPECT_EQ(Files::Read(file), "0123456789");
    EXPECT_EQ(host.TakeRequests(), (std::vector<ContentHost::Request>{{"a.bundle", 0}, {"a.bundle", 4}}));
}

TEST_F(ContentHostTest, ATakenPortIsRefused) {
    const auto port = static_cast<uint16_t>(std::stoi(host.Url().substr(host.Url().rfind(':') + 1)));
    EXPECT_THROW(ContentHost(folder.Path(), port, {1}), std::runtime_error);
}

}  // namespace
}  // namespace vosk::sandbox
