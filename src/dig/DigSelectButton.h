// The handler of every button of the hero-team selection: the four cards, the start button
// and the box cells. A card or the start button acts on a click; a box cell chooses its hero
// on a click and opens the hero's status sheet when held, the hold ending on a release or a
// drag. Each action runs only in the selection phase it belongs to.
#pragma once

#include "dig/DigSelectBox.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"
#include "ui/boxcell/BoxCellHooks.h"

namespace Qel {

class DigSelectPage;

class DigSelectButton final : public UI::BoxDigSelectHandler, public eng::ui::EventHandler {
public:
    enum class Role {
        None,
        Card,
        Start,
        BoxCell,
        CheckYes,
        CheckNo,
        PreRegisterClose,
        StatusClose,
        StatusFavorite
    };

    // --- Binders ---
    void InitializeHeroSelect(DigSelectPage* page, int card);
    void InitGachaSelectStart(DigSelectPage* page);
    void InitGachaSelectCheck(DigSelectPage* page, bool yes);
    void InitPreRegisterCheckClose(DigSelectPage* page);
    // The status sheet's close and lock buttons.
    void InitStatusClose(DigSelectPage* page);
    void InitStatusFavorite(DigSelectPage* page);
    // The box cell's binders (the cell model calls them with the page).
    void Initialize(eng::Component* page, int num) override;
    void InitGachaSelectBox(eng::Component* page) override;

    Role GetRole() const { return _role; }
    int ListNum() const { return _listNum; }
    bool IsHoldPressed() const { return _hold.IsPressed(); }

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDragStart() override;
    void Update() override;

private:
    DigSelectPage* Page() const;

    eng::Ref<eng::Component> _page;
    Role _role = Role::None;
    int _listNum = -1;
    DigSelectBox::Hold _hold;
    bool _holdFired = false;
};

}  // namespace Qel
