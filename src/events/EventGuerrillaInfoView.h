// The small panel of the home and the world map that tells, for each running guerrilla
// event, whether one of its time slots is open and for how long, or how long until the next
// one opens, or that all are over; with several such events it cross-fades from one to the
// next. The screens reach it through the home's event information slot and the world map's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "title_home/home/HomePanels.h"
#include "ui/Color32.h"

namespace eng::ui {
class Grid;
class Label;
class Panel;
class Sprite;
}  // namespace eng::ui

namespace Qel::Event {

// The time state of one guerrilla event on the game clock.
class EventGuerrillaInfo {
public:
    // Times are recomputed every this many frames while a slot is open or ahead.
    static constexpr int kRefreshFrames = 15;

    EventGuerrillaInfo(int index, int eventId);
    void SetTimeData();
    // Per frame: counts towards the next recomputation; a finished event stops counting.
    void Update();
    bool IsOpenTime() const { return _isOpenTime; }
    bool IsExistNextTime() const { return _nextTimeNo != -1; }
    const std::string& GetName() const { return _name; }
    // The end countdown while open, the start countdown while a slot is ahead, else "".
    std::string GettimeText() const;
    bool IsTimeUpdate() const { return _isTimeUpdate; }
    int Index() const { return _index; }
    int EventId() const { return _eventId; }

private:
    int _index, _eventId;
    std::string _name;
    bool _isOpenTime = false;
    int _nextTimeNo = -1;
    std::string _nextTime, _endTime;
    int _timeCount = 0;
    bool _isTimeUpdate = false;
};

class EventGuerrillaInfoView final : public eng::Component {
public:
    static constexpr float kFadeOutStep = 0.15f, kFadeInStep = 0.25f;

    // False (and a log line) for an event whose table has no time slots: it is left out.
    bool Entry(int eventId);
    void Display();
    // Fills the panel with the shown entry.
    void SetData();
    void Update() override;

    int EntryCount() const { return static_cast<int>(_guerrillaInfos.size()); }
    int DisplayIndex() const { return _displayIndex; }
    int FrameCount() const { return _frameCount; }
    float Alpha() const;
    eng::ui::Label* InfoLabel() const { return _infoLabel.Get(); }
    eng::ui::Label* TimeLabel() const { return _timeLabel.Get(); }
    eng::ui::Sprite* WindowSprite() const { return _window.Get(); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void SetAlpha(float alpha);

    eng::Ref<eng::ui::Panel> _panel;
    eng::Ref<eng::ui::Grid> _grid;
    eng::Ref<eng::ui::Label> _eventNameLabel, _infoLabel, _timeLabel;
    eng::Ref<eng::ui::Sprite> _window;
    std::string _openText = "開催中";
    std::string _closeText = "次の開催まで";
    std::string _endText = "全て終了しました";
    int _changeFrame = 100;
    Color32 _openColor{255, 0, 0, 128};
    Color32 _closeColor{0, 0, 0, 128};
    std::vector<EventGuerrillaInfo> _guerrillaInfos;
    int _displayIndex = 0;
    int _frameCount = 0;
};

// The screens' entry point: enters every running guerrilla event and shows the panel.
class EventInfoPanel final : public EventInfoView {
public:
    static constexpr const char* kTemplate = "Prefab/UI/EventGuerrillaInfoView";
    // The home's own, compact one: the mine takes taps almost everywhere, so the window fits
    // the strip of whole wall between the header and the banner.
    static constexpr const char* kHomeTemplate = "Prefab/UI/EventGuerrillaInfoViewHome";

    explicit EventInfoPanel(EventGuerrillaInfoView* view) : _guerrillaInfoView(view) {}
    void SetData() override;
    EventGuerrillaInfoView* View() const { return _guerrillaInfoView.Get(); }

    // Made under host at its centre and scale 1; none when the template cannot be made.
    static std::unique_ptr<EventInfoPanel> Make(eng::GameObject& host,
                                                const char* layout = kTemplate);

private:
    eng::Ref<EventGuerrillaInfoView> _guerrillaInfoView;
};

// Fills the home's and the world map's event information slots.
void InstallEventInfoMakers();

}  // namespace Qel::Event
