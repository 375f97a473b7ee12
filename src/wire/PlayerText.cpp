/*
 * Strips the markup anew at each call and leaves the stored text as written.
 */
#include "wire/PlayerText.h"

#include "engine/text/Markup.h"

namespace vosk {

std::string PlayerText::Text() const { return StripAllMarkup(_written); }

}  // namespace vosk
