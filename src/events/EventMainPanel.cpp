/*
 * Drives the event scene from the event list to a started battle. Each On... handler records the
 * chosen id, hides the view it came from, and fills the next one directly or after a request whose
 * answer comes back to an End... or StartApiCallback method. The ids gathered on the way, the
 * entity's remembered selection and the static PuzzleStartData are the shared state, so the
 * handlers rely on running in the order event, dungeon, stage, party. Callbacks reach the panel
 * through an eng::Ref and do nothing once it is gone. OnMenuBackButton walks the same steps
 * backwards by showing views that are already filled.
 */
#include "events/EventMainPanel.h"

#include <fmt/format.h>

#include <span>

#include "api/ApiController.h"
#include "api/StoredResultReport.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/PlayerSystemData.h"
#include "core/sound/SoundManager.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "domain/StageUtility.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "events/EventScene.h"
#include "events/EventSelectView.h"
#include "puzzle/PuzzleStartData.h"
#include "title_home/home/FirstReward.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"

namespace Qel::Event {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;
using Domain::Event::EventKind;
using Domain::Stage::StageUtility;

Domain::Event::EventEntity* Entity() {
    return Domain::Core::GlobalData::Instance().EventEntity();
}

constexpr float kMusicStopSeconds = 1.f;

}  // namespace

void EventMainPanel::DescribeProperties(eng::PropertyTable& t) {
    t.Value("defaultEventDungeonLandId", &EventMainPanel::_defaultEventDungeonLandId);
    t.Value("guerrillaDungeonLandId", &EventMainPanel::_guerrillaDungeonLandId);
    t.Value("dataKind", &EventMainPanel::_dataKind);
    t.Ref("selectView", &EventMainPanel::_selectView);
}

// Searches below the owner at each call instead of caching a pointer. A layout without that view
// gives null, which the callers check before use.
template <class Ops>
Ops* EventMainPanel::View() const {
    return Owner().GetComponentInChildren<Ops>(true);
}

Domain::Event::Event* EventMainPanel::SelectEventData() const {
    auto* entity = Entity();
    return entity ? entity->GetEvent(_eventId) : nullptr;
}

void EventMainPanel::DisplayLoadIcon() {
    _touchHold.Take();
    if (EventScene* scene = _scene.Get()) scene->DisplayLoadIcon();
}

// The answer handlers call this first, before they look at the answer, so a failed request gives
// touch back just as a successful one does. It also undoes the resume path of OnSelectEvent, which
// takes the hold without showing the icon.
void EventMainPanel::HideLoadIcon() {
    _touchHold.Release();
    if (EventScene* scene = _scene.Get()) scene->HideLoadIcon();
}

void EventMainPanel::Initialize(MenuInfoManager* menuInfoManager) {
    _menuInfoManager = menuInfoManager;
    if (auto* party = View<EventPartyViewOperations>()) party->Initialize(menuInfoManager);
}

int EventMainPanel::GetEventLandId(EventKind eventKind) const {
    return eventKind == EventKind::Guerrilla ? _guerrillaDungeonLandId : _defaultEventDungeonLandId;
}

// Read from the entity and not from a flag here, so clearing the remembered selection is what ends
// the loading state. It is false without an entity, which is why code that has just seen true uses
// Entity() without a null check.
bool EventMainPanel::IsLoading() const {
    const auto* entity = Entity();
    return entity && entity->SelectEventId != Domain::Event::EventEntity::kNoSelection;
}

void EventMainPanel::SetData() {
    _landId = _defaultEventDungeonLandId;
    auto ref = eng::Ref<EventMainPanel>(this);
    if (Select::EventSelectView* view = _selectView.Get())
        view->SetData(_landId, [ref](int index) {
            if (EventMainPanel* self = ref.Get()) self->OnSelectEvent(index);
        });
    GlobalVariable* global = GlobalVariable::Instance();
    if (const PlayerSystemData* data = global ? global->GetSystemData() : nullptr;
        data && data->IsExistFirstRewards() && Owner().Parent())
        if (FirstRewardDialog* dialog = FirstRewardDialog::Create(Owner().Parent()))
            dialog->ShowDialog(nullptr);
    if (IsLoading()) {
        auto* entity = Entity();
        const int remembered = entity->SelectEventId;
        // The selection is remembered by event id, but OnSelectEvent takes a list position, so the
        // id is searched for first. With id 42 remembered and standing third in the list, the call
        // is OnSelectEvent(2), exactly as if the player had tapped it.
        for (int i = 0; i < entity->GetEventNum(); ++i) {
            const auto* event = entity->GetEventByIndex(i);
            if (event && event->EventId() == remembered) {
                OnSelectEvent(i);
                return;
            }
        }
        // The remembered event has closed: forget it, so the scene opens on the event list
        // instead of waiting for it.
        entity->ClearEventSelectData();
    }
    _selectType = SelectType::Event;
}

void EventMainPanel::OnSelectEvent(int eventIndex) {
    auto* entity = Entity();
    auto* event = entity ? entity->GetEventByIndex(eventIndex) : nullptr;
    if (!event) return;
    if (Select::EventSelectView* view = _selectView.Get()) view->Hide();
    _eventId = event->EventId();
    _landId = GetEventLandId(entity->GetEventKind(_eventId));
    // The land is kept on the event as well as in this panel, because the party view looks up its
    // stage records with event.LandId and not with the land it is passed.
    event->SetLandId(_landId);
    auto ref = eng::Ref<EventMainPanel>(this);
    ApiController::Send<ApiKind::No::DungeonEventList>(
        API::Request::Dungeon::DungeonEventListApiRequest{_landId, _eventId},
        [ref](DungeonEventListAnswer& answer) {
            if (EventMainPanel* self = ref.Get()) self->EndDungeonEventListApiCallback(&answer);
        },
        [ref] {
            if (EventMainPanel* self = ref.Get()) self->EndDungeonEventListApiCallback(nullptr);
        });
    // During a resume the scene is still covered, so touch is held without a load icon. A tap by
    // the player gets both.
    if (IsLoading())
        _touchHold.Take();
    else
        DisplayLoadIcon();
}

void EventMainPanel::EndDungeonEventListApiCallback(const DungeonEventListAnswer* answer) {
    HideLoadIcon();
    if (!answer) return;
    // The player data is stored before the full box is checked, so it is up to date even when the
    // flow stops at that dialog.
    if (GlobalVariable* global = GlobalVariable::Instance())
        global->SetLoginUserInfo(answer->playerinfo);
    if (answer->IsBoxFull()) {
        // Both answers of the question leave the scene, so a remembered selection can never
        // reach its stage list: forget it, or the scene would stay covered waiting for it.
        if (IsLoading()) Entity()->ClearEventSelectData();
        if (EventScene* scene = _scene.Get()) scene->DisplayBoxDialog();
        return;
    }
    auto* entity = Entity();
    auto* event = SelectEventData();
    if (!entity || !event) return;
    // The dungeon view is handed the event and the land but not the answer's list, so the list
    // goes into the entity before the view is filled.
    entity->SetDungeonEventList(answer->dungeonlist);
    _selectType = SelectType::Dungeon;
    auto ref = eng::Ref<EventMainPanel>(this);
    if (auto* dungeons = View<EventDungeonViewOperations>())
        dungeons->SetData(*event, _landId, [ref](int dungeonId) {
            if (EventMainPanel* self = ref.Get()) self->OnSelectDungeon(dungeonId);
        });
}

void EventMainPanel::OnSelectDungeon(int dungeonId) {
    auto* event = SelectEventData();
    if (!event) return;
    if (auto* dungeons = View<EventDungeonViewOperations>()) dungeons->Hide();
    _dungeonId = dungeonId;
    event->SetSelectDungeon(dungeonId);
    _selectType = SelectType::Stage;
    auto ref = eng::Ref<EventMainPanel>(this);
    if (auto* stages = View<EventStageViewOperations>())
        stages->SetData(*event, _landId, dungeonId, [ref](int stageId) {
            if (EventMainPanel* self = ref.Get()) self->OnSelectStage(stageId);
        });
    // The stage list is as far as a resume goes. Clearing the selection here turns IsLoading
    // false, so the next event picked in this scene shows the load icon again.
    if (IsLoading()) Entity()->ClearEventSelectData();
}

void EventMainPanel::OnSelectStage(int stageId) {
    // Without a party view the flow stays on the stage list rather than on an empty screen.
    if (!View<EventPartyViewOperations>()) {
        eng::Log::Warning("EventMainPanel: no party view; the stage list stays");
        return;
    }
    _stageId = stageId;
    if (auto* stages = View<EventStageViewOperations>()) stages->Hide();
    // The party list is requested for the first stage chosen and reused for later ones. Null here
    // means "no new answer", and EndPartyListApiCallback then continues with the stored copy.
    if (_partyListApiResponse) {
        EndPartyListApiCallback(nullptr);
        return;
    }
    auto ref = eng::Ref<EventMainPanel>(this);
    ApiController::Send<ApiKind::No::PartyList>(
        [ref](PartyListAnswer& answer) {
            if (EventMainPanel* self = ref.Get()) self->EndPartyListApiCallback(&answer);
        },
        [ref] {
            if (EventMainPanel* self = ref.Get()) self->EndPartyListApiCallback(nullptr);
        });
    DisplayLoadIcon();
}

// Null comes either from a failed request or from OnSelectStage reusing the list. The stored copy
// tells them apart: if there is none, the flow does not move on to the party step.
void EventMainPanel::EndPartyListApiCallback(const PartyListAnswer* answer) {
    HideLoadIcon();
    if (answer) _partyListApiResponse = *answer;
    auto* event = SelectEventData();
    if (!_partyListApiResponse || !event) return;
    _selectType = SelectType::Party;
    auto ref = eng::Ref<EventMainPanel>(this);
    if (auto* party = View<EventPartyViewOperations>())
        party->SetData(*event, *_partyListApiResponse, _landId, _dungeonId, _stageId,
                       [ref](int partyIndex) {
                           if (EventMainPanel* self = ref.Get()) self->OnSelectParty(partyIndex);
                       });
}

void EventMainPanel::OnSelectParty(int partyIndex) {
    if (started_) return;
    auto* entity = Entity();
    auto* event = SelectEventData();
    if (!entity || !event) return;
    _partyIndex = partyIndex;
    const auto* record = StageUtility::GetRecord(_eventId, _landId, _dungeonId, _stageId);
    const auto* stage = event->GetServerStageItem(_dungeonId, _stageId);
    if (!record) {
        eng::Log::Warning(fmt::format("EventMainPanel: no stage {}-{}-{} of event {}", _landId,
                                      _dungeonId, _stageId, _eventId));
        return;
    }
    // The sum is made in 64 bits so that two large int counts cannot overflow. Without a header
    // both total and maximum are 0, the test below fails, and the server decides.
    const MenuInfoManager* header = _menuInfoManager.Get();
    const int64_t total =
        header ? static_cast<int64_t>(header->GetPickNum()) + header->GetPickPlusNum() : 0;
    const int64_t max = header ? header->GetPickMax() : 0;
    // Short of picks while below the maximum: buy first. At the maximum the server decides.
    if (total - record->cost < 0 && total < max) {
        if (EventScene* scene = _scene.Get()) scene->DisplayPickBuyDialog();
        return;
    }
    // This has to be written before the request goes out, because StartApiCallback reads the stage
    // back from PuzzleStartData. A stage the server did not list has a high score of 0.
    PuzzleStartData::SetPuzzleStartData(
        _landId, _dungeonId, _stageId, _eventId, _dataKind, "0",
        StageUtility::GetEventDungeonName(_eventId, _landId, _dungeonId), record->name.str(),
        record->cost, stage ? stage->GetHiScore().value_or(0) : 0);
    // The stored index counts from 0 and is what the party view preselects on its next fill. The
    // request counts parties from 1, so the first card is stored as 0 and sent as 1.
    if (GlobalVariable* global = GlobalVariable::Instance()) global->SetPartyIndex(partyIndex);
    const auto body = API::Request::Stage::stage_start_info::Make(_landId, _dungeonId, _eventId,
                                                                  _stageId, 0, partyIndex + 1);
    SendStart(entity->GetEventKind(_eventId), body);
}

void EventMainPanel::SendStart(EventKind kind, const API::Request::Stage::stage_start_info& body) {
    ApiKind::No no;
    if (kind == EventKind::Hierarchy)
        no = ApiKind::No::HierarchyStart;
    else if (kind == EventKind::Guerrilla)
        no = ApiKind::No::GuerrillaStart;
    else
        return;  // only those two kinds are listed
    // Numbers this attempt. If a second start goes out while the first is pending, startSends_ is
    // 2 and callbacks carrying 1 drop out, both before sending and on the answer.
    const int send = ++startSends_;
    auto ref = eng::Ref<EventMainPanel>(this);
    // The body is turned into text now because the lambda below may run after this call has
    // returned, when the reference to body would no longer be valid. The same text serves both
    // kinds of start.
    const auto text = ApiController::Body<ApiKind::No::HierarchyStart>(body);
    // A new start replaces the battle a kept result belongs to: that result goes first.
    API::Controller::StoredResultReport::ResendStored([ref, send, no, text] {
        EventMainPanel* owner = ref.Get();
        if (!owner || send != owner->startSends_) return;
        ApiController::SendOneOf<StartAnswer, ApiKind::No::GuerrillaStart,
                                 ApiKind::No::HierarchyStart>(
            no, text,
            [ref, send](StartAnswer& answer) {
                EventMainPanel* self = ref.Get();
                if (self && send == self->startSends_) self->StartApiCallback(&answer);
            },
            [ref, send] {
                EventMainPanel* self = ref.Get();
                if (self && send == self->startSends_) self->StartApiCallback(nullptr);
            });
    });
    DisplayLoadIcon();
}

void EventMainPanel::StartApiCallback(const StartAnswer* answer) {
    HideLoadIcon();
    // A failed start leaves started_ false, so the player can choose a party again. After the
    // first success, further answers and further party taps are ignored.
    if (!answer || started_) return;
    started_ = true;
    // The span only points into the stored party list, which stays unchanged during this call. It
    // remains empty when the list, the party index or the party's monsters are missing.
    std::span<const API::ResponseParam::MonsterListClass> monsters;
    if (_partyListApiResponse && _partyListApiResponse->partylist && _partyIndex >= 0 &&
        _partyIndex < static_cast<int>(_partyListApiResponse->partylist->size())) {
        const auto& party = (*_partyListApiResponse->partylist)[static_cast<size_t>(_partyIndex)];
        if (party.monsterlist) monsters = *party.monsterlist;
    }
    // The three numbers are raised by one for the answer: a LandNo of 5 is passed as 6.
    answer->SetStageStartData(PuzzleStartData::EventId, PuzzleStartData::LandNo + 1,
                              PuzzleStartData::DungeonNo + 1, PuzzleStartData::StageNo + 1,
                              monsters);
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(kMusicStopSeconds);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_WIPE);
    if (EventScene* scene = _scene.Get()) scene->OnStartPuzzle();
}

// Each press undoes one layer, and an open special window counts as the topmost. Earlier views are
// shown again with Display and not filled anew, so no request is sent.
void EventMainPanel::OnMenuBackButton() {
    EventScene* scene = _scene.Get();
    if (scene && scene->CloseSpecialWindow()) return;
    switch (_selectType) {
        case SelectType::Party: {
            auto* party = View<EventPartyViewOperations>();
            if (party && party->IsItemListDisplay()) {
                party->HideItemList();
                return;
            }
            if (party) party->Hide();
            if (auto* stages = View<EventStageViewOperations>()) stages->Display();
            _selectType = SelectType::Stage;
            return;
        }
        case SelectType::Stage: {
            if (auto* stages = View<EventStageViewOperations>()) stages->Hide();
            auto* dungeons = View<EventDungeonViewOperations>();
            // A dungeon list with a single entry offers no choice and is skipped: with one
            // dungeon, back from the stages leads to the event list, with two it leads to the
            // dungeon list.
            if (!dungeons || dungeons->DungeonNum() < 2) {
                if (Select::EventSelectView* view = _selectView.Get()) view->Display();
                _selectType = SelectType::Event;
            } else {
                dungeons->Display();
                _selectType = SelectType::Dungeon;
            }
            return;
        }
        // The ranking and its rewards lie over the dungeon list without a SelectType of their own,
        // so their visibility is tested from the top down: rewards, then ranking, then the list
        // itself.
        case SelectType::Dungeon: {
            auto* rewards = View<EventRankingRewardViewOperations>();
            auto* ranking = View<EventRankingViewOperations>();
            if (rewards && rewards->IsDisplay()) {
                rewards->Hide();
                if (ranking) ranking->Display();
                return;
            }
            if (ranking && ranking->IsDisplay()) {
                ranking->Hide();
                if (auto* dungeons = View<EventDungeonViewOperations>()) dungeons->Display();
                return;
            }
            if (auto* dungeons = View<EventDungeonViewOperations>()) dungeons->Hide();
            if (Select::EventSelectView* view = _selectView.Get()) view->Display();
            _selectType = SelectType::Event;
            return;
        }
        // There is nothing left to step back to. IsBackButtonSceneChange is true in this state,
        // which tells the caller that back means leaving the scene.
        case SelectType::Event:
            return;
    }
}

}  // namespace Qel::Event
