// The land's dungeon list: one entry per open dungeon, newest first, sliding in; a tap on
// an entry's hero button fades the list into a window of the dungeon's heroes, a tap on its
// body chooses it. The scene root also has it choose an entry by itself for the last, a new
// or the next stage, storing the clear mark that tells a first clear of a land's last
// stages apart. MakeDungeonListPanel wraps it for the scene root.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "stage_select/StageSelectList.h"
#include "stage_select/StageSelectPanels.h"
#include "ui/CellList.h"

namespace eng::ui {
class Label;
class Panel;
class ScrollView;
class Sprite;
}  // namespace eng::ui

namespace Qel {

class AnimationProc;
class DungeonItem;
class FirstRewardDialog;
class ReviewDialog;

class DungeonManager final : public eng::Component {
public:
    enum class State : int {
        None = 0,
        MoveAnim = 1,
        StoreReview = 2,
        Wait = 3,
        FadeOut = 4,
        HeroListFadeIn = 5,
        HeroListWindow = 6,
        HeroListFadeOut = 7,
        FadeIn = 8,
        ExitAnim = 9,
        End = 10,
    };
    using DungeonList = API::Response::Dungeon::DungeonListApiResponse;
    static constexpr const char* kHeroItemTemplate = "Prefab/UI/WorldMap/HeroItem";
    // Five to a row; a dungeon names a few dozen heroes, never more than this.
    static constexpr int kHeroListCap = 100;

    DungeonManager();
    ~DungeonManager() override;

    void Initalize(eng::ui::Label* nameLabel, FirstRewardDialog* firstRewardDialog = nullptr,
                   ReviewDialog* reviewDialog = nullptr);
    void SetDisp(bool disp);
    void SetWorldMapItem(WorldMapItem* tile);
    void SetServerData(const DungeonList& answer, bool hardMode);
    void StartMoveAnimation();
    void Reset();
    void SetLandName();
    void FadeOut();
    void CloseHeroListWindow();
    bool IsEnd() const { return m_eState == State::ExitAnim || m_eState == State::End; }
    bool IsAnimeEnd() const { return m_eState == State::Wait; }
    bool IsHeroListFade() const {
        return m_eState == State::HeroListFadeIn || m_eState == State::HeroListFadeOut;
    }
    bool IsHeroListWindow() const {
        return m_eState == State::HeroListFadeIn || m_eState == State::HeroListWindow ||
               m_eState == State::HeroListFadeOut;
    }
    const ServerDungeonItem* GetSelectDungeonItem() const;
    bool SetDungeonSelect(int dungeonId);
    bool SetNewDungeonSelect(int dungeonId, int stageId);
    bool SetNextDungeonSelect(int worldId, int dungeonId, int stageId, const std::string& dataKind,
                              bool isNextNewWorld);

    // --- Read by tests ---
    State GetState() const { return m_eState; }
    const std::vector<eng::Ref<DungeonItem>>& Items() const { return m_pDungeonList; }
    DungeonItem* SelectItem() const { return m_pSelectDungeonItem.Get(); }
    eng::GameObject* HeroListPanel() const { return m_pHeroListPanelObj.Get(); }
    eng::ui::Label* HeroNum() const { return m_pHeroNum.Get(); }
    const std::vector<eng::Ref<eng::GameObject>>& HeroCells() const { return m_pHeroItemList; }
    eng::ui::ScrollView* Scroll() const { return m_pScroll.Get(); }
    float ListAlpha() const;

    void Update() override;
    // Over the last entry, the only one the tutorial lets the player choose.
    void DisplayTutorialGuide(std::function<void()> action);
    eng::GameObject* TutorialGuideObject() const { return guide_.Object(); }

private:
    StageSelect::TutorialGuide guide_;
    void _SetHeroList(const ServerDungeonItem& item);
    void SetListAlpha(float alpha);
    void SetHeroWindowAlpha(float alpha);
    void SetNameAlpha(float alpha);
    void StartFade(float from, float to);
    void UpdateWait();
    void ResetAllButtons();
    void SetEntriesTouchable(bool on);
    bool Choose(int index);

    State m_eState = State::None;
    eng::Ref<eng::ui::Panel> m_pPanel;
    eng::Ref<eng::ui::Panel> m_pScrollPanel;
    eng::Ref<eng::ui::ScrollView> m_pScroll;
    eng::Ref<eng::GameObject> m_pGrid;
    eng::Ref<eng::ui::Label> m_pLandNameLabel;
    eng::Ref<eng::GameObject> m_pBaseDungeonItemObj;
    eng::Ref<WorldMapItem> m_pSelectWorldMapItem;
    std::vector<eng::Ref<DungeonItem>> m_pDungeonList;
    ui::CellList<DungeonItem> m_dungeonCells;
    eng::Ref<DungeonItem> m_pSelectDungeonItem;
    eng::Ref<eng::GameObject> m_pHeroListPanelObj;
    eng::Ref<eng::ui::Panel> m_pHeroListPanel;
    eng::Ref<eng::ui::Label> m_pHeroNum;
    eng::Ref<eng::GameObject> m_pHeroListObj;
    eng::Ref<eng::ui::ScrollView> m_pHeroListScroll;
    eng::Ref<eng::GameObject> m_pHeroItemBaseObj;
    std::vector<eng::Ref<eng::GameObject>> m_pHeroItemList;
    ui::CellList<eng::GameObject> m_heroCells;
    eng::Ref<eng::ui::Sprite> m_pHeroTitleWindow;
    eng::Ref<eng::ui::Sprite> m_pHeroWindow;
    eng::Ref<FirstRewardDialog> _firstRewardDialog;
    eng::Ref<ReviewDialog> _reviewDialog;
    std::unique_ptr<AnimationProc> m_pFadeAnim;
};

// The scene root's dungeon list on its host object.
std::unique_ptr<DungeonListPanel> MakeDungeonListPanel(const StageSelectPanelContext& context);

}  // namespace Qel
