// Queries about features that the sandbox does not play, whose "there is nothing" takes more than an empty list.
// A family that starts to play one takes its line from here.

#include "sandbox/Routes.h"
#include "sandbox/families/Families.h"
#include "wire/CompanionMessages.h"
#include "wire/GuildMessages.h"
#include "wire/QuestMessages.h"
#include "wire/SocialMessages.h"
#include "wire/TradeMessages.h"
#include "wire/WorldMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

/// A handler that always gives this reply.
template <class... Fields>
auto Always(MessageWriter<Fields...> writer, std::type_identity_t<Fields>... fields) {
    return [reply = Encode(writer, fields...)](Session& session, const auto&...) { session.Reply(reply); };
}

}  // namespace

VOSK_FAMILY(EmptyStates) {
    VOSK_ROUTE(kGame, C2S_Character_GuildInfo, Always(S2C_Character_GuildInfo_Send, {._guildUID = -1}));
}

}  // namespace vosk::sandbox
