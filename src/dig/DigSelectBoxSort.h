// The dig team box's sort and its two sort buttons. The sort is the monster room's, with the
// heroes always first: heroes and the rest are sorted apart, each by the saved type and order,
// and the order button's label tells only ascending or descending.
#pragma once

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "monster_room/common/MaouRoomBoxSort.h"

namespace Qel {

class DigSelectPage;

class DigSelectBoxSort final : public Room::MaouRoomBoxSort {
public:
    // The page whose cells the sorted entries call back.
    void SetGranParent(DigSelectPage* page) { granParent_ = page; }
    DigSelectPage* GranParent() const { return granParent_; }

    void SortDefault(Cells& cells, OwnedEntries& entries, OrderedCells& ordered) override;
    void ItemBoxListSort(Entries& list, int first) override;
    void BoxListIntegration(Groups& sorted, Groups& groups, bool compose) override;
    void UpdateButtonText() override;

private:
    DigSelectPage* granParent_ = nullptr;
};

class DigSelectBoxSortButton final : public eng::Component {
public:
    enum class ButtonType : int { Type = 0, Order = 1, Max = 2 };
    static constexpr int kSortTypeCount = static_cast<int>(Room::MaouRoomBoxSort::SortType::Max);
    static constexpr int kSortOrderCount = static_cast<int>(Room::MaouRoomBoxSort::SortOrder::Max);
    static void DescribeProperties(eng::PropertyTable& t);

    void Init(DigSelectPage* page);
    ButtonType Type() const { return static_cast<ButtonType>(buttonType_); }
    eng::ui::Label* TextLabel() const;

    // Both act only while the box is shown.
    void OnClickBoxType();
    // Ascending and descending swap; the monster or hero variant stays.
    void OnClickBoxOrder();

private:
    void Step(bool type, int by, int modulo);

    int buttonType_ = 0;
    eng::Ref<DigSelectPage> page_;
};

}  // namespace Qel
