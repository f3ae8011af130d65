/*
 * Runs the dungeon list of one land, and the hero window that can replace it, as a state machine
 * stepped by Update. Initalize comes first, then SetWorldMapItem, SetServerData and
 * StartMoveAnimation. Once the entries have slid in, Wait polls their buttons: a body tap records
 * the selection and fades the panel out to End, while a hero tap swaps the list for the hero
 * window until CloseHeroListWindow brings it back. One AnimationProc serves every fade, so a state
 * re-arms it before the next one reads it. The scene root reaches all this through the view class
 * at the end.
 */
#include "stage_select/DungeonManager.h"

#include <fmt/format.h>

#include "core/libdef.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/images/HeroLoadTexture.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "stage_select/DungeonItem.h"
#include "stage_select/DungeonSelection.h"
#include "stage_select/ReviewDialog.h"
#include "stage_select/StageSelectList.h"
#include "stage_select/StageSelectShared.h"
#include "stage_select/WorldMapItem.h"
#include "title_home/home/FirstReward.h"
#include "ui/Color32.h"
#include "ui/TutorialManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

constexpr Color32 kTitleNormal{160, 65, 145, 153};
constexpr Color32 kTitleDark{95, 70, 190, 153};
constexpr Color32 kWindowNormal{95, 40, 95, 153};
constexpr Color32 kWindowDark{65, 40, 90, 153};

}  // namespace

DungeonManager::DungeonManager() = default;
DungeonManager::~DungeonManager() = default;

// The label and both dialogs come from outside and are kept as refs, so each use asks the ref
// again and copes with an object that is gone.
void DungeonManager::Initalize(eng::ui::Label* nameLabel, FirstRewardDialog* firstRewardDialog,
                               ReviewDialog* reviewDialog) {
    eng::GameObject& self = Owner();
    m_pPanel = self.GetComponent<eng::ui::Panel>();
    // The "Scroll" child carries both components: the panel gives the list its alpha, the scroll
    // view its scrolling. The alpha of the whole screen belongs to m_pPanel.
    m_pScrollPanel = StageSelect::ComponentAt<eng::ui::Panel>(&self, "Scroll");
    m_pScroll = StageSelect::ComponentAt<eng::ui::ScrollView>(&self, "Scroll");
    m_pGrid = self.Find("Scroll/Grid");
    m_pLandNameLabel = nameLabel;
    m_pBaseDungeonItemObj =
        StageSelect::MakeBaseEntry(DungeonItem::kTemplate, m_pGrid.Get(), "DungeonManager");
    m_pDungeonList.clear();
    m_pHeroListPanelObj = self.Find("HeroListPanel");
    eng::GameObject* heroes = m_pHeroListPanelObj.Get();
    m_pHeroListPanel = heroes ? heroes->GetComponent<eng::ui::Panel>() : nullptr;
    m_pHeroNum = StageSelect::ComponentAt<eng::ui::Label>(heroes, "Label");
    m_pHeroListObj = heroes ? heroes->Find("HeroList") : nullptr;
    m_pHeroListScroll = StageSelect::ComponentAt<eng::ui::ScrollView>(heroes, "HeroList");
    m_pHeroTitleWindow = StageSelect::ComponentAt<eng::ui::Sprite>(heroes, "TitleWindow");
    m_pHeroWindow = StageSelect::ComponentAt<eng::ui::Sprite>(heroes, "Window");
    // Made once and kept inactive. It never shows a hero itself: _SetHeroList passes it to
    // m_heroCells as the template for the visible cells.
    if (eng::GameObject* cell = eng::Instantiate(kHeroItemTemplate, m_pHeroListObj.Get())) {
        cell->SetActive(false);
        m_pHeroItemBaseObj = cell;
    }
    m_pHeroItemList.clear();
    SetHeroWindowAlpha(0.f);
    if (heroes) heroes->SetActive(false);
    // Update does nothing until this object exists, and StartFade dereferences it, so Initalize
    // must precede every call that starts a fade.
    m_pFadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    _firstRewardDialog = firstRewardDialog;
    _reviewDialog = reviewDialog;
}

// Only hiding changes the touch setting. SetDisp(true) restores the alpha and leaves the entries'
// touch state as it was.
void DungeonManager::SetDisp(bool disp) {
    if (eng::ui::Panel* panel = m_pPanel.Get()) panel->SetAlpha(disp ? 1.f : 0.f);
    // A hidden list lies over the world map: it must not take the map's taps.
    if (!disp) SetEntriesTouchable(false);
}

void DungeonManager::SetEntriesTouchable(bool on) {
    StageSelect::SetTouchable(StageSelect::ObjectsOf(m_pDungeonList), on);
}

// The tile is remembered as well as named, because SetServerData takes the day colours from it.
// Set it before the list is filled. A null tile empties the label, and the entries then get
// DailyType::None.
void DungeonManager::SetWorldMapItem(WorldMapItem* tile) {
    m_pSelectWorldMapItem = tile;
    if (eng::ui::Label* label = m_pLandNameLabel.Get())
        label->SetText(tile ? tile->GetWorldName() : std::string());
}

// Writes the remembered tile's name again, which restores the text if other code has used the
// shared label meanwhile.
void DungeonManager::SetLandName() {
    SetWorldMapItem(m_pSelectWorldMapItem.Get());
}

// Refills the list from a server answer. It does not start the slide or change m_eState;
// StartMoveAnimation does that.
void DungeonManager::SetServerData(const DungeonList& answer, bool hardMode) {
    SetLandName();
    // Both go before the cells are rebuilt, so neither the list nor the selection can still refer
    // to an entry of the previous land.
    m_pDungeonList.clear();
    m_pSelectDungeonItem = nullptr;
    const WorldMapItem* tile = m_pSelectWorldMapItem.Get();
    const DailyType day = tile ? tile->GetDailyType() : DailyType::None;
    // An answer without a dungeonlist is passed on as null. For each entry shown, the callback
    // appends to m_pDungeonList, so list order is the order of the callbacks, and the indices used
    // by Choose and the tutorial check depend on it.
    StageSelect::ShowOpenEntries(m_dungeonCells, m_pBaseDungeonItemObj.Get(), m_pGrid.Get(),
                                 answer.dungeonlist ? &*answer.dungeonlist : nullptr,
                                 [&](DungeonItem& entry, const auto& data) {
                                     // Initialize must precede SetData, which writes through the
                                     // refs that Initialize looks up.
                                     entry.Initialize();
                                     entry.SetData(data, hardMode, day);
                                     m_pDungeonList.emplace_back(&entry);
                                 });
    // Placed only now, because the call takes the complete list of entries.
    StageSelect::PlaceEntries(StageSelect::ObjectsOf(m_pDungeonList), m_pScroll.Get(),
                              m_pScrollPanel.Get());
    // The hero window is tinted here, not when it opens, since hardMode is known only in this
    // call.
    if (eng::ui::Sprite* title = m_pHeroTitleWindow.Get())
        title->SetColor((hardMode ? kTitleDark : kTitleNormal).ToColor());
    if (eng::ui::Sprite* window = m_pHeroWindow.Get())
        window->SetColor((hardMode ? kWindowDark : kWindowNormal).ToColor());
}

// Starts the slide with the same zero interval for each entry and puts back what an earlier visit
// left behind: the hero window is hidden, and the list and the name are opaque again. The outer
// panel, which ExitAnim leaves at alpha 0, is not touched here; SetDisp(true) restores it.
void DungeonManager::StartMoveAnimation() {
    for (auto& item : m_pDungeonList)
        if (DungeonItem* entry = item.Get()) entry->SetMove(0);
    SetHeroWindowAlpha(0.f);
    if (eng::GameObject* heroes = m_pHeroListPanelObj.Get()) heroes->SetActive(false);
    SetListAlpha(1.f);
    SetNameAlpha(1.f);
    m_eState = State::MoveAnim;
}

// Drops the selection and the pending taps and parks the machine in None, where Update does
// nothing until StartMoveAnimation. Alphas stay as they are.
void DungeonManager::Reset() {
    m_pSelectDungeonItem = nullptr;
    m_eState = State::None;
    ResetAllButtons();
}

// Leaves the screen: the whole panel fades and the machine ends in End. Don't confuse it with
// State::FadeOut, which fades only the list to make room for the hero window.
void DungeonManager::FadeOut() {
    StartFade(1.f, 0.f);
    m_eState = State::ExitAnim;
}

// The fade starts at alpha 1, so this belongs in HeroListWindow, when the window is fully open.
// From here Update runs HeroListFadeOut and FadeIn and returns to Wait.
void DungeonManager::CloseHeroListWindow() {
    StartFade(1.f, 0.f);
    m_eState = State::HeroListFadeOut;
}

// Null when nothing is selected or the entry is gone. Otherwise the pointer leads into the entry
// itself, so copy what must outlive the next SetServerData.
const ServerDungeonItem* DungeonManager::GetSelectDungeonItem() const {
    const DungeonItem* entry = m_pSelectDungeonItem.Get();
    return entry ? entry->GetServerDungeonItem() : nullptr;
}

float DungeonManager::ListAlpha() const {
    const eng::ui::Panel* list = m_pScrollPanel.Get();
    return list ? list->Alpha() : 0.f;
}

// --- Choices for the entry modes ---

namespace {

// Gives the search functions plain records instead of components. A lost entry still adds a row,
// with a null record and no new mark, so that an index found here fits the same place in
// m_pDungeonList.
std::vector<StageSelect::DungeonEntry> EntriesOf(const std::vector<eng::Ref<DungeonItem>>& items) {
    std::vector<StageSelect::DungeonEntry> entries;
    entries.reserve(items.size());
    for (const auto& item : items) {
        const DungeonItem* entry = item.Get();
        entries.push_back(
            {entry ? entry->GetServerDungeonItem() : nullptr, entry && entry->IsNew()});
    }
    return entries;
}

}  // namespace

// The single range check for the searches below. With three entries 0 to 2 are accepted; -1 or 3
// returns false and leaves the earlier selection standing.
bool DungeonManager::Choose(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_pDungeonList.size()) return false;
    m_pSelectDungeonItem = m_pDungeonList[static_cast<size_t>(index)];
    return true;
}

bool DungeonManager::SetDungeonSelect(int dungeonId) {
    return Choose(StageSelect::FindDungeonEntry(EntriesOf(m_pDungeonList), dungeonId));
}

bool DungeonManager::SetNewDungeonSelect(int dungeonId, int /*stageId*/) {
    return Choose(StageSelect::FindNewDungeonEntry(EntriesOf(m_pDungeonList), dungeonId));
}

// ChooseNextDungeon only decides; this method gathers its input and carries out the result: the
// log text, the stored mark and the selection. The return value is the choice's isNext, not
// whether an entry was selected, so a caller that needs the entry must ask GetSelectDungeonItem.
bool DungeonManager::SetNextDungeonSelect(int worldId, int dungeonId, int stageId,
                                          const std::string& dataKind, bool isNextNewWorld) {
    const std::string key =
        LocalStorageKeys::GetStageClearKey(worldId, dungeonId, stageId, dataKind);
    const StageSelect::NextDungeonChoice choice =
        StageSelect::ChooseNextDungeon(EntriesOf(m_pDungeonList), dungeonId, stageId,
                                       isNextNewWorld, LocalStorage::HasKeyPlayerPrefs(key), key);
    if (!choice.log.empty()) eng::Log::Info(choice.log);
    // The stored 0 carries no meaning in this method, which tests only whether the key exists.
    // Once written, the mark makes the same stage give true for that test next time.
    if (choice.storeMark) LocalStorage::SetPlayerPrefs(key, int32_t{0});
    Choose(choice.index);
    return choice.isNext;
}

// --- Per frame ---

void DungeonManager::StartFade(float from, float to) {
    // Re-arms the shared animation, so starting a fade replaces one still running. The caller must
    // set m_eState as well, because the state decides which alpha receives the values.
    StageSelect::ArmAnimation(*m_pFadeAnim, from, to, libdef::FADE_TIME);
}

void DungeonManager::SetListAlpha(float alpha) {
    if (eng::ui::Panel* list = m_pScrollPanel.Get()) list->SetAlpha(alpha);
}

void DungeonManager::SetHeroWindowAlpha(float alpha) {
    if (eng::ui::Panel* heroes = m_pHeroListPanel.Get()) heroes->SetAlpha(alpha);
}

void DungeonManager::SetNameAlpha(float alpha) {
    if (eng::ui::Label* label = m_pLandNameLabel.Get()) label->SetAlpha(alpha);
}

void DungeonManager::ResetAllButtons() {
    for (auto& item : m_pDungeonList)
        if (DungeonItem* entry = item.Get()) {
            // Both buttons are cleared, since each keeps its own selection and one left over would
            // be read as a fresh tap in the next Wait frame.
            entry->Reset();
            entry->ResetHeroBtnSelect();
        }
}

void DungeonManager::Update() {
    if (!m_pFadeAnim) return;
    switch (m_eState) {
        case State::MoveAnim: {
            // One entry still sliding holds the machine here until a later frame. Lost entries are
            // passed over, and an empty list goes on at once.
            for (auto& item : m_pDungeonList)
                if (DungeonItem* entry = item.Get(); entry && !entry->IsWait()) return;
            SetNameAlpha(1.f);
            // The review dialog comes first. The pending reward is then held back until
            // StoreReview sees the dialog closed, so the two are not opened together.
            if (ReviewDialog* review = _reviewDialog.Get(); review && ReviewDialog::IsDue()) {
                review->Show();
                m_eState = State::StoreReview;
                break;
            }
            StageSelect::ShowPendingFirstReward(_firstRewardDialog.Get());
            m_eState = State::Wait;
            break;
        }
        case State::StoreReview:
            // A dialog lost with its scene counts as closed.
            if (ReviewDialog* review = _reviewDialog.Get(); review && !review->IsEnd()) break;
            StageSelect::ShowPendingFirstReward(_firstRewardDialog.Get());
            m_eState = State::Wait;
            break;
        case State::Wait:
            UpdateWait();
            break;
        case State::FadeOut:
            m_pFadeAnim->Process();
            SetListAlpha(m_pFadeAnim->GetNowValue());
            // The list is gone, so the hero window can take over. It is set to alpha 0 before it
            // is activated, or it could flash up at full strength. The animation that just ran
            // from 1 to 0 is then re-armed from 0 to 1 for HeroListFadeIn.
            if (m_pFadeAnim->IsEndAnimation()) {
                SetListAlpha(0.f);
                SetNameAlpha(0.f);
                SetHeroWindowAlpha(0.f);
                if (eng::GameObject* heroes = m_pHeroListPanelObj.Get()) heroes->SetActive(true);
                StartFade(0.f, 1.f);
                m_eState = State::HeroListFadeIn;
                // Each opening starts from the top of the hero list, wherever the previous one was
                // left.
                if (eng::ui::ScrollView* scroll = m_pHeroListScroll.Get()) scroll->ResetPosition();
                if (eng::GameObject* list = m_pHeroListObj.Get())
                    list->SetLocalPosition({0.f, 0.f, 0.f});
            }
            break;
        case State::HeroListFadeIn:
            m_pFadeAnim->Process();
            SetHeroWindowAlpha(m_pFadeAnim->GetNowValue());
            if (m_pFadeAnim->IsEndAnimation()) {
                // The end values are written outright, here and in the other fades, so the result
                // does not depend on the last value the animation gave.
                SetListAlpha(0.f);
                SetNameAlpha(0.f);
                SetHeroWindowAlpha(1.f);
                m_eState = State::HeroListWindow;
            }
            break;
        // Mirrors the opening: once the window is at alpha 0, the same animation is re-armed to
        // bring the list back. The window object stays active until FadeIn ends.
        case State::HeroListFadeOut:
            m_pFadeAnim->Process();
            SetHeroWindowAlpha(m_pFadeAnim->GetNowValue());
            if (m_pFadeAnim->IsEndAnimation()) {
                SetListAlpha(0.f);
                SetNameAlpha(0.f);
                SetHeroWindowAlpha(0.f);
                StartFade(0.f, 1.f);
                m_eState = State::FadeIn;
            }
            break;
        case State::FadeIn:
            m_pFadeAnim->Process();
            SetListAlpha(m_pFadeAnim->GetNowValue());
            if (m_pFadeAnim->IsEndAnimation()) {
                // The list has faded in step by step, but the land name appears only now, in one
                // go.
                SetListAlpha(1.f);
                SetNameAlpha(1.f);
                SetHeroWindowAlpha(0.f);
                if (eng::GameObject* heroes = m_pHeroListPanelObj.Get()) heroes->SetActive(false);
                // Taps that reached the entries under the window count for nothing.
                ResetAllButtons();
                m_eState = State::Wait;
            }
            break;
        case State::ExitAnim:
            m_pFadeAnim->Process();
            // Fades the outer panel, unlike the other fades, which work on the list or the hero
            // window alone. The land name is a label handed in from outside, so its alpha is set
            // separately.
            if (eng::ui::Panel* panel = m_pPanel.Get()) panel->SetAlpha(m_pFadeAnim->GetNowValue());
            if (m_pFadeAnim->IsEndAnimation()) {
                if (eng::ui::Panel* panel = m_pPanel.Get()) panel->SetAlpha(0.f);
                SetNameAlpha(0.f);
                // An entry at alpha 0 could still catch taps meant for what lies beneath it, so
                // touch goes off before End is reported.
                SetEntriesTouchable(false);
                m_eState = State::End;
            }
            break;
        // Idle states. Each is left by a call from outside: None and End by StartMoveAnimation,
        // HeroListWindow by CloseHeroListWindow.
        case State::None:
        case State::HeroListWindow:
        case State::End:
            break;
    }
}

// Reads the taps gathered by the entries' own Update. A body tap ends the loop, because the screen
// is then leaving.
void DungeonManager::UpdateWait() {
    TutorialManager* tutorial = TutorialManager::Instance();
    const bool tutorialEnded = StageSelect::TutorialEnded();
    // While the tutorial is running and ProcessMessage returns false, no entry is evaluated this
    // frame. Without a tutorial instance the loop below runs, still under the tutorial's limits.
    if (!tutorialEnded && tutorial && !tutorial->ProcessMessage()) {
        if (!m_pDungeonList.empty())
            if (DungeonItem* first = m_pDungeonList.front().Get()) {
                first->Reset();
                first->ResetHeroBtnSelect();
            }
        return;
    }
    for (size_t i = 0; i < m_pDungeonList.size(); ++i) {
        DungeonItem* entry = m_pDungeonList[i].Get();
        if (!entry) continue;
        // The hero button is tested before the body, and both are cleared. If one entry reports
        // both in a frame, the hero window wins and the dungeon is not entered.
        if (entry->IsHeroBtnSelect()) {
            entry->Reset();
            entry->ResetHeroBtnSelect();
            // During the tutorial the window stays shut.
            if (tutorialEnded) {
                StageSelect::PlaySe(SE_PUZZLE::SE_MENU_OK);
                // Filled before the fade starts, so the cells are ready when State::FadeOut
                // activates the window.
                _SetHeroList(*entry->GetServerDungeonItem());
                StartFade(1.f, 0.f);
                m_eState = State::FadeOut;
            }
            continue;
        }
        if (!entry->IsSelect()) continue;
        // During the tutorial only its pointed entry, the last one, may be chosen.
        if (!tutorialEnded && i + 1 != m_pDungeonList.size()) {
            ResetAllButtons();
            continue;
        }
        // The selection outlives the fade: the caller fetches it through GetSelectDungeonItem once
        // the panel has reached End.
        m_pSelectDungeonItem = m_pDungeonList[i];
        if (!tutorialEnded) guide_.Hide();
        ResetAllButtons();
        StageSelect::PlaySe(SE_PUZZLE::SE_MENU_OK);
        // The name vanishes at once, while the panel takes the length of the fade.
        SetNameAlpha(0.f);
        FadeOut();
        return;
    }
}

// Rebuilds the hero cells for one dungeon and leaves the window hidden. Showing it is left to the
// states FadeOut and HeroListFadeIn.
void DungeonManager::_SetHeroList(const ServerDungeonItem& item) {
    if (eng::ui::Label* num = m_pHeroNum.Get()) num->SetText(item.GetHeroNumString());
    // The old cells go together with the refs to them, so heroes of the dungeon opened before
    // cannot remain in the list.
    m_heroCells.Clear();
    m_pHeroItemList.clear();
    const auto* heroEntity = Domain::Core::GlobalData::Instance().HeroEntity();
    m_heroCells.SetTemplate(m_pHeroItemBaseObj.Get());
    m_heroCells.SetParent(m_pHeroListObj.Get());
    m_heroCells.SetNames(ui::CellNames("", 3));
    m_heroCells.SetGrid({5, {136.f, -190.f}, {-268.f, 380.f}});
    m_heroCells.SetCap(kHeroListCap);
    // A record without a herolist counts as zero heroes: the window still opens, with its number
    // label and no cells.
    const int count = item.herolist ? static_cast<int>(item.herolist->size()) : 0;
    m_heroCells.Rebuild(count, [&](eng::GameObject& cellObj, int i) {
        eng::GameObject* cell = &cellObj;
        const auto& hero = (*item.herolist)[static_cast<size_t>(i)];
        auto* sprite = StageSelect::ComponentAt<eng::ui::Sprite>(cell, "Sprite");
        auto* texture = StageSelect::ComponentAt<eng::ui::TextureWidget>(cell, "Texture");
        auto* level = StageSelect::ComponentAt<eng::ui::Label>(cell, "Level");
        auto* name = StageSelect::ComponentAt<eng::ui::Label>(cell, "Name");
        const int heroId = hero.GetHeroID();
        // A status other than 0 shows the hero's picture, level and name; 0 shows a question mark
        // and hides the details. Without a HeroEntity a known hero falls back to "Lv.1" and an
        // empty name.
        if (hero.GetStatus() != 0) {
            if (texture)
                Domain::Hero::HeroLoadTexture::Instance().LoadTextureAsync(heroId, texture, true,
                                                                           nullptr);
            // Sprite and texture share the cell and exclude each other, so each branch sets both
            // and does not rely on how the template was left.
            if (sprite) sprite->Owner().SetActive(false);
            if (texture) texture->Owner().SetActive(true);
            if (level)
                level->SetText("Lv." + std::to_string(heroEntity ? heroEntity->GetLv(heroId) : 1));
            if (name) name->SetText(heroEntity ? heroEntity->GetName(heroId) : std::string());
        } else {
            if (sprite) {
                sprite->SetSpriteName("question");
                sprite->Owner().SetActive(true);
            }
            if (texture) texture->Owner().SetActive(false);
            if (level) level->SetText("Lv.??");
            if (name) name->SetText("????");
        }
        // Comes after the sprite name is set, because the size follows from the image chosen.
        if (sprite) sprite->MakePixelPerfect();
        m_pHeroItemList.emplace_back(cell);
    });
    SetHeroWindowAlpha(0.f);
    if (eng::GameObject* heroes = m_pHeroListPanelObj.Get()) heroes->SetActive(false);
}

// Points at the last entry, the one UpdateWait accepts during the tutorial. With an empty list the
// guide gets a null target but still receives the action.
void DungeonManager::DisplayTutorialGuide(std::function<void()> action) {
    DungeonItem* last = m_pDungeonList.empty() ? nullptr : m_pDungeonList.back().Get();
    guide_.Display(last ? &last->Owner() : nullptr, std::move(action));
}

// --- The scene root's view of it ---

namespace {

// Lets the scene root use the manager through the DungeonListPanel interface. Each call asks Get()
// anew, and if the manager is gone, commands do nothing and queries answer false or null.
class DungeonListPanelImpl final
    : public StageSelect::ListPanelView<DungeonListPanel, DungeonManager> {
public:
    using ListPanelView::ListPanelView;
    void SetServerData(const API::Response::Dungeon::DungeonListApiResponse& answer,
                       bool dark) override {
        if (DungeonManager* l = Get()) l->SetServerData(answer, dark);
    }
    void SetLandName() override {
        if (DungeonManager* l = Get()) l->SetLandName();
    }
    // True in two different cases, a hero list fade or a finished exit, so a caller that must tell
    // them apart needs another query.
    bool IsBackPending() const override {
        const DungeonManager* l = Get();
        return l && (l->IsHeroListFade() || l->IsEnd());
    }
    bool IsHeroListWindow() const override {
        const DungeonManager* l = Get();
        return l && l->IsHeroListWindow();
    }
    void CloseHeroListWindow() override {
        if (DungeonManager* l = Get()) l->CloseHeroListWindow();
    }
    const ServerDungeonItem* GetSelectDungeonItem() const override {
        const DungeonManager* l = Get();
        return l ? l->GetSelectDungeonItem() : nullptr;
    }
    bool SetDungeonSelect(int dungeonId) override {
        DungeonManager* l = Get();
        return l && l->SetDungeonSelect(dungeonId);
    }
    bool SetNewDungeonSelect(int dungeonId, int stageId) override {
        DungeonManager* l = Get();
        return l && l->SetNewDungeonSelect(dungeonId, stageId);
    }
    bool SetNextDungeonSelect(int landId, int dungeonId, int stageId, const std::string& dataKind,
                              bool isNextNewWorld) override {
        DungeonManager* l = Get();
        // False can mean either that the manager is gone or that the choice was not a next
        // dungeon.
        return l && l->SetNextDungeonSelect(landId, dungeonId, stageId, dataKind, isNextNewWorld);
    }
};

}  // namespace

// The reward dialog goes before the review dialog, in the order of Initalize's last two
// parameters.
std::unique_ptr<DungeonListPanel> MakeDungeonListPanel(const StageSelectPanelContext& context) {
    return StageSelect::MakeListView<DungeonListPanelImpl, DungeonManager>(
        context, context.firstReward, context.review);
}

}  // namespace Qel
