/*
 * Pushes world notices about found and enchanted items, and compares the banner with the newest
 * chat line, since a notice has to appear in both. The expected texts are built from the same
 * tables the game uses, with markup stripped on either side. Packets that name unknown kinds or
 * rows must add no line, and the banner has to disappear by itself after a while.
 */
#include "engine/text/Markup.h"
#include "items/data/ItemTable.h"
#include "social/chat/ChatSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "social/chat/WorldNotifyUI.h"
#include "tests/items/ItemsFixture.h"
#include "ui/shared/Messages.h"
#include "wire/SocialMessages.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using WorldNotifyTest = ItemsFixture;

constexpr int32_t kHealingPotion = 10101, kStarterKit = 10401, kTown = 1, kNoMap = 99;

std::string Name(int32_t tid) { return ItemTable::GetProperty(tid)->GetName(); }

// A hidden banner reads as empty, so one comparison covers both its text and whether it shows.
std::string Banner() { return Ui::IsShown("WorldNotifyUI/Obj_Msg") ? StripMarkup(Ui::Text("Label_Msg")) : ""; }

std::string LastChatLine() {
    const auto& lines = ChattingUI::Instance->Lines();
    // An empty history gives an empty string, as back() must not be called on it.
    return lines.empty() ? "" : StripMarkup(lines.back().text);
}

TEST_F(WorldNotifyTest, EachKindOfFindIsAnnouncedAndCopiedIntoTheChat) {
    const std::string potion = Name(kHealingPotion);
    // The meaning of `mapID` depends on the kind: a map for kind 1, the opened box's item for kind
    // 3, and 0 in the cases that do not use it.
    struct Case {
        std::string nickname;
        uint8_t type;
        int32_t mapID;
        std::string shown;
    };
    const Case cases[] = {
        {"Bo", 0, 0, GetText("kItemGetTypeEnum_None", "Bo", potion)},
        {"", 1, kTown,
         GetText("kItemGetTypeEnum_Filed", GetText("Setting_SoundNoti_Noti_AnonymousNickName"), potion, "Hearthvale")},
        {"Bo", 2, 0, GetText("kItemGetTypeEnum_ItemCreate", "Bo", potion)},
        {"Bo", 3, kStarterKit, GetText("kItemGetTypeEnum_Box", "Bo", potion, Name(kStarterKit))},
        {"Bo", 5, 0, GetText("kItemGetTypeEnum_GemRankUp", "Bo", potion)},
    };
    for (const Case& c : cases) {
        gameServer.Push(S2C_WorldNotify_Item_Get_Send, c.nickname, c.type, kHealingPotion, c.mapID);
        game.RunFrames(2);
        // The kind is printed as an int, because a uint8_t would come out as a character.
        EXPECT_EQ(Banner(), StripMarkup(c.shown)) << int(c.type);
        EXPECT_EQ(LastChatLine(), StripMarkup(c.shown)) << int(c.type);
    }
    EXPECT_EQ(ui.LayoutFaults("WorldNotifyUI"), "");
    SavePicture("world-notice");

    // Unknown kinds and rows show nothing, and leave the notice that shows alone.
    const size_t lines = ChattingUI::Instance->Lines().size();
    // Each entry fails in one way: a map without a row, a box that is no known item, a kind that
    // does not exist, and an unknown item under two kinds.
    const std::tuple<uint8_t, int32_t, int32_t> nothing[] = {
        {1, kHealingPotion, kNoMap}, {3, kHealingPotion, 5}, {10, kHealingPotion, 0}, {0, 999'999, 0}, {4, 999'999, 0}};
    for (const auto& [type, item, map] : nothing) {
        gameServer.Push(S2C_WorldNotify_Item_Get_Send, "Bo", type, item, map);
    }
    gameServer.Push(S2C_WorldNotify_Item_Enchant_Send, "Bo", 999'999);
    game.RunFrames(2);
    EXPECT_EQ(ChattingUI::Instance->Lines().size(), lines);

    gameServer.Push(S2C_WorldNotify_Item_Enchant_Send, "Cy", kHealingPotion);
    game.RunFrames(2);
    EXPECT_EQ(Banner(), StripMarkup(GetText("Msg_Item_Enchant_Success", "Cy", potion)));
    // The two waits close in on the 7 s a notice stays: it must still show after 6.5 s and be gone
    // a second later. The time counts from the enchant notice, the last one shown.
    game.RunSeconds(6.5);
    EXPECT_FALSE(Banner().empty());
    game.RunSeconds(1);
    EXPECT_EQ(Banner(), "") << "7 s after the last notice";
}

}  // namespace
}  // namespace vosk::test
