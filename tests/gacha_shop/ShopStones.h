// The player's stones as the shop's screens read them: gold as free stones only, and silver.
#pragma once

#include <string>

#include "core/savedata/GlobalVariable.h"

namespace shoptest {

inline void SetStones(int gold, int silver, const char* picks = "5") {
    Qel::API::ResponseParam::LoginUserInfo info;
    info.freegold = std::to_string(gold);
    info.paygold = "0";
    info.gold = std::to_string(gold);
    info.silver = std::to_string(silver);
    info.axe = picks;
    Qel::GlobalVariable::Instance()->SetLoginUserInfo(info);
}

}  // namespace shoptest
