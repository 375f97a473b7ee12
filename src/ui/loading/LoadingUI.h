#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;
class Sprite;

/// Loads a scene behind a tip and a progress bar. After a map it hands the screen over to the HUD.
class LoadingUI : public Component {
    VOSK_COMPONENT(LoadingUI, Component)

public:
    enum LoadingUIState { kNone, kWorldMap };

    static inline Ref<LoadingUI> Instance;

    void OnCreate() override { Hide(); }

    /// A load that is under way is given up.
    void LoadScene(std::string sceneName, LoadingUIState state);
    void Show();
    void Hide() { SetActive(false); }
    bool IsLoading() const { return _isLoading; }
    LoadingUIState State() const { return _state; }

    /// While it is set, received messages are held back.
    bool _isLoading = false;

private:
    Routine Load(std::string sceneName);
    void EnterMap();

    LoadingUIState _state = kNone;

    Ref<Sprite> Sprite_Bg, _progressBar;
    Ref<Label> Label_LoadingTip;
};

}  // namespace vosk
