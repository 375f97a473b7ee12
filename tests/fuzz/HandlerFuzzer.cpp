#include <cstdlib>
#include <memory>

#include "network/PacketManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "tests/support/game/Journey.h"
#include "ui/loading/LoadingUI.h"
#include "ui/shell/TopInfoUI.h"
#include "wire/Catalogue.h"

// A hostile game server. The client enters the world against the sandbox once and opens a few windows; then each
// input is one message that arrives as the connection would hand it over. The first two bytes name the message:
// its number when it has a handler, or else a pick among those that have one. The rest is its body. One frame
// follows each message, so that updates and routines meet whatever the handler left behind.
//
// With VOSK_WRITE_SEEDS=FOLDER the fuzzer writes a seed for every handled message instead, each with the fields
// that the message declares, all zero, and leaves.
namespace {

using namespace vosk;

// Windows that keep their handlers busy with what they show.
constexpr const char* kWindows[] = {"Btn_Inventory", "Btn_Skill", "Btn_Quest", "Btn_MailBox"};

bool IsInWorld() {
    return TopInfoUI::Instance && TopInfoUI::Instance->CurrentStaet() == TopInfoUI::kMainUI &&
           !(LoadingUI::Instance && LoadingUI::Instance->IsActiveInHierarchy());
}

class HostileServer {
public:
    HostileServer() {
        _game.StartSandbox();
        test::SkipFirstStart(_game);
        Enter();
    }

    /// After a message that ends the session (a kick, a map change gone wrong), the next input starts again.
    void EnsureInWorld() {
        if (_game.IsRunning() && IsInWorld() && !_handled.empty()) return;
        _game.Stop();
        Enter();
    }

    void Deliver(const uint8_t* data, size_t size) {
        uint16_t number = 0;
        PackedReader({data, size}).Get(number);
        auto type = static_cast<PacketType>(number);
        if (!std::ranges::binary_search(_handled, type)) type = _handled[number % _handled.size()];

        const size_t body = std::min(size - std::min(size, sizeof number), kMaxPacketSize - CPacket::_headerSize);
        CPacket sent;
        sent.setType(type);
        sent.writePacketBuffer({data + (size - body), body});
        sent.setSize();
        PacketManager::Instance->PushPacket(CPacket(sent.getBuffer()));
        _game.RunFrames();
    }

    const std::vector<PacketType>& Handled() const { return _handled; }

private:
    void Enter() {
        test::EnterWorld(_game);
        _game.RunSeconds(2);
        // The first quest greets a new character.
        test::PutQuestsAside(_game);
        for (const char* button : kWindows) {
            if (test::Ui::IsShown(button)) _game.ui.Tap(button);
            _game.RunSeconds(0.5);
        }
        if (std::getenv("VOSK_SHOW_TREE")) fmt::print("{}\n", test::Ui::Tree());
        _handled = PacketManager::Instance->HandledTypes();
        if (_handled.empty()) std::abort();
    }

    test::GameHarness _game;
    std::vector<PacketType> _handled;
};

void WriteSeed(const Files::Path& path, PacketType type, ByteSpan fields) {
    std::vector<uint8_t> seed;
    PackedWriter(seed).Put(static_cast<uint16_t>(type));
    seed.insert(seed.end(), fields.begin(), fields.end());
    (void)Files::WriteAtomic(path, std::string(seed.begin(), seed.end()));
}

/// Where each field of a message whose fields are all zeros begins.
std::vector<size_t> ZeroOffsets(const MessageInfo& message) {
    std::vector<size_t> offsets;
    size_t offset = 0;
    for (const WireField& field : message.fields) {
        offsets.push_back(offset);
        offset += field.kind == FieldKind::kList     ? 4
                  : field.kind == FieldKind::kString ? 2
                  : field.kind == FieldKind::kRecord ? field.size + 2
                                                     : field.size;
    }
    return offsets;
}

void WriteSeeds(const Files::Path& folder, const std::vector<PacketType>& handled) {
    for (const PacketType type : handled) {
        const MessageInfo* message = FindMessage(type);
        if (!message) continue;
        CPacket empty, zeros;
        empty.setType(type);
        try {
            zeros = message->transcribe(empty);
        } catch (const WireValueError&) {
            // A range without 0: the body stays empty, and the fuzzer finds the values.
            WriteSeed(folder / std::string(message->name), type, {});
            continue;
        }
        const ByteSpan fields = zeros.getBuffer().subspan(CPacket::_headerSize);
        WriteSeed(folder / std::string(message->name), type, fields);

        // A number with a declared range also gets its ends and the values just past them, so that the checks of
        // the reader and the handlers behind them are met from the start.
        const std::vector<size_t> offsets = ZeroOffsets(*message);
        for (size_t index = 0; index < message->fields.size(); ++index) {
            const WireField& field = message->fields[index];
            if (field.kind != FieldKind::kNumber || field.ranges.empty()) continue;
            const int64_t ends[] = {field.ranges.front().low - 1, field.ranges.front().low, field.ranges.back().high,
                                    field.ranges.back().high + 1};
            for (const int64_t value : ends) {
                std::vector<uint8_t> bytes(fields.begin(), fields.end());
                for (size_t byte = 0; byte < field.size; ++byte)
                    bytes[offsets[index] + byte] = uint8_t(value >> (8 * byte));
                WriteSeed(folder / fmt::format("{}_{}_{}", message->name, field.name, value), type, bytes);
            }
        }
    }
}

// Kept to the end: taking the client down at exit is not what is under test.
HostileServer* server = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Malformed bodies are refused with logged errors; only crashes, hangs and sanitizer reports count.
    Debug::SetSink([](LogLevel, std::string_view) {});
    server = new HostileServer;
    if (const char* folder = std::getenv("VOSK_WRITE_SEEDS")) {
        WriteSeeds(folder, server->Handled());
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    server->EnsureInWorld();
    server->Deliver(data, size);
    return 0;
}
