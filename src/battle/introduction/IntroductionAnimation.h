// The pre-battle introduction as it plays: the demon lord's loading line until the heroes'
// sheets are in, then four shutters open over the stage picture and the three heroes walk in
// one after another, stand with their job, name and start line, and walk off. Stepped by the
// scene root with the frame's milliseconds; a held touch plays it five times as fast.
#pragma once

#include <array>
#include <deque>
#include <memory>

#include "battle/heroes/HeroAnimTexture.h"
#include "engine/Ref.h"
#include "puzzle/scene/PuzzleStartTask.h"
#include "ui/anim/AnimationProc.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class TextureWidget;
class Typewriter;
}  // namespace ui
}  // namespace eng
namespace Qel {
class AnimationInfo;
class PuzzleMessage;
}  // namespace Qel
namespace Qel::Domain::Hero {
class HeroList;
}

namespace Qel::Battle {

class DungeonHeroList;
class Introduction;

class IntroductionAnimation {
public:
    // The phases of the battle's start animation, which this one steps through as well.
    using KorvidPhase = Puzzle::PuzzleStartTask::KorvidPhase;
    using enum Puzzle::PuzzleStartTask::KorvidPhase;
    enum class MaskType { Up = 0, Down = 1, Right = 2, Left = 3, Max = 4 };
    enum class MaskAnimation {
        FirstUp = 0,
        FirstDown = 1,
        SecondRight = 2,
        SecondLeft = 3,
        ThirdUp = 4,
        ThirdDown = 5,
        Max = 6
    };
    enum class MaskPhase {
        Initialize = 0,
        Opening = 1,
        RightLeft = 2,
        UpDown = 3,
        End = 4,
        Max = 5
    };
    enum class HeroPhase { None = 0, Initialize = 1, Center = 2, Gole = 3, End = 4, Max = 5 };
    enum class TextType { Job = 0, Name = 1, Comment = 2, Max = 3 };

    static constexpr int s_HeroNum = 3;
    static constexpr float m_cfStartPositionX = -480.f;
    static constexpr float m_cfStartPositionY = -123.f;
    static constexpr float m_cfEndPositionX = 300.f;
    static constexpr int kFadeMs = 500;
    static constexpr int kFastSpeed = 5;
    static constexpr int kTypeRate = 20;  // characters per second
    static constexpr int kFastTypeRate = 100;
    static constexpr const char* kPanelPath = "UI Root/Camera/Introduction";
    static constexpr const char* kHeroTemplate = "Prefab/Hero/Hero";
    static constexpr const char* kBackgroundFolder = "UI/Background/";
    // The loading lines, drawn by the game generator; the eighth of the series is not one.
    static const std::array<int, 13> kLoadingTextIds;
    // One of them by the game generator.
    static int PickLoadingTextId();

    IntroductionAnimation();
    ~IntroductionAnimation();

    void Initialize(Introduction* parent);
    void Process(float elapsedTime);

    bool Finish() const { return m_bFinish; }
    bool LoadProc() const { return m_bLoadProc; }
    bool ObjectLoading() const { return m_bObjectLoading; }
    bool HeroLoading() const { return m_bHeroLoading; }
    void SetHeroLoading(bool loading) { m_bHeroLoading = loading; }
    KorvidPhase GetPhase() const { return Phase; }
    MaskPhase Mask() const { return m_eMaskPhase; }
    HeroPhase Hero() const { return m_eHeroPhase; }
    int Index() const { return m_iIndex; }
    int LoadingTextId() const { return loadingTextId_; }
    size_t TextureListSize() const { return m_pTexList.size(); }
    // The loader's hand-over: the set joins the queue and shows on hero num, walking right.
    void AddHeroTexture(int num, std::unique_ptr<HeroAnimTexture> animTex);
    eng::GameObject* HeroObject(int i) const;
    // Whether the loader gave up on an answer that never came.
    bool IsLoadFailed() const;

private:
    void CheckAdviceWindow(float elapsedTime);
    void ProcessHero(int speed);
    void ProcessMaskPhase(int speed);
    void ProcessHeroPhase(int speed);
    void ApplyMask(MaskAnimation anim, int speed);
    void SetUpPictures(eng::GameObject* panel);
    void SetUpMasks(eng::GameObject* panel);
    void SetUpStageLabel(eng::GameObject* panel);
    void SetUpHeroes(eng::GameObject* panel);
    void PlayOn(int hero, int animType, bool loop, bool mirrored);
    eng::ui::Label* HeroLabel(TextType type) const;
    void SetCommentShown(bool shown);

    KorvidPhase Phase = PhaseStart;
    MaskPhase m_eMaskPhase = MaskPhase::Initialize;
    HeroPhase m_eHeroPhase = HeroPhase::None;
    int m_iIndex = 0;
    std::array<eng::Ref<eng::GameObject>, s_HeroNum> heroData;
    std::array<eng::Ref<eng::ui::TextureWidget>, s_HeroNum> m_UThero;
    std::array<eng::Ref<AnimationInfo>, s_HeroNum> m_CAIHero;
    Introduction* m_CiParent = nullptr;
    std::array<eng::Ref<eng::GameObject>, static_cast<size_t>(MaskType::Max)> maskData;
    std::array<std::unique_ptr<AnimationProc>, static_cast<size_t>(MaskAnimation::Max)> maskAnim;
    std::array<std::unique_ptr<AnimationProc>, s_HeroNum> moveList;
    std::array<std::unique_ptr<AnimationProc>, s_HeroNum> waitList;
    std::deque<std::unique_ptr<HeroAnimTexture>> m_pTexList;
    Domain::Hero::HeroList* m_pHeroList = nullptr;
    eng::Ref<DungeonHeroList> heroList;
    eng::Ref<eng::GameObject> heroMainObj;
    eng::Ref<PuzzleMessage> adviceWindow;
    eng::Ref<eng::ui::Label> stageLabel;
    std::array<eng::Ref<eng::ui::Label>, static_cast<size_t>(TextType::Max)> heroLabel;
    eng::Ref<eng::ui::Typewriter> typewriter;
    int loadingTextId_ = 0;
    bool m_bFinish = false;
    bool m_bObjectLoading = true;
    bool m_bHeroLoading = true;
    bool m_bLoadProc = true;
};

}  // namespace Qel::Battle
