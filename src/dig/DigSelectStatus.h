// The status sheet of a held hero in the dig's team selection: the shared box entry sheets
// (hero, monster, item) on the selection's status page, a preparation machine stepped by the
// selection (the level table, the favourite request), and the lock that the box cell and the
// next estimate follow.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "domain/SynthesisReinforceData.h"
#include "engine/Ref.h"
#include "ui/boxcell/EntrySheetViews.h"

namespace eng {
class GameObject;
namespace ui {
class Sprite;
}
}  // namespace eng

namespace Qel {
namespace UI {
class BoxObjData;
}

class DigSelectPage;

class DigSelectStatus {
public:
    enum class DigSelectPreparationPhase : int {
        Init = 0,
        SendFavorite = 1,
        SendFavoriteLoading = 2,
        OtherInit = 3,
        OtherLoading = 4,
        Complete = 5,
        Error = 6,
    };
    enum class DigSelectStatusType : int { Hero = 0, Mosnter = 1, Item = 2, Deco = 3, Max = 4 };

    DigSelectStatus();
    ~DigSelectStatus();
    DigSelectStatus(const DigSelectStatus&) = delete;
    DigSelectStatus& operator=(const DigSelectStatus&) = delete;

    // The status page: its sheets "Hero", "Monster", "Item" and its "Close" button; the lock
    // buttons and the close button are bound to the page.
    void Initialize(eng::GameObject* statusPage, DigSelectPage* page);
    // The entry to show next (kept by the page while the sheet is open).
    void SetData(bool isPartySet, UI::BoxObjData* entry);
    // One preparation step; true only once complete.
    bool Loading();
    // Fills the view of the entry's kind.
    void SetStatus();
    void StartFavorite();
    // The favourite request's end: answered, or failed behind the request layer's dialog
    // (whose retry answers here again).
    void EndApiBoxFavoriteSet(bool answered);

    DigSelectPreparationPhase Phase() const { return _prepPhase; }
    DigSelectStatusType StatusType() const { return _statusType; }
    eng::GameObject* StatusObject(DigSelectStatusType type) const;
    eng::ui::Sprite* FavoriteSprite() const { return _favoriteSprite.Get(); }
    const UI::EntrySheetViews::Hero& HeroView() const { return _statusHero; }

private:
    void UpdateStatusType();
    void FavoriteSet();
    void UpdateAppearance();

    DigSelectPage* _page = nullptr;
    UI::EntrySheetViews::Hero _statusHero;
    UI::EntrySheetViews::Monster _statusMonster;
    UI::EntrySheetViews::Item _statusItem;
    std::vector<eng::Ref<eng::GameObject>> _statusObjectList;
    DigSelectPreparationPhase _prepPhase = DigSelectPreparationPhase::Init;
    DigSelectPreparationPhase _prevPrepPhase = DigSelectPreparationPhase::Init;
    DigSelectStatusType _statusType = DigSelectStatusType::Mosnter;
    UI::BoxObjData* _boxObjData = nullptr;
    bool _isPartySet = false;
    eng::Ref<eng::ui::Sprite> _favoriteSprite;
    Domain::Monster::SynthesisReinforceData _synthesisReinforceData;
    // The sheet may be gone when its request answers.
    std::shared_ptr<DigSelectStatus*> _alive;
};

}  // namespace Qel
