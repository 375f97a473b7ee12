/*
 * Sends packets between two connections over loopback and checks that they arrive whole, in order
 * and unchanged. One thread drives both ends, so data moves only as the tests send and poll. Drain
 * polls the receiver once and appends every packet that is then complete, leaving a partial one
 * for a later call.
 */
#include <gtest/gtest.h>

#include "wire/ConnectionMessages.h"
#include "wire/PacketConnection.h"

namespace vosk {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes BytesOf(const CPacket& packet) { return {packet.getBuffer().begin(), packet.getBuffer().end()}; }

class PacketConnectionTest : public testing::Test {
protected:
    void SetUp() override {
        std::unique_ptr<TcpSocket> accepted;
        // Accepting and connecting advance in turn, since neither end can wait for the other on a
        // single thread.
        while (!accepted || sender.Socket().Poll() == TcpSocket::State::kConnecting) {
            if (!accepted) accepted = listener.Accept();
        }
        receiver.emplace(std::move(accepted));
    }

    void Drain(std::vector<Bytes>& packets) {
        receiver->Poll();
        while (auto packet = receiver->Next()) packets.push_back(BytesOf(*packet));
    }

    // Declared before the sender, whose initialiser needs the listener's port.
    TcpListener listener;
    PacketConnection sender{"127.0.0.1", listener.Port()};
    std::optional<PacketConnection> receiver;
};

TEST_F(PacketConnectionTest, AStreamSplitAtAnyByteGivesTheSamePackets) {
    const std::vector<Bytes> packets = {
        {12, 0, 7, 0, 1, 0, 0, 0, 0, 0, 8, 9}, {10, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {11, 0, 9, 0, 2, 0, 0, 0, 0, 0, 5}};
    Bytes stream;
    for (const Bytes& packet : packets) stream.insert(stream.end(), packet.begin(), packet.end());

    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        std::vector<Bytes> received;
        sender.Socket().Send(ByteSpan(stream).first(cut));
        Drain(received);
        // The packets end at bytes 12, 22 and 33. A cut at 15 thus yields one packet and holds
        // back three bytes until the rest comes.
        EXPECT_EQ(received.size(), size_t{cut >= 12} + (cut >= 22) + (cut >= 33)) << cut;
        sender.Socket().Send(ByteSpan(stream).subspan(cut));
        Drain(received);
        EXPECT_EQ(received, packets) << cut;
    }
}

TEST_F(PacketConnectionTest, PartialSendsLoseNothing) {
    std::vector<Bytes> sent, received;
    // Counts sends that leave bytes unsent, so the loop runs until the socket's buffers are full,
    // whatever their size.
    for (int queued = 0; queued<3; queued += sender.Socket().UnsentBytes()> 0) {
        CPacket packet;
        packet.SetSequenceNumber(static_cast<int32_t>(sent.size()));
        // With the 10-byte header this makes 65535, the largest size that two bytes can hold.
        packet.writePacketBuffer(Bytes(65525, static_cast<uint8_t>(sent.size())));
        sender.Send(packet);
        packet.setSize();
        sent.push_back(BytesOf(packet));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (received.size() < sent.size() && std::chrono::steady_clock::now() < deadline) {
        // Draining makes room for the sender's queued bytes, which its Poll then passes on.
        sender.Poll();
        Drain(received);
    }
    EXPECT_TRUE(received == sent);
}

TEST_F(PacketConnectionTest, ThePeersLastPacketsOutliveItsClosing) {
    sender.Send(Encode(PacketHelper::S2C_LoginOtherDevice_Send));
    sender.Socket().Close();
    receiver->Poll();
    receiver->Poll();
    EXPECT_FALSE(receiver->Send(CPacket()));
    // The closed peer already makes Send fail, but the connection has not ended until its last
    // packet is taken.
    EXPECT_FALSE(receiver->HasEnded());
    EXPECT_TRUE(receiver->Next());
    EXPECT_TRUE(receiver->HasEnded());
}

}  // namespace
}  // namespace vosk
