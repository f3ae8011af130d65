// The result of a stone lottery draw in three stages on the result panel: a hero digs and
// every prize comes up as a capsule (4 and 5 stars with a chance flourish first), then each
// prize is revealed by the player's taps, then all prizes are shown with OK and Again. A
// StateGraph on the panel draws the scenes from its clips; the manager drives it by named
// triggers and one bool and follows it by the name of its current state. The back key is
// off from the start until the final screen, where it presses OK.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "api/messages/SharedRecords.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class StateGraph;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel {

class MonsterStarView;

enum class GoldStoneGachaAnimState : int {
    MiningLoopStart = 0,
    MiningLoop = 1,
    Chance01Wait = 2,
    Chance02Wait = 3,
    Chance01Open = 4,
    Chance02Open = 5,
    MiningLoopEnd = 6,
    RarityBranchPoint = 7,
    Rarity01PushWait = 8,
    Rarity02PushWait = 9,
    Rarity03PushWait = 10,
    Rarity01Opening = 11,
    Rarity02Opening = 12,
    Rarity03Opening = 13,
    Result = 14,
};

// All are triggers but Chance01to02, the graph's one bool.
enum class GoldStoneGachaAnimParamater : int {
    Chance01Open = 0,
    Chance02Open = 1,
    Chance01to02 = 2,
    MiningLoopEnd = 3,
    Rarity01PushWait = 4,
    Rarity02PushWait = 5,
    Rarity03PushWait = 6,
    Open = 7,
    RarityBranchPoint = 8,
    Result = 9,
};

const char* NameOf(GoldStoneGachaAnimState state);
const char* NameOf(GoldStoneGachaAnimParamater parameter);

enum class CapsuleTexture : int { Close = 0, Open = 1 };

struct GachaCapsuleTexture {
    static constexpr const char* capsuleTexturePath = "UI/Animation/Gatsha/Capsule/";
    // "capsule" + colour (01 for 5 stars, 02 for 4, 04 otherwise) + "_" + state + 1.
    static std::string GetTextureByStar(int stars, CapsuleTexture state);
};

// The chance flourish a prize's stars call for, given the engine's roll in [0, 100) (read
// only for 5 stars). None for stars below 4: the capsule just comes up.
struct ChanceRoute {
    bool flourish = false;
    GoldStoneGachaAnimParamater trigger = GoldStoneGachaAnimParamater::Chance01Open;
    bool toSecond = false;  // the bool Chance01to02
    GoldStoneGachaAnimState waitState = GoldStoneGachaAnimState::Chance01Wait;
    GoldStoneGachaAnimState openState = GoldStoneGachaAnimState::Chance01Open;
};
ChanceRoute ChanceRouteOf(int stars, int roll);

// The reveal of one prize: its trigger is its push-wait state's name.
struct RevealRoute {
    GoldStoneGachaAnimState pushWait = GoldStoneGachaAnimState::Rarity01PushWait;
    GoldStoneGachaAnimState opening = GoldStoneGachaAnimState::Rarity01Opening;
    const char* rarityLabel = nullptr;  // null: the label is left as it is
};
RevealRoute RevealRouteOf(int stars);

// Ten capsules shown one by one as the prizes come up and opened one by one as they are
// revealed; prizes past the tenth use none.
class CapsuleGroup {
public:
    static constexpr int kCapsules = 10;
    using Prizes = std::vector<API::ResponseParam::GetItemListClass>;

    void Bind(eng::GameObject* group);  // its children Capsule00 to Capsule09
    void Initialize(const Prizes& prizes);
    void SpawnCapsule();
    void OpenCapsule(int stars);
    int Shown() const;
    int Opened() const;
    // The texture a capsule shows now ("" when it has none).
    std::string TextureName(int index) const;

private:
    struct Capsule {
        eng::Ref<eng::ui::TextureWidget> texture;
        std::string name;
        bool isOpen = false;
        void SetActive(bool active);
        bool Active() const;
        void SetTexture(int stars, CapsuleTexture state);
    };
    std::array<Capsule, kCapsules> _capsules;
};

class GoldStoneGachaAnimManager final : public eng::Component {
public:
    enum class VirtualCamera : int { VirtualCamera01 = 0, VirtualCamera02 = 1, VirtualCamera03 = 2 };
    using Prizes = CapsuleGroup::Prizes;
    using Action = std::function<void()>;

    static constexpr float defaultOkButtonPosition = 134.4f;
    static constexpr float onceOkButtonPosition = 0.f;

    float _digAnimationWaitTime = 0.1f;
    // The 5-star roll; the engine's source unless a test scripts it.
    std::function<int()> chanceRoll;

    void Initialize(const Prizes& prizes, bool isBoxOver, Action endAction, Action againAction);
    void StartAnimation();
    void StopAnimation();
    bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    void ChangeVirtualCamera(VirtualCamera stage);

    bool IsTransitionAnimation(GoldStoneGachaAnimState state) const;
    bool IsExceedByNowAnimationNormalizedTime(float t) const;
    void SkipAnimation();
    void SetAnimationTrigger(GoldStoneGachaAnimParamater parameter);
    void SetAnimationBool(GoldStoneGachaAnimParamater parameter, bool value);
    void ResetAnimationTrigger(GoldStoneGachaAnimParamater parameter);
    void ResetAnimationTriggerAll();

    // --- Read by tests ---
    eng::ui::StateGraph* Graph() const;
    const CapsuleGroup& Capsules() const { return _capsules; }
    int HeroId() const { return _heroId; }
    bool IsAgainShown() const { return _isAgain; }
    // The states the graph went through since the start, each once per visit.
    const std::vector<std::string>& Visited() const { return _visited; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    static void DescribeProperties(eng::PropertyTable& t);

    // The result page's slots: rows of five, 130 apart, each row centred on the page; the x
    // of slot `slot` when `shown` slots are filled.
    static constexpr int kResultPerRow = 5;
    static constexpr float kResultPitch = 130.f;
    static float ResultSlotX(int slot, int shown);

private:
    eng::Routine StartDigAnimation();
    eng::Routine PlayChanceOpenAnimation(int stars);
    eng::Routine StartDresserResultAnimation();
    eng::Routine PlayRarityPushWait(const API::ResponseParam::GetItemListClass& prize);
    void StartResult();
    void SetMonsterData(const API::ResponseParam::GetItemListClass& prize);
    void SetCapsuleTexture(int stars);
    void SetResultItem(int slot, const API::ResponseParam::GetItemListClass& prize);
    // A tap during a flourish runs it to its end until it is over.
    void WhetherSkipAnimation();
    eng::GameObject* Stage(VirtualCamera stage) const;

    CapsuleGroup _capsules;
    Prizes _getItems;
    Action _endAction;
    Action _againAction;
    std::vector<std::string> _visited;
    bool _isAnimationPlaying = false;
    bool _isSkip = false;
    bool _isBoxOver = false;
    bool _isAgain = false;
    bool _isResult = false;
    int _heroId = 0;
};

// Touches of this frame, as the stages read them.
bool AnyTouchEnded();
bool AnyTouchHeld();

}  // namespace Qel
