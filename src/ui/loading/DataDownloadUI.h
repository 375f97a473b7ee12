#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;
class Sprite;

/// The progress of the download at start-up.
class DataDownloadUI : public Component {
    VOSK_COMPONENT(DataDownloadUI, Component)

public:
    static inline Ref<DataDownloadUI> Instance;

    void OnCreate() override { SetActive(false); }
    void OnUpdate() override;

    void Show();
    /// Reads the tables, and goes on to the interface scene.
    void DownloadComplete();

private:
    Ref<Label> Label_DownloadProgress;
    Ref<Sprite> Sprite_ProgressBar;
};

}  // namespace vosk
