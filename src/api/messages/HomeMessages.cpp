#include "api/messages/HomeMessages.h"

#include <algorithm>

#include "domain/GlobalData.h"

namespace Qel::API::Response::Home {

void HomeDataApiResponse::OnParsed() const {
    if (auto* events = Domain::Core::GlobalData::Instance().EventEntity()) {
        events->UpdateEvents(openEventInfos);
    }
}

int PresentDataApiResponse::GetHoldPresentCount() const {
    if (!presentdata) return 0;
    return static_cast<int>(std::count_if(presentdata->begin(), presentdata->end(),
                                          [](const PresentItemData& p) { return p.IsTemporaryHold(); }));
}

}  // namespace Qel::API::Response::Home
