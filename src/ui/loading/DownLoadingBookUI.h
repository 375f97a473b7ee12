#pragma once

#include "engine/scene/Component.h"
#include "foundation/tables/Language.h"

namespace vosk {

class Animation;
class Label;
class Sprite;

/// The picture book that tells the prologue while the content downloads.
class DownLoadingBookUI : public Component {
    VOSK_COMPONENT(DownLoadingBookUI, Component)

public:
    static inline Ref<DownLoadingBookUI> Instance;

    void OnCreate() override { Hide(); }
    void OnStart() override { iLang = ChosenLanguage(); }

    /// Does nothing when there is no prologue.
    void Show();
    void Hide() { SetActive(false); }
    void OnClickNext();
    void OnClickPrev();

private:
    Routine Open();
    Routine Turn(Ref<Animation> page);
    void Fill();
    int LastPage() const;

    Ref<Animation> anim, animNext, animPrev;
    Ref<SceneObject> Obj_UI;
    Ref<Sprite> Sprite_Img;
    Ref<Label> Label_LeftMsg, Label_RightMsg, Label_Page;

    /// The spread, and the page within it.
    int _tableIdx = 0, _currentPage = 0;
    LanguageCode iLang = kLanguageUnset;
    bool isPlayAnim = false;
};

}  // namespace vosk
