/*
 * Registers the key-binding manager, the binding buttons and the two test controllers as scene
 * components.
 */
#include "engine/scene/Registry.h"
#include "tools/bindings/KeyBindingManager.h"
#include "tools/bindings/KeyBindingUI.h"
#include "tools/bindings/TestControllers.h"

namespace vosk {

VOSK_FEATURE(tools_bindings) { registry.Add<KeyBindingManager, KeyBindingUI, Player_Move, Player_Look>(); }

}  // namespace vosk
