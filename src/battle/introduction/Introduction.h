// The root of the scene "Introduction", between the party choice and the battle: it
// prepares the fade, the touch icon and the text table, runs the introduction's animation
// while the heroes' sheets load, and then loads "Puzzle" with the same start data. A load
// that never answered ends it with the load error and the way back to the map.
#pragma once

#include <memory>

#include "core/scenes/InputManager.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"

namespace Qel {
class PuzzleMessage;
}

namespace Qel::Battle {

class IntroductionAnimation;

class Introduction : public eng::Component {
public:
    enum IntroductionPhase { Initialize = 0, Loading = 1, Introduction_ = 2, Finish = 3 };
    static constexpr const char* kSceneName = "Introduction";
    static constexpr const char* kNextScene = "Puzzle";
    static constexpr const char* kLoadErrorCode = "0001";
    static constexpr const char* kErrorExitScene = "WorldMapNew";

    Introduction();
    ~Introduction() override;

    static bool IsTouchScreen(TouchState stat);

    IntroductionPhase Phase() const { return phase; }
    IntroductionAnimation* Animation() const { return m_pIntroductionData.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void InitializeScene();
    void LoadingScene();
    // The loaders gave up: the error once, then the map when it is closed.
    void LeaveAfterLoadError();

    std::unique_ptr<IntroductionAnimation> m_pIntroductionData;
    IntroductionPhase phase = Initialize;
    bool detoured_ = false;
    bool loadErrorShown_ = false;
    bool left_ = false;
};

}  // namespace Qel::Battle
