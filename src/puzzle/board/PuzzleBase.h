// The board of 7 columns by 5 rows with a row of next blocks above, as the battle steps it.
// Blocks, digging, falling, matching and the stage set-ups join behind these operations;
// as it stands the board keeps its origin, its monsters and its enable flag, and every
// operation is virtual so the board issues can fill it and tests can stand in for it.
#pragma once

#include <array>

namespace Qel::Puzzle {

class PuzzleMain;
class PuzzleSerializeFieldManager;

class PuzzleBase {
public:
    static constexpr int kWidth = 7;
    static constexpr int kHeight = 5;
    static constexpr float kBlockSize = 100.f;
    static constexpr int kBlockLevels = 5;

    // tutorial: the main tutorial's scripted board (StageTutorial) instead of a stage's
    // (Stage1).
    PuzzleBase(PuzzleMain* main, float x, float y, PuzzleSerializeFieldManager* registry,
               bool tutorial)
        : main_(main), registry_(registry), x_(x), y_(y), tutorial_(tutorial) {}
    virtual ~PuzzleBase() = default;

    virtual void AddMonster(int level, int monsterId) {
        if (level >= 0 && level < kBlockLevels) monsters_[static_cast<size_t>(level)] = monsterId;
    }
    virtual void Initialize() {}
    virtual void InitPuzzle() {}
    virtual void SetNutrient(bool on) { nutrient_ = on; }
    // Once a frame; isClear: a hero has just fallen and the board runs its clear mode.
    virtual void Update(float /*elapsed*/, bool /*isClear*/) {}
    virtual void Draw() {}
    virtual void SetEnable(bool enable) { enable_ = enable; }
    virtual bool IsEnable() const { return enable_; }
    virtual void DropBlockAll() {}
    virtual void DeleteBlock() {}
    virtual void ClearBlockTarget() {}

    // The x of a column's centre and the board's edges, in panel units.
    float ColumnX(int column) const { return x_ + kBlockSize * static_cast<float>(column); }
    float OriginX() const { return x_; }
    float OriginY() const { return y_; }
    bool IsTutorialBoard() const { return tutorial_; }
    int Monster(int level) const { return monsters_[static_cast<size_t>(level)]; }
    bool IsNutrient() const { return nutrient_; }

protected:
    PuzzleMain* main_;
    PuzzleSerializeFieldManager* registry_;
    float x_, y_;
    bool tutorial_;
    bool enable_ = false;
    bool nutrient_ = false;
    std::array<int, kBlockLevels> monsters_{-1, -1, -1, -1, -1};
};

}  // namespace Qel::Puzzle
