#include "platform/Cipher.h"

#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

namespace vosk {
namespace {

constexpr size_t kBlock = 8;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

/// In a library context of its own, so that HTTPS does not gain the legacy ciphers.
struct LegacyDes {
    OSSL_LIB_CTX* library = OSSL_LIB_CTX_new();
    OSSL_PROVIDER* provider = OSSL_PROVIDER_load(library, "legacy");
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(library, "DES-CBC", nullptr);

    ~LegacyDes() {
        EVP_CIPHER_free(cipher);
        if (provider) OSSL_PROVIDER_unload(provider);
        OSSL_LIB_CTX_free(library);
    }
};

std::optional<std::string> RunDes(std::string_view input, std::string_view key, std::string_view vector, bool encrypt) {
    static const LegacyDes des;
    if (!des.cipher) throw std::runtime_error("OpenSSL's legacy provider, which has DES, is not installed");
    if (key.size() != kBlock || vector.size() != kBlock)
        throw std::invalid_argument("DES needs a key and a vector of 8 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string output(input.size() + kBlock, '\0');
    int body = 0, tail = 0;
    if (!EVP_CipherInit_ex(context.get(), des.cipher, nullptr, In(key), In(vector), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Cipher::DesEncrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    return RunDes(plain, key, vector, true).value();
}

std::optional<std::string> Cipher::DesDecrypt(std::string_view secret, std::string_view key, std::string_view vector) {
    return RunDes(secret, key, vector, false);
}

std::string Cipher::ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Cipher::FromBase64(std::string_view text) {
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=');
    if (text.size() % 4 != 0 || text.substr(0, text.size() - padding).find_first_not_of(kBase64Digits) != text.npos)
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Cipher::RandomHex(size_t digits) {
    std::string text(digits, '\0');
    if (RAND_bytes(Out(text), static_cast<int>(digits)) != 1)
        throw std::runtime_error("The system gave no random bytes");
    for (char& digit : text) digit = "0123456789abcdef"[digit & 15];
    return text;
}

}  // namespace vosk
