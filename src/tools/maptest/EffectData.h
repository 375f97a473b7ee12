#pragma once

#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace vosk {

class SceneObject;

/// One effect of an effect preview list, as the effect scenes describe it.
struct EffectData {
    bool m_bFoldoutOpen = true;
    float m_fTimeSec = 0;
    Ref<SceneObject> m_goEffect;
    bool m_bTransformFoldout = true;
    Vec3 m_goPos{0};
    Vec3 m_goRotation{0};
    Vec3 m_goScale{1};
    bool m_bSortingFoldout = true;
    int m_SortingLayerID = 0;
    int m_SortingOrder = 0;
};

}  // namespace vosk
