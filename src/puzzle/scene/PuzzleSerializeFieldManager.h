// The puzzle scene's fixed references: the panels, views and components that exist in the
// scene from the start and that the battle's objects, made by code, reach. The scene root
// hands it to the start task and the battle controller, which pass it on. Every reference
// is a value of the scene's layout; none changes while the scene lives.
#pragma once

#include <string>
#include <vector>

#include "battle/heroes/DungeonHeroList.h"
#include "battle/heroes/DungeonMeter.h"
#include "battle/monsters/DungeonMonsterList.h"
#include "battle/result/PuzzleResultBase.h"
#include "core/scenes/FadeTask.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "puzzle/effects/CautionMask.h"
#include "puzzle/ui/PuzzleFeverManager.h"
#include "puzzle/ui/PuzzleHeroCutInEffect.h"
#include "puzzle/ui/PuzzleHeroGuagePanel.h"
#include "puzzle/ui/PuzzleInfomation.h"
#include "puzzle/ui/PuzzleIntroduction.h"
#include "puzzle/ui/PuzzleMonsterFirstCreateEffect.h"
#include "puzzle/ui/PuzzlePassiveSkillUI.h"
#include "puzzle/ui/PuzzlePausePanel.h"
#include "puzzle/ui/PuzzlePauseSkillListUI.h"
#include "puzzle/ui/PuzzleSkillCutIn.h"
#include "puzzle/ui/PuzzleSkillIconPanel.h"
#include "ui/MenuInfoManager.h"

namespace Qel::Battle {
// A declaration is enough here, as the class only hands out a pointer; the source file includes
// the full type.
class BattleDebugMenu;
}

namespace Qel::Puzzle {

// (layout key, field, type): one line per reference; reading and the completeness check
// both follow this list.
#define QEL_PUZZLE_SCENE_REFERENCES(X)                                                      \
    X(uiBasePanelObj, _uiBasePanelObj, eng::GameObject)                                     \
    X(menuInfoManager, _menuInfoManager, MenuInfoManager)                                   \
    X(fadeObject, _fadeObject, FadeObject)                                                  \
    X(uiRootCamera, _uiRootCamera, eng::GameObject)                                         \
    X(blockPanelObj, _blockPanelObj, eng::GameObject)                                       \
    X(blockPanelEffectObj, _blockPanelEffectObj, eng::GameObject)                           \
    X(puzzleSkillCutIn, _puzzleSkillCutIn, PuzzleSkillCutIn)                                \
    X(puzzleIntroduction, _puzzleIntroduction, PuzzleIntroduction)                          \
    X(puzzlePauseSkillListUI, _puzzlePauseSkillListUI, PuzzlePauseSkillListUI)              \
    X(fullEffect, _fullEffect, eng::GameObject)                                             \
    X(guagePanelDungeonMeter, _guagePanelDungeonMeter, Battle::DungeonMeter)                \
    X(gaugePanelObj, _gaugePanelObj, eng::GameObject)                                       \
    X(cautionPanel, _cautionPanel, CautionPanel)                                            \
    X(backgroundObj, _backgroundObj, eng::GameObject)                                       \
    X(infomation, _infomation, PuzzleInfomation)                                            \
    X(pausePanel, _pausePanel, PuzzlePausePanel)                                            \
    X(puzzleSkillIconPanel, _puzzleSkillIconPanel, PuzzleSkillIconPanel)                    \
    X(puzzlePassiveSkillUI, _puzzlePassiveSkillUI, PuzzlePassiveSkillUI)                    \
    X(puzzleResultBase, _puzzleResultBase, Battle::PuzzleResultBase)                        \
    X(puzzleHeroGuagePanel, _puzzleHeroGuagePanel, PuzzleHeroGuagePanel)                    \
    X(puzzleMsgPanel, _puzzleMsgPanel, eng::GameObject)                                     \
    X(dungeonHeroList, _dungeonHeroList, Battle::DungeonHeroList)                           \
    X(dungeonMonsterList, _dungeonMonsterList, Battle::DungeonMonsterList)                  \
    X(monsterFirstCreateEffect, _monsterFirstCreateEffect, PuzzleMonsterFirstCreateEffect)  \
    X(heroCutInEffect, _heroCutInEffect, PuzzleHeroCutInEffect)                             \
    X(feverManager, _feverManager, PuzzleFeverManager)                                      \
    X(tutorialTouchGuideTemplate, _tutorialTouchGuideTemplate, eng::GameObject)             \
    X(tutorialSlideGuideTemplate, _tutorialSlideGuideTemplate, eng::GameObject)             \
    X(tutorialMeterGuidTemplate, _tutorialMeterGuidTemplate, eng::GameObject)               \
    X(tutorialHeroHpGuidTemplate, _tutorialHeroHpGuidTemplate, eng::GameObject)             \
    X(tutorialMonsterSkillGuidTemplate, _tutorialMonsterSkillGuidTemplate, eng::GameObject) \
    X(tutorialHeroAttackGuidTemplate, _tutorialHeroAttackGuidTemplate, eng::GameObject)     \
    X(debugMenuManager, _debugMenuObj, eng::GameObject)

// Holds one eng::Ref per line of the list above and hands each out as a raw, non-owning pointer. A
// pointer is null when the layout lacks the object or names one of the wrong kind, and because the
// check in Awake logs the gap without stopping the scene, a caller has to allow for null. Adding a
// reference means one line in the list, which creates the field, its layout entry and its check,
// and a getter written by hand.
class PuzzleSerializeFieldManager : public eng::Component {
public:
    eng::GameObject* GetUiBasePanelObj() const { return _uiBasePanelObj.Get(); }
    // PuzzleTask sets it up as the Dungeon menu and then fills in the player's data, if a login is
    // stored.
    MenuInfoManager* GetMenuInfoManager() const { return _menuInfoManager.Get(); }
    // Passed with UiRootCamera to FadeTask when the scene's services are prepared; FadeTask
    // receives null for whichever is missing.
    FadeObject* FadeObj() const { return _fadeObject.Get(); }
    // The touch icon is also set up on this camera, a step PuzzleTask leaves out when the camera
    // is missing.
    eng::GameObject* UiRootCamera() const { return _uiRootCamera.Get(); }
    eng::GameObject* GetBlockPanelObj() const { return _blockPanelObj.Get(); }
    // The layer that the effect manager's Initialize without arguments works under; its templates
    // and groups hang beneath it.
    eng::GameObject* GetBlockPanelEffectObj() const { return _blockPanelEffectObj.Get(); }
    PuzzleSkillCutIn* SkillCutIn() const { return _puzzleSkillCutIn.Get(); }
    // PuzzleStartTask takes the parent object for the hero figures and the rarity effects from
    // here, and goes on without either if this is null.
    PuzzleIntroduction* GetIntroduction() const { return _puzzleIntroduction.Get(); }
    PuzzlePauseSkillListUI* GetPuzzlePauseSkillListUI() const {
        return _puzzlePauseSkillListUI.Get();
    }
    eng::GameObject* GetFullEffectObj() const { return _fullEffect.Get(); }
    // The key has guage where that of GetGaugePanelObj has gauge. Both spellings have to match the
    // layout, so they cannot be unified here alone.
    Battle::DungeonMeter* GetGuagePanelDungeonMeter() const {
        return _guagePanelDungeonMeter.Get();
    }
    eng::GameObject* GetGaugePanelObj() const { return _gaugePanelObj.Get(); }
    CautionPanel* GetCautionPanel() const { return _cautionPanel.Get(); }
    eng::GameObject* GetBackgroundObj() const { return _backgroundObj.Get(); }
    PuzzleInfomation* GetInfomation() const { return _infomation.Get(); }
    PuzzlePausePanel* GetPausePanel() const { return _pausePanel.Get(); }
    PuzzleSkillIconPanel* GetSkillIconPanel() const { return _puzzleSkillIconPanel.Get(); }
    PuzzlePassiveSkillUI* GetPuzzlePassiveSkillUI() const { return _puzzlePassiveSkillUI.Get(); }
    Battle::PuzzleResultBase* GetPuzzleResultBase() const { return _puzzleResultBase.Get(); }
    PuzzleHeroGuagePanel* GetPuzzleHeroGuagePanel() const { return _puzzleHeroGuagePanel.Get(); }
    eng::GameObject* GetPuzzleMsgPanel() const { return _puzzleMsgPanel.Get(); }
    Battle::DungeonHeroList* GetDungeonHeroList() const { return _dungeonHeroList.Get(); }
    Battle::DungeonMonsterList* GetDungeonMonsterList() const { return _dungeonMonsterList.Get(); }
    PuzzleMonsterFirstCreateEffect* GetMonsterFirstCreateEffect() const {
        return _monsterFirstCreateEffect.Get();
    }
    PuzzleHeroCutInEffect* GetHeroCutInEffect() const { return _heroCutInEffect.Get(); }
    PuzzleFeverManager* GetFeverManager() const { return _feverManager.Get(); }
    // Returned by value and not part of the reference list: it starts as white, {1, 1, 1, 1}, and
    // MissingReferences does not check whether the layout gave it a value.
    eng::Color GetEventSpecialScoreColor() const { return _eventSpecialScoreColor; }
    // This and the tutorial getters after it return the scene's own template object, not a clone,
    // so a change made to it shows in what is cloned later.
    eng::GameObject* GetTutorialTouchGuideTemplate() const {
        return _tutorialTouchGuideTemplate.Get();
    }
    eng::GameObject* GetTutorialSlideGuideTemplate() const {
        return _tutorialSlideGuideTemplate.Get();
    }
    // From here on the tutorial keys say Guid, while the touch and slide templates say Guide; the
    // layout must use the same spelling.
    eng::GameObject* GetTutorialMeterGuidTemplate() const {
        return _tutorialMeterGuidTemplate.Get();
    }
    eng::GameObject* GetTutorialHeroHpGuidTemplate() const {
        return _tutorialHeroHpGuidTemplate.Get();
    }
    eng::GameObject* GetTutorialMonsterSkillGuidTemplate() const {
        return _tutorialMonsterSkillGuidTemplate.Get();
    }
    eng::GameObject* GetTutorialHeroAttackGuidTemplate() const {
        return _tutorialHeroAttackGuidTemplate.Get();
    }
    // The in-battle debug option list: only a debug build's tools attach one to the
    // layout's holder object; null otherwise, and the battle runs without it.
    Battle::BattleDebugMenu* GetDebugMenuManager() const;
    // This can be set while GetDebugMenuManager is null, since the holder belongs to the layout
    // and the menu on it is optional. The holder itself is in the reference list, so its absence
    // is logged.
    eng::GameObject* DebugMenuHolder() const { return _debugMenuObj.Get(); }

    // The layout keys whose reference is missing or of the wrong kind (empty when complete).
    std::vector<std::string> MissingReferences() const;

    // Logs one error line per missing key and then returns normally.
    void Awake() override;
    // Static, since it describes the class through member pointers and needs no instance.
    static void DescribeProperties(eng::PropertyTable& t);

private:
// Turns X(fadeObject, _fadeObject, FadeObject) into a field _fadeObject of type
// eng::Ref<FadeObject>. The key plays no part here; the check and the property table in the source
// file use it. The macro is undefined right after the list so that its name does not reach the
// files including this header.
#define QEL_PUZZLE_SCENE_FIELD(key, field, type) eng::Ref<type> field;
    QEL_PUZZLE_SCENE_REFERENCES(QEL_PUZZLE_SCENE_FIELD)
#undef QEL_PUZZLE_SCENE_FIELD
    eng::Color _eventSpecialScoreColor{1, 1, 1, 1};
};

}  // namespace Qel::Puzzle
