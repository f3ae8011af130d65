/*
 * Builds the bonus text and shows it on the line at its own stored position. SetData can run again
 * with new scores, since it replaces the text, position and active state.
 */
#include "events/special/PuzzleResultEventSpecialView.h"

#include "engine/GameObject.h"

namespace Qel::Event {

// A score of zero or below counts as absent, and the joining " & " needs both.
std::string PuzzleResultEventSpecialView::Text(int plusScore, int rateScore) {
    std::string text;
    if (rateScore > 0) {
        text += std::to_string(rateScore) + "%";
        if (plusScore > 0) text += " & ";
    }
    if (plusScore > 0) text += "+" + std::to_string(plusScore) + "点";
    return text;
}

void PuzzleResultEventSpecialView::SetData(int plusScore, int rateScore) {
    if (_paramlabel) _paramlabel->SetText(Text(plusScore, rateScore));
    gameObject()->SetLocalPosition(_pos);
    gameObject()->SetActive(true);
}

void PuzzleResultEventSpecialView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("paramlabel", &PuzzleResultEventSpecialView::_paramlabel);
    t.Value("pos", &PuzzleResultEventSpecialView::_pos);
}

}  // namespace Qel::Event
