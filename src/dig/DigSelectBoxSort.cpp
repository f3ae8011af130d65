/*
 * Adapts the shared box sort to the hero box of the dig selection and drives its two sort buttons.
 * A list is divided into groups, the groups are put in a fixed order, and the cells are then
 * numbered in the resulting order. A button press stores the next sort type or order in the global
 * settings and has the page sort its box again.
 */
#include "dig/DigSelectBoxSort.h"

#include "core/savedata/GlobalVariable.h"
#include "dig/DigSelectPage.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {
using Room::MaouRoomBoxSort;
using Group = MaouRoomBoxSort::Integration;

// Heroes are the shown part, so they are sorted and placed before the rest.
class HeroesFirst final : public Room::MaouRoomBoxSortFilter {
public:
    bool IsShow(Domain::Box::ItemAttribute attribute) const override {
        return attribute == Domain::Box::ItemAttribute::ItemAttributeHero;
    }
};
}  // namespace

void DigSelectBoxSort::SortDefault(Cells& cells, OwnedEntries& entries, OrderedCells& ordered) {
    // The filter holds no state, so one static instance serves every call.
    static const HeroesFirst kHeroesFirst;
    SortDefaultWithFilter(cells, entries, ordered, &kHeroesFirst);
}

void DigSelectBoxSort::ItemBoxListSort(Entries& list, int first) {
    Groups groups, sorted;
    BoxListDivision(groups, list);
    BoxListIntegration(sorted, groups, false);
    IntensiveSortList(list, sorted);
    // Numbering comes last because it relies on the final order of the list. It starts at first,
    // so a list can follow cells already placed: with first 3, two entries get 3 and 4.
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->MonsterChangeGachaInit(granParent_, first + static_cast<int>(i));
}

void DigSelectBoxSort::BoxListIntegration(Groups& sorted, Groups& groups, bool) {
    // Entries of no group stay last, so none loses its cell.
    static constexpr std::array<Group, 6> kPositions{Group::Monster,     Group::Hero,
                                                     Group::ItemCompose, Group::ItemEvolve,
                                                     Group::ItemSkillCompose, Group::Other};
    // The two arrays are indexed differently: sorted by the place in kPositions, groups by the
    // enum's own value. The three item groups and Other all go through with the item attribute.
    for (size_t i = 0; i < kPositions.size(); ++i) {
        const Group g = kPositions[i];
        const auto attribute = g == Group::Monster ? ItemAttribute::ItemAttributeMonster
                               : g == Group::Hero  ? ItemAttribute::ItemAttributeHero
                                                   : ItemAttribute::ItemAttributeItem;
        sorted[i] = std::move(IntegrateSortList(attribute, groups[static_cast<size_t>(g)]));
    }
}

void DigSelectBoxSort::UpdateButtonText() {
    UpdateSortTypeText();
    UpdateSortOrderSingleText();
}

void DigSelectBoxSortButton::DescribeProperties(eng::PropertyTable& t) {
    t.Value("ButtonType", &DigSelectBoxSortButton::buttonType_);
}

eng::ui::Label* DigSelectBoxSortButton::TextLabel() const {
    return Owner().GetComponentInChildren<eng::ui::Label>(true);
}

// Without a button on the same object nothing is bound, though the page is still remembered. Any
// type other than Type is treated as the order button.
void DigSelectBoxSortButton::Init(DigSelectPage* page) {
    page_ = page;
    auto* button = Owner().GetComponent<eng::ui::Button>();
    if (!button) return;
    if (Type() == ButtonType::Type)
        button->onClick.Set([this] { OnClickBoxType(); });
    else
        button->onClick.Set([this] { OnClickBoxOrder(); });
}

// Advances the stored type or order by the given amount, wrapping at modulo. Presses outside the
// box phase, or with no page left, do nothing, not even a sound.
void DigSelectBoxSortButton::Step(bool type, int by, int modulo) {
    DigSelectPage* page = page_.Get();
    if (!page || !page->IsBoxPhase()) return;
    // The new setting is stored before the page sorts, so the sort can pick it up. Without the
    // global instance the setting stays as it was, but the sort and the sound still follow.
    if (GlobalVariable* global = GlobalVariable::Instance()) {
        // A stored value out of range steps from the first.
        const int now = type ? static_cast<int>(MaouRoomBoxSort::CurrentSortType())
                             : static_cast<int>(MaouRoomBoxSort::CurrentSortOrder());
        if (type)
            global->SetBoxSortType((now + by) % modulo);
        else
            global->SetBoxSortOrder((now + by) % modulo);
    }
    page->ItemBoxSort();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void DigSelectBoxSortButton::OnClickBoxType() { Step(true, 1, kSortTypeCount); }

// The order moves by two at a time, passing over the value in between, whereas the type visits
// each value in turn.
void DigSelectBoxSortButton::OnClickBoxOrder() { Step(false, 2, kSortOrderCount); }

}  // namespace Qel
