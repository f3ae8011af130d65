// The skill inheritance panel's widgets as its layout holds them: the base and the five
// material slots, the before and after plates, the experience, the cost and decision row,
// the warning and the box window's buttons and totals. Found once; the screen drives them.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "monster_growth/skill_inherit/SkillComposeView.h"
#include "monster_room/common/ButtonData.h"
#include "ui/CellList.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Label;
class Panel;
class ProgressBar;
class Sprite;
}  // namespace ui
}  // namespace eng

namespace Qel {
class AnimationProc;
}

namespace Qel::Growth {

struct SkillComposePanel {
    static constexpr int kSlotCount = 5;
    static constexpr const char* kSlotTemplate = "Prefab/MaouRoom/MaouRoomSkillComposeCost";

    SkillComposePanel();
    ~SkillComposePanel();
    // baseObj: the phase panel's "SkillCompose"; boxWindow: the box panel's window.
    void Build(eng::GameObject* baseObj, eng::GameObject* boxWindow);

    eng::Ref<eng::GameObject> baseObj_, boxWindow_;
    SkillComposeObjects m_CscoBase;
    std::array<SkillComposeObjects, kSlotCount> m_CscoCostList;
    std::array<SkillComposeParameterObjects, 2> m_CscpoParam;
    Room::ButtonData m_CbdDecision;
    std::vector<eng::Ref<eng::ui::Button>> m_CmrscbButtonList;
    std::array<eng::Ref<eng::ui::Button>, 2> m_CmrscbSelectList;
    std::unique_ptr<SelectDataManager> m_pSelectDataManager;
    eng::Ref<eng::GameObject> _bulkAddButtonObject, _bulkAddTextObject;
    eng::Ref<eng::GameObject> m_pBottomValid, m_pBottomInvalid;
    eng::Ref<eng::ui::Label> m_ulExp, m_pPlusExp, m_ulWarnTop, m_ulWarnBottom, m_ulWarnFixBottom,
        m_pPower;
    std::array<eng::Ref<eng::ui::Label>, 4> m_ulMultiple;
    eng::Ref<eng::ui::Panel> m_upWarn;
    eng::Ref<eng::ui::ProgressBar> m_usExpBar;
    eng::Ref<eng::ui::Sprite> m_usWarnBG;
    std::unique_ptr<AnimationProc> warnBGAnim, warnPanelAnim;
    eng::Ref<eng::GameObject> m_afterComposeObject, m_arrowObject;
    ui::CellList<eng::GameObject> slots_;
};

}  // namespace Qel::Growth
