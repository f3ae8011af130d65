// The slot page's dialog of the dig items in use: one row per item with its name and the
// time left until its effect ends, counting down while the dialog is open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"

namespace eng {
class GameObject;
}

namespace Qel {

class DigMain;

class DigMainDialog final : public eng::Component {
public:
    enum class Type : int { Shortening = 0, Rewardup = 1 };
    static constexpr eng::Color UseColor{1.f, 1.f, 0.f, 1.f};
    static constexpr eng::Color kEndedColor{1.f, 0.f, 0.f, 1.f};

    struct ItemData {
        eng::Ref<eng::GameObject> row;
        BinaryDateTime endTime{};
        bool m_bUse = false;
    };

    void Initialize(DigMain* page);
    // End times in the server's serialised form (0: none); an empty name leaves its row out.
    void UpdateItemData(int64_t shorteningEnd, const std::string& shorteningName,
                        int64_t rewardupEnd, const std::string& rewardupName);
    // Counts the rows in use down; a row whose time has run out reads "00:00" in red.
    void Process();

    // "1日 05:07" with days left, "05:07" (hours and minutes) with an hour or a minute left,
    // else minutes and seconds ("00:45").
    static std::string TimeText(TimeSpan remaining);
    const std::vector<ItemData>& Rows() const { return _items; }

private:
    void FillRow(size_t index, int64_t end, const std::string& name);

    eng::Ref<DigMain> _page;
    std::vector<ItemData> _items;
};

}  // namespace Qel
