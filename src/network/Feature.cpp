/*
 * Registers the network components and fills two hooks of the foundation layer, through which the
 * connecting overlay is hidden and a push key sent.
 */
#include "engine/scene/Registry.h"
#include "foundation/app/PlatformHelper.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/sdk/PushSettings.h"
#include "network/ChatClient.h"
#include "network/ConnectUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "wire/ConnectionMessages.h"

namespace vosk {

VOSK_FEATURE(network) {
    registry.Add<PacketManager, Network, ChatClient, ConnectUI>();
    registry.AddSetUp([] {
        // The overlay is looked up when the hook runs, not at set-up, so it must exist by then.
        ResourceManager::HideConnecting.Declare([] { ConnectUI::Instance->Hide(); });
        PlatformHelper::SendPushKey.Declare([](const std::string& key, const PushSettings& agreed) {
            constexpr uint8_t kSystem = 0;
            Network::Send(PacketHelper::C2S_RegisterPushKey_Send, kSystem, key, agreed.day, agreed.night);
        });
    });
}

}  // namespace vosk
