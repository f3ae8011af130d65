// A label's colour cycling through a list of colours: red, green and blue each a looping
// keyframe animation stepped by elapsed milliseconds, the label repainted each step.
#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Color.h"

namespace eng::ui {
class Label;
}

namespace Qel {

class AnimationProc;

class TextColorAnimation {
public:
    TextColorAnimation();
    ~TextColorAnimation();

    void Initialize(eng::ui::Label* textLabel);
    // frame frames from each colour to the next; a new number of colours rebuilds the tracks.
    void SetAnimation(const std::vector<eng::Color>& colors, int frame);
    void Process(float elapsedTime);
    void SetPause(bool isPause) { _isPause = isPause; }
    bool IsSet() const { return _isSet; }
    size_t AnimationCount() const { return _animationCount; }

private:
    void InitializeAnimationProc(const std::vector<eng::Color>& colors);

    std::unique_ptr<AnimationProc> _redAnimationProc, _greenAnimationProc, _blueAnimationProc;
    eng::Ref<eng::ui::Label> _textLabel;
    size_t _animationCount = 0;
    bool _isSet = false;
    bool _isPause = false;
};

}  // namespace Qel
