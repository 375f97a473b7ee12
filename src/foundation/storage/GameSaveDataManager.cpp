/*
 * Keeps the login in the settings: flags and login type as plain integers, id and password under
 * encrypted names with encrypted values. Saving and clearing write the store at once, while the
 * getters read it again.
 */
#include "foundation/storage/GameSaveDataManager.h"

#include "foundation/storage/Encryptor.h"
#include "platform/Settings.h"

namespace vosk {
namespace {

constexpr std::string_view kMember = "bMember", kLoginType = "LoginType", kAcceptTerms = "AcceptTerms";
constexpr std::string_view kId = "id", kPassword = "pw";

std::string ReadHidden(std::string_view name) {
    // The lookup must encrypt the name exactly as the writer did, or it finds nothing.
    return Encryptor::Decrypt(Settings::GetString(Encryptor::Encrypt(name)));
}

}  // namespace

void GameSaveDataManager::Declare(ClassInfo&) {}

void GameSaveDataManager::OnCreate() {
    // Only the object that `Instance` refers to stays across scenes and loads; a duplicate stops
    // here.
    if (Instance != this) return;
    Object().KeepAcrossScenes();
    Load();
}

void GameSaveDataManager::SaveMemberInfo(const std::string& loginId, int16_t loginType) {
    _loginId = loginId;
    Settings::SetInt(kMember, 1);
    if (!loginId.empty()) Settings::SetString(Encryptor::Encrypt(kId), Encryptor::Encrypt(loginId));
    Settings::SetInt(kLoginType, loginType);
    Settings::Save();
}

void GameSaveDataManager::ClearData() {
    for (std::string_view key : {kMember, kAcceptTerms, kLoginType}) Settings::SetInt(key, 0);
    for (std::string_view name : {kId, kPassword}) Settings::SetString(Encryptor::Encrypt(name), "");
    Settings::Save();
}

void GameSaveDataManager::Load() {
    getUserId();
    getUserPw();
}

// Each call refreshes the member, so a reference returned earlier shows the new text too.
const std::string& GameSaveDataManager::getUserId() { return _loginId = ReadHidden(kId); }

const std::string& GameSaveDataManager::getUserPw() { return _loginPw = ReadHidden(kPassword); }

bool GameSaveDataManager::IsMember() const { return Settings::GetInt(kMember) != 0; }

// `SaveMemberInfo` stores an `int16_t`, so narrowing its value back loses nothing.
int16_t GameSaveDataManager::getLoginType() const { return static_cast<int16_t>(Settings::GetInt(kLoginType)); }

}  // namespace vosk
