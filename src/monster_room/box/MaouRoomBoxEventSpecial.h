// The box's event-special marks: box button 4 opens the list of running events' bonus
// dungeons, button 5 switches the marks on and off ("特効表示" with the switch's state). Both
// show only in the party editor's member choice; the marks are the bonus badges of the cells
// whose monsters the chosen dungeon names, on cells the filter shows. The chosen pair and the
// switch are kept in GlobalVariable across screens and visits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
}
}  // namespace eng

namespace Qel::UI {
class BoxObjData;
}
namespace Qel::Event {
class EventSpecialSelectView;
}

namespace Qel::Room {

class MaouRoomBoxFilter;
class MaouRoomEventSpecialInfo;

class MaouRoomBoxEventSpecial {
public:
    using Cells = std::vector<std::unique_ptr<UI::BoxObjData>>;
    static constexpr const char* kDisplayCaption = "特効表示\n";
    // The box's filter and cell list, both outliving this.
    MaouRoomBoxEventSpecial(const MaouRoomBoxFilter& filter, const Cells& cells);
    ~MaouRoomBoxEventSpecial();

    // The two box buttons and the selection window of the room's layout.
    void Bind(eng::GameObject* selectButton, eng::GameObject* displayButton,
              Event::EventSpecialSelectView* view);
    // The box set up for a screen: the index made on the first use, the kept choice and switch
    // applied. Which screens show the buttons is the caller's (SetEventSpecialButtons).
    void SetUp();
    void SetEventSpecialButtons(bool show);
    void OnSelectEventSpecial();
    void OnEventSpecialButton();
    void OnEventSpecialDisplayButton();
    void SetEventSpecialDisplayButton(bool display);
    void SetEventSpecialDisplayText();
    void ExecutionEventSpecialDisplay();
    // The cells were rebuilt: their marks again, while the buttons show.
    void Refresh();
    // One cell bound after the others: the marks they were given since.
    void Refresh(UI::BoxObjData& cell);
    static std::string DisplayText(bool display);

    const MaouRoomEventSpecialInfo* Info() const { return info_.get(); }
    bool IsDisplay() const { return _isDisplayEventSpecial; }
    bool IsShown() const { return shown_; }
    Event::EventSpecialSelectView* View() const { return view_.Get(); }

private:
    const MaouRoomBoxFilter& filter_;
    const Cells& cells_;
    eng::Ref<eng::GameObject> selectButton_, displayButton_;
    eng::Ref<eng::ui::Label> _eventSpecialDisplayButtonLabel;
    eng::Ref<Event::EventSpecialSelectView> view_;
    std::unique_ptr<MaouRoomEventSpecialInfo> info_;
    bool _isDisplayEventSpecial = true;
    bool shown_ = false;
};

}  // namespace Qel::Room
