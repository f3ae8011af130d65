// The information panel beside the board: dungeon and stage names, the hero clock, score,
// hi-score, the hero count, the prevent count, a frame-rate label and the pause button.
#pragma once

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"
#include "ui/PuzzleButton.h"

namespace Qel::Puzzle {

class PuzzleInfomation : public eng::Component {
public:
    eng::Ref<eng::ui::Label> dungeonNameLabel, stageNameLabel, timeLabel, scoreLabel, hiScoreLabel,
        heroLabel, preventLabel, fpsLabel;
    eng::Ref<PuzzleButton> pauseButton;

    static void DescribeProperties(eng::PropertyTable& t) {
        t.Ref("dungeonNameLabel", &PuzzleInfomation::dungeonNameLabel);
        t.Ref("stageNameLabel", &PuzzleInfomation::stageNameLabel);
        t.Ref("timeLabel", &PuzzleInfomation::timeLabel);
        t.Ref("scoreLabel", &PuzzleInfomation::scoreLabel);
        t.Ref("hiScoreLabel", &PuzzleInfomation::hiScoreLabel);
        t.Ref("heroLabel", &PuzzleInfomation::heroLabel);
        t.Ref("preventLabel", &PuzzleInfomation::preventLabel);
        t.Ref("fpsLabel", &PuzzleInfomation::fpsLabel);
        t.Ref("pauseButton", &PuzzleInfomation::pauseButton);
    }
};

}  // namespace Qel::Puzzle
