/*
 * One handler serves the selection's cards, start button, box cells and dialog buttons. A binder
 * stores the page and a role, and OnClick sends the click to the page or its flow according to
 * that role. A box cell also runs a hold: OnPress arms it, Update steps it, and a release or drag
 * ends it. A hold that fired marks the click after it, so that one press cannot both open the
 * status sheet and choose the hero.
 */
#include "dig/DigSelectButton.h"

#include "dig/DigSelectPage.h"
#include "dig/DigShared.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Controls.h"

namespace Qel {

DigSelectPage* DigSelectButton::Page() const {
    // The reference is kept as a plain component because the box cell's binders pass one. The cast
    // gives null for an empty reference or another type, so the callers test the result.
    return dynamic_cast<DigSelectPage*>(_page.Get());
}

void DigSelectButton::InitializeHeroSelect(DigSelectPage* page, int card) {
    _page = page;
    _role = Role::Card;
    _listNum = card;
    _hold.OnRelease();
}

void DigSelectButton::InitGachaSelectStart(DigSelectPage* page) {
    _page = page;
    _role = Role::Start;
    _listNum = -1;
    _hold.OnRelease();
}

void DigSelectButton::InitGachaSelectCheck(DigSelectPage* page, bool yes) {
    _page = page;
    _role = yes ? Role::CheckYes : Role::CheckNo;
    _listNum = -1;
}

void DigSelectButton::InitPreRegisterCheckClose(DigSelectPage* page) {
    _page = page;
    _role = Role::PreRegisterClose;
    _listNum = -1;
}

void DigSelectButton::InitStatusClose(DigSelectPage* page) {
    _page = page;
    _role = Role::StatusClose;
    _listNum = -1;
}

void DigSelectButton::InitStatusFavorite(DigSelectPage* page) {
    _page = page;
    _role = Role::StatusFavorite;
    _listNum = -1;
}

// Sets the cell's number but not its role, which InitGachaSelectBox sets; a box cell needs both
// calls.
void DigSelectButton::Initialize(eng::Component* page, int num) {
    _page = page;
    _listNum = num;
    _hold.OnRelease();
}

void DigSelectButton::InitGachaSelectBox(eng::Component* page) {
    _page = page;
    _role = Role::BoxCell;
    _hold.OnRelease();
}

void DigSelectButton::OnPress(bool pressed) {
    if (_role != Role::BoxCell) return;
    DigSelectPage* page = Page();
    if (!pressed || !page || !page->IsBoxPhase()) {
        _hold.OnRelease();
        return;
    }
    // A hold that ended in a drag may bring no click to clear its mark; without this reset the
    // next tap would be ignored.
    _holdFired = false;
    _hold.OnPress(eng::Time::DeltaTime());
}

void DigSelectButton::OnDragStart() {
    _hold.OnRelease();
}

void DigSelectButton::OnClick() {
    const auto* button = Owner().GetComponent<eng::ui::Button>();
    DigSelectPage* page = Page();
    // An object without a Button component still acts; only a button that is there and disabled
    // refuses the click.
    if (!Enabled() || !page || (button && !button->IsEnabled())) return;
    switch (_role) {
        case Role::Card:
            page->OnClickHeroSelect(_listNum);
            break;
        case Role::BoxCell:
            // The release that ends a hold which opened the status sheet chooses nothing.
            if (page->IsBoxPhase() && !_holdFired) page->OnClickBoxCell(_listNum);
            _holdFired = false;
            break;
        case Role::Start:
            page->OnClickStart();
            break;
        case Role::CheckYes:
            page->Flow().OnClickGachaSelectCheckYes();
            break;
        case Role::CheckNo:
            page->Flow().OnClickGachaSelectCheckNo();
            break;
        case Role::PreRegisterClose:
            page->Flow().OnClickPreRegisterCheckClose();
            break;
        case Role::StatusClose:
            page->Flow().OnClickStatusClose();
            break;
        case Role::StatusFavorite:
            page->Flow().OnClickStatusFavorite();
            break;
        case Role::None:
            break;
    }
}

void DigSelectButton::Update() {
    if (_role != Role::BoxCell || !_hold.IsPressed()) return;
    DigSelectPage* page = Page();
    if (!page || !page->IsBoxPhase() || !DigShared::TutorialEnded()) {
        _hold.OnRelease();
        return;
    }
    if (_hold.Step(eng::Time::DeltaTime())) {
        _holdFired = true;
        page->OnHoldBoxCell(_listNum);
    }
}

}  // namespace Qel
