/*
 * Passes icon calls on to the passive skill icon panel and shows or hides the whole display;
 * without a panel the icon calls do nothing and the count is 0.
 */
#include "puzzle/ui/PuzzlePassiveSkillUI.h"

#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "ui/PassiveSkillIconPanel.h"

namespace Qel::Puzzle {

void PuzzlePassiveSkillUI::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("_passiveSkillIconPanel", &PuzzlePassiveSkillUI::_passiveSkillIconPanel);
}

void PuzzlePassiveSkillUI::Initialize() {
    m_pBaseObj = gameObject();
    if (PassiveSkillIconPanel* panel = _passiveSkillIconPanel.Get()) panel->Initialize();
    SetDisp(false);
}

void PuzzlePassiveSkillUI::CreateIcon(std::string_view id, int block) {
    if (PassiveSkillIconPanel* panel = _passiveSkillIconPanel.Get()) panel->CreateIcon(id, block);
}

void PuzzlePassiveSkillUI::DeleteIcon(std::string_view id, int block) {
    if (PassiveSkillIconPanel* panel = _passiveSkillIconPanel.Get()) panel->DeleteIcon(id, block);
}

int PuzzlePassiveSkillUI::GetIconNum() const {
    const PassiveSkillIconPanel* panel = _passiveSkillIconPanel.Get();
    return panel ? panel->GetIconNum() : 0;
}

// Showing needs both the flag and at least one icon, so SetDisp(true) with 0 icons hides the
// object. The count is read at the moment of the call: after CreateIcon or DeleteIcon, visibility
// follows the new count at the next SetDisp.
void PuzzlePassiveSkillUI::SetDisp(bool flag) {
    if (eng::GameObject* base = m_pBaseObj ? m_pBaseObj.Get() : gameObject())
        base->SetActive(flag && GetIconNum() > 0);
}

}  // namespace Qel::Puzzle
