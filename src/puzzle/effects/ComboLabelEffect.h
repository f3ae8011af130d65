// A combo number over a deleted group. The battle keeps a pool of 20 and starts the first
// free one; the number's art and motion join with the battle labels, until then a label
// only shows for its time.
#pragma once

namespace Qel::Puzzle {

class ComboLabelEffect {
public:
    static constexpr int kShowFrames = 30;

    void Initialize(float left, float right) {
        left_ = left;
        right_ = right;
    }
    void Begin(int num, int delay) {
        num_ = num;
        frames_ = kShowFrames + delay;
    }
    void Process() {
        if (frames_ > 0) --frames_;
    }
    bool IsShow() const { return frames_ > 0; }
    int Number() const { return num_; }

private:
    float left_ = 0, right_ = 0;
    int num_ = 0;
    int frames_ = 0;
};

}  // namespace Qel::Puzzle
