/*
 * Fills one of three entry sheets for a chosen box entry and steps a small phase machine through
 * Loading. SetData picks the sheet and puts the machine back to Init; Loading then takes it to
 * Complete, and SetStatus fills the sheet and remembers its lock sprite. A lock change starts in
 * StartFavorite, is sent by the next Loading call, and takes effect locally only when the answer
 * arrives. The entry is a borrowed pointer, so it has to stay valid for as long as it is set here.
 */
#include "dig/DigSelectStatus.h"

#include "api/ApiController.h"
#include "api/messages/BoxMessages.h"
#include "dig/DigSelectButton.h"
#include "dig/DigSelectPage.h"
#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/ScreenServices.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel {

namespace {
using Prep = DigSelectStatus::DigSelectPreparationPhase;
using Type = DigSelectStatus::DigSelectStatusType;
using Views = UI::EntrySheetViews;
}  // namespace

DigSelectStatus::DigSelectStatus() : _alive(std::make_shared<DigSelectStatus*>(this)) {}

// Nulls the shared cell as well as releasing it: a callback that has already locked its weak
// pointer keeps the cell alive and then reads null, not a dangling address.
DigSelectStatus::~DigSelectStatus() {
    *_alive = nullptr;
}

void DigSelectStatus::Initialize(eng::GameObject* statusPage, DigSelectPage* page) {
    _page = page;
    // A null status page is tolerated: the depth falls back to 0 and the three sheets are looked
    // up as null.
    auto* panel = statusPage ? statusPage->GetComponent<eng::ui::Panel>() : nullptr;
    const float depth = panel ? panel->Depth() : 0.f;
    auto sheet = [statusPage](const char* name) {
        return statusPage ? statusPage->Find(name) : nullptr;
    };
    eng::GameObject* hero = sheet("Hero");
    eng::GameObject* monster = sheet("Monster");
    eng::GameObject* item = sheet("Item");
    Views::Find(_statusHero, hero, depth);
    Views::Find(_statusMonster, monster, depth);
    Views::Find(_statusItem, item, depth);
    _statusObjectList.clear();
    // Pushed in the order of the enum values (Hero 0, Mosnter 1, Item 2), because the type is used
    // as the index. A missing sheet still takes its place as a null entry, so the others do not
    // shift.
    for (eng::GameObject* o : {hero, monster, item}) {
        _statusObjectList.emplace_back(o);
        // Each sheet's lock button, bound here: the shared template carries none.
        if (eng::GameObject* lock = o ? o->Find(Views::kLockButton) : nullptr) {
            auto* button = lock->GetComponent<DigSelectButton>();
            if (!button) button = lock->AddComponent<DigSelectButton>();
            button->InitStatusFavorite(page);
        }
    }
    if (eng::GameObject* close = sheet("Close"))
        if (auto* button = close->GetComponent<DigSelectButton>()) button->InitStatusClose(page);
    _prepPhase = _prevPrepPhase = Prep::Init;
}

void DigSelectStatus::SetData(bool isPartySet, UI::BoxObjData* entry) {
    _boxObjData = entry;
    _isPartySet = isPartySet;
    UpdateStatusType();
    // Back to Init, so Loading prepares again for the new entry. A favourite answer that arrives
    // in this phase is ignored by EndApiBoxFavoriteSet.
    _prepPhase = Prep::Init;
}

void DigSelectStatus::UpdateStatusType() {
    _statusType = static_cast<Type>(Views::SheetOf(_boxObjData, static_cast<int>(_statusType)));
    Views::ShowOnly(_statusObjectList, static_cast<int>(_statusType));
}

eng::GameObject* DigSelectStatus::StatusObject(DigSelectStatusType type) const {
    const auto i = static_cast<size_t>(type);
    // Deco (3) and Max (4) lie beyond the three sheets and give null.
    return i < _statusObjectList.size() ? _statusObjectList[i].Get() : nullptr;
}

// Makes at most one transition per call. After SetData the first call goes from Init to Complete
// and still returns false; the second returns true.
bool DigSelectStatus::Loading() {
    switch (_prepPhase) {
        case Prep::Init:
            _prevPrepPhase = Prep::Init;
            // Built once: later calls keep the first grouping.
            if (_statusType == Type::Mosnter) _synthesisReinforceData.CreateSynthesisReinforceData();
            _prepPhase = Prep::Complete;
            return false;
        case Prep::SendFavorite:
            // Moved on before FavoriteSet runs, since that sets Complete itself when there is no
            // entry; assigning the phase afterwards would overwrite it.
            _prepPhase = Prep::SendFavoriteLoading;
            _prevPrepPhase = Prep::SendFavorite;
            FavoriteSet();
            return false;
        case Prep::SendFavoriteLoading:
            return false;
        case Prep::OtherInit:
            _prepPhase = Prep::OtherLoading;
            _prevPrepPhase = Prep::OtherInit;
            return false;
        case Prep::OtherLoading:
            _prepPhase = Prep::Complete;
            return false;
        case Prep::Complete:
            return true;
        case Prep::Error:
            _prepPhase = _prevPrepPhase;
            return false;
    }
    return false;
}

void DigSelectStatus::SetStatus() {
    const bool locked = _boxObjData && _boxObjData->IsFavorite();
    switch (_statusType) {
        case Type::Hero:
            _favoriteSprite = _statusHero.favorite;
            if (_boxObjData) Views::Fill(_statusHero, *_boxObjData);
            break;
        case Type::Item:
            _favoriteSprite = _statusItem.favorite;
            if (_boxObjData) Views::Fill(_statusItem, *_boxObjData);
            break;
        default:
            _favoriteSprite = _statusMonster.favorite;
            if (_boxObjData)
                Views::Fill(_statusMonster, *_boxObjData, _synthesisReinforceData, _isPartySet);
            if (auto* image = _statusMonster.imageTexture.Get()) image->SetColor(eng::Color::White());
            break;
    }
    Views::ShowLock(_favoriteSprite.Get(), locked);
}

void DigSelectStatus::StartFavorite() {
    // A request is taken only from Complete, so a second press while one is under way is dropped.
    if (_prepPhase != Prep::Complete) return;
    _prepPhase = Prep::SendFavorite;
}

void DigSelectStatus::FavoriteSet() {
    if (!_boxObjData) {
        _prepPhase = Prep::Complete;
        return;
    }
    auto request = API::Request::Box::BoxFavoriteSetApiRequest::Toggle(_boxObjData->GetBoxSeq(),
                                                                       _boxObjData->IsFavorite());
    // The callbacks hold the cell weakly, so a pending request does not extend its life.
    std::weak_ptr<DigSelectStatus*> alive = _alive;
    auto end = [alive](bool answered) {
        if (auto p = alive.lock(); p && *p) (*p)->EndApiBoxFavoriteSet(answered);
    };
    API::Controller::ApiController::Send<API::Controller::ApiKind::No::BoxFavoriteSet>(
        request, [end](auto&) { end(true); }, [end] { end(false); });
}

void DigSelectStatus::EndApiBoxFavoriteSet(bool answered) {
    // A failed end leaves the phase at SendFavoriteLoading: Loading keeps returning false, and a
    // later answered end still passes this test.
    if (!answered || _prepPhase != Prep::SendFavoriteLoading) return;
    Screen::HideWaitIcon(0);
    UpdateAppearance();
    _prepPhase = Prep::Complete;
}

void DigSelectStatus::UpdateAppearance() {
    if (!_boxObjData) return;
    // The new state is the opposite of the stored one, not a value read from the answer. An
    // unlocked entry gives locked = true and flag "1", which the entry, the sprite and the page
    // then all receive.
    const bool locked = !_boxObjData->IsFavorite();
    const std::string flag = locked ? "1" : "0";
    _boxObjData->SetFavorite(flag);
    Views::ShowLock(_favoriteSprite.Get(), locked);
    if (_page) _page->SetStatusFavoriteImage(flag);
}

}  // namespace Qel
