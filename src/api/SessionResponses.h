// The payload records of the session's start that the request layer itself needs: the
// version check and the registration (the login's payload record sits with the records the
// core reads), and the typed responses over them.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "api/ApiKindTraits.h"
#include "api/ApiResponse.h"
#include "api/records/RecordNumbers.h"
#include "api/records/SessionRecords.h"

namespace Qel::API::Response::Check {

struct CheckVersionApiResponse {
    using Text = std::optional<std::string>;
    Text heroTexture;
    Text monsterTexture;
    Text skillMonsterTex;
    Text csv;
    Text serverUrl;
    Text assetServerUrl;
    Text from;
    Text to;
    Text title;
    Text message;

    static constexpr auto Fields = std::tuple{
        Field("heroTexture", &CheckVersionApiResponse::heroTexture),
        Field("monsterTexture", &CheckVersionApiResponse::monsterTexture),
        Field("skillMonsterTex", &CheckVersionApiResponse::skillMonsterTex),
        Field("csv", &CheckVersionApiResponse::csv),
        Field("serverUrl", &CheckVersionApiResponse::serverUrl),
        Field("assetServerUrl", &CheckVersionApiResponse::assetServerUrl),
        Field("from", &CheckVersionApiResponse::from),
        Field("to", &CheckVersionApiResponse::to),
        Field("title", &CheckVersionApiResponse::title),
        Field("message", &CheckVersionApiResponse::message),
    };

    int GetHeroVersion() const { return LenientInt(heroTexture); }
    int GetMonsterVersion() const { return LenientInt(monsterTexture); }
    int GetSkillVersion() const { return LenientInt(skillMonsterTex); }
    int GetCsvVersion() const { return LenientInt(csv); }
    std::string GetServerUrl() const { return serverUrl.value_or(""); }
    std::string GetAssetServerUrl() const { return assetServerUrl.value_or(""); }
};

}  // namespace Qel::API::Response::Check

namespace Qel::API::Response::Regist {

struct RegistApiResponse {
    std::optional<std::string> registnum;
    std::optional<std::string> uid;  // the new player's user id
    static constexpr auto Fields = std::tuple{Field("registnum", &RegistApiResponse::registnum),
                                              Field("uid", &RegistApiResponse::uid)};
};

}  // namespace Qel::API::Response::Regist

namespace Qel::API::Response {

using CheckVersionResponse = ApiResponse<Check::CheckVersionApiResponse>;
using RegistResponse = ApiResponse<Regist::RegistApiResponse>;
using LoginResponse = ApiResponse<Login::LoginApiResponse>;

}  // namespace Qel::API::Response

// What each kind of the session's start sends and is answered with.
namespace Qel::API::Controller {

QEL_API_KIND(CheckVersion, NoBody, Response::CheckVersionResponse, "CheckVersionApiResponse");
QEL_API_KIND(Login, Request::Login::LoginApiRequest, Response::LoginResponse, "LoginApiResponse");

}  // namespace Qel::API::Controller
