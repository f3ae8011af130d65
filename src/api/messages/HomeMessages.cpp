#include "api/messages/HomeMessages.h"

#include <algorithm>

#include "domain/GlobalData.h"
#include "domain/ItemKindUtility.h"

namespace Qel::API::Response::Home {

void HomeDataApiResponse::OnParsed() const {
    if (auto* events = Domain::Core::GlobalData::Instance().EventEntity()) {
        events->UpdateEvents(openEventInfos);
    }
}

std::optional<std::string> ServerPresentItem::GetItemName() const {
    const auto kind = Get::StrictInt(itemkind);
    const auto id = Get::StrictInt(itemid);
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
