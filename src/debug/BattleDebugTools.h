// The in-battle debug option list of a debug build: installed into the battle at start-up,
// it puts its list on the puzzle scene's holder object, the hero labels and two buttons on a
// debug panel beside it, and a debug button on the pause panel. A build without the debug
// tools has none of them. The recorded choices are for a developer to read: no rule of the
// battle and no result report looks at them.
#pragma once

#ifdef QEL_DEBUG_TOOLS

#include <array>
#include <string>
#include <vector>

#include "battle/controller/BattleDebugMenu.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"
#include "ui/Color32.h"
#include "ui/PuzzleButton.h"

namespace Qel {
class OptionItem;
}

namespace Qel::Debug {

class DebugMenuManager final : public eng::Component, public Battle::BattleDebugMenu {
public:
    static constexpr const char* kComponentName = "Debug.DebugMenuManager";
    // The list's close button and rows, and the debug panel beside it.
    static constexpr const char* kListTemplate = "Prefab/UI/Debug/BattleDebugMenu";
    static constexpr const char* kPanelTemplate = "Prefab/UI/Debug/BattleDebugPanel";
    static constexpr const char* kListName = "DebugMenuList";
    static constexpr const char* kPanelName = "DebugPanel";

    enum MenuType : int {
        HeroDeath = 0,
        HeroStatus = 1,
        SkillCountMax = 2,
        TimeUp = 3,
        BlockBreak = 4,
        ClearRank = 5,
        ClearScore = 6,
        SpecialBlock = 7,
        DebugLogEffect = 8,
        DebugLogMonster = 9,
        DebugLogDamage = 10,
        Max = 11
    };
    struct MenuData {
        bool bValue = false;
        int iValue = -1;
        int iIndex = 0;
        bool operator==(const MenuData&) const = default;
    };
    // Local height of row i: the first at the top, 192 apart.
    static constexpr float RowY(int row) { return 386.f - 192.f * static_cast<float>(row); }
    static const std::array<Color32, 2> kChoiceColors;

    // BattleDebugMenu
    void Initialize() override;
    void Reset() override;
    void ShowHeroLabels(bool show) override;
    void EnableButtons(bool enable) override;

    // One frame of the open list: false when the close button was pressed.
    bool Process(float elapsedMs);
    bool IsMenuValue(int type) const;
    int GetMenuValue(int type) const;
    int GetMenuIndex(int type) const;
    void ResetMenu(int type);

    // --- Read-outs ---
    OptionItem* Row(int type) const;
    const std::vector<MenuData>& Records() const { return m_pItemData; }
    PuzzleButton* CloseButton() const { return m_pCloseBtn.Get(); }

    eng::Ref<eng::ui::Label> HpLabel, HeroLabel;
    eng::Ref<PuzzleButton> DeadButton, FeverButton;
    eng::Ref<eng::GameObject> DebugLogObj;

private:
    void WriteRecord(int type, int index);

    eng::Ref<eng::GameObject> m_pCloseBtnObj;
    eng::Ref<PuzzleButton> m_pCloseBtn;
    eng::Ref<eng::GameObject> m_pItemBaseObj;
    std::vector<eng::Ref<OptionItem>> m_pItemList;
    std::vector<MenuData> m_pItemData;
};

void RegisterBattleDebugComponents();
void InstallBattleDebugMenu();

}  // namespace Qel::Debug

#endif
