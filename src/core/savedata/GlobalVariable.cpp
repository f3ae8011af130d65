/*
 * Keeps the settings record, the login player status and the server clock in one long-lived
 * component, and formats numbers, times and text for screens. Settings go from LocalStorage
 * through LoadSystemData into one record that the accessors reach by Data(), and go back only when
 * SaveSystemData runs. Player amounts stay as the decimal texts of the login record: getters parse
 * them, and setters write them back as text. The clock pairs a server time with the device time at
 * which it arrived, so SetServerTime has to come before GetNowTime.
 */
#include "core/savedata/GlobalVariable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "api/records/RecordNumbers.h"
#include "api/records/SessionRecords.h"
#include "core/DebugLog.h"
#include "core/SingletonComponent.h"
#include "core/libdef.h"
#include "core/savedata/Identification.h"
#include "core/savedata/LocalStorage.h"
#include "core/sound/SoundManager.h"
#include "engine/Device.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "platform/Base64.h"

namespace Qel {
namespace {

constexpr const char* kSystemDataKey = "SystemData";
// A stored volume of 70 reaches the sound manager as 0.7.
constexpr float kVolumeFraction = 0.01f;  // the volume settings run 0 to 100

// The static lives inside the function, so it is built on the first call and does not depend on
// the initialisation order of other source files.
eng::Ref<GlobalVariable>& GlobalVariableSlot() {
    static eng::Ref<GlobalVariable> slot;
    return slot;
}

}  // namespace

GlobalVariable* GlobalVariable::Instance() {
    return FindInstance(GlobalVariableSlot(), "GlobalVariable", MissingInstanceLog::None);
}

GlobalVariable::Hooks& GlobalVariable::GetHooks() {
    static Hooks hooks;
    return hooks;
}

void GlobalVariable::Awake() {
    if (eng::GameObject::CountWithTag("GlobalVariable") > 1) {
        eng::Destroy(gameObject());
    } else {
        eng::DontDestroyOnLoad(gameObject());
    }
    const int programs = eng::GameObject::CountWithTag("Program");
    if (programs > 1) {
        eng::Destroy(gameObject());
    } else if (programs == 1) {
        eng::DontDestroyOnLoad(eng::GameObject::FindWithTag("Program"));
    }
    eng::Display::SetFullScreen(false);
}

// --- Saved settings ---

void GlobalVariable::LoadSystemData() {
    // A missing key and a stored empty text both become "" here and take the path to defaults
    // without a log line.
    const std::string text = LocalStorage::Store().GetText(kSystemDataKey).value_or("");
    if (!text.empty()) {
        auto loaded = JsonMapper::ToObject<PlayerSystemData>(text);
        if (loaded) {
            // The record is replaced only after the whole text has parsed, so damaged text never
            // leaves a half-filled one.
            m_pPlayerSystemData = std::make_unique<PlayerSystemData>(std::move(loaded).value());
            return;
        }
        DebugLog::LogException("GlobalVariable.LoadSystemData: the saved settings are damaged (" +
                               loaded.error() + "); defaults are used");
    }
    m_pPlayerSystemData = std::make_unique<PlayerSystemData>(true);
}

// Call it after LoadSystemData. With no record yet, Data() creates a default one, and saving that
// would replace the player's stored settings.
void GlobalVariable::SaveSystemData() {
    LocalStorage::SetPlayerPrefs(kSystemDataKey, JsonMapper::ToJson(Data()));
}

// Const getters can create the missing record because the pointer is mutable. The reference
// returned is valid only until LoadSystemData or SetSystemData puts another record in place.
PlayerSystemData& GlobalVariable::Data() const {
    if (!m_pPlayerSystemData) {
        DebugLog::LogError("GlobalVariable: settings read before LoadSystemData; defaults used");
        m_pPlayerSystemData = std::make_unique<PlayerSystemData>(true);
    }
    return *m_pPlayerSystemData;
}

void GlobalVariable::SetSystemDataParam() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    sound->SetVolumeBGM(Data().bgmVolume * kVolumeFraction);
    sound->SetVolumeSE(Data().seVolume * kVolumeFraction);
}

void GlobalVariable::SetBgmVolume(int v) {
    // The setting is stored before the sound manager is looked up, so it is kept even when there
    // is none; SetSystemDataParam can hand it over later.
    Data().bgmVolume = v;
    if (SoundManager* sound = SoundManager::Instance()) sound->SetVolumeBGM(v * kVolumeFraction);
}

void GlobalVariable::SetSeVolume(int v) {
    Data().seVolume = v;
    if (SoundManager* sound = SoundManager::Instance()) sound->SetVolumeSE(v * kVolumeFraction);
}

void GlobalVariable::SetPartyIndex(int index) {
    // With MaxParty 5, an index of 5 or 7 is stored as 4.
    Data().partyNo = index >= MaxParty ? MaxParty - 1 : index;
    // This writes the whole record, so settings changed earlier without a save, such as a volume,
    // are stored along with the party.
    SaveSystemData();
}

// --- Identity ---

API::Request::Login::LoginApiRequest GlobalVariable::CreateLoginRequest() const {
    API::Request::Login::LoginApiRequest body;
    const auto& hook = GetHooks().pushToken;
    // Calling an empty std::function throws, so the hook is tested first; a login before it is
    // installed carries an empty push token.
    body.pushdeviceid = hook ? hook() : std::string();
    body.snsid = Data().accountID;
    body.language = "1";
    body.appversion = Identification::GetVersion();
    return body;
}

std::string GlobalVariable::CreateLoginJsonText() const {
    return JsonMapper::ToJson(CreateLoginRequest());
}

// --- Server clock ---

bool GlobalVariable::SetServerTime(std::string_view text) {
    auto t = BinaryDateTime::Parse(text);
    if (!t) {
        eng::Log::Error("GlobalVariable.SetServerTime: the server time is not a 64-bit number");
        return false;
    }
    m_tServerTime = *t;
    // Taken together with the server time: GetNowTime measures elapsed time from this moment, so
    // changing one without the other would shift the clock.
    m_tAppStartTime = eng::Device().UtcNowMillis();
    return true;
}

BinaryDateTime GlobalVariable::GetNowTime() const {
    // With 1500 ms elapsed, 1500 * kTicksPerMilli ticks are added. A device clock set back after
    // login makes this negative, and the result then lies before the server time.
    const int64_t elapsedTicks =
        (eng::Device().UtcNowMillis() - m_tAppStartTime) * BinaryDateTime::kTicksPerMilli;
    BinaryDateTime now = m_tServerTime;
    // Only the tick part changes, and the clamp keeps it within the mask, so the sum can neither
    // go below zero nor run past the tick bits.
    now.ticks = std::clamp<int64_t>(now.ticks + elapsedTicks, 0, BinaryDateTime::kTicksMask);
    return now;
}

int64_t GlobalVariable::GetNowUtcTime() {
    return eng::Device().UtcNowMillis();
}

void GlobalVariable::SetMobileSleepMode(bool allowSleep) {
    eng::Display::SetSleepTimeout(allowSleep ? 0 : -1);
}

// --- Player status ---

int GlobalVariable::GetPickLevel() const {
    return m_pLoginUserInfo ? API::LenientInt(m_pLoginUserInfo->axelv) : 0;
}

int GlobalVariable::GetSilver() const {
    return m_pLoginUserInfo ? API::LenientInt(m_pLoginUserInfo->silver) : 0;
}

uint32_t GlobalVariable::GetPayGold() const {
    return m_pLoginUserInfo ? API::LenientUint(m_pLoginUserInfo->paygold) : 0;
}

uint32_t GlobalVariable::GetFreeGold() const {
    return m_pLoginUserInfo ? API::LenientUint(m_pLoginUserInfo->freegold) : 0;
}

void GlobalVariable::SetSilver(int num) {
    if (m_pLoginUserInfo) m_pLoginUserInfo->silver = std::to_string(num);
}

void GlobalVariable::UpdateSilver(int num) {
    // num is a signed change. The sum is formed in 64 bits because overflowing an int would be
    // undefined behaviour.
    if (m_pLoginUserInfo) m_pLoginUserInfo->silver = std::to_string(int64_t{GetSilver()} + num);
}

void GlobalVariable::SetGold(int freeGold, int payGold) {
    if (!m_pLoginUserInfo) return;
    m_pLoginUserInfo->freegold = std::to_string(freeGold);
    m_pLoginUserInfo->paygold = std::to_string(payGold);
}

// Applies signed changes to the free part (num) and the paid part (pay), and moves the record's
// total by both.
void GlobalVariable::UpdateGold(int num, int pay) {
    if (!m_pLoginUserInfo) return;
    auto& info = *m_pLoginUserInfo;
    info.gold = std::to_string(int64_t{API::LenientInt(info.gold)} + num + pay);
    int64_t freeGold = int64_t{GetFreeGold()} + num;
    int64_t payGold = int64_t{GetPayGold()} + pay;
    // Spending beyond the free gold takes the rest from the paid gold. With 30 free and 100 paid,
    // num -50 gives -20 free, which becomes 0 free and 80 paid.
    if (freeGold < 0) {
        payGold += freeGold;
        freeGold = 0;
    }
    info.freegold = std::to_string(freeGold);
    info.paygold = std::to_string(payGold);
}

// --- Dig rentals ---

void GlobalVariable::AddRentalMiningItemId(int id) {
    // Each id is kept once, so renting the same item again leaves the list unchanged.
    if (!IsRentedItemId(id)) _rentalMiningItemIdList.push_back(id);
}

bool GlobalVariable::IsRentedItemId(int id) const {
    return std::find(_rentalMiningItemIdList.begin(), _rentalMiningItemIdList.end(), id) !=
           _rentalMiningItemIdList.end();
}

// --- Text and time helpers ---

std::string GlobalVariable::ConvertStringToBase64(const std::optional<std::string>& text) {
    if (!text) return {};
    return platform::Base64::Encode(platform::AsBytes(*text));
}

std::string GlobalVariable::ConvertBase64ToString(const std::optional<std::string>& text) {
    if (!text) return {};
    auto bytes = platform::Base64::Decode(*text);
    if (!bytes) {
        DebugLog::LogError("GlobalVariable.ConvertBase64ToString: not Base64: " + bytes.error());
        return {};
    }
    return platform::ToText(*bytes);
}

std::string GlobalVariable::GetTimeMilliSeconds(float milliseconds, int digitNum, bool bLineDisp) {
    // NaN, infinite and negative input count as zero; converting NaN or infinity to an integer
    // below would be undefined.
    const double ms = std::isfinite(milliseconds) && milliseconds > 0 ? milliseconds : 0.0;
    const auto frames = static_cast<int64_t>(libdef::FPS * ms / 1000.0);
    const int64_t h = frames / libdef::HOUR;
    const int64_t m = (frames - h * libdef::HOUR) / libdef::MINUTE;
    const int64_t s = (frames - h * libdef::HOUR - m * libdef::MINUTE) / libdef::SECOND;
    // The placeholder replaces the digits only when every field is zero, which includes any time
    // shorter than a second. Otherwise a zero field still prints as "00" or "0".
    const bool allZero = h == 0 && m == 0 && s == 0;
    const std::string zero = bLineDisp ? "――" : "00";
    // The placeholder loses one character where a leading zero would.
    const std::string zeroShort = bLineDisp ? "―" : "0";
    auto two = [&](int64_t v) { return allZero ? zero : fmt::format("{:02}", v); };
    auto lead = [&](int64_t v) { return allZero ? zeroShort : fmt::format("{}", v); };
    // 1 h 5 min 9 s gives "65:09" here, since 1 * 60 + 5 minutes are shown, while digitNum 5 gives
    // "1:05:09".
    if (digitNum == 3) return lead(h * 60 + m) + ":" + two(s);
    if (digitNum == 5) return lead(h) + ":" + two(m) + ":" + two(s);
    if (digitNum < 5) return two(h * 60 + m) + ":" + two(s);
    return two(h) + ":" + two(m) + ":" + two(s);
}

std::string GlobalVariable::GetTimeString(TimeSpan span) {
    const int64_t hours = span.TotalHours();
    std::string s = hours > 0 ? fmt::format("{}:", hours) : std::string();
    return s + fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

// Replaces the first count matches from the left, or all of them when count is negative. "a-b-c"
// with "-" to "+" and count 1 gives "a+b-c".
std::optional<std::string> GlobalVariable::StringReplace(const std::optional<std::string>& input,
                                                         const std::optional<std::string>& oldValue,
                                                         std::string_view newValue, int count) {
    if (!input) return std::nullopt;
    // An empty oldValue has to stop here: it would match at pos without moving it on, and with a
    // negative count the loop would never end.
    if (input->empty() || !oldValue || oldValue->empty() || count == 0) return input;
    std::string out;
    size_t pos = 0;
    int done = 0;
    while (pos < input->size()) {
        if (count >= 0 && done >= count) break;
        const size_t at = input->find(*oldValue, pos);
        if (at == std::string::npos) break;
        out.append(*input, pos, at - pos);
        out.append(newValue);
        // The search goes on behind the match in the input, so inserted text is never searched
        // again, even if it contains oldValue.
        pos = at + oldValue->size();
        ++done;
    }
    if (pos < input->size()) out.append(*input, pos, std::string::npos);
    return out;
}

// Only the first byte is compared. In UTF-8 a multi-byte character starts with a byte above the
// ASCII range, so it never matches; letters and digits give false too.
bool GlobalVariable::IsHalfGraph(std::string_view c) {
    if (c.empty()) return false;
    static constexpr std::string_view kHalf = " ,.!'+-=[]";
    return kHalf.find(c.front()) != std::string_view::npos;
}

std::string GlobalVariable::NumberSpacing(int value, bool spacing) {
    std::string digits = std::to_string(value);
    if (!spacing) return digits;
    const bool negative = value < 0;
    // The sign must not count as a digit: left in, -123456 would come out as "- 123 456".
    if (negative) digits.erase(0, 1);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A space goes in wherever a multiple of three digits remains: 1234567 becomes "1 234
        // 567". The test i > 0 keeps 123 from starting with a space.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string GlobalVariable::NumberSpacing(std::string_view value, bool spacing) {
    // The text passes through an int even without spacing, so the result is the parsed number
    // printed again, not the text as given.
    return NumberSpacing(API::LenientInt(std::string(value)), spacing);
}

}  // namespace Qel
