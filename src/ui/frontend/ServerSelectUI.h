#pragma once

#include "engine/scene/Component.h"
#include "foundation/config/LoginServerInfo.h"
#include "foundation/sdk/LoginType.h"
#include "platform/PlatformSdk.h"
#include "ui/shared/RowList.h"
#include "wire/LightUserCharacterInfo.h"

namespace vosk {

class CharacterSearchUI;
class Label;
class ServerListSlotUI;
class Sprite;
class Toggle;
class Tween;

/// The title screen: signing in, choosing a server and logging in to it.
class ServerSelectUI : public Component {
    VOSK_COMPONENT(ServerSelectUI, Component)

public:
    /// What the search found on one server.
    struct ServerCharacterInfo {
        LoginServerInfo ServerInfo;
        std::vector<LightUserCharacterInfo> CharacterInfo;
    };

    static inline Ref<ServerSelectUI> Instance;

    void OnCreate() override;
    /// Also closes the connection.
    void Show();
    void Hide() { SetActive(false); }
    /// Shows the application's version as "App:1.0.0".
    void SetVersionText(std::string_view version);

    // The account. It stays signed in through every return to this screen.
    const std::string& TempID() const { return _tempID; }
    void SetTempID(std::string id) { _tempID = std::move(id); }
    const std::string& Token() const { return _token; }
    LoginTypeEnum LoginType() const { return _loginType; }
    void SetLoginType(LoginTypeEnum type) { _loginType = type; }
    void SetLoginInfo(const PlatformSdk::Account& account);
    void ShowSelectLoginType();
    void OnSelectLoginTypeClose();

    /// The server that a tap logs in to, or null.
    const LoginServerInfo* GetConnectServerInfo() const;
    void SetChangeServerNumber(const LoginServerInfo& server);
    /// Logs in to the server of a character that the search found.
    void ConnectCharacterToServer(const LoginServerInfo& server);

private:
    void SetLastLoginServer();
    void OnClick_Provider(int loginType);
    void OnBGClick();
    Routine LogIn();
    void Send_C2S_Connect_LoginServer();
    void OnCloseClick();
    void OnClick_Btn_LanguageSelect() { _languageselectui->SetActive(true); }
    void OnClick_Btn_LanguageSelectClose() { _languageselectui->SetActive(false); }

    void OnClick_Btn_ServerChange();
    void OnTabChange_ServerChange();
    void OnClick_Btn_ServerConnect();
    void OnClick_Btn_ServerListClose() { Obj_ServerList->SetActive(false); }

    void OnClick_Btn_CharacterSearch();
    Routine SearchCharacters();
    Routine AskServer(LoginServerInfo server);
    void Recv_S2C_Connect_LoginServer_SearchCharacter(std::vector<LightUserCharacterInfo> characters);

    std::string _tempID;
    std::string _token;
    LoginTypeEnum _loginType = kLoginType_None;
    int _lastLoginServer = -1;
    /// The choice in the list panel.
    int _selectServerNumber = -1;
    RowList<ServerListSlotUI> _serverList;

    /// Empty until a search has run for this account and this visit.
    std::optional<std::vector<ServerCharacterInfo>> _serverCharacterInfo;
    LoginServerInfo _currentServerInfo;

    Ref<SceneObject> Obj_SelectLoginType, Obj_Facebook, Obj_ServerList, StaticLabel_TabScreen, _languageselectui;
    Ref<Label> Label_ServerVersion, Label_BtnSelectServerName, Label_LastLoginServerName;
    Ref<Sprite> Sprite_Social;
    Ref<Tween> Widget_AgeGuide;
    std::vector<Ref<SceneObject>> Sprite_AgeGuideArray;
    std::vector<Ref<Toggle>> Toggle_ServerList;
    Ref<SceneObject> Table_ServerList;
    Ref<ServerListSlotUI> Res_ServerListSlotUI;
    Ref<CharacterSearchUI> _characterSearchUI;
};

}  // namespace vosk
