// The home's row for the rented dig slots: the ids of every rented slot go to the shared
// list the shop asks, and one row counts down to the first rental to end. When that rental
// is over the next one still running takes the row; when none is left the row hides and the
// grid closes up. The dig scene formats its slots' time with the same formatter.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/messages/HomeMessages.h"
#include "core/TextID.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class Grid;
class Label;
}  // namespace ui
}  // namespace eng

namespace Qel {

class RentalMiningDateTime {
public:
    // labelText + " " + the time left ("あと 1日 02:03:04"); empty once the end is reached.
    // rentalTimeLimit is the end in the binary date form, in UTC.
    std::string GetRemainingTimeLimitText(int64_t rentalTimeLimit,
                                          const std::string& labelText) const;
};

// One row: its title and limit labels are its children "Title" and "Limit".
class RemainingTimeLimitObject final : public eng::Component {
public:
    void Awake() override;
    void SetTitleLabel(TextID textId);
    void SetLimitLabel(const std::string& text);
    void SetRentalTimeLimitBinary(int64_t value) { _rentalTimeLimitBinary = value; }
    TextID TitleTextId() const { return _titleTextId; }
    int64_t RentalTimeLimitBinary() const { return _rentalTimeLimitBinary; }

private:
    eng::ui::Label* LabelOf(const char* name) const;

    TextID _titleTextId{};
    int64_t _rentalTimeLimitBinary = 0;
};

class RemainingTimeLimit final : public eng::Component {
public:
    static constexpr const char* REMAINING_TIME_LIMIT_LABEL_TEXT = "あと";
    static constexpr const char* kRowTemplate = "Prefab/UI/Menu/RemainingTimeLimitItem";

    RemainingTimeLimit();
    ~RemainingTimeLimit() override;

    void Awake() override;
    void CreateRentalMiningRemainingTime(
        const std::vector<API::Response::Home::DigExpandData>* list);
    void UpdateRemainingTime();
    void Reposition();
    void SetActive(bool active);

    const std::vector<eng::Ref<RemainingTimeLimitObject>>& Rows() const {
        return _remainingTimeLimitItemList;
    }

private:
    void CreateRow(int64_t end);
    // The earliest queued end still running, or nothing.
    bool NextRunning(int64_t& end, std::string& text);

    eng::Ref<eng::ui::Grid> _parentGrid;
    std::unique_ptr<RentalMiningDateTime> _rentaMiningDateTime;
    std::vector<eng::Ref<RemainingTimeLimitObject>> _remainingTimeLimitItemList;
    // The later ends, earliest first, waiting for the row.
    std::vector<int64_t> queued_;
};

}  // namespace Qel
