// The animation test scenes of a debug build, reached only by starting them directly:
// "TestAnimation" replays the stone lottery's result animation with one fixed prize, over and
// over; "AnimTest" has a button for each effect animation of the game and plays the chosen
// one, hiding the one played before.
#pragma once

#ifdef QEL_DEBUG_TOOLS

#include <array>
#include <vector>

#include "api/messages/SharedRecords.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class ClipPlayer;
}
}  // namespace eng

namespace Qel {
class GoldStoneGachaAnimManager;
class MenuButton;
}  // namespace Qel

namespace Qel::Debug {

class TestAnimation final : public eng::Component {
public:
    static constexpr const char* kSceneName = "TestAnimation";
    static constexpr const char* kAnimationPath = "OverUIRoot/Camera/AnimationPanel";
    // After an "again", the animation starts over this much later.
    static constexpr float kAgainDelaySeconds = 1.f;

    // The one prize the animation shows.
    static API::ResponseParam::GetItemListClass TestItem();

    void Awake() override;
    void Start() override;

    // --- Read-outs ---
    GoldStoneGachaAnimManager* Animation() const { return _gachaAnimManager.Get(); }
    int Starts() const { return starts_; }

private:
    void StartAnimation();
    void Again();

    eng::Ref<GoldStoneGachaAnimManager> _gachaAnimManager;
    std::vector<API::ResponseParam::GetItemListClass> _itemList;
    bool detoured_ = false;
    int starts_ = 0;
};

class AnimTest final : public eng::Component {
public:
    static constexpr const char* kSceneName = "AnimTest";
    static constexpr const char* kAnimPanel = "OverUIRoot/Camera/AnimPanel";
    static constexpr const char* kBtnPanel = "OverUIRoot/Camera/BtnPanel";

    enum class State : int { None = 0, Init = 1, Update = 2, End = 3 };
    enum class AnimType : int {
        Skill = 0,
        Gacha = 1,
        Mix = 2,
        Evolution = 3,
        LoginBonus = 4,
        ResultHero = 5,
        ResultTreasure = 6,
        Mining = 7,
        BlockDel = 8,
        Max = 9
    };
    static constexpr int kCount = static_cast<int>(AnimType::Max);
    // The type's member name: its button is that name followed by "Btn".
    static const char* TypeName(AnimType type);
    // The animation object under the animation panel, and the path from it to its player.
    static const char* ObjectName(AnimType type);
    static const char* PlayerPath(AnimType type);
    // The clip each animation plays.
    static const char* ClipName(AnimType type);

    void Awake() override;
    void Update() override;

    // --- Read-outs ---
    State GetState() const { return m_eState; }
    int PrevPlay() const { return m_iPrevPlay; }
    eng::GameObject* AnimObject(AnimType type) const;
    eng::ui::ClipPlayer* Player(AnimType type) const;

private:
    void Initialize();
    void UpdateButtons();
    void Play(int index);

    State m_eState = State::None;
    std::array<eng::Ref<eng::GameObject>, kCount> m_pBtnObj;
    std::array<eng::Ref<MenuButton>, kCount> m_pBtnMng;
    std::array<eng::Ref<eng::GameObject>, kCount> m_pAnimObj;
    std::array<eng::Ref<eng::ui::ClipPlayer>, kCount> m_pAnimation;
    int m_iPrevPlay = -1;
    bool detoured_ = false;
};

void RegisterAnimationTestComponents();

}  // namespace Qel::Debug

#endif
