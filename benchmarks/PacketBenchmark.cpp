/*
 * Compares receiving and decoding one small move packet with clearing a buffer of the largest
 * packet size.
 */
#include "benchmarks/Ratio.h"
#include "wire/WorldMessages.h"

namespace vosk::bench {
namespace {

void ReceiveMove(benchmark::State& state) {
    const CPacket sent = Encode(PacketHelper::S2C_Character_Move_Send, {.characterUID = 7, ._nickName = "Wanderer"});
    for (auto _ : state) {
        // Each pass builds its own packet from the encoded bytes, as part of the timed work.
        CPacket packet(sent.getBuffer());
        CharacterMoveInfo move;
        PacketHelper::S2C_Character_Move_Recv(packet, move);
        benchmark::DoNotOptimize(move);
    }
}

void ClearLargestPacket(benchmark::State& state) {
    std::vector<uint8_t> buffer(kMaxPacketSize);
    for (auto _ : state) {
        std::memset(buffer.data(), 0, buffer.size());
        benchmark::DoNotOptimize(buffer.data());
        // Makes the cleared bytes count as used, so the compiler cannot drop the memset.
        benchmark::ClobberMemory();
    }
}

const Ratio kReceive("Receiving and decoding a move / clearing 65,535 bytes", ReceiveMove, ClearLargestPacket,
                     AtMost(0.5));

}  // namespace
}  // namespace vosk::bench
