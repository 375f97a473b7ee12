#pragma once

#include "content/packer/Generator.h"

namespace vosk::content {

/// Ships every layout below src/ in the package, and joins the Interface.xml fragments into the scene "UIScene".
/// When there is a layout InterfaceRoot.xml, the fragments are the content of that piece.
void PackLayouts(Pack& pack);

}  // namespace vosk::content
