// The event scene's first view: a scrolling list of the open events played on event stages
// (thumbnail, name, time left, a bonus-monster button) and above it a swipeable row of the
// events' banners, each opening the event's rule page in the web view. Guerrilla rows follow
// their windows on the game clock, refreshed every 15 frames.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "ui/CellList.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng
namespace eng::ui {
class CenterOnChild;
class Label;
class ScrollView;
class TextureWidget;
}  // namespace eng::ui
namespace Qel {
class MenuWebView;
class QelButton;
}  // namespace Qel
namespace Qel::Domain::Event {
class Event;
}

namespace Qel::Event::Select {

using EventData = Domain::Event::Event;

class EventSelectItem final : public eng::Component {
public:
    static constexpr int kRefreshFrames = 15;
    static constexpr const char* kOpenPrefix = "残り  ";
    static constexpr const char* kClosedPrefix = "解放まで  ";
    static constexpr const char* kAllEnded = "全て終了しました";

    void SetData(int eventIndex, EventData& eventData, std::function<void(int)> selectCallback,
                 std::function<void(EventData&)> specialMonsterCallback);
    void SetTimeData();
    void SetEnable(bool flag);
    bool IsOpen() const { return _isOpenTime; }
    // Closed with no window ahead: nothing more to count down.
    bool IsFinished() const { return !_isOpenTime && _nextTimeNo == -1; }

    // --- Read by tests ---
    int EventIndex() const { return _eventIndex; }
    int EventId() const;
    eng::ui::Label* TimeLabel() const { return _selectTimeLimitLabel.Get(); }
    eng::ui::Label* NameLabel() const { return _selectNameLabel.Get(); }
    QelButton* SelectButton() const { return _selectButton.Get(); }
    QelButton* SpecialButton() const { return _specialMonsterButton.Get(); }
    eng::GameObject* SelectMask() const { return _selectButtonMask.Get(); }
    eng::GameObject* NewIcon() const { return _newIconObject.Get(); }

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<QelButton> _selectButton, _specialMonsterButton;
    eng::Ref<eng::GameObject> _selectButtonMask, _specialMonsterButtonMask, _newIconObject;
    eng::Ref<eng::ui::TextureWidget> _selectImageTexture;
    eng::Ref<eng::ui::Label> _selectNameLabel, _selectTimeLimitLabel;
    int _eventIndex = -1;
    int _eventId = -1;
    bool _isOpenTime = true;
    int _nextTimeNo = -1;
    std::string _nextTime;
    int _timeCount = 0;
    std::function<void(int)> _selectCallback;
    std::function<void(EventData&)> _specialMonsterCallback;
};

struct EventBannerData {
    std::string _bannerFileName;
    std::string _callbackParam;  // the rule page
    std::function<void(const std::string&)> _onClickCallback;
    const std::string& GetFileName() const { return _bannerFileName; }
    void OnCallback() const {
        if (_onClickCallback) _onClickCallback(_callbackParam);
    }
};

class EventBannerItem final : public eng::Component {
public:
    void SetData(const EventBannerData& data);
    const std::string& BannerFileName() const { return _bannerData._bannerFileName; }
    QelButton* Button() const { return _bannerButton.Get(); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::TextureWidget> _bannerTexture;
    eng::Ref<QelButton> _bannerButton;
    EventBannerData _bannerData;
};

class EventBannerView final : public eng::Component {
public:
    static constexpr float kCellWidth = 600.f;

    void SetData(const std::vector<EventBannerData>& banners);
    // With no banner the row is simply empty.
    void SetCenterObject();
    int SelectBannerIndex() const { return _selectBannerIndex; }
    int ItemCount() const { return static_cast<int>(_eventBannerItems.size()); }
    EventBannerItem* Item(int i) const;

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::ScrollView> _scrollView;
    eng::Ref<eng::GameObject> _grid;
    eng::Ref<eng::ui::CenterOnChild> _centerOnChild;
    eng::Ref<eng::GameObject> _bannerTemplate;
    std::vector<eng::Ref<EventBannerItem>> _eventBannerItems;
    int _selectBannerIndex = 0;
    eng::Ref<EventBannerItem> _selectItem;
};

class EventSelectView final : public eng::Component {
public:
    static constexpr float kRowPitch = -170.f;

    // Builds the rows and the banners and shows the view; onSelect gets the row's index in
    // the event entity's open list.
    void SetData(int landId, std::function<void(int)> onSelect);
    void Display();
    void Hide();
    void OnClickBanner(const std::string& url);
    void OnSpecialMonsterButton(EventData& event);

    // --- Read by tests ---
    int RowCount() const;
    EventSelectItem* Row(int i) const;
    EventBannerView* Banners() const { return _bannerView.Get(); }
    MenuWebView* WebView() const { return _eventWebView.Get(); }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::ScrollView> _scrollView;
    eng::Ref<eng::GameObject> _grid;
    eng::Ref<EventBannerView> _bannerView;
    eng::Ref<MenuWebView> _eventWebView;
    eng::Ref<eng::GameObject> _camera;
    eng::Ref<eng::GameObject> _itemTemplate;
    ui::CellList<EventSelectItem> _rows;
    std::vector<EventBannerData> _bannerDataList;
    int _landId = 5;
};

}  // namespace Qel::Event::Select
