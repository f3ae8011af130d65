/*
 * Carries the shared side of a battle: it gathers the interface parts, steps board, advice window
 * and effects, and keeps the score. The registry handed to Setup feeds Initialize, which makes the
 * advice window, and _Loading, which fills the label and button references, makes logos, skills
 * and combo labels and relies on InitStage for the board. After that UpdateBase drives one step at
 * a time, while DrawEffects and the Begin methods work on the effects made in loading. Panels,
 * labels and effects are held as references that may be empty, so a battle without a registry
 * still runs, with those parts left out.
 */
#include "puzzle/board/PuzzleMain.h"

#include <algorithm>
#include <array>

#include "core/notifications/AppLogManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ProcessState.h"
#include "engine/ui/Assets.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/effects/PuzzleEffectManager.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/ui/PuzzlePassiveSkillUI.h"
#include "ui/TutorialManager.h"

namespace Qel::Puzzle {

namespace {
constexpr const char* kAdviceWindowTemplate = "Prefab/UI/AdviceWindow";
constexpr float kLogoScaleOffset = 4.f;

// A clone of the scene's effect template; a bare object where the scene has none (a board
// built in a test), so the battle's timing runs the same without the pictures.
template <class T>
T* MakeEffect(EffectType type) {
    auto* manager = eng::FindObjectOfType<PuzzleEffectManager>();
    eng::GameObject* obj = manager ? manager->GetEffect(type) : nullptr;
    if (!obj) obj = eng::GameObject::Create(PuzzleEffectManager::GroupOf(type));
    // The component is added to the bare object, and also to a template clone that comes without
    // one.
    T* effect = obj->GetComponent<T>();
    return effect ? effect : obj->AddComponent<T>();
}
}  // namespace

namespace {
// A static inside the function is built on first use, so code that runs during static
// initialisation elsewhere can reach it in any order.
std::function<void()>& GameStartListener() {
    static std::function<void()> listener;
    return listener;
}
// Part of eng::ResetProcessState: the game-start listener.
[[maybe_unused]] const bool kPuzzleMainReset =
    eng::AddProcessReset("PuzzleMain game start", [] { GameStartListener() = nullptr; });
}  // namespace

void PuzzleMain::SetGameStartListener(std::function<void()> listener) {
    // There is one listener for the process: a new one replaces the last, and an empty function
    // switches the call off.
    GameStartListener() = std::move(listener);
}

void PuzzleMain::NotifyGameStart() {
    // The flag belongs to this battle while the listener is shared, so the next battle object
    // reports again. It is set before the call, so a listener that leads back here is not called
    // twice.
    if (_gameStarted) return;
    _gameStarted = true;
    if (GameStartListener()) GameStartListener()();
}

PuzzleMain::PuzzleMain() {
    // The member is static, so making a battle resets it for the whole process.
    isMirror = false;
}

PuzzleMain::~PuzzleMain() = default;

// The registry is kept as a plain pointer and not owned, so it must outlive the battle's use of
// it. With null, the fever reference stays as it was; while that is empty, IsFever answers false.
void PuzzleMain::Setup(PuzzleSerializeFieldManager* serializeFieldManager) {
    _puzzleSerializeFieldManager = serializeFieldManager;
    if (serializeFieldManager) _feverManager = serializeFieldManager->GetFeverManager();
}

void PuzzleMain::Initialize() {
    eng::Assets::UnloadUnusedAssets();
    _isPause = _isGamePause = _isSkill = false;
    eng::GameObject* parent =
        _puzzleSerializeFieldManager ? _puzzleSerializeFieldManager->GetUiBasePanelObj() : nullptr;
    // If no window can be made, _messageWindow stays as it was. While it is empty, UpdateBase
    // still steps the board but does not enable it.
    if (eng::GameObject* advice = eng::Instantiate(kAdviceWindowTemplate, parent)) {
        advice->SetName("AdviceWindow");
        advice->SetLocalPosition({0, 0, 0});
        advice->SetLocalScale({1, 1, 1});
        _messageWindow = advice->GetComponent<PuzzleMessage>();
    }
    if (PuzzleMessage* window = _messageWindow.Get()) {
        window->Initialize(PuzzleMessage::WindowTypeGame);
        window->EndMessage();
    }
    if (_puzzleSerializeFieldManager) {
        if (eng::GameObject* background = _puzzleSerializeFieldManager->GetBackgroundObj())
            background->SetActive(true);
    }
    _score = 0;
    if (AppLogManager* log = AppLogManager::Instance())
        log->SendChangeScene(AppLogScreenType::Puzzle);
    _isFinish = false;
}

void PuzzleMain::_Loading() {
    // This must come first: the subclass builds the board here, and the combo label edges at the
    // end of this method are read from that board's columns.
    InitStage(kBoardX, kBoardY);
    _pauseAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    _pauseSpriteAnim = std::make_unique<AnimationProc>(3, true, true, 0);
    // Each row points at the member it fills, so one loop builds all four logos; they differ only
    // in sprite and scale.
    const struct {
        eng::Ref<PuzzleLogoEffect>* logo;
        const char* sprite;
        float scale;
    } logos[] = {{&_startEffect, "logo_start", 1.5f},
                 {&_strikeEffect, "logo_herodie", 1.f},
                 {&_clearEffect, "logo_stageclear", 1.3f},
                 {&_gameOverEffect, "logo_gameover", 1.f}};
    for (const auto& l : logos) {
        PuzzleLogoEffect* logo = MakeEffect<PuzzleLogoEffect>(EffectType::LogoEffect);
        logo->X = kLogoX;
        logo->Y = kLogoY;
        logo->Z = 0.f;
        logo->Initialize(l.sprite);
        logo->ScaleX = logo->ScaleY = l.scale;
        logo->ScaleOffsetX = logo->ScaleOffsetY = kLogoScaleOffset;
        *l.logo = logo;
    }

    PuzzleSerializeFieldManager* registry = _puzzleSerializeFieldManager;
    // Each panel may be missing. Its references then stay empty, and the code that uses them tests
    // for that.
    if (PuzzleInfomation* info = registry ? registry->GetInfomation() : nullptr) {
        _infomationObject = info->gameObject();
        _dungeonNameLabel = info->dungeonNameLabel;
        _stageNameLabel = info->stageNameLabel;
        _timeLabel = info->timeLabel;
        _scoreLabel = info->scoreLabel;
        _hiScoreLabel = info->hiScoreLabel;
        _heroLabel = info->heroLabel;
        _preventLabel = info->preventLabel;
        _pauseButton = info->pauseButton;
        if (info->fpsLabel) info->fpsLabel->gameObject()->SetActive(false);
    }
    if (PuzzlePausePanel* pause = registry ? registry->GetPausePanel() : nullptr) {
        _pausePanel = pause->panel;
        _pauseSprite = pause->titleSprite;
        _titleButton = pause->yesButton;
        _backButton = pause->noButton;
        _debugMenuButton = pause->debugButton;
    }
    for (auto* button :
         {_pauseButton.Get(), _titleButton.Get(), _backButton.Get(), _debugMenuButton.Get()})
        if (button) button->Init(true);
    if (PuzzlePausePanel* pause = registry ? registry->GetPausePanel() : nullptr) {
        // The pause's buttons say what they do in words; the button's arrow icon would sit
        // on the text.
        for (auto [button, text] : {std::pair{_titleButton.Get(), &pause->yesText},
                                    std::pair{_backButton.Get(), &pause->noText}}) {
            if (!button) continue;
            button->SetText(*text);
            if (eng::GameObject* icon = button->gameObject()->Find("Sprite"))
                icon->SetActive(false);
        }
    }
    // The pause panel is hidden by transparency, not by switching its object off as is done for
    // the debug button.
    if (_pausePanel) _pausePanel->alpha = 0.f;
    if (_debugMenuButton) _debugMenuButton->gameObject()->SetActive(false);
    TutorialManager* tutorial = TutorialManager::Instance();
    // A missing tutorial manager counts as a tutorial that has not ended, so the button is hidden
    // in that case too.
    if (_pauseButton && !(tutorial && tutorial->IsEndMainTutorial()))
        _pauseButton->gameObject()->SetActive(false);

    // Written once here; AddScore refreshes only the label of the running score.
    SetLabel(_hiScoreLabel, std::to_string(PuzzleStartData::s_HiScore));

    if (PuzzleSkillIconPanel* skills = registry ? registry->GetSkillIconPanel() : nullptr)
        _skillIconPanel = skills->gameObject();
    _puzzleSkill = std::make_unique<PuzzleSkill>();
    // The skill object gets the battle and the registry before the three refreshes, which run on
    // that set-up object.
    _puzzleSkill->Initialize(this, registry);
    _puzzleSkill->RefleshSkillCount();
    _puzzleSkill->RefleshSkillGuage();
    _puzzleSkill->RefleshSkillBtnActive();
    if (registry) passiveSkillUI = registry->GetPuzzlePassiveSkillUI();
    if (passiveSkillUI) passiveSkillUI->Initialize();

    // The labels' limits lie half a block outside the first and last columns. Without a board both
    // are 0.
    const float half = PuzzleBase::kBlockSize / 2;
    const float left = _puzzleBase ? _puzzleBase->ColumnX(0) - half : 0.f;
    const float right = _puzzleBase ? _puzzleBase->ColumnX(PuzzleBase::kWidth - 1) + half : 0.f;
    // Emptying the list first keeps the pool at kComboLabelNum entries if loading runs again.
    _comboEffects.clear();
    for (int i = 0; i < kComboLabelNum; ++i) {
        ComboLabelEffect* label = MakeEffect<ComboLabelEffect>(EffectType::ComboLabel);
        label->Initialize(left, right);
        _comboEffects.emplace_back(label);
    }
}

void PuzzleMain::UpdateBase(float elapsed) {
    if (_puzzleBase) {
        // The window's state is read before the window is stepped below, so a message that ends in
        // this step frees the board in the next one. This method only ever enables the board;
        // disabling it is left to other code.
        if (_messageWindow && _messageWindow->GetState() == MessageWindow::MessageStateNone)
            _puzzleBase->SetEnable(true);
        _puzzleBase->Update(elapsed, false);
    }
    if (_messageWindow) _messageWindow->Process(elapsed);
    ProcessEffects();
}

void PuzzleMain::InitStage(float /*x*/, float /*y*/) {}

// The effects are handed 0 and not the elapsed time, so they cannot take their pace from this
// argument.
void PuzzleMain::ProcessEffects() {
    for (auto* logo : {&_startEffect, &_clearEffect, &_gameOverEffect, &_strikeEffect})
        if (PuzzleLogoEffect* l = logo->Get()) l->Process(0.f);
    for (auto& label : _comboEffects)
        if (label) label->Process(0.f);
}

void PuzzleMain::DrawEffects(bool logos) {
    for (auto& label : _comboEffects)
        if (label) label->Draw();
    // With logos false only the combo labels are drawn, which lets a caller leave the logos out.
    if (!logos) return;
    for (auto* logo : {&_startEffect, &_clearEffect, &_gameOverEffect, &_strikeEffect})
        if (PuzzleLogoEffect* l = logo->Get()) l->Draw();
}

void PuzzleMain::PromoteSurvivors(const std::vector<PuzzleBlock*>& changeList) {
    for (PuzzleBlock* block : changeList) {
        if (!block || !block->ChangeHigherType(0)) continue;
        block->setStat(BlockStatNone);
        // The old mark is cleared before CalcNutrient runs, so that call starts from an unmarked
        // block of the new level.
        block->setIsNutrient(false);
        block->CalcNutrient();
    }
}

void PuzzleMain::BeginComboEffect(const PuzzleBlock& block, int num, eng::Vec2 min, eng::Vec2 max,
                                  int delay) {
    // All 20 showing: this combo number is not shown.
    auto free = std::find_if(
        _comboEffects.begin(), _comboEffects.end(),
        [](const eng::Ref<ComboLabelEffect>& label) { return label && !label->IsDraw; });
    // The first idle label in the pool is used again; nothing is allocated during play. Empty
    // references are passed over by the search.
    if (free != _comboEffects.end()) (*free)->Begin(block, num, min, max, delay);
}

void PuzzleMain::BeginStartLogo(int interval, bool fadeOut, bool autoFade) {
    if (_startEffect) _startEffect->Begin(interval, fadeOut, autoFade);
}

void PuzzleMain::StopStartLogo() {
    if (_startEffect) _startEffect->Stop();
}

// This logo and the two below first stop the start logo, even when their own effect is missing, so
// it does not stay up beside them. They do not stop one another.
void PuzzleMain::BeginClearLogo(int interval, bool fadeOut, bool autoFade) {
    StopStartLogo();
    if (_clearEffect) _clearEffect->Begin(interval, fadeOut, autoFade);
}

void PuzzleMain::BeginGameOverLogo(int interval, bool fadeOut, bool autoFade) {
    StopStartLogo();
    if (_gameOverEffect) _gameOverEffect->Begin(interval, fadeOut, autoFade);
}

void PuzzleMain::BeginStrikeLogo(int interval, bool fadeOut, bool autoFade) {
    StopStartLogo();
    if (_strikeEffect) _strikeEffect->Begin(interval, fadeOut, autoFade);
}

void PuzzleMain::AddScore(uint32_t points) {
    // The sum is taken in 64 bits because a large points value could wrap 32 bits and slip under
    // the cap: 9,999,999 + 4,290,000,000 would become 5,032,703. Here 9,999,990 + 50 gives
    // 10,000,040 and is held at 9,999,999.
    const uint64_t sum = static_cast<uint64_t>(_score) + points;
    _score = static_cast<uint32_t>(std::min<uint64_t>(sum, kScoreMax));
    SetLabel(_scoreLabel, std::to_string(_score));
}

// Outside fever the factor is the combo count itself, capped at 10. In fever counts 1 to 8 index
// the table and 9 or more give 50, so a combo of 3 is worth 3 outside fever and 12 in it.
int PuzzleMain::ComboBonusFactor(int comboCount, bool fever) {
    if (!fever) return std::min(comboCount, 10);
    static constexpr std::array<int, 8> kFeverFactor{6, 9, 12, 15, 20, 25, 30, 40};
    return comboCount >= 1 && comboCount <= 8 ? kFeverFactor[static_cast<size_t>(comboCount - 1)]
                                              : 50;
}

void PuzzleMain::AddScoreComboBonus(int comboCount, int monsterCount) {
    // Stops a negative count from turning into a huge unsigned score in the cast below. Four
    // monsters at combo 3 add 4 x 3 = 12 points, or 4 x 12 = 48 in fever.
    if (monsterCount <= 0) return;
    AddScore(static_cast<uint32_t>(monsterCount * ComboBonusFactor(comboCount, IsFever())));
}

PuzzleFeverManager* PuzzleMain::FeverManager() const {
    return _feverManager.Get();
}

bool PuzzleMain::IsFever() const {
    return _feverManager && _feverManager->IsFever();
}

int PuzzleMain::GetTimeScore(float ms) {
    struct Band {
        float below;
        int score;
    };
    // The bands must stay in rising order, since the first one that fits wins. The limits are
    // exclusive: 2999 ms earns 10000, 3000 ms earns 8000, and 60000 ms or more earns nothing.
    static constexpr std::array<Band, 6> kBands{
        {{3000, 10000}, {10000, 8000}, {15000, 5000}, {30000, 3000}, {45000, 2000}, {60000, 1000}}};
    for (const Band& band : kBands)
        if (ms < band.below) return band.score;
    return 0;
}

int PuzzleMain::GetPowerBonus(int rank, int dungeonNo, bool /*gameOver*/) {
    static constexpr std::array<int, 7> kBase{0, 100, 200, 300, 350, 400, 450};  // Z, D..SS
    static constexpr std::array<float, 8> kDungeonFactor{0.6f, 1.2f, 1.4f, 1.8f,
                                                         2.6f, 3.0f, 3.2f, 3.4f};
    // A rank outside 0 to 6 has a base of 0 and so earns no bonus.
    const int base =
        rank >= 0 && rank < static_cast<int>(kBase.size()) ? kBase[static_cast<size_t>(rank)] : 0;
    // A dungeon number outside 0 to 7 leaves the base unscaled, so rank 4 gives 350.
    if (dungeonNo < 0 || dungeonNo >= static_cast<int>(kDungeonFactor.size())) return base;
    // Single precision on purpose: 350 x 2.6f falls just short of 910.
    const float product = static_cast<float>(base) * kDungeonFactor[static_cast<size_t>(dungeonNo)];
    // The cast drops the fraction and does not round, so rank 4 in dungeon 4 (350 x 2.6f) pays
    // 909. Rounding or double arithmetic could change such results.
    return static_cast<int>(product);
}

// An empty reference is skipped, so callers need not check whether the information panel was
// there.
void PuzzleMain::SetLabel(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace Qel::Puzzle
