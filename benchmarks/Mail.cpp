#include "benchmarks/Ratio.h"
#include "engine/scene/Layouts.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "social/mail/MailBoxUI.h"
#include "tests/support/game/InterfaceTest.h"
#include "widgets/ScrollView.h"
#include "wire/SocialMessages.h"

namespace vosk::bench {
namespace {

/// The interface with the mail box open on a list of mails, of every kind, half of them counting down.
struct FullMailBox : test::InterfaceTest {
    explicit FullMailBox(int count) {
        SetUp();
        // The box asks for its list as it opens; with no server the request just waits, and the list is handed over.
        Layouts::LoadText("<Canvas><Network/></Canvas>");
        game.RunFrames();
        Network::Instance->StopAllRoutines();
        std::vector<ItemMailInfo> mails;
        for (int i = 0; i < count; ++i) {
            mails.push_back({._mailUID = i + 1,
                             ._mailType = static_cast<uint8_t>(i % static_cast<int>(MailTypeEnum::kMailType_Max)),
                             ._itemTableID = i % 2 ? 10101 : 7001,
                             ._itemCount = 1 + i % 7,
                             ._isExpire = i % 2 == 0,
                             ._expireSeconds = 86'400 + i});
        }
        MailBoxUI::Instance->Show();
        PacketManager::Instance->PushPacket(Encode(PacketHelper::S2C_ItemMailBox_List_Send, mails));
        game.RunFrames(2);
        view = test::Ui::Find("MailBoxUI")->GetInChildren<ScrollView>();
    }

    void TestBody() override {}
    using InterfaceTest::game;
    ScrollView* view = nullptr;
};

void ScrollingMailBox(benchmark::State& state, int count) {
    FullMailBox box(count);
    if (!box.view || MailBoxUI::Instance->MailCount() != static_cast<size_t>(count)) {
        state.SkipWithError("the mail box did not list the mails");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        box.view->SetOffset({0, ++frame % 40 * 12});
        box.game.RunFrames();
    }
}

const Ratio kScrollingMail("Frame of a scrolling mail box of 500 mails / of 50", With(ScrollingMailBox, 500),
                           With(ScrollingMailBox, 50), AtMost(2));

}  // namespace
}  // namespace vosk::bench
