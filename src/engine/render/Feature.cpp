/*
 * Registers the rendering components with the engine and hooks `Graphics::RunFrame` into the
 * drawing phase of the frame; a new component class of this feature has to join the list to be
 * registered here.
 */
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WritableTexture.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(engine_render) {
    registry.Add<Camera, Light, Environment, PostProcessVolume, Model, MeshRenderer, LineRenderer, ParticleSystem,
                 CameraMotionBlur, TextureCanvas>();
    registry.AddStep(FramePhase::kDrawing, Graphics::RunFrame);
}

}  // namespace vosk
