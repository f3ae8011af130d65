/*
 * Gathers a help page's separate image fields into one list, and holds the answer parsers of the
 * account and session kinds.
 */
#include "api/messages/AccountMessages.h"

#include <array>

#include "api/SessionResponses.h"

namespace Qel::API::Response::Account {

std::optional<std::vector<std::string>> HelpData::GetImageList() const {
    // image1 decides alone: while it is empty, a set image2 is not returned either.
    if (!image1 || image1->empty()) return std::nullopt;
    const std::array<const Text*, 10> images{&image1, &image2, &image3, &image4, &image5,
                                             &image6, &image7, &image8, &image9, &image10};
    std::vector<std::string> list;
    // With image1 "a", image2 empty and image3 "b", the list becomes "a", "b".
    for (const Text* image : images) {
        if (*image && !(*image)->empty()) list.push_back(**image);
    }
    return list;
}

}  // namespace Qel::API::Response::Account

namespace Qel::API::Controller {

// The answer parsers of this family, and those of the session's own kinds.
QEL_API_KIND_PARSER(CheckVersion);
QEL_API_KIND_PARSER(Login);
// From here on the kinds are described in AccountMessages.h; the two above are in
// SessionResponses.h.
QEL_API_KIND_PARSER(Regist);
QEL_API_KIND_PARSER(NgwordCheck);
QEL_API_KIND_PARSER(HelpData);
QEL_API_KIND_PARSER(UserNameChange);
QEL_API_KIND_PARSER(UserInfo);
QEL_API_KIND_PARSER(NoticeGetUrl);
QEL_API_KIND_PARSER(TransferCodeConfirm);
QEL_API_KIND_PARSER(TransferCodeIssue);
QEL_API_KIND_PARSER(TransferCodeVerify);
QEL_API_KIND_PARSER(TutorialUpdate);
QEL_API_KIND_PARSER(TutorialSkip);

}  // namespace Qel::API::Controller
