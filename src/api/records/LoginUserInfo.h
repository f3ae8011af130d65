// The player's status block that many answers carry: every field a text, numbers as decimal
// texts read by lenient getters. The latest one is kept process-wide by GlobalVariable.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/packing/JsonMapper.h"

namespace Qel::API::ResponseParam {

struct LoginUserInfo {
    using Text = std::optional<std::string>;
    Text name;  // Base64 of the UTF-8 name
    Text lv;
    Text exp;
    Text exp_prev;
    Text exp_next;
    Text power;
    Text axe;
    Text axe_plus;
    Text maxaxe;
    Text axerecoverydate;
    Text maxaxerecoverydate;
    Text axerecoverynum;
    Text axerecoverytime;
    Text silver;
    Text gold;
    Text freegold;
    Text paygold;
    Text axelv;
    Text boxfull;
    Text digcnt;
    Text salelimitcnt;
    Text noticecnt;
    Text presentcnt;
    Text maintutorial;
    Text subtutorial;

    static constexpr auto Fields = std::tuple{
        Field("name", &LoginUserInfo::name),
        Field("lv", &LoginUserInfo::lv),
        Field("exp", &LoginUserInfo::exp),
        Field("exp_prev", &LoginUserInfo::exp_prev),
        Field("exp_next", &LoginUserInfo::exp_next),
        Field("power", &LoginUserInfo::power),
        Field("axe", &LoginUserInfo::axe),
        Field("axe_plus", &LoginUserInfo::axe_plus),
        Field("maxaxe", &LoginUserInfo::maxaxe),
        Field("axerecoverydate", &LoginUserInfo::axerecoverydate),
        Field("maxaxerecoverydate", &LoginUserInfo::maxaxerecoverydate),
        Field("axerecoverynum", &LoginUserInfo::axerecoverynum),
        Field("axerecoverytime", &LoginUserInfo::axerecoverytime),
        Field("silver", &LoginUserInfo::silver),
        Field("gold", &LoginUserInfo::gold),
        Field("freegold", &LoginUserInfo::freegold),
        Field("paygold", &LoginUserInfo::paygold),
        Field("axelv", &LoginUserInfo::axelv),
        Field("boxfull", &LoginUserInfo::boxfull),
        Field("digcnt", &LoginUserInfo::digcnt),
        Field("salelimitcnt", &LoginUserInfo::salelimitcnt),
        Field("noticecnt", &LoginUserInfo::noticecnt),
        Field("presentcnt", &LoginUserInfo::presentcnt),
        Field("maintutorial", &LoginUserInfo::maintutorial),
        Field("subtutorial", &LoginUserInfo::subtutorial),
    };

    // The decoded name; "" when absent or not Base64.
    std::string GetPlayerName() const;
    void SetPlayerName(const std::string& newName);
    // The main tutorial state; nothing when the text is absent or not a number (the caller
    // keeps its state: the tutorial only moves forward).
    std::optional<int> GetMainTutorialState() const;
    // Entry t is sub-tutorial t, the t-th digit from the right; "1" is done.
    std::vector<bool> GetSubTutorialState() const;
    uint32_t GetPower() const;
    uint32_t GetAxe() const;
    uint32_t GetAxePlus() const;
    int GetNoticeNum() const;
    int GetPresentNum() const;
    int GetDigCnt() const;
    void SetNoticeNum(int value) { noticecnt = std::to_string(value); }
    void SetPresentNum(int value) { presentcnt = std::to_string(value); }
    std::string GetPickIcon() const;       // "pickel_03"
    std::string GetPickSmallIcon() const;  // "PickelSmall_03"
    bool IsBoxFull() const;
    // exp_next + 1, wrapping as an unsigned 32-bit value.
    uint32_t GetExpNext() const;
};

}  // namespace Qel::API::ResponseParam
