// The title's account rules and the applying of its answers, shared by the title scene and
// the development start, so both register, log in and take the version check the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "api/SessionResponses.h"
#include "core/DateTime.h"
#include "core/savedata/PlayerSystemData.h"
#include "platform/Result.h"

namespace Qel {
class PuzzleMessage;
}

namespace Qel::TitleAccount {

// The longest name the title accepts, in UTF-16 units (on top of the keyboard's own limit).
inline constexpr int kNameMaxLength = 10;

enum class NameJudge { Empty, Accepted, TooLong };
NameJudge JudgeName(std::string_view name);
// The demon lord's word on a name in the advice window: a refusal (empty, too long) or the
// question whether to take it. Returns the judgement, so the caller knows which one waits.
NameJudge AdviseOnName(PuzzleMessage& advice, std::string_view name);

// The GUID is the account: a first start is one without a stored GUID. Damaged or lost
// settings (their user id empty) log in with the stored GUID and are rebuilt from defaults
// and the login's answer; registering would overwrite the GUID and strand the account. A GUID
// that is stored but cannot be deciphered is an account this build cannot read, not a
// missing one.
bool IsFirstStart(PlayerSystemData::GuidState guid);
// The same test on the stored GUID.
bool IsFirstStart();

// The GUID a registration sends: the one kept by an earlier registration whose login has not
// succeeded yet, else a new one, kept durably before it is returned. An error when none can
// be made or kept (a registration on a GUID that is not kept orphans its account).
platform::Result<std::string> RegistrationGuid();

// The title's seed of the game's random generator from the local wall clock: seconds times
// milliseconds, and day of the month times (hour + 1) when that is 0.
int32_t TitleSeed(const CivilTime& local);
// The local wall clock of the device now.
CivilTime LocalNow();

// Stores what a registration made: the GUID, the user id in the settings and, enciphered,
// under the user-id key; the settings are saved at once so a client ended before its first
// login keeps its account.
void ApplyRegist(const std::string& guid, const API::Response::RegistResponse& response);
// Writes the user-id key, enciphered (a takeover's login writes the new id there again).
void StoreUserIdKey(const std::string& uid);

// A registration needs a store that keeps what it is given, or the next start registers a
// new account. RegistrationRefused gives the store's problem before a registration, or, with
// the GUID just applied, a GUID the store did not read back; empty when all is well. When it
// is not, AskRetryRegistration shows "9900" with the problem, and Retry runs retry.
std::string RegistrationRefused(const std::string* appliedGuid = nullptr);
void AskRetryRegistration(const std::string& problem, std::function<void()> retry);

// Applies a login answer: ids, the server time and the game clock, the tutorial state, the
// store-review fields, the hardware profile, the ended events; the registration's kept GUID
// has served and goes. False (nothing changed) when the server time cannot be read.
bool ApplyLogin(const API::Response::LoginResponse& response);
// ApplyLogin; when it cannot apply the answer, the "9900" dialog a re-login shows, whose Retry
// runs retry (the login sent again).
bool ApplyLoginOrAskRetry(const API::Response::LoginResponse& response,
                          std::function<void()> retry);

// The version check's address overrides (refused unless https or loopback) and texture and
// table versions (0 when a number does not parse).
void ApplyCheckVersion(const API::Response::CheckVersionResponse& response);

}  // namespace Qel::TitleAccount
