// The box-limit notice on its own: the prizes that went to the present box because the box
// was full, one line each, with the way to the monster room and Close (the back key closes
// too). Scenes other than the lottery open it over their "OverUIRoot/Camera"; it waits for
// the screen fades to end before it shows, and destroys itself when closed.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "api/messages/SharedRecords.h"
#include "engine/Component.h"

namespace Qel {

using PresentNoticeList = std::vector<API::ResponseParam::SendPresentItemListClass>;

// The notice's two columns: the item names and their "×" counts, one line per entry.
std::pair<std::string, std::string> PresentNoticeLines(const PresentNoticeList& list);

class ExceedLimitNotice final : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Gacha/ExceedLimitNotice";
    static constexpr const char* kParentPath = "OverUIRoot/Camera";

    // Null when the list is empty or the scene has no place for it.
    static ExceedLimitNotice* Open(const PresentNoticeList& list, std::function<void()> toMaouRoom);

    bool IsShown() const { return _shown; }
    void Close();

    void Awake() override;
    void Update() override;

private:
    void Show();

    std::function<void()> _toMaouRoom;
    bool _shown = false;
    bool _closed = false;
    int _settledFrames = 0;
};

}  // namespace Qel
