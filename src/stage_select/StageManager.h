// A dungeon's stage list: one entry per open stage, newest first, sliding in; a click on an
// entry chooses it (during the main tutorial only the entry its step points at) and the list
// fades out for the party choice. At the tutorial's end it reports the tutorial done and
// then lets the scene root turn the footer on. MakeStageListPanel wraps it for the root.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "stage_select/StageSelectList.h"
#include "stage_select/StageSelectPanels.h"

namespace eng::ui {
class Label;
class Panel;
class ScrollView;
}  // namespace eng::ui

namespace Qel {

class AnimationProc;
class FirstRewardDialog;
class StageItem;
enum class MainTutorialState : int;

class StageManager final : public eng::Component {
public:
    enum class State : int { None = 0, MoveAnim = 1, Wait = 2, ExitAnim = 3, End = 4 };

    StageManager();
    ~StageManager() override;

    // Whether a choice of entry index (top 0) of count entries stands while the main
    // tutorial's next state is next.
    static bool TutorialChoiceStands(MainTutorialState next, int index, int count);

    void Initalize(eng::ui::Label* dungeonNameLabel,
                   FirstRewardDialog* firstRewardDialog = nullptr);
    void SetWorldMapItem(WorldMapItem* tile);
    void SetDungeonItem(const ServerDungeonItem* dungeon, bool hardMode);
    void SetDisp(bool disp);
    void StartMoveAnimation();
    void FadeOut();
    void Reset();
    void StopUpdate() { m_eState = State::None; }
    bool IsEnd() const { return m_eState == State::ExitAnim || m_eState == State::End; }
    bool IsAnimeEnd() const { return m_eState == State::Wait; }
    bool IsFooterBtnOn() const { return m_bFooterBtnOn; }
    void ResetFooterBtnOn() { m_bFooterBtnOn = false; }
    StageItem* GetSelectStageItem() const { return m_pSelectStageItem.Get(); }

    // --- Read by tests ---
    State GetState() const { return m_eState; }
    const std::vector<eng::Ref<StageItem>>& Items() const { return m_pStageList; }
    eng::ui::ScrollView* Scroll() const { return m_pScroll.Get(); }
    int TutorialUpdateSends() const { return tutorialSends_; }

    void Update() override;
    // Over the entry the tutorial's next state allows; hidden, running the action, when the
    // party list has come.
    void DisplayTutorialGuide(std::function<void()> action);
    void HideTutorialGuide() { guide_.Hide(); }
    eng::GameObject* TutorialGuideObject() const { return guide_.Object(); }

private:
    StageSelect::TutorialGuide guide_;
    void UpdateWait();
    void ResetAll();
    void SetEntriesTouchable(bool on);

    State m_eState = State::None;
    eng::Ref<eng::ui::Panel> m_pPanel;
    eng::Ref<eng::ui::Panel> m_pScrollPanel;
    eng::Ref<eng::ui::ScrollView> m_pScroll;
    eng::Ref<eng::GameObject> m_pGrid;
    eng::Ref<eng::ui::Label> m_pDungeonNameLabel;
    eng::Ref<eng::GameObject> m_pBaseStageItemObj;
    eng::Ref<WorldMapItem> m_pSelectWorldMapItem;
    std::vector<eng::Ref<StageItem>> m_pStageList;
    ui::CellList<StageItem> m_stageCells;
    eng::Ref<StageItem> m_pSelectStageItem;
    eng::Ref<FirstRewardDialog> _firstRewardDialog;
    std::unique_ptr<AnimationProc> m_pFadeAnim;
    bool m_bFooterBtnOn = false;
    bool tutorialSent_ = false;
    int tutorialSends_ = 0;
};

std::unique_ptr<StageListPanel> MakeStageListPanel(const StageSelectPanelContext& context);

}  // namespace Qel
