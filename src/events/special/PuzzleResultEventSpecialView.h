// The battle result's line for the score bonus that the party's event-special monsters
// earned: the rate in percent and the flat points, placed under the score value.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"

namespace Qel::Event {

class PuzzleResultEventSpecialView : public eng::Component {
public:
    // "20% & +500点", "+500点", "20%" or "" (still shown).
    void SetData(int plusScore, int rateScore);
    static std::string Text(int plusScore, int rateScore);

    static void DescribeProperties(eng::PropertyTable& t);

    eng::Ref<eng::ui::Label> _paramlabel;
    eng::Vec3 _pos{-137.4f, 26.8f, 0.f};
};

}  // namespace Qel::Event
