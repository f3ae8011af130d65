// Builds input tapes for battle tests from board cells: a dig or a slide at a cell by frame,
// the cell's screen point taken from its block object through the harness (never typed in),
// or a dig steered by the board's digest as the tape reaches its frame. Frames count from
// the tape's start, so a tape played from the battle's start frame means the same in every
// run. Points are read when a step is added (or, steered, when its frame comes): add steps
// while the board stands in place.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/InputTape.h"
#include "puzzle/BlockPos.h"
#include "support/EngineHarness.h"

namespace qeltest {

class TapeBuilder {
public:
    static constexpr const char* kBattleBlockPanel = "UI Root/Camera/Panel/Puzzle/BlockPanel";
    // Chooses a cell from the digest line (parsed) of the board as it stands; none: no dig.
    using Chooser = std::function<std::optional<Qel::BlockPos>(const nlohmann::json& digest)>;

    explicit TapeBuilder(const EngineHarness& harness,
                         std::string blockPanelPath = kBattleBlockPanel);
    ~TapeBuilder();
    TapeBuilder(const TapeBuilder&) = delete;
    TapeBuilder& operator=(const TapeBuilder&) = delete;

    // Finger down on the cell at frame, up the frame after.
    TapeBuilder& Dig(int frame, Qel::BlockPos cell);
    // Finger down on the cell at frame, moved sideways by distance (negative: left) the
    // frame after, up the frame after that.
    TapeBuilder& Slide(int frame, Qel::BlockPos cell, float distance);
    // A dig whose cell is chosen when the played tape reaches frame: needs Play.
    TapeBuilder& DigSteered(int frame, Chooser choose);

    // Plays the tape from engine frame startFrame (steered digs are added as they come).
    void Play(int startFrame);
    std::shared_ptr<eng::InputTape> Tape() const { return tape_; }
    // Missing cells and other faults met while building.
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::optional<eng::Vec2> PointOf(Qel::BlockPos cell);
    void OnFrameStart();

    const EngineHarness& harness_;
    std::string panel_;
    std::shared_ptr<eng::InputTape> tape_ = std::make_shared<eng::InputTape>();
    struct Steered {
        int frame;
        Chooser choose;
    };
    std::vector<Steered> steered_;
    std::vector<std::string> errors_;
    int start_ = 0;
    int hook_ = -1;
};

}  // namespace qeltest
