/*
 * Builds the party panel once from the scene's named children, refills it for each chosen stage
 * and then runs it as a state machine stepped by Update. Initalize comes first, since the other
 * methods use the fade, the purchase dialog and the cell templates made there. SetServerData fills
 * labels, cards, heroes and items, and StartMoveAnimation fades the panel in to Wait, the one
 * state that reads the buttons. The selected index and the selected card change together,
 * following whichever card the strip has centred. The class at the end passes the scene root's
 * calls on to this component.
 */
#include "stage_select/PartyManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "stage_select/PartyHeroItem.h"
#include "stage_select/PartyItem.h"
#include "stage_select/StageItem.h"
#include "stage_select/StageItemListInfo.h"
#include "stage_select/StageSelectList.h"
#include "stage_select/StageSelectShared.h"
#include "stage_select/WorldMapItem.h"
#include "title_home/home/DecoSkillStatus.h"
#include "ui/Color32.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PickBuyDialogHook.h"
#include "ui/TutorialManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

constexpr Color32 kGreySprite{35, 35, 35, 255};
constexpr Color32 kGreyText{90, 90, 90, 255};
constexpr float kPageSize = 64.f;
constexpr const char* kGoText = "出発";
#ifdef QEL_DEBUG_TOOLS
constexpr const char* kDebugStageClearName = "DebugStageClearButton";
constexpr const char* kDebugStageClearText = "クリア";
constexpr float kDebugStageClearDy = -110.f;
#endif
constexpr const char* kItemListText = "アイテム";

// A panel missing from the prefab is skipped, so callers pass their references unchecked.
void SetAlpha(const eng::Ref<eng::ui::Panel>& panel, float alpha) {
    if (eng::ui::Panel* p = panel.Get()) p->SetAlpha(alpha);
}

// Leaves the panel active but invisible, so a later fade only has to change the alpha.
void ActivateAtZero(const eng::Ref<eng::ui::Panel>& panel) {
    if (eng::ui::Panel* p = panel.Get()) {
        p->Owner().SetActive(true);
        p->SetAlpha(0.f);
    }
}

}  // namespace

// Both are defaulted here and not in the header, which only forward-declares AnimationProc and
// PickBuyDialogHandle: the unique_ptr members need the complete types to destroy them.
PartyManager::PartyManager() = default;
PartyManager::~PartyManager() = default;

// Two entries equal in id and count compare false both ways, as std::stable_sort requires, and so
// keep their incoming order.
bool PartyManager::StageItemInfoCompareByID(const StageItemInfo& a, const StageItemInfo& b) {
    if (a.GetItemID() != b.GetItemID()) return a.GetItemID() < b.GetItemID();
    return a.GetItemNum() < b.GetItemNum();
}

// Must run before any fade or Go press: Fade and OnButtonGoPuzzle dereference m_pFadeAnim and
// m_pPickBuyDialog without a check. Child objects that are not found leave null references, which
// later code tests before use.
void PartyManager::Initalize(MenuInfoManager* menuInfoManager, DialogBoxManager* dialogBoxManager) {
    eng::GameObject& self = Owner();
    m_pMenuInfoManager = menuInfoManager;
    m_pDialogBoxMng = dialogBoxManager;
    m_pPanel = self.GetComponent<eng::ui::Panel>();
    eng::GameObject* party = self.Find("Party");
    m_pPartyPanel = party ? party->GetComponent<eng::ui::Panel>() : nullptr;
    m_pItemListPanel = StageSelect::ComponentAt<eng::ui::Panel>(&self, "ItemList");
    ActivateAtZero(m_pPartyPanel);
    ActivateAtZero(m_pItemListPanel);

    // The holder is activated before the dialog is built on it; DispOff then follows Initialize,
    // so the dialog stays closed until OnButtonGoPuzzle calls DownloadStart.
    eng::GameObject* holder = self.Find("PickBuyDialog");
    if (holder) holder->SetActive(true);
    m_pPickBuyDialog = MakePickBuyDialog(holder);
    m_pPickBuyDialog->Initialize();
    m_pPickBuyDialog->DispOff();

    // The dialog hangs under the panel's root but its button under Party. The button is made only
    // after the dialog, because it is handed the dialog to open.
    if (eng::GameObject* dialogObj = eng::Instantiate(DecoSkillStatusDialog::kTemplate, &self)) {
        m_pDecoSkillDialog = dialogObj->GetComponent<DecoSkillStatusDialog>();
        if (DecoSkillStatusDialog* dialog = m_pDecoSkillDialog.Get()) dialog->Initialize(&self);
        if (eng::GameObject* buttonObj = eng::Instantiate(DecoSkillStatusButton::kTemplate, party))
            if (auto* button = buttonObj->GetComponent<DecoSkillStatusButton>()) {
                button->Initialize(party, m_pDecoSkillDialog.Get());
                button->SetPosition(DecoSkillStatusButton::kPartyX, DecoSkillStatusButton::kPartyY);
            }
    }

    if (eng::GameObject* scroll = party ? party->Find("Scroll") : nullptr) {
        m_pScrollPanel = scroll->GetComponent<eng::ui::Panel>();
        m_pScrollView = scroll->GetComponent<eng::ui::ScrollView>();
        m_pCenterChild = scroll->GetComponent<eng::ui::CenterOnChild>();
        m_pGrid = StageSelect::ComponentAt<eng::ui::Grid>(scroll, "Grid");
    }
    m_pLandLabel = StageSelect::ComponentAt<eng::ui::Label>(party, "LandLabel");
    m_pDungeonLabel = StageSelect::ComponentAt<eng::ui::Label>(party, "DungeonLabel");
    m_pHiScoreLabel = StageSelect::ComponentAt<eng::ui::Label>(party, "HiScore");
    m_pMemberLabel = StageSelect::ComponentAt<eng::ui::Label>(party, "PartyInfo/MemberLabel");
    m_pPowerLabel = StageSelect::ComponentAt<eng::ui::Label>(party, "PartyInfo/PowerLabel");
    m_pItemListBtn = StageSelect::ComponentAt<MenuButton>(party, "ItemListButton");
    for (int i = 0; i < PartyItemNum; ++i)
        m_pSelectPartyBtn[i] =
            StageSelect::ComponentAt<MenuButton>(party, "ScrollIndex/" + std::to_string(i));
    m_pDecideBtn = StageSelect::ComponentAt<MenuButton>(party, "Button");
    for (MenuButton* button : {m_pItemListBtn.Get(), m_pDecideBtn.Get()})
        if (button) button->Init();
    if (MenuButton* button = m_pItemListBtn.Get()) button->SetText(kItemListText);
    if (MenuButton* button = m_pDecideBtn.Get()) button->SetText(kGoText);
#ifdef QEL_DEBUG_TOOLS
    // A copy of Go below it that clears the stage the same way: testers reach later stages
    // without playing each battle. Release builds have none.
    if (MenuButton* go = m_pDecideBtn.Get())
        if (eng::GameObject* copy = eng::Instantiate(go->Owner(), go->Owner().Parent())) {
            copy->SetName(kDebugStageClearName);
            const eng::Vec3 at = go->Owner().LocalPosition();
            // The copy shares Go's parent, so both local positions have the same origin: with Go
            // at y = -300 the copy stands at -410.
            copy->SetLocalPosition({at.x, at.y + kDebugStageClearDy, at.z});
            _debugStageClearButton = copy->GetComponent<MenuButton>();
            if (MenuButton* button = _debugStageClearButton.Get()) {
                // The copy is taken after Go was set up, so it gets its own Init and its own text
                // in place of Go's.
                button->Init();
                button->SetText(kDebugStageClearText);
            }
        }
#endif
    for (int i = 0; i < PartyItemNum; ++i)
        if (MenuButton* button = m_pSelectPartyBtn[i].Get()) {
            button->Init();
            button->ChangeWindowSize(kPageSize, kPageSize, true);
            // Pages count from 0 in code and from 1 on screen: index 0 shows "1".
            button->SetText(std::to_string(i + 1));
        }
    m_iSelectPartyIndex = 0;
    SetPageAlphas();

    m_pHeroListParent = party ? party->Find("HeroList") : nullptr;
    eng::GameObject* grid = m_pGrid ? &m_pGrid->Owner() : nullptr;
    m_pBasePartyItemObj =
        StageSelect::MakeBaseEntry(PartyItem::kTemplate, grid, "PartyManager", "PartyItem");
    m_pHeroListItemBase = StageSelect::MakeBaseEntry(PartyHeroItem::kTemplate,
                                                     m_pHeroListParent.Get(), "PartyManager");
    m_pItemListItemBase = StageSelect::MakeBaseEntry(
        StageItemListInfo::kTemplate, m_pItemListPanel ? &m_pItemListPanel->Owner() : nullptr,
        "PartyManager");
    m_partyCells.SetTemplate(m_pBasePartyItemObj.Get());
    m_partyCells.SetParent(grid);
    m_partyCells.SetNames(ui::CellNames("item", 2));
    m_heroCells.SetTemplate(m_pHeroListItemBase.Get());
    m_heroCells.SetParent(m_pHeroListParent.Get());
    m_heroCells.SetNames(ui::CellNames("hero", 2));
    m_itemCells.SetTemplate(m_pItemListItemBase.Get());
    m_itemCells.SetParent(m_pItemListPanel ? &m_pItemListPanel->Owner() : nullptr);
    m_itemCells.SetNames(ui::CellNames("", 3));
    // Five columns 136 apart run from x = -272 to 272, centred on the panel, and the negative y
    // step puts each new row lower. Entry 7 falls in row 1, column 2, at (0, 244).
    m_itemCells.SetGrid({kItemsPerRow, {kItemStep, -kItemStep}, {kItemLeftX, kItemTopY}});
    m_pPartyList.clear();
    m_pHeroList.clear();
    m_pItemList.clear();
    // One animation serves every fade, so only one can run at a time; m_eState decides which
    // panels receive its value. Update does nothing until it exists.
    m_pFadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    m_bGotoShop = false;
}

// Without a grid the width is 0, so the strip offset is 0 for every index.
float PartyManager::CellWidth() const {
    const eng::ui::Grid* grid = m_pGrid.Get();
    return grid ? grid->cellWidth : 0.f;
}

// Dungeon and stage are copied, so the caller's pointers need not outlive the call;
// OnButtonGoPuzzle later reads the cost from the stage copy. Each of the three pointers may be
// null, which leaves its texts empty or the score at 0.
void PartyManager::SetServerData(const API::Response::Box::PartyListApiResponse& response,
                                 WorldMapItem* tile, const ServerDungeonItem* dungeon,
                                 const ServerStageItem* stage) {
    GlobalVariable* global = GlobalVariable::Instance();
    // The index saved by the last successful Go. It is checked against the card count only after
    // the cards are built below.
    m_iSelectPartyIndex = global ? global->GetPartyIndex() : 0;
    m_pSelectWorldMapItem = tile;
    m_pSelectDungeonItem = dungeon ? std::optional<ServerDungeonItem>(*dungeon) : std::nullopt;
    m_pSelectStageItem = stage ? std::optional<ServerStageItem>(*stage) : std::nullopt;

    if (eng::ui::Label* land = m_pLandLabel.Get())
        land->SetText(tile ? tile->GetWorldName() : std::string());
    // Dungeon and stage names arrive as Base64 and are decoded before being joined by a space;
    // GetDungeonNameLabel returns this joined text.
    const std::string dungeonName =
        dungeon ? GlobalVariable::ConvertBase64ToString(dungeon->dungeonname) : std::string();
    const std::string stageName =
        stage ? GlobalVariable::ConvertBase64ToString(stage->stagename) : std::string();
    if (eng::ui::Label* label = m_pDungeonLabel.Get())
        label->SetText(dungeonName + " " + stageName);
    if (eng::ui::Label* score = m_pHiScoreLabel.Get())
        score->SetText(std::to_string(stage ? stage->GetHiScore().value_or(0) : 0));

    // Must come before the rebuilds: their callbacks append to the lists, so old entries left in
    // front would shift every index away from its card.
    _ReleaseItem();

    if (stage && stage->herolist) {
        const auto& heroes = *stage->herolist;
        const DailyType day = tile ? tile->GetDailyType() : DailyType::None;
        const std::optional<int> boss = StageItem::GetBossHeroId(
            day, dungeon ? dungeon->GetEventID() : 0, tile ? tile->GetWorldID() : 0,
            dungeon ? StageSelect::IdOf(dungeon->dungeonid) : 0, StageSelect::IdOf(stage->stageid));
        // One row centred on the parent.
        const int count = static_cast<int>(heroes.size());
        // Three heroes start at -100 and stand at -100, 0 and 100; four start at -150. An empty
        // list still asks for one column, so the column count never drops to 0.
        m_heroCells.SetGrid({std::max(1, count),
                             {kHeroStep, 0.f},
                             {-kHeroStep * 0.5f * static_cast<float>(count - 1), 0.f}});
        m_heroCells.Rebuild(count, [&](PartyHeroItem& hero, int i) {
            const auto& entry = heroes[static_cast<size_t>(i)];
            // Boss is empty when the stage has none, and then no hero is marked; testing it first
            // keeps the dereference valid.
            hero.SetData(entry, boss && entry.GetHeroId() == *boss);
            m_pHeroList.emplace_back(&hero);
        });
    }

    // Five page buttons, so five cards: a longer list shows its first five.
    const int num = response.partylist ? std::min({response.GetPartyNum(), PartyItemNum,
                                                   static_cast<int>(response.partylist->size())})
                                       : 0;
    m_partyCells.SetGrid({PartyItemNum, {CellWidth(), 0.f}, {}});
    // Cards are appended in strip order, so a position in m_pPartyList is also the page index.
    // Selection and the saved party index rely on this.
    m_partyCells.Rebuild(num, [&](PartyItem& card, int i) {
        card.Initialize();
        card.SetData((*response.partylist)[static_cast<size_t>(i)]);
        m_pPartyList.emplace_back(&card);
    });
    // A stored index past the cards falls back to the first.
    if (m_iSelectPartyIndex < 0 || m_iSelectPartyIndex >= static_cast<int>(m_pPartyList.size()))
        m_iSelectPartyIndex = 0;
    m_pSelectPartyItem = m_pPartyList.empty()
                             ? nullptr
                             : m_pPartyList[static_cast<size_t>(m_iSelectPartyIndex)].Get();
    ShowSelectedParty();
    // Runs after the index and the card are both settled, since it uses the index for the offset
    // and the card for the centring.
    SetCenterObject();
    if (stage) _CreateItemList(*stage);

    // During the tutorial the item list button is both greyed and closed to touches, so its look
    // matches what it does.
    if (!StageSelect::TutorialEnded())
        if (MenuButton* button = m_pItemListBtn.Get()) {
            button->SetSpriteColor(kGreySprite);
            button->SetTextLabelColor(kGreyText.ToColor());
            button->SetEnableTouch(false);
        }
}

// With no card both labels are emptied, so no earlier party's values remain. fmt prints 1234.5 as
// "1234.5", where std::to_string would give "1234.500000".
void PartyManager::ShowSelectedParty() {
    const PartyItem* card = m_pSelectPartyItem.Get();
    if (eng::ui::Label* member = m_pMemberLabel.Get())
        member->SetText(card ? card->GetPartyName() : std::string());
    if (eng::ui::Label* power = m_pPowerLabel.Get())
        power->SetText(card ? fmt::format("{}", card->GetPartyPower()) : std::string());
}

// Moves the strip to the selection, the reverse of _CheckCenterOn, which moves the selection to
// the strip. With cells 600 wide, index 2 gives an offset of 1200.
void PartyManager::SetCenterObject() {
    const float offset = CellWidth() * static_cast<float>(m_iSelectPartyIndex);
    StageSelect::ShiftStrip(m_pScrollView.Get(), m_pScrollPanel.Get(), offset);
    if (eng::ui::Grid* grid = m_pGrid.Get()) grid->SetEnabled(true);
    if (eng::ui::CenterOnChild* centre = m_pCenterChild.Get())
        if (PartyItem* card = m_pSelectPartyItem.Get()) centre->CenterOn(&card->Owner());
    SetPageAlphas();
}

// Button alphas run from 0 to 255, unlike the panels' 0 to 1: the selected page gets 255, the
// others 76, about 30 percent.
void PartyManager::SetPageAlphas() {
    for (int i = 0; i < PartyItemNum; ++i)
        if (MenuButton* page = m_pSelectPartyBtn[i].Get())
            page->SetAlpha(i == m_iSelectPartyIndex ? kOnAlpha : kOffAlpha);
}

// Sorts a copy, because the stage is const. Without an item list the cells stay empty, as
// _ReleaseItem left them.
void PartyManager::_CreateItemList(const ServerStageItem& stage) {
    if (!stage.itemlist) return;
    std::vector<StageItemInfo> items = *stage.itemlist;
    std::stable_sort(items.begin(), items.end(), StageItemInfoCompareByID);
    m_itemCells.Rebuild(static_cast<int>(items.size()), [&](StageItemListInfo& cell, int i) {
        const StageItemInfo& item = items[static_cast<size_t>(i)];
        cell.SetData(item.GetItemKind(), item.GetItemID(), item.GetItemNum());
        m_pItemList.emplace_back(&cell);
    });
}

// Drops the selected card with the cells, so nothing keeps pointing at a removed one. The index is
// left alone: SetServerData has already loaded it when it calls this.
void PartyManager::_ReleaseItem() {
    // Made again for each stage, never reused.
    m_partyCells.Clear();
    m_heroCells.Clear();
    m_itemCells.Clear();
    m_pPartyList.clear();
    m_pHeroList.clear();
    m_pItemList.clear();
    m_pSelectPartyItem = nullptr;
}

// Changes alpha only: the state, the objects' activity and the item list panel stay as they are.
void PartyManager::SetDisp(bool disp) {
    SetAlpha(m_pPanel, disp ? 1.f : 0.f);
    SetAlpha(m_pPartyPanel, disp ? 1.f : 0.f);
}

// Rearms the shared animation, replacing any fade still running, and enters the state in which
// Update steps it.
void PartyManager::Fade(float from, float to, State next) {
    StageSelect::ArmAnimation(*m_pFadeAnim, from, to, libdef::FADE_TIME);
    m_eState = next;
}

// Call after SetServerData. The strip is centred before the fade starts, and the item list is set
// to zero alpha so that only the parties appear.
void PartyManager::StartMoveAnimation() {
    SetCenterObject();
    ActivateAtZero(m_pPartyPanel);
    ActivateAtZero(m_pItemListPanel);
    Fade(0.f, 1.f, State::MoveAnim);
}

// IsEnd is true from this call on, not only once the panel has vanished, because ExitAnim counts
// as ended.
void PartyManager::FadeOut() {
    Fade(1.f, 0.f, State::ExitAnim);
}

void PartyManager::ShowItemList() {
    Fade(0.f, 1.f, State::ItemListFadeIn);
}

// The only way out of the open list: Update does nothing in ItemList, so the scene root has to
// call this, and the fade then leads back to Wait.
void PartyManager::CloseItemList() {
    Fade(1.f, 0.f, State::ItemListFadeOut);
}

// Clears the selected card but keeps the cards and the index. The next update in Wait selects the
// centred card again, as a null selection never matches it.
void PartyManager::Reset() {
    m_pSelectPartyItem = nullptr;
    m_eState = State::Wait;
}

std::string PartyManager::GetDungeonNameLabel() const {
    const eng::ui::Label* label = m_pDungeonLabel.Get();
    return label ? label->Text() : std::string();
}

MenuButton* PartyManager::PageButton(int i) const {
    return i >= 0 && i < PartyItemNum ? m_pSelectPartyBtn[i].Get() : nullptr;
}

// Takes over the card the strip has snapped to. With index 1 selected and card 3 centred, the
// index becomes 3, page "4" lights up and the name and power follow. It returns false, leaving
// labels untouched, when nothing is centred or the selection already matches.
bool PartyManager::_CheckCenterOn() {
    const eng::ui::CenterOnChild* centre = m_pCenterChild.Get();
    eng::GameObject* centred = centre ? centre->CenteredObject() : nullptr;
    const PartyItem* selected = m_pSelectPartyItem.Get();
    if (!centred || (selected && &selected->Owner() == centred)) return false;
    for (size_t i = 0; i < m_pPartyList.size(); ++i) {
        PartyItem* card = m_pPartyList[i].Get();
        if (!card || &card->Owner() != centred) continue;
        m_iSelectPartyIndex = static_cast<int>(i);
        m_pSelectPartyItem = card;
        break;
    }
    SetPageAlphas();
    ShowSelectedParty();
    return true;
}

// Needs both the header and stored login data; without either the header keeps what it shows.
void PartyManager::RefreshHeader() {
    GlobalVariable* global = GlobalVariable::Instance();
    if (MenuInfoManager* header = m_pMenuInfoManager.Get())
        if (global && global->GetLoginUserInfo())
            header->InitPlayerInfo(*global->GetLoginUserInfo());
}

bool PartyManager::OnButtonGoPuzzle() {
    if (MenuButton* go = m_pDecideBtn.Get()) go->Reset();
    // A swipe may have moved the strip since the last check, so the selection is brought up to
    // date before its index is saved.
    _CheckCenterOn();
    const MenuInfoManager* header = m_pMenuInfoManager.Get();
    // Widened to 64 bits before the addition, so the sum of both pick counts cannot overflow an
    // int. Without a header total and maximum are both 0, so only a stage that costs nothing can
    // start.
    const int64_t total =
        header ? static_cast<int64_t>(header->GetPickNum()) + header->GetPickPlusNum() : 0;
    const int64_t max = header ? header->GetPickMax() : 0;
    const int64_t cost = m_pSelectStageItem ? StageSelect::IdOf(m_pSelectStageItem->cost) : 0;
    // With 3 + 2 picks, a maximum of 10 and a cost of 8, 5 is below both, so the purchase opens.
    // At a cost of 5 this test fails and the stage starts.
    if (total < cost && total < max) {
        StageSelect::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        m_pPickBuyDialog->DownloadStart(m_pMenuInfoManager.Get());
        m_eState = State::PickError;
        return false;
    }
    if (total >= cost) {
        // The picks are only compared here, not deducted. The party index is saved on this path
        // alone, so a refused start leaves the stored one unchanged.
        FadeOut();
        if (GlobalVariable* global = GlobalVariable::Instance())
            global->SetPartyIndex(m_iSelectPartyIndex);
        return true;
    }
    // Reached only when the total is below the cost yet at or above the maximum, such as 10 picks
    // of 10 against a cost of 15.
    StageSelect::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    if (DialogBoxManager* box = m_pDialogBoxMng.Get()) box->InitErrorMessage("8006", 0, "");
    m_eState = State::Error;
    return false;
}

// The two values always add up to 1: a list at 0.25 leaves the parties at 0.75.
void PartyManager::StepFade(float& partyValue, float& listValue) {
    m_pFadeAnim->Process();
    listValue = m_pFadeAnim->GetNowValue();
    partyValue = 1.f - listValue;
}

void PartyManager::Update() {
    if (!m_pFadeAnim) return;
    switch (m_eState) {
        case State::MoveAnim:
        case State::ExitAnim: {
            m_pFadeAnim->Process();
            const bool end = m_pFadeAnim->IsEndAnimation();
            const bool in = m_eState == State::MoveAnim;
            // At the end the exact 1 or 0 replaces the animation's last value, so the panel cannot
            // stay slightly transparent or faintly visible.
            const float value = end ? (in ? 1.f : 0.f) : m_pFadeAnim->GetNowValue();
            SetAlpha(m_pPanel, value);
            SetAlpha(m_pPartyPanel, value);
            if (!end) break;
            // The cards stay until the next fill: a start request that fails after the fade
            // brings this panel back, and the player chooses again from the same cards.
            m_eState = in ? State::Wait : State::End;
            break;
        }
        case State::Wait:
            UpdateWait();
            break;
        case State::ItemListFadeIn:
        case State::ItemListFadeOut: {
            // The item list's fade runs 0 -> 1 in and 1 -> 0 out; the parties take the rest.
            float party = 0.f, list = 0.f;
            StepFade(party, list);
            const bool end = m_pFadeAnim->IsEndAnimation();
            const bool in = m_eState == State::ItemListFadeIn;
            // The exact end values are set before the alphas are written, and the state changes in
            // the same update, so the next one no longer steps the fade.
            if (end) {
                list = in ? 1.f : 0.f;
                party = 1.f - list;
                m_eState = in ? State::ItemList : State::Wait;
            }
            SetAlpha(m_pPartyPanel, party);
            SetAlpha(m_pItemListPanel, list);
            break;
        }
        case State::PickError:
            // Holds here until the purchase dialog has ended. Going back to Wait starts nothing by
            // itself: the player presses Go again and the picks are checked anew.
            if (!m_pPickBuyDialog->IsEnd()) break;
            m_pPickBuyDialog->DispOff();
            RefreshHeader();
            m_eState = State::Wait;
            break;
        case State::Error: {
            DialogBoxManager* box = m_pDialogBoxMng.Get();
            // Without a message box there is nothing to wait for, so the state returns to Wait at
            // once instead of hanging.
            if (box && !box->IsEnd()) break;
            if (box) box->DispOff();
            RefreshHeader();
            m_eState = State::Wait;
            break;
        }
        // Idle states, left only by a call from outside: CloseItemList for the list,
        // StartMoveAnimation or ResetState for the others.
        case State::ItemList:
        case State::None:
        case State::End:
            break;
    }
}

// Handles at most one press per update, in the order Go, item list, page buttons.
void PartyManager::UpdateWait() {
    _CheckCenterOn();
    if (!StageSelect::TutorialEnded()) {
        TutorialManager* tutorial = TutorialManager::Instance();
        // A false result ends the update before any button is read. The centred card was already
        // taken over above, so the selection stays current meanwhile.
        if (tutorial && !tutorial->ProcessMessage()) return;
        if (tutorial) {
            tutorial->SetMessageWindowFixed(true);
            // While a message is showing, presses on Go and in the header are cleared, so they do
            // not take effect once the window closes.
            if (tutorial->IsShowMessageWindow()) {
                if (MenuButton* go = m_pDecideBtn.Get()) go->Reset();
                if (MenuInfoManager* header = m_pMenuInfoManager.Get()) header->ResetSelectButton();
            }
        }
    }
    MenuButton* go = m_pDecideBtn.Get();
    MenuButton* debugClear = _debugStageClearButton.Get();
    // The debug reference is null in builds without the debug tools. Its press goes through the
    // same pick checks as Go; it is reset here, while OnButtonGoPuzzle resets Go itself. The
    // result is not needed, since a start shows as ExitAnim.
    if ((go && go->IsSelect()) || (debugClear && debugClear->IsSelect())) {
        if (debugClear) debugClear->Reset();
        OnButtonGoPuzzle();
        return;
    }
    MenuButton* items = m_pItemListBtn.Get();
    if (items && items->IsSelect()) {
        items->Reset();
        if (MenuInfoManager* header = m_pMenuInfoManager.Get()) header->ResetSelectButton();
        StageSelect::PlaySe(SE_PUZZLE::SE_MENU_OK);
        ShowItemList();
        return;
    }
    for (int i = 0; i < PartyItemNum; ++i) {
        MenuButton* page = m_pSelectPartyBtn[i].Get();
        if (!page || page->Process() != ButtonState::ButtonStateOK) continue;
        page->Reset();
        // Only moves the strip. The index, labels and page alphas follow in a later update, when
        // _CheckCenterOn finds the new card centred.
        if (eng::ui::CenterOnChild* centre = m_pCenterChild.Get()) centre->CenterOnItem(i);
        return;
    }
}

void PartyManager::DisplayTutorialGuide(std::function<void()> action) {
    // The pointer keeps its action; hiding it is never asked for.
    MenuButton* go = m_pDecideBtn.Get();
    guide_.Display(go ? &go->Owner() : nullptr, std::move(action));
}

// --- The scene root's view of it ---

namespace {

// Adapts the component to the interface the scene root uses. Get may give null, so commands then
// do nothing and queries answer false or null.
class PartyChoicePanelImpl final : public StageSelect::PanelView<PartyChoicePanel, PartyManager> {
public:
    using PanelView::PanelView;
    void SetServerData(const API::Response::Box::PartyListApiResponse& parties, WorldMapItem* tile,
                       const ServerDungeonItem* entry, const ServerStageItem* stage) override {
        if (PartyManager* p = Get()) p->SetServerData(parties, tile, entry, stage);
    }
    void ResetState() override {
        if (PartyManager* p = Get()) p->ResetState();
    }
    bool IsWaiting() const override {
        const PartyManager* p = Get();
        return p && p->IsWaiting();
    }
    bool IsShowItemList() const override {
        const PartyManager* p = Get();
        return p && p->IsShowItemList();
    }
    void CloseItemList() override {
        if (PartyManager* p = Get()) p->CloseItemList();
    }
    // Points into the selected card's own party data, so it is valid only until the cards are
    // released by the next SetServerData; copy the party to keep it longer.
    const API::Response::Box::PartyListClass* GetSelectParty() const override {
        const PartyManager* p = Get();
        const PartyItem* card = p ? p->GetSelectPartyItem() : nullptr;
        return card ? &card->GetServerPartyItem() : nullptr;
    }
};

}  // namespace

// Reuses a PartyManager already on the host, so the host never gets a second one from here, and
// runs Initalize on it either way. The caller owns just the wrapper; the component belongs to the
// host object. A null host gives null.
std::unique_ptr<PartyChoicePanel> MakePartyChoicePanel(const StageSelectPanelContext& context) {
    if (!context.host) return nullptr;
    PartyManager* panel = context.host->GetComponent<PartyManager>();
    if (!panel) panel = context.host->AddComponent<PartyManager>();
    panel->Initalize(context.header, context.messageBox);
    return std::make_unique<PartyChoicePanelImpl>(panel);
}

}  // namespace Qel
