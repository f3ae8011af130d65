/*
 * Builds the scrolling list of a dungeon's stages, animates its entrance and exit, and holds the
 * stage the player picked. Initalize comes first, then SetWorldMapItem, because SetDungeonItem
 * takes the land and day from that tile. Update drives the states from slide-in through waiting to
 * fade-out and end, and finds a click by polling the entries. While the tutorial runs, it can hold
 * back the waiting state or limit which entry counts. The view class at the end offers the list to
 * the scene root and copes with a list that is gone.
 */
#include "stage_select/StageManager.h"

#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "stage_select/StageItem.h"
#include "stage_select/StageSelectList.h"
#include "stage_select/StageSelectShared.h"
#include "stage_select/WorldMapItem.h"
#include "title_home/home/FirstReward.h"
#include "ui/TutorialManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

// As in StageItem, the unique_ptr member needs the full AnimationProc type at this point.
StageManager::StageManager() = default;
StageManager::~StageManager() = default;

// Tells whether the entry at index may be chosen at this tutorial step. The wanted entry is
// counted from the bottom: in a list of 4, Puzzle01 accepts index 3 and Puzzle04 index 0. A list
// too short has no match, since Puzzle03 with 2 entries would need index -1. The "after" steps
// refuse every entry, and steps not named here accept any.
bool StageManager::TutorialChoiceStands(MainTutorialState next, int index, int count) {
    using S = MainTutorialState;
    int fromBottom = 0;
    switch (next) {
        case S::SelectDungeon01:
        case S::Puzzle01:
            fromBottom = 1;
            break;
        case S::SelectDungeon02:
        case S::Puzzle02:
            fromBottom = 2;
            break;
        case S::SelectDungeon03:
        case S::Puzzle03:
            fromBottom = 3;
            break;
        case S::SelectDungeon04:
        case S::Puzzle04:
            fromBottom = 4;
            break;
        case S::SelectDungeon02after:
        case S::SelectDungeon03after:
        case S::SelectDungeon04after:
            return false;
        default:
            return true;
    }
    return index == count - fromBottom;
}

void StageManager::Initalize(eng::ui::Label* dungeonNameLabel,
                             FirstRewardDialog* firstRewardDialog) {
    eng::GameObject& self = Owner();
    m_pPanel = self.GetComponent<eng::ui::Panel>();
    if (eng::GameObject* scroll = self.Find("Scroll")) {
        m_pScrollPanel = scroll->GetComponent<eng::ui::Panel>();
        m_pScroll = scroll->GetComponent<eng::ui::ScrollView>();
    }
    m_pGrid = self.Find("Scroll/Grid");
    m_pDungeonNameLabel = dungeonNameLabel;
    m_pBaseStageItemObj =
        StageSelect::MakeBaseEntry(StageItem::kTemplate, m_pGrid.Get(), "StageManager");
    m_pStageList.clear();
    // Update takes the presence of this animation as the sign that the list has been set up.
    m_pFadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    m_bFooterBtnOn = false;
    _firstRewardDialog = firstRewardDialog;
}

// Must be called before SetDungeonItem, which reads the tile only while it fills the list. A later
// change of tile does not alter entries already shown.
void StageManager::SetWorldMapItem(WorldMapItem* tile) {
    m_pSelectWorldMapItem = tile;
}

void StageManager::SetDungeonItem(const ServerDungeonItem* dungeon, bool hardMode) {
    // The old refs and the old choice are dropped before the cells are filled again, so neither
    // can point at an entry that now shows another stage.
    m_pStageList.clear();
    m_pSelectStageItem = nullptr;
    if (eng::ui::Label* label = m_pDungeonNameLabel.Get())
        label->SetText(dungeon ? GlobalVariable::ConvertBase64ToString(dungeon->dungeonname)
                               : std::string());
    const WorldMapItem* tile = m_pSelectWorldMapItem.Get();
    // Without a tile the entries are looked up under land 0 and as campaign stages.
    const int landId = tile ? tile->GetWorldID() : 0;
    const DailyType day = tile ? tile->GetDailyType() : DailyType::None;
    const int dungeonId = dungeon ? StageSelect::IdOf(dungeon->dungeonid) : 0;
    // A missing dungeon or stage list is passed as null. The callback can use dungeon unchecked,
    // because it has a stage to work on only when the dungeon exists.
    StageSelect::ShowOpenEntries(m_stageCells, m_pBaseStageItemObj.Get(), m_pGrid.Get(),
                                 dungeon && dungeon->stagelist ? &*dungeon->stagelist : nullptr,
                                 [&](StageItem& entry, const auto& stage) {
                                     // Initialize finds the widgets that SetData fills, so the two
                                     // cannot be swapped.
                                     entry.Initialize();
                                     entry.SetData(landId, dungeonId, stage, hardMode, day,
                                                   dungeon->GetEventID());
                                     // The position in this list is the index the tutorial rule
                                     // counts with, so entries must be added in display order.
                                     m_pStageList.emplace_back(&entry);
                                 });
    StageSelect::PlaceEntries(StageSelect::ObjectsOf(m_pStageList), m_pScroll.Get(),
                              m_pScrollPanel.Get());
}

// Showing the list restores only its alpha; touch has to be turned on separately through
// SetEntriesTouchable.
void StageManager::SetDisp(bool disp) {
    if (eng::ui::Panel* panel = m_pPanel.Get()) panel->SetAlpha(disp ? 1.f : 0.f);
    // A hidden list lies over the world map: it must not take the map's taps.
    if (!disp) SetEntriesTouchable(false);
}

void StageManager::SetEntriesTouchable(bool on) {
    StageSelect::SetTouchable(StageSelect::ObjectsOf(m_pStageList), on);
}

void StageManager::StartMoveAnimation() {
    // All entries get an interval of 0, so none is delayed behind another. The dungeon name stays
    // invisible until they have arrived.
    for (auto& item : m_pStageList)
        if (StageItem* entry = item.Get()) entry->SetMove(0);
    if (eng::ui::Label* label = m_pDungeonNameLabel.Get()) label->SetAlpha(0.f);
    m_eState = State::MoveAnim;
}

void StageManager::FadeOut() {
    StageSelect::ArmAnimation(*m_pFadeAnim, 1.f, 0.f, libdef::FADE_TIME);
    m_eState = State::ExitAnim;
}

// Clears the entries' button states along with the choice; a click left over in one would be
// picked up by the next UpdateWait.
void StageManager::Reset() {
    m_pSelectStageItem = nullptr;
    m_eState = State::Wait;
    ResetAll();
}

void StageManager::ResetAll() {
    for (auto& item : m_pStageList)
        if (StageItem* entry = item.Get()) entry->Reset();
}

void StageManager::Update() {
    if (!m_pFadeAnim) return;
    switch (m_eState) {
        case State::MoveAnim:
            // One entry still moving holds the list in this state. Entries that are gone are
            // passed over, and an empty list moves on at once.
            for (auto& item : m_pStageList)
                if (StageItem* entry = item.Get(); entry && !entry->IsWait()) return;
            if (eng::ui::Label* label = m_pDungeonNameLabel.Get()) label->SetAlpha(1.f);
            m_eState = State::Wait;
            // A waiting first reward is brought up only after the list has settled and the name is
            // back.
            StageSelect::ShowPendingFirstReward(_firstRewardDialog.Get());
            break;
        case State::Wait:
            UpdateWait();
            break;
        case State::ExitAnim:
            m_pFadeAnim->Process();
            if (eng::ui::Panel* panel = m_pPanel.Get()) panel->SetAlpha(m_pFadeAnim->GetNowValue());
            if (m_pFadeAnim->IsEndAnimation()) {
                // Writes 0 outright, so the final alpha does not depend on the animation's last
                // value.
                if (eng::ui::Panel* panel = m_pPanel.Get()) panel->SetAlpha(0.f);
                SetEntriesTouchable(false);
                // Reached only after the entries stop taking touches. IsFadeEnd in the view
                // reports this state.
                m_eState = State::End;
            }
            break;
        case State::None:
        case State::End:
            break;
    }
}

void StageManager::UpdateWait() {
    TutorialManager* tutorial = TutorialManager::Instance();
    const bool tutorialRuns = !StageSelect::TutorialEnded();
    if (tutorialRuns && tutorial) {
        if (!tutorial->ProcessMessage()) {
            // While ProcessMessage returns false the entries are cleared on each update, so a
            // click made during a message is not acted on afterwards.
            ResetAll();
            return;
        }
        const MainTutorialState next = tutorial->GetMainStateNext();
        if (next == MainTutorialState::Puzzle02 || next == MainTutorialState::Puzzle03 ||
            next == MainTutorialState::Puzzle04)
            tutorial->SetMessageWindowFixed(true);
        if (next == MainTutorialState::MainTutorialEnd) {
            tutorial->SetMainState(MainTutorialState::MainTutorialEnd);
            ++tutorialSends_;
            tutorial->SendTutorialUpdate(TutorialType::MainTutorial,
                                         [ref = eng::Ref<StageManager>(this)] {
                                             // The answer may come after the list is gone, hence
                                             // the Ref. The footer flag goes up only here, not
                                             // when the update is sent.
                                             StageManager* self = ref.Get();
                                             if (!self) return;
                                             if (TutorialManager* t = TutorialManager::Instance())
                                                 t->SetMessageWindowFixed(true);
                                             self->m_bFooterBtnOn = true;
                                         });
            return;
        }
    }
    const int count = static_cast<int>(m_pStageList.size());
    for (int i = 0; i < count; ++i) {
        StageItem* entry = m_pStageList[static_cast<size_t>(i)].Get();
        if (!entry || !entry->IsSelect()) continue;
        // Clearing comes before the tutorial check, so a refused click is used up and does not
        // return on the next update. If several entries are marked, the lowest index wins.
        ResetAll();
        if (tutorialRuns && tutorial &&
            !TutorialChoiceStands(tutorial->GetMainStateNext(), i, count))
            return;
        // Set before the fade starts, so the chosen stage can be read during the fade and after
        // it, until Reset or a refill.
        m_pSelectStageItem = entry;
        StageSelect::PlaySe(SE_PUZZLE::SE_MENU_OK);
        if (eng::ui::Label* label = m_pDungeonNameLabel.Get()) label->SetAlpha(0.f);
        FadeOut();
        return;
    }
}

// Points the guide at the first entry the click rule would accept, so guide and rule cannot
// disagree. A step without restrictions gives index 0. With no tutorial or no match the target is
// null, and the action is still passed on.
void StageManager::DisplayTutorialGuide(std::function<void()> action) {
    TutorialManager* tutorial = TutorialManager::Instance();
    const int count = static_cast<int>(m_pStageList.size());
    StageItem* target = nullptr;
    for (int i = 0; i < count && tutorial && !target; ++i)
        if (TutorialChoiceStands(tutorial->GetMainStateNext(), i, count))
            target = m_pStageList[static_cast<size_t>(i)].Get();
    guide_.Display(target ? &target->Owner() : nullptr, std::move(action));
}

// --- The scene root's view of it ---

namespace {

// Forwards each call to the list if it still exists. On a missing list commands do nothing, and
// the queries below answer false or null, except IsFadeEnd.
class StageListPanelImpl final : public StageSelect::ListPanelView<StageListPanel, StageManager> {
public:
    using ListPanelView::ListPanelView;
    void SetDungeonItem(const ServerDungeonItem* entry, bool dark) override {
        if (StageManager* l = Get()) l->SetDungeonItem(entry, dark);
    }
    bool IsAnimeEnd() const override {
        const StageManager* l = Get();
        return l && l->IsAnimeEnd();
    }
    bool IsFooterBtnOn() const override {
        const StageManager* l = Get();
        return l && l->IsFooterBtnOn();
    }
    void ResetFooterBtnOn() override {
        if (StageManager* l = Get()) l->ResetFooterBtnOn();
    }
    const ServerStageItem* GetSelectStageItem() const override {
        const StageManager* l = Get();
        const StageItem* entry = l ? l->GetSelectStageItem() : nullptr;
        // Points into the entry's own copy of the stage, so it must not be kept beyond the entry
        // or across a refill of the list.
        return entry ? &entry->GetServerStageItem() : nullptr;
    }
    void HideTutorialGuide() override {
        if (StageManager* l = Get()) l->HideTutorialGuide();
    }
    void StopUpdate() override {
        if (StageManager* l = Get()) l->StopUpdate();
    }
    bool IsFadeEnd() const override {
        const StageManager* l = Get();
        // A list that is gone counts as faded out, so a caller waiting for the fade is not held up
        // forever.
        return !l || l->GetState() == StageManager::State::End;
    }
};

}  // namespace

std::unique_ptr<StageListPanel> MakeStageListPanel(const StageSelectPanelContext& context) {
    return StageSelect::MakeListView<StageListPanelImpl, StageManager>(context,
                                                                       context.firstReward);
}

}  // namespace Qel
