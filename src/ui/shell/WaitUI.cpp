#include "ui/shell/WaitUI.h"

namespace vosk {

void WaitUI::Declare(ClassInfo&) {}

}  // namespace vosk
