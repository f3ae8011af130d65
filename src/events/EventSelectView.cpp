/*
 * Fills the list of events a player can pick and the banners that go with it, then keeps both
 * current. EventSelectView::SetData filters the event entity's open list, has each row fill
 * itself, gathers banner data in the same pass and hands it to the banner view. Rows keep an event
 * id, an index and callbacks but no event pointer, so refreshes and special clicks look the event
 * up again in the shared entity. From then on the rows and the banner view run from their own
 * Update.
 */
#include "events/EventSelectView.h"

#include <algorithm>

#include "core/TimeUtility.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "domain/images/EventLoadTexture.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "events/EventViewParts.h"
#include "events/EventViews.h"
#include "masterdata/MasterCsvEventGuerrilla.h"
#include "masterdata/MasterCsvManager.h"
#include "title_home/home/MenuWebView.h"
#include "ui/CellList.h"
#include "ui/QelButton.h"

namespace Qel::Event::Select {

namespace {

using Domain::Event::EventKind;

Domain::Event::EventEntity* Entity() {
    return Domain::Core::GlobalData::Instance().EventEntity();
}

// A missing span gives an empty string, which leaves the label with just its prefix.
std::string Countdown(const std::optional<TimeSpan>& span) {
    return span ? TimeUtility::GetSymbolTimeString(*span, true) : std::string{};
}

}  // namespace

// --- One row ---

void EventSelectItem::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("selectButton", &EventSelectItem::_selectButton);
    t.Ref("specialMonsterButton", &EventSelectItem::_specialMonsterButton);
    t.Ref("selectButtonMask", &EventSelectItem::_selectButtonMask);
    t.Ref("specialMonsterButtonMask", &EventSelectItem::_specialMonsterButtonMask);
    t.Ref("newIconObject", &EventSelectItem::_newIconObject);
    t.Ref("selectImageTexture", &EventSelectItem::_selectImageTexture);
    t.Ref("selectNameLabel", &EventSelectItem::_selectNameLabel);
    t.Ref("selectTimeLimitLabel", &EventSelectItem::_selectTimeLimitLabel);
}

int EventSelectItem::EventId() const {
    return _eventId;
}

// The fields are set before SetTimeData runs because it finds the event by _eventId, not through
// the argument, and reads the open flag.
void EventSelectItem::SetData(int eventIndex, EventData& eventData,
                              std::function<void(int)> selectCallback,
                              std::function<void(EventData&)> specialMonsterCallback) {
    _selectCallback = std::move(selectCallback);
    _specialMonsterCallback = std::move(specialMonsterCallback);
    _eventIndex = eventIndex;
    _eventId = eventData.EventId();
    // SetTimeData assigns this flag for guerrilla events only. Other kinds keep the true set here,
    // so a row that last showed a closed guerrilla event would stay locked without it.
    _isOpenTime = true;
    _nextTimeNo = -1;
    _timeCount = 0;
    const auto& record = eventData.Data();
    Domain::Event::EventLoadTexture::Instance().LoadThumbnailTextureAsync(
        record.thumbnailFileName.str(), _selectImageTexture.Get(), false, nullptr);
    SetActive(_newIconObject.Get(), !eventData.IsClear);
    SetText(_selectNameLabel.Get(), record.eventName.str());
    SetTimeData();

    const int eventId = _eventId;
    const bool guerrilla = Entity() && Entity()->GetEventKind(eventId) == EventKind::Guerrilla;
    if (QelButton* special = _specialMonsterButton.Get()) {
        SetActive(&special->Owner(), !guerrilla);
        if (!guerrilla) {
            special->SetEnable(true);
            // The handler tests a Ref instead of capturing this, so a null Ref makes the click do
            // nothing. It captures the id rather than eventData and asks the entity again on the
            // click, which skips an event that can no longer be found.
            auto ref = eng::Ref<EventSelectItem>(this);
            special->SetCallbackOnClick([ref, eventId] {
                EventSelectItem* self = ref.Get();
                if (!self || !self->_specialMonsterCallback) return;
                eng::Log::Info("##### イベントID（" + std::to_string(eventId) +
                               "）の特攻効果を表示");
                if (auto* event = Entity() ? Entity()->GetEvent(eventId) : nullptr)
                    self->_specialMonsterCallback(*event);
            });
        }
    }
    if (QelButton* button = _selectButton.Get()) {
        auto ref = eng::Ref<EventSelectItem>(this);
        button->SetCallbackOnClick([ref] {
            EventSelectItem* self = ref.Get();
            // The flag is read on the click, so a row whose window has closed since the wiring
            // reports nothing. The callback gets the index in the entity's list, not the event id.
            if (self && self->_isOpenTime && self->_selectCallback)
                self->_selectCallback(self->_eventIndex);
        });
    }
}

// Runs from SetData and then from Update. When the event is not found it returns at once, and the
// label, buttons and flags keep their last values.
void EventSelectItem::SetTimeData() {
    auto* entity = Entity();
    const auto* event = entity ? entity->GetEvent(_eventId) : nullptr;
    if (!event) return;
    std::string text;
    if (entity->GetEventKind(_eventId) == EventKind::Guerrilla) {
        auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvEventGuerrilla();
        // -1 means that no window is open, and a missing table counts the same. With openNo 2 the
        // text counts down to the end of window 2. With openNo -1 and window 3 next, the row
        // closes and _nextTime counts down to the start of window 3. With both at -1 the label
        // shows kAllEnded and IsFinished turns true.
        const int openNo = table ? table->GetOpenNo(_eventId) : -1;
        _isOpenTime = openNo != -1;
        if (_isOpenTime) {
            text = Countdown(table->GetTimeOfNextEnd(_eventId, openNo));
            _nextTimeNo = -1;
        } else {
            _nextTimeNo = table ? table->GetNextTimeNo(_eventId) : -1;
            if (_nextTimeNo != -1)
                _nextTime = Countdown(table->GetTimeOfNextStart(_eventId, _nextTimeNo));
        }
    } else {
        const auto end = TimeUtility::ToDateTimeOffset(event->Data().endTime.str());
        if (end)
            text = TimeUtility::GetSymbolTimeString(*end - TimeUtility::GetNowDateTime(), true);
    }
    if (_isOpenTime) {
        SetText(_selectTimeLimitLabel.Get(), kOpenPrefix + text);
        SetEnable(true);
    } else {
        SetText(_selectTimeLimitLabel.Get(),
                _nextTimeNo != -1 ? kClosedPrefix + _nextTime : std::string(kAllEnded));
        SetEnable(false);
    }
    SetActive(&Owner(), true);
}

void EventSelectItem::SetEnable(bool flag) {
    if (QelButton* button = _selectButton.Get()) button->SetEnable(flag);
    if (QelButton* special = _specialMonsterButton.Get()) special->SetEnable(flag);
    SetActive(_selectButtonMask.Get(), !flag);
    SetActive(_specialMonsterButtonMask.Get(), !flag);
}

void EventSelectItem::Update() {
    // A row without data still has id -1 and does nothing. A finished guerrilla row stops
    // refreshing until SetData sets its open flag back to true.
    if (_eventId < 0 || IsFinished()) return;
    // The count goes up before the test, so calls 1 to 14 return here and the 15th refreshes.
    if (++_timeCount < kRefreshFrames) return;
    _timeCount = 0;
    SetTimeData();
}

// --- Banners ---

void EventBannerItem::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("bannerTexture", &EventBannerItem::_bannerTexture);
    t.Ref("bannerButton", &EventBannerItem::_bannerButton);
}

void EventBannerItem::SetData(const EventBannerData& data) {
    // Copied because the click handler reads _bannerData later. A reused item therefore opens the
    // page it was given last.
    _bannerData = data;
    Domain::Event::EventLoadTexture::Instance().LoadBannerTextureAsync(
        data.GetFileName(), _bannerTexture.Get(), false, nullptr);
    if (QelButton* button = _bannerButton.Get()) {
        auto ref = eng::Ref<EventBannerItem>(this);
        button->SetCallbackOnClick([ref] {
            if (EventBannerItem* self = ref.Get()) self->_bannerData.OnCallback();
        });
    }
    SetActive(&Owner(), true);
}

void EventBannerView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("scrollView", &EventBannerView::_scrollView);
    t.Ref("grid", &EventBannerView::_grid);
    t.Ref("centerOnChild", &EventBannerView::_centerOnChild);
    t.Ref("bannerTemplate", &EventBannerView::_bannerTemplate);
}

EventBannerItem* EventBannerView::Item(int i) const {
    if (i < 0 || i >= ItemCount()) return nullptr;
    return _eventBannerItems[static_cast<size_t>(i)].Get();
}

// Items are reused by index and cloned only for the missing tail: 3 banners after an earlier 2
// refill items 0 and 1 and clone item 2.
void EventBannerView::SetData(const std::vector<EventBannerData>& banners) {
    eng::GameObject* grid = _grid.Get();
    for (size_t i = 0; i < banners.size(); ++i) {
        EventBannerItem* item = Item(static_cast<int>(i));
        if (!item) {
            eng::GameObject* clone =
                ui::MakeCell(_bannerTemplate.Get(), grid, "EventBannerItem_" + std::to_string(i));
            item = clone ? clone->GetComponent<EventBannerItem>() : nullptr;
            // A failed clone ends the loop instead of being skipped, since the next clone would be
            // stored at index i and no longer match its banner.
            if (!item) break;
            _eventBannerItems.emplace_back(item);
        }
        item->SetData(banners[i]);
    }
    _selectBannerIndex = 0;
    SetCenterObject();
}

void EventBannerView::SetCenterObject() {
    if (_eventBannerItems.empty()) {
        _selectItem = nullptr;
        return;
    }
    _selectBannerIndex = std::clamp(_selectBannerIndex, 0, ItemCount() - 1);
    _selectItem = _eventBannerItems[static_cast<size_t>(_selectBannerIndex)];
    // Items sit side by side one cell apart.
    for (int i = 0; i < ItemCount(); ++i)
        if (EventBannerItem* item = Item(i))
            item->Owner().SetLocalPosition({kCellWidth * static_cast<float>(i), 0.f, 0.f});
    // Centring follows the placing, with three items at x 0, 600 and 1200, so the target is
    // already where it belongs.
    if (eng::ui::CenterOnChild* centre = _centerOnChild.Get())
        centre->CenterOnItem(_selectBannerIndex);
}

void EventBannerView::Update() {
    const eng::ui::CenterOnChild* centre = _centerOnChild.Get();
    const eng::GameObject* centred = centre ? centre->CenteredObject() : nullptr;
    // Goes on only when another object has come to the centre. If that object belongs to none of
    // the items, the selection stays as it was.
    if (!centred || (_selectItem && &_selectItem->Owner() == centred)) return;
    for (int i = 0; i < ItemCount(); ++i) {
        EventBannerItem* item = Item(i);
        if (item && &item->Owner() == centred) {
            _selectBannerIndex = i;
            _selectItem = item;
            return;
        }
    }
}

// --- The view ---

void EventSelectView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("scrollView", &EventSelectView::_scrollView);
    t.Ref("grid", &EventSelectView::_grid);
    t.Ref("bannerView", &EventSelectView::_bannerView);
    t.Ref("eventWebView", &EventSelectView::_eventWebView);
    t.Ref("camera", &EventSelectView::_camera);
    t.Ref("itemTemplate", &EventSelectView::_itemTemplate);
    t.Value("landId", &EventSelectView::_landId);
}

int EventSelectView::RowCount() const {
    return _rows.Size();
}

EventSelectItem* EventSelectView::Row(int i) const {
    return _rows.At(i);
}

void EventSelectView::SetData(int landId, std::function<void(int)> onSelect) {
    eng::Log::Info("EventSelectView.SetData()");
    _landId = landId;
    _bannerDataList.clear();
    if (MenuWebView* web = _eventWebView.Get())
        web->Initialize(_camera ? _camera->GetComponent<eng::Camera>() : nullptr);
    auto* entity = Entity();
    // Read once up front, because the row callback below may clear the entity's selection while
    // ids are still being compared.
    const int remembered = entity ? entity->SelectEventId : -1;

    // Only the kinds this flow can start are listed: a collabo event would lead to a start
    // that sends nothing.
    std::vector<int> listed;
    // listed holds positions in the entity's list, not row numbers. If entries 0 and 2 are of the
    // wanted kinds and entry 1 is not, it becomes {0, 2} and a click on the second row reports 2.
    // Without an entity it stays empty.
    for (int i = 0; entity && i < entity->GetEventNum(); ++i) {
        const auto* event = entity->GetEventByIndex(i);
        if (!event) continue;
        const EventKind kind = entity->GetEventKind(event->EventId());
        if (kind == EventKind::Guerrilla || kind == EventKind::Hierarchy) listed.push_back(i);
    }
    _rows.SetTemplate(_itemTemplate.Get());
    _rows.SetParent(_grid.Get());
    _rows.SetNames(ui::CellNames("EventSelectItem", 2));
    _rows.SetGrid({1, {0.f, kRowPitch}, {0.f, 0.f}});
    _rows.SetScrollView(_scrollView.Get());
    auto ref = eng::Ref<EventSelectView>(this);
    // This callback captures locals by reference and fills _bannerDataList, which is handed on
    // right after, so it relies on Rebuild running it before returning. The callbacks stored in
    // rows and banners outlive this call and capture ref by value.
    _rows.Rebuild(static_cast<int>(listed.size()), [&](EventSelectItem& row, int n) {
        const int index = listed[static_cast<size_t>(n)];
        auto* event = entity->GetEventByIndex(index);
        row.SetData(index, *event, onSelect, [ref](EventData& e) {
            if (EventSelectView* self = ref.Get()) self->OnSpecialMonsterButton(e);
        });
        const auto& record = event->Data();
        if (!record.bannerFileName.empty())
            _bannerDataList.push_back({record.bannerFileName.str(),
                                       entity->GetEventUrl(event->EventId()),
                                       [ref](const std::string& url) {
                                           if (EventSelectView* self = ref.Get())
                                               self->OnClickBanner(url);
                                       }});
        // Must follow row.SetData, which works out whether the event is open. A remembered event
        // that is closed is forgotten.
        if (event->EventId() == remembered && !row.IsOpen()) entity->ClearEventSelectData();
    });
    if (EventBannerView* banners = _bannerView.Get()) banners->SetData(_bannerDataList);
    Display();
}

void EventSelectView::Display() {
    if (_scrollView) SetActive(&_scrollView->Owner(), true);
    if (_bannerView) SetActive(&_bannerView->Owner(), true);
}

// The view's own object stays active and the rows keep their data, so Display can bring the list
// back without a rebuild.
void EventSelectView::Hide() {
    eng::Log::Info("EventSelectView.Hide()");
    if (_scrollView) SetActive(&_scrollView->Owner(), false);
    if (_bannerView) SetActive(&_bannerView->Owner(), false);
}

void EventSelectView::OnClickBanner(const std::string& url) {
    // GetEventUrl hands out only addresses fit to open; an empty one has nothing to open.
    if (MenuWebView* web = _eventWebView.Get(); web && !url.empty()) web->Display("", url);
}

void EventSelectView::OnSpecialMonsterButton(EventData& event) {
    // The land id is set first because the special window uses the event's land to look up dungeon
    // names. The -1 asks for all the event's dungeons instead of a single one.
    event.SetLandId(_landId);
    if (auto* window = FindSceneView<EventSpecialViewOperations>(Owner()))
        window->SetData(event, -1);
}

}  // namespace Qel::Event::Select
