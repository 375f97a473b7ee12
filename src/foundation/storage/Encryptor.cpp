/*
 * Turns text into Base64 cipher text and back, going through UTF-16 bytes in both directions.
 */
#include "foundation/storage/Encryptor.h"

#include "engine/text/Utf.h"
#include "platform/BuildSettings.h"
#include "platform/Cipher.h"

namespace vosk {

std::string Encryptor::Encrypt(std::string_view plain) {
    const std::string& key = BuildSettings::Current().cipherKey;
    return Cipher::ToBase64(Cipher::DesEncrypt(EncodeText(plain, "utf-16le"), key, key));
}

std::string Encryptor::Decrypt(std::string_view secret) {
    const std::string& key = BuildSettings::Current().cipherKey;
    const auto bytes = Cipher::DesDecrypt(Cipher::FromBase64(secret).value_or(""), key, key);
    // A UTF-16 unit takes two bytes, so an odd count gives the empty text, as a failed decryption
    // does.
    return bytes && bytes->size() % 2 == 0 ? DecodeText(*bytes, "utf-16le") : "";
}

}  // namespace vosk
