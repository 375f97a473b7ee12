#pragma once

#include "content/packer/Generator.h"

namespace vosk::content {

/// The atlases of the interface art and the icon lists.
Generator ThemeGenerator();

/// The atlases of full-screen pictures, apart from the rest because they are slow to draw.
Generator BackdropGenerator();

}  // namespace vosk::content
