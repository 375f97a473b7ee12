/*
 * Plays through the PVP window as a user would: open it, pick a history entry, pay for an action,
 * switch tabs and close. Open answers the requests for honour and history, and the tests then tap
 * rows and buttons by path and read the resulting labels, toasts and pop-ups. Three kinds of state
 * carry over between steps: the character data with its purse, the stored keys that remember which
 * entries were seen, and the red dots of the window and the menu. Reopening with a new list resets
 * the details, but not the keys or the honour dot.
 */
#include "combat/buffs/BuffTable.h"
#include "engine/text/Markup.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/ItemTable.h"
#include "items/slot/ItemSlotUI.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "social/pvp/PVPContentsUI.h"
#include "social/pvp/PVPHistoryUI.h"
#include "tests/items/ItemsFixture.h"
#include "tests/support/game/TableText.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Sprite.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Dot = PVPContentsUI::PVPRedDotType;
using Entries = std::vector<PVPHistoryInfo>;

// The first two are item table numbers. The last is a map number, which the search answer is
// expected to turn into the name Hollow Crypt.
constexpr int32_t kPowder = 7001, kHealingPotion = 10101, kCrypt = 3;

/// The PVP window in front of a scripted game server.
class PVPContents : public ItemsFixture {
protected:
    // By default the fight is a minute old and its action stays open for 600 seconds. The age is
    // subtracted from the present, so a negative one dates the fight in the future.
    static PVPHistoryInfo Entry(int64_t uid, uint8_t result, std::string name, int32_t seconds = 600,
                                int64_t age = 60) {
        return {._uid = uid,
                ._pvpTime = Clock::UnixSeconds() - age,
                ._pvpResult = result,
                ._targetNickname = std::move(name),
                ._targetHonor = 1'500,
                ._dropHonor = 40,
                ._additionalFeaturesSeconds = seconds};
    }

    /// Opens the window and answers its two requests.
    void Open(const Entries& entries) {
        // The order matters: the honour request is expected and answered before the list request.
        // Two frames then run before a test reads the rows. It may be called again while the
        // window is open, and the new list replaces the old.
        PVPContentsUI::Instance->Show();
        gameServer.Expect(PacketType::protocol_C2S_Honor_Info_Recv);
        gameServer.Reply(S2C_Honor_Info_Send, 1'200, 5);
        gameServer.Expect(PacketType::protocol_C2S_PVPHistory_List_Recv);
        gameServer.Reply(S2C_PVPHistory_List_Send, entries);
        game.RunFrames(2);
    }

    static PVPContentsUI& Window() { return *PVPContentsUI::Instance; }
    static PVPHistoryUI& History() { return Window().HistoryPanel(); }
    static std::string Row(int index, std::string_view part = {}) {
        // Without a part this is the path of the row itself, which is what a tap needs. Indexes
        // follow the order of the entries given to Open.
        const std::string row = fmt::format("PVPContentsUI/PvpHistory/_table/Res_PVPHistorySlotUI#{}", index);
        return part.empty() ? row : fmt::format("{}/{}", row, part);
    }
    static std::string Detail(std::string_view part) { return fmt::format("PVPContentsUI/PvpHistory/{}", part); }
    static bool Enabled(PVPHistoryUI::ButtonType button) { return History().IsButtonEnabled(button); }
    // The found object is used unchecked, so the slot must exist in the layout.
    static bool LostItemShown(int slot) {
        return !Ui::Find(Detail(fmt::format("_itemSlotUI[{}]", slot)))->Get<ItemSlotUI>()->IsEmpty();
    }
    // Searches the names of waiting messages, so a test can state that something was not sent,
    // which Expect cannot do.
    bool Asked(std::string_view name) {
        const std::vector<std::string> pending = gameServer.Pending();
        return std::ranges::find(pending, name) != pending.end();
    }
    // One key for each history entry, under the entry's uid. Its value is the uid of the character
    // who saw it, so characters sharing the settings can be told apart.
    static std::string SeenKey(int64_t uid) { return fmt::format("PvP_Contents_uid{}", uid); }
    static std::string MyUID() { return std::to_string(MyCharacterInfo::Instance->GetCharacterUID()); }
    // Writes straight into the character data, where the paid actions find what the player can
    // afford.
    static void SetPurse(int64_t gold, int64_t ruby) {
        MyCharacterInfo::Instance->_characterInfo._gold = gold;
        MyCharacterInfo::Instance->_characterInfo._ruby = ruby;
    }
    /// Confirms the payment pop-up that a button opened.
    void Pay(std::string_view button) {
        // Checks nothing itself: whether a request or a refusal follows depends on the purse, and
        // the caller looks for it.
        ui.Tap(Detail(button));
        ui.Tap("Btn_TypeC_Confirm");
    }
};

TEST_F(PVPContents, AnEntryShowsItsDetailsAndOffersItsOwnActionForItsTime) {
    SetPurse(0, 0);
    // Taking [ff0000] out of the middle of the second name leaves [ff0000]Cid, which is markup
    // again. Stripping must therefore go on until nothing is left to strip. The third entry has a
    // result that is neither a kill nor a death.
    Open({Entry(11, kPVPHistory_Kill, "[ff0000]Ev[-]il"), Entry(12, kPVPHistory_Dead, "[[ff0000]ff0000]Cid"),
          Entry(13, 7, "Odd", 600)});
    ASSERT_EQ(History().SlotCount(), 3u);
    EXPECT_EQ(Window().ShownTab(), PVPContentsUI::TabType::History);
    EXPECT_FALSE(ui.IsShown(Detail("SL_EmptyHistory")));
    EXPECT_EQ(ui.Text(Row(0, "Label_PVPTarget")), "Evil") << "a player's name carries no markup";
    EXPECT_EQ(ui.Text(Row(1, "Label_PVPTarget")), "Cid") << "not even markup built to survive one pass";
    EXPECT_EQ(ui.Text(Row(0, "Label_PVPTime")),
              SystemUtil::DateTimeString(Clock::UnixSeconds() - 60, PVPHistorySlotUI::TimeFormat));
    EXPECT_EQ(ui.Text(Row(2, "Label_PVPResult")), "") << "an unknown result leaves the label";
    // No row is selected yet, so neither action has an entry to work on.
    EXPECT_FALSE(Enabled(PVPHistoryUI::kMock));
    EXPECT_FALSE(Enabled(PVPHistoryUI::kLocation));

    // A kill: the player attacked, and may mock.
    ui.Tap(Row(0));
    EXPECT_TRUE(ui.IsShown(Row(0, "Obj_Selected")));
    EXPECT_EQ(ui.Text(Detail("Label_Attacker_Name")), MyCharacterInfo::Instance->GetNickname());
    EXPECT_EQ(ui.Text(Detail("Label_Victim_Name")), "Evil");
    // Both figures come from the entry: _targetHonor is shown under the attacker and _dropHonor
    // under the victim.
    EXPECT_EQ(ui.Text(Detail("Label_Attacker_Honor")), "1,500");
    EXPECT_EQ(ui.Text(Detail("Label_Victim_Honor")), "40");
    EXPECT_TRUE(Enabled(PVPHistoryUI::kMock));
    EXPECT_FALSE(Enabled(PVPHistoryUI::kLocation));
    EXPECT_EQ(ui.Text(Detail("Label_Time")), SystemUtil::TimeString(600));

    // A death: the other attacked, and the player may look for them.
    ui.Tap(Row(1));
    // Selecting a row takes the mark off the one before.
    EXPECT_FALSE(ui.IsShown(Row(0, "Obj_Selected")));
    EXPECT_EQ(ui.Text(Detail("Label_Attacker_Name")), "Cid");
    EXPECT_EQ(ui.Text(Detail("Label_Victim_Name")), MyCharacterInfo::Instance->GetNickname());
    EXPECT_FALSE(Enabled(PVPHistoryUI::kMock));
    EXPECT_TRUE(Enabled(PVPHistoryUI::kLocation));

    // An unknown result leaves the details and both buttons as they were, and the time runs.
    ui.Tap(Row(2));
    // Cid is left over from the row tapped before, and so is the open location button; only the
    // time belongs to the new selection.
    EXPECT_EQ(ui.Text(Detail("Label_Attacker_Name")), "Cid");
    EXPECT_FALSE(Enabled(PVPHistoryUI::kMock));
    EXPECT_TRUE(Enabled(PVPHistoryUI::kLocation));
    EXPECT_EQ(ui.Text(Detail("Label_Time")), SystemUtil::TimeString(600));

    // The time counts from the list's arrival, and at its end both buttons close.
    ui.Tap(Row(1));
    // 600 seconds less 300 leaves 300 on the label.
    game.RunSeconds(300);
    EXPECT_EQ(ui.Text(Detail("Label_Time")), SystemUtil::TimeString(300));
    // 601 seconds have now passed, one more than the entry allows, and the button closes without a
    // tap.
    game.RunSeconds(301);
    EXPECT_FALSE(Enabled(PVPHistoryUI::kLocation));
    EXPECT_EQ(ui.Text(Detail("Label_Time")), GetText("SL_EndTime"));
    // Brings the total to 700. The kill was not selected while its time ran out, so this shows
    // that the time runs for unselected entries too.
    game.RunSeconds(99);
    ui.Tap(Row(0));
    EXPECT_FALSE(Enabled(PVPHistoryUI::kMock)) << "700 seconds after the list came";
    EXPECT_EQ(ui.Text(Detail("Label_Time")), GetText("SL_EndTime"));
    ui.Tap(Detail("Sprite_BtnMock[0]"));
    EXPECT_FALSE(ui.IsShown("Btn_TypeC_Confirm")) << "a closed button asks nothing";
    EXPECT_EQ(ui.LayoutFaults("PVPContentsUI"), "");
}

TEST_F(PVPContents, LostItemsFillTheirSlotsAndAnEmptyHistorySaysSo) {
    PVPHistoryInfo robbed = Entry(21, kPVPHistory_Dead, "Bo");
    // The zero in the middle must leave its slot empty without moving the potion up: it stays in
    // slot 2.
    robbed._dropItemTID = {kPowder, 0, kHealingPotion};
    Open({robbed});
    ui.Tap(Row(0));
    EXPECT_TRUE(LostItemShown(0));
    EXPECT_FALSE(LostItemShown(1));
    EXPECT_TRUE(LostItemShown(2));
    EXPECT_EQ(Ui::Find(Detail("_itemSlotUI[2]"))->Get<ItemSlotUI>()->_item->TableID(), kHealingPotion);

    // Opened again without closing, so the selection and its items are still there to be cleared.
    Open({});
    EXPECT_TRUE(ui.IsShown(Detail("SL_EmptyHistory")));
    EXPECT_FALSE(LostItemShown(0)) << "the details start afresh";
    EXPECT_EQ(ui.Text(Detail("Label_Attacker_Name")), "");
    EXPECT_EQ(ui.LayoutFaults("PVPContentsUI"), "");
}

TEST_F(PVPContents, PaidActionsCheckThePurseAndEachAnswerIsShown) {
    // An empty purse comes first, so that the refusal is seen before any message has gone out.
    SetPurse(0, 0);
    Open({Entry(31, kPVPHistory_Kill, "Ann"), Entry(32, kPVPHistory_Dead, "Bo")});
    ui.Tap(Row(0));
    Pay("Sprite_BtnMock[0]");
    EXPECT_EQ(TakeToasts(), GetText("kPVP_History_Ridicule_Result_NotEnoughCostItem"));
    // The client refuses by itself, after the confirm, and the server hears nothing.
    EXPECT_FALSE(Asked("C2S_PVP_History_Ridicule"));

    // Enough for both actions, which the window prices at 1,000 and 5.
    SetPurse(10'000, 10);
    Pay("Sprite_BtnMock[0]");
    // The request carries the uid of the selected entry and nothing else.
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_PVP_History_Ridicule)), std::tuple(int64_t{31}));
    // Code 4 has the not-found text, and codes without a text of their own, here 5 and 200, fall
    // back to it.
    const std::pair<uint8_t, const char*> mockAnswers[] = {
        {1, "kPVP_History_Ridicule_Result_AlreadyUse"},        {2, "kPVP_History_Ridicule_Result_TimeOver"},
        {3, "kPVP_History_Ridicule_Result_NotEnoughCostItem"}, {4, "kPVP_History_Ridicule_Result_NotFoundHistory"},
        {5, "kPVP_History_Ridicule_Result_NotFoundHistory"},   {200, "kPVP_History_Ridicule_Result_NotFoundHistory"}};
    for (const auto& [result, key] : mockAnswers) {
        gameServer.Push(S2C_PVP_History_Ridicule_Send, result, 31);
        EXPECT_EQ(TakeToasts(), GetText(key)) << int{result};
        // A refusal does not use up the action, so the next code in the table meets an open button
        // again.
        EXPECT_TRUE(Enabled(PVPHistoryUI::kMock)) << int{result};
    }
    // Success about an entry that is not listed changes nothing.
    gameServer.Push(S2C_PVP_History_Ridicule_Send, 0, 99);
    EXPECT_EQ(TakeToasts(), "");
    EXPECT_TRUE(Enabled(PVPHistoryUI::kMock));
    // Success ends the entry's time at once, although hardly any of its 600 seconds have passed.
    // The label and the button follow from that, and the toast names the target.
    gameServer.Push(S2C_PVP_History_Ridicule_Send, 0, 31);
    EXPECT_EQ(TakeToasts(), GetText("kPVP_History_Ridicule_Result_Success", "Ann"));
    EXPECT_FALSE(Enabled(PVPHistoryUI::kMock));
    EXPECT_EQ(ui.Text(Detail("Label_Time")), GetText("SL_EndTime"));

    ui.Tap(Row(1));
    Pay("Sprite_BtnLocation[0]");
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_PVP_History_LocationCheck)), std::tuple(int64_t{32}));
    // The codes match those of mocking up to 4. Here 5 has its own text, for an attacker who has
    // logged out, and 6 takes the fallback.
    const std::pair<uint8_t, const char*> searchAnswers[] = {
        {1, "kPVP_History_Ridicule_Result_AlreadyUse"},        {2, "kPVP_History_Ridicule_Result_TimeOver"},
        {3, "kPVP_History_Ridicule_Result_NotEnoughCostItem"}, {4, "kPVP_History_Ridicule_Result_NotFoundHistory"},
        {5, "kPVP_History_LocationCheck_AttackerLogout"},      {6, "kPVP_History_Ridicule_Result_NotFoundHistory"}};
    for (const auto& [result, key] : searchAnswers) {
        // The map and the uid are both valid, so nothing but the result code can cause the
        // refusal.
        gameServer.Push(S2C_PVP_History_LocationCheck_Send, result, kCrypt, 32);
        EXPECT_EQ(TakeToasts(), GetText(key)) << int{result};
        EXPECT_TRUE(Enabled(PVPHistoryUI::kLocation)) << int{result};
    }
    // A success for an entry that is not listed opens no pop-up and leaves the selected entry's
    // action unspent.
    gameServer.Push(S2C_PVP_History_LocationCheck_Send, 0, kCrypt, 99);
    EXPECT_FALSE(ui.IsShown("Btn_TypeA_Confirm"));
    EXPECT_TRUE(Enabled(PVPHistoryUI::kLocation));
    // A map that is not known is not told; the search is spent all the same.
    gameServer.Push(S2C_PVP_History_LocationCheck_Send, 0, 4242, 32);
    EXPECT_EQ(TakeToasts(), GetText("kPVP_History_Ridicule_Result_NotFoundHistory"));
    EXPECT_FALSE(Enabled(PVPHistoryUI::kLocation));

    // A new list brings new time, so the search spent above can be paid for again.
    Open({Entry(31, kPVPHistory_Kill, "Ann"), Entry(32, kPVPHistory_Dead, "Bo")});
    ui.Tap(Row(1));
    Pay("Sprite_BtnLocation[0]");
    gameServer.Expect(VOSK_MESSAGE(C2S_PVP_History_LocationCheck));
    gameServer.Reply(S2C_PVP_History_LocationCheck_Send, 0, kCrypt, 32);
    game.RunFrames(2);
    // This answer comes in a pop-up, not a toast. The expected text is stripped because the label
    // is read without markup.
    EXPECT_EQ(ui.Text("Lab_TypeA_Contents"),
              StripMarkup(GetText("kPVP_History_LocationCheck_Result_Success", "Bo", "Hollow Crypt")));
    EXPECT_FALSE(Enabled(PVPHistoryUI::kLocation));
}

// An entry is fresh while it is less than about a day old and its key does not hold the player's
// uid. The test covers a fresh entry, and old ones with the player's key, with no key and with
// someone else's key.
TEST_F(PVPContents, FreshEntriesAreMarkedOnceAndOldOnesLetGoOfTheirMark) {
    constexpr int64_t kDay = 86'400;
    // Planted before the window opens, since the keys are sorted out when the list arrives.
    Settings::SetString(SeenKey(42), MyUID());
    Settings::SetString(SeenKey(44), "777");
    // The first entry is 60 seconds old, the others 172,800, well past the day after which an
    // entry counts as old.
    const Entries entries = {Entry(41, kPVPHistory_Kill, "Ann"), Entry(42, kPVPHistory_Dead, "Bo", 0, 2 * kDay),
                             Entry(43, kPVPHistory_Dead, "Cid", 0, 2 * kDay),
                             Entry(44, kPVPHistory_Dead, "Dee", 0, 2 * kDay)};
    Open(entries);
    EXPECT_TRUE(ui.IsShown(Row(0, "Sprite_RedDot")));
    // Showing the mark also stores the key, and that key is what keeps the mark away next time.
    EXPECT_EQ(Settings::GetString(SeenKey(41)), MyUID());
    EXPECT_TRUE(Window().IsRedDotShown(Dot::History));
    EXPECT_FALSE(Settings::HasKey(SeenKey(42))) << "the player's own old key goes";
    EXPECT_FALSE(Settings::HasKey(SeenKey(43))) << "nothing is stored for an old entry";
    EXPECT_EQ(Settings::GetString(SeenKey(44)), "777") << "another character's stays";
    EXPECT_FALSE(ui.IsShown(Row(1, "Sprite_RedDot")));

    // Seen once, the entry is not marked again; leaving the seen history clears the window's dot.
    ui.Tap("PVPContentsUI/Btn_Close");
    EXPECT_FALSE(Window().IsRedDotShown(Dot::History));
    // The same list again: entry 41 is still fresh by age, but its key now holds the player's uid,
    // so neither the row nor the window is marked.
    Open(entries);
    EXPECT_FALSE(ui.IsShown(Row(0, "Sprite_RedDot")));
    EXPECT_FALSE(Window().IsRedDotShown(Dot::History));
}

TEST_F(PVPContents, TheDotsLightTheMenuDotUntilTheLastGoesOut) {
    // A function, not a value, because the menu dot is asked again after each step.
    const auto menuDot = [] { return MainUI::Instance->IsRedDotShown(MenuRedDotType::kPVP); };
    // The second number becomes the new honour total, as the check of 130 below shows.
    gameServer.Push(S2C_Honor_Modify_Send, 30, 130);
    EXPECT_TRUE(Window().IsRedDotShown(Dot::Honor)) << "the character data lights it while the window is closed";
    EXPECT_EQ(MyCharacterInfo::Instance->HonorPoint, 130);
    EXPECT_TRUE(menuDot());
    // Clears any messages so far; their wording is not the subject here.
    TakeToasts();

    // Both lit; the history is seen and left: its dot goes, the honour dot and the menu's stay.
    gameServer.Push(S2C_RedDot_Pvp_History_Send);
    Open({});
    // Sprite 0 is the history dot and sprite 1 the honour dot.
    EXPECT_TRUE(ui.IsShown("PVPContentsUI/Sprite_RedDot[0]"));
    EXPECT_TRUE(ui.IsShown("PVPContentsUI/Sprite_RedDot[1]"));
    ui.Tap("PVPContentsUI/Btn_Close");
    EXPECT_FALSE(Window().IsRedDotShown(Dot::History));
    EXPECT_TRUE(Window().IsRedDotShown(Dot::Honor));
    EXPECT_TRUE(menuDot());

    // A new entry while another tab shows lights the history dot until the window closes.
    Open({});
    ui.Tap("PVPContentsUI/Tab_Type[2]");
    EXPECT_EQ(Window().ShownTab(), PVPContentsUI::TabType::Ranking);
    gameServer.Push(S2C_RedDot_Pvp_History_Send);
    EXPECT_TRUE(ui.IsShown("PVPContentsUI/Sprite_RedDot[0]"));
    // This would hold without the new entry as well, since the honour dot has been lit from the
    // start.
    EXPECT_TRUE(menuDot());
    // Closing clears the history dot even though the ranking tab is the one showing.
    ui.Tap("PVPContentsUI/Btn_Close");
    EXPECT_FALSE(Window().IsRedDotShown(Dot::History));

    // The window opens on the history again, whatever tab it closed on.
    Open({});
    EXPECT_EQ(Window().ShownTab(), PVPContentsUI::TabType::History);
    EXPECT_TRUE(ui.IsShown("PVPContentsUI/PvpHistory"));
    // Opening and closing never put this dot out, so it is hidden directly. It is the last one
    // lit, and the menu dot must go with it.
    Window().HideRedDot(Dot::Honor);
    EXPECT_FALSE(menuDot()) << "the last dot out";
    // One value at the end of the range and one below zero. With all dots dark, a wrongly accepted
    // value would light the menu.
    Window().ShowRedDot(Dot::End);
    Window().ShowRedDot(static_cast<Dot>(-7));
    EXPECT_FALSE(menuDot()) << "dots that do not exist are ignored";
}

TEST_F(PVPContents, TheWindowNamesItsPartsAndPricesAndEachRowTheOthersGuild) {
    constexpr int64_t kDay = 86'400;
    PVPHistoryInfo guilded = Entry(51, kPVPHistory_Kill, "Ann");
    // Guild names are stripped of markup like player names, so the row is expected to show Oak.
    guilded._guildName = "Oak[-]";
    guilded._guildMark = 1;
    // Stored in advance so that its removal can be seen below.
    Settings::SetString(SeenKey(52), MyUID());
    // An age of minus two days dates the second fight 172,800 seconds ahead. The third has the
    // default age and no guild.
    Open({guilded, Entry(52, kPVPHistory_Dead, "Bo", 0, -2 * kDay), Entry(53, kPVPHistory_Dead, "Cid")});
    EXPECT_EQ(ui.Text("PVPContentsUI/SL_Title"), "PVP");
    EXPECT_EQ(ui.Text("PVPContentsUI/Label_Tab_History[0]"), GetText("Pvp_MainTab_History"));
    EXPECT_EQ(ui.Text("PVPContentsUI/Label_Tab_Fame[0]"), GetText("Pvp_MainTab_Fame"));
    EXPECT_EQ(ui.Text("PVPContentsUI/Label_Tab_RankingFame[0]"), GetText("Pvp_MainTab_FameRank"));

    // Each price as an amount, beside the icon of what it is paid in.
    EXPECT_EQ(ui.Text(Detail("SL_BtnMockCost")), "1,000");
    EXPECT_EQ(ui.Text(Detail("SL_BtnLocationCost")), "5");
    // The icon is compared with the item table's own entry, so the sprite must follow the table if
    // an icon changes there.
    for (const auto& [sprite, tid] : {std::pair("Sprite_BtnMock[1]", 1001), {"Sprite_BtnLocation[1]", 1101}}) {
        EXPECT_EQ(Ui::Find(Detail(sprite))->Get<Sprite>()->SpriteName(), ItemTable::GetProperty(tid)->IconID) << sprite;
    }

    // The other character's guild, with its mark; without one, the no-guild text and no mark.
    EXPECT_EQ(ui.Text(Row(0, "Label_GuildName")), "Oak");
    EXPECT_TRUE(ui.IsShown(Row(0, "Sprite_GuildMark")));
    EXPECT_EQ(ui.Text(Row(2, "Label_GuildName")), GetText("Rank_Guild_NoGuild"));
    EXPECT_FALSE(ui.IsShown(Row(2, "Sprite_GuildMark")));

    // A fight dated more than a day ahead is old too: its key goes and it bears no mark.
    EXPECT_FALSE(Settings::HasKey(SeenKey(52)));
    EXPECT_FALSE(ui.IsShown(Row(1, "Sprite_RedDot")));
    // The counterpart to the row above: a minute old and without a key, this entry is marked.
    EXPECT_TRUE(ui.IsShown(Row(2, "Sprite_RedDot")));
}

TEST_F(PVPContents, TheBuffTooltipShowsABuffThatHasARow) {
    Open({});
    // The unknown buff comes first, while the tooltip is still closed; after a valid one, an open
    // tooltip would prove nothing.
    Window().ShowBuffTooltip(424242);
    EXPECT_FALSE(ui.IsShown("PVPContentsUI/Obj_PopupBuff")) << "no row, no tooltip";
    Window().ShowBuffTooltip(1);
    // The checks below read inside the tooltip, so the test stops here if it did not open.
    ASSERT_TRUE(ui.IsShown("PVPContentsUI/Obj_PopupBuff"));
    EXPECT_EQ(ui.Text("PVPContentsUI/Obj_PopupBuff/Label_BuffName"), StripMarkup(BuffTable::GetProperty(1)->Name));
    // Asks only that there is some text, so the description may change freely.
    EXPECT_FALSE(ui.Text("PVPContentsUI/Obj_PopupBuff/Label_BuffInfo").empty());
    EXPECT_EQ(ui.LayoutFaults("PVPContentsUI/Obj_PopupBuff"), "");
    SavePicture("pvp-buff");
    ui.Tap("PVPContentsUI/Obj_PopupBuff/Btn_CloseBuff");
    EXPECT_FALSE(ui.IsShown("PVPContentsUI/Obj_PopupBuff"));
}

}  // namespace
}  // namespace vosk::test
