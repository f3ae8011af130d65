/*
 * Drives a one-scene viewer as a state machine stepped by Update: the scene is set up, fades in,
 * loads one hero, then waits while his captions loop. ChangeHero is the way into each load. It
 * puts the state back to Download, and UpdateDownload returns it to Wait over several frames, with
 * help from a coroutine. The coroutine and UpdateDownload share loading_ and loaded_, so the order
 * in which those two are set matters. Buttons and the menu bar are read in Wait, and a menu choice
 * leads through FadeOut to End.
 */
#include "debug/HeroTelopViewer.h"

#ifdef QEL_DEBUG_TOOLS

#include <fmt/format.h>

#include "battle/heroes/DungeonHero.h"
#include "battle/heroes/DungeonHeroList.h"
#include "battle/heroes/DungeonMessage.h"
#include "battle/heroes/HeroAnimTexture.h"
#include "core/assets/TextureLoadManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "debug/ViewerCommon.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "masterdata/MasterCsvHeroAnimation.h"
#include "title_home/title/TitleScene.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleButton.h"

namespace Qel::Debug {

namespace {
constexpr const char* kTelopCamera = "UI Root/Camera";
// Names, texts and m_pButtonList all run in the order of Button, because UpdateButtons casts the
// list index straight to a Button. A new button needs its entry at the same place in each.
constexpr const char* kTelopButtonNames[] = {"Zako",  "Rare",   "SRare",   "Boss", "Left",
                                             "Right", "Left10", "Right10", "Play"};
constexpr const char* kTelopButtonTexts[] = {"雑魚", "レア", "Sレア", "ボス", "-1",
                                             "+1",   "-10",  "+10",   "再生"};

// Looked up afresh at each use rather than kept. It is null while GlobalData holds no hero entity,
// so callers check before reading.
Domain::Hero::HeroList* Roster() {
    auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
    return heroes ? heroes->GetHeroList() : nullptr;
}
}  // namespace

// The values do not follow the button order: Zako, Rare, SRare, Boss give 0, 2, 3, 1, so a
// button's index cannot stand in for its rarity. UpdateButtons takes the empty result to mean a
// paging button.
std::optional<int> HeroTelopViewer::RarityOf(Button button) {
    switch (button) {
        case Button::Zako:
            return 0;  // Normal
        case Button::Rare:
            return 2;  // SuperRare
        case Button::SRare:
            return 3;  // UltraRare
        case Button::Boss:
            return 1;  // Rare
        default:
            return std::nullopt;
    }
}

// An overshoot is not carried round; it lands on the far end. With first 101 and count 50 the ids
// are 101 to 150: 105 with step -10 gives 95 and so 150, and 148 with step 10 gives 158 and so
// 101.
int HeroTelopViewer::Step(int id, int step, int first, int count) {
    const int next = id + step;
    if (next < first) return first + count - 1;
    if (next >= first + count) return first;
    return next;
}

// The index is the caption's place in the texts array of StartCaptions, so the two tables must
// keep the same order: 1 is the GetMsgDead text in red, 7 the GetMsgPoison text in purple. Any
// index outside the table gives white.
eng::Color HeroTelopViewer::CaptionColor(int panel) {
    static constexpr eng::Color kColors[kCaptionCount] = {
        {1.f, 1.f, 1.f, 1.f},   {1.f, 0.125f, 0.125f, 1.f}, {1.f, 1.f, 0.f, 1.f},
        {1.f, 1.f, 1.f, 1.f},   {1.f, 1.f, 1.f, 1.f},       {1.f, 0.922f, 0.016f, 1.f},
        {1.f, 0.6f, 0.6f, 1.f}, {0.6f, 0.3f, 0.6f, 1.f}};
    return panel >= 0 && panel < kCaptionCount ? kColors[panel] : eng::Color{1.f, 1.f, 1.f, 1.f};
}

HeroTelopViewer::HeroTelopViewer() = default;
// Defined here and not in the header, where the types held by unique_ptr are only declared;
// destroying them needs their full definitions.
HeroTelopViewer::~HeroTelopViewer() = default;

// Also null before Initialize has filled the array. The viewer keeps ownership of the panel.
const Battle::DungeonMessage* HeroTelopViewer::Panel(int i) const {
    return i >= 0 && i < kPanelCount ? m_pMsgPanel[static_cast<size_t>(i)].get() : nullptr;
}

void HeroTelopViewer::Awake() {
    // Once this is true, Update returns at once and Initialize never runs, as nothing sets the
    // flag back.
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
}

void HeroTelopViewer::Initialize() {
    if (InputManager* input = InputManager::Instance()) input->Initialize();
    eng::GameObject* camera = TitleScene::FindPath(kTelopCamera);
    m_pMenuInfoMng = InitViewerMenuBar(camera, nullptr);
    BindViewerButtons(camera, m_pButtonList, kTelopButtonNames, kTelopButtonTexts);
    m_pCharaName = TitleScene::ComponentAt<eng::ui::Label>(camera, "NameLabel");
    m_pPanelObj = eng::Ref<eng::GameObject>(camera ? camera->Find("Panel") : nullptr);
    for (int i = 0; i < kPanelCount; ++i) {
        eng::GameObject* obj =
            m_pPanelObj ? eng::Instantiate(kPanelTemplate, m_pPanelObj.Get()) : nullptr;
        if (obj) {
            obj->SetName(fmt::format("{:03}", i));
            // Panels go down in steps of 100: panel 0 at 350, panel 1 at 250, panel 9 at -550.
            obj->SetLocalPosition({0.f, PanelY(i), 0.f});
            obj->SetLocalScale({1.f, 1.f, 1.f});
        }
        // Made for the viewer: shown even with the heroes' voices off.
        m_pMsgPanel[static_cast<size_t>(i)] = std::make_unique<Battle::DungeonMessage>(obj, true);
    }
    loader_ =
        eng::Ref<Battle::DungeonHeroList>(gameObject()->AddComponent<Battle::DungeonHeroList>());
    m_bPlay = true;
    if (FadeTask* fade = FadeTask::Instance()) {
        fade->Initialize(kTelopCamera);
        fade->fadein(kFadeMs, nullptr);
    }
    m_eState = State::FadeIn;
}

// Runs for the first hero after the fade-in and again for each button that picks another. The
// buttons go off here and come back on in UpdateDownload.
void HeroTelopViewer::ChangeHero() {
    ReleaseViewerTextures();
    for (auto& panel : m_pMsgPanel)
        if (panel) panel->Stop();
    if (eng::ui::Label* label = m_pCharaName.Get()) label->SetText("Loading...");
    EnableViewerButtons(m_pButtonList, false);
    if (Domain::Hero::HeroList* roster = Roster())
        roster->CreateHeroList(_heroRarityType, m_iCharaIndex, true);
    if (TextureLoadManager* textures = TextureLoadManager::Instance())
        textures->HeroLoadInit(1, false);
    // Puts UpdateDownload back to its first phase, waiting for the texture manager.
    m_iLoadIndex = 0;
    m_eState = State::Download;
}

// Called once a frame, and the order of the tests makes the phases: a running load blocks
// everything, a finished one is taken over, and otherwise m_iLoadIndex goes from 0 to 1 before the
// next load starts.
void HeroTelopViewer::UpdateDownload() {
    if (loading_) return;  // the sheets are on their way; nothing else meanwhile
    if (loaded_) {
        // The move destroys the previous hero's set. The panels are handed a plain pointer while
        // m_pHeroTex keeps ownership, so they must get the new one right after.
        m_pHeroTex = std::move(loaded_);
        m_pHeroTex->ChangeData(Data::Master::Csv::HeroAnimationStop, Battle::HeroStateStop);
        for (auto& panel : m_pMsgPanel)
            if (panel) panel->SetIcon(m_pHeroTex.get());
        StartCaptions();
        m_eState = State::Wait;
        return;
    }
    TextureLoadManager* textures = TextureLoadManager::Instance();
    FadeTask* fade = FadeTask::Instance();
    // The loader idle, then one frame more.
    if (m_iLoadIndex == 0) {
        // Without a manager there is nothing to wait for, so the phase moves on. The return below
        // puts the next phase in a later frame.
        if (!textures || textures->IsLoadAsync()) m_iLoadIndex = 1;
        if (fade) fade->UpdateShowIcon();
        return;
    }
    if (fade) fade->DisableWaitSprite(0);
    Domain::Hero::HeroList* roster = Roster();
    if (roster) roster->CreateHeroList(_heroRarityType, m_iCharaIndex, true);
    // Presses still wait for the sheets, since UpdateButtons runs only in Wait.
    EnableViewerButtons(m_pButtonList, true);
    m_iLoadIndex = 0;
    // The current hero is read at entry 0 of the list just built. An empty list gives an empty
    // name, so hero 12 would show as "12 : ".
    const std::string name = roster && roster->GetNum() > 0 ? roster->GetName(0) : std::string();
    if (eng::ui::Label* label = m_pCharaName.Get())
        label->SetText(std::to_string(m_iCharaIndex) + " : " + name);
    eng::Log::Info(fmt::format("HeroTelopViewer: {} : {}", m_iCharaIndex, name));
    // Set before the routine starts: if it were set afterwards, a routine that finished at once
    // would leave it true and UpdateDownload would return early for good.
    loading_ = true;
    // The lambda captures nothing and takes its values as parameters, because parameters are
    // copied into the coroutine frame while captures would die with the temporary lambda at the
    // first suspension.
    StartRoutine([](HeroTelopViewer* self, eng::Ref<Battle::DungeonHeroList> loader,
                    int heroId) -> eng::Routine {
        std::unique_ptr<Battle::HeroAnimTexture> set;
        if (Battle::DungeonHeroList* l = loader.Get()) {
            eng::Routine load =
                l->LoadHeroSheetSet(heroId, Data::Master::Csv::HeroAnimationMax, set);
            co_await std::move(load);
        }
        // A hero whose sheets never came still shows his captions, without an icon.
        self->loaded_ = set ? std::move(set) : nullptr;
        self->loading_ = false;
        // With no sheets the routine must leave Download itself. Otherwise UpdateDownload would
        // find neither loading_ nor loaded_ set and begin the same load again.
        if (!self->loaded_) {
            self->StartCaptions();
            self->m_eState = State::Wait;
        }
    }(this, loader_, m_iCharaIndex));
}

// Starts all the captions together, both for a new hero and for each repeat. With an empty roster
// the panels stay as they are.
void HeroTelopViewer::StartCaptions() {
    Domain::Hero::HeroList* roster = Roster();
    if (!roster || roster->GetNum() == 0) return;
    const std::string texts[kCaptionCount] = {roster->GetMsgStart(0), roster->GetMsgDead(0),
                                              roster->GetMsgFind(0),  roster->GetMsgSkill(0),
                                              roster->GetMsgWait(0),  roster->GetMsgPalsy(0),
                                              roster->GetMsgSleep(0), roster->GetMsgPoison(0)};
    // Fills the first eight of the ten panels; the last two are never begun.
    for (int i = 0; i < kCaptionCount; ++i)
        if (auto& panel = m_pMsgPanel[static_cast<size_t>(i)])
            panel->Begin(texts[i], -2, CaptionColor(i), true);
}

// Pausing simply stops passing time to the panels, so the captions go on from the same point
// afterwards.
void HeroTelopViewer::UpdateCaptions() {
    if (!m_bPlay) return;
    // Panels count in milliseconds: a frame of 0.02 s passes 20.
    const float elapsed = eng::Time::DeltaTime() * 1000.f;
    bool ended = false;
    for (auto& panel : m_pMsgPanel) {
        if (!panel || !panel->IsProcess()) continue;
        panel->Update(elapsed);
        // Notes only a caption that ends in this very frame; one that was already idle is skipped
        // above and cannot cause a restart.
        ended = ended || !panel->IsProcess();
    }
    // The first caption to end restarts all of them, so the shortest sets the length of the loop.
    // Done after the loop so that no panel is begun while others still wait for this frame's time.
    if (ended) StartCaptions();
}

void HeroTelopViewer::UpdateButtons() {
    Domain::Hero::HeroList* roster = Roster();
    for (int i = 0; i < static_cast<int>(Button::Max); ++i) {
        PuzzleButton* button = m_pButtonList[i].Get();
        if (!button || button->Process() != ButtonState::ButtonStateOK) continue;
        button->Reset();
        const auto which = static_cast<Button>(i);
        if (which == Button::Play) {
            m_bPlay = !m_bPlay;
            button->SetIconName(m_bPlay ? "debugicon_06" : "debugicon_03");
            // Icon and text show the present state, not what the next press will do; this agrees
            // with the 再生 the button starts with.
            button->SetText(m_bPlay ? "再生" : "停止");
            // Play changes no hero, so the remaining buttons are still looked at. Any other
            // accepted press ends the method, because ChangeHero has left Wait.
            continue;
        }
        if (std::optional<int> rarity = RarityOf(which)) {
            // Pressing the current rarity keeps the hero on show instead of jumping back to the
            // first id.
            if (*rarity == _heroRarityType) continue;
            _heroRarityType = *rarity;
            m_iCharaIndex = Domain::Hero::HeroList::GetHeroIndex(*rarity);
        } else {
            // Rarity buttons and Play are dealt with above, so the last branch can only be
            // Right10.
            const int step = which == Button::Left     ? -1
                             : which == Button::Left10 ? -10
                             : which == Button::Right  ? 1
                                                       : 10;
            m_iCharaIndex =
                Step(m_iCharaIndex, step, Domain::Hero::HeroList::GetHeroIndex(_heroRarityType),
                     roster ? roster->GetHeroNum(_heroRarityType) : 0);
        }
        ChangeHero();
        return;
    }
}

void HeroTelopViewer::UpdateMenuBar() {
    // The choice is kept in m_eEndType until the fade is over, when End hands it to LeaveViewer.
    if (TakeViewerMenuChoice(m_pMenuInfoMng.Get(), kFadeMs, m_eEndType)) m_eState = State::FadeOut;
}

void HeroTelopViewer::Update() {
    if (detoured_) return;
    FadeTask* fade = FadeTask::Instance();
    switch (m_eState) {
        case State::None:
            Initialize();
            break;
        case State::FadeIn:
            // A missing fade task counts as a finished fade, here and in FadeOut, so the viewer
            // does not hang without one.
            if (!fade || fade->isShow()) ChangeHero();
            break;
        case State::Download:
            UpdateDownload();
            break;
        case State::Wait:
            UpdateCaptions();
            UpdateButtons();
            // A button may just have moved the state to Download. Taking a menu choice then would
            // overwrite that with FadeOut in the same frame.
            if (m_eState == State::Wait) UpdateMenuBar();
            break;
        case State::FadeOut:
            if (!fade || fade->isHide()) m_eState = State::End;
            break;
        case State::End:
            ReleaseViewerTextures();
            LeaveViewer(m_eEndType);
            // Keeps later updates from releasing the textures and leaving a second time.
            detoured_ = true;  // the scene is on its way out
            break;
        case State::Error:
        case State::Max:
            break;
    }
}

}  // namespace Qel::Debug

#endif
