/*
 * Pins the byte layout of packets by comparing encoded buffers with written-out hex and by
 * decoding such hex back to values. The helpers turn hex into bytes, put ten zero bytes of header
 * before a body, and check a value in both directions. Reads on one CPacket follow each other
 * through its body, so the Read calls of a test must keep the order of the bytes. Further tests
 * cover input shorter or longer than expected, the size limits of the format, and a walk over the
 * message catalogue.
 */
#include <gtest/gtest.h>

#include "wire/Catalogue.h"
#include "wire/ConnectionMessages.h"
#include "wire/ItemMessages.h"
#include "wire/UpgradeMessages.h"
#include "wire/WorldMessages.h"

namespace vosk {
namespace {

using Bytes = std::vector<uint8_t>;

// Spaces serve the reader and go first, so that the digits pair up: "0A00" gives 10 and 0.
Bytes Hex(std::string text) {
    std::erase(text, ' ');
    Bytes bytes;
    for (size_t i = 0; i < text.size(); i += 2) bytes.push_back(std::stoi(text.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string Zeros(size_t count) { return std::string(2 * count, '0'); }

// The size must be set before the buffer is copied, because the expected bytes begin with it.
Bytes OnWire(CPacket packet) {
    packet.setSize();
    return {packet.getBuffer().begin(), packet.getBuffer().end()};
}

CPacket WithBody(const std::string& hex) { return CPacket(Hex(Zeros(10) + hex)); }

template <class T>
T Read(CPacket& packet) {
    T value;
    packet.read(value);
    return value;
}

// The 7F behind the value proves that reading takes exactly the value's own bytes: one too few or
// too many, and the last read returns something else.
template <class T>
void ExpectWireForm(const T& value, const std::string& hex) {
    SCOPED_TRACE(hex);
    CPacket written;
    written.write(value);
    EXPECT_EQ(Bytes(written.getBuffer().begin() + 10, written.getBuffer().end()), Hex(hex));
    CPacket received = WithBody(hex + "7F");
    EXPECT_EQ(Read<T>(received), value);
    EXPECT_EQ(Read<uint8_t>(received), 0x7F);
}

TEST(Packet, HeaderHoldsSizeTypeAndSequenceNumber) {
    EXPECT_EQ(OnWire(Encode(PacketHelper::C2S_Ping_Send)), Hex("0A00 0000 00000000 0000"));

    CPacket packet = Encode(PacketHelper::C2S_Character_Delete_Send, 5);
    packet.SetSequenceNumber(0x01020304);
    // The size 0x12 is 18: ten bytes of header and eight for the int64_t 5. Numbers go out with
    // the lowest byte first.
    EXPECT_EQ(OnWire(packet), Hex("1200 7001 04030201 0000 0500000000000000"));
    // Clear drops the body but keeps type and sequence number, so the size falls from 18 to 10.
    packet.Clear();
    EXPECT_EQ(OnWire(packet), Hex("0A00 7001 04030201 0000"));

    const CPacket received(Hex("0A00 8502 FEFFFFFF 0000"));
    EXPECT_EQ(received.getType(), PacketType::protocol_S2C_HealthCheck_Recv);
    EXPECT_EQ(received.GetSequenceNumber(), -2);
    EXPECT_THROW(CPacket(Hex("0900 0000 00000000 00")), PacketError);
}

TEST(Packet, EachWireTypeHasItsBytes) {
    ExpectWireForm<uint8_t>(200, "C8");
    ExpectWireForm(true, "01");
    ExpectWireForm(false, "00");
    ExpectWireForm<int16_t>(-2, "FEFF");
    ExpectWireForm<uint16_t>(50000, "50C3");
    ExpectWireForm<int32_t>(1008, "F0030000");
    ExpectWireForm<int64_t>(-0x0102030405060708, "F8F8F9FAFBFCFDFE");
    ExpectWireForm(1.5f, "0000C03F");
    ExpectWireForm(-2.0, "00000000000000C0");
    ExpectWireForm(u'A', "4100");
    ExpectWireForm<std::string>("", "0000");
    ExpectWireForm<std::string>("abc", "0600 6100 6200 6300");
    // The length counts bytes of UTF-16: one unit for the first character and a surrogate pair for
    // the second make 3 units, 6 bytes.
    ExpectWireForm<std::string>("한😀", "0600 5CD5 3DD8 00DE");
    // A list starts with its count and its element size, and the size is written even when the
    // count is 0.
    ExpectWireForm(std::vector<int64_t>{}, "0000 0800");
    ExpectWireForm(std::vector<uint8_t>{7, 9}, "0200 0100 07 09");
    ExpectWireForm(std::vector<int64_t>{1, -1}, "0200 0800 0100000000000000 FFFFFFFFFFFFFFFF");
    ExpectWireForm(WarehouseAutoKeepInfo{258, true}, "0500 02010000 01");
    // Elements carry no size of their own; the 5 in the list's header stands for both records.
    ExpectWireForm(std::vector<WarehouseAutoKeepInfo>{{1, true}, {2, false}}, "0200 0500 0100000001 0200000000");
}

TEST(Packet, RecordsArePackedWithFixedArraysAndStrings) {
    const ItemInfo item{1, 2, 3, -1, true, false, 4, 5, 6, 7, {8, 0, 0, 0, 9}, {10, 0, 0, 0, -1}};
    const std::string itemHex =
        "0100000000000000 02000000 0300000000000000 FFFF 01 00 0400000000000000 05 06"
        "0700000000000000 0800 0000 0000 0000 0900 0A000000" +
        Zeros(12) + "FFFFFFFF";
    // 0x48 is 72: 34 bytes up to the sixth number, 8 for the next, 10 for five shorts and 20 for
    // five ints, with no padding between.
    ExpectWireForm(item, "4800" + itemHex);
    ExpectWireForm(Item_Enchant_Multiple_Data{3, item}, "4900 03" + itemHex);
    // Strings in a record fill a fixed width: 20 bytes for "ab" and 40 for "c", so 2 + 20 + 40 + 2
    // gives 0x40.
    ExpectWireForm(ServerInfo{2, "ab", "c", 258}, "4000 0200 6100 6200" + Zeros(16) + "6300" + Zeros(38) + "0201");
}

TEST(Packet, AFixedStringIsCutBeforeItsTerminatorAndReadToItsEnd) {
    Bytes bytes;
    PackedWriter(bytes).Put("abcdef", 3);
    // Three units leave room for two and a terminator. The emoji needs both units of its pair, so
    // it is dropped whole instead of being cut in half.
    PackedWriter(bytes).Put("a😀", 3);
    EXPECT_EQ(bytes, Hex("6100 6200 0000  6100 0000 0000"));

    bytes = Hex("6100 6200 6300  6400 0000 6500  07");
    PackedReader reader(bytes);
    std::string unterminated, terminated;
    uint8_t next;
    reader.Get(unterminated, 3);
    // This field ends at its zero after "d", yet the reader still passes over the 6500 behind it,
    // which is why the next byte is 7.
    reader.Get(terminated, 3);
    reader.Get(next);
    EXPECT_EQ(std::tie(unterminated, terminated, next), std::tuple("abc", "d", 7));
}

TEST(Packet, MessagesCarryTheirFieldsInOrder) {
    EXPECT_EQ(OnWire(Encode(PacketHelper::C2S_Connect_GameServer_Send, 1008, "a", "", 2)),
              Hex("1C00 0A00 00000000 0000 F0030000 0200 6100 0000 0200000000000000"));

    // The one character takes 0x63 = 99 bytes: 8 for the uid, 2 for "B" and 89 zeros for the rest.
    CPacket login =
        WithBody("0500 0200 7800 0300  0000 4000  0100 6300 2A00000000000000 4200" + Zeros(89) + "04 0001000000000000");
    const auto [result, id, loginType, servers, characters, slots, blockEnd] =
        Decode(PacketHelper::S2C_Connect_LoginServer_Recv, login);
    EXPECT_EQ(std::tie(result, id, loginType, slots, blockEnd), std::tuple(5, "x", 3, 4, 256));
    EXPECT_TRUE(servers.empty());
    EXPECT_EQ(characters, (std::vector<LightUserCharacterInfo>{{._chrUID = 42, ._nickName = "B"}}));
}

TEST(Packet, ReadingToleratesWhatANewerOrOlderServerSends) {
    using Keep = WarehouseAutoKeepInfo;
    CPacket packet = WithBody(
        "02"                                   // a bool that is not 1
        "0900 01000000 02 AAAAAAAA"            // a longer record
        "0200 0102"                            // a shorter record
        "0200 0600 0100000001AA 0200000000AA"  // longer elements
        "0200 0100 05 06"                      // shorter elements
        "0300 6100 62"                         // an odd byte count
        "0102");                               // half an int
    EXPECT_TRUE(Read<bool>(packet));
    // The record claims 9 bytes and the type knows 5, so the four AA are skipped.
    EXPECT_EQ(Read<Keep>(packet), (Keep{1, true}));
    // Two bytes fill the low half of the int, giving 0x0201; the flag gets no byte and stays
    // false.
    EXPECT_EQ(Read<Keep>(packet), (Keep{0x0201, false}));
    EXPECT_EQ(Read<std::vector<Keep>>(packet), (std::vector<Keep>{{1, true}, {2, false}}));
    EXPECT_EQ(Read<std::vector<int32_t>>(packet), (std::vector{5, 6}));
    // Of three bytes one whole unit can be made. The odd byte is used up as well, or the next int
    // would start with 62.
    EXPECT_EQ(Read<std::string>(packet), "a");
    EXPECT_EQ(Read<int32_t>(packet), 0x0201);

    // From here the body is used up, and reads give zeros and empty values instead of throwing.
    EXPECT_EQ(Read<int64_t>(packet), 0);
    EXPECT_EQ(Read<std::string>(packet), "");
    EXPECT_EQ(Read<Keep>(packet), Keep{});
    EXPECT_TRUE(Read<std::vector<Keep>>(packet).empty());

    CPacket cutList = WithBody("0300 0400 01000000 02");
    EXPECT_EQ(Read<std::vector<int32_t>>(cutList), (std::vector{1, 2, 0}));
}

TEST(Packet, ListElementsPastTheReceivedBytesAreZeros) {
    // A list of empty elements may count as many as any list.
    CPacket empty = WithBody("FFFF 0000");
    const auto items = Read<std::vector<ItemInfo>>(empty);
    ASSERT_EQ(items.size(), 65535u);
    EXPECT_EQ(std::ranges::count(items, ItemInfo{}), 65535);

    using Keep = WarehouseAutoKeepInfo;
    CPacket cut = WithBody("0400 0500 0100000001 02");
    // Six bytes hold one whole element and the first byte of a second; the count of 4 still
    // decides the length.
    EXPECT_EQ(Read<std::vector<Keep>>(cut), (std::vector<Keep>{{1, true}, {2, false}, {}, {}}));
}

TEST(Packet, ReadsBeyondTheFormatAreErrors) {
    // Ten bytes of header, two of length and 0xFFF4 = 65524 make 65536, one past the largest size.
    // The list claims 256 times 256 bytes, which is 65536 again.
    CPacket text = WithBody("F4FF"), record = WithBody("FFFF"), list = WithBody("0001 0001");
    EXPECT_THROW(Read<std::string>(text), PacketError);
    EXPECT_THROW(Read<ItemInfo>(record), PacketError);
    EXPECT_THROW(Read<PacketBuffer>(list), PacketError);

    // 0xFFF3 is one less and ends exactly at 65535. The absent bytes read as zeros, but one more
    // byte would pass the limit.
    CPacket toTheLimit = WithBody("F3FF");
    Read<ItemInfo>(toTheLimit);
    EXPECT_THROW(Read<uint8_t>(toTheLimit), PacketError);

    int32_t value;
    const PacketBuffer two(std::vector{4, 5});
    EXPECT_EQ(two.GetDataInt(1, value), 5);
    EXPECT_THROW(two.GetDataInt(2, value), PacketError);
    EXPECT_THROW(two.GetDataInt(-1, value), PacketError);

    CPacket array = WithBody("0200 0708 0300 010203");
    std::array<uint8_t, 2> destination;
    array.read(destination);
    EXPECT_EQ(destination, (std::array<uint8_t, 2>{7, 8}));
    // The second length, 3, does not fit the two places of the array, whereas the first filled it
    // exactly.
    EXPECT_THROW(array.read(destination), PacketError);
}

TEST(Packet, WritesBeyondTheFormatAreErrors) {
    CPacket full;
    // 10 bytes of header, 4 of list header and 65521 elements reach 65535 exactly.
    full.write(Bytes(65521));
    EXPECT_EQ(full.getSize(), 65535);
    EXPECT_THROW(full.write(true), PacketError);
    // 32768 characters need 65536 bytes, as do 8192 elements of 8 bytes; neither fits a 16-bit
    // size.
    EXPECT_THROW(CPacket().write(std::string(32768, 'a')), PacketError);
    EXPECT_THROW(CPacket().write(std::vector<int64_t>(8192)), PacketError);
}

TEST(Packet, AListCanBeBuiltElementByElement) {
    PacketBuffer list;
    list.SetDataSize(2);
    list.AddBuffer(Hex("FFFF"));
    list.Clear();
    // Clear keeps the element size of 2, so of these four bytes the first two are stored. Fewer
    // bytes than the element size are refused.
    list.AddBuffer(ToPackedBytes<int32_t>(0x04030201));
    EXPECT_THROW(list.AddBuffer(Hex("01")), PacketError);
    CPacket packet;
    packet.write(list);
    EXPECT_EQ(OnWire(packet), Hex("1000" + Zeros(8) + "0100 0200 0102"));
}

TEST(Catalogue, HoldsEveryMessageAndItsWritersMatchTheDeclaredSizes) {
    std::map<std::string_view, int> byDirection;
    int withoutFields = 0;
    for (const MessageInfo& message : AllMessages()) {
        ++byDirection[message.name.substr(0, message.name.find('_'))];
        withoutFields += message.fields.empty();
        size_t size = 10;
        for (const WireField& field : message.fields) {
            // An empty packet decodes to empty lists and zeros, so a list adds just its 4-byte
            // header and a record its size prefix and full width.
            size += field.kind == FieldKind::kList ? 4 : field.size + (field.kind == FieldKind::kRecord ? 2 : 0);
        }
        CPacket empty;
        const CPacket written = message.transcribe(empty);
        EXPECT_EQ(written.getSize(), size) << message.name;
        // Comparing addresses also catches two entries that share a type, since the lookup can
        // return just one of them.
        EXPECT_EQ(FindMessage(written.getType()), &message);
    }
    EXPECT_EQ(byDirection, (std::map<std::string_view, int>{{"C2S", 280}, {"S2C", 353}, {"CS2C", 2}}));
    EXPECT_EQ(withoutFields, 129);
    EXPECT_EQ(FindMessage(PacketType::protocol_G2L_Chat_Recv), nullptr);
}

}  // namespace
}  // namespace vosk
