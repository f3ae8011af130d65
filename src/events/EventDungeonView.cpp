/*
 * Shows an event's open dungeons, then the open stages of the chosen one, as pooled rows built
 * from master data joined with what the server reports. EventDungeonView::SetData requests the
 * stage tables and returns at once; a routine waits for them, then either builds the list or goes
 * straight on through the select callback. That callback leads on to EventStageView, which builds
 * its rows without waiting and so relies on the tables being loaded by then. Both views hide
 * without dropping their rows, so a step back can show the same list again.
 */
#include "events/EventDungeonView.h"

#include <fmt/format.h>

#include "core/savedata/GlobalVariable.h"
#include "domain/Event.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/StageUtility.h"
#include "domain/images/EventLoadTexture.h"
#include "domain/images/HeroLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "events/EventViewParts.h"
#include "masterdata/EventCsvLoad.h"
#include "masterdata/MasterCsvDungeon.h"
#include "masterdata/MasterCsvEventGuerrilla.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvPuzzleGuerrillaStage.h"
#include "masterdata/MasterCsvPuzzleHierarchyStage.h"
#include "stage_select/StageItem.h"
#include "title_home/home/FirstReward.h"
#include "ui/QelButton.h"

namespace Qel::Event::Dungeon {

namespace {

using Data::Master::Csv::MasterCsvManager;
using Domain::Event::EventKind;
using Domain::Stage::StageUtility;

// Fetched anew at each use rather than kept, and it can be null, so callers test it before they
// ask for a kind or an event.
Domain::Event::EventEntity* Entity() {
    return Domain::Core::GlobalData::Instance().EventEntity();
}

// Binds a button to call onSelect(id), and only while it is enabled.
void BindSelect(QelButton* button, const std::function<void(int)>& onSelect, int id) {
    if (!button) return;
    // The callback and id are copied into the handler, so it does not depend on the caller's
    // arguments staying alive. A pooled row that gets new data must be bound again, or its button
    // would still report the old id.
    button->SetCallbackOnClick([onSelect, id] {
        // Calling an empty std::function throws, hence the test.
        if (onSelect) onSelect(id);
    });
}

// Only hierarchy and guerrilla events have a dungeon count here. Another kind, or a table that is
// not there, gives 0: the list loop then runs no turn, while a guerrilla event with 0 still counts
// as a single dungeon in ListRoutine and goes on to dungeon 1.
int DungeonNumOf(EventKind kind, int eventId, int landId) {
    const auto& m = MasterCsvManager::Instance();
    if (kind == EventKind::Hierarchy) {
        auto t = m.MasterCsvPuzzleHierarchyStage();
        return t ? t->GetDungeonNum(eventId, landId) : 0;
    }
    if (kind == EventKind::Guerrilla) {
        auto t = m.MasterCsvPuzzleGuerrillaStage();
        return t ? t->GetDungeonNum(eventId, landId) : 0;
    }
    return 0;
}

// The featured hero: the last id of the encounter text, 0 when it names none.
int FeaturedHero(const std::string& encounterText) {
    const std::vector<int> ids = EncounterHeroIds(encounterText);
    return ids.empty() ? 0 : ids.back();
}

}  // namespace

// --- One dungeon ---

void EventDungeonItem::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("dungeonButton", &EventDungeonItem::_dungeonButton);
    t.Ref("specialMonsterButton", &EventDungeonItem::_specialMonsterButton);
    t.Ref("dungeonButtonMask", &EventDungeonItem::_dungeonButtonMask);
    t.Ref("specialMonsterButtonMask", &EventDungeonItem::_specialMonsterButtonMask);
    t.Ref("newIconObject", &EventDungeonItem::_newIconObject);
    t.Ref("dungeonImageTexture", &EventDungeonItem::_dungeonImageTexture);
    t.Ref("dungeonNameLabel", &EventDungeonItem::_dungeonNameLabel);
}

// Fills a row that may be new or reused from an earlier listing, so each visible part is set in
// both directions instead of relying on the template's state. For a guerrilla event outside its
// windows, _isOpenTime ends false: the dungeon button is disabled under its mask and the bonus
// monster button stays hidden. For another kind of event _isOpenTime stays true, so the mask goes
// off and both buttons work.
void EventDungeonItem::SetData(int dungeonId, EventData& event, const std::string& name,
                               std::function<void(int)> onSelect,
                               std::function<void(EventData&, int)> onSpecialMonster) {
    _dungeonId = dungeonId;
    // The parameter is moved from here, so the button further down has to be bound with _onSelect
    // and not with onSelect.
    _onSelect = std::move(onSelect);
    _specialMonsterCallback = std::move(onSpecialMonster);
    const int eventId = event.EventId();
    _eventId = eventId;
    _isOpenTime = true;
    const bool guerrilla = Entity() && Entity()->GetEventKind(eventId) == EventKind::Guerrilla;
    if (guerrilla) {
        auto windows = MasterCsvManager::Instance().MasterCsvEventGuerrilla();
        // Without the guerrilla table no window can be confirmed, and the dungeon counts as
        // closed.
        _isOpenTime = windows && windows->IsOpenTime(eventId);
    }
    // Guerrilla events have no bonus monsters.
    if (QelButton* special = _specialMonsterButton.Get()) {
        SetActive(&special->Owner(), !guerrilla);
        special->SetEnable(!guerrilla);
        // The handler holds a Ref and resolves it at the click, so a click after the row is gone
        // does nothing.
        special->SetCallbackOnClick([ref = eng::Ref<EventDungeonItem>(this)] {
            if (EventDungeonItem* self = ref.Get()) self->OnSpecialMonsterButton();
        });
    }
    SetActive(_specialMonsterButtonMask.Get(), false);
    Domain::Event::EventLoadTexture::Instance().LoadThumbnailTextureAsync(
        event.Data().thumbnailFileName.str(), _dungeonImageTexture.Get(), false, nullptr);
    // The server may have no entry for this dungeon; the new icon is then switched off, which also
    // clears it on a reused row.
    const auto* server = event.GetServerDungeonEventItem(dungeonId);
    SetActive(_newIconObject.Get(), server && server->IsNewFlag());
    SetText(_dungeonNameLabel.Get(), name);
    // Decided when the list is built; a window opening meanwhile shows on the next listing.
    if (QelButton* button = _dungeonButton.Get()) button->SetEnable(_isOpenTime);
    SetActive(_dungeonButtonMask.Get(), !_isOpenTime);
    if (!_isOpenTime) {
        if (QelButton* special = _specialMonsterButton.Get()) special->SetEnable(false);
        SetActive(_specialMonsterButtonMask.Get(), !guerrilla);
    }
    BindSelect(_dungeonButton.Get(), _onSelect, dungeonId);
    SetActive(&Owner(), true);
}

// Finds the event again by id at the click instead of keeping the reference SetData was given, so
// the row holds no pointer into the entity's data. If the event is gone by then, nothing opens.
void EventDungeonItem::OnSpecialMonsterButton() {
    eng::Log::Info(fmt::format("##### イベントID（{}）の特攻効果を表示", _eventId));
    auto* event = Entity() ? Entity()->GetEvent(_eventId) : nullptr;
    if (event && _specialMonsterCallback) _specialMonsterCallback(*event, _dungeonId);
}

// --- The dungeon list ---

void EventDungeonView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("scrollView", &EventDungeonView::_scrollView);
    t.Ref("grid", &EventDungeonView::_grid);
    t.Ref("itemTemplate", &EventDungeonView::_itemTemplate);
    t.Ref("rankingButton", &EventDungeonView::_rankingButton);
}

// Starts a listing and returns before there is one. The fields are set before the routine starts
// because ListRoutine and BuildList read them from the view, not from arguments. The ranking
// button is hidden first and comes back in Display, for hierarchy events alone.
void EventDungeonView::SetData(EventData& event, int landId, std::function<void(int)> onSelect) {
    eng::Log::Info("EventDungeonView.SetData()");
    _isLoadAllEnd = false;
    _eventId = event.EventId();
    _landId = landId;
    _onSelect = std::move(onSelect);
    const EventKind kind = Entity() ? Entity()->GetEventKind(_eventId) : EventKind{};
    _isEnableRankingButton = kind == EventKind::Hierarchy;
    if (QelButton* ranking = _rankingButton.Get()) {
        SetActive(&ranking->Owner(), false);
        ranking->SetCallbackOnClick([ref = eng::Ref<EventDungeonView>(this)] {
            if (EventDungeonView* self = ref.Get()) self->OnRankingButton();
        });
    }
    // Requested before the routine starts, since the routine does nothing but poll IsLoadEnd and
    // would otherwise have no load of this kind to wait for.
    Domain::Core::EventCsvLoad::LoadCsvDetails(static_cast<int>(kind), true);
    // Each call takes a new number. If a second SetData raises listing_ from 1 to 2 while the
    // first still waits, the routine holding 1 sees the mismatch and ends, and only the one
    // holding 2 builds rows.
    StartRoutine(ListRoutine(++listing_));
}

eng::Routine EventDungeonView::ListRoutine(int listing) {
    co_await eng::WaitUntil{
        [this, listing] { return listing != listing_ || Domain::Core::EventCsvLoad::IsLoadEnd(); }};
    // The wait ends for either of two reasons, so the number is checked again: an outdated routine
    // must not build from fields that now belong to the newer listing.
    if (listing != listing_) co_return;
    auto* entity = Entity();
    const EventKind kind = entity ? entity->GetEventKind(_eventId) : EventKind{};
    // Counted after the wait, because the number comes from the stage tables just loaded.
    _dungeonNum = DungeonNumOf(kind, _eventId, _landId);
    // A single guerrilla dungeon needs no list: straight to its stages.
    if (kind == EventKind::Guerrilla && _dungeonNum < 2) {
        _onSelect(1);
        co_return;
    }
    _isLoadAllEnd = true;
    BuildList();
}

// Joins the master data with the server's state: the count gives the candidates, the server's open
// flag picks the rows, and the dungeon table supplies the names. When the event no longer exists
// it stops before touching the rows or calling back.
void EventDungeonView::BuildList() {
    auto* entity = Entity();
    auto* event = entity ? entity->GetEvent(_eventId) : nullptr;
    if (!event) return;
    auto dungeons = MasterCsvManager::Instance().MasterCsvDungeon();
    std::vector<int> open;
    bool anyNew = false;
    // Runs from the highest number down and skips what is closed, so rows have no gaps. With
    // _dungeonNum 4 and dungeon 2 closed, open becomes {4, 3, 1} and row 0 shows dungeon 4. A row
    // index is thus not a dungeon id and has to be looked up in open.
    for (int d = _dungeonNum; d >= 1; --d) {
        const auto* server = event->GetServerDungeonEventItem(d);
        if (!server || !server->IsOpenFlag()) continue;
        open.push_back(d);
        anyNew = anyNew || server->IsNewFlag();
    }
    _items.SetTemplate(_itemTemplate.Get());
    _items.SetParent(_grid.Get());
    _items.SetMode(ui::CellMode::Pool);
    // Names count from 1 with two digits: row 0 is EventDungeonItem01.
    _items.SetNames([](int i) { return fmt::format("EventDungeonItem{:02d}", i + 1); });
    _items.SetGrid({1, {0.f, kItemPitch}, {0.f, 0.f}});
    _items.SetScrollView(_scrollView.Get());
    // The fill function captures locals such as open and dungeons by reference, so it is valid
    // just for the duration of this call. What a row keeps for later clicks is passed to it by
    // value or as a Ref.
    _items.Rebuild(static_cast<int>(open.size()), [&](EventDungeonItem& item, int i) {
        const int d = open[static_cast<size_t>(i)];
        // A dungeon without a master record still gets its row, with an empty name.
        const auto* record = dungeons ? dungeons->Find(_landId, _eventId, d) : nullptr;
        item.SetData(d, *event, record ? record->name.str() : std::string{}, _onSelect,
                     [ref = eng::Ref<EventDungeonView>(this)](EventData& e, int dungeon) {
                         if (EventDungeonView* self = ref.Get())
                             self->OnSpecialMonsterButton(e, dungeon);
                     });
    });
    const EventKind kind = entity->GetEventKind(_eventId);
    // Built before a guerrilla event returns to its remembered dungeon too, so that a step
    // back from its stages finds the list.
    const int go = ResumeDungeon({kind, _eventId, _dungeonNum, entity->SelectDungeonId,
                                  kind != EventKind::Guerrilla && anyNew});
    // -1 means there is no dungeon to return to, so the list is shown. Any other value is handed
    // on as if its row had been pressed, and Display is skipped; the rows are built by then and
    // wait for a later Display.
    if (go == -1)
        Display();
    else
        _onSelect(go);
}

// Reveals what BuildList has prepared and rebuilds nothing, so it can also bring the list back
// after Hide. The ranking button depends on _isEnableRankingButton, which SetData derives from the
// event kind.
void EventDungeonView::Display() {
    if (_scrollView) SetActive(&_scrollView->Owner(), true);
    if (QelButton* ranking = _rankingButton.Get(); ranking && _isEnableRankingButton) {
        SetActive(&ranking->Owner(), true);
        ranking->SetEnable(true);
    }
    SetActive(&Owner(), true);
}

// Switches off the scroll view and the ranking button but leaves the view's own object active and
// the rows in place, which is what lets Display restore them.
void EventDungeonView::Hide() {
    eng::Log::Info("EventDungeonView.Hide()");
    if (_scrollView) SetActive(&_scrollView->Owner(), false);
    if (_rankingButton) SetActive(&_rankingButton->Owner(), false);
}

// The list goes first, so that the ranking does not open on top of it.
void EventDungeonView::OnRankingButton() {
    Hide();
    if (auto* ranking = FindSceneView<EventRankingViewOperations>(Owner()))
        ranking->Initialize(_eventId);
}

void EventDungeonView::OnSpecialMonsterButton(EventData& event, int dungeonId) {
    // A row knows its event and dungeon but not its land. The land is written to the event before
    // the window receives it; the order matters because the window is given no land of its own.
    event.SetLandId(_landId);
    if (auto* window = FindSceneView<EventSpecialViewOperations>(Owner()))
        window->SetData(event, dungeonId);
}

// --- One stage ---

void EventStageItem::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("stageButton", &EventStageItem::_stageButton);
    t.Ref("newIconObject", &EventStageItem::_newIconObject);
    t.Ref("stageNameLabel", &EventStageItem::_stageNameLabel);
    t.Ref("pickaxeSprite", &EventStageItem::_pickaxeSprite);
    t.Ref("pickaxeUseNumLabel", &EventStageItem::_pickaxeUseNumLabel);
    t.Ref("secretSprite", &EventStageItem::_secretSprite);
    t.Ref("secretTexture", &EventStageItem::_secretTexture);
    t.Ref("secretLabel", &EventStageItem::_secretLabel);
    t.Ref("secretRewardIconTexture", &EventStageItem::_secretRewardIconTexture);
    t.Ref("clearSprite", &EventStageItem::_clearSprite);
    t.Ref("firstReward", &EventStageItem::_firstReward);
}

// Draws on two sources that may each be missing. The master record gives the name, cost and first
// reward; the server's item gives the clear state, rank, new flag and found heroes. Without a
// record the name is empty and the cost reads ×0; without a server item the stage counts as not
// cleared, with no new icon and its hero hidden.
void EventStageItem::SetData(int stageId, EventData& event, int dungeonId,
                             const std::string& encounterText, std::function<void(int)> onSelect) {
    _stageId = stageId;
    _onSelect = std::move(onSelect);
    const int eventId = event.EventId();
    const auto* record = StageUtility::GetRecord(eventId, event.LandId, dungeonId, stageId);
    const auto* server = event.GetServerStageItem(dungeonId, stageId);
    const bool cleared = server && server->IsClear();
    SetText(_stageNameLabel.Get(), record ? record->name.str() : std::string{});
    const GlobalVariable* global = GlobalVariable::Instance();
    // The pick icon belongs to the logged-in user, so without user info the sprite keeps the one
    // it has.
    if (eng::ui::Sprite* pick = _pickaxeSprite.Get(); pick && global && global->GetLoginUserInfo())
        pick->SetSpriteName(global->GetLoginUserInfo()->GetPickSmallIcon());
    SetText(_pickaxeUseNumLabel.Get(), "×" + std::to_string(record ? record->cost : 0));

    // The featured hero shows once the server lists it found.
    const int heroId = FeaturedHero(encounterText);
    bool found = false;
    if (server && server->herolist)
        for (const auto& hero : *server->herolist)
            found = found || (hero.GetHeroId() == heroId && hero.GetStatus() != 0);
    if (_secretSprite) SetActive(&_secretSprite->Owner(), !found);
    // Opposite of the secret sprite, so just one of the two is visible. The hero texture is not
    // even requested until the hero is found.
    if (eng::ui::TextureWidget* texture = _secretTexture.Get()) {
        SetActive(&texture->Owner(), found);
        if (found)
            Domain::Hero::HeroLoadTexture::Instance().LoadTextureAsync(heroId, texture, true,
                                                                       nullptr);
    }
    const auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
    SetText(_secretLabel.Get(),
            found && heroes ? "Lv." + std::to_string(heroes->GetLv(heroId)) : std::string("Lv.??"));
    SetRewardIcon(event.Data().iconFileName.str());

    if (eng::ui::Sprite* rank = _clearSprite.Get()) {
        // A missing server item or rank is passed on as an empty string, so a reused row does not
        // keep the rank of the stage it showed before.
        rank->SetSpriteName(
            StageItem::RankSprite(server && server->clearrank ? *server->clearrank : ""));
        // Has to follow SetSpriteName, as the size is taken from the sprite now set.
        rank->MakePixelPerfect();
    }
    SetActive(_newIconObject.Get(), server && server->IsNewFlag());
    BindSelect(_stageButton.Get(), _onSelect, stageId);
    if (FirstReward* reward = _firstReward.Get()) reward->SetEventFirstReward(cleared, record);
    SetActive(&Owner(), true);
}

// Runs in two parts: the widget is emptied and shown or hidden at once, and the texture arrives
// later through the loader's callback.
void EventStageItem::SetRewardIcon(const std::string& icon) {
    eng::ui::TextureWidget* widget = _secretRewardIconTexture.Get();
    if (!widget) return;
    // A reused row must not keep the icon of the event it showed before.
    widget->SetTexture(std::shared_ptr<eng::Texture>());
    SetActive(&widget->Owner(), !icon.empty());
    if (icon.empty()) return;
    // The load may finish after the row has been destroyed, so the callback keeps a Ref and gives
    // up when it no longer resolves.
    eng::Ref<eng::ui::TextureWidget> ref(widget);
    Domain::Event::EventLoadTexture::Instance().LoadRewardIconTextureAsync(
        icon, nullptr, false, [ref](std::shared_ptr<eng::Texture> texture) {
            eng::ui::TextureWidget* w = ref.Get();
            if (!w) return;
            // The scale is read before the widget is resized to its texture and put back
            // afterwards, so the scale set in the layout holds whatever the resize does to it.
            const eng::Vec3 scale = w->Owner().LocalScale();
            w->SetTexture(std::move(texture));
            w->MakePixelPerfect();
            w->Owner().SetLocalScale(scale);
        });
}

// --- The stage list ---

void EventStageView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("eventTextLabel", &EventStageView::_eventTextLabel);
    t.Ref("scrollView", &EventStageView::_scrollView);
    t.Ref("grid", &EventStageView::_grid);
    t.Ref("itemTemplate", &EventStageView::_itemTemplate);
}

// Builds the whole list within the call. It does not wait for a load, so the stage table of the
// event's kind must be in place; EventDungeonView ensures this, since it calls its select callback
// only after its own wait.
void EventStageView::SetData(EventData& event, int landId, int dungeonId,
                             std::function<void(int)> onSelect) {
    eng::Log::Info("EventStageView.SetData()");
    const int eventId = event.EventId();
    const EventKind kind = Entity() ? Entity()->GetEventKind(eventId) : EventKind{};
    const int n = StageUtility::GetStageNum(kind, eventId, landId, dungeonId);
    std::vector<int> open;
    // Highest stage first, closed ones left out: with five stages of which 1 to 3 are open, open
    // is {3, 2, 1} and stage 3 gets the top row, EventStageItem01.
    for (int s = n; s >= 1; --s) {
        const auto* server = event.GetServerStageItem(dungeonId, s);
        if (server && server->IsOpenFlag()) open.push_back(s);
    }
    _items.SetTemplate(_itemTemplate.Get());
    _items.SetParent(_grid.Get());
    _items.SetMode(ui::CellMode::Pool);
    _items.SetNames([](int i) { return fmt::format("EventStageItem{:02d}", i + 1); });
    _items.SetGrid({1, {0.f, kItemPitch}, {0.f, 0.f}});
    _items.SetScrollView(_scrollView.Get());
    _items.Rebuild(static_cast<int>(open.size()), [&](EventStageItem& item, int i) {
        const int s = open[static_cast<size_t>(i)];
        // The encounter text is looked up here by kind and passed in, so the row can pick its
        // featured hero without knowing what kind of event it belongs to.
        item.SetData(s, event, dungeonId,
                     StageUtility::GetEncounterHeroIdText(kind, eventId, landId, dungeonId, s),
                     onSelect);
    });
    SetText(_eventTextLabel.Get(),
            StageUtility::GetEventDungeonName(eventId, event.LandId, dungeonId));
    Display();
}

// Toggles the same two parts as Hide, the scroll view and the title, and leaves the rows as
// SetData made them.
void EventStageView::Display() {
    if (_scrollView) SetActive(&_scrollView->Owner(), true);
    if (_eventTextLabel) SetActive(&_eventTextLabel->Owner(), true);
}

void EventStageView::Hide() {
    eng::Log::Info("EventStageView.Hide()");
    if (_scrollView) SetActive(&_scrollView->Owner(), false);
    if (_eventTextLabel) SetActive(&_eventTextLabel->Owner(), false);
}

}  // namespace Qel::Event::Dungeon
