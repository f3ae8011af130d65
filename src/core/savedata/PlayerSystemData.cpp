#include "core/savedata/PlayerSystemData.h"

#include "api/packing/PayloadCipher.h"
#include "core/DebugLog.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "core/savedata/ServerClass.h"
#include "core/savedata/SystemInfoObject.h"

namespace Qel {
namespace {

// Decipher failures are logged without the text: it is the player's credential.
std::optional<std::string> Decipher(const std::string& stored, const char* what) {
    auto plain = PayloadCipher::DecodeDecrypt(Plugins::ServerClass::GetCipherKey(), stored);
    if (!plain) {
        DebugLog::LogException(std::string("PlayerSystemData: the stored ") + what +
                               " cannot be deciphered: " + plain.error());
        return std::nullopt;
    }
    return std::move(plain).value();
}

std::optional<std::string> Encipher(const std::string& plain, const char* what) {
    auto text = PayloadCipher::EncryptEncode(Plugins::ServerClass::GetCipherKey(), plain);
    if (!text) {
        DebugLog::LogException(std::string("PlayerSystemData: the ") + what +
                               " cannot be enciphered: " + text.error());
        return std::nullopt;
    }
    return std::move(text).value();
}

// The GUID row as text whatever kind it was written as: a row of another kind is a damaged
// account, not a missing one, and taking it for none would register over it.
std::string StoredGUIDText() {
    return LocalStorage::Store().GetAnyAsText(LocalStorageKeys::GetGUIDKey()).value_or("");
}

}  // namespace

PlayerSystemData::PlayerSystemData(bool bShowInfo) : showInfo(bShowInfo ? 1 : 0) {
    const std::string lang = SystemInfoObject::CurrentLanguage();
    langID = lang == "ja" ? 22 : lang == "zh" ? 6 : 10;
}

std::string PlayerSystemData::GetGUID() {
    if (!globalID.empty()) {
        // A legacy record that carries the GUID itself; a damaged one stays where it is.
        auto guid = Decipher(globalID, "GUID");
        if (!guid) return {};
        SetGUID(*guid);
        globalID.clear();
        return *guid;
    }
    const std::string stored = StoredGUIDText();
    if (stored.empty()) return {};
    return Decipher(stored, "GUID").value_or("");
}

PlayerSystemData::GuidState PlayerSystemData::GetGUIDState() const {
    const std::string stored = !globalID.empty() ? globalID : StoredGUIDText();
    if (stored.empty()) return GuidState::None;
    auto plain = PayloadCipher::DecodeDecrypt(Plugins::ServerClass::GetCipherKey(), stored);
    return plain ? GuidState::Present : GuidState::Undecipherable;
}

void PlayerSystemData::SetGUID(const std::string& id) {
    if (auto text = Encipher(id, "GUID")) {
        LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetGUIDKey(), *text);
    }
}

std::string PlayerSystemData::GetUserID() const {
    if (userID.empty()) return {};
    return Decipher(userID, "user id").value_or("");
}

void PlayerSystemData::SetUserID(const std::string& id) {
    if (auto text = Encipher(id, "user id")) userID = *text;
}

int PlayerSystemData::GetLanguage() {
    if (Language != -1) return Language;
    LanguageType t;
    switch (langID) {
        case 22:
            t = LanguageType::Japan;
            break;
        case 10:
            t = LanguageType::English;
            break;
        case 6:
            t = LanguageType::TraditionalChinese;
            break;
        default:
            return -1;
    }
    Language = static_cast<int32_t>(t);
    return Language;
}

}  // namespace Qel
