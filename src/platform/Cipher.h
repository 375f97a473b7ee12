#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vosk {

/// Byte strings in, byte strings out.
class Cipher {
public:
    /// DES in CBC mode with PKCS#7 padding. Throws unless the key and the vector have 8 bytes.
    static std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);
    /// Nothing when the length or the padding is wrong.
    static std::optional<std::string> DesDecrypt(std::string_view secret, std::string_view key,
                                                 std::string_view vector);

    static std::string ToBase64(std::string_view bytes);
    static std::optional<std::string> FromBase64(std::string_view text);

    /// Lower-case hexadecimal digits that nobody can guess.
    static std::string RandomHex(size_t digits);
};

}  // namespace vosk
