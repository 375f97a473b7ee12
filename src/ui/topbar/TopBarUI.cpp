/*
 * Draws the player's and guild's values on the top bar by overriding the virtual methods of
 * TopInfoUI. Most values are written when another feature calls an Update method; currencies and
 * guild points are also checked in OnLateUpdate against a remembered stamp, so their labels are
 * rewritten after a change and not every frame. Showing or hiding the experience strip also moves
 * the HP-potion slot between its two depths. The Update methods other than UpdateLabel read the
 * player without a check, so it must exist before they are called.
 */
#include "ui/topbar/TopBarUI.h"

#include "combat/quickslots/QuickSlotUI.h"
#include "foundation/util/SystemUtil.h"
#include "guild/core/GuildUI.h"
#include "maps/character/CharacterInfoUI.h"
#include "maps/character/CharacterStatInfoUI.h"
#include "trade/goods/ShopUI.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "upgrades/enchant/ItemEnchantResultUI.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "world/player/LevelTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr int kPotionPanelInHud = 10;
/// The HP-potion slot stays in sight and in reach over full-screen windows: the potion is drunk by itself at the HP
/// share the slot shows, and a tap on the slot opens the recovery settings.
constexpr int kPotionPanelAboveWindows = 200;
// Tab and sub-tab numbers as ShopUI::ShowContents takes them.
constexpr int kShopCurrencyTab = 5;
constexpr int kShopRubySubTab = 5000;
constexpr int kShopGoldSubTab = 5100;

/// From pale yellow at 0 towards blue for the lawful and red for the chaotic.
Color LawfulColor(int32_t lawful) {
    // The shift stops at 0.8, reached at 20000 either way. At 12500 it is 0.5, which gives about
    // (0.5, 0.83, 0.9). Converting before std::abs keeps the lowest int32_t from overflowing.
    const float shift = std::min(std::abs(static_cast<float>(lawful)) / 25000, 0.8f);
    return lawful >= 0 ? Color{1 - shift, 1 - shift / 3, 0.9f} : Color{0.9f, 1 - shift, 1 - shift};
}

void ShowGauge(Label& label, Sprite& bar, int32_t value, int32_t maximum) {
    label.SetText(Format("{0}/{1}", value, maximum));
    // The fill is a share of the maximum: 150 of 200 gives 0.75.
    bar.SetFillAmount(static_cast<float>(value) / static_cast<float>(maximum));
}

}  // namespace

void TopBarUI::Declare(ClassInfo&) {}

void TopBarUI::OnLateUpdate() {
    const MyCharacterInfo* player = MyCharacterInfo::Instance;
    // UpdateGoldRubyLabel stores the new stamp itself, so the next frame finds them equal.
    if (player && player->CurrencyStamp() != _currencyStamp) UpdateGoldRubyLabel();
    if (const Guild* guild = Guild::Instance; guild && guild->Stamp() != _guildStamp) {
        // Stored even when the guild has no points to give; the label then keeps its text until
        // the stamp changes again.
        _guildStamp = guild->Stamp();
        if (const std::optional<int64_t> points = guild->BarGuildPoint()) {
            Label_GuildPoint->SetText(FormatAmount(*points));
        }
    }
}

void TopBarUI::Show() {
    TopInfoUI::Show();
    // Puts the slot back to its HUD depth, whatever a full-screen window left it at.
    QuickSlotUI::Instance->SetHpPotionPanelDepth(kPotionPanelInHud);
    UpdateLabel();
}

void TopBarUI::HideExpInfo() {
    // The character window closes along with the strip, and ToggleCharacterInfoUI refuses to
    // reopen it until the strip is back.
    CharacterInfoUI::Instance->Hide();
    QuickSlotUI::Instance->SetHpPotionPanelDepth(kPotionPanelAboveWindows);
    TopInfoUI::HideExpInfo();
}

void TopBarUI::ShowExpInfo() {
    QuickSlotUI::Instance->SetHpPotionPanelDepth(kPotionPanelInHud);
    TopInfoUI::ShowExpInfo();
}

void TopBarUI::ShowItemEnchantResultUI() {
    TopInfoUI::ShowItemEnchantResultUI();
    ItemEnchantResultUI::Instance->Show();
}

void TopBarUI::ShowGuildPoint(bool IsActive) {
    TopInfoUI::ShowGuildPoint(IsActive);
    // Asks for guild data only when the points appear, so the call with false from
    // TopInfoUI::OnCreate sends nothing and does not need GuildUI.
    if (IsActive) GuildUI::Instance->Send_C2S_Guild_Info();
}

void TopBarUI::UpdateLabel() {
    // May be called before the player or the stat window exists, and then leaves the labels as
    // they are.
    if (!MyCharacterInfo::Instance || !CharacterStatInfoUI::Instance) return;
    UpdateGoldRubyLabel();
    UpdateLawful();
}

void TopBarUI::UpdateGoldRubyLabel() {
    const MyCharacterInfo& player = *MyCharacterInfo::Instance;
    // Taken before the labels are written, so OnLateUpdate does not repeat this work.
    _currencyStamp = player.CurrencyStamp();
    Label_Ruby->SetText(FormatAmount(player.GetRubyCount()));
    Label_Gold->SetText(FormatAmount(player.GetGoldCount()));
    Label_RedDia->SetText(FormatAmount(player.GetRedDiaCount()));
}

void TopBarUI::UpdateLawful() {
    const int32_t lawful = MyCharacterInfo::Instance->_characterInfo._lawful;
    Label_Lawful->SetText(FormatNumber(lawful));
    Label_Lawful->SetColor(LawfulColor(lawful));
    // Zero counts as lawful, as it does in LawfulColor.
    Sprite_Lawful->SetSpriteName(lawful < 0 ? "Mark_Chaotic" : "Mark_Lawful");
}

void TopBarUI::UpdateStatLabel() {
    const CharacterStatsInfo& stats = MyCharacterInfo::Instance->_characterStatsInfo;
    const CharacterStatInfoUI& formulas = *CharacterStatInfoUI::Instance;
    const auto withOption = [&](int64_t stat, OptionTypeEnum option) {
        // Added in 64 bits, so that a base stat plus its option bonus cannot wrap before
        // SaturatingCast narrows the sum.
        return SaturatingCast(stat + formulas.GetOptionPoint(option));
    };
    Label_AC->SetText(Format("AC {0}", formulas.GetArmorClass(withOption(stats._con, eOption_Con_Up))));
    Label_MR->SetText(Format("MR {0}", formulas.GetMagicRegist(withOption(stats._wiz, eOption_Wiz_Up))));
    UpdateGoldRubyLabel();
}

void TopBarUI::UpdateCharacterInfoLabel() {
    const UserCharacterInfo& character = MyCharacterInfo::Instance->_characterInfo;
    const CharacterStatsInfo& stats = MyCharacterInfo::Instance->_characterStatsInfo;
    Label_Level->SetText(FormatNumber(character._chrLevel));
    ShowGauge(*Label_HP, *Sprite_Hp, stats._hp, stats._maxHp);
    ShowGauge(*Label_MP, *Sprite_Mp, stats._mp, stats._maxMp);
    // A level without a row in the table leaves the experience text and bar as they were.
    if (const LevelTableData* level = LevelTable::GetProperty(character._chrLevel)) {
        const auto needed = static_cast<float>(level->LevelUpExp);
        // With 250 of 1000 the text shows 25 percent and the bar fills to 0.25. A level that needs
        // nothing shows 0, which avoids dividing by zero.
        const float percent = needed > 0 ? static_cast<float>(character._chrExp) / needed * 100 : 0;
        Label_Exp->SetText(Format("Exp {0:F6}%", percent));
        Sprite_Exp->SetFillAmount(percent / 100);
    }
    UpdateGoldRubyLabel();
    // The dot marks bonus stat points that are still to be spent.
    Sprite_RedDot->SetActive(stats._bonusStat > 0);
}

void TopBarUI::UpdateCharacterBlessInfo() {
    const int seconds = SaturatingCast(MyCharacterInfo::Instance->_characterInfo._expBlessEndTimeSeconds);
    // Zero or less counts as no blessing: the mark goes out and the label shows the inactive text.
    Sprite_CharacterBlessOn->SetActive(seconds > 0);
    Label_BlessEndTime->SetText(seconds > 0 ? GetText("CharacterBlessEndTime", SystemUtil::TimeString(seconds))
                                            : GetText("CharacterBlessDeactive"));
}

void TopBarUI::ToggleCharacterInfoUI() {
    CharacterInfoUI* window = CharacterInfoUI::Instance;
    // The strip is inactive while a full-screen window is open, and the toggle then does nothing.
    if (!IsShowExpInfo() || !window) return;
    window->IsActiveInHierarchy() ? window->Hide() : window->Show();
}

void TopBarUI::OnClick_Btn_RubyPlus() { OpenShop(kShopRubySubTab); }

void TopBarUI::OnClick_Btn_Gold() { OpenShop(kShopGoldSubTab); }

void TopBarUI::OpenShop(int subTab) {
    if (SettingUI::Instance->IsSleepModeStarted()) return;
    // Closes the open windows before the shop is shown and forgets the saved screens, so the back
    // key does not lead from the shop to one of those.
    AllHideShowWindow();
    ShopUI::Instance->ShowContents(kShopCurrencyTab, subTab);
}

}  // namespace vosk
