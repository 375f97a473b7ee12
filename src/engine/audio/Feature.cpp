/*
 * Registers the audio source as a component of the engine.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(engine_audio) { registry.Add<AudioSource>(); }

}  // namespace vosk
