/*
 * Drives two debug scenes that play the game's animations without the game around them.
 * TestAnimation hands one fixed prize to the lottery animation and restarts it from the
 * animation's own callback after a delay. AnimTest looks up a button and a clip player for each
 * row of a table, then polls the buttons every frame and shows one animation at a time. Both find
 * their objects by scene path, keep them as Refs that are checked before use, and stay idle when
 * StartStandalone returned true in Awake.
 */
#include "debug/AnimationTests.h"

#ifdef QEL_DEBUG_TOOLS

#include <algorithm>

#include "core/scenes/StandaloneSceneStartupManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/ui/ClipPlayer.h"
#include "gacha_shop/GoldStoneGachaAnim.h"
#include "title_home/title/TitleScene.h"
#include "ui/MenuButton.h"

namespace Qel::Debug {

// --- TestAnimation ---

API::ResponseParam::GetItemListClass TestAnimation::TestItem() {
    // The record carries its numbers as text, so even the counts and flags are strings here.
    API::ResponseParam::GetItemListClass item;
    item.itemid = "30";
    item.itemkind = "2";
    item.itemnum = "1";
    item.level = "1";
    item.plus = "0";
    item.newflag = "0";
    item.rate = "100";
    return item;
}

void TestAnimation::Awake() {
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
}

// The animation has to be initialized with the item list and both callbacks before the first
// StartAnimation. If the panel or its component is missing, an error is logged and nothing starts.
void TestAnimation::Start() {
    if (detoured_) return;
    _itemList = {TestItem()};
    if (eng::GameObject* panel = TitleScene::FindPath(kAnimationPath))
        _gachaAnimManager = panel->GetComponent<GoldStoneGachaAnimManager>();
    GoldStoneGachaAnimManager* anim = _gachaAnimManager.Get();
    if (!anim) {
        eng::Log::Error(std::string("TestAnimation: no lottery animation at ") + kAnimationPath);
        return;
    }
    // The callback outlives this call, so it captures a Ref and does nothing once the test
    // component is gone.
    auto self = eng::Ref<TestAnimation>(this);
    anim->Initialize(
        _itemList, false, [] { eng::Log::Info("######### End"); },
        [self] {
            if (TestAnimation* test = self.Get()) test->Again();
        });
    StartAnimation();
}

// Counts only the starts that reach a live animation, so Starts() does not grow after the
// animation object has gone.
void TestAnimation::StartAnimation() {
    if (GoldStoneGachaAnimManager* anim = _gachaAnimManager.Get()) {
        ++starts_;
        anim->StartAnimation();
    }
}

void TestAnimation::Again() {
    eng::Log::Info("######### Again");
    if (GoldStoneGachaAnimManager* anim = _gachaAnimManager.Get()) anim->StopAnimation();
    // The Ref is passed as a parameter, not captured: a coroutine keeps its parameters in its own
    // frame, while the captures would vanish with this temporary lambda at the first suspension.
    StartRoutine([](eng::Ref<TestAnimation> self) -> eng::Routine {
        co_await eng::WaitSeconds{kAgainDelaySeconds};
        // The component may have been destroyed during the wait, so it is looked up again
        // afterwards.
        if (TestAnimation* test = self.Get()) test->StartAnimation();
    }(eng::Ref<TestAnimation>(this)));
}

// --- AnimTest ---

namespace {
// One row per AnimType, in the order of the enum, because the enum value is used directly as the
// index. Mining (7) is the one row whose player sits on a child, "MiningAnim" below
// "GatshaDigData".
struct AnimEntry {
    const char* type;
    const char* object;
    const char* player;  // from the object, "" for the object itself
    const char* clip;
};
// The game's own clips where the game has them, placeholders of this scene for the rest.
constexpr AnimEntry kAnims[AnimTest::kCount] = {
    {"Skill", "SkillCutIn", "", "SkillCutIn"},
    {"Gacha", "GatshaAnim", "", "Chance02Open"},
    {"Mix", "MixAnim", "", "Mix"},
    {"Evolution", "EvolutionAnim", "", "Evolution"},
    {"LoginBonus", "LoginBonusAnim", "", "LoginBonus"},
    {"ResultHero", "ResultHeroAnim", "", "ResultHeroCatch"},
    {"ResultTreasure", "ResultTreasureAnim", "", "ResultTreasureNum"},
    {"Mining", "GatshaDigData", "MiningAnim", "Mining"},
    {"BlockDel", "BlockDeleteAnim", "", "BlockDeleteAnim"},
};
// There is no range check, so the type must be below Max; Max equals the row count and would read
// past the table.
const AnimEntry& EntryOf(AnimTest::AnimType type) {
    return kAnims[static_cast<int>(type)];
}
}  // namespace

const char* AnimTest::TypeName(AnimType type) {
    return EntryOf(type).type;
}
const char* AnimTest::ObjectName(AnimType type) {
    return EntryOf(type).object;
}
const char* AnimTest::PlayerPath(AnimType type) {
    return EntryOf(type).player;
}
const char* AnimTest::ClipName(AnimType type) {
    return EntryOf(type).clip;
}

void AnimTest::Awake() {
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
}

// Takes one step per frame: the first update only leaves None, the second binds the scene objects,
// and buttons are polled from the third on.
void AnimTest::Update() {
    if (detoured_) return;
    switch (m_eState) {
        case State::None:
            m_eState = State::Init;
            break;
        case State::Init:
            Initialize();
            m_eState = State::Update;
            break;
        case State::Update:
            UpdateButtons();
            break;
        case State::End:
            break;
    }
}

// Null when the object was not found in Initialize or has been destroyed since.
eng::GameObject* AnimTest::AnimObject(AnimType type) const {
    return m_pAnimObj[static_cast<size_t>(type)].Get();
}

eng::ui::ClipPlayer* AnimTest::Player(AnimType type) const {
    return m_pAnimation[static_cast<size_t>(type)].Get();
}

// A missing panel, button or animation leaves its Ref empty and the other rows are still bound, so
// the scene works with only part of its content.
void AnimTest::Initialize() {
    eng::GameObject* buttons = TitleScene::FindPath(kBtnPanel);
    eng::GameObject* anims = TitleScene::FindPath(kAnimPanel);
    for (int i = 0; i < kCount; ++i) {
        const AnimEntry& e = kAnims[i];
        const size_t at = static_cast<size_t>(i);
        eng::GameObject* button = buttons ? buttons->Find(std::string(e.type) + "Btn") : nullptr;
        m_pBtnObj[at] = button;
        // The button is bound before the animation is looked up, so a row without an animation
        // still has a working button.
        if (MenuButton* menu = button ? button->GetComponent<MenuButton>() : nullptr) {
            menu->Init();
            menu->SetText(e.type);
            m_pBtnMng[at] = menu;
        }
        eng::GameObject* anim = anims ? anims->Find(e.object) : nullptr;
        m_pAnimObj[at] = anim;
        if (!anim) {
            eng::Log::Warning(std::string("AnimTest: no animation ") + e.object);
            continue;
        }
        // Everything starts hidden; Play then shows the chosen animation.
        anim->SetActive(false);
        // An empty path means the player is on the animation object itself; otherwise the named
        // child is searched.
        eng::GameObject* holder = *e.player ? anim->Find(e.player) : anim;
        if (auto* player = holder ? holder->GetComponent<eng::ui::ClipPlayer>() : nullptr) {
            player->Stop();
            m_pAnimation[at] = player;
        }
    }
    m_iPrevPlay = -1;
    const auto bound = std::count_if(m_pAnimation.begin(), m_pAnimation.end(),
                                     [](const auto& player) { return player.Get() != nullptr; });
    eng::Log::Info("AnimTest: " + std::to_string(bound) + " animations");
}

// If several buttons are touched in one frame they are played in table order, each hiding the one
// before, so the last stays visible.
void AnimTest::UpdateButtons() {
    for (int i = 0; i < kCount; ++i) {
        MenuButton* button = m_pBtnMng[static_cast<size_t>(i)].Get();
        if (!button) continue;
        if (!button->IsTouch()) continue;
        button->OnDeselect();
        Play(i);
    }
}

// The object is activated before its clip is played. Going from Skill (0) to Mix (2) shows 2, then
// hides and stops 0. Pressing Mix again restarts it from the beginning, and the test against the
// previous index keeps it from hiding itself.
void AnimTest::Play(int index) {
    const size_t at = static_cast<size_t>(index);
    if (eng::GameObject* anim = m_pAnimObj[at].Get()) anim->SetActive(true);
    if (eng::ui::ClipPlayer* player = m_pAnimation[at].Get()) {
        player->Play(kAnims[index].clip);
        player->Rewind();
    }
    if (m_iPrevPlay >= 0 && m_iPrevPlay != index) {
        const size_t prev = static_cast<size_t>(m_iPrevPlay);
        if (eng::GameObject* anim = m_pAnimObj[prev].Get()) anim->SetActive(false);
        if (eng::ui::ClipPlayer* player = m_pAnimation[prev].Get()) player->Stop();
    }
    m_iPrevPlay = index;
    eng::Log::Info(std::string("AnimTest: ") + kAnims[index].type);
}

// The names given here are the ones under which the registry knows the two components, so they
// must match what looks them up.
void RegisterAnimationTestComponents() {
    eng::ComponentRegistry::Register<TestAnimation>("TestAnimation");
    eng::ComponentRegistry::Register<AnimTest>("AnimTest");
}

}  // namespace Qel::Debug

#endif
