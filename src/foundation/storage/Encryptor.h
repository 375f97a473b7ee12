#pragma once

#include <string>
#include <string_view>

namespace vosk {

/// Hides a stored text: Base64 of DES-CBC over its UTF-16 bytes, with the build's cipher key as key and vector.
/// The same text always gives the same result, which lets it serve as a setting's name.
class Encryptor {
public:
    static std::string Encrypt(std::string_view plain);
    /// The empty text for anything that `Encrypt` did not make with this key.
    static std::string Decrypt(std::string_view secret);
};

}  // namespace vosk
