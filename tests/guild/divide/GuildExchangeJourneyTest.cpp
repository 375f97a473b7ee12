#include "guild/core/GuildUI.h"
#include "guild/divide/GuildDivideRegist.h"
#include "guild/divide/GuildDivideRegistWindowUI.h"
#include "guild/divide/GuildDivideTrade.h"
#include "guild/divide/GuildDivideUI.h"
#include "guild/divide/GuildExchangeSlot.h"
#include "items/counter/ItemShelf.h"
#include "items/data/Currencies.h"
#include "items/slot/ItemSlotUI.h"
#include "platform/Window.h"
#include "sandbox/Accounts.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Guild.h"
#include "sandbox/rules/GuildExchange.h"
#include "sandbox/rules/Mail.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "trade/exchange/ItemExchangeSellRegistWindowUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "wire/ConnectionEnums.h"
#include "wire/ConnectionMessages.h"
#include "wire/GuildContentMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Tab = GuildDivideUI::GuildDivideTab;

/// A member of the sandbox's sample guild at the divide tab of its guild window, whose game requests the test reads
/// as the sandbox got them.
class GuildExchangeJourney : public SandboxGameTest {
protected:
    void SetUp() override {
        HearGameRequests(heard);
        EnterWorld();
        PutQuestsAside();
        director.emplace(game.GetSandbox());
        me = &director->player;
        director->SetLevel(20);
        game.RunSeconds(1);
    }

    void Join(uint8_t grade) {
        director->JoinGuild(grade);
        ASSERT_TRUE(game.RunUntil([] { return MyCharacterInfo::Instance->_characterInfo._guildUID != -1; }));
        director->SetGuildLevel(5);
        game.RunSeconds(2);
    }

    void OpenDivide() {
        if (!Ui::IsShown("Obj_ExtendMenu/Btn_Guild")) Tap("Btn_ExtendMenu");
        Tap("Obj_ExtendMenu/Btn_Guild");
        game.RunSeconds(1);
        Tap(fmt::format("GuildUI/Toggle_Tab[{}]", static_cast<int>(GuildUI::kGuildTab_Devide)));
        game.RunSeconds(1);
    }

    void OpenSubTab(Tab tab) {
        Tap(fmt::format("GuildDivideUI/Toggle_Tab[{}]", static_cast<int>(tab)));
        game.RunSeconds(1);
    }

    void Tap(const std::string& target) {
        WaitForReplies();
        ui.Tap(target);
    }

    /// The game requests of that type not taken yet, each checked to carry `bodySize` bytes; they are taken.
    std::vector<CPacket> Heard(PacketType type, size_t bodySize) {
        std::vector<CPacket> found, others;
        for (CPacket& packet : std::exchange(heard, {})) {
            if (packet.getType() != type) {
                others.push_back(std::move(packet));
                continue;
            }
            EXPECT_EQ(packet.getSize(), CPacket::_headerSize + bodySize) << static_cast<int>(type);
            found.push_back(std::move(packet));
        }
        heard = std::move(others);
        return found;
    }

    template <class... Fields>
    std::tuple<Fields...> Sent(PacketType type, void (*reader)(CPacket&, Fields&...), size_t bodySize) {
        std::vector<CPacket> found = Heard(type, bodySize);
        EXPECT_EQ(found.size(), 1u) << static_cast<int>(type);
        if (found.empty()) return {};
        return Decode(reader, found[0]);
    }

    size_t ListRequests() { return Heard(PacketType::protocol_C2S_GuildItem_Exchange_ListInfo_Recv, 0).size(); }

    std::string TakeToasts() {
        const std::string text = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
        if (!text.empty()) game.RunSeconds(2.2);
        return text;
    }

    void TakePictures(std::string_view name) {
        SavePicture(name);
        Screen::SetSize(960, 720);
        game.RunFrames(2);
        SavePicture(fmt::format("{}-4x3", name));
        Screen::SetSize(1280, 720);
        game.RunFrames(2);
    }

    sandbox::StoredGuild& Oakheart() { return *sandbox::FindGuild(director->world, sandbox::kOakheart); }

    static GuildDivideUI& Host() { return *GuildDivideUI::Instance; }

    std::vector<CPacket> heard;
    std::optional<sandbox::Director> director;
    sandbox::Player* me = nullptr;
};

// The first showing opens the buy tab; each showing asks again, a normal member sees no distribution, and the
// statement's dot lights the window's tab dot until it is the last one cleared.
TEST_F(GuildExchangeJourney, TheDivideTabSwitchesItsSubTabsAndFeedsItsDot) {
    Join(2);
    OpenDivide();
    ASSERT_TRUE(Ui::IsShown("GuildDivideUI"));
    EXPECT_EQ(Host().CurrentTab(), Tab::kGuildDivide_Trade);
    EXPECT_TRUE(GuildDivideTrade::Instance->IsActiveInHierarchy());
    EXPECT_EQ(ListRequests(), 1u);
    EXPECT_EQ(ui.Text("GuildDivideUI/Toggle_Tab[0]"), GetText("Guild_Distribution_SubTabExchange"));
    EXPECT_TRUE(Ui::IsShown("GuildDivideUI/Toggle_Tab[3]"));
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");

    OpenSubTab(Tab::kGuildDivide_Regist);
    EXPECT_EQ(Host().CurrentTab(), Tab::kGuildDivide_Regist);
    EXPECT_FALSE(GuildDivideTrade::Instance->IsActiveInHierarchy());
    EXPECT_TRUE(GuildDivideRegist::Instance->IsActiveInHierarchy());
    EXPECT_EQ(ListRequests(), 1u);

    // Leaving the divide tab and coming back shows the register tab again, asking anew.
    Tap(fmt::format("GuildUI/Toggle_Tab[{}]", static_cast<int>(GuildUI::kGuildTab_Member)));
    game.RunSeconds(1);
    EXPECT_FALSE(Ui::IsShown("GuildDivideUI"));
    heard.clear();
    Tap(fmt::format("GuildUI/Toggle_Tab[{}]", static_cast<int>(GuildUI::kGuildTab_Devide)));
    game.RunSeconds(1);
    EXPECT_EQ(Host().CurrentTab(), Tab::kGuildDivide_Regist);
    EXPECT_EQ(ListRequests(), 1u);

    Host().ShowRedDot(GuildDivideUI::Guild_StatementDivide);
    EXPECT_TRUE(Ui::IsShown("GuildDivideUI/Toggle_Tab[4]/Sprite_RedDot[4]"));
    EXPECT_TRUE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildDivide));
    Host().ShowRedDot(GuildDivideUI::Guild_Trade);
    Host().HideRedDot(GuildDivideUI::Guild_StatementDivide);
    EXPECT_TRUE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildDivide));
    Host().HideRedDot(GuildDivideUI::Guild_Trade);
    EXPECT_FALSE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildDivide));
    Host().ShowRedDot(GuildDivideUI::Guild_None);
    Host().ShowRedDot(static_cast<GuildDivideUI::GuildDivideRedDotType>(9));
    EXPECT_FALSE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildDivide));

    // Demoted to a normal member while the distribution is chosen: its toggle hides, and the next showing falls back
    // to the buy tab.
    OpenSubTab(Tab::kGuildDivide_Main);
    EXPECT_EQ(Host().CurrentTab(), Tab::kGuildDivide_Main);
    director->GuildSetsGrade(1);
    game.RunSeconds(2);
    Tap("GuildUI/Btn_Close");
    OpenDivide();
    EXPECT_FALSE(Ui::IsShown("GuildDivideUI/Toggle_Tab[3]"));
    EXPECT_EQ(Host().CurrentTab(), Tab::kGuildDivide_Trade);
}

}  // namespace
}  // namespace vosk::test
