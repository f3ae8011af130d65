// One entry of the player's box (a hero, a monster or an item) as the box answers carry it.
// Every field is a text; the box entry model owns their meanings.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "api/packing/JsonMapper.h"

namespace Qel::API::ResponseParam {

struct BoxListClass {
    using Text = std::optional<std::string>;
    Text boxseq;
    Text boxkind;  // "1" hero, "2" monster, "3" item
    Text id;
    Text lv;
    Text lvlimit;
    Text exp;
    Text skilllv;
    Text pskilllv;
    Text plus;
    Text plusexp;
    Text partyflg;
    Text getdate;  // binary date-time
    Text favoriteflg;

    static constexpr auto Fields = std::tuple{
        Field("boxseq", &BoxListClass::boxseq),
        Field("boxkind", &BoxListClass::boxkind),
        Field("id", &BoxListClass::id),
        Field("lv", &BoxListClass::lv),
        Field("lvlimit", &BoxListClass::lvlimit),
        Field("exp", &BoxListClass::exp),
        Field("skilllv", &BoxListClass::skilllv),
        Field("pskilllv", &BoxListClass::pskilllv),
        Field("plus", &BoxListClass::plus),
        Field("plusexp", &BoxListClass::plusexp),
        Field("partyflg", &BoxListClass::partyflg),
        Field("getdate", &BoxListClass::getdate),
        Field("favoriteflg", &BoxListClass::favoriteflg),
    };
};

}  // namespace Qel::API::ResponseParam
