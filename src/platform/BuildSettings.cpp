#include "platform/BuildSettings.h"

#include "platform/RunState.h"

namespace vosk {
namespace {

RunState<BuildSettings> g_settings;

}  // namespace

BuildSettings& BuildSettings::Current() { return *g_settings; }

}  // namespace vosk
