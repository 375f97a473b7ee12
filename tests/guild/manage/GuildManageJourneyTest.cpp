/*
 * Plays a player's guild through the game's own windows against a sandbox server, checking both
 * ends of each exchange. The tests tap and type, run the game's clock so that replies arrive, then
 * compare the toasts, the labels, the request packets and the state held by the game and by the
 * sandbox. Server answers are also sent by hand, to reach result codes and raid lists that play
 * would not easily produce. Each journey builds on its earlier steps, so gold, keys, tickets and
 * recorded packets carry over from one block to the next. A last, separate test checks the rule
 * for guild names from a table.
 */
#include <gmock/gmock.h>

#include "guild/core/GuildManagementUI.h"
#include "guild/core/GuildUI.h"
#include "guild/join/GuildCreateUI.h"
#include "guild/join/GuildName.h"
#include "guild/join/GuildSelectMark.h"
#include "guild/join/PopupGuildMarkChange.h"
#include "guild/quests/GuildQuest.h"
#include "guild/raid/GuildRaidTable.h"
#include "guild/raid/GuildRaidUI.h"
#include "items/data/Currencies.h"
#include "network/PacketManager.h"
#include "platform/Window.h"
#include "quests/quest/SubQuestTable.h"
#include "quests/window/QuestSlotUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Combat.h"
#include "sandbox/rules/Guild.h"
#include "sandbox/rules/Inventory.h"
#include "tests/guild/GuildFixture.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/shared/Messages.h"
#include "widgets/HitBox.h"
#include "widgets/Sprite.h"
#include "wire/ConnectionMessages.h"
#include "wire/GuildContentMessages.h"
#include "wire/GuildMessages.h"
#include "wire/QuestMessages.h"
#include "world/actor/NPCTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// A character in the sandbox, whose game requests the test reads as the sandbox got them.
class GuildManageJourney : public GuildFixture {
protected:
    // The base set-up has to run first, because the director and the game are used straight after
    // it. The second of game time lets the level change reach the game before a test opens a
    // window.
    void SetUp() override {
        GuildFixture::SetUp();
        director->SetLevel(20);
        game.RunSeconds(1);
    }

    // These three helpers only prefix a widget's path with its page, so Manage("Btn_Save") gives
    // "GuildUI/GuildManagementUI/Btn_Save". Pop-ups such as "Btn_TypeC_Confirm" lie outside these
    // pages and are named directly.
    static std::string Manage(std::string_view part) { return fmt::format("GuildUI/GuildManagementUI/{}", part); }
    static std::string Create(std::string_view part) { return fmt::format("GuildUI/GuildCreateUI/{}", part); }
    static std::string Select(std::string_view part) { return fmt::format("GuildUI/GuildSelectMark/{}", part); }
};

// The founding with a mark, then the settings, the name and the mark of the new guild, and its dissolution.
TEST_F(GuildManageJourney, AFounderChoosesAMarkFoundsEditsRenamesRemarksAndDissolves) {
    OpenFromHud();
    OpenTab(GuildUI::kGuildTab_Create);
    ASSERT_TRUE(GuildCreateUI::Instance->IsActive());
    // LayoutFaults answers with text, so an empty string means that it found none, and a failure
    // prints what it found.
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-create");

    // Parts of a mark beyond the selector's toggles select the first.
    GuildCreateUI::Instance->SetGuildMark(99'2905);
    // A mark is a number of three decimal pairs: background, colour, mark. 992905 splits into 99,
    // 29 and 05; the first two have no toggle and become 0, while 05 is kept, which leaves 5.
    ui.Tap(Create("Btn_ChoiceMark"));
    EXPECT_EQ(GuildSelectMark::Instance->SelectedMark(), 5);
    // The selector shows 5 at this point but must not write it back: only a confirmation changes
    // the page's mark, so the page still holds 992905.
    ui.Tap(Select("Btn_Cancel"));
    ASSERT_TRUE(GuildCreateUI::Instance->IsActive());
    EXPECT_EQ(GuildCreateUI::Instance->SelectGuildMark(), 99'2905) << "a cancel keeps the chosen mark";
    GuildCreateUI::Instance->SetGuildMark(0);

    // The selector starts at the chosen mark, 0; its choice comes back to the page.
    ui.Tap(Create("Btn_ChoiceMark"));
    ASSERT_TRUE(GuildSelectMark::Instance->IsActive());
    EXPECT_FALSE(GuildCreateUI::Instance->IsActive());
    EXPECT_EQ(GuildSelectMark::Instance->SelectedMark(), 0);
    // The three toggles make up the number by place: 1 * 10000 + 2 * 100 + 3 = 10203.
    ui.Tap(Select("Toggle_Bg[1]"));
    ui.Tap(Select("Toggle_Color[2]"));
    ui.Tap(Select("Toggle_Mark[3]"));
    EXPECT_EQ(GuildSelectMark::Instance->SelectedMark(), 10203);
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-mark-select");
    ui.Tap(Select("Btn_Confirm"));
    EXPECT_FALSE(GuildSelectMark::Instance->IsActive());
    ASSERT_TRUE(GuildCreateUI::Instance->IsActive());
    EXPECT_EQ(GuildCreateUI::Instance->SelectGuildMark(), 10203);

    // A name with a blank is refused before anything is sent.
    ui.Type(Create("Input_GuildName"), "Red Oak");
    ui.Type(Create("Input_GuildIntroduction"), "We hunt at dawn.");
    ui.Tap(Create("Toggle_GuildJoinType[1]"));
    ui.Tap(Create("Toggle_GuildPolicy[1]"));
    WaitForReplies();
    ui.Tap(Create("Btn_Create"));
    ui.Tap("Btn_TypeC_Confirm");
    // The toast is read without running a second for an answer, since the game itself turns the
    // name down. The empty list of requests confirms it.
    EXPECT_EQ(TakeToasts(), GetText("Guild_Create_GuildNameCantUse"));
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Guild_Create_Recv, 0).empty());

    // Without the price the server refuses.
    ui.Type(Create("Input_GuildName"), "RedOak");
    // This name is valid, so the request does go out this time and the refusal comes from the
    // server, which is why a second is run before the toast is read.
    WaitForReplies();
    ui.Tap(Create("Btn_Create"));
    ui.Tap("Btn_TypeC_Confirm");
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Guild_CreatePercellShortage"));
    // The refused request is on record too. Clearing it keeps the count of one below for the
    // founding that succeeds.
    heard.clear();

    director->Give(kGoldTID, 100'000);
    game.RunFrames(3);
    // The balance is read after the gift instead of being assumed, so the price check holds
    // whatever the character owned before.
    const int64_t gold = me->info._gold;
    WaitForReplies();
    ui.Tap(Create("Btn_Create"));
    ui.Tap("Btn_TypeC_Confirm");
    game.RunSeconds(2);
    // The size is that of the packet's body: 4 bytes for the mark, then each text as a 2-byte
    // length with 2 bytes a character (6 for "RedOak", 16 for the introduction), then a byte each
    // for join type and policy. That makes 4 + 14 + 34 + 2 = 54. Changing a typed text means
    // changing its count here.
    std::vector<CPacket> founded =
        Heard(PacketType::protocol_C2S_Guild_Create_Recv, 4 + (2 + 2 * 6) + (2 + 2 * 16) + 1 + 1);
    ASSERT_EQ(founded.size(), 1u);
    EXPECT_EQ(Decode(C2S_Guild_Create_Recv, founded[0]),
              std::make_tuple(10203, std::string("RedOak"), std::string("We hunt at dawn."), uint8_t{1}, uint8_t{1}));
    // The price of 50,000 is checked twice, in the sandbox's character and in the game's own copy,
    // because the game learns of it only through a message.
    EXPECT_EQ(me->info._gold, gold - 50'000);
    EXPECT_EQ(MyCharacterInfo::Instance->GetGoldCount(), gold - 50'000);
    // A guild UID of -1 means no guild. The rest of the journey needs one, so the test stops here
    // if the founding failed.
    ASSERT_NE(MyCharacterInfo::Instance->_characterInfo._guildUID, -1);
    EXPECT_EQ(vosk::Guild::Instance->_memberType, kGuildMaster);
    EXPECT_EQ(GuildUI::Instance->CurrentTab(), GuildUI::kGuildTab_Info);

    // The master's management tab, with the rename ticket that founding gives.
    OpenTab(GuildUI::kGuildTab_Management);
    ASSERT_TRUE(GuildManagementUI::Instance->IsActive());
    EXPECT_EQ(ui.Text(Manage("Label_GuildName")), "RedOak");
    EXPECT_TRUE(Ui::IsShown(Manage("Btn_ChangeName")));
    EXPECT_TRUE(Ui::IsShown(Manage("Btn_ChangeName/Sprite_RedDot[0]")));
    EXPECT_TRUE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildManagement));
    EXPECT_EQ(ui.Text(Manage("SL_BtnDestroy")), GetText("PopUp_Title_GuildDisperse"));
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-management");

    // Saving what is already saved sends nothing; surrounding blanks are a change.
    heard.clear();
    // Nothing has been edited yet, so the page still equals the guild's saved settings and the
    // save ends in a notice instead of a request.
    WaitForReplies();
    ui.Tap(Manage("Btn_Save"));
    EXPECT_EQ(ui.Text("Lab_TypeA_Contents"), GetText("kGuild_InfoModify_SameInfo"));
    ui.Tap("Btn_TypeA_Confirm");
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Guild_InfoModify_Recv, 0).empty());
    ui.Type(Manage("Input_Notice"), " Raid at nine ");
    WaitForReplies();
    ui.Tap(Manage("Toggles_GuildJoinType[0]"));
    WaitForReplies();
    ui.Tap(Manage("Btn_Save"));
    game.RunSeconds(1);
    // The packet carries all four settings, including the introduction and the policy that were
    // not touched. The notice is 14 characters with its two outer blanks, so the body is 30 + 34 +
    // 2 = 66 bytes.
    std::vector<CPacket> edits =
        Heard(PacketType::protocol_C2S_Guild_InfoModify_Recv, (2 + 2 * 14) + (2 + 2 * 16) + 1 + 1);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(Decode(C2S_Guild_InfoModify_Recv, edits[0]),
              std::make_tuple(std::string(" Raid at nine "), std::string("We hunt at dawn."), uint8_t{0}, uint8_t{1}));
    EXPECT_EQ(TakeToasts(), GetText("kGuild_InfoModify_Success"));
    EXPECT_EQ(vosk::Guild::Instance->_guildInfo.guildNotice, " Raid at nine ");

    // The rename checks the name before it goes; a refusal of the server still counts the tickets.
    WaitForReplies();
    // "Red-Oak!" fails on its last character and "Redoakhall" on its length of ten. Both are
    // stopped in the game, so neither leaves a request behind.
    ui.Tap(Manage("Btn_ChangeName"));
    ui.Type("Input_TypeD", "Red-Oak!");
    ui.Tap("Btn_TypeD_Confirm");
    EXPECT_EQ(TakeToasts(), GetText("Guild_Create_GuildNameCantUse"));
    WaitForReplies();
    ui.Tap(Manage("Btn_ChangeName"));
    ui.Type("Input_TypeD", "Redoakhall");
    ui.Tap("Btn_TypeD_Confirm");
    EXPECT_EQ(TakeToasts(), GetText("kChange_GuildName_Result_GuildNameLongger"));
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Change_GuildName_Recv, 2 + 2 * 10).empty());
    WaitForReplies();
    ui.Tap(Manage("Btn_ChangeName"));
    // "Oakheart" passes the game's own checks, but the sandbox's sample guild already bears it, so
    // only the server can refuse it. That request is then cleared so that the successful one is
    // counted alone.
    ui.Type("Input_TypeD", "Oakheart");
    ui.Tap("Btn_TypeD_Confirm");
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kChange_GuildName_Result_AlreadSameGuildName"));
    heard.clear();
    WaitForReplies();
    ui.Tap(Manage("Btn_ChangeName"));
    ui.Type("Input_TypeD", "  Red-Oak  ");
    ui.Tap("Btn_TypeD_Confirm");
    game.RunSeconds(1);
    // The rename trims the blanks around the name, unlike the notice above, which keeps them.
    // Eleven typed characters become seven, so the body is 2 + 2 * 7 = 16 bytes.
    std::vector<CPacket> renames = Heard(PacketType::protocol_C2S_Change_GuildName_Recv, 2 + 2 * 7);
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_Change_GuildName_Recv, renames[0])), "Red-Oak");
    EXPECT_EQ(TakeToasts(), GetText("kChange_GuildName_Result_Success"));
    EXPECT_EQ(ui.Text(Manage("Label_GuildName")), "Red-Oak");
    // The name is held in several places: the label, and the character's own guild record checked
    // here. A rename has to reach both.
    EXPECT_EQ(MyCharacterInfo::Instance->_characterGuildInfo._guildName, "Red-Oak");
    // The last ticket is used: the button and its dot go.
    EXPECT_FALSE(Ui::IsShown(Manage("Btn_ChangeName")));
    EXPECT_FALSE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildManagement));

    // The mark's change: the selector opens at the guild's mark, the pop-up shows the price, the answer closes both.
    WaitForReplies();
    ui.Tap(Manage("Btn_MarkChange"));
    ASSERT_TRUE(GuildSelectMark::Instance->IsActive());
    EXPECT_FALSE(GuildManagementUI::Instance->IsActive());
    EXPECT_EQ(GuildSelectMark::Instance->SelectedMark(), 10203);
    // Only the last pair is changed. The background and colour stay as the selector opened with
    // them, so 10203 becomes 10207.
    ui.Tap(Select("Toggle_Mark[7]"));
    ui.Tap(Select("Btn_Confirm"));
    ASSERT_TRUE(PopupGuildMarkChange::Instance->IsActive());
    EXPECT_EQ(ui.Text("PopupGuildMarkChange/Label_Price"), "20,000");
    EXPECT_EQ(ui.LayoutFaults("PopupGuildMarkChange"), "");
    TakePictures(game, "guild-mark-change");
    heard.clear();
    // Confirming in the selector only brings up the price. The request is sent from this second
    // confirmation.
    ui.Tap("PopupGuildMarkChange/Btn_Confirm");
    game.RunSeconds(1);
    std::vector<CPacket> marks = Heard(PacketType::protocol_C2S_Guild_MarkModify_Recv, 4);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_Guild_MarkModify_Recv, marks[0])), 10207);
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Guild_MarkChangeComplete"));
    EXPECT_EQ(vosk::Guild::Instance->_guildInfo.guildmark, 10207);
    EXPECT_FALSE(PopupGuildMarkChange::Instance->IsActive());
    EXPECT_FALSE(GuildSelectMark::Instance->IsActive());
    EXPECT_TRUE(GuildManagementUI::Instance->IsActive());
    EXPECT_EQ(GuildManagementUI::Instance->ShownMark(), 10207);

    // Without the price the tab refuses before the selector opens.
    ASSERT_TRUE(sandbox::Pay(*me, kGoldTID, me->info._gold));
    // Taking the gold changes the sandbox's character. The character info is sent so that the
    // game's copy drops as well, since it is the game's own check that the next tap has to meet.
    me->Send(S2C_CharacterInfo_Send, me->info);
    game.RunFrames(3);
    WaitForReplies();
    ui.Tap(Manage("Btn_MarkChange"));
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Guild_NotEnoughPercellMarkChange"));
    EXPECT_FALSE(GuildSelectMark::Instance->IsActive());

    // Each refusal of a dissolution or a leave shows its own text; a code the game does not know shows nothing.
    const std::pair<int16_t, std::string_view> refusals[] = {{1, "kGuild_Destroy_NotGuildMaster"},
                                                             {2, "NotGuildMember"},
                                                             {4, "kGuild_Destroy_GuildRaidOpen"},
                                                             {7, "Msg_SiegeRull_ActionDeny"}};
    for (const auto& [code, key] : refusals) {
        // The answers are sent without a request before them, so each code can be tried without
        // bringing about the state that would cause it. None of them may alter the membership,
        // which the UID check after the loop confirms.
        me->Send(S2C_Guild_Destroy_Send, code);
        game.RunFrames(3);
        EXPECT_EQ(TakeToasts(), GetText(key)) << code;
    }
    // Destroy and leave have separate code tables. Neither 9 for a dissolution nor 3 for a leave
    // has a text, so both pass in silence, whereas a leave with 1 tells the master that he cannot
    // leave.
    me->Send(S2C_Guild_Destroy_Send, int16_t{9});
    me->Send(S2C_Guild_Leave_Send, int16_t{3});
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), "");
    me->Send(S2C_Guild_Leave_Send, int16_t{1});
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Leave_GuildMaster"));
    EXPECT_NE(MyCharacterInfo::Instance->_characterInfo._guildUID, -1);

    // The master dissolves; the guild is forgotten and the window shows the tabs of joining.
    heard.clear();
    WaitForReplies();
    ui.Tap(Manage("Btn_Destroy"));
    // The dissolution goes out only after this confirmation, as a packet without a body, hence the
    // size of 0 below.
    ui.Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_Destroy_Recv, 0).size(), 1u);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Destroy_Success"));
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._guildUID, -1);
    EXPECT_EQ(MyCharacterInfo::Instance->_characterGuildInfo._guildUID, -1);
    // The game's guild record goes back to its default state, so its UID is compared with that of
    // a fresh GuildInfo and not with a fixed number.
    EXPECT_EQ(vosk::Guild::Instance->_guildInfo.uid, GuildInfo{}.uid);
    EXPECT_TRUE(GuildUI::Instance->IsActive());
    EXPECT_EQ(GuildUI::Instance->CurrentTab(), GuildUI::kGuildTab_Recommend);
    // The sandbox is searched under the new name, since the rename replaced "RedOak". This shows
    // that the guild itself is gone and not just the player's tie to it.
    EXPECT_EQ(sandbox::FindGuildByName(director->world, "Red-Oak"), nullptr);
}

// A member reads the settings without editing them, and leaves; the sample guild is renamed and disbands around
// another member.
TEST_F(GuildManageJourney, AMemberSeesTheSettingsLeavesAndHearsOfARenameAndADisbanding) {
    // Join(1) makes the player an ordinary member of the sample guild, while the raid tests use
    // Join(2) for a manager.
    Join(1);
    OpenFromHud();
    OpenTab(GuildUI::kGuildTab_Management);
    ASSERT_TRUE(GuildManagementUI::Instance->IsActive());
    EXPECT_FALSE(Ui::IsShown(Manage("Btn_Save")));
    EXPECT_FALSE(Ui::IsShown(Manage("Btn_MarkChange")));
    EXPECT_FALSE(Ui::IsShown(Manage("Btn_ChangeName")));
    // One button serves two purposes: it dissolves for the master and leaves for everyone else.
    // Its label tells which, and the tap further down sends a leave request and no dissolution.
    EXPECT_EQ(ui.Text(Manage("SL_BtnDestroy")), GetText("Btn_Guild_Exit"));
    EXPECT_EQ(ui.Text(Manage("Label_GuildName")), "Oakheart");
    // The notice takes no touch from a member.
    EXPECT_FALSE(Ui::Find(Manage("Input_Notice"))->Get<HitBox>()->IsEnabled());
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-management-member");

    // The rename comes from the guild's side without any request by the player, so the stored
    // guild info has to follow the notice alone.
    director->GuildRenames("Oakroot");
    game.RunSeconds(1);
    EXPECT_EQ(vosk::Guild::Instance->_guildInfo.guildName, "Oakroot");

    heard.clear();
    WaitForReplies();
    ui.Tap(Manage("Btn_Destroy"));
    ui.Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_Leave_Recv, 0).size(), 1u);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Leave_Success"));
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._guildUID, -1);
    EXPECT_EQ(GuildUI::Instance->CurrentTab(), GuildUI::kGuildTab_Recommend);

    // A new membership asks again for what it asks once; the guild then disbands around the player.
    Join(1);
    director->GuildDisbands();
    game.RunSeconds(1);
    // Only a part of the text is matched, so that other toasts shown since the joining do not fail
    // the check.
    EXPECT_THAT(TakeToasts(), testing::HasSubstr(GetText("Guild_DestroyNotify")));
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._guildUID, -1);
}

// The raid window over the guild window: a member cannot open a raid, a manager opens one with a key, everyone
// enters; entering closes both windows.
TEST_F(GuildManageJourney, AManagerOpensARaidWithAKeyAndAMemberEntersIt) {
    Join(2);
    OpenFromHud();
    ASSERT_TRUE(Ui::IsShown("GuildUI/Btn_GuildRaid"));
    heard.clear();
    WaitForReplies();
    ui.Tap("GuildUI/Btn_GuildRaid");
    game.RunSeconds(1);
    ASSERT_TRUE(GuildRaidUI::Instance->IsActive());
    // Opening the window asks for the raid list exactly once. The record was cleared before the
    // tap so that earlier traffic does not count.
    EXPECT_EQ(Heard(PacketType::protocol_C2S_GuildRaid_Info_Recv, 0).size(), 1u);
    EXPECT_EQ(ui.Text("GuildRaidUI/Label_KeyCount"), GetText("SL_Raid_Key_Count", 2));
    // The panels are kept for the whole test and read again after later replies, which update them
    // in place.
    const auto& panels = GuildRaidUI::Instance->Panels();
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(ui.Text("GuildRaidUI/_guildRaidPanel[0]/Label_RaidName"), "Mossback Den");
    EXPECT_EQ(ui.Text("GuildRaidUI/_guildRaidPanel[0]/Label_Button"), GetText("SL_Raid_Create"));
    EXPECT_EQ(ui.Text("GuildRaidUI/_guildRaidPanel[1]/Label_LevelLimit"), GetText("SL_GuildLevelLimit", 5));
    EXPECT_EQ(ui.LayoutFaults("GuildRaidUI"), "");
    TakePictures(game, "guild-raid");

    // The second raid wants level 5; the guild is at 3.
    WaitForReplies();
    ui.Tap("GuildRaidUI/_guildRaidPanel[1]/Sprite_Button");
    EXPECT_EQ(TakeToasts(), GetText("kGuildRaid_Open_Result_LowGuildLevel"));
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_GuildRaid_Open_Recv, 4).empty());

    // Refreshing twice within a second asks once.
    WaitForReplies();
    heard.clear();
    // The handler is called directly so that both calls fall in the same moment, with no game time
    // between them.
    GuildRaidUI::Instance->OnClick_Refresh();
    GuildRaidUI::Instance->OnClick_Refresh();
    game.RunFrames(3);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_GuildRaid_Info_Recv, 0).size(), 1u);
    // This second lets the limit on refreshing run out, so that it cannot hold back the request
    // that follows the opening.
    game.RunSeconds(1);

    WaitForReplies();
    ui.Tap("GuildRaidUI/_guildRaidPanel[0]/Sprite_Button");
    game.RunSeconds(1);
    std::vector<CPacket> opens = Heard(PacketType::protocol_C2S_GuildRaid_Open_Recv, 4);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_GuildRaid_Open_Recv, opens[0])), 1);
    // Heard hands out a packet once: the refresh counted above is no longer in the record, so this
    // single request is the one that the opening caused.
    EXPECT_EQ(Heard(PacketType::protocol_C2S_GuildRaid_Info_Recv, 0).size(), 1u) << "the opening asks again";
    // The opening used one of the two keys. The count stays at 1 for the rest of the test, since
    // neither the refused opening nor the entering takes another.
    EXPECT_EQ(GuildRaidUI::Instance->KeyCount(), 1);
    EXPECT_EQ(panels[0]->Info()._raidState, kGuildRaidStateEnum_Open);
    EXPECT_EQ(ui.Text("GuildRaidUI/_guildRaidPanel[0]/Label_Button"), GetText("SL_Raid_Enter"));
    // No further list is asked for in this stretch; the time left is compared with its own value
    // two seconds earlier.
    const int64_t left = panels[0]->Info()._raidCloseTimeSeconds;
    game.RunSeconds(2);
    EXPECT_LT(panels[0]->Info()._raidCloseTimeSeconds, left) << "the open raid counts down";

    // Opening the open raid again is the server's refusal, after which the window asks again.
    ASSERT_TRUE(GuildRaidUI::Instance->KeyCount() > 0);
    GuildRaidUI::Instance->Send_GuildRaid_Open(1);
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kGuildRaid_Open_Result_AlreadyOpen"));

    heard.clear();
    WaitForReplies();
    ui.Tap("GuildRaidUI/_guildRaidPanel[0]/Sprite_Button");
    game.RunSeconds(3);
    std::vector<CPacket> joins = Heard(PacketType::protocol_C2S_GuildRaid_Join_Recv, 4);
    EXPECT_EQ(TakeToasts(), "");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_FALSE(GuildRaidUI::Instance->IsActive());
    EXPECT_FALSE(GuildUI::Instance->IsActive());
    // The guard turns an absent map into 0, which fails the comparison instead of dereferencing a
    // null pointer.
    EXPECT_EQ(me->map ? me->map->row.ID : 0, 8);

    // The boss falls: the raid is cleared, and no one opens or enters it again.
    sandbox::World& world = director->world;
    // The boss is looked for by the table row of raid 1 and only on the player's own map, so the
    // same NPC on another map is not picked.
    const auto boss = std::ranges::find_if(world.npcs, [&](const sandbox::Npc& npc) {
        return npc.map == me->map && npc.row->ID == world.data.Find<GuildRaidTableData>(1)->BossNPCTID;
    });
    // The iterator is dereferenced on the next line, so the search must have found something.
    ASSERT_NE(boss, world.npcs.end());
    sandbox::Hurt(world, *boss, 1'000'000'000, me);
    game.RunSeconds(1);
    // Entering the raid closed both windows. They are brought back by direct calls, and the raid
    // window then asks for the list that shows the raid as cleared.
    GuildUI::Instance->Show();
    WaitForReplies();
    GuildUI::Instance->OnClick_GuildRaid();
    game.RunSeconds(1);
    EXPECT_EQ(panels[0]->Info()._raidState, kGuildRaidStateEnum_Clear);
    EXPECT_TRUE(Ui::IsShown("GuildRaidUI/_guildRaidPanel[0]/Obj_Clear"));
    EXPECT_EQ(GuildRaidUI::Instance->KeyCount(), 1);
    // The request bypasses the panel in order to reach the server. Its refusal of a join shares
    // the text used for a refused opening.
    GuildRaidUI::Instance->Send_GuildRaid_Join(1);
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kGuildRaid_Open_Result_AlreadyClear"));
}

// For the same closed raid the button depends on the player's rank: a member gets "enter" and is
// told that the raid is closed, while a probationer gets "open".
TEST_F(GuildManageJourney, AMemberSeesTheRaidEnterButtonAndAProbationerTheOpeningOne) {
    Join(1);
    OpenFromHud();
    WaitForReplies();
    ui.Tap("GuildUI/Btn_GuildRaid");
    game.RunSeconds(1);
    EXPECT_EQ(ui.Text("GuildRaidUI/_guildRaidPanel[0]/Label_Button"), GetText("SL_Raid_Enter"));
    // Discards the toasts shown so far, so that the next check sees only what the tap on the panel
    // brings up.
    TakeToasts();
    WaitForReplies();
    ui.Tap("GuildRaidUI/_guildRaidPanel[0]/Sprite_Button");
    EXPECT_EQ(TakeToasts(), GetText("kGuildRaid_Join_Result_RaidClose"));
    // The raid window lies over the guild window and has to close along with it.
    ui.Tap("GuildUI/Btn_Close");
    EXPECT_FALSE(GuildRaidUI::Instance->IsActive());

    // A probationer is offered the opening, which the server refuses.
    vosk::Guild::Instance->_memberType = kGuildProbationMember;
    OpenFromHud();
    vosk::Guild::Instance->_memberType = kGuildProbationMember;
    WaitForReplies();
    ui.Tap("GuildUI/Btn_GuildRaid");
    game.RunSeconds(1);
    EXPECT_EQ(ui.Text("GuildRaidUI/_guildRaidPanel[0]/Label_Button"), GetText("SL_Raid_Create"));
}

// Replies about raids without a row, beyond the panels or with refusals the game has no text for.
TEST_F(GuildManageJourney, RaidRepliesShowOnlyWhatTheGameKnows) {
    Join(2);
    OpenFromHud();
    WaitForReplies();
    ui.Tap("GuildUI/Btn_GuildRaid");
    game.RunSeconds(1);
    const auto& panels = GuildRaidUI::Instance->Panels();
    // Entries fill the panels by their place in the list and not by raid ID. The first, 99, has no
    // table row and leaves panel 0 empty, raid 2 with state 2 makes panel 1 cleared, and raid 1 is
    // third with only two panels to go to, so it is dropped. The leading 0 is the key count.
    me->Send(S2C_GuildRaid_Info_Send, 0,
             std::vector<GuildRaidInfo>{{._raidTID = 99, ._raidState = 0, ._raidCloseTimeSeconds = 0},
                                        {._raidTID = 2, ._raidState = 2, ._raidCloseTimeSeconds = 0},
                                        {._raidTID = 1, ._raidState = 1, ._raidCloseTimeSeconds = 600}});
    game.RunSeconds(1);
    EXPECT_FALSE(Ui::IsShown("GuildRaidUI/_guildRaidPanel[0]/Content")) << "a raid without a row leaves it empty";
    EXPECT_EQ(panels[1]->Info()._raidState, kGuildRaidStateEnum_Clear);
    EXPECT_TRUE(Ui::IsShown("GuildRaidUI/_guildRaidPanel[1]/Obj_Clear"));
    EXPECT_EQ(ui.Text("GuildRaidUI/_guildRaidPanel[1]/Label_EntranceTime"),
              GetText("kGuildRaid_Open_Result_AlreadyClear"));
    EXPECT_EQ(ui.Text("GuildRaidUI/_guildRaidPanel[1]/Label_Button"), GetText("SL_Raid_Create"));
    // A cleared raid keeps the manager's "create" label, so it is the tap that has to refuse, and
    // it does so with the raid's state before the lack of keys.
    ui.Tap("GuildRaidUI/_guildRaidPanel[1]/Sprite_Button");
    EXPECT_EQ(TakeToasts(), GetText("kGuildRaid_Open_Result_AlreadyClear"));
    EXPECT_EQ(GuildRaidUI::Instance->KeyCount(), 0);
    // Without a key a manager's opening is greyed and refused before it goes.
    me->Send(S2C_GuildRaid_Info_Send, 0,
             std::vector<GuildRaidInfo>{{._raidTID = 1, ._raidState = 0, ._raidCloseTimeSeconds = 0}});
    // A shorter list with a known raid in first place fills panel 0 again, so the empty state does
    // not stick.
    game.RunSeconds(1);
    EXPECT_TRUE(Ui::IsShown("GuildRaidUI/_guildRaidPanel[0]/Content"));
    EXPECT_TRUE(Ui::Find("GuildRaidUI/_guildRaidPanel[0]/Sprite_Button")->Get<Sprite>()->IsGray());
    heard.clear();
    ui.Tap("GuildRaidUI/_guildRaidPanel[0]/Sprite_Button");
    EXPECT_EQ(TakeToasts(), GetText("kGuildRaid_Open_Result_NotEnoughKeyCount"));
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_GuildRaid_Open_Recv, 4).empty());

    // A refusal without a text of its own is an invalid access, whatever its code, and the window refreshes.
    for (const uint8_t code : {uint8_t{8}, uint8_t{42}}) {
        // Both steps are repeated for each code, so that the refresh counted in a round belongs to
        // that round's refusal.
        WaitForReplies();
        heard.clear();
        me->Send(S2C_GuildRaid_Open_Send, code);
        game.RunSeconds(1);
        EXPECT_EQ(TakeToasts(), GetText("InvalidAccess")) << int(code);
        EXPECT_EQ(Heard(PacketType::protocol_C2S_GuildRaid_Info_Recv, 0).size(), 1u) << int(code);
    }
    WaitForReplies();
    heard.clear();
    me->Send(S2C_GuildRaid_Join_Send, uint8_t{42});
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("InvalidAccess"));
    EXPECT_EQ(Heard(PacketType::protocol_C2S_GuildRaid_Info_Recv, 0).size(), 1u);
    // A refused join leaves the window open, unlike a successful one, which closes it.
    EXPECT_TRUE(GuildRaidUI::Instance->IsActive());
    WaitForReplies();
    heard.clear();
    me->Send(S2C_GuildRaid_Join_Send, uint8_t{5});
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("InvalidAccess"));
    EXPECT_EQ(Heard(PacketType::protocol_C2S_GuildRaid_Info_Recv, 0).size(), 1u);

    // A rename answer the game does not know shows nothing, yet its count of tickets is the server's.
    vosk::Guild::Instance->_guildInfo.changeNameTicket = 2;
    me->Send(S2C_Change_GuildName_Send, uint8_t{42}, uint8_t{3});
    game.RunSeconds(1);
    EXPECT_EQ(vosk::Guild::Instance->_guildInfo.changeNameTicket, 3);
    EXPECT_EQ(TakeToasts(), "");
    // Any refused edit of the settings is a manager's right that the player lacks.
    me->Send(S2C_Guild_InfoModify_Send, uint8_t{42});
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_InfoModify_NotGuildManager"));
    // Result 2 does have a text, and its count of 1 replaces the 3 from before, so a refusal can
    // lower the number too.
    me->Send(S2C_Change_GuildName_Send, uint8_t{2}, uint8_t{1});
    game.RunSeconds(1);
    EXPECT_EQ(vosk::Guild::Instance->_guildInfo.changeNameTicket, 1);
    EXPECT_EQ(TakeToasts(), GetText("kChange_GuildName_Result_NotGuildManager"));
}

// The guild's missions by group, claimed one by one and all at once; closing the window gives up their replies.
TEST_F(GuildManageJourney, AMemberClaimsGuildMissionsOneByOneAndAllAtOnce) {
    Join(1);
    MyCharacterInfo::Instance->Send_C2S_Mission_List();
    game.RunSeconds(1);
    // These counts complete all three missions: the first is claimed by itself below and the other
    // two together.
    director->SetMission(3001, 1);
    director->SetMission(3002, 10);
    director->SetMission(3003, 1);
    game.RunSeconds(1);
    OpenFromHud();
    OpenTab(GuildUI::kGuildTab_Quest);
    ASSERT_TRUE(GuildQuest::Instance->IsActive());
    ASSERT_EQ(GuildQuest::Instance->SideTabs().size(), 4u);
    ASSERT_EQ(GuildQuest::Instance->Rows().size(), 3u);
    EXPECT_TRUE(GuildQuest::Instance->SideTabs()[0].IsRedDotShown());
    EXPECT_TRUE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildQuest));
    ASSERT_NE(GuildQuest::Instance->Current(), nullptr);
    EXPECT_EQ(GuildQuest::Instance->Current()->ID, 3001);
    EXPECT_TRUE(Ui::IsShown("GuildUI/GuildQuest/Obj_GuildExp"));
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-quests");

    heard.clear();
    // The guild's experience is read from the sandbox before the claim, so the gain of 100 is
    // measured against whatever the sample guild starts with.
    const int64_t guildExp = sandbox::FindGuild(director->world, sandbox::kOakheart)->info.exp;
    ui.Tap("GuildUI/GuildQuest/Obj_BtnComplete");
    game.RunSeconds(1);
    std::vector<CPacket> one = Heard(PacketType::protocol_C2S_Mission_GetReward_Recv, 4);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_Mission_GetReward_Recv, one[0])), 3001);
    EXPECT_EQ(TakeToasts(), GetText("kMission_GetReward_Result_Success"));
    // The claimed row drops to the end of the three, index 2, which makes room for those that can
    // still be claimed.
    EXPECT_EQ(GuildQuest::Instance->Rows()[2].ClaimID(), 3001) << "a claimed mission goes last";
    EXPECT_EQ(sandbox::FindGuild(director->world, sandbox::kOakheart)->info.exp, guildExp + 100);

    // A mission without guild points shows no points.
    ui.Tap("GuildUI/GuildQuest/Obj_BtnAllComplete");
    game.RunSeconds(1);
    // Claiming all sends one request per mission. Two are left, because 3001 is already claimed
    // and its packet was handed out above.
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Mission_GetReward_Recv, 4).size(), 2u);
    TakeToasts();
    // With nothing left to claim, the button and the tab's red dot both disappear.
    EXPECT_FALSE(Ui::IsShown("GuildUI/GuildQuest/Obj_BtnAllComplete"));
    EXPECT_FALSE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildQuest));

    // The event group has no tip.
    ui.Tap("GuildUI/GuildQuest/Table_Side/Res_SideTab#3");
    EXPECT_EQ(ui.Text("GuildUI/GuildQuest/SL_Tip"), "");

    ui.Tap("GuildUI/Btn_Close");
    // The window listens for reward replies only while it is open. A handler left behind would
    // still be listed here after the closing.
    const std::vector<PacketType> handled = PacketManager::Instance->HandledTypes();
    EXPECT_EQ(std::ranges::count(handled, PacketType::protocol_S2C_Mission_GetReward_Recv), 0);
}

// The same text can pass or fail depending on trimming: " Oak" is refused when blanks are kept,
// while "  Oak  " passes as "Oak" when they are cut first.
TEST(GuildName, TakesLettersDigitsHyphensHangulAndIdeographsOnly) {
    // The first two fields go into the check and the last two are what it must give back. The
    // checked text is filled in for refused names as well, as "Red Oak" shows.
    struct Case {
        std::string_view typed;
        bool trims;
        bool usable;
        std::string_view checked;
    };
    const Case cases[] = {
        {"Red-Oak9", false, true, "Red-Oak9"},
        {"", false, true, ""},
        {"Red Oak", false, false, "Red Oak"},
        {"Red_Oak", false, false, "Red_Oak"},
        {"\xea\xb0\x80\xed\x9e\xa3", false, true, "\xea\xb0\x80\xed\x9e\xa3"},
        {"\xe4\xb8\x80\xe9\xbe\xa5", false, true, "\xe4\xb8\x80\xe9\xbe\xa5"},
        {"\xe3\x81\x82", false, false, "\xe3\x81\x82"},  // kana
        {"Oak\xf0\x9f\x98\x80", false, false, "Oak\xf0\x9f\x98\x80"},
        {"  Oak  ", true, true, "Oak"},
        {"   ", true, true, ""},
        {" Oak", false, false, " Oak"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps one case's result from passing as the next one's.
        std::string checked;
        EXPECT_EQ(IsUsableGuildName(c.typed, c.trims, checked), c.usable) << c.typed;
        EXPECT_EQ(checked, c.checked) << c.typed;
    }
}

}  // namespace
}  // namespace vosk::test
