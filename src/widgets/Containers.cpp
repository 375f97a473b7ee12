/*
 * These containers declare no fields or attributes of their own.
 */
#include "widgets/Containers.h"

namespace vosk {

void Stack::Declare(ClassInfo&) {}
void Row::Declare(ClassInfo&) {}
void Column::Declare(ClassInfo&) {}

}  // namespace vosk
