#pragma once

#include "engine/scene/Component.h"
#include "foundation/sdk/LoginType.h"

namespace vosk {

class Button;
class Label;
class ProgressBar;

/// The older login screen, without the platform SDK. Nothing opens it, but it still cancels a withdrawal.
class LoginMainUI : public Component {
    VOSK_COMPONENT(LoginMainUI, Component)

public:
    static inline Ref<LoginMainUI> Instance;

    void OnCreate() override;
    void OnUpdate() override;

    void Send_UnregistCancel();

    // These do nothing while there is no connection.
    void SendGoogleLogin(const std::string& id, const std::string& token) { SendLogin(id, token, kLoginType_Google); }
    void SendGameCenterLogin(const std::string& id) { SendLogin(id, "", kLoginType_GameCenter); }
    void SendFBLogin(const std::string& id) { SendLogin(id, "", kLoginType_Facebook); }
    void EnableButton();

    void OnBundleTableDownload();
    void ReallyShow();
    void ShowDownloadLoginUI();

private:
    void SendLogin(const std::string& id, const std::string& sign, LoginTypeEnum loginType);
    void OnGuestLoginButtonClick();
    void OnGoogleLoginButtonClick();
    void OnFacebookLoginButtonClick();
    void ExitGame();
    void Recv_S2C_UnregistCancel();

    std::string tempID;

    Ref<Button> _googleLoginButton, _facebookLoginButton;
    Ref<SceneObject> _loginObj, _cdnDownloadObj;
    Ref<Label> _progressLabel;
    Ref<ProgressBar> _progressBar;
};

}  // namespace vosk
