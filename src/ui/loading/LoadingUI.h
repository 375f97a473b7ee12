#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The screen shown while a map loads.
class LoadingUI : public Component {
    VOSK_COMPONENT(LoadingUI, Component)

public:
    static inline Ref<LoadingUI> Instance;

    bool IsLoading() const { return _isLoading; }

    /// While it is set, received messages are held back.
    bool _isLoading = false;
};

}  // namespace vosk
