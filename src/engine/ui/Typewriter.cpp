/*
 * Reveals a label's text by writing ever longer prefixes of it back to the label. Every entry
 * point goes through Follow first, which compares the label with the last text written here to
 * notice a new one, so Show must record each text it writes.
 */
#include "engine/ui/Typewriter.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"

namespace eng::ui {

namespace {
// Steps of 1/30 s in float fall a hair short of whole characters; this keeps 15 steps at
// 20 per second at exactly 10.
constexpr double kStepSlack = 1e-4;
}  // namespace

Label* Typewriter::Follow() {
    Label* label = GetComponent<Label>();
    if (!label) return nullptr;
    if (label->Text() != written_) {
        fullText_ = label->Text();
        total_ = PrintedCharCount(fullText_);
        typed_ = 0.0;
        finished_ = false;
        Show(*label, 0);
    }
    return label;
}

void Typewriter::Show(Label& label, size_t count) {
    written_ = count >= total_ ? fullText_ : PrintedPrefix(fullText_, count);
    // An empty text has a total of 0, so it finishes at once; callers therefore clear the flag
    // before calling, not after.
    if (count >= total_) finished_ = true;
    if (label.Text() != written_) label.SetText(written_);
}

void Typewriter::ResetToBeginning() {
    Label* label = Follow();
    if (!label) return;
    typed_ = 0.0;
    finished_ = false;
    Show(*label, 0);
}

void Typewriter::Finish() {
    Label* label = Follow();
    if (!label) return;
    typed_ = static_cast<double>(total_);
    Show(*label, total_);
}

void Typewriter::Advance(float seconds) {
    Label* label = Follow();
    if (!label || finished_) return;
    // Fractions carry over between steps: at 20 per second, two steps of 0.04 s make 0.8 and then
    // 1.6, showing one character after the second.
    typed_ += static_cast<double>(seconds) * charsPerSecond;
    const double whole = std::floor(typed_ + kStepSlack);
    Show(*label, whole <= 0.0 ? 0 : static_cast<size_t>(whole));
}

void Typewriter::Update() {
    Advance(Time::DeltaTime());
}

void Typewriter::DescribeProperties(PropertyTable& t) {
    t.Value("charsPerSecond", &Typewriter::charsPerSecond);
}

}  // namespace eng::ui
