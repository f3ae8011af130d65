// The event scene's selection flow: event, dungeon, stage, party, then the start request of
// the event's kind. It sends the dungeon list, the party list (once per scene) and the
// start, checks the picks before a start, resumes the event and dungeon a battle left
// remembered, and steps back one view at a time. The event list is its own child view; the
// deeper views are components below it (EventViews.h).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "api/messages/BoxMessages.h"
#include "api/messages/DungeonMessages.h"
#include "api/messages/StageMessages.h"
#include "domain/EventKind.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "events/EventViews.h"
#include "ui/ScreenServices.h"

namespace Qel {
class EventScene;
class MenuInfoManager;
}  // namespace Qel

namespace Qel::Event {

namespace Select {
class EventSelectView;
}

class EventMainPanel final : public eng::Component {
public:
    enum class SelectType : int { Event = 0, Dungeon = 1, Stage = 2, Party = 3 };
    using DungeonEventListAnswer = API::Response::Dungeon::DungeonEventListApiResponse;
    using StartAnswer = API::Response::Stage::StageStartApiResponse;

    void Bind(EventScene* scene) { _scene = scene; }
    void Initialize(MenuInfoManager* menuInfoManager);
    // Builds the event list and resumes a remembered selection (the tables have loaded).
    void SetData();
    // A remembered event is still waiting to be reached.
    bool IsLoading() const;

    void OnSelectEvent(int eventIndex);
    void OnSelectDungeon(int dungeonId);
    void OnSelectStage(int stageId);
    void OnSelectParty(int partyIndex);
    void OnMenuBackButton();
    int GetEventLandId(Domain::Event::EventKind eventKind) const;
    bool IsBackButtonSceneChange() const { return _selectType == SelectType::Event; }

    // --- Request answers (null: the request failed and its error dialog is up) ---
    void EndDungeonEventListApiCallback(const DungeonEventListAnswer* answer);
    void EndPartyListApiCallback(const PartyListAnswer* answer);
    void StartApiCallback(const StartAnswer* answer);

    // --- Read by tests ---
    SelectType GetSelectType() const { return _selectType; }
    int EventId() const { return _eventId; }
    int DungeonId() const { return _dungeonId; }
    int StageId() const { return _stageId; }
    Select::EventSelectView* SelectView() const { return _selectView.Get(); }
    bool HasPartyList() const { return _partyListApiResponse.has_value(); }
    bool TouchHeld() const { return _touchHold.Held(); }

    static void DescribeProperties(eng::PropertyTable& t);

    SelectType _selectType = SelectType::Event;

private:
    template <class Ops>
    Ops* View() const;
    // The chosen event, looked up by id: the entity may replace its list meanwhile.
    Domain::Event::Event* SelectEventData() const;
    void StartEvent();
    void SendStart(Domain::Event::EventKind kind,
                   const API::Request::Stage::stage_start_info& body);
    void DisplayLoadIcon();
    void HideLoadIcon();

    int _defaultEventDungeonLandId = 5;
    int _guerrillaDungeonLandId = 5;
    std::string _dataKind = "2";
    eng::Ref<EventScene> _scene;
    eng::Ref<Select::EventSelectView> _selectView;
    eng::Ref<MenuInfoManager> _menuInfoManager;
    int _eventId = -1, _landId = -1, _dungeonId = -1, _stageId = -1;
    int _partyIndex = 0;
    std::optional<PartyListAnswer> _partyListApiResponse;
    // Each start sent; an answer counts only for the newest one, once.
    int startSends_ = 0;
    bool started_ = false;
    // Touch stays out while a request of the flow is out, so a second tap sends nothing.
    Screen::TouchHold _touchHold{"event requests"};
};

}  // namespace Qel::Event
