// The growth result presentation shared by composition, evolution and skill inheritance: the
// before-and-after record a screen fills, and the player on the room's animation panel that
// shows it through the clips of the type's object ("MixAnim", "EvolutionAnim",
// "SkillMixAnim"). The player knows none of the screens; a screen hands it a type, a record
// and its materials, starts it once the opening line is read, and ends it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class ClipPlayer;
class Label;
class ProgressBar;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel::Room {

enum class MaouRoomAnimType : int { Mix = 0, Evolution = 1, SkillMix = 2, Max = 3 };

class MaouRoomMonsterAnimInfo {
public:
    enum Status : int { Now = 0, Next = 1, Max = 2 };
    enum SkillMixFlag : int {
        PlusIncrement = 1,
        PlusLevelup = 2,
        PlusLimit = 4,
        SkillIncrement = 8,
        SkillLevelup = 16,
        SkillLimit = 32,
    };

    MaouRoomMonsterAnimInfo() { Clear(); }

    // Name and skill id come from the monster master (empty and 0 without one).
    void Initialize(int index, int id, int exp, int maxExp, int level, int attack,
                    const std::string& special, int turn);
    // The exp maximum stays as it was.
    void Clear();
    void SetSkillMixFlag(int flag, bool on);
    // All bits of flag set.
    bool CheckSkillMixFlag(int flag) const { return (m_pSkillMixFlag & flag) == flag; }

    void SetMonsterID(int index, int id) { m_iID[Idx(index)] = id; }
    void SetMonsterName(int index, std::string name) { m_sName[Idx(index)] = std::move(name); }
    void SetLevel(int index, int v) { m_iLevel[Idx(index)] = v; }
    void SetPlus(int index, int v) { m_iPlus[Idx(index)] = v; }
    void SetAttack(int index, int v) { m_iAttack[Idx(index)] = v; }
    void SetTurn(int index, int v) { m_iTurn[Idx(index)] = v; }
    void SetSpecial(int index, std::string v) { m_sSpecial[Idx(index)] = std::move(v); }
    void SetEXP(int v) { m_iEXP = v; }
    void SetMaxEXP(int v) { m_iMaxEXP = v; }
    void SetPlusEXP(int v) { m_iPlusEXP = v; }
    void SetMaxPlusEXP(int v) { m_iMaxPlusEXP = v; }
    void SetSkillID(int v) { m_sSkillID = v; }
    void SetSkillName(std::string v) { m_sSkillName = std::move(v); }
    void SetAddNew(bool v) { m_bAddNew = v; }

    int GetMonsterID(int index) const { return m_iID[Idx(index)]; }
    const std::string& GetMonsterName(int index) const { return m_sName[Idx(index)]; }
    int GetLevel(int index) const { return m_iLevel[Idx(index)]; }
    int GetPlus(int index) const { return m_iPlus[Idx(index)]; }
    int GetAttack(int index) const { return m_iAttack[Idx(index)]; }
    int GetTurn(int index) const { return m_iTurn[Idx(index)]; }
    const std::string& GetSpecial(int index) const { return m_sSpecial[Idx(index)]; }
    int GetEXP() const { return m_iEXP; }
    int GetMaxEXP() const { return m_iMaxEXP; }
    int PlusEXP() const { return m_iPlusEXP; }
    int MaxPlusEXP() const { return m_iMaxPlusEXP; }
    int GetSkillID() const { return m_sSkillID; }
    const std::string& GetSkillName() const { return m_sSkillName; }
    bool AddNew() const { return m_bAddNew; }
    int GetSkillMixFlag() const { return m_pSkillMixFlag; }

private:
    // An index outside the pair reads the after state rather than past the arrays.
    static size_t Idx(int index) { return index == Now ? 0 : 1; }

    std::array<int, 2> m_iID{};
    std::array<std::string, 2> m_sName;
    int m_sSkillID = 0;
    std::string m_sSkillName;
    int m_iEXP = 0, m_iMaxEXP = 0, m_iPlusEXP = 0, m_iMaxPlusEXP = 0;
    std::array<int, 2> m_iLevel{}, m_iPlus{}, m_iAttack{}, m_iTurn{};
    std::array<std::string, 2> m_sSpecial;
    bool m_bAddNew = false;
    int m_pSkillMixFlag = 0;
};

// One material of a presentation: kind 1 hero, 2 monster, 3 bait; 0 an empty slot.
struct MonsterAnimResInfo {
    int id = 0;
    int kind = 0;
};

// Shows the level-up label when the type's clip reaches its event and a level went up.
class MaouRoomAnimEvent {
public:
    void SetEventLevelup(eng::GameObject* targetObject, eng::ui::ClipPlayer* animation,
                         bool trriger);
    void EventLevelup();

private:
    eng::Ref<eng::GameObject> m_pTargetObject;
    eng::Ref<eng::ui::ClipPlayer> m_pAnimation;
    bool m_bTrriger = false;
    std::string m_sAnimeName;
};

class MaouRoomAnimManager final : public eng::Component {
public:
    enum class State : int { None = 0, Start = 1, Update = 2, Wait = 3, End = 4 };
    static constexpr int ResourceMaxCount = 5;
    static constexpr int EvoIconCountMax = 4;
    static constexpr float EvoIconIntervalSizeX = 100.f;
    static constexpr const char* kResourceClips[ResourceMaxCount] = {
        "OneResource", "TwoResource", "ThreeResource", "FourResource", "FiveResource"};

    // The single instance among the active objects; "MaouRoomAnimManager Instance Error" in
    // the error log and null when there is none.
    static MaouRoomAnimManager* Instance();

    void InitializeCombine(MaouRoomAnimType type, MaouRoomMonsterAnimInfo& info,
                           const std::vector<MonsterAnimResInfo>& materials);
    void SetStateStart() { _currentState = State::Start; }
    bool IsEndWait() const { return _currentState == State::Wait; }
    void SetStateEnd();
    State GetState() const { return _currentState; }
    MaouRoomAnimType GetAnimType() const { return _maouRoomAnimType; }
    void SetAnimType(MaouRoomAnimType type) { _maouRoomAnimType = type; }
    int ResourceNum() const { return _resourceNum; }

    // White; green when the value rose, the shortage colour when it fell.
    static void UpdateFluctuationColor(eng::ui::Label* label, float before, float after);

    void Awake() override;
    void Update() override;
    static void DescribeProperties(eng::PropertyTable&) {}

private:
    struct AnimationResourceItem {
        eng::Ref<eng::GameObject> _baseObject;
        eng::Ref<eng::ui::TextureWidget> _mainTexture, _mainEffectTexture;
        eng::Ref<eng::GameObject> _effectObject;
        std::vector<eng::Ref<eng::ui::Sprite>> _effectSpriteList;
    };
    struct AnimationResource {
        eng::Ref<eng::GameObject> _baseObject;
        std::vector<AnimationResourceItem> m_pItemList;
    };
    // Labels of one skill inheritance row (plus, skill).
    struct SkillRow {
        eng::Ref<eng::ui::Label> m_pNumerator, m_pDenominator, m_pText;
    };
    struct SkillCompose {
        eng::Ref<eng::ui::Label> _prevLevelLabel, _levelCenterLabel, _newLevelLabel;
        eng::Ref<eng::ui::Label> _prevTurnLabel, _turnCenterLabel, _newTurnLabel;
        std::array<SkillRow, 2> rows;
    };
    struct AnimObjects {
        eng::Ref<eng::GameObject> m_pMonster, m_pWhiteEffectMonster;
        eng::Ref<eng::GameObject> m_pEvolMonster, m_pWhiteEffectEvolMonster;
        std::array<eng::Ref<eng::ui::Sprite>, EvoIconCountMax> evoIconSprites;
        eng::Ref<eng::GameObject> _evoIconBaseObject, _evoIconEffectObject, m_pAddNew;
        eng::Ref<eng::GameObject> m_pDataWindow, m_pLevelUp;
        eng::Ref<eng::ui::ClipPlayer> m_pLevelUpAnim;
        eng::Ref<eng::ui::ProgressBar> m_pExpSlider;
        eng::Ref<eng::ui::Label> m_pName, m_pExp, m_pPrevLevel, m_pNewLevel;
        eng::Ref<eng::ui::Label> m_pPrevAttack, m_pNewAttack, m_pSkillName;
        SkillCompose m_pSkillCompose;
        MaouRoomAnimEvent m_pAnimEvent;
    };

    void Setup();
    eng::GameObject* TypeObject() const;
    AnimObjects& Objects() { return _animObjectsList[Index()]; }
    size_t Index() const { return static_cast<size_t>(_maouRoomAnimType); }
    void SetEvolutionStars();
    void ResetResource();
    void _SetMonsterStatus();
    void _SetMonsterStatusSkillMix();
    void _SetMonsterStatusSkillMixExp(SkillRow& row, int now, int max, int increment, int levelup,
                                      int limit);

    bool setUp_ = false;
    MaouRoomAnimType _maouRoomAnimType = MaouRoomAnimType::Mix;
    State _currentState = State::None;
    eng::Ref<eng::GameObject> _resourceObject, _dataWindowObject;
    std::array<eng::Ref<eng::GameObject>, 3> _objectList;
    eng::Ref<eng::ui::ClipPlayer> _resourceAnimation;
    std::array<eng::Ref<eng::ui::ClipPlayer>, 3> _animationList;
    std::array<AnimationResource, 3> _animationResourceList;
    std::array<AnimObjects, 3> _animObjectsList;
    bool _isResourceListAnim = false;
    bool _isLevelUp = false;
    MaouRoomMonsterAnimInfo* _maouRoomMonsterAnimInfo = nullptr;
    int _resourceNum = 0;
};

}  // namespace Qel::Room
