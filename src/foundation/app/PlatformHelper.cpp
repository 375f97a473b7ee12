#include "foundation/app/PlatformHelper.h"

namespace vosk {

void PlatformHelper::Declare(ClassInfo&) {}

void PlatformHelper::OnCreate() { Object().KeepAcrossScenes(); }

void PlatformHelper::LogOut() { VOSK_UNBUILT(); }

void PlatformHelper::RestartAppForAOS() { VOSK_UNBUILT(); }

void PlatformHelper::OpenGoogleUrl(const std::string&) { VOSK_UNBUILT(); }

}  // namespace vosk
