// The information panel beside the board: dungeon and stage names, the hero clock, score,
// hi-score, the hero count, the prevent count, a frame-rate label and the pause button.
#pragma once

#include "engine/Component.h"
#include "engine/Properties.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"
#include "ui/PuzzleButton.h"

namespace Qel::Puzzle {

class PuzzleInfomation : public eng::Component {
public:
    eng::Ref<eng::ui::Label> dungeonNameLabel, stageNameLabel, timeLabel, scoreLabel, hiScoreLabel,
        heroLabel, preventLabel, fpsLabel;
    eng::Ref<PuzzleButton> pauseButton;

    void ReadLayout(const eng::Properties& props) override {
        props.Read("dungeonNameLabel", dungeonNameLabel);
        props.Read("stageNameLabel", stageNameLabel);
        props.Read("timeLabel", timeLabel);
        props.Read("scoreLabel", scoreLabel);
        props.Read("hiScoreLabel", hiScoreLabel);
        props.Read("heroLabel", heroLabel);
        props.Read("preventLabel", preventLabel);
        props.Read("fpsLabel", fpsLabel);
        props.Read("pauseButton", pauseButton);
    }
};

}  // namespace Qel::Puzzle
