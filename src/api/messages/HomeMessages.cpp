#include "api/messages/HomeMessages.h"

#include <algorithm>

namespace Qel::API::Response::Home {

void HomeDataApiResponse::OnParsed() const {
    // TODO: hand openEventInfos (absent stays absent) to the event entity's UpdateEvents
    // once the domain holder and its event entity exist.
}

int PresentDataApiResponse::GetHoldPresentCount() const {
    if (!presentdata) return 0;
    return static_cast<int>(std::count_if(presentdata->begin(), presentdata->end(),
                                          [](const PresentItemData& p) { return p.IsTemporaryHold(); }));
}

}  // namespace Qel::API::Response::Home
