/*
 * Takes a new character's welcome mail through the real window and the sandbox server, first one
 * mail and then the rest. Received reads what the client asked for and Stored what the server
 * still holds, so both ends can be compared with the window. Answers travel over the game
 * connection, so the test waits with RunUntil for a state before it checks anything that depends
 * on it.
 */
#include "sandbox/Sandbox.h"
#include "social/mail/MailBoxUI.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "ui/hud/MainUI.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// A new character in the sandbox, whose game connection's requests the test reads as the sandbox got them.
class MailJourney : public SandboxJourney {
protected:
    /// The mail each receive request named, oldest first; the requests are taken.
    std::vector<int64_t> Received() {
        std::vector<int64_t> uids;
        // The exchange leaves heard empty, so a second call reports just the requests made since
        // the first. Requests of other types are dropped along with them.
        for (CPacket& packet : std::exchange(heard, {})) {
            if (packet.getType() != PacketType::protocol_C2S_ItemMailBox_GetItem_Recv) continue;
            EXPECT_EQ(packet.getSize(), CPacket::_headerSize + 8) << "a request carries the mail's id alone";
            uids.push_back(std::get<0>(Decode(C2S_ItemMailBox_GetItem_Recv, packet)));
        }
        return uids;
    }
    // Reads the server's own list, in the order it is stored, not what the window shows.
    std::vector<int64_t> Stored() const {
        std::vector<int64_t> uids;
        for (const sandbox::StoredMail& mail : me->mails) uids.push_back(mail.info._mailUID);
        return uids;
    }
    static std::string Row(int index, std::string_view part) {
        return fmt::format("MailBoxUI/Table_Mail/Res_MailSlot#{}/{}", index, part);
    }
};

TEST_F(MailJourney, TheWelcomeMailIsTakenOneAndThenAllFromTheHudButton) {
    ASSERT_TRUE(game.RunUntil([] { return MainUI::Instance->IsRedDotShown(MenuRedDotType::kMailBox); }));
    // The uids are copied before anything is taken, because the server's list shrinks with each
    // mail and the later checks need the original order.
    const std::vector<int64_t> welcome = Stored();
    ASSERT_EQ(welcome.size(), 6u);

    ui.Tap("Btn_ExtendMenu");
    ui.Tap("Obj_ExtendMenu/Btn_MailBox");
    ASSERT_TRUE(game.RunUntil([] { return MailBoxUI::Instance->MailCount() == 6; }));
    game.RunFrames(2);
    EXPECT_EQ(ui.LayoutFaults("MailBoxUI"), "");
    SavePicture("mail-welcome");

    // The second mail is the gold.
    const int64_t gold = me->info._gold;
    ui.Tap(Row(1, "Btn_Receive"));
    ASSERT_TRUE(game.RunUntil([] { return MailBoxUI::Instance->MailCount() == 5; }));
    EXPECT_EQ(Received(), std::vector{welcome[1]});
    // The amount is checked in the server's record and then in the client's copy, which has to
    // follow it.
    EXPECT_EQ(me->info._gold, gold + 5'000);
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._gold, gold + 5'000);

    // Closing with mail left keeps the dot.
    ui.Tap("MailBoxUI/Btn_Close");
    EXPECT_TRUE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kMailBox));
    ui.Tap("Btn_ExtendMenu");
    ui.Tap("Obj_ExtendMenu/Btn_MailBox");
    ASSERT_TRUE(game.RunUntil([] { return MailBoxUI::Instance->MailCount() == 5; }));

    // Starts the record afresh, so that what is read below comes from receive-all.
    heard.clear();
    ui.Tap("MailBoxUI/Btn_AllReceive");
    ASSERT_TRUE(game.RunUntil([] { return MailBoxUI::Instance->MailCount() == 0; }));
    // The order runs from the last mail to the first, and welcome[1] is missing because the gold
    // was taken before.
    EXPECT_EQ(Received(), (std::vector{welcome[5], welcome[4], welcome[3], welcome[2], welcome[0]}));
    EXPECT_TRUE(me->mails.empty());
    EXPECT_TRUE(me->bag.FindTemplate(20102)) << "the sword came too";

    // The refresh fetches the now empty list from the server. Closing then decides about the dot:
    // it stayed with five mails left and goes with none.
    ui.Tap("MailBoxUI/Btn_Refresh");
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("MailBoxUI/SL_EmptyMessage"); }));
    ui.Tap("MailBoxUI/Btn_Close");
    EXPECT_FALSE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kMailBox)) << "an empty box clears the dot";
}

}  // namespace
}  // namespace vosk::test
