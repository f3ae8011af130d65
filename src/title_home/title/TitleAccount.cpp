/*
 * Holds the account steps the title goes through without touching its screens: judging a name,
 * choosing the GUID to register with, and writing the answers to registration, login and version
 * check into the global data, the store and the clock. A registration runs RegistrationRefused,
 * RegistrationGuid, the request, ApplyRegist, then RegistrationRefused again with the GUID just
 * written. The GUID kept by RegistrationGuid lives until ApplyLogin removes it, so a repeated
 * attempt reuses the same account. The functions hold no state of their own, and failures come
 * back as a result, a text or false, which the caller turns into a retry.
 */
#include "title_home/title/TitleAccount.h"

#include "api/packing/PayloadCipher.h"
#include "api/view/ApiView.h"
#include "core/ConvertClass.h"
#include "core/TimeUtility.h"
#include "core/assets/TextureLoadManager.h"
#include "core/notifications/AppLogManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "core/savedata/ServerClass.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "masterdata/MasterCsvEvent.h"
#include "masterdata/MasterCsvManager.h"
#include "platform/SecureRandom.h"
#include "ui/KeyboardManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/TutorialManager.h"

namespace Qel::TitleAccount {

// Ten kana are 10 units and pass, eleven are refused. A character outside the basic plane takes
// two units, so five such characters already fill the limit.
NameJudge JudgeName(std::string_view name) {
    const int length = KeyboardManager::Utf16Length(name);
    if (length == 0) return NameJudge::Empty;
    return length <= kNameMaxLength ? NameJudge::Accepted : NameJudge::TooLong;
}

// The two kinds of window end differently: BeginConfirm leaves a yes or no for the caller to read,
// BeginMessage only closes. The caller therefore has to branch on the returned judgement to know
// what to wait for.
NameJudge AdviseOnName(PuzzleMessage& advice, std::string_view name) {
    constexpr float kInterval = 30.f;
    const NameJudge judge = JudgeName(name);
    switch (judge) {
        case NameJudge::Empty:
            advice.BeginMessage("お名前が入力されていませんぞ", PuzzleMessage::FaceTypeMaou1, false,
                                kInterval, false);
            break;
        case NameJudge::Accepted:
            advice.BeginConfirm("この名前にするのですな？", PuzzleMessage::FaceTypeMaou2, false,
                                kInterval, false);
            break;
        case NameJudge::TooLong:
            advice.BeginMessage("名前が長すぎますぞ", PuzzleMessage::FaceTypeMaou1, false,
                                kInterval, false);
            break;
    }
    return judge;
}

bool IsFirstStart(PlayerSystemData::GuidState guid) {
    return guid == PlayerSystemData::GuidState::None;
}

bool IsFirstStart() {
    GlobalVariable* global = GlobalVariable::Instance();
    if (!global || !global->GetSystemData()) return true;
    return IsFirstStart(global->GetSystemData()->GetGUIDState());
}

platform::Result<std::string> RegistrationGuid() {
    const std::string key = LocalStorageKeys::GetRegistGUIDKey();
    const auto cipherKey = Plugins::ServerClass::GetCipherKey();
    // An empty stored text counts as nothing kept. A kept GUID is returned as it is, without
    // writing the store again.
    if (auto kept = LocalStorage::Store().GetText(key); kept && !kept->empty()) {
        if (auto guid = PayloadCipher::DecodeDecrypt(cipherKey, *kept))
            return std::move(guid).value();
        // Never sent as a registration's GUID unread: one that cannot be read is replaced.
        eng::Log::Error("the kept registration GUID cannot be deciphered; a new one is made");
    }
    auto guid = platform::SecureRandom::NewGuid();
    if (!guid) return platform::Fail("no GUID could be made: " + guid.error());
    auto enciphered = PayloadCipher::EncryptEncode(cipherKey, *guid);
    if (!enciphered) return platform::Fail("the GUID could not be enciphered");
    LocalStorage::SetPlayerPrefs(key, *enciphered);
    // Read back and compared in enciphered form, because the write itself reports nothing here.
    // The plain GUID is handed out only once the store returns exactly what was written.
    if (LocalStorage::Store().GetText(key) != *enciphered)
        return platform::Fail("the new account id could not be kept in the store");
    return guid;
}

// At 12 seconds and 345 milliseconds the seed is 4140. At 0 seconds, or on an exact second, the
// product is 0; on the 15th at 9 o'clock the seed is then 15 * (9 + 1) = 150. Adding one to the
// hour keeps the hour after midnight from giving 0 again.
int32_t TitleSeed(const CivilTime& local) {
    const int32_t seed = local.second * local.millisecond;
    if (seed != 0) return seed;
    return local.day * (local.hour + 1);
}

CivilTime LocalNow() {
    const int64_t now = eng::Device().UtcNowMillis();
    // The offset is asked for this very instant, so the wall clock follows the daylight-saving
    // rule in force now.
    return DateTimeOffset::FromUnixMillis(now, eng::Device().LocalUtcOffsetSeconds(now))
        .WallClock();
}

void StoreUserIdKey(const std::string& uid) {
    // Its only reader asks whether it is empty, so the id is kept enciphered, like the one
    // in the settings, rather than in clear.
    if (auto enciphered = PayloadCipher::EncryptEncode(Plugins::ServerClass::GetCipherKey(), uid))
        LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetUIDKey(), *enciphered);
    else
        eng::Log::Error("the user id could not be enciphered; it is not stored");
}

void ApplyRegist(const std::string& guid, const API::Response::RegistResponse& response) {
    GlobalVariable* global = GlobalVariable::Instance();
    // Nothing is stored in this case, and the caller learns of it through RegistrationRefused,
    // which treats a missing global as a GUID that was not kept.
    if (!global) return;
    const std::string uid = response.uid.value_or("");
    global->SetPlayerGUID(guid);
    global->SetPlayerUID(uid);
    StoreUserIdKey(uid);
    // Saved now: a client ended before its first login would otherwise register again and
    // lose this account.
    global->SaveSystemData();
}

// The server time comes first because it is the one field that can refuse the answer. Nothing may
// be written above that test, or a refused login would leave half of its values behind when it is
// sent again.
bool ApplyLogin(const API::Response::LoginResponse& response) {
    GlobalVariable* global = GlobalVariable::Instance();
    if (!global) return false;
    // A login without a readable server time would leave the game clock at zero.
    if (!global->SetServerTime(response.time.value_or(""))) {
        eng::Log::Error("login: the server time cannot be read");
        return false;
    }
    global->SetPlayerUID(response.uid.value_or(""));
    // The account the login reached is the stored GUID's: a registration's kept GUID has
    // served (it is that GUID, or stale).
    if (LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetRegistGUIDKey()))
        LocalStorage::DeletePlayerPrefs(LocalStorageKeys::GetRegistGUIDKey());
    global->SetServerSID(response.sid);
    global->SetServerPID(response.pid.value_or(""));
    // The store-review fields go into the same save as the ids: a client ended before the
    // next save still offers the review the server asked for.
    if (PlayerSystemData* data = global->GetSystemData()) {
        data->SetShowStoreReview(response.showStoreReview);
        data->SetAndroidStoreUrl(response.androidStoreUrl.value_or(""));
        data->SetIOSStoreUrl(response.iOSStoreUrl.value_or(""));
    }
    global->SaveSystemData();

    // The base time is the server time read at the top of this function. Clock, freeze and offset
    // are all set before the ended events are removed below.
    TimeUtility::SetBaseTime(global->ServerTime());
    TimeUtility::SetTimeFreeze(response.freezeTime.value_or(""));
    TimeUtility::SetTimeOffset(static_cast<double>(response.offsetSec));

    if (TutorialManager* tutorial = TutorialManager::Instance()) {
        const auto state = static_cast<MainTutorialState>(response.tutorialMainProgress);
        // The state is set only when it differs, so a login that confirms the present progress
        // does not trigger SetMainState.
        if (tutorial->GetMainState() != state) tutorial->SetMainState(state);
    }
    if (AppLogManager* appLog = AppLogManager::Instance()) appLog->SendHardwareProfile();
    Data::Master::Csv::RemoveTimeOutEvents(Data::Master::Csv::MasterCsvManager::Instance());
    return true;
}

std::string RegistrationRefused(const std::string* appliedGuid) {
    // A problem the store reports itself goes first, with or without a GUID to check, as it names
    // the cause more closely than a failed read-back.
    if (std::string problem = LocalStorage::Store().Problem(); !problem.empty()) return problem;
    GlobalVariable* global = GlobalVariable::Instance();
    // GetPlayerGUID reads the store, not a copy in memory.
    if (appliedGuid && (!global || global->GetPlayerGUID() != *appliedGuid))
        return "the account id did not survive being written to the store";
    return {};
}

void AskRetryRegistration(const std::string& problem, std::function<void()> retry) {
    eng::Log::Error("registration refused: " + problem);
    if (auto* view = API::View::ApiView::Instance())
        view->DisplayLocalErrorDialog("9900", "設定を保存できません。\n" + problem,
                                      std::move(retry));
}

// On false the caller must stop: the answer was not applied, and going on is left to retry, which
// brings a fresh answer back through here.
bool ApplyLoginOrAskRetry(const API::Response::LoginResponse& response,
                          std::function<void()> retry) {
    if (ApplyLogin(response)) return true;
    eng::Log::Error("the login answer carries no readable time");
    if (auto* view = API::View::ApiView::Instance())
        view->DisplayApiErrorDialogByErrorCode("9900", std::move(retry), nullptr, nullptr);
    return false;
}

// Every value is overwritten at each check. A version field missing from the answer is parsed as
// empty text, so it does not keep the number of an earlier check.
void ApplyCheckVersion(const API::Response::CheckVersionResponse& response) {
    OverwriteSeverInfo::SetServerUrl(response.GetServerUrl());
    OverwriteSeverInfo::SetAssetServerUrl(response.GetAssetServerUrl());
    TextureLoadManager::HeroTextureVer =
        ConvertClass::TryParseInt(response.heroTexture.value_or(""));
    TextureLoadManager::MonsterTextureVer =
        ConvertClass::TryParseInt(response.monsterTexture.value_or(""));
    TextureLoadManager::SkillMonsterTextureVer =
        ConvertClass::TryParseInt(response.skillMonsterTex.value_or(""));
    TextureLoadManager::CsvVer = ConvertClass::TryParseInt(response.csv.value_or(""));
}

}  // namespace Qel::TitleAccount
