/*
 * Ties each sign-in type to the name the platform SDK takes and to an icon name.
 * PlatformSdkManager::LoginCheck searches the table by type; kLoginType_None has no row, so a
 * search for it finds no provider.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace vosk {

enum LoginTypeEnum : int16_t {
    kLoginType_None,
    kLoginType_Google,
    kLoginType_Facebook,
    kLoginType_Guest,
    kLoginType_GameCenter,
    kLoginType_AppleID,
};

struct LoginProvider {
    LoginTypeEnum type;
    /// As the platform SDK knows it.
    std::string_view name;
    std::string_view icon;
};

inline constexpr LoginProvider kLoginProviders[] = {
    {kLoginType_Google, "google", "Icon_Google_Logo"},
    {kLoginType_Facebook, "facebook", "Icon_FaceBook_Logo"},
    {kLoginType_Guest, "guest", "Icon_Guest_LogoSmall"},
    {kLoginType_GameCenter, "iosgamecenter", "Icon_GameCenter_Logo"},
    {kLoginType_AppleID, "appleid", "Icon_Apple_Logo"},
};

}  // namespace vosk
