#include "engine/scene/Registry.h"
#include "network/ChatClient.h"
#include "network/ConnectUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shell/WindowStack.h"

namespace vosk {

VOSK_FEATURE(network) {
    registry.Add<PacketManager, Network, ChatClient, ConnectUI>();
    registry.AddSetUp([] { BackKey::Declare(BackRank::kRefusal, 40, BackKey::RefuseWhenVisible<ConnectUI>); });
}

}  // namespace vosk
