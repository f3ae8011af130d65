/*
 * Reads typed values out of the status block's optional texts and writes the name back as Base64.
 * Most numbers and flags go through LenientInt or LenientUint, where absent or unreadable text
 * counts as 0; the main tutorial state instead keeps such text apart from a real 0.
 */
#include "api/records/LoginUserInfo.h"

#include <fmt/format.h>

#include "api/records/RecordNumbers.h"
#include "platform/Base64.h"

namespace Qel::API::ResponseParam {

std::string LoginUserInfo::GetPlayerName() const {
    if (!name) return {};
    auto bytes = platform::Base64::Decode(*name);
    return bytes ? platform::ToText(*bytes) : std::string();
}

void LoginUserInfo::SetPlayerName(const std::string& newName) {
    name = platform::Base64::Encode(platform::AsBytes(newName));
}

std::optional<int> LoginUserInfo::GetMainTutorialState() const {
    if (!maintutorial) return std::nullopt;
    const auto v = ParseStrictLong(*maintutorial);
    // The parse yields 64 bits, so the range is checked before narrowing: "3000000000" gives
    // nothing, not a wrapped number.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

std::vector<bool> LoginUserInfo::GetSubTutorialState() const {
    std::vector<bool> flags;
    if (!subtutorial) return flags;
    // Read from the right, "011" gives true, true, false. The vector is only as long as the text,
    // and empty when it is absent.
    for (auto it = subtutorial->rbegin(); it != subtutorial->rend(); ++it)
        flags.push_back(*it == '1');
    return flags;
}

uint32_t LoginUserInfo::GetPower() const {
    return LenientUint(power);
}
uint32_t LoginUserInfo::GetAxe() const {
    return LenientUint(axe);
}
uint32_t LoginUserInfo::GetAxePlus() const {
    return LenientUint(axe_plus);
}
int LoginUserInfo::GetNoticeNum() const {
    return LenientInt(noticecnt);
}
int LoginUserInfo::GetPresentNum() const {
    return LenientInt(presentcnt);
}
int LoginUserInfo::GetDigCnt() const {
    return LenientInt(digcnt);
}
std::string LoginUserInfo::GetPickIcon() const {
    // Padded to two digits: level 3 gives "03", an absent level "00".
    return fmt::format("pickel_{:02}", LenientInt(axelv));
}
std::string LoginUserInfo::GetPickSmallIcon() const {
    return fmt::format("PickelSmall_{:02}", LenientInt(axelv));
}
bool LoginUserInfo::IsBoxFull() const {
    return LenientInt(boxfull) != 0;
}
uint32_t LoginUserInfo::GetExpNext() const {
    // "99" gives 100, an absent text 1, and "4294967295" wraps to 0.
    return LenientUint(exp_next) + 1u;
}

}  // namespace Qel::API::ResponseParam
