#include "ui/loading/LoadingUI.h"

namespace vosk {

void LoadingUI::Declare(ClassInfo&) {}

}  // namespace vosk
