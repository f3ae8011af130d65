/*
 * Fills one row of a stage list from server data, then runs its slide-in, press handling and click
 * flash. Initialize has to come first, as it finds the child widgets and creates the animations;
 * SetData then paints the row and SetMove starts the slide. Update carries the slide from interval
 * to move to waiting and steps presses only while waiting, but steps the flash in every state. The
 * owning list learns of a click by polling the button state.
 */
#include "stage_select/StageItem.h"

#include <array>
#include <utility>

#include "core/ConvertClass.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/images/HeroLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvPuzzleDailyStage.h"
#include "masterdata/MasterCsvPuzzleStage.h"
#include "stage_select/StageSelectShared.h"
#include "stage_select/WorldMapItem.h"
#include "title_home/home/FirstReward.h"
#include "ui/Color32.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

using Pair = std::pair<Color32, Color32>;
// The first colour of a pair tints the even windows, the second the odd ones. Alpha 153 of 255 is
// 60 percent opacity.
constexpr Pair kNormal{{160, 65, 105, 153}, {195, 110, 155, 153}};
constexpr Pair kDark{{105, 60, 160, 153}, {135, 100, 200, 153}};
// Monday to Sunday.
constexpr std::array<Pair, 7> kDays = {{
    {{160, 65, 95, 153}, {205, 95, 130, 153}},
    {{215, 100, 65, 153}, {230, 130, 100, 153}},
    {{70, 90, 170, 153}, {90, 140, 210, 153}},
    {{65, 160, 50, 153}, {125, 210, 90, 153}},
    {{200, 170, 50, 153}, {230, 215, 60, 153}},
    {{140, 80, 210, 153}, {180, 120, 220, 153}},
    {{180, 120, 60, 153}, {240, 170, 90, 153}},
}};
constexpr Color32 kStageWhite{255, 255, 255, 255};
// On a click the flash grows from 1 to 1.25 while its alpha falls from 0.5 to 0, both armed with
// the same 5 frames.
constexpr float kFlashScale = 1.25f;
constexpr float kFlashAlpha = 0.5f;
constexpr int kFlashFrames = 5;

void Show(eng::Component* c, bool on) {
    if (c) c->Owner().SetActive(on);
}

}  // namespace

// Defined here rather than in the header because the unique_ptr members need the full
// AnimationProc type, which the header only declares.
StageItem::StageItem() = default;
StageItem::~StageItem() = default;

std::string StageItem::RankSprite(const std::string& rank) {
    static constexpr std::pair<const char*, const char*> kRanks[] = {
        {"SS", "clearrank_ss"}, {"S", "clearrank_s"}, {"A", "clearrank_a"},
        {"B", "clearrank_b"},   {"C", "clearrank_c"}, {"D", "clearrank_d"},
    };
    // The match is exact and case-sensitive: "S" gives "clearrank_s", while "s" or an empty rank
    // falls through to "clearrank_none".
    for (const auto& [text, sprite] : kRanks)
        if (rank == text) return sprite;
    return "clearrank_none";
}

void StageItem::Initialize() {
    eng::GameObject& self = Owner();
    if (InputManager* input = InputManager::Instance()) input->Initialize();
    m_pFlash = StageSelect::ComponentAt<eng::ui::Sprite>(&self, "Flash");
    m_pNewIcon = self.Find("NewIcon");
    m_pFirstReward = StageSelect::ComponentAt<FirstReward>(&self, "FirstReward");
    m_pNameLabel = StageSelect::ComponentAt<eng::ui::Label>(&self, "NameLabel");
    m_pPickSprite = StageSelect::ComponentAt<eng::ui::Sprite>(&self, "PickSprite");
    m_pPickLabel = StageSelect::ComponentAt<eng::ui::Label>(&self, "PickLabel");
    m_pQuestionSprite = StageSelect::ComponentAt<eng::ui::Sprite>(&self, "QuestionSprite");
    m_pQuestionTexture = StageSelect::ComponentAt<eng::ui::TextureWidget>(&self, "QuestionTexture");
    m_pQuestionLabel = StageSelect::ComponentAt<eng::ui::Label>(&self, "QuestionLabel");
    m_pClearSprite = StageSelect::ComponentAt<eng::ui::Sprite>(&self, "ClearSprite");
    for (int i = 0; i < kWindows; ++i)
        m_pWindowList[i] =
            StageSelect::ComponentAt<eng::ui::Sprite>(&self, "Window" + std::to_string(i));
    m_pScaleAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    m_pAlphaAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    StageSelect::ArmAnimation(*m_pScaleAnim, 1.f, kFlashScale, kFlashFrames);
    StageSelect::ArmAnimation(*m_pAlphaAnim, kFlashAlpha, 0.f, kFlashFrames);
    // Both animations are armed but held, and OnClick resets and resumes them.
    m_pScaleAnim->Suspend();
    m_pAlphaAnim->Suspend();
    // ProcessFlash does nothing while the flash object is inactive, so hiding it also stops the
    // stepping.
    Show(m_pFlash.Get(), false);
    m_bDown = false;
    // Update, SetMove and the animation part of OnClick test this flag before they touch what was
    // set up above.
    m_bInitialize = true;
}

void StageItem::SetData(int landId, int dungeonId, const ServerStageItem& stage, bool hardMode,
                        DailyType dailyType, int eventId) {
    // The row keeps its own copy of the stage. It has to be stored before SetBoss, which reads the
    // stage id and hero list from it.
    m_pServerStageItem = stage;
    GlobalVariable* global = GlobalVariable::Instance();
    if (eng::ui::Sprite* pick = m_pPickSprite.Get())
        if (global && global->GetLoginUserInfo())
            pick->SetSpriteName(global->GetLoginUserInfo()->GetPickSmallIcon());
    if (eng::ui::Label* name = m_pNameLabel.Get())
        name->SetText(GlobalVariable::ConvertBase64ToString(stage.stagename));
    if (eng::ui::Label* pick = m_pPickLabel.Get()) pick->SetText("×" + stage.cost.value_or(""));
    // Placeholder for an unmet boss. SetBoss overwrites it when the boss is known, so this line
    // must run before that call.
    if (eng::ui::Label* level = m_pQuestionLabel.Get()) level->SetText("Lv.??");
    SetBoss(landId, dungeonId, dailyType, eventId);

    if (eng::ui::Sprite* rank = m_pClearSprite.Get()) {
        rank->SetSpriteName(RankSprite(stage.clearrank.value_or("")));
        rank->MakePixelPerfect();
    }
    if (eng::GameObject* icon = m_pNewIcon.Get()) icon->SetActive(stage.IsNewFlag());
    if (FirstReward* reward = m_pFirstReward.Get())
        reward->SetFirstReward(eventId, landId, dungeonId, StageSelect::IdOf(stage.stageid),
                               stage.IsClear(), static_cast<int>(dailyType));

    // A day kind of 1 to 7 overrides the mode colours, even in hard mode: day 3 takes kDays[2],
    // which starts with 70, 90, 170. Day 0 keeps the normal or dark pair, and any other value
    // turns the windows white.
    Pair colours = hardMode ? kDark : kNormal;
    const int day = static_cast<int>(dailyType);
    if (day >= 1 && day <= 7)
        colours = kDays[static_cast<size_t>(day - 1)];
    else if (day != 0)
        colours = {kStageWhite, kStageWhite};
    for (int i = 0; i < kWindows; ++i)
        if (eng::ui::Sprite* window = m_pWindowList[i].Get())
            window->SetColor((i % 2 == 0 ? colours.first : colours.second).ToColor());
}

// The event id takes part only in the daily lookup. A table that is not available gives the same
// empty result as a missing row.
std::optional<int> StageItem::GetBossHeroId(DailyType dailyType, int eventId, int landId,
                                            int dungeonId, int stageId) {
    auto& tables = Data::Master::Csv::MasterCsvManager::Instance();
    if (dailyType != DailyType::None) {
        if (auto daily = tables.MasterCsvPuzzleDailyStage())
            if (const auto* row = daily->Find(eventId, landId, dungeonId, stageId))
                return row->bossHeroId;
    } else if (auto campaign = tables.MasterCsvPuzzleStage()) {
        if (const auto* row = campaign->Find(landId, dungeonId, stageId)) return row->bossHeroId;
    }
    return std::nullopt;
}

void StageItem::SetBoss(int landId, int dungeonId, DailyType dailyType, int eventId) {
    const std::optional<int> boss = GetBossHeroId(dailyType, eventId, landId, dungeonId,
                                                  StageSelect::IdOf(m_pServerStageItem.stageid));
    const int bossId = boss.value_or(0);
    // Kept apart from bossId because an absent boss becomes 0 there, and that 0 must not be
    // matched against the hero list.
    const bool found = boss.has_value();
    // A stage the tables lack has no known boss.
    m_bBossKnown = false;
    // The boss counts as known only if the stage's hero list holds its id with a non-zero status.
    // With boss 120, an entry for 120 at status 0 still leaves the question mark.
    if (found && m_pServerStageItem.herolist)
        for (const auto& hero : *m_pServerStageItem.herolist)
            if (hero.GetHeroId() == bossId && hero.GetStatus() != 0) m_bBossKnown = true;
    // The question mark and the portrait share one role, so exactly one of them is asked to show.
    Show(m_pQuestionSprite.Get(), !m_bBossKnown);
    Show(m_pQuestionTexture.Get(), m_bBossKnown);
    if (!m_bBossKnown) return;
    if (eng::ui::TextureWidget* picture = m_pQuestionTexture.Get()) {
        picture->SetTexture(Domain::Hero::HeroLoadTexture::Instance().LoadTexture(bossId));
        picture->MakePixelPerfect();
    }
    const auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
    // Without hero data the level reads "Lv.1".
    if (eng::ui::Label* level = m_pQuestionLabel.Get())
        level->SetText("Lv." + std::to_string(heroes ? heroes->GetLv(bossId) : 1));
}

// Starts the wait before the slide. Update handles one state per call, so even an interval of 0
// takes at least two updates to get back to Wait, and IsWait stays false until then.
void StageItem::SetMove(int intervalFrame) {
    if (!m_bInitialize) return;
    slide_.Start(Owner(), intervalFrame);
    m_eState = State::IntervalAnim;
}

std::string StageItem::GetStageName() const {
    const eng::ui::Label* name = m_pNameLabel.Get();
    return name ? name->Text() : std::string();
}

// The cost arrives as text and is converted by the same helper as the ids.
int StageItem::GetPickNum() const {
    return StageSelect::IdOf(m_pServerStageItem.cost);
}

eng::ui::Sprite* StageItem::Window(int i) const {
    return i >= 0 && i < kWindows ? m_pWindowList[i].Get() : nullptr;
}

void StageItem::OnPress(bool pressed) {
    if (pressed) m_eButtonState = ButtonState::ButtonStateDown;
}

void StageItem::OnClick() {
    // This is the state IsSelect looks for. It stays set until a Reset, a deselect or the press
    // stepping changes it.
    m_eButtonState = ButtonState::ButtonStateOK;
    if (!m_bInitialize) return;
    // Rewinding both animations lets a second click during a flash start it again from the
    // beginning.
    for (AnimationProc* anim : {m_pScaleAnim.get(), m_pAlphaAnim.get()}) {
        anim->Reset();
        anim->Resume();
    }
    if (eng::ui::Sprite* flash = m_pFlash.Get()) {
        flash->Owner().SetActive(true);
        // The start values are written at once, since ProcessFlash sets scale and alpha only after
        // its next step.
        flash->Owner().SetLocalScale({1.f, 1.f, 1.f});
        flash->SetAlpha(kFlashAlpha);
    }
}

// Only losing the selection matters here; gaining it leaves the button state alone.
void StageItem::OnSelect(bool selected) {
    if (!selected) m_eButtonState = ButtonState::ButtonStateFree;
}

void StageItem::ProcessFlash() {
    eng::ui::Sprite* flash = m_pFlash.Get();
    if (!flash || !flash->Owner().ActiveSelf()) return;
    if (m_pScaleAnim->IsEndAnimation() && m_pAlphaAnim->IsEndAnimation()) return;
    m_pScaleAnim->Process();
    m_pAlphaAnim->Process();
    const float scale = m_pScaleAnim->GetNowValue();
    flash->Owner().SetLocalScale({scale, scale, scale});
    flash->SetAlpha(m_pAlphaAnim->GetNowValue());
    // The flash goes off as soon as either animation ends, and stays off until the next click.
    if (m_pScaleAnim->IsEndAnimation() || m_pAlphaAnim->IsEndAnimation())
        flash->Owner().SetActive(false);
}

void StageItem::Update() {
    if (!m_bInitialize) return;
    switch (m_eState) {
        case State::MoveAnim:
            if (slide_.StepMove(Owner())) m_eState = State::Wait;
            break;
        case State::IntervalAnim:
            if (slide_.StepInterval()) m_eState = State::MoveAnim;
            break;
        case State::Wait:
            StageSelect::StepPress(m_eButtonState, m_bDown);
            break;
        case State::End:
            break;
    }
    ProcessFlash();
}

}  // namespace Qel
