// The records of the session's start that layers below the request layer build or read:
// the login body, the login answer's payload and the home-data request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "api/packing/JsonMapper.h"

namespace Qel::API::Request::Login {

// The body of "login", keys in this order.
struct LoginApiRequest {
    std::optional<std::string> pushdeviceid;
    std::optional<std::string> snsid;
    std::optional<std::string> language;
    int32_t appversion = 0;

    static constexpr auto Fields = std::tuple{
        Field("pushdeviceid", &LoginApiRequest::pushdeviceid),
        Field("snsid", &LoginApiRequest::snsid),
        Field("language", &LoginApiRequest::language),
        Field("appversion", &LoginApiRequest::appversion),
    };
};

}  // namespace Qel::API::Request::Login

namespace Qel::API::Request::Home {

struct HomeDataApiRequest {
    std::optional<std::string> zublogin;
    static constexpr auto Fields = std::tuple{Field("zublogin", &HomeDataApiRequest::zublogin)};
};

}  // namespace Qel::API::Request::Home

namespace Qel::API::Response::Login {

// The payload fields of the login answer (the envelope's result and code are the request
// layer's). time is the server's binary date-time as a decimal text.
struct LoginApiResponse {
    using Text = std::optional<std::string>;
    Text sid;
    Text uid;
    Text pid;
    Text time;
    Text freezeTime;
    int32_t offsetSec = 0;
    int32_t forcenotice = 0;
    Text from;
    Text to;
    Text title;
    Text message;
    int32_t tutorialMainProgress = 0;
    int32_t showStoreReview = 0;
    Text androidStoreUrl;
    Text iOSStoreUrl;

    static constexpr auto Fields = std::tuple{
        Field("sid", &LoginApiResponse::sid),
        Field("uid", &LoginApiResponse::uid),
        Field("pid", &LoginApiResponse::pid),
        Field("time", &LoginApiResponse::time),
        Field("freezeTime", &LoginApiResponse::freezeTime),
        Field("offsetSec", &LoginApiResponse::offsetSec),
        Field("forcenotice", &LoginApiResponse::forcenotice),
        Field("from", &LoginApiResponse::from),
        Field("to", &LoginApiResponse::to),
        Field("title", &LoginApiResponse::title),
        Field("message", &LoginApiResponse::message),
        Field("tutorialMainProgress", &LoginApiResponse::tutorialMainProgress),
        Field("showStoreReview", &LoginApiResponse::showStoreReview),
        Field("androidStoreUrl", &LoginApiResponse::androidStoreUrl),
        Field("iOSStoreUrl", &LoginApiResponse::iOSStoreUrl),
    };
};

}  // namespace Qel::API::Response::Login
