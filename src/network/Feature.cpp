#include "engine/scene/Registry.h"
#include "network/ChatClient.h"
#include "network/ConnectUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"

namespace vosk {

VOSK_FEATURE(network) { registry.Add<PacketManager, Network, ChatClient, ConnectUI>(); }

}  // namespace vosk
