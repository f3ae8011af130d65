/*
 * Plays a draw in three stages: a digging scene that drops a capsule for each prize, a reveal of
 * each prize by touch, and a final screen with all prizes. Initialize stores the prizes and fills
 * the screens, and must come before StartAnimation. From then on routines lead: they set triggers
 * on the state graph, wait until it reports a state by name, and start the next stage through
 * ChangeVirtualCamera. They share the prize list and the capsule group. The back key is off from
 * the start until the final screen or StopAnimation.
 */
#include "gacha_shop/GoldStoneGachaAnim.h"

#include <algorithm>
#include <cstdio>

#include "core/libdef.h"
#include "core/scenes/EscapeButtonManager.h"
#include "domain/GlobalData.h"
#include "domain/images/HeroLoadTexture.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/Random.h"
#include "engine/ui/Assets.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Sprite.h"
#include "ui/BlockBGClass.h"
#include "ui/MonsterStarView.h"
#include "ui/QelButton.h"
#include "ui/TutorialManager.h"
#include "ui/boxcell/BoxCellHooks.h"

namespace Qel {

namespace {

using State = GoldStoneGachaAnimState;
using AnimParam = GoldStoneGachaAnimParamater;
using Prize = API::ResponseParam::GetItemListClass;

// The item kind whose id is looked up in the monster master; other kinds get a plain block without
// stars or picture.
constexpr int kAnimMonsterKind = 2;

// A monster's pips from its master record; anything else shows none.
void SetEvolution(UI::BoxEvolveView* pips, bool monster, int id) {
    if (!pips) return;
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    if (monster && monsters)
        pips->SetData(monsters->GetEvolutionCurrent(id), monsters->GetEvolutionMax(id));
    else
        pips->SetData(0, 0);
    pips->SetActiveGrid();
}
// Hero ids run from 1 to this number.
constexpr int kHeroChoices = 20;

// Indexed by the enum's value, so the order must follow GoldStoneGachaAnimState. The strings are
// also compared with the graph's current state, so they must match its state names exactly.
constexpr const char* kStateNames[] = {"MiningLoopStart",  "MiningLoop",        "Chance01Wait",
                                       "Chance02Wait",     "Chance01Open",      "Chance02Open",
                                       "MiningLoopEnd",    "RarityBranchPoint", "Rarity01PushWait",
                                       "Rarity02PushWait", "Rarity03PushWait",  "Rarity01Opening",
                                       "Rarity02Opening",  "Rarity03Opening",   "Result"};
// Indexed by GoldStoneGachaAnimParamater in the same way. The three PushWait entries must stay
// together and in the same order as in the states, because PlayRarityPushWait converts one into
// the other by offset.
constexpr const char* kParamNames[] = {
    "Chance01Open",     "Chance02Open",     "Chance01to02", "MiningLoopEnd",     "Rarity01PushWait",
    "Rarity02PushWait", "Rarity03PushWait", "Open",         "RarityBranchPoint", "Result"};

eng::GameObject* Child(eng::GameObject* parent, const char* path) {
    return parent ? parent->Find(path) : nullptr;
}

// A null parent, a missing child and a missing component all give null, so callers need one check
// and a layout may leave an object out.
template <typename T>
T* AnimComponentAt(eng::GameObject* parent, const char* path) {
    eng::GameObject* obj = Child(parent, path);
    return obj ? obj->GetComponent<T>() : nullptr;
}

// Accepts null, and leaves an object alone that is already in the wanted state.
void SetActive(eng::GameObject* obj, bool active) {
    if (obj && obj->ActiveSelf() != active) obj->SetActive(active);
}

void SetAnimText(eng::GameObject* parent, const char* path, const std::string& text) {
    if (auto* label = AnimComponentAt<eng::ui::Label>(parent, path)) label->SetText(text);
}

std::shared_ptr<eng::Texture> CapsuleTextureOf(const std::string& name) {
    eng::Log::Info("Capsule SetTexture :" + name);
    return eng::Assets::LoadTexture(name);
}

}  // namespace

const char* NameOf(GoldStoneGachaAnimState state) {
    return kStateNames[static_cast<int>(state)];
}

const char* NameOf(GoldStoneGachaAnimParamater parameter) {
    return kParamNames[static_cast<int>(parameter)];
}

// Five stars give colour 1, four give 2 and everything else 4. The second number is the enum value
// plus one: three stars with a state of value 0 end in "capsule04_01".
std::string GachaCapsuleTexture::GetTextureByStar(int stars, CapsuleTexture state) {
    const int colour = stars == 5 ? 1 : stars == 4 ? 2 : 4;
    char name[32];
    std::snprintf(name, sizeof name, "capsule%02d_%02d", colour, static_cast<int>(state) + 1);
    return std::string(capsuleTexturePath) + name;
}

// Chooses the flourish before a capsule drops. Five stars always end in the second opening: a roll
// of 29 goes there directly, while a roll of 30 starts on the default first flourish and crosses
// over. Four stars keep the default route, and fewer stars have no flourish.
ChanceRoute ChanceRouteOf(int stars, int roll) {
    ChanceRoute route;
    if (stars == 5) {
        route.flourish = true;
        route.openState = State::Chance02Open;
        if (roll < 30) {
            route.trigger = AnimParam::Chance02Open;
            route.waitState = State::Chance02Wait;
        } else {
            route.toSecond = true;
        }
    } else if (stars == 4) {
        route.flourish = true;
    }
    return route;
}

// Three stars and below share the same states, so the label text tells them apart. Four and five
// stars have states of their own and no label text.
RevealRoute RevealRouteOf(int stars) {
    switch (stars) {
        case 5:
            return {State::Rarity03PushWait, State::Rarity03Opening, nullptr};
        case 4:
            return {State::Rarity02PushWait, State::Rarity02Opening, nullptr};
        case 3:
            return {State::Rarity01PushWait, State::Rarity01Opening, "レア"};
        default:
            return {State::Rarity01PushWait, State::Rarity01Opening, "ノーマル"};
    }
}

bool AnyTouchEnded() {
    // One finger lifted in this frame is enough, whichever it is.
    for (const eng::Touch& t : eng::Input::Touches())
        if (t.phase == eng::TouchPhase::Ended) return true;
    return false;
}

bool AnyTouchHeld() {
    for (const eng::Touch& t : eng::Input::Touches())
        if (t.phase != eng::TouchPhase::Ended && t.phase != eng::TouchPhase::Canceled) return true;
    return false;
}

// --- Capsules ---

void CapsuleGroup::Capsule::SetActive(bool active) {
    // The qualified name is needed: inside the class, the member SetActive hides the free
    // function.
    if (eng::ui::TextureWidget* t = texture.Get()) Qel::SetActive(&t->Owner(), active);
}

bool CapsuleGroup::Capsule::Active() const {
    eng::ui::TextureWidget* t = texture.Get();
    return t && t->Owner().ActiveSelf();
}

void CapsuleGroup::Capsule::SetTexture(int stars, CapsuleTexture state) {
    // The name and the open flag are kept even when the widget is missing, so Opened and
    // TextureName still answer.
    name = GachaCapsuleTexture::GetTextureByStar(stars, state);
    isOpen = state == CapsuleTexture::Open;
    if (eng::ui::TextureWidget* t = texture.Get()) t->SetTexture(CapsuleTextureOf(name));
}

void CapsuleGroup::Bind(eng::GameObject* group) {
    for (int i = 0; i < kCapsules; ++i) {
        char path[20];  // room for any int, so the name is never cut
        std::snprintf(path, sizeof path, "Capsule%02d", i);
        _capsules[static_cast<size_t>(i)].texture =
            AnimComponentAt<eng::ui::TextureWidget>(group, path);
    }
}

// Puts each slot back to hidden and closed and gives it its prize's closed picture in advance, so
// SpawnCapsule only has to show it. Slots beyond the prizes keep an empty name; prizes beyond the
// slots get no capsule.
void CapsuleGroup::Initialize(const Prizes& prizes) {
    for (size_t i = 0; i < _capsules.size(); ++i) {
        Capsule& c = _capsules[i];
        c.SetActive(false);
        c.name.clear();
        c.isOpen = false;
        if (i < prizes.size()) c.SetTexture(prizes[i].GetStar(), CapsuleTexture::Close);
    }
}

void CapsuleGroup::SpawnCapsule() {
    // Shows the first hidden slot. With one call per prize, slots appear in prize order; once all
    // are shown, the call does nothing.
    for (Capsule& c : _capsules)
        if (!c.Active()) {
            c.SetActive(true);
            return;
        }
}

void CapsuleGroup::OpenCapsule(int stars) {
    // Takes the first slot not yet opened, so the stars passed must belong to the prize whose turn
    // it is. Calling once per prize in list order keeps the two in step.
    for (Capsule& c : _capsules)
        if (!c.isOpen) {
            c.SetTexture(stars, CapsuleTexture::Open);
            return;
        }
}

int CapsuleGroup::Shown() const {
    int n = 0;
    for (const Capsule& c : _capsules) n += c.Active() ? 1 : 0;
    return n;
}

int CapsuleGroup::Opened() const {
    int n = 0;
    for (const Capsule& c : _capsules) n += c.isOpen ? 1 : 0;
    return n;
}

std::string CapsuleGroup::TextureName(int index) const {
    if (index < 0 || index >= kCapsules) return {};
    const std::string& name = _capsules[static_cast<size_t>(index)].name;
    const std::string prefix = GachaCapsuleTexture::capsuleTexturePath;
    // Finding the prefix at position 0 is a starts-with test; the folder is cut off and the bare
    // file name is left. An index outside the slots gives an empty string.
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}

// --- Manager ---

void GoldStoneGachaAnimManager::DescribeProperties(eng::PropertyTable& t) {
    // Lets the layout set the seconds of digging before each prize.
    t.Value("digAnimationWaitTime", &GoldStoneGachaAnimManager::_digAnimationWaitTime);
}

void GoldStoneGachaAnimManager::Awake() {
    _capsules.Bind(Child(&Owner(), "Camera01/Capsules"));
    auto self = eng::Ref<GoldStoneGachaAnimManager>(this);
    // OK and Again act on the final screen only.
    const auto bind = [&](const char* path, bool again) {
        if (auto* button = AnimComponentAt<QelButton>(&Owner(), path))
            button->SetCallbackOnClick([self, again] {
                GoldStoneGachaAnimManager* m = self.Get();
                // The button may outlive the manager or be pressed before the final screen; in
                // both cases nothing happens.
                if (!m || !m->_isResult) return;
                // Again is checked here as well as hidden by Initialize, so it cannot start a draw
                // when it is not on offer.
                if (again && !m->_isAgain) return;
                eng::Log::Info(again ? "ガチャをもう一度引く" : "ガチャ終了");
                const Action& action = again ? m->_againAction : m->_endAction;
                if (action) action();
            });
    };
    bind("Camera03/OkButton", false);
    bind("Camera03/AgainButton", true);
}

void GoldStoneGachaAnimManager::OnDestroy() {
    // A scene left mid-draw must not leave the back key off.
    if (_isAnimationPlaying)
        if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
            escape->SetEnableEscape(true);
}

eng::ui::StateGraph* GoldStoneGachaAnimManager::Graph() const {
    return Owner().GetComponent<eng::ui::StateGraph>();
}

eng::GameObject* GoldStoneGachaAnimManager::Stage(VirtualCamera stage) const {
    // Indexed by VirtualCamera, so the names must stand in the order of its values.
    static constexpr const char* kNames[] = {"Camera01", "Camera02", "Camera03"};
    return Owner().Find(kNames[static_cast<int>(stage)]);
}

// Keeps its own copy of the prizes for the routines and prepares all three stages, without
// starting anything.
void GoldStoneGachaAnimManager::Initialize(const Prizes& prizes, bool isBoxOver, Action endAction,
                                           Action againAction) {
    _getItems = prizes;
    _isBoxOver = isBoxOver;
    _endAction = std::move(endAction);
    _againAction = std::move(againAction);
    _isResult = false;

    // Stage 1: the digging hero, chosen by the game's generator.
    _heroId = static_cast<int>(libdef::g_random.GetI() % kHeroChoices) + 1;
    eng::Log::Info("HeroId:" + std::to_string(_heroId));
    if (auto* hero = AnimComponentAt<eng::ui::TextureWidget>(&Owner(), "Camera01/Hero")) {
        hero->SetTexture(Domain::Hero::HeroLoadTexture::Instance().LoadTexture(_heroId));
        // The scale is saved and put back, so the layout's scale stands whatever MakePixelPerfect
        // does to it.
        const eng::Vec3 scale = hero->Owner().LocalScale();
        hero->MakePixelPerfect();
        hero->Owner().SetLocalScale(scale);
    }

    // Stage 2 starts with an empty star row and no pips.
    eng::GameObject* reveal = Stage(VirtualCamera::VirtualCamera02);
    if (auto* stars = AnimComponentAt<MonsterStarView>(reveal, "StarGrid")) stars->SetData(0);
    if (auto* pips = AnimComponentAt<UI::BoxEvolveView>(reveal, "EvoGrid")) pips->SetData(0, 0);

    // Stage 3: one slot per prize, OK and Again by the tutorial and the overflow.
    eng::GameObject* result = Stage(VirtualCamera::VirtualCamera03);
    // There are kCapsules slots at most; prizes past them are not shown here, and slots without a
    // prize are hidden.
    const int shown = std::min(static_cast<int>(prizes.size()), CapsuleGroup::kCapsules);
    for (int i = 0; i < CapsuleGroup::kCapsules; ++i) {
        char path[24];
        std::snprintf(path, sizeof path, "Items/Item%02d", i);
        eng::GameObject* slot = Child(result, path);
        SetActive(slot, i < shown);
        if (!slot || i >= shown) continue;
        // A row short of its five slots stands in the middle, not at the row's left end.
        eng::Vec3 at = slot->LocalPosition();
        at.x = ResultSlotX(i, shown);
        slot->SetLocalPosition(at);
        SetResultItem(i, prizes[static_cast<size_t>(i)]);
    }
    TutorialManager* tutorial = TutorialManager::Instance();
    // Again is on offer only with the main tutorial over, or no tutorial manager, and with room
    // left in the box.
    _isAgain = (!tutorial || tutorial->IsEndMainTutorial()) && !isBoxOver;
    SetActive(Child(result, "AgainButton"), _isAgain);
    if (eng::GameObject* ok = Child(result, "OkButton")) {
        eng::Vec3 p = ok->LocalPosition();
        // OK moves to its other position when it stands without Again.
        p.x = _isAgain ? defaultOkButtonPosition : onceOkButtonPosition;
        ok->SetLocalPosition(p);
    }
}

float GoldStoneGachaAnimManager::ResultSlotX(int slot, int shown) {
    const int row = slot / kResultPerRow;
    // The last row may be short. With seven prizes and five per row, slot 5 is in row 1 with two
    // prizes: column 0 gives (0 - 0.5) pitches and column 1 gives +0.5, centred on zero. A full
    // row runs from -2 to +2 pitches. The slot must be below the number shown, or the row would
    // count as empty.
    const int inRow = std::min(kResultPerRow, shown - row * kResultPerRow);
    const int column = slot % kResultPerRow;
    return (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.f) * kResultPitch;
}

// Fills one slot of the final screen. The parts that belong to monsters are switched off or
// emptied for other prizes, because a slot is used again from draw to draw.
void GoldStoneGachaAnimManager::SetResultItem(int slot, const Prize& prize) {
    char path[24];
    std::snprintf(path, sizeof path, "Items/Item%02d", slot);
    eng::GameObject* item = Child(Stage(VirtualCamera::VirtualCamera03), path);
    const bool monster = prize.GetItemKind() == kAnimMonsterKind;
    std::string window = "Block";
    if (monster) {
        const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
        const int blockLv = monsters ? monsters->GetBlockType(prize.GetItemID()) : 0;
        // Block types count from one and the sprite lookup from zero, so type 1 asks for entry 0.
        window = BlockBGClass::GetSprite(blockLv - 1);
    }
    if (auto* sprite = AnimComponentAt<eng::ui::Sprite>(item, "Window"))
        sprite->SetSpriteName(window);
    if (auto* stars = AnimComponentAt<MonsterStarView>(item, "StarGrid")) {
        SetActive(&stars->Owner(), monster);
        if (monster) stars->SetData(prize.GetStar());
    }
    SetEvolution(AnimComponentAt<UI::BoxEvolveView>(item, "EvoGrid"), monster, prize.GetItemID());
    auto* image = AnimComponentAt<eng::ui::TextureWidget>(item, "Image");
    SetActive(image ? &image->Owner() : nullptr, monster);
    // Loaded in the background, so filling all the slots does not hold up the start of the
    // digging.
    if (monster && image)
        Domain::Monster::MonsterLoadTexture::Instance().LoadTextureAsync(prize.GetItemID(), image,
                                                                         false, nullptr);
    SetActive(Child(item, "New"), prize.IsNewMonster());
    // The prize's opened capsule in the slot's corner.
    if (auto* capsule = AnimComponentAt<eng::ui::TextureWidget>(item, "Capsule"))
        capsule->SetTexture(CapsuleTextureOf(
            GachaCapsuleTexture::GetTextureByStar(prize.GetStar(), CapsuleTexture::Open)));
}

void GoldStoneGachaAnimManager::StartAnimation() {
    eng::Log::Info("Start Animation !");
    // A trigger left from an earlier run could push the graph on as soon as it starts, so all are
    // cleared first.
    ResetAnimationTriggerAll();
    _isAnimationPlaying = true;
    _isResult = false;
    _visited.clear();
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
    // Routines of an earlier run must end before the graph is set back, or two runs would drive it
    // at once.
    StopAllRoutines();
    if (eng::ui::StateGraph* graph = Graph()) graph->ChangeState(NameOf(State::MiningLoopStart));
    ChangeVirtualCamera(VirtualCamera::VirtualCamera01);
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) {
        // Removes the OK callback that an earlier final screen may have left on the back key.
        escape->ResetOnceCallback();
        escape->SetEnableEscape(false);
    }
}

void GoldStoneGachaAnimManager::StopAnimation() {
    eng::Log::Info("Stop Animation !");
    StopAllRoutines();
    // Tested before the flag is cleared below. The flag stays true on the final screen too, since
    // StartResult does not reset it.
    if (_isAnimationPlaying)
        if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
            escape->SetEnableEscape(true);
    if (Owner().ActiveSelf()) Owner().SetActive(false);
    _isAnimationPlaying = false;
    _isResult = false;
}

// Stages 1 and 2 are routines that run over many frames; stage 3 is set up at once and then waits
// for its buttons.
void GoldStoneGachaAnimManager::ChangeVirtualCamera(VirtualCamera stage) {
    switch (stage) {
        case VirtualCamera::VirtualCamera01:
            StartRoutine(StartDigAnimation());
            break;
        case VirtualCamera::VirtualCamera02:
            StartRoutine(StartDresserResultAnimation());
            break;
        case VirtualCamera::VirtualCamera03:
            StartResult();
            break;
    }
}

bool GoldStoneGachaAnimManager::IsTransitionAnimation(GoldStoneGachaAnimState state) const {
    eng::ui::StateGraph* graph = Graph();
    // Without a graph the answer is false, so a routine waiting for a state keeps waiting.
    return graph && graph->CurrentState() == NameOf(state);
}

bool GoldStoneGachaAnimManager::IsExceedByNowAnimationNormalizedTime(float t) const {
    eng::ui::StateGraph* graph = Graph();
    return graph && t <= graph->NormalizedTime();
}

void GoldStoneGachaAnimManager::SkipAnimation() {
    // Jumps to the end of the current state's clip. It does not change the state; the graph still
    // makes its own transition.
    if (eng::ui::StateGraph* graph = Graph()) graph->ForceNormalizedTime(1.f);
}

void GoldStoneGachaAnimManager::SetAnimationTrigger(GoldStoneGachaAnimParamater parameter) {
    // Chance01to02 is a bool in the graph and the rest are triggers, so each setter ignores the
    // other's kind.
    if (parameter == AnimParam::Chance01to02) return;
    if (eng::ui::StateGraph* graph = Graph()) graph->SetTrigger(NameOf(parameter));
}

void GoldStoneGachaAnimManager::SetAnimationBool(GoldStoneGachaAnimParamater parameter,
                                                 bool value) {
    if (parameter != AnimParam::Chance01to02) return;
    if (eng::ui::StateGraph* graph = Graph()) graph->SetBool(value);
}

void GoldStoneGachaAnimManager::ResetAnimationTrigger(GoldStoneGachaAnimParamater parameter) {
    eng::ui::StateGraph* graph = Graph();
    if (!graph) return;
    if (parameter == AnimParam::Chance01to02)
        graph->SetBool(false);
    else
        graph->ResetTrigger(NameOf(parameter));
}

void GoldStoneGachaAnimManager::ResetAnimationTriggerAll() {
    // Counts up to Result, which must therefore stay the last value of the enum.
    for (int i = 0; i <= static_cast<int>(AnimParam::Result); ++i)
        ResetAnimationTrigger(static_cast<AnimParam>(i));
}

void GoldStoneGachaAnimManager::Update() {
    if (eng::ui::StateGraph* graph = Graph(); graph && _isAnimationPlaying)
        if (_visited.empty() || _visited.back() != graph->CurrentState())
            _visited.push_back(graph->CurrentState());
}

void GoldStoneGachaAnimManager::WhetherSkipAnimation() {
    // The skip is latched: after one lifted finger, each later call jumps to the clip's end until
    // PlayChanceOpenAnimation clears it.
    if (AnyTouchEnded()) _isSkip = true;
    if (_isSkip) SkipAnimation();
}

// --- Stage 1: digging, flourishes and capsules ---

eng::Routine GoldStoneGachaAnimManager::StartDigAnimation() {
    // Done here and not in Initialize, so each start begins with hidden, closed capsules.
    _capsules.Initialize(_getItems);
    eng::Log::Info("###################### StartDigAnimation");
    for (size_t i = 0; i < _getItems.size(); ++i) {
        // The wait comes before each prize, the first included, and a flourish must finish before
        // the next wait begins. Three prizes without a flourish take three waits in all.
        co_await eng::WaitSeconds{_digAnimationWaitTime};
        co_await PlayChanceOpenAnimation(_getItems[i].GetStar());
    }
    SetAnimationTrigger(AnimParam::MiningLoopEnd);
    // The second stage begins by waiting for this same state, so the handover is made once the
    // graph has arrived there.
    co_await eng::WaitUntil{[this] { return IsTransitionAnimation(State::RarityBranchPoint); }};
    ChangeVirtualCamera(VirtualCamera::VirtualCamera02);
}

eng::Routine GoldStoneGachaAnimManager::PlayChanceOpenAnimation(int stars) {
    // Only five stars use the roll. chanceRoll, when set, takes the place of the random generator,
    // which allows a fixed outcome.
    const int roll = stars == 5 ? (chanceRoll ? chanceRoll() : eng::Random::Range(0, 100)) : 0;
    const ChanceRoute route = ChanceRouteOf(stars, roll);
    if (!route.flourish) {
        _capsules.SpawnCapsule();
        co_return;
    }
    SetAnimationTrigger(route.trigger);
    // Set along with the trigger, so the graph finds it when the first flourish has to cross into
    // the second.
    if (route.toSecond) SetAnimationBool(AnimParam::Chance01to02, true);
    const State wait = route.waitState;
    const State open = route.openState;
    // Touches are not looked at until the flourish has reached its wait state; from there on, a
    // lifted finger skips ahead.
    co_await eng::WaitUntil{[this, wait] { return IsTransitionAnimation(wait); }};
    co_await eng::WaitUntil{[this, open] {
        WhetherSkipAnimation();
        return IsTransitionAnimation(open);
    }};
    co_await eng::WaitUntil{[this] {
        WhetherSkipAnimation();
        // The capsule appears at 80% of the opening clip. A skip forces the time to 1.0, which
        // passes this test too.
        return IsExceedByNowAnimationNormalizedTime(0.8f);
    }};
    _capsules.SpawnCapsule();
    co_await eng::WaitUntil{[this] { return IsTransitionAnimation(State::MiningLoop); }};
    // Cleared once digging has resumed, so a skip covers one flourish only and the next prize
    // starts without the crossing to the second.
    _isSkip = false;
    SetAnimationBool(AnimParam::Chance01to02, false);
}

// --- Stage 2: one reveal per prize ---

eng::Routine GoldStoneGachaAnimManager::StartDresserResultAnimation() {
    eng::Log::Info("###################### StartDresserResultAnimation");
    if (_getItems.empty()) {
        // With no prizes there is nothing to reveal and the final screen comes straight away.
        ChangeVirtualCamera(VirtualCamera::VirtualCamera03);
        co_return;
    }
    for (size_t i = 0; i < _getItems.size(); ++i) {
        // Each prize starts from the branch point, and its pictures are set there before the
        // rarity trigger makes the graph move on.
        co_await eng::WaitUntil{[this] { return IsTransitionAnimation(State::RarityBranchPoint); }};
        SetMonsterData(_getItems[i]);
        SetCapsuleTexture(_getItems[i].GetStar());
        co_await PlayRarityPushWait(_getItems[i]);
        // After the last prize the graph is not sent back to the branch point; StartResult fires
        // its own trigger instead.
        if (i + 1 == _getItems.size()) {
            ChangeVirtualCamera(VirtualCamera::VirtualCamera03);
            co_return;
        }
        SetAnimationTrigger(AnimParam::RarityBranchPoint);
        // The next prize is held back until no finger is down.
        co_await eng::WaitUntil{[] { return !AnyTouchHeld(); }};
    }
}

// The prize is a reference into _getItems and is used after waits, so that list must not change
// while this routine runs.
eng::Routine GoldStoneGachaAnimManager::PlayRarityPushWait(const Prize& prize) {
    const RevealRoute route = RevealRouteOf(prize.GetStar());
    // Turns the state into the trigger of the same name by its distance from the first one. Four
    // stars: state 9 minus 8 is 1, and trigger 4 plus 1 is 5, Rarity02PushWait.
    SetAnimationTrigger(static_cast<AnimParam>(static_cast<int>(AnimParam::Rarity01PushWait) +
                                               static_cast<int>(route.pushWait) -
                                               static_cast<int>(State::Rarity01PushWait)));
    if (route.rarityLabel)
        SetAnimText(Stage(VirtualCamera::VirtualCamera02), "RarityLabel", route.rarityLabel);
    const State pushWait = route.pushWait;
    const State opening = route.opening;
    co_await eng::WaitUntil{[this, pushWait] { return IsTransitionAnimation(pushWait); }};
    // A prize takes two touches: this one opens the capsule, and the one at the end leaves the
    // opened prize.
    co_await eng::WaitUntil{[] { return AnyTouchEnded(); }};
    SetAnimationTrigger(AnimParam::Open);
    // Marks the capsule in the digging stage's group; one call per reveal keeps Opened equal to
    // the prizes opened, up to the number of slots.
    _capsules.OpenCapsule(prize.GetStar());
    co_await eng::WaitUntil{[this, opening] { return IsTransitionAnimation(opening); }};
    co_await eng::WaitUntil{[] { return !AnyTouchHeld(); }};
    co_await eng::WaitUntil{[] { return AnyTouchEnded(); }};
}

void GoldStoneGachaAnimManager::SetMonsterData(const Prize& prize) {
    eng::GameObject* stage = Stage(VirtualCamera::VirtualCamera02);
    const bool monster = prize.GetItemKind() == kAnimMonsterKind;
    SetActive(Child(stage, "New"), monster && prize.GetNewFlag());
    if (!monster) return;
    if (auto* stars = AnimComponentAt<MonsterStarView>(stage, "StarGrid"))
        stars->SetData(prize.GetStar());
    SetEvolution(AnimComponentAt<UI::BoxEvolveView>(stage, "EvoGrid"), true, prize.GetItemID());
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    SetAnimText(stage, "NameLabel", monsters ? monsters->GetMonsterName(prize.GetItemID()) : "");
    if (auto* texture = AnimComponentAt<eng::ui::TextureWidget>(stage, "Monster"))
        texture->SetTexture(
            Domain::Monster::MonsterLoadTexture::Instance().LoadTexture(prize.GetItemID()));
}

// Sets the closed and the open picture together before the reveal is triggered, so the opening
// needs no texture change halfway.
void GoldStoneGachaAnimManager::SetCapsuleTexture(int stars) {
    eng::GameObject* stage = Stage(VirtualCamera::VirtualCamera02);
    if (auto* closed = AnimComponentAt<eng::ui::TextureWidget>(stage, "Capsule"))
        closed->SetTexture(
            CapsuleTextureOf(GachaCapsuleTexture::GetTextureByStar(stars, CapsuleTexture::Close)));
    if (auto* open = AnimComponentAt<eng::ui::TextureWidget>(stage, "CapsuleOpen"))
        open->SetTexture(
            CapsuleTextureOf(GachaCapsuleTexture::GetTextureByStar(stars, CapsuleTexture::Open)));
}

// --- Stage 3: every prize with OK and Again ---

void GoldStoneGachaAnimManager::StartResult() {
    eng::Log::Info("###################### StartResult");
    SetAnimationTrigger(AnimParam::Result);
    // From here the OK and Again buttons and the back key take effect; until now their callbacks
    // returned early.
    _isResult = true;
    if (auto* sparkle = AnimComponentAt<eng::ui::ParticleEmitter>(
            Stage(VirtualCamera::VirtualCamera03), "Sparkle"))
        sparkle->Burst(40);
    EscapeButtonManager* escape = EscapeButtonManager::Instance();
    // Without an escape manager the final screen still works through its buttons.
    if (!escape) return;
    escape->SetEnableEscape(true);
    // The back key presses OK.
    auto self = eng::Ref<GoldStoneGachaAnimManager>(this);
    escape->EntryClickOnceCallback([self] {
        GoldStoneGachaAnimManager* m = self.Get();
        // StopAnimation clears _isResult, so a callback still registered after it does not end the
        // draw a second time.
        if (m && m->_isResult && m->_endAction) {
            eng::Log::Info("ガチャ終了");
            m->_endAction();
        }
    });
}

}  // namespace Qel
