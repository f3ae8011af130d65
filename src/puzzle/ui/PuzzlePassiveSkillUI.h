// The passive-skill bar beside the board: one icon per passive effect of the party, grouped
// by kind. It shows only when it holds an icon, so a party without passive effects never
// shows an empty bar.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
class PropertyTable;
}  // namespace eng

namespace Qel {
class PassiveSkillIconPanel;
}

namespace Qel::Puzzle {

class PuzzlePassiveSkillUI : public eng::Component {
public:
    static void DescribeProperties(eng::PropertyTable& t);

    // Empties the icon panel and hides the bar.
    void Initialize();
    void CreateIcon(std::string_view id, int block);
    // Removes the newest icon of that effect's kind.
    void DeleteIcon(std::string_view id, int block);
    int GetIconNum() const;
    // Shows the bar only when it has an icon; false always hides it.
    void SetDisp(bool flag);
    PassiveSkillIconPanel* IconPanel() const { return _passiveSkillIconPanel.Get(); }

private:
    eng::Ref<PassiveSkillIconPanel> _passiveSkillIconPanel;
    eng::Ref<eng::GameObject> m_pBaseObj;
};

}  // namespace Qel::Puzzle
