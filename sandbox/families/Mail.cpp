// The mail box of each character: listing, receiving and its HUD dot.

#include "sandbox/rules/Mail.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void TellMail(Session& session) { session.Reply(S2C_ItemMailBox_List_Send, ListMail(*session.player)); }

// The mail's UID is echoed with every result, so the client can tell which mail was received or
// refused.
void Receive(Session& session, int64_t mailUID) {
    session.Reply(S2C_ItemMailBox_GetItem_Send, Code(TakeMail(session.GetWorld(), *session.player, mailUID)), mailUID);
}

// The dot is worked out from the same list that TellMail sends, so it is lit exactly when that
// list has something in it. There is no separate flag to keep in step when mail arrives or is
// taken.
void TellMailDot(Session& session) { session.Reply(S2C_RedDot_MailBox_Send, !ListMail(*session.player).empty()); }

}  // namespace

VOSK_FAMILY(Mail) {
    VOSK_ROUTE(kGame, C2S_ItemMailBox_List, TellMail);
    VOSK_ROUTE(kGame, C2S_ItemMailBox_GetItem, Receive);
    VOSK_ROUTE(kGame, C2S_RedDot_MailBox, TellMailDot);
}

}  // namespace vosk::sandbox
