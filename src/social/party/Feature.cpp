/*
 * Registers the party's components and declares two hooks into the party panel: one refuses an
 * invitation from a popup, the other tells an item slot whether a character is a member, false
 * while no panel exists.
 */
#include "engine/scene/Registry.h"
#include "items/slot/ItemSlotUI.h"
#include "social/party/Party.h"
#include "social/party/PartySettingUI.h"
#include "social/party/PartySlotUI.h"
#include "social/party/PartyUI.h"
#include "ui/popups/PopupMessageNormal.h"

namespace vosk {

VOSK_FEATURE(social_party) {
    registry.Add<Party, PartyUI, PartySlotUI, PartySettingUI>();
    registry.AddSetUp([] {
        PopupMessageNormal::RefuseInvite.Declare([] { PartyUI::Instance->OnClick_InviteReject(); });
        ItemSlotUI::IsPartyMember.Declare(
            [](int64_t chrUID) { return PartyUI::Instance && PartyUI::Instance->IsPartyMember(chrUID); });
    });
}

}  // namespace vosk
