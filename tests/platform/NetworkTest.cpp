/*
 * Runs TcpSocket and HttpDownload against a TcpListener in the same process, over the loopback
 * connection. Client and server share one thread, so nothing may block: each wait goes through
 * PollUntil, whose condition also does the polling that moves the transfer on. The Http fixture
 * plays the server by hand, one request and one answer at a time, which lets a test cut, refuse or
 * withhold an answer.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Tcp.h"

namespace vosk {
namespace {

using State = TcpSocket::State;

// The condition is tried before each one-millisecond sleep. After 20,000 failed tries, at least 20
// seconds, it throws, so a stuck peer fails the test instead of hanging it.
void PollUntil(const std::function<bool()>& condition) {
    for (int attempt = 0; !condition(); ++attempt) {
        if (attempt == 20'000) throw std::runtime_error("The peer never got there");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(Tcp, DeliversMoreThanTheSystemTakesAtOnceAndThenTheEnd) {
    // 16 MiB is more than the socket takes in one go. The marks, 997 bytes apart, make lost or
    // shifted data show up in the comparison.
    std::vector<uint8_t> sent(16 << 20), received;
    for (size_t i = 0; i < sent.size(); i += 997) sent[i] = static_cast<uint8_t>(i);
    TcpListener listener;
    TcpSocket client("localhost", listener.Port());
    client.Send(sent);
    std::unique_ptr<TcpSocket> server;
    PollUntil([&] { return client.Poll() == State::kConnected && (server = listener.Accept()); });
    EXPECT_GT(client.UnsentBytes(), 0u);
    PollUntil([&] {
        client.Poll();
        // The client closes once nothing is left unsent, while the server goes on reading until it
        // sees the end.
        if (client.UnsentBytes() == 0) client.Close();
        server->Receive(received);
        return server->GetState() == State::kClosed;
    });
    EXPECT_TRUE(received == sent);
    EXPECT_EQ(server->Error(), "");
}

TEST(Tcp, ReportsARefusalAndSurvivesBeingDroppedWhileConnecting) {
    // The temporary listener is gone at the end of this statement, which leaves a port where
    // nobody listens.
    const uint16_t port = TcpListener().Port();
    { const TcpSocket dropped("localhost", port); }
    TcpSocket client("127.0.0.1", port);
    PollUntil([&] { return client.Poll() != State::kConnecting; });
    EXPECT_EQ(client.GetState(), State::kFailed);
    EXPECT_NE(client.Error(), "");
}

struct Http : testing::Test {
    /// Answers the next request and returns it. The connection stays open until `peer` is reset.
    std::string Serve(std::string_view status, std::string_view body, size_t length, std::string_view headers = "") {
        std::vector<uint8_t> request;
        // Dropping the previous connection first makes the loop below accept a new one for this
        // request.
        peer.reset();
        PollUntil([&] {
            HttpDownload::PollAll();
            return (peer || (peer = listener.Accept())) && peer->Receive(request) > 0;
        });
        // The length is given apart from the body, so an answer can promise more than it sends,
        // such as 10 bytes with only "01234".
        const std::string answer =
            fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n{}\r\n{}", status, length, headers, body);
        peer->Send(std::vector<uint8_t>(answer.begin(), answer.end()));
        return {request.begin(), request.end()};
    }

    static std::string Finish(HttpDownload& download) {
        PollUntil([&] { return download.IsDone(); });
        return download.Error();
    }

    void LeaveAHalfDownload() {
        HttpDownload download(url, file);
        Serve("200 OK", "01234", 10);
        // Five of ten bytes give 0.5. Cutting the connection before they arrive would leave
        // nothing to resume.
        PollUntil([&] { return !download.IsDone() && download.Progress() == 0.5f; });
        peer.reset();
        EXPECT_NE(Finish(download), "");
        EXPECT_FALSE(Files::Read(file));
    }

    // The initializers of file and url read folder and listener, so those two must stay declared
    // above them.
    TcpListener listener;
    std::unique_ptr<TcpSocket> peer;
    TemporaryFolder folder;
    const Files::Path file = folder.Path() / "cache/bundle";
    const std::string url = fmt::format("http://127.0.0.1:{}/a", listener.Port());
};

TEST_F(Http, ACutDownloadAsksOnlyForTheRest) {
    LeaveAHalfDownload();
    HttpDownload download(url, file);
    // The kept half is bytes 0 to 4, so the request starts at 5 and the two halves make 10.
    EXPECT_NE(Serve("206 Partial", "56789", 5).find("Range: bytes=5-"), std::string::npos);
    EXPECT_EQ(Finish(download), "");
    EXPECT_EQ(download.BytesReceived(), 10);
    EXPECT_EQ(Files::Read(file), "0123456789");
}

TEST_F(Http, StartsOverWhenTheServerIgnoresOrRefusesTheRange) {
    for (bool refuses : {false, true}) {
        LeaveAHalfDownload();
        HttpDownload download(url, file);
        // A refusal takes two exchanges, the 416 and then a fresh request. A server that ignores
        // the range answers 200 at once, and its body must replace the kept half.
        if (refuses) Serve("416 No", "", 0);
        Serve("200 OK", "abc", 3);
        EXPECT_EQ(Finish(download), "");
        EXPECT_EQ(Files::Read(file), "abc");
        // The next round expects no file at this path after its cut download.
        std::filesystem::remove(file);
    }
}

TEST_F(Http, FollowsWebRedirectsOnly) {
    HttpDownload followed(url);
    Serve("302 Found", "", 0, "Location: /b\r\n");
    Serve("200 OK", "there", 5);
    EXPECT_EQ(Finish(followed), "");
    EXPECT_EQ(followed.Body(), "there");

    // The file exists and can be read, so a failure below comes from the address and not from a
    // missing file.
    ASSERT_TRUE(Files::WriteAtomic(file, "private"));
    HttpDownload redirected(url), direct("file://" + file.string());
    Serve("302 Found", "", 0, "Location: file://" + file.string() + "\r\n");
    EXPECT_NE(Finish(redirected), "");
    EXPECT_NE(Finish(direct), "");
}

TEST_F(Http, AnErrorPageOrSilenceIsAFailure) {
    Clock::UseManual(0);
    HttpDownload missing(url, file);
    Serve("404 Not Found", "sorry", 5);
    EXPECT_EQ(Finish(missing), "HTTP 404");
    EXPECT_FALSE(Files::Read(file));

    HttpDownload silent(url);
    // No one answers this request. At 29 it is still waiting and at 31 it has failed, so the limit
    // lies between.
    Clock::Advance(29);
    EXPECT_FALSE(silent.IsDone());
    Clock::Advance(2);
    EXPECT_TRUE(silent.IsDone());
    EXPECT_NE(silent.Error(), "");
}

}  // namespace
}  // namespace vosk
