// The colour cycling of a cell's level label: red, green and blue each a looping keyframe
// animation through the list of colours, stepped by elapsed time and paused below the cap.
#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"
#include "ui/anim/AnimationProc.h"

namespace Qel::UI {

class BoxLevelColorCycle {
public:
    explicit BoxLevelColorCycle(eng::ui::Label* label) : _textLabel(label) {}

    // Restarts the cycle through colors, frame frames per colour.
    void SetAnimation(const std::vector<eng::Color>& colors, int frame);
    void Process(float elapsedTime);
    void SetPause(bool isPause) { _isPause = isPause; }
    bool IsPause() const { return _isPause; }
    bool IsSet() const { return _isSet; }

private:
    eng::Ref<eng::ui::Label> _textLabel;
    std::unique_ptr<AnimationProc> _red, _green, _blue;
    size_t _animationCount = 0;
    bool _isSet = false;
    bool _isPause = false;
};

}  // namespace Qel::UI
