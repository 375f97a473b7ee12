/*
 * Registers the amount window and its number pad as components with the registry.
 */
#include "engine/scene/Registry.h"
#include "ui/keypad/KeypadPublic.h"
#include "ui/keypad/NumberPadUI.h"

namespace vosk {

VOSK_FEATURE(ui_keypad) { registry.Add<KeypadPublic, NumberPadUI>(); }

}  // namespace vosk
