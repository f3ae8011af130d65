/*
 * Steps the introduction as nested state machines, one call to Process at a time. Initialize finds
 * the panel's widgets, prepares the keys and asks the hero loader for sheets, which come back
 * through AddHeroTexture into a queue. Process first holds in the loading wait, then takes Phase
 * from music and fade-in to play and fade-out. During play ProcessMaskPhase opens the shutters and
 * sets off ProcessHeroPhase, which handles the heroes by m_iIndex. Movement is counted in calls,
 * not milliseconds, and phases advance when their keys end. The front of the queue must belong to
 * the hero at m_iIndex.
 */
#include "battle/introduction/IntroductionAnimation.h"

#include <algorithm>
#include <optional>

#include "battle/heroes/DungeonHero.h"
#include "battle/heroes/DungeonHeroList.h"
#include "battle/heroes/HeroEffect.h"
#include "battle/introduction/Introduction.h"
#include "core/TextID.h"
#include "core/assets/TextureLoadManager.h"
#include "core/libdef.h"
#include "core/savedata/GameSaveData.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/sound/SoundManager.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Typewriter.h"
#include "masterdata/MasterCsvHeroAnimation.h"
#include "puzzle/PuzzleStartData.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel::Battle {

namespace {
using namespace Data::Master::Csv;

// Frames at 30 per second of the shutters' and the heroes' movements.
constexpr int kFirstFrames = 7;
constexpr int kSecondFrames = 15;
constexpr int kThirdFrames = 30;
constexpr int kWalkInFrames = 30;
// At 30 frames per second a hero stands for 3.5 seconds; with a touch held, five frames pass per
// call and the stay takes 21 calls.
constexpr int kStayFrames = 105;
constexpr int kWalkOffFrames = 90;
// Added to where the hero stands, x 0. The target lies well past m_cfEndPositionX, 300, so
// ProcessHero hides him there before the 90 frames are over.
constexpr float kWalkOffDistance = 900.f;
constexpr float kAdviceInterval = 30.f;

// Suspended from the start because ProcessHero skips suspended keys; ArmIntroKeys gives them
// values and sets them running.
std::unique_ptr<AnimationProc> TwoKeys() {
    auto a = std::make_unique<AnimationProc>(2, true, false, 0);
    a->Suspend();
    return a;
}

// Keys from value over frames to target, rewound and running.
void ArmIntroKeys(AnimationProc& a, float from, int frames, float to) {
    // The span belongs to the key it starts from, so the last key gets 0. One object serves both
    // the walk-in and the walk-off, hence the rewinding before it runs again.
    a.SetFrame(0, from, frames);
    a.SetFrame(1, to, 0);
    a.SetForward();
    a.Resume();
}

// Takes single steps instead of one long one, so a held touch passes through the same frames, just
// more of them per call.
void AdvanceFrames(AnimationProc& a, int frames) {
    for (int i = 0; i < frames; ++i) a.Process();
}

}  // namespace

// The size 13 is fixed in the header, so a change to the list has to be made in both places: with
// fewer entries than the size, the rest would be 0 and PickLoadingTextId could draw one.
const std::array<int, 13> IntroductionAnimation::kLoadingTextIds = {
    static_cast<int>(TextID::ID_MAOU_LOADING_01), static_cast<int>(TextID::ID_MAOU_LOADING_02),
    static_cast<int>(TextID::ID_MAOU_LOADING_03), static_cast<int>(TextID::ID_MAOU_LOADING_04),
    static_cast<int>(TextID::ID_MAOU_LOADING_05), static_cast<int>(TextID::ID_MAOU_LOADING_06),
    static_cast<int>(TextID::ID_MAOU_LOADING_07), static_cast<int>(TextID::ID_MAOU_LOADING_09),
    static_cast<int>(TextID::ID_MAOU_LOADING_10), static_cast<int>(TextID::ID_MAOU_LOADING_11),
    static_cast<int>(TextID::ID_MAOU_LOADING_12), static_cast<int>(TextID::ID_MAOU_LOADING_1),
    static_cast<int>(TextID::ID_MAOU_LOADING_2)};

int IntroductionAnimation::PickLoadingTextId() {
    // The cast comes before the remainder, so even a negative draw gives an index from 0 to 12. A
    // draw of 27 gives 27 % 13 = 1, the second line.
    return kLoadingTextIds[static_cast<size_t>(libdef::g_random.GetI()) % kLoadingTextIds.size()];
}

IntroductionAnimation::IntroductionAnimation() = default;
IntroductionAnimation::~IntroductionAnimation() = default;

// The order matters. SetUpMasks and SetUpHeroes create the keys that Process later dereferences
// without a check, and the loader is asked last because SetUpHeroes empties the texture queue and
// finds the widgets that AddHeroTexture writes to.
void IntroductionAnimation::Initialize(Introduction* parent) {
    eng::Assets::UnloadUnusedAssets();
    m_CiParent = parent;
    auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
    m_pHeroList = heroes ? heroes->GetHeroList() : nullptr;
    eng::GameObject* panel = eng::GameObject::FindByPath(kPanelPath);
    if (!panel) {
        eng::Log::Error(std::string("IntroductionAnimation: no panel ") + kPanelPath);
        // Finishing at once keeps Process out: on this path the key arrays are still null.
        m_bFinish = true;
        return;
    }

    loadingTextId_ = PickLoadingTextId();
    if (eng::GameObject* advice = panel->Find("AdviceWindow"))
        adviceWindow = advice->GetComponent<PuzzleMessage>();
    if (PuzzleMessage* advice = adviceWindow.Get()) {
        advice->Initialize(PuzzleMessage::WindowTypeResult);
        advice->BeginMessage(Screen::Text(loadingTextId_), PuzzleMessage::FaceTypeMaou1, false,
                             kAdviceInterval, false);
        // Stays set through the loading wait; CheckAdviceWindow clears it when the wait ends.
        advice->Fixed = true;
        advice->Owner().SetActive(true);
    }

    SetUpPictures(panel);
    SetUpMasks(panel);
    SetUpStageLabel(panel);
    SetUpHeroes(panel);

    // A missing loader is logged and setup goes on. The loading wait then still lasts until
    // SetHeroLoading(false) is called.
    eng::GameObject* loaderObj = eng::GameObject::FindByPath("DungeonHeroObj");
    heroList = loaderObj ? loaderObj->GetComponent<DungeonHeroList>() : nullptr;
    if (DungeonHeroList* loader = heroList.Get())
        loader->CreateIntroHero(this, s_HeroNum);
    else
        eng::Log::Error("IntroductionAnimation: no hero loader DungeonHeroObj");

    Phase = PhaseStart;
    m_bObjectLoading = false;
    m_bLoadProc = true;
}

void IntroductionAnimation::SetUpPictures(eng::GameObject* panel) {
    // The first pair is named unevenly: demoBack1 goes with a plain demoFront. Numbers 2 to 4
    // appear in both names, so 3 loads demoBack3 and demoFront3; other values, such as 0 or 7,
    // fall back to the first pair, as does a missing GlobalVariable.
    const int bg = GlobalVariable::Instance() ? GlobalVariable::Instance()->GetPuzzleBG() : 1;
    std::string back = "demoBack1";
    std::string front = "demoFront";
    if (bg >= 2 && bg <= 4) {
        back = "demoBack" + std::to_string(bg);
        front = "demoFront" + std::to_string(bg);
    }
    if (eng::GameObject* obj = panel->Find("demoBack"))
        if (auto* texture = obj->GetComponent<eng::ui::TextureWidget>()) {
            texture->SetTexture(eng::Assets::LoadTexture(kBackgroundFolder + back));
            texture->MakePixelPerfect();
        }
    if (eng::GameObject* obj = panel->Find("DemoMask/demoFront"))
        if (auto* texture = obj->GetComponent<eng::ui::TextureWidget>())
            texture->SetTexture(eng::Assets::LoadTexture(kBackgroundFolder + front));
    if (eng::GameObject* effect = panel->Find("Effect")) effect->SetActive(false);
}

// Six animations drive four shutters: up and down move twice, right and left once. Each movement
// starts where the one before left its shutter, so nothing jumps between phases. With h = 640 the
// upper one goes from 320 to 321 and later to 640; with w = 960 the right one goes from 480 to
// 960.
void IntroductionAnimation::SetUpMasks(eng::GameObject* panel) {
    // The child's number is the MaskType value, so Mask0 to Mask3 have to be up, down, right and
    // left in the scene.
    eng::GameObject* holder = panel->Find("MaskObj");
    for (size_t i = 0; i < maskData.size(); ++i)
        maskData[i] = holder ? holder->Find("Mask" + std::to_string(i)) : nullptr;
    for (auto& a : maskAnim) a = TwoKeys();
    // The first shutter's size stands for all four. Without it w and h are 0, yet the keys keep
    // their frame counts and the phases still pass.
    eng::GameObject* first = maskData[0].Get();
    auto* size = first ? first->GetComponent<eng::ui::Widget>() : nullptr;
    const float w = size ? size->Width() : 0.f;
    const float h = size ? size->Height() : 0.f;
    // Sets one axis and keeps the other as the scene has it.
    auto place = [&](MaskType type, bool vertical, float value) {
        if (eng::GameObject* m = maskData[static_cast<size_t>(type)].Get()) {
            eng::Vec3 p = m->LocalPosition();
            (vertical ? p.y : p.x) = value;
            m->SetLocalPosition(p);
        }
    };
    place(MaskType::Up, true, h / 2);
    place(MaskType::Down, true, -h / 2);
    place(MaskType::Right, false, w / 2);
    place(MaskType::Left, false, -w / 2);
    auto keys = [&](MaskAnimation anim, float from, float to, int frames) {
        AnimationProc& a = *maskAnim[static_cast<size_t>(anim)];
        a.SetFrame(0, from, frames);
        a.SetFrame(1, to, 0);
        a.SetForward();
        // Left suspended; ProcessMaskPhase resumes a pair when its turn comes.
        a.Suspend();
    };
    keys(MaskAnimation::FirstUp, h / 2, h / 2 + 1, kFirstFrames);
    keys(MaskAnimation::FirstDown, -h / 2, -(h / 2 + 1), kFirstFrames);
    keys(MaskAnimation::SecondRight, w / 2, w, kSecondFrames);
    keys(MaskAnimation::SecondLeft, -w / 2, -w, kSecondFrames);
    keys(MaskAnimation::ThirdUp, h / 2 + 1, h, kThirdFrames);
    keys(MaskAnimation::ThirdDown, -(h / 2 + 1), -h, kThirdFrames);
    m_eMaskPhase = MaskPhase::Initialize;
}

void IntroductionAnimation::SetUpStageLabel(eng::GameObject* panel) {
    eng::GameObject* obj = panel->Find("StageLabel");
    stageLabel = obj ? obj->GetComponent<eng::ui::Label>() : nullptr;
    eng::ui::Label* label = stageLabel.Get();
    if (!label) return;
    label->SetText(m_pHeroList ? m_pHeroList->GetStageLabel() : std::string());
    // The plate is as wide as the longer name plus two characters: names of 6 and 10 characters at
    // font size 24 give 24 * (10 + 2) = 288. Its height is kept.
    const size_t longest = std::max(eng::PrintedCharCount(PuzzleStartData::s_dungeonName),
                                    eng::PrintedCharCount(PuzzleStartData::s_stageName));
    if (eng::GameObject* bg = obj->Find("BG"))
        if (auto* widget = bg->GetComponent<eng::ui::Widget>())
            widget->SetSize(static_cast<float>(label->FontSize()) * static_cast<float>(longest + 2),
                            widget->Height());
}

// Builds all three slots even when the hero list is shorter. A slot beyond GetNum() gets no glow,
// is not handed to the list and later walks in with empty texts.
void IntroductionAnimation::SetUpHeroes(eng::GameObject* panel) {
    using Domain::Hero::HeroRarityType;
    m_pTexList.clear();
    m_eHeroPhase = HeroPhase::None;
    heroMainObj = panel->Find("HeroMain");
    eng::GameObject* holder = heroMainObj.Get();
    if (holder) holder->SetLocalScale({1, 1, 1});
    eng::GameObject* effectsObj = holder ? holder->Find("HeroEffects") : nullptr;
    HeroEffect* effects = effectsObj ? effectsObj->GetComponent<HeroEffect>() : nullptr;
    if (effects) effects->Initialize();
    for (int i = 0; i < s_HeroNum; ++i) {
        const auto at = static_cast<size_t>(i);
        // Made before the template is instantiated, so a slot without a hero object still has
        // keys. ProcessHero and ProcessHeroPhase dereference them for such a slot too, and its
        // turn then passes by timing alone.
        moveList[at] = TwoKeys();
        waitList[at] = TwoKeys();
        eng::GameObject* hero = eng::Instantiate(kHeroTemplate, holder);
        if (!hero) {
            eng::Log::Error(std::string("IntroductionAnimation: no hero template ") +
                            kHeroTemplate);
            continue;
        }
        hero->SetName("Hero" + std::to_string(i));
        hero->SetLocalPosition({m_cfStartPositionX, m_cfStartPositionY, 0});
        hero->SetLocalScale({1, 1, 1});
        m_CAIHero[at] = hero->GetComponent<AnimationInfo>();
        m_UThero[at] = hero->GetComponent<eng::ui::TextureWidget>();
        const bool known = m_pHeroList && i < m_pHeroList->GetNum();
        if (known && effects) {
            const eng::ui::TextureWidget* figure = m_UThero[at].Get();
            effects->ShowRareGlow(*hero, m_pHeroList->GetRarityType(i),
                                  figure ? std::optional<float>(figure->Depth()) : std::nullopt);
        }
        // Hidden until HeroPhase::Initialize brings him on.
        hero->SetActive(false);
        if (known) m_pHeroList->SetHeroObj(i, hero);
        heroData[at] = hero;
    }
    // Same order as TextType, because HeroLabel indexes the array with the enum's value.
    const char* names[] = {"BojLabel", "NameLabel", "CommentLabel"};
    for (size_t t = 0; t < heroLabel.size(); ++t) {
        eng::GameObject* obj = panel->Find(names[t]);
        heroLabel[t] = obj ? obj->GetComponent<eng::ui::Label>() : nullptr;
        if (eng::ui::Label* label = heroLabel[t].Get()) label->SetText("");
    }
    if (eng::ui::Label* comment = HeroLabel(TextType::Comment))
        typewriter = comment->GetComponent<eng::ui::Typewriter>();
    SetCommentShown(false);
}

// A set is queued even when num is out of range: no hero shows it on arrival, but it still takes
// its place in the queue. PlayOn reads the front without knowing num, so the sets have to arrive
// in hero order.
void IntroductionAnimation::AddHeroTexture(int num, std::unique_ptr<HeroAnimTexture> animTex) {
    if (!animTex) return;
    // Taken before the move and still valid after it, since moving the unique_ptr leaves the set
    // itself where it is.
    HeroAnimTexture& set = *animTex;
    m_pTexList.push_back(std::move(animTex));
    if (num >= 0 && num < s_HeroNum) {
        const auto at = static_cast<size_t>(num);
        if (auto* texture = m_UThero[at].Get()) texture->SetTexture(set.AnimeTex());
        // Looping and mirrored, the same flags that the walk-off passes to PlayOn.
        if (AnimationInfo* anim = m_CAIHero[at].Get())
            anim->ChangeTextureNoDirect(
                true, true, true, set.GetTexCount(), set.GetAnimSpeed(), set.GetTerritorySize(),
                set.GetHVNum(), true, m_UThero[at].Get(), set.GetStartPos().x, set.GetStartPos().y);
    }
}

eng::GameObject* IntroductionAnimation::HeroObject(int i) const {
    return i >= 0 && i < s_HeroNum ? heroData[static_cast<size_t>(i)].Get() : nullptr;
}

// Also false when no loader was found. Process does not look at this, so whoever steps the
// animation has to ask.
bool IntroductionAnimation::IsLoadFailed() const {
    const DungeonHeroList* loader = heroList.Get();
    return loader && loader->IsLoadFailed();
}

eng::ui::Label* IntroductionAnimation::HeroLabel(TextType type) const {
    return heroLabel[static_cast<size_t>(type)].Get();
}

void IntroductionAnimation::SetCommentShown(bool shown) {
    eng::ui::Label* comment = HeroLabel(TextType::Comment);
    if (comment) comment->SetEnabled(shown);
    // Shown: typed from the first character; hidden: the typing is finished.
    if (eng::ui::Typewriter* typing = typewriter.Get()) {
        if (shown)
            typing->ResetToBeginning();
        else
            typing->Finish();
    }
}

// The window is stepped before it is asked, so the answer is this call's. The wait ends once
// objects and heroes are loaded and the line is out, or at once after loading if there is no
// window; Process then goes on into Phase in the same call.
void IntroductionAnimation::CheckAdviceWindow(float elapsedTime) {
    PuzzleMessage* advice = adviceWindow.Get();
    if (advice) advice->Process(elapsedTime);
    const bool lineShown = !advice || advice->IsMessageWait();
    if (m_bObjectLoading || m_bHeroLoading || !lineShown) return;
    m_bLoadProc = false;
    if (advice) {
        advice->EndMessage();
        advice->Fixed = false;
    }
}

void IntroductionAnimation::Process(float elapsedTime) {
    if (m_bFinish) return;
    if (m_bLoadProc) {
        CheckAdviceWindow(elapsedTime);
        if (m_bLoadProc) return;
    }
    // Holding speeds up keys, sprites and typing but not the fades, which are asked for with
    // kFadeMs either way.
    const bool held = Introduction::IsTouchScreen(TouchState::Begin) ||
                      Introduction::IsTouchScreen(TouchState::Moved);
    const int speed = held ? kFastSpeed : 1;
    // Runs before the phases, so keys armed by ProcessHeroPhase take their first step in the next
    // call. It also runs during the fade-out, while the last hero is still walking off.
    ProcessHero(speed);
    FadeTask* fade = FadeTask::Instance();
    switch (Phase) {
        case PhaseStart: {
            if (SoundManager* sound = SoundManager::Instance())
                sound->PlayBGM(BGM_LIST::START, SoundManager::JINGLE_START_NORMAL, true, false,
                               0.f);
            GameSaveData* save = GameSaveData::Instance();
            TextureLoadManager* textures = TextureLoadManager::Instance();
            // Hands over the ids of the monsters equipped at block levels 0 to 4. Without save
            // data or the manager this is skipped and the introduction plays on.
            if (save && textures) {
                auto id = [save](int level) {
                    return save->GetMonsterIDFromEquippedMonsterBlockLevel(level);
                };
                textures->MonsterLoadInit(id(0), id(1), id(2), id(3), id(4), true);
            }
            Phase = PhaseFadeIn;
            if (fade) fade->fadein(kFadeMs, nullptr);
            break;
        }
        case PhaseFadeIn:
            if (!fade || fade->isShow()) Phase = PhaseProc;
            break;
        case PhaseProc:
            // Goes before ProcessHeroPhase: when the side shutters finish, this sets
            // HeroPhase::Initialize and the first hero is armed in the same call.
            ProcessMaskPhase(speed);
            if (eng::ui::Typewriter* typing = typewriter.Get())
                typing->charsPerSecond = held ? kFastTypeRate : kTypeRate;
            ProcessHeroPhase(speed);
            break;
        case PhaseFadeOut:
            if (!fade || fade->isHide()) {
                Phase = PhaseFinish;
                if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(3.f);
                // From the next call on Process returns at its first line, so the PhaseFinish case
                // has no work to do.
                m_bFinish = true;
            }
            break;
        case PhaseFinish:
            break;
    }
}

// Goes through all slots, not just m_iIndex, because one hero walks off while the next walks in.
void IntroductionAnimation::ProcessHero(int speed) {
    for (size_t i = 0; i < heroData.size(); ++i) {
        if (AnimationInfo* anim = m_CAIHero[i].Get()) anim->m_iSpeedRate = speed;
        AnimationProc& move = *moveList[i];
        if (!move.IsSuspend() && !move.IsEndAnimation()) {
            AdvanceFrames(move, speed);
            if (eng::GameObject* hero = heroData[i].Get()) {
                eng::Vec3 p = hero->LocalPosition();
                p.x = move.GetNowValue();
                hero->SetLocalPosition(p);
                // The walk-in ends at x 0, so this is reached in the walk-off. Suspending the keys
                // keeps the hidden hero from being moved any further.
                if (p.x >= m_cfEndPositionX) {
                    move.Suspend();
                    hero->SetActive(false);
                }
            }
        }
        // A plain timer: its values from 0 to 1 are not used, ProcessHeroPhase just asks whether
        // it has ended.
        AnimationProc& wait = *waitList[i];
        if (!wait.IsSuspend() && !wait.IsEndAnimation()) AdvanceFrames(wait, speed);
    }
}

// FirstUp and ThirdUp both move the upper shutter on y, while SecondRight moves the right one on
// x. The keys advance even when the shutter object is missing, so the phase can still end.
void IntroductionAnimation::ApplyMask(MaskAnimation anim, int speed) {
    AnimationProc& a = *maskAnim[static_cast<size_t>(anim)];
    AdvanceFrames(a, speed);
    const bool vertical = anim == MaskAnimation::FirstUp || anim == MaskAnimation::FirstDown ||
                          anim == MaskAnimation::ThirdUp || anim == MaskAnimation::ThirdDown;
    const bool up = anim == MaskAnimation::FirstUp || anim == MaskAnimation::ThirdUp;
    const bool down = anim == MaskAnimation::FirstDown || anim == MaskAnimation::ThirdDown;
    const MaskType type = up                                   ? MaskType::Up
                          : down                               ? MaskType::Down
                          : anim == MaskAnimation::SecondRight ? MaskType::Right
                                                               : MaskType::Left;
    if (eng::GameObject* m = maskData[static_cast<size_t>(type)].Get()) {
        eng::Vec3 p = m->LocalPosition();
        (vertical ? p.y : p.x) = a.GetNowValue();
        m->SetLocalPosition(p);
    }
}

void IntroductionAnimation::ProcessMaskPhase(int speed) {
    // Steps both shutters and returns true in the call where both have ended. They are suspended
    // then, and the caller moves to the next phase.
    auto pair = [this, speed](MaskAnimation a, MaskAnimation b) {
        ApplyMask(a, speed);
        ApplyMask(b, speed);
        AnimationProc& x = *maskAnim[static_cast<size_t>(a)];
        AnimationProc& y = *maskAnim[static_cast<size_t>(b)];
        if (!x.IsEndAnimation() || !y.IsEndAnimation()) return false;
        x.Suspend();
        y.Suspend();
        return true;
    };
    auto resume = [this](MaskAnimation a, MaskAnimation b) {
        maskAnim[static_cast<size_t>(a)]->Resume();
        maskAnim[static_cast<size_t>(b)]->Resume();
    };
    switch (m_eMaskPhase) {
        case MaskPhase::Initialize:
            resume(MaskAnimation::FirstUp, MaskAnimation::FirstDown);
            m_eMaskPhase = MaskPhase::Opening;
            [[fallthrough]];  // the first movement starts in the same frame
        case MaskPhase::Opening:
            if (!pair(MaskAnimation::FirstUp, MaskAnimation::FirstDown)) break;
            // The resumed pair starts moving in the next call. The three movements take 7 + 15 +
            // 30 = 52 frames, about 1.7 seconds.
            resume(MaskAnimation::SecondRight, MaskAnimation::SecondLeft);
            m_eMaskPhase = MaskPhase::RightLeft;
            break;
        case MaskPhase::RightLeft:
            if (!pair(MaskAnimation::SecondRight, MaskAnimation::SecondLeft)) break;
            resume(MaskAnimation::ThirdUp, MaskAnimation::ThirdDown);
            m_eMaskPhase = MaskPhase::UpDown;
            // The first hero walks in while the top and bottom shutters open.
            m_eHeroPhase = HeroPhase::Initialize;
            break;
        case MaskPhase::UpDown:
            if (pair(MaskAnimation::ThirdUp, MaskAnimation::ThirdDown))
                m_eMaskPhase = MaskPhase::End;
            break;
        default:
            break;
    }
}

// The sheets come from the front of the queue, whichever hero is passed. With an empty queue he
// keeps the picture he has.
void IntroductionAnimation::PlayOn(int hero, int animType, bool loop, bool mirrored) {
    if (m_pTexList.empty()) return;
    HeroAnimTexture& set = *m_pTexList.front();
    // Has to come first: the texture, counts and start position read below are those of the
    // animation chosen here.
    set.ChangeData(animType, HeroStateMax);
    const auto at = static_cast<size_t>(hero);
    eng::ui::TextureWidget* texture = m_UThero[at].Get();
    if (texture) texture->SetTexture(set.AnimeTex());
    if (AnimationInfo* anim = m_CAIHero[at].Get())
        anim->ChangeTextureNoDirect(true, loop, mirrored, set.GetTexCount(), set.GetAnimSpeed(),
                                    set.GetTerritorySize(), set.GetHVNum(), true, texture,
                                    set.GetStartPos().x, set.GetStartPos().y);
}

// Takes the hero at m_iIndex through walking in, standing and walking off. The speed is unused
// because ProcessHero has already advanced the keys; here their ends are tested.
void IntroductionAnimation::ProcessHeroPhase(int /*speed*/) {
    const auto at = static_cast<size_t>(m_iIndex);
    eng::GameObject* hero = heroData[at].Get();
    AnimationProc& move = *moveList[at];
    AnimationProc& wait = *waitList[at];
    switch (m_eHeroPhase) {
        case HeroPhase::Initialize: {
            const float x = hero ? hero->LocalPosition().x : m_cfStartPositionX;
            if (hero) hero->SetActive(true);
            // From the -480 that SetUpHeroes gave him to 0 in 30 frames, an average of 16 units a
            // frame.
            ArmIntroKeys(move, x, kWalkInFrames, 0.f);
            const bool known = m_pHeroList && m_iIndex < m_pHeroList->GetNum();
            if (eng::ui::Label* job = HeroLabel(TextType::Job))
                job->SetText(known ? m_pHeroList->GetJob(m_iIndex) : std::string());
            // Reads as the name, a full-width space and, for level 12, "Lv.12".
            if (eng::ui::Label* name = HeroLabel(TextType::Name))
                name->SetText(known ? m_pHeroList->GetName(m_iIndex) + "\u3000Lv." +
                                          std::to_string(m_pHeroList->GetLevel(m_iIndex))
                                    : std::string());
            if (eng::ui::Label* comment = HeroLabel(TextType::Comment)) {
                comment->SetText("\u300c" +
                                 (known ? m_pHeroList->GetMsgStart(m_iIndex) : std::string()) +
                                 "\u300d");
                eng::Vec3 p = comment->Owner().LocalPosition();
                // Done after SetText, since the width has to be that of the new text. The integer
                // halving keeps x whole: a width of 301 gives -150.
                p.x = -static_cast<float>(static_cast<int>(comment->PrintedWidth()) / 2);
                comment->Owner().SetLocalPosition(p);
                // Hidden until he stands; typed out from then on.
                if (eng::ui::Typewriter* typing = typewriter.Get()) typing->Finish();
            }
            m_eHeroPhase = HeroPhase::Center;
            break;
        }
        case HeroPhase::Center:
            // The keys end even without a hero object, so a missing hero cannot hold up the turn.
            if (!move.IsEndAnimation()) break;
            move.Suspend();
            ArmIntroKeys(wait, 0.f, kStayFrames, 1.f);
            PlayOn(m_iIndex, HeroAnimationWin, false, false);
            SetCommentShown(true);
            m_eHeroPhase = HeroPhase::Gole;
            break;
        case HeroPhase::Gole: {
            if (!wait.IsEndAnimation()) break;
            wait.Suspend();
            const float x = hero ? hero->LocalPosition().x : 0.f;
            ArmIntroKeys(move, x, kWalkOffFrames, x + kWalkOffDistance);
            // The walk has to be chosen before the pop: PlayOn reads the front set, and popping
            // destroys it and brings the next hero's set forward.
            PlayOn(m_iIndex, HeroAnimationWalkHorz, true, true);
            if (!m_pTexList.empty()) m_pTexList.pop_front();
            SetCommentShown(false);
            if (m_iIndex + 1 < s_HeroNum) {
                ++m_iIndex;
                // The next hero walks in while this one walks off.
                m_eHeroPhase = HeroPhase::Initialize;
                // Goes one level deep, as the Initialize case does not call on. The hero, move and
                // wait of this call still belong to the hero walking off.
                ProcessHeroPhase(0);
            } else {
                m_eHeroPhase = HeroPhase::End;
                Phase = PhaseFadeOut;
                if (FadeTask* fade = FadeTask::Instance()) fade->fadeout(kFadeMs, nullptr);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace Qel::Battle
