#include "engine/scene/Registry.h"
#include "social/mail/MailBoxUI.h"

namespace vosk {

VOSK_FEATURE(social_mail) { registry.Add<MailBoxUI>(); }

}  // namespace vosk
