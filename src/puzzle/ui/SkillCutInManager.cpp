/*
 * Plays the skill cut-in as a small state machine over widgets that belong to the scene's cut-in
 * object. Pictures come in ahead of time: SetTextureList asks for one, and its callback files it
 * in the level's slot through EntryTexture. Initialize copies that slot and the level's colours
 * into the widgets and arms the Start state. Update then takes one state per frame, from Start
 * through Update and End back to Wait, and IsPlaying stays true until Wait is reached. The slots,
 * the last prepared level and the state are what these steps share.
 */
#include "puzzle/ui/SkillCutInManager.h"

#include <fmt/format.h>

#include "core/assets/ResourcesLoadManager.h"
#include "domain/GlobalData.h"
#include "domain/MonsterSkillEntity.h"
#include "domain/SkillInfo.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/ui/PuzzleSkillCutIn.h"

namespace Qel::Puzzle {

namespace {
// Filled by Instance() on first use; an empty reference makes the next call search the scene
// again.
eng::Ref<SkillCutInManager> s_cutInManager;

constexpr eng::Color kPink{1, 0, 0.6f, 1};
constexpr eng::Color kYellow{1, 1, 0, 1};

struct NamePlateRow {
    std::string_view client;
    SkillCutInManager::NamePlate plate;
};
// Searched from the top for an exact, case-sensitive match. Several client texts may share a
// sprite, as DragonEggH and DragonEggV do.
constexpr NamePlateRow kNamePlates[] = {
    {"DragonEgg", {"skill_graphic_12", kPink}},
    {"HeroGoBack", {"skill_graphic_03", kYellow}},
    {"LilithSong", {"skill_graphic_01", kPink}},
    {"DragonEggH", {"skill_graphic_02", kYellow}},
    {"DragonEggV", {"skill_graphic_02", kYellow}},
    {"ChangeBlock", {"skill_graphic_04", kYellow}},
    {"RandomNutrient", {"skill_graphic_09", kYellow}},
    {"AttributeDamage", {"skill_graphic_05", kYellow}},
    {"LowerAttackFrequency", {"skill_graphic_08", kYellow}},
    {"PreventAttack", {"skill_graphic_10", kYellow}},
    {"CompleteFixDamage", {"skill_graphic_07", kYellow}},
};

// Indexed by block type, so the order must follow SkillBlockType: entry 0 is Level1 and entry 4 is
// Level5.
constexpr eng::Color kEffectColors[SkillCutInManager::Max] = {
    {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 1}, {1, 1, 0, 1}};

// Guards each array access below: 0 to 4 pass, while -1 and Max (5) fail.
bool IsLevel(int blockType) {
    return blockType >= SkillCutInManager::Level1 && blockType < SkillCutInManager::Max;
}

// Keeps a widget's own alpha: the clip fades the picture in and out.
void SetRgb(eng::ui::Widget* widget, eng::Color c) {
    // References in the layout may be empty, so callers pass the pointer on unchecked.
    if (!widget) return;
    c.a = widget->Alpha();
    widget->SetColor(c);
}
}  // namespace

void PuzzleSkillCutIn::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("Background", &PuzzleSkillCutIn::Background);
    t.Ref("Monster", &PuzzleSkillCutIn::Monster);
    t.Ref("WhiteMonster", &PuzzleSkillCutIn::WhiteMonster);
    t.Ref("CmnBg", &PuzzleSkillCutIn::CmnBg);
    t.Ref("Effect", &PuzzleSkillCutIn::Effect);
    t.Ref("NameBackground", &PuzzleSkillCutIn::NameBackground);
    t.Ref("NameObj00", &PuzzleSkillCutIn::NameObj00);
    t.Ref("NameItem00", &PuzzleSkillCutIn::NameItem00);
    t.Ref("Animation", &PuzzleSkillCutIn::Animation);
}

std::optional<SkillCutInManager::NamePlate> SkillCutInManager::NamePlateOf(
    std::string_view clientText) {
    for (const NamePlateRow& row : kNamePlates)
        if (row.client == clientText) return row.plate;
    return std::nullopt;
}

// File numbers start at one and have two digits: block type 0 gives a name ending in
// skill_gradation_01, and 4 one ending in skill_gradation_05. The range is not checked here;
// Initialize does that before it calls.
std::string SkillCutInManager::BackgroundOf(int blockType) {
    return fmt::format("{}skill_gradation_{:02}", kBackgroundPath, blockType + 1);
}

eng::Color SkillCutInManager::EffectColorOf(int blockType) {
    return IsLevel(blockType) ? kEffectColors[blockType] : eng::Color::White();
}

SkillCutInManager* SkillCutInManager::Instance() {
    if (!s_cutInManager) s_cutInManager = eng::FindObjectOfType<SkillCutInManager>();
    if (!s_cutInManager) eng::Log::Error("SkillCutInManager Instance Error");
    return s_cutInManager.Get();
}

void SkillCutInManager::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("_puzzleSerializeFieldManager", &SkillCutInManager::_puzzleSerializeFieldManager);
}

// The value -1 equals no level, so the next Initialize for a level counts as a change and loads
// background and effect colour. Bind has to come before the hiding, because it is what fills
// m_pGameObj.
void SkillCutInManager::Awake() {
    _blockType = -1;
    m_eState = State::Wait;
    Bind();
    if (eng::GameObject* obj = m_pGameObj.Get()) obj->SetActive(false);
}

// Runs at Awake and again at each Initialize, so a cut-in that could not be reached the first time
// is still picked up later. Once found, it is not looked up again.
void SkillCutInManager::Bind() {
    if (!_skillCutIn && _puzzleSerializeFieldManager)
        _skillCutIn = _puzzleSerializeFieldManager->SkillCutIn();
    if (_skillCutIn) m_pGameObj = _skillCutIn->gameObject();
}

void SkillCutInManager::SetTextureList(int blockType, int monsterId) {
    if (!IsLevel(blockType)) return;
    const auto slot = static_cast<size_t>(blockType);
    // The slot is emptied before the load begins, so a cut-in prepared meanwhile gets no picture
    // rather than the previous monster's.
    m_pTextureList[slot].reset();
    // The callback carries the number its request was given. If monster A is asked for as request
    // 1 and monster B as request 2 for the same slot, A's late picture finds 2 in the slot and is
    // dropped. Slots count separately, so levels do not cancel each other.
    const int request = ++_requests[slot];
    eng::Ref<SkillCutInManager> self(this);
    Domain::Monster::MonsterLoadTexture::Instance().LoadSkillTextureAsync(
        monsterId, nullptr, false, [self, slot, request](std::shared_ptr<eng::Texture> texture) {
            SkillCutInManager* manager = self.Get();
            if (!manager || manager->_requests[slot] != request) return;
            manager->EntryTexture(static_cast<int>(slot), std::move(texture));
        });
}

void SkillCutInManager::EntryTexture(int blockType, std::shared_ptr<eng::Texture> texture) {
    if (IsLevel(blockType)) m_pTextureList[static_cast<size_t>(blockType)] = std::move(texture);
}

const std::shared_ptr<eng::Texture>& SkillCutInManager::Picture(int blockType) const {
    // The function returns a reference, so an invalid level needs an empty pointer that outlives
    // the call.
    static const std::shared_ptr<eng::Texture> kNone;
    return IsLevel(blockType) ? m_pTextureList[static_cast<size_t>(blockType)] : kNone;
}

namespace {
// A listed client text shows the plate and the name in its colour; any other leaves the
// plate as it was.
void SetNamePlate(PuzzleSkillCutIn& cutIn, int blockType) {
    const auto* skills = Domain::Core::GlobalData::Instance().MonsterSkillEntity();
    const Domain::Skill::SkillInfo* skill =
        skills ? skills->GetBlockTypeActiveSkillInfo(blockType) : nullptr;
    if (!skill) return;
    const std::optional<SkillCutInManager::NamePlate> plate =
        SkillCutInManager::NamePlateOf(skill->GetClient());
    // Leaving before any widget is touched keeps sprite, name and colour of the plate consistent
    // with one another.
    if (!plate) return;
    if (eng::ui::Sprite* background = cutIn.NameBackground.Get())
        background->SetSpriteName(plate->sprite);
    if (eng::GameObject* obj = cutIn.NameObj00.Get()) obj->SetActive(true);
    if (eng::ui::Label* name = cutIn.NameItem00.Get()) {
        name->SetText(skill->GetName());
        SetRgb(name, plate->color);
    }
}
}  // namespace

// Start is set even without a cut-in or with an invalid level. The caller can therefore always
// wait on IsPlaying: with no clip, the next Update goes to End and the one after it to Wait.
void SkillCutInManager::Initialize(int /*eType*/, int blockType) {
    Bind();
    PuzzleSkillCutIn* cutIn = _skillCutIn.Get();
    if (cutIn && IsLevel(blockType)) {
        // The picture is read at every preparation: one that arrived after an earlier
        // cut-in of the level shows from the next one on.
        for (eng::ui::TextureWidget* picture : {cutIn->Monster.Get(), cutIn->WhiteMonster.Get()})
            if (picture) picture->SetTexture(Picture(blockType));
        // Background and effect colour depend on the level alone, so repeating the same level
        // skips the resource load. The name plate depends on the current skill and is refreshed
        // each time.
        if (blockType != _blockType) {
            if (eng::ui::TextureWidget* background = cutIn->Background.Get())
                background->SetTexture(ResourcesLoadManager::Load(BackgroundOf(blockType), 0));
            SetRgb(cutIn->Effect.Get(), EffectColorOf(blockType));
        }
        SetRgb(cutIn->CmnBg.Get(), {0, 0, 0, 1});
        SetNamePlate(*cutIn, blockType);
    }
    _blockType = blockType;
    m_eState = State::Start;
}

void SkillCutInManager::Update() {
    PuzzleSkillCutIn* cutIn = _skillCutIn.Get();
    eng::ui::ClipPlayer* clip = cutIn ? cutIn->Animation.Get() : nullptr;
    switch (m_eState) {
        case State::Start:
            if (eng::GameObject* obj = m_pGameObj.Get()) obj->SetActive(true);
            // Without its clip the cut-in ends at once rather than hold the battle.
            m_eState =
                clip && clip->Play(PuzzleSkillCutIn::kCutInClip) ? State::Update : State::End;
            break;
        case State::Update:
            // A clip that has vanished during play counts as finished, so the state cannot stay
            // here for good.
            if (!clip || !clip->IsPlaying()) m_eState = State::End;
            break;
        case State::End:
            // The object is hidden in the same step that returns to Wait, so whoever waits on
            // IsPlaying goes on with the cut-in already off the screen.
            if (eng::GameObject* obj = m_pGameObj.Get()) obj->SetActive(false);
            m_eState = State::Wait;
            break;
        case State::Wait:
            break;
    }
}

}  // namespace Qel::Puzzle
