// The red caution before the boss: a full-screen mask that blinks while warning strips run
// down the left edge and up the right, the second strip of each side half a lap behind.
// CautionPanel is the scene's holder of the strips and the mask; CautionMask drives it,
// stepped and drawn by the battle once a frame. Skippable; ended before any start.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/anim/AnimationProc.h"

namespace eng {
class GameObject;
class PropertyTable;
namespace ui {
class Sprite;
}
}  // namespace eng

namespace Qel::Puzzle {

class PuzzleSerializeFieldManager;

class CautionPanel : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> CautionObjArray;
    eng::Ref<eng::GameObject> Mask;
    static void DescribeProperties(eng::PropertyTable& t);
};

class CautionMask {
public:
    static constexpr int SECOND = 30;
    // Frames a strip takes from one end of the mask to the other, and the second strip's lag.
    static constexpr int kRunFrames = 120;
    static constexpr int kDelayFrames = 60;

    explicit CautionMask(PuzzleSerializeFieldManager* serializeFieldManager);
    // On a panel of its own (a viewer, a test).
    explicit CautionMask(CautionPanel* panel);

    // disp: frames it lasts; 0 means seven seconds.
    void Start(int disp);
    void Update(float elapsedTime);
    void Draw();
    void Stop();
    bool IsEndCaution() const { return waitAnim.IsSuspend(); }
    void Skip() { waitAnim.Suspend(); }
    void Reset(int i, bool bDelay);

    int StripCount() const { return cautionNum; }
    eng::Vec3 StripPosition(int i) const;
    float MaskAlpha() const { return maskAnim.GetNowValue(); }
    bool IsPanelShown() const;

private:
    int cautionNum = 0;
    eng::Ref<eng::GameObject> panelObj;
    std::vector<eng::Ref<eng::ui::Sprite>> cautionSp;
    eng::Ref<eng::ui::Sprite> cautionMask;
    std::vector<std::unique_ptr<AnimationProc>> moveAnim;
    AnimationProc maskAnim{2, true, true, 0};
    AnimationProc waitAnim{2, true, false, 0};
    eng::Vec2 panelSize, cautionSize;
    PuzzleSerializeFieldManager* _puzzleSerializeFieldManager = nullptr;
};

}  // namespace Qel::Puzzle
