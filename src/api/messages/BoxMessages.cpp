#include "api/messages/BoxMessages.h"

#include <algorithm>

namespace Qel::API::Request::Box {

BoxItemExchangeApiRequest BoxItemExchangeApiRequest::Make(const std::vector<std::string>& boxseqs) {
    return {BoxSeqListText<ExchangeItemListParam>(boxseqs)};
}

}  // namespace Qel::API::Request::Box

namespace Qel::API::Response::Box {

int BoxDataApiResponse::GetMostBoxCount() const {
    return std::max(GetMaxBoxCount(), GetBoxCount());
}

int BoxDataApiResponse::GetCalculateMostBoxCount() const {
    const int count = GetMostBoxCount();
    const int rest = count % kBoxColumns;
    return rest == 0 ? count : count + kBoxColumns - rest;
}

std::vector<int> BoxDataApiResponse::GetNewBalloonList() const {
    return {GetFullBox() ? 1 : 0, GetNewMonsterBook(), GetNewHeroBook(), newrecipebook};
}

}  // namespace Qel::API::Response::Box

namespace Qel::API::Controller {

// The answer parsers of this family's kinds.
QEL_API_KIND_PARSER(CollectionHeroData);
QEL_API_KIND_PARSER(PartyList);
QEL_API_KIND_PARSER(BoxData);
QEL_API_KIND_PARSER(BoxFavoriteSet);
QEL_API_KIND_PARSER(CollectionMonsterData);
QEL_API_KIND_PARSER(BoxItemExchange);
QEL_API_KIND_PARSER(PartyMemberChange);
QEL_API_KIND_PARSER(PartyNameSet);
QEL_API_KIND_PARSER(CollectionNewRecipeData);
QEL_API_KIND_PARSER(BoxConfirm);

}  // namespace Qel::API::Controller
