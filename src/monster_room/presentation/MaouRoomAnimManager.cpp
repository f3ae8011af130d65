/*
 * Plays the room's mix, evolution and skill mix shows. Setup finds the widgets of each show once
 * by child path; InitializeCombine then picks a show, fills its pictures, stars, labels and bar
 * from a MaouRoomMonsterAnimInfo and hides what the clip is to reveal. Update steps the state
 * machine: Start plays the clip, Update starts the material clip and the one-time sounds as parts
 * become active, Wait holds until SetStateEnd, and End clears the info. The info is held by
 * address throughout, so its owner must keep it alive until the End step has run.
 */
#include "monster_room/presentation/MaouRoomAnimManager.h"

#include <algorithm>

#include "core/SingletonComponent.h"
#include "core/TextID.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/sound/SePuzzle.h"
#include "domain/GlobalData.h"
#include "domain/ItemKindUtility.h"
#include "domain/MonsterEntity.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "monster_room/common/RoomChildRefs.h"
#include "ui/ScreenServices.h"
#include "ui/TextColor.h"

namespace Qel::Room {

namespace {

// Indexed by MaouRoomAnimType, so the order must follow the enum. Each string is used twice: Setup
// finds the show's child object by it, and Update plays the clip of the same name.
constexpr const char* kTypeObjects[3] = {"MixAnim", "EvolutionAnim", "SkillMixAnim"};
constexpr const char* kLevelupClip = "Levelup";

Domain::Monster::MonsterEntity* Monsters() {
    return Domain::Core::GlobalData::Instance().MonsterEntity();
}

void SetAnimText(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
    if (eng::ui::Label* l = label.Get()) l->SetText(text);
}
void ShowAnimPart(const eng::Ref<eng::GameObject>& o, bool on) {
    if (eng::GameObject* g = o.Get()) g->SetActive(on);
}
void ShowAnimPart(const eng::Ref<eng::ui::Label>& l, bool on) {
    if (eng::ui::Label* label = l.Get()) label->Owner().SetActive(on);
}
void ResetPose(eng::GameObject* o) {
    if (!o) return;
    o->SetLocalPosition({0.f, 0.f, 0.f});
    o->SetLocalRotation(0.f);
    o->SetLocalScale({1.f, 1.f, 1.f});
}
// An id of 0 or less loads nothing and leaves the widget's picture as it was.
// MaouRoomMonsterAnimInfo::Clear sets its ids to -1, so a cleared info falls under this rule.
void LoadMonster(const eng::Ref<eng::GameObject>& o, int id) {
    eng::GameObject* g = o.Get();
    auto* texture = g ? g->GetComponent<eng::ui::TextureWidget>() : nullptr;
    if (!texture || id <= 0) return;
    // Keeping the pose the layout gives it.
    const eng::Vec3 position = g->LocalPosition(), scale = g->LocalScale();
    Domain::Core::LoadTextureUtility::LoadTextureAsync(ItemKindID::Monster, id, texture, false,
                                                       nullptr);
    g->SetLocalPosition(position);
    g->SetLocalScale(scale);
}
// Both number labels and the centre of a before/after pair; 0 and 0 shows the "none" text.
void SetSkillData(int now, int next, const eng::Ref<eng::ui::Label>& nowLabel,
                  const eng::Ref<eng::ui::Label>& centerLabel,
                  const eng::Ref<eng::ui::Label>& nextLabel) {
    // Both values must be 0 for the none text: 0 and 3 still reads 0 → 3, while 0 and 0 hides both
    // numbers and leaves only the centre label. The numbers are written even when hidden, so a
    // caller can go on to edit the label texts.
    const bool none = now == 0 && next == 0;
    ShowAnimPart(nowLabel, !none);
    ShowAnimPart(nextLabel, !none);
    SetAnimText(nowLabel, std::to_string(now));
    SetAnimText(nextLabel, std::to_string(next));
    SetAnimText(centerLabel, none ? Screen::Text(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_NONE)
                                  : std::string("→"));
}

}  // namespace

// --- MaouRoomMonsterAnimInfo ---

void MaouRoomMonsterAnimInfo::Initialize(int index, int id, int exp, int maxExp, int level,
                                         int attack, const std::string& special, int turn) {
    // Only the arrays are kept per index. The experience fields and m_sSkillID are shared by both
    // sides, so when this runs for Now and then for Next, the second call's values remain.
    // PlusEXP, MaxPlusEXP and the plus value at this index are reset as well, so they have to be
    // set afterwards.
    m_iEXP = exp;
    m_iMaxEXP = maxExp;
    m_iPlusEXP = 0;
    m_iMaxPlusEXP = 0;
    const size_t i = Idx(index);
    m_iPlus[i] = -1;
    m_iID[i] = id;
    const auto* monsters = Monsters();
    m_sName[i] = monsters ? monsters->GetMonsterName(id) : std::string();
    m_sSkillID = monsters ? monsters->GetActiveSkillID(id) : 0;
    m_iLevel[i] = level;
    m_iAttack[i] = attack;
    m_iTurn[i] = turn;
    m_sSpecial[i] = special;
}

// Ids go to -1, which LoadMonster refuses to load. The skill flags are dropped here because
// Initialize does not touch them; otherwise the flags of one show would colour the rows of the
// next.
void MaouRoomMonsterAnimInfo::Clear() {
    m_sSkillID = 0;
    m_sSkillName.clear();
    m_iEXP = 0;
    m_iPlusEXP = 0;
    m_iMaxPlusEXP = 0;
    m_bAddNew = false;
    for (size_t i = 0; i < 2; ++i) {
        m_iID[i] = -1;
        m_sName[i].clear();
        m_iLevel[i] = -1;
        m_iPlus[i] = -1;
        m_iAttack[i] = 0;
        m_iTurn[i] = 0;
        m_sSpecial[i].clear();
    }
    m_pSkillMixFlag = 0;
}

void MaouRoomMonsterAnimInfo::SetSkillMixFlag(int flag, bool on) {
    // Changes only the bits in flag: with 5 stored, clearing 4 leaves 1, and then setting 2 gives
    // 3.
    m_pSkillMixFlag = on ? (m_pSkillMixFlag | flag) : (m_pSkillMixFlag & ~flag);
}

// --- MaouRoomAnimEvent ---

void MaouRoomAnimEvent::SetEventLevelup(eng::GameObject* targetObject,
                                        eng::ui::ClipPlayer* animation, bool trriger) {
    m_pTargetObject = eng::Ref<eng::GameObject>(targetObject);
    m_pAnimation = eng::Ref<eng::ui::ClipPlayer>(animation);
    // The trigger is a copy, so EventLevelup still answers for this show after Update has cleared
    // _isLevelUp to keep its sound from repeating.
    m_bTrriger = trriger;
    m_sAnimeName = kLevelupClip;
}

void MaouRoomAnimEvent::EventLevelup() {
    if (!m_bTrriger) return;
    // Target and clip player both belong to LevelUpLabel, which InitializeCombine hides, so the
    // object is switched on before its clip is played.
    if (eng::GameObject* target = m_pTargetObject.Get()) target->SetActive(true);
    if (eng::ui::ClipPlayer* anim = m_pAnimation.Get()) anim->Play(m_sAnimeName);
}

// --- MaouRoomAnimManager ---

MaouRoomAnimManager* MaouRoomAnimManager::Instance() {
    static eng::Ref<MaouRoomAnimManager> slot;
    return FindInstance(slot, "MaouRoomAnimManager");
}

void MaouRoomAnimManager::Awake() {
    Setup();
}

void MaouRoomAnimManager::Setup() {
    // Awake and InitializeCombine both come here, so a show prepared before Awake still finds its
    // widgets bound. The flag makes later calls return at once, which also keeps them from setting
    // _currentState back to None.
    if (setUp_) return;
    setUp_ = true;
    for (size_t t = 0; t < 3; ++t) {
        eng::GameObject* root = Owner().Find(kTypeObjects[t]);
        _objectList[t] = eng::Ref<eng::GameObject>(root);
        // A missing show object leaves its refs empty while the other shows are still bound.
        if (!root) continue;
        root->SetActive(false);
        _animationList[t] =
            eng::Ref<eng::ui::ClipPlayer>(root->GetComponent<eng::ui::ClipPlayer>());

        AnimationResource& res = _animationResourceList[t];
        res._baseObject = ObjectAt(root, "ResourceList");
        res.m_pItemList.clear();
        if (eng::GameObject* list = res._baseObject.Get()) {
            // One item per child, in child order. InitializeCombine gives materials[i] to item i,
            // so the order of these children decides which material appears where.
            for (eng::GameObject* slot : list->Children()) {
                AnimationResourceItem item;
                item._baseObject = eng::Ref<eng::GameObject>(slot);
                item._mainTexture = At<eng::ui::TextureWidget>(slot, "Sprite");
                item._mainEffectTexture = At<eng::ui::TextureWidget>(slot, "WhiteEffectSprite");
                item._effectObject = ObjectAt(slot, "Effect");
                if (eng::GameObject* effect = item._effectObject.Get())
                    for (eng::GameObject* e : effect->Children())
                        if (auto* s = e->GetComponent<eng::ui::Sprite>())
                            item._effectSpriteList.emplace_back(s);
                res.m_pItemList.push_back(std::move(item));
            }
        }

        AnimObjects& o = _animObjectsList[t];
        const auto type = static_cast<MaouRoomAnimType>(t);
        o.m_pMonster = ObjectAt(root, "Monster");
        o.m_pWhiteEffectMonster = ObjectAt(root, "WhiteEffectMonster");
        o._evoIconBaseObject = ObjectAt(root, "Star");
        for (int i = 0; i < EvoIconCountMax; ++i)
            o.evoIconSprites[i] = At<eng::ui::Sprite>(root, "Star/Item0" + std::to_string(i));
        o.m_pExpSlider = At<eng::ui::ProgressBar>(root, "DataWindow/State/EXP/Obj");
        o.m_pName = At<eng::ui::Label>(root, "DataWindow/Name");
        // The shows carry different widgets. Evolution has the second monster and the new mark but
        // no level labels or level-up event, so those refs stay empty for it.
        if (type == MaouRoomAnimType::Evolution) {
            o.m_pEvolMonster = ObjectAt(root, "EvolMonster");
            o.m_pWhiteEffectEvolMonster = ObjectAt(root, "WhiteEffectEvolMonster");
            o.m_pAddNew = ObjectAt(root, "DataWindow/NewObject/NewPanel");
            o._evoIconEffectObject = ObjectAt(root, "Star/ItemEffect");
        } else {
            o.m_pDataWindow = ObjectAt(root, "DataWindow/State");
            o.m_pPrevLevel = At<eng::ui::Label>(root, "DataWindow/State/Level/PrevLevel");
            o.m_pNewLevel = At<eng::ui::Label>(root, "DataWindow/State/Level/NewLevel");
            o.m_pLevelUp = ObjectAt(root, "LevelUpLabel");
            o.m_pLevelUpAnim = At<eng::ui::ClipPlayer>(root, "LevelUpLabel");
            // The type's clip calls this when the level-up label is due.
            if (eng::ui::ClipPlayer* anim = _animationList[t].Get()) {
                // The callback keeps the address of an element of _animObjectsList, so that list
                // must hold its elements in place once Setup has run. SetEventLevelup replaces the
                // values behind the address for each show, so binding once is enough.
                MaouRoomAnimEvent* event = &o.m_pAnimEvent;
                anim->methods["EventLevelup"] = [event] { event->EventLevelup(); };
            }
        }
        if (type == MaouRoomAnimType::SkillMix) {
            o.m_pSkillName = At<eng::ui::Label>(root, "DataWindow/State/Level/Title");
            o.m_pPrevAttack = At<eng::ui::Label>(root, "DataWindow/State/Attack/Prev");
            o.m_pNewAttack = At<eng::ui::Label>(root, "DataWindow/State/Attack/New");
            SkillCompose& s = o.m_pSkillCompose;
            // These paths start at DataWindow/State, so Level/PrevLevel and Level/NewLevel are the
            // same widgets as m_pPrevLevel and m_pNewLevel. Whichever code writes them last
            // decides the text.
            eng::GameObject* state = o.m_pDataWindow.Get();
            s._prevLevelLabel = At<eng::ui::Label>(state, "Level/PrevLevel");
            s._levelCenterLabel = At<eng::ui::Label>(state, "Level/Text");
            s._newLevelLabel = At<eng::ui::Label>(state, "Level/NewLevel");
            s._prevTurnLabel = At<eng::ui::Label>(state, "Turn/Prev");
            s._turnCenterLabel = At<eng::ui::Label>(state, "Turn/Text");
            s._newTurnLabel = At<eng::ui::Label>(state, "Turn/New");
            constexpr const char* rows[2] = {"EXP/", "SkillEXP/"};
            for (size_t r = 0; r < 2; ++r) {
                const std::string row = rows[r];
                s.rows[r].m_pNumerator = At<eng::ui::Label>(state, row + "Numerator");
                s.rows[r].m_pDenominator = At<eng::ui::Label>(state, row + "Denominator");
                s.rows[r].m_pText = At<eng::ui::Label>(state, row + "Text");
            }
        } else {
            o.m_pExp = At<eng::ui::Label>(root, "DataWindow/State/EXP/Text");
            o.m_pPrevAttack = At<eng::ui::Label>(root, "DataWindow/State/Attack/PrevAttack");
            o.m_pNewAttack = At<eng::ui::Label>(root, "DataWindow/State/Attack/NewAttack");
        }
    }
    _currentState = State::None;
}

eng::GameObject* MaouRoomAnimManager::TypeObject() const {
    return Index() < _objectList.size() ? _objectList[Index()].Get() : nullptr;
}

// A rise gives the plus colour, a fall the shortage colour and no change white. Callers bend the
// arguments to suit: turns are passed in reverse, and a plain on or off is passed as 0 to 1 or 0
// to 0.
void MaouRoomAnimManager::UpdateFluctuationColor(eng::ui::Label* label, float before, float after) {
    if (!label) return;
    eng::Color c{1.f, 1.f, 1.f, 1.f};
    if (before < after) c = TextColor::Plus();
    if (before > after) c = TextColor::Shortage();
    label->SetColor(c);
}

void MaouRoomAnimManager::InitializeCombine(MaouRoomAnimType type, MaouRoomMonsterAnimInfo& info,
                                            const std::vector<MonsterAnimResInfo>& materials) {
    Setup();
    if (type < MaouRoomAnimType::Mix || type >= MaouRoomAnimType::Max) return;
    // The type and the info are stored before anything else, because the helpers called below take
    // no arguments for them and read these members.
    _maouRoomAnimType = type;
    _maouRoomMonsterAnimInfo = &info;
    AnimObjects& o = Objects();

    LoadMonster(o.m_pMonster, info.GetMonsterID(MaouRoomMonsterAnimInfo::Now));
    ShowAnimPart(o.m_pMonster, true);
    LoadMonster(o.m_pWhiteEffectMonster, info.GetMonsterID(MaouRoomMonsterAnimInfo::Now));
    if (type == MaouRoomAnimType::Evolution) {
        LoadMonster(o.m_pEvolMonster, info.GetMonsterID(MaouRoomMonsterAnimInfo::Next));
        ShowAnimPart(o.m_pEvolMonster, true);
        LoadMonster(o.m_pWhiteEffectEvolMonster, info.GetMonsterID(MaouRoomMonsterAnimInfo::Next));
    }
    SetEvolutionStars();
    _SetMonsterStatus();

    _resourceNum = 0;
    AnimationResource& res = _animationResourceList[Index()];
    for (size_t i = 0; i < materials.size(); ++i) {
        // Kind 0 marks an empty place and is not counted. The count later picks the material clip:
        // two filled places give 2 and so kResourceClips[1]. Entries beyond the item list are
        // still counted but get no picture.
        if (materials[i].kind == 0) continue;
        ++_resourceNum;
        if (i >= res.m_pItemList.size()) continue;
        const auto kind = static_cast<ItemKindID>(materials[i].kind);
        for (auto* texture :
             {res.m_pItemList[i]._mainTexture.Get(), res.m_pItemList[i]._mainEffectTexture.Get()})
            if (texture)
                Domain::Core::LoadTextureUtility::LoadTextureAsync(kind, materials[i].id, texture,
                                                                   false, nullptr);
    }
    // Allows Update to start the material clip for this show; it sets the flag once it has done
    // so.
    _isResourceListAnim = false;
    ResetResource();

    // The children are hidden after the labels and stars are filled in, so parts switched on
    // inside them stay out of sight until their parent is shown; only Monster remains visible.
    // Update relies on this, as it takes the material list and the data window becoming active as
    // its cue.
    if (eng::GameObject* root = TypeObject()) {
        root->SetActive(true);
        if (eng::ui::ClipPlayer* anim = _animationList[Index()].Get()) anim->Stop();
        // The clip shows them as it goes.
        for (eng::GameObject* child : root->Children())
            if (child->Name() != "Monster") child->SetActive(false);
    }
    if (auto* escape = EscapeButtonManager::Instance()) escape->SetEnableEscape(false);
}

void MaouRoomAnimManager::SetEvolutionStars() {
    AnimObjects& o = Objects();
    for (auto& icon : o.evoIconSprites)
        if (eng::ui::Sprite* s = icon.Get()) s->Owner().SetActive(false);
    // Hidden with the icons, or an earlier evolution's effect stays over a line without one.
    ShowAnimPart(o._evoIconEffectObject, false);
    const auto* monsters = Monsters();
    const int id = _maouRoomMonsterAnimInfo->GetMonsterID(MaouRoomMonsterAnimInfo::Next);
    const int current = monsters ? monsters->GetEvolutionCurrent(id) : 0;
    const int max = monsters ? monsters->GetEvolutionMax(id) : 0;
    // Stages counted from 0 as the monster table stores them: one icon per evolution.
    if (current < 0 || max < 1) return;
    const bool evolution = _maouRoomAnimType == MaouRoomAnimType::Evolution;
    // A longer line than the sprites allow shows as many as there are.
    const int shown = std::min(max, EvoIconCountMax);
    for (int i = 0; i < shown; ++i) {
        eng::ui::Sprite* s = o.evoIconSprites[i].Get();
        if (!s) continue;
        eng::GameObject& icon = s->Owner();
        eng::Vec3 p = icon.LocalPosition();
        // The first icon sits at 50 - 50 * max: a line with one evolution starts at 0, one with
        // three starts at -100. Each further icon is moved along by EvoIconIntervalSizeX.
        p.x = 50.f - 50.f * static_cast<float>(max) + EvoIconIntervalSizeX * static_cast<float>(i);
        icon.SetLocalPosition(p);
        icon.SetActive(true);
        // Icons below current are lit: current 2 of max 3 gives on, on, off.
        s->SetSpriteName(i < current ? "evo_on" : "evo_off");
    }
    if (!evolution || current < 1) return;
    // The effect marks the evolution just reached, so current 2 selects icon 1. The second bound
    // keeps it on the last icon shown when current lies beyond the sprites. A current of 0 has no
    // lit icon and has already returned.
    const int at = std::min(current - 1, shown - 1);
    eng::GameObject* effect = o._evoIconEffectObject.Get();
    eng::ui::Sprite* icon = at >= 0 ? o.evoIconSprites[at].Get() : nullptr;
    if (!effect || !icon) return;
    eng::Vec3 p = effect->LocalPosition();
    p.x = icon->Owner().LocalPosition().x;
    effect->SetLocalPosition(p);
    effect->SetActive(true);
}

// Clears what an earlier run of the material clip left on the reused items. The material textures
// end fully transparent, so a picture loaded into them stays invisible until something colours it
// again, while the effect sprites go back to opaque white.
void MaouRoomAnimManager::ResetResource() {
    AnimationResource& res = _animationResourceList[Index()];
    if (eng::GameObject* base = res._baseObject.Get()) {
        base->SetLocalRotation(0.f);
        base->SetLocalScale({1.f, 1.f, 1.f});
    }
    for (AnimationResourceItem& item : res.m_pItemList) {
        ResetPose(item._baseObject.Get());
        ResetPose(item._effectObject.Get());
        for (auto* texture : {item._mainTexture.Get(), item._mainEffectTexture.Get()}) {
            if (!texture) continue;
            ResetPose(&texture->Owner());
            texture->SetColor({0.f, 0.f, 0.f, 0.f});
        }
        for (auto& sprite : item._effectSpriteList) {
            if (eng::ui::Sprite* s = sprite.Get()) {
                ResetPose(&s->Owner());
                s->SetColor({1.f, 1.f, 1.f, 1.f});
            }
        }
    }
}

void MaouRoomAnimManager::_SetMonsterStatus() {
    using I = MaouRoomMonsterAnimInfo;
    const I& info = *_maouRoomMonsterAnimInfo;
    AnimObjects& o = Objects();
    AnimationResource& res = _animationResourceList[Index()];
    // Update watches this ref to know when the material list appears, so it has to follow the
    // chosen show.
    _resourceObject = res._baseObject;
    if (eng::GameObject* list = _resourceObject.Get()) {
        for (eng::GameObject* child : list->Children()) child->SetActive(false);
        _resourceAnimation =
            eng::Ref<eng::ui::ClipPlayer>(list->GetComponent<eng::ui::ClipPlayer>());
        if (eng::ui::ClipPlayer* anim = _resourceAnimation.Get()) anim->Stop();
    }
    // A maximum of 0 skips the division and shows a full bar; otherwise 30 of 120 gives 0.25.
    if (eng::ui::ProgressBar* bar = o.m_pExpSlider.Get())
        bar->SetValue(info.GetMaxEXP() == 0 ? 1.f
                                            : static_cast<float>(info.GetEXP()) /
                                                  static_cast<float>(info.GetMaxEXP()));
    if (_maouRoomAnimType != MaouRoomAnimType::Evolution) {
        _dataWindowObject = o.m_pDataWindow;
        SetAnimText(o.m_pPrevLevel, "Lv." + std::to_string(info.GetLevel(I::Now)));
        SetAnimText(o.m_pNewLevel, "Lv." + std::to_string(info.GetLevel(I::Next)));
        // A change in the plus value alone also counts as a level-up, so the label and the sound
        // come even when both levels are equal.
        _isLevelUp = info.GetLevel(I::Now) != info.GetLevel(I::Next) ||
                     info.GetPlus(I::Now) != info.GetPlus(I::Next);
        UpdateFluctuationColor(o.m_pNewLevel.Get(), static_cast<float>(info.GetLevel(I::Now)),
                               static_cast<float>(info.GetLevel(I::Next)));
        o.m_pAnimEvent.SetEventLevelup(o.m_pLevelUp.Get(), o.m_pLevelUpAnim.Get(), _isLevelUp);
    } else {
        // Evolution has no level-up sound or label: the empty ref and the false flag clear what an
        // earlier mix may have left behind.
        _dataWindowObject = eng::Ref<eng::GameObject>();
        _isLevelUp = false;
    }
    SetAnimText(o.m_pPrevAttack, std::to_string(info.GetAttack(I::Now)));
    SetAnimText(o.m_pNewAttack, std::to_string(info.GetAttack(I::Next)));
    UpdateFluctuationColor(o.m_pNewAttack.Get(), static_cast<float>(info.GetAttack(I::Now)),
                           static_cast<float>(info.GetAttack(I::Next)));
    // The skill mix show writes its own name, experience rows and bar, so it leaves before the
    // shared experience text below.
    if (_maouRoomAnimType == MaouRoomAnimType::SkillMix) {
        _SetMonsterStatusSkillMix();
        return;
    }
    // Shows what is still missing: 30 of 120 reads 90.
    SetAnimText(o.m_pExp, "つぎのレベルまで " + std::to_string(info.GetMaxEXP() - info.GetEXP()));
    if (_maouRoomAnimType == MaouRoomAnimType::Evolution) ShowAnimPart(o.m_pAddNew, info.AddNew());
    SetAnimText(o.m_pName, info.GetMonsterName(I::Next));
}

void MaouRoomAnimManager::_SetMonsterStatusSkillMix() {
    using I = MaouRoomMonsterAnimInfo;
    const I& info = *_maouRoomMonsterAnimInfo;
    AnimObjects& o = Objects();
    SkillCompose& s = o.m_pSkillCompose;
    SetSkillData(info.GetLevel(I::Now), info.GetLevel(I::Next), s._prevLevelLabel,
                 s._levelCenterLabel, s._newLevelLabel);
    // SetSkillData has just rewritten both labels as bare numbers, so 3 becomes Lv.3. That order
    // matters: _SetMonsterStatus already wrote the prefix into these same widgets, and adding it
    // to that text would give Lv.Lv.3.
    for (auto* label : {s._prevLevelLabel.Get(), s._newLevelLabel.Get()})
        if (label) label->SetText("Lv." + label->Text());
    SetAnimText(o.m_pName, info.GetMonsterName(I::Next));
    // Only an exact match with the table's word for none is replaced by the longer phrase; other
    // names are shown as they are.
    SetAnimText(o.m_pSkillName, info.GetSkillName() == "なし" ? "スキルなし" : info.GetSkillName());
    SetSkillData(info.GetTurn(I::Now), info.GetTurn(I::Next), s._prevTurnLabel, s._turnCenterLabel,
                 s._newTurnLabel);
    // Fewer turns is the better value.
    UpdateFluctuationColor(s._newTurnLabel.Get(), static_cast<float>(info.GetTurn(I::Next)),
                           static_cast<float>(info.GetTurn(I::Now)));
    _SetMonsterStatusSkillMixExp(s.rows[0], info.PlusEXP(), info.MaxPlusEXP(), I::PlusIncrement,
                                 I::PlusLevelup, I::PlusLimit);
    // An empty plus row reads as full, as the bar does for a maximum of 0 elsewhere.
    if (eng::ui::ProgressBar* bar = o.m_pExpSlider.Get())
        bar->SetValue(info.MaxPlusEXP() == 0 ? 1.f
                                             : static_cast<float>(info.PlusEXP()) /
                                                   static_cast<float>(info.MaxPlusEXP()));
    _SetMonsterStatusSkillMixExp(s.rows[1], info.GetEXP(), info.GetMaxEXP(), I::SkillIncrement,
                                 I::SkillLevelup, I::SkillLimit);
}

void MaouRoomAnimManager::_SetMonsterStatusSkillMixExp(SkillRow& row, int now, int max,
                                                       int increment, int levelup, int limit) {
    const MaouRoomMonsterAnimInfo& info = *_maouRoomMonsterAnimInfo;
    const bool isLimit = info.CheckSkillMixFlag(limit);
    const bool isLevelup = info.CheckSkillMixFlag(levelup);
    const bool isIncrement = info.CheckSkillMixFlag(increment);
    ShowAnimPart(row.m_pNumerator, !isLimit);
    ShowAnimPart(row.m_pDenominator, !isLimit);
    // The limit is checked first, so a row at its limit reads MAX even at 0 of 0. Without the
    // limit, 0 of 0 shows the none text and blanks both numbers.
    if (!isLimit && now == 0 && max == 0) {
        SetAnimText(row.m_pText, Screen::Text(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_NONE));
        SetAnimText(row.m_pNumerator, "");
        SetAnimText(row.m_pDenominator, "");
    } else {
        SetAnimText(row.m_pText, isLimit ? "MAX" : "/");
        SetAnimText(row.m_pNumerator, std::to_string(now));
        SetAnimText(row.m_pDenominator, std::to_string(max));
    }
    // Green for what went up: (numerator, text, denominator).
    bool green[3] = {false, false, false};
    // At the limit only the centre label is visible, so only it can turn green. Otherwise a
    // level-up colours the whole row and takes precedence over an increment, which colours just
    // the numerator.
    if (isLimit) {
        green[1] = isLevelup;
    } else if (isLevelup) {
        green[0] = green[1] = green[2] = true;
    } else if (isIncrement) {
        green[0] = true;
    }
    eng::ui::Label* labels[3] = {row.m_pNumerator.Get(), row.m_pText.Get(),
                                 row.m_pDenominator.Get()};
    // 0 to 1 is a rise and gives the plus colour; 0 to 0 gives white, which also removes the green
    // of an earlier show.
    for (int i = 0; i < 3; ++i) UpdateFluctuationColor(labels[i], 0.f, green[i] ? 1.f : 0.f);
}

// Hides the show at once but leaves the info alone; it is cleared by the End step of the next
// Update, so it must still exist then.
void MaouRoomAnimManager::SetStateEnd() {
    if (eng::GameObject* root = TypeObject()) root->SetActive(false);
    if (eng::ui::ClipPlayer* anim = _animationList[Index()].Get()) anim->Stop();
    _currentState = State::End;
}

void MaouRoomAnimManager::Update() {
    switch (_currentState) {
        case State::Start: {
            // The clip starts here and is first checked for its end on the next Update, which
            // gives it a frame to get going.
            if (eng::GameObject* root = TypeObject()) root->SetActive(true);
            if (eng::ui::ClipPlayer* anim = _animationList[Index()].Get())
                anim->Play(kTypeObjects[Index()]);
            _currentState = State::Update;
            break;
        }
        case State::Update: {
            eng::GameObject* list = _resourceObject.Get();
            // Fires once per show, on the first frame the clip has made the list visible. A show
            // without a list plays neither the material clip nor its sound.
            if (list && list->ActiveInHierarchy() && !_isResourceListAnim) {
                // The range test keeps the index inside kResourceClips: counts from 1 to
                // ResourceMaxCount map to entries 0 and up.
                const char* clip = _resourceNum >= 1 && _resourceNum <= ResourceMaxCount
                                       ? kResourceClips[_resourceNum - 1]
                                       : "";
                if (eng::ui::ClipPlayer* anim = _resourceAnimation.Get()) anim->Play(clip);
                _isResourceListAnim = true;
                Screen::PlaySe(SE_PUZZLE::SE_COMPOSE_START);
            }
            eng::GameObject* window = _dataWindowObject.Get();
            if (_maouRoomAnimType != MaouRoomAnimType::Evolution && window &&
                window->ActiveInHierarchy() && _isLevelUp) {
                Screen::PlaySe(_maouRoomAnimType == MaouRoomAnimType::SkillMix
                                   ? SE_PUZZLE::SE_SKILL_COMPOSE_LEVELUP
                                   : SE_PUZZLE::SE_MENU_LEVELUP);
                // Cleared so that the sound plays once, although the window stays active on the
                // following frames.
                _isLevelUp = false;
            }
            eng::ui::ClipPlayer* anim = _animationList[Index()].Get();
            // Checked after the cues, so a part that appears on the clip's last frame still gets
            // its sound. Without a clip player the show moves to Wait on its first pass through
            // here.
            if (!anim || !anim->IsPlaying()) _currentState = State::Wait;
            break;
        }
        case State::End:
            if (_maouRoomMonsterAnimInfo) _maouRoomMonsterAnimInfo->Clear();
            _currentState = State::None;
            break;
        case State::None:
        // Both states are idle; Wait keeps the finished show on screen until SetStateEnd is
        // called.
        case State::Wait:
            break;
    }
}

}  // namespace Qel::Room
