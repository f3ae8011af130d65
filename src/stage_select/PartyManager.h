// The party choice before a battle: the chosen land, dungeon and stage with its high score,
// the stage's heroes (the boss marked), the five parties as cards in a strip that snaps to
// the centred card, and on request the items the stage can give. "Go" checks the picks:
// too few open the pick purchase, too few at the maximum give "8006", enough fade the panel
// out with the centred party remembered. MakePartyChoicePanel wraps it for the scene root.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "stage_select/StageSelectList.h"
#include "stage_select/StageSelectPanels.h"

namespace eng::ui {
class CenterOnChild;
class Grid;
class Label;
class Panel;
class ScrollView;
}  // namespace eng::ui

namespace Qel {

class AnimationProc;
class DecoSkillStatusDialog;
class MenuButton;
class PartyHeroItem;
class PartyItem;
class PickBuyDialogHandle;
class StageItemListInfo;

using StageItemInfo = API::Response::Dungeon::StageItemInfo;

class PartyManager final : public eng::Component {
public:
    enum class State : int {
        None = 0,
        MoveAnim = 1,
        Wait = 2,
        ItemListFadeIn = 3,
        ItemList = 4,
        ItemListFadeOut = 5,
        PickError = 6,
        Error = 7,
        ExitAnim = 8,
        End = 9
    };
    static constexpr int PartyItemNum = GlobalVariable::MaxParty;
    static constexpr int kOnAlpha = 255, kOffAlpha = 76;
    static constexpr float kHeroStep = 100.f;
    static constexpr int kItemsPerRow = 5;
    static constexpr float kItemStep = 136.f, kItemLeftX = -272.f, kItemTopY = 380.f;

    PartyManager();
    ~PartyManager() override;

    // Items by id, equal ids by count.
    static bool StageItemInfoCompareByID(const StageItemInfo& a, const StageItemInfo& b);

    void Initalize(MenuInfoManager* menuInfoManager, DialogBoxManager* dialogBoxManager);
    void SetServerData(const API::Response::Box::PartyListApiResponse& response, WorldMapItem* tile,
                       const ServerDungeonItem* dungeon, const ServerStageItem* stage);
    void SetDisp(bool disp);
    void StartMoveAnimation();
    void FadeOut();
    void ShowItemList();
    void CloseItemList();
    void Reset();
    void ResetState() { m_eState = State::Wait; }
    bool IsEnd() const { return m_eState == State::ExitAnim || m_eState == State::End; }
    bool IsWaiting() const { return m_eState == State::Wait || m_eState == State::ItemList; }
    bool IsShowItemList() const { return m_eState == State::ItemList; }
    PartyItem* GetSelectPartyItem() const { return m_pSelectPartyItem.Get(); }
    std::string GetDungeonNameLabel() const;
    // The "Go" checks; true when the stage may start.
    bool OnButtonGoPuzzle();

    // --- Read by tests ---
    State GetState() const { return m_eState; }
    int PartyIndex() const { return m_iSelectPartyIndex; }
    const std::vector<eng::Ref<PartyItem>>& Parties() const { return m_pPartyList; }
    const std::vector<eng::Ref<PartyHeroItem>>& Heroes() const { return m_pHeroList; }
    const std::vector<eng::Ref<StageItemListInfo>>& Items() const { return m_pItemList; }
    MenuButton* PageButton(int i) const;
    MenuButton* GoButton() const { return m_pDecideBtn.Get(); }
    MenuButton* DebugStageClearButton() const { return _debugStageClearButton.Get(); }
    MenuButton* ItemListButton() const { return m_pItemListBtn.Get(); }
    eng::ui::CenterOnChild* Centre() const { return m_pCenterChild.Get(); }

    void Update() override;
    // Under "Go"; the action is kept, not run: the tutorial goes on in the battle.
    void DisplayTutorialGuide(std::function<void()> action);
    eng::GameObject* TutorialGuideObject() const { return guide_.Object(); }

private:
    StageSelect::TutorialGuide guide_;
    void UpdateWait();
    bool _CheckCenterOn();
    void SetCenterObject();
    void ShowSelectedParty();
    void _CreateItemList(const ServerStageItem& stage);
    void _ReleaseItem();
    void SetPageAlphas();
    void StepFade(float& partyValue, float& listValue);
    void RefreshHeader();
    void Fade(float from, float to, State next);
    float CellWidth() const;

    State m_eState = State::None;
    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    eng::Ref<DialogBoxManager> m_pDialogBoxMng;
    eng::Ref<eng::ui::Panel> m_pPanel;
    eng::Ref<eng::ui::Panel> m_pPartyPanel;
    eng::Ref<eng::ui::Panel> m_pItemListPanel;
    eng::Ref<eng::ui::Panel> m_pScrollPanel;
    eng::Ref<eng::ui::ScrollView> m_pScrollView;
    eng::Ref<eng::ui::CenterOnChild> m_pCenterChild;
    eng::Ref<eng::ui::Grid> m_pGrid;
    eng::Ref<eng::ui::Label> m_pLandLabel;
    eng::Ref<eng::ui::Label> m_pDungeonLabel;
    eng::Ref<eng::ui::Label> m_pHiScoreLabel;
    eng::Ref<eng::ui::Label> m_pMemberLabel;
    eng::Ref<eng::ui::Label> m_pPowerLabel;
    eng::Ref<MenuButton> m_pItemListBtn;
    eng::Ref<MenuButton> m_pSelectPartyBtn[PartyItemNum];
    eng::Ref<MenuButton> m_pDecideBtn;
    // Only in builds with the debug tools: acts as Go.
    eng::Ref<MenuButton> _debugStageClearButton;
    std::vector<eng::Ref<PartyItem>> m_pPartyList;
    eng::Ref<PartyItem> m_pSelectPartyItem;
    int m_iSelectPartyIndex = 0;
    std::unique_ptr<AnimationProc> m_pFadeAnim;
    eng::Ref<WorldMapItem> m_pSelectWorldMapItem;
    std::optional<ServerDungeonItem> m_pSelectDungeonItem;
    std::optional<ServerStageItem> m_pSelectStageItem;
    eng::Ref<eng::GameObject> m_pHeroListParent;
    std::vector<eng::Ref<PartyHeroItem>> m_pHeroList;
    std::vector<eng::Ref<StageItemListInfo>> m_pItemList;
    ui::CellList<PartyItem> m_partyCells;
    ui::CellList<PartyHeroItem> m_heroCells;
    ui::CellList<StageItemListInfo> m_itemCells;
    eng::Ref<eng::GameObject> m_pBasePartyItemObj;
    eng::Ref<eng::GameObject> m_pHeroListItemBase;
    eng::Ref<eng::GameObject> m_pItemListItemBase;
    std::unique_ptr<PickBuyDialogHandle> m_pPickBuyDialog;
    eng::Ref<DecoSkillStatusDialog> m_pDecoSkillDialog;
    bool m_bGotoShop = false;
};

std::unique_ptr<PartyChoicePanel> MakePartyChoicePanel(const StageSelectPanelContext& context);

}  // namespace Qel
