// A game server that fills the fields of its messages with the extreme values of their kinds, sent to a client in the
// world with its windows open.

#include "network/PacketManager.h"
#include "platform/KeyCode.h"
#include "tests/support/game/GameTest.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "wire/Catalogue.h"
#include "wire/ConnectionMessages.h"

namespace vosk::test {
namespace {

using Bytes = std::vector<uint8_t>;

template <class T>
Bytes Packed(T value) {
    return ToPackedBytes(value);
}

Bytes Units(std::u16string_view text) {
    Bytes bytes = Packed(static_cast<uint16_t>(2 * text.size()));
    for (const char16_t unit : text) {
        const Bytes packed = Packed(static_cast<uint16_t>(unit));
        bytes.insert(bytes.end(), packed.begin(), packed.end());
    }
    return bytes;
}

/// The extreme values of a number of `size` bytes. A byte also stands for a flag, and four bytes for a float.
std::vector<Bytes> ExtremeNumbers(uint16_t size) {
    switch (size) {
        case 1:
            // Flags other than 0 and 1 as well.
            return {{0xFF}, {0x02}, {0x80}};
        case 2:
            return {Packed(INT16_MIN), Packed(INT16_MAX), Packed(int16_t{-1})};
        case 4:
            return {Packed(INT32_MIN),
                    Packed(INT32_MAX),
                    Packed(int32_t{-1}),
                    Packed(std::numeric_limits<float>::quiet_NaN()),
                    Packed(std::numeric_limits<float>::infinity()),
                    Packed(-std::numeric_limits<float>::infinity()),
                    Packed(std::numeric_limits<float>::max()),
                    Packed(-std::numeric_limits<float>::max())};
        default:
            return {Packed(INT64_MIN), Packed(INT64_MAX), Packed(int64_t{-1})};
    }
}

/// Texts: empty, with an unpaired surrogate (which no UTF-8 can carry), with an embedded zero, an odd byte count,
/// and the longest a message has room for.
std::vector<Bytes> ExtremeTexts(size_t room) {
    Bytes odd = Units(u"ab");
    odd[0] = 3;
    std::vector<Bytes> texts = {Units(u""), Units(u"a\xD800z"), Units(u"\xDC00"), Units(std::u16string(u"a\0b", 3)),
                                odd};
    texts.push_back(Units(std::u16string(room / 2 - 1, u'W')));
    return texts;
}

/// What fills a record, or a list's elements, over and over: every byte -1, which is also NaN and an unpaired
/// surrogate's neighbour; huge; most negative; unpaired surrogates; and infinities of either sign wherever a float
/// starts on a multiple of four, as the floats of the records do.
const std::vector<Bytes> kFills = {{0xFF}, {0x7F}, {0x80}, {0xD8}, {0, 0, 0x80, 0x7F}, {0, 0, 0x80, 0xFF}};

Bytes Filled(size_t size, const Bytes& fill) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = fill[i % fill.size()];
    return bytes;
}

std::string Describe(const Bytes& fill) { return fmt::format("filled {:02x}", fmt::join(fill, " ")); }

/// One field as a message writes it, with what the field holds.
Bytes Field(const WireField& field, const Bytes* value) {
    switch (field.kind) {
        case FieldKind::kNumber:
            if (value) return *value;
            // The lowest value that the field allows, so that the other fields reach the handler.
            return field.ranges.empty() ? Bytes(field.size, 0) : [&] {
                Bytes low(field.size);
                const int64_t least = field.ranges.front().low;
                for (size_t i = 0; i < field.size; ++i) low[i] = uint8_t(least >> (8 * i));
                return low;
            }();
        case FieldKind::kString:
            return value ? *value : Units(u"");
        case FieldKind::kRecord: {
            Bytes bytes = Packed(field.size);
            const Bytes body = value ? *value : Bytes(field.size, 0);
            bytes.insert(bytes.end(), body.begin(), body.end());
            return bytes;
        }
        case FieldKind::kList:
            if (value) return *value;
            return Bytes(4, 0);
    }
    return {};
}

struct Variant {
    std::string what;
    Bytes body;
};

/// For each field in turn, each extreme value of its kind, the other fields holding their least.
std::vector<Variant> Variants(const MessageInfo& message) {
    const auto body = [&](size_t changed, const Bytes& value) {
        Bytes bytes;
        for (size_t i = 0; i < message.fields.size(); ++i) {
            const Bytes field = Field(message.fields[i], i == changed ? &value : nullptr);
            bytes.insert(bytes.end(), field.begin(), field.end());
        }
        return bytes;
    };
    size_t least = 0;
    for (const WireField& field : message.fields) least += Field(field, nullptr).size();

    std::vector<Variant> variants;
    for (size_t i = 0; i < message.fields.size(); ++i) {
        const WireField& field = message.fields[i];
        const auto add = [&](const Bytes& value, std::string_view how) {
            variants.push_back({fmt::format("{} {}: {}", message.name, field.name, how), body(i, value)});
        };
        switch (field.kind) {
            case FieldKind::kNumber:
                for (const Bytes& value : ExtremeNumbers(field.size))
                    add(value, fmt::format("{:02x}", fmt::join(value, " ")));
                break;
            case FieldKind::kString: {
                const size_t room = kMaxPacketSize - CPacket::_headerSize - least;
                int index = 0;
                for (const Bytes& value : ExtremeTexts(room)) add(value, fmt::format("text {}", index++));
                break;
            }
            case FieldKind::kRecord:
                for (const Bytes& fill : kFills) add(Filled(field.size, fill), Describe(fill));
                break;
            case FieldKind::kList: {
                const auto list = [&](uint16_t count, uint16_t size, const Bytes& elements) {
                    Bytes bytes = Packed(count);
                    const Bytes packedSize = Packed(size);
                    bytes.insert(bytes.end(), packedSize.begin(), packedSize.end());
                    bytes.insert(bytes.end(), elements.begin(), elements.end());
                    return bytes;
                };
                for (const Bytes& fill : kFills) {
                    Bytes elements;
                    for (int element = 0; element < 3; ++element) {
                        const Bytes one = Filled(field.size, fill);
                        elements.insert(elements.end(), one.begin(), one.end());
                    }
                    add(list(3, field.size, elements), "3 elements " + Describe(fill));
                }
                // The elements that the bytes do not hold read as zeros.
                add(list(UINT16_MAX, field.size, {}), "65,535 elements");
                break;
            }
        }
    }
    return variants;
}

class HostilePeerFields : public ScriptedGameTest {
protected:
    static bool IsInWorld() {
        return TopInfoUI::Instance && TopInfoUI::Instance->CurrentStaet() == TopInfoUI::kMainUI &&
               !Ui::IsShown("LoadingUI");
    }
    static bool IsBoxShown() {
        return std::ranges::any_of(kBoxes, [](const char* box) { return Ui::IsShown(box); });
    }
    static bool IsAtServerSelection() { return TopInfoUI::Instance->CurrentStaet() == TopInfoUI::kServerSelectUI; }
    static bool ShowsDisconnectionBox() {
        return Ui::IsShown("PopupMessageNormal") &&
               Ui::Text("PopupMessageNormal").find(GetText("Msg_DisconnectServerGotoSelectServer")) !=
                   std::string::npos;
    }
    static bool IsLeavePromptShown() {
        return Ui::IsShown("PopupMessageNormal") &&
               Ui::Text("PopupMessageNormal").find(GetText("Msg_GameExit")) != std::string::npos;
    }

    void Enter() {
        EnterWorld();
        for (const char* button : {"Btn_Inventory", "Btn_Skill", "Btn_Quest", "Btn_MailBox"}) {
            if (Ui::IsShown(button)) ui.Tap(button);
            Settle();
        }
    }

    void Send(const MessageInfo& message, const Bytes& body) {
        CPacket packet;
        packet.setType(message.type);
        packet.writePacketBuffer(body);
        packet.setSize();
        server.PushBytes(packet.getBuffer());
        Serve();
        game.RunFrames(1);
        Serve();
    }

    /// A box that a message brought up goes with the back key, as every box does.
    void CloseBoxes(std::string_view what) {
        for (int presses = 0; IsBoxShown() && presses < 3; ++presses) ui.Key(KeyCode::Escape);
        EXPECT_FALSE(IsBoxShown()) << what;
    }

    static constexpr const char* kBoxes[] = {"PopupMessageNormal", "PopupMessageLarge", "MessageBoxUI",
                                             "PaymentMessageUI"};
};

/// What the readers log of a value that they refuse, or of a list that claims more than a message holds.
bool IsRefusal(std::string_view error) {
    return error.find("; the message is dropped") != error.npos ||
           error.find(" left out, the first as ") != error.npos ||
           error.find(" reaches past 65,535 bytes") != error.npos;
}

// Each field of every message that the world and its windows handle, in turn, gets each extreme value of its kind;
// the other fields hold their least. The client stays in the world, logs only the readers' refusals, every box that
// a message brings up goes with the back key, and with nothing open the back key offers to leave.
TEST_F(HostilePeerFields, ExtremeValuesOfEveryFieldKindLeaveTheClientInTheWorld) {
    Enter();
    const std::vector<PacketType> handled = PacketManager::Instance->HandledTypes();
    ASSERT_GT(handled.size(), 150u);
    int sent = 0;
    int ended = 0;
    for (const PacketType type : handled) {
        const MessageInfo* message = FindMessage(type);
        if (!message || message->fields.empty()) continue;
        for (const Variant& variant : Variants(*message)) {
            SCOPED_TRACE(variant.what);
            Send(*message, variant.body);
            ++sent;
            for (const std::string& error : TakeAllErrors()) EXPECT_TRUE(IsRefusal(error)) << error;
            ASSERT_TRUE(game.IsRunning());
            // A message may end the session, as a server may: the disconnection box says so and leads back to
            // server selection, from where the next sign-in enters the world again.
            if (!server.IsConnected() || !IsInWorld()) {
                ++ended;
                ASSERT_TRUE(ShowsDisconnectionBox()) << Ui::Tree();
                ui.Key(KeyCode::Escape);
                ui.Tap("PopupMessageNormal/Btn_TypeA_Confirm");
                ASSERT_TRUE(game.RunUntil(IsAtServerSelection));
                Enter();
                continue;
            }
            CloseBoxes(variant.what);
        }
        Settle();
        ASSERT_TRUE(IsInWorld());
        CloseBoxes(message->name);
        // The windows that the messages opened close first.
        for (int presses = 0; !IsLeavePromptShown() && presses < 6; ++presses) ui.Key(KeyCode::Escape);
        ASSERT_TRUE(IsLeavePromptShown()) << message->name << Ui::Tree();
        ui.Key(KeyCode::Escape);
        ASSERT_FALSE(IsBoxShown()) << message->name;
    }
    EXPECT_GT(sent, 1000);
    EXPECT_LT(ended, 50);
}

std::vector<uint8_t> BytesOf(CPacket packet) {
    packet.setSize();
    const ByteSpan bytes = packet.getBuffer();
    return {bytes.begin(), bytes.end()};
}

// What the back key does after each broken stream in the world, pressed as a player presses it. A connection that
// cannot go on ends in the disconnection box, which is the way back to server selection and so stays at the back key;
// after a message that the client reads or ignores, nothing is open and the back key offers to leave.
TEST_F(HostilePeerFields, TheBackKeyAnswersAfterEachBrokenStreamInTheWorld) {
    std::vector<uint8_t> largest = BytesOf(Encode(PacketHelper::S2C_Tutorial_Send, 41));
    largest.resize(65'535, 0xEE);
    largest[0] = largest[1] = 0xFF;
    CPacket unknown;
    unknown.setType(static_cast<PacketType>(60138));
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool drip;
        bool lost;
    } cases[] = {
        {"a size below the header", {9, 0, 1, 0, 0, 0, 0, 0, 0, 0}, false, true},
        {"the largest size", largest, false, false},
        {"an unknown message id", BytesOf(unknown), false, false},
        {"a slow drip", BytesOf(Encode(PacketHelper::S2C_Tutorial_Send, INT64_MAX)), true, false},
        // The client closes the connection at a refusal; in play nothing else would lead back.
        {"a refusal of the player in play", BytesOf(Encode(PacketHelper::S2C_Connect_GameServer_Send, INT16_MIN, 0)),
         false, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EnterWorld();
        test.drip ? server.DripBytes(test.bytes) : server.PushBytes(test.bytes);
        game.RunFrames(2);
        ASSERT_TRUE(game.IsRunning());
        EXPECT_EQ(IsBoxShown(), test.lost);
        ui.Key(KeyCode::Escape);
        if (test.lost) {
            ASSERT_TRUE(ShowsDisconnectionBox());
            // Its button leads back, and the next sign-in enters the world again.
            ui.Tap("PopupMessageNormal/Btn_TypeA_Confirm");
            ASSERT_TRUE(game.RunUntil(IsAtServerSelection));
        } else {
            EXPECT_TRUE(IsLeavePromptShown());
            ui.Key(KeyCode::Escape);
            EXPECT_FALSE(IsBoxShown());
            EXPECT_TRUE(IsInWorld());
        }
    }
    EnterWorld();
    EXPECT_TRUE(IsInWorld());
}

}  // namespace
}  // namespace vosk::test
