#include "guild/core/GuildUI.h"

#include <fmt/format.h>

#include "foundation/util/ColorString.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/hud/MenuRedDots.h"
#include "ui/shared/Messages.h"
#include "widgets/Sprite.h"
#include "wire/GuildMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void GuildUI::Declare(ClassInfo&) {}

// The ranking tab shows with and without a guild, so its dot counts in both.
GuildUI::GuildUI()
    : _tabRedDots(kGuildTabCount, MenuDotFeed(MenuRedDotType::kGuild), [](int dot) {
          return Guild::IsInGuild() ? dot >= kGuildRanking && dot <= kGuildManagement
                                    : dot >= kGuildRequestPresent && dot <= kGuildRanking;
      }) {}

void GuildUI::OnCreate() {
    ReportMenuDots(MenuRedDotType::kGuild, _tabRedDots);
    SetActive(false);
}

// An open window is drawn again for a new membership.
void GuildUI::OnLateUpdate() {
    const Guild* guild = Guild::Instance;
    if (!guild || guild->Stamp() == _drawnStamp) return;
    _drawnStamp = guild->Stamp();
    const int64_t membership = MyCharacterInfo::Instance ? MyCharacterInfo::Instance->_characterInfo._guildUID : -1;
    if (std::exchange(_drawnMembership, membership) != membership) Show();
}

bool GuildUI::IsGuildManager() const { return Guild::Instance && Guild::Instance->IsGuildManager(); }

bool GuildUI::IsGuildMaster() const { return Guild::Instance && Guild::Instance->IsGuildMaster(); }

const GuildData* GuildUI::GuildTableData() const {
    return Guild::Instance ? Guild::Instance->GuildTableData() : GuildTable::GetProperty(1);
}

void GuildUI::InfoInit() {
    if (Guild::Instance) Guild::Instance->InfoInit();
}

void GuildUI::Send_C2S_Guild_Info() {
    if (PacketManager::Instance->IsWaitPacketType(PacketType::protocol_C2S_Guild_Info_Send)) return;
    Network::Request(PacketHelper::C2S_Guild_Info_Send);
}

void GuildUI::Send_C2S_Guild_MemberList() { Network::Request(PacketHelper::C2S_Guild_MemberList_Send); }

void GuildUI::ShowRedDot(GuildTableTabRedDotType dot) { _tabRedDots.Show(dot); }

void GuildUI::HideRedDot(GuildTableTabRedDotType dot) { _tabRedDots.Hide(dot); }

void GuildUI::CheckRedDotbySideTab() { _tabRedDots.Refresh(); }

std::string GuildUI::GetGuildPolicy(uint8_t policy) {
    return GetText(policy != 0 ? "Btn_Guild_StrictPlay" : "Btn_Guild_FreePlay");
}

int32_t GuildUI::GetGuildEmblemToInt(int32_t bg, int32_t color, int32_t mark) {
    return bg * 10000 + color * 100 + mark;
}

void GuildUI::SetGuildEmblem(int32_t id, Sprite& spBg, Sprite& spMark) {
    const int32_t background = id / 10000 + 1, mark = id % 100 + 1, color = (id / 100) % 100;
    spBg.SetSpriteName(fmt::format("Img_GuildMark_Bg{:02}", background));
    const auto& colors = ColorString::GuildMarkColor;
    spBg.SetColor(color >= 0 && color < std::ssize(colors) ? colors[color] : colors[0]);
    spMark.SetSpriteName(fmt::format("Img_GuildMark_Mark{:02}", mark));
}

std::string_view GuildUI::GetGuildMemberTypeIcon(int32_t type) {
    switch (type) {
        case kGuildProbationMember:
            return "Img_Guild_New";
        case kGuildSubMaster:
            return "Img_Guild_Senior";
        case kGuildMaster:
            return "Img_Guild_Master";
        default:
            return "Img_Guild_Crew";
    }
}

}  // namespace vosk
