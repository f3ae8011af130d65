// The account's messages: registration and login requests, the forbidden-word check and
// the name change (names travel as Base64 of UTF-8), the profile, the news address, the
// help pages, the account transfer and the tutorial progress.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/ApiKindTraits.h"
#include "api/SessionResponses.h"
#include "api/messages/SharedRecords.h"
#include "api/records/SessionRecords.h"

namespace Qel::API::Request::Regist {

struct RegistApiRequest {
    using Text = std::optional<std::string>;
    Text platformtype;  // "4" Android, "5" iPhone, "9" any other
    Text arealocate;
    Text sName;  // Base64 of the UTF-8 name, as the save data holds it
    static constexpr auto Fields =
        std::tuple{Field("platformtype", &RegistApiRequest::platformtype),
                   Field("arealocate", &RegistApiRequest::arealocate),
                   Field("sName", &RegistApiRequest::sName)};
    static constexpr const char* kPlatformDesktop = "9";
    static RegistApiRequest Make(std::string platformType, std::string nameBase64) {
        return {std::move(platformType), "1", std::move(nameBase64)};
    }
};

}  // namespace Qel::API::Request::Regist

namespace Qel::API::Request::Account {

using Text = std::optional<std::string>;

struct NgwordCheckApiRequest {
    Text word;  // Base64 of the UTF-8 word
    static constexpr auto Fields = std::tuple{Field("word", &NgwordCheckApiRequest::word)};
    static NgwordCheckApiRequest Make(std::string_view typed) { return {Get::Base64Of(typed)}; }
};

struct UserNameChangeApiRequest {
    Text sName;  // Base64 of the UTF-8 name
    static constexpr auto Fields = std::tuple{Field("sName", &UserNameChangeApiRequest::sName)};
    static UserNameChangeApiRequest Make(std::string_view name) { return {Get::Base64Of(name)}; }
};

struct TransferCodeConfirmApiRequest {
    Text uid;
    static constexpr auto Fields = std::tuple{Field("uid", &TransferCodeConfirmApiRequest::uid)};
};

struct TransferCodeIssueApiRequest {
    Text uid;
    Text passward;  // as typed; never logged
    static constexpr auto Fields =
        std::tuple{Field("uid", &TransferCodeIssueApiRequest::uid),
                   Field("passward", &TransferCodeIssueApiRequest::passward)};
};

struct TransferCodeVerifyApiRequest {
    Text uid;
    Text passward;
    Text transfercode;
    using R = TransferCodeVerifyApiRequest;
    static constexpr auto Fields =
        std::tuple{Field("uid", &R::uid), Field("passward", &R::passward),
                   Field("transfercode", &R::transfercode)};
};

struct TutorialUpdateRequestParam {
    Text tutorialkind;
    Text progress;  // the main tutorial's state; "" for a sub-tutorial
    static constexpr auto Fields =
        std::tuple{Field("tutorialkind", &TutorialUpdateRequestParam::tutorialkind),
                   Field("progress", &TutorialUpdateRequestParam::progress)};
    static TutorialUpdateRequestParam Main(int state) { return {"0", std::to_string(state)}; }
    static TutorialUpdateRequestParam Sub(int tutorialType) {
        return {std::to_string(tutorialType), std::string()};
    }
};

struct AchivementUpdateApiRequest {
    Text achivement;
    static constexpr auto Fields =
        std::tuple{Field("achivement", &AchivementUpdateApiRequest::achivement)};
};

}  // namespace Qel::API::Request::Account

namespace Qel::API::Response::Account {

using ResponseParam::List;
using Text = std::optional<std::string>;

struct UserInfoApiResponse {
    Text maxcombo, clearrate, name, lv, exp, monsterrate, herorate, nextexp, axelv;
    using R = UserInfoApiResponse;
    static constexpr auto Fields = std::tuple{
        Field("maxcombo", &R::maxcombo), Field("clearrate", &R::clearrate),
        Field("name", &R::name),         Field("lv", &R::lv),
        Field("exp", &R::exp),           Field("monsterrate", &R::monsterrate),
        Field("herorate", &R::herorate), Field("nextexp", &R::nextexp),
        Field("axelv", &R::axelv),
    };
    int GetPickLevel() const { return Get::Int(axelv); }
    std::string GetName() const { return Get::Base64Text(name); }
};

struct NoticeGetUrlApiResponse {
    Text url;  // Base64
    static constexpr auto Fields = std::tuple{Field("url", &NoticeGetUrlApiResponse::url)};
    // Nothing when the text is absent or not Base64: a damaged address is not opened.
    std::optional<std::string> GetURL() const { return Get::StrictBase64Text(url); }
};

struct HelpData {
    Text helpid, category, title, detail;
    Text image1, image2, image3, image4, image5, image6, image7, image8, image9, image10;
    Text url;
    using R = HelpData;
    static constexpr auto Fields = std::tuple{
        Field("helpid", &R::helpid), Field("category", &R::category), Field("title", &R::title),
        Field("detail", &R::detail), Field("image1", &R::image1),     Field("image2", &R::image2),
        Field("image3", &R::image3), Field("image4", &R::image4),     Field("image5", &R::image5),
        Field("image6", &R::image6), Field("image7", &R::image7),     Field("image8", &R::image8),
        Field("image9", &R::image9), Field("image10", &R::image10),   Field("url", &R::url),
    };
    // Nothing without a first image; else the images set, in order, gaps skipped.
    std::optional<std::vector<std::string>> GetImageList() const;
    std::string GetTitle() const { return Get::Base64Text(title); }
    std::string GetDetail() const { return Get::Base64Text(detail); }
};

struct HelpDataApiResponse {
    List<HelpData> helpdata;
    static constexpr auto Fields = std::tuple{Field("helpdata", &HelpDataApiResponse::helpdata)};
};

struct TransferCodeConfirmApiResponse {
    Text issueflg;
    static constexpr auto Fields =
        std::tuple{Field("issueflg", &TransferCodeConfirmApiResponse::issueflg)};
    // A valid code exists (offer to issue again) / the issued code expired; otherwise none
    // was issued and the screen asks for a password.
    bool IsIssued() const { return issueflg && *issueflg == "1"; }
    bool IsExpired() const { return issueflg && *issueflg == "2"; }
};

struct TransferCodeIssueApiResponse {
    // 64 bits: a server may hand out codes past 2^31, and a code cut short cannot be taken over.
    int64_t transfercode = 0;
    static constexpr auto Fields =
        std::tuple{Field("transfercode", &TransferCodeIssueApiResponse::transfercode)};
    std::string GetTransferCodeText() const { return std::to_string(transfercode); }
};

}  // namespace Qel::API::Response::Account

// What each kind of this area sends and is answered with.
namespace Qel::API::Controller {

QEL_API_KIND(Regist, Request::Regist::RegistApiRequest, Response::RegistResponse,
             "RegistApiResponse");
QEL_API_KIND(NgwordCheck, Request::Account::NgwordCheckApiRequest, Response::ResultBase,
             "ResultBase");
QEL_API_KIND(HelpData, NoBody, Response::ApiResponse<Response::Account::HelpDataApiResponse>,
             "HelpDataApiResponse");
QEL_API_KIND(UserNameChange, Request::Account::UserNameChangeApiRequest, Response::ResultBase,
             "ResultBase");
QEL_API_KIND(UserInfo, NoBody, Response::ApiResponse<Response::Account::UserInfoApiResponse>,
             "UserInfoApiResponse");
QEL_API_KIND(NoticeGetUrl, NoBody,
             Response::ApiResponse<Response::Account::NoticeGetUrlApiResponse>,
             "NoticeGetUrlApiResponse");
QEL_API_KIND(TransferCodeConfirm, Request::Account::TransferCodeConfirmApiRequest,
             Response::ApiResponse<Response::Account::TransferCodeConfirmApiResponse>,
             "TransferCodeConfirmApiResponse");
QEL_API_KIND(TransferCodeIssue, Request::Account::TransferCodeIssueApiRequest,
             Response::ApiResponse<Response::Account::TransferCodeIssueApiResponse>,
             "TransferCodeIssueApiResponse");
QEL_API_KIND(TransferCodeVerify, Request::Account::TransferCodeVerifyApiRequest,
             Response::ResultBase, "ResultBase");
QEL_API_KIND(TutorialUpdate, Request::Account::TutorialUpdateRequestParam, Response::ResultBase,
             "ResultBase");
QEL_API_KIND(TutorialSkip, NoBody, Response::ResultBase, "ResultBase");

}  // namespace Qel::API::Controller
