// Types a label's text out a few characters at a time on the fixed logic step, as a line of
// dialogue appears. A text set on the label from outside is picked up and typed from its
// first character; colour codes come out whole, never half a code at a time.
#pragma once

#include <string>

#include "engine/Component.h"

namespace eng {
class PropertyTable;
}

namespace eng::ui {

class Label;

class Typewriter : public Component {
public:
    int charsPerSecond = 20;

    // Types the label's text again from its first character.
    void ResetToBeginning();
    // Shows the whole text at once; typing stays finished until the text changes or a reset.
    void Finish();
    // Characters still to come.
    bool IsTyping() const { return !finished_; }
    // Steps by an explicit time (tests, owners that drive it themselves). A disabled
    // typewriter stands where it is; a removed one leaves the label as it stands.
    void Advance(float seconds);

    void Update() override;
    static void DescribeProperties(PropertyTable& t);

private:
    // Takes up a text the label was given since this last wrote it.
    Label* Follow();
    void Show(Label& label, size_t count);

    std::string fullText_;
    std::string written_;
    size_t total_ = 0;
    double typed_ = 0.0;  // characters typed so far, fractional between frames
    bool finished_ = true;
};

}  // namespace eng::ui
