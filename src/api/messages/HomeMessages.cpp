/*
 * Holds the parts of the home answers that need more than their own fields: passing the open
 * events on, looking up a present's name and counting held presents, besides the parser
 * definitions for the home kinds.
 */
#include "api/messages/HomeMessages.h"

#include <algorithm>

#include "domain/GlobalData.h"
#include "domain/ItemKindUtility.h"

namespace Qel::API::Response::Home {

void HomeDataApiResponse::OnParsed() const {
    // There may be no entity; the events are then dropped and parsing goes on.
    if (auto* events = Domain::Core::GlobalData::Instance().EventEntity()) {
        events->UpdateEvents(openEventInfos);
    }
}

std::optional<std::string> ServerPresentItem::GetItemName() const {
    const auto kind = Get::StrictInt(itemkind);
    const auto id = Get::StrictInt(itemid);
    // Both texts must parse before the lookup, since *kind and *id may not be read from empty
    // optionals.
    if (!kind || !id) return std::nullopt;
    return Scripts::Domain::ItemKind::ItemKindUtility::GetItemName(static_cast<ItemKindID>(*kind),
                                                                   *id);
}

int PresentDataApiResponse::GetHoldPresentCount() const {
    if (!presentdata) return 0;
    return static_cast<int>(
        std::count_if(presentdata->begin(), presentdata->end(),
                      [](const PresentItemData& p) { return p.IsTemporaryHold(); }));
}

}  // namespace Qel::API::Response::Home

namespace Qel::API::Controller {

// The answer parsers of this family's kinds.
QEL_API_KIND_PARSER(HomeData);
QEL_API_KIND_PARSER(DecoData);
QEL_API_KIND_PARSER(DecoSet);
QEL_API_KIND_PARSER(LoginbonusGet);
QEL_API_KIND_PARSER(SpecialLoginbonusGet);
QEL_API_KIND_PARSER(PresentData);
QEL_API_KIND_PARSER(PresentGet);
QEL_API_KIND_PARSER(PresentGetAll);
QEL_API_KIND_PARSER(PresentGetElseall);

}  // namespace Qel::API::Controller
