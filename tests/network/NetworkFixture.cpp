#include "tests/network/NetworkFixture.h"

#include "engine/assets/Bundle.h"
#include "engine/scene/Scenes.h"
#include "foundation/resources/BundleTable.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/tables/InGameMessageTable.h"
#include "foundation/tables/XmlDataTable.h"
#include "sandbox/Sandbox.h"
#include "ui/popups/PopupMessageNormal.h"
#include "widgets/Label.h"

namespace vosk::test {
namespace {

std::shared_ptr<Bundle> OpenFromSite(const std::string& name) {
    const auto folder = sandbox::SandboxOptions::DefaultSite() / "bundles" / BuildSettings::Current().version;
    return Bundle::OpenFile(folder / (name + ".bundle"));
}

void LoadContent() {
    ResourceManager& resources = *ResourceManager::Instance;
    XmlDataTable::InitializeTable(
        resources.RetrieveObjectInPackage<TextAsset>("XMLInPackage/InGameSystemMessageTable")->Text(),
        "InGameSystemMessageTable");
    XmlDataTable::InitializeTable(OpenFromSite("androidbundletable")->Load<TextAsset>("AndroidBundleTable")->Text(),
                                  "BundleTable");
    for (const BundleProperty* row : BundleTable::DataList()) {
        if (!row->BundleFileName.empty()) resources.AddBundle({OpenFromSite(row->BundleFileName), row->ResourcePath});
    }
    XmlDataTable::LoadTableFromPC();
}

}  // namespace

void NetworkFixture::SetUp() {
    client.Start();
    client.RunFrames();
    // The start-up sequence would wait for a configuration host.
    Network::Instance->StopAllRoutines();
    LoadContent();
    ASSERT_TRUE(Scenes::LoadNow("UIScene"));
    Network::Instance->ChangeStep(Step::eCDNDownLoadComplete);
    client.RunFrames();
}

void NetworkFixture::ConnectToLogin() {
    Network::Instance->ConnectLoginServer(Entry(login.Port()));
    ASSERT_TRUE(client.RunUntil([] { return Network::Instance->_step == Step::eLoginServerConnect; }));
}

void NetworkFixture::LogIn() {
    ConnectToLogin();
    login.Push(PacketHelper::S2C_Connect_LoginServer_Send, 0, "ann", 3,
               {{._eType = 2, ._port = static_cast<int16_t>(chat.Port())},
                {._eType = 1, ._port = static_cast<int16_t>(game.Port())}},
               {{._chrUID = 7, ._nickName = "Ann", ._level = 1, ._tableID = 1, ._worldMapTID = 1}}, 3, 0);
}

void NetworkFixture::EnterGame() {
    LogIn();
    Network::Instance->ConnectGameServer();
    ASSERT_TRUE(client.RunUntil([] { return Network::Instance->_step == Step::eGameServerConnect; }));
    game.Push(PacketHelper::S2C_Connect_GameServer_Send, 0, 5);
    game.Expect(VOSK_MESSAGE(C2S_Ping));
}

bool NetworkFixture::IsPopupOpen() { return PopupMessageNormal::Instance->IsActive(); }

bool NetworkFixture::PopupShows(std::string_view text) {
    return std::ranges::any_of(
        PopupMessageNormal::Instance->Object().GetAllInChildren<Label>(),
        [&](const Label* label) { return label->IsActiveInHierarchy() && label->Text() == text; });
}

bool NetworkFixture::ShowsDisconnectionBox() {
    return PopupShows(InGameMessageTable::GetText("Msg_DisconnectServerGotoSelectServer"));
}

}  // namespace vosk::test
