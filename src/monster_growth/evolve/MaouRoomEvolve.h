// The evolve panel: the chosen base with its pips, and one pooled block per destination
// (its portrait, power, cost, decision button and up to five material slots, each white when
// an owned piece matches it, grey otherwise), stacked in a clipped scroll view whose resting
// height is fixed. It also marks the evolve box from the evolution model it owns.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "monster_growth/evolve/EvolutionData.h"
#include "monster_room/common/ButtonData.h"

namespace eng {
class BoxCollider2D;
class GameObject;
namespace ui {
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel::Domain::Box {
class BoxEntryModel;
}
namespace Qel::UI {
class BoxObjData;
}
namespace Qel::Room {
class MaouRoom;
class MaouRoomBox;
class MonsterEvolveView;
}  // namespace Qel::Room

namespace Qel::Growth {

using Belongings = std::vector<const Domain::Box::BoxEntryModel*>;

// The press component of the evolve panel's and the confirmation's widgets.
class MaouRoomEvolveButton final : public eng::Component {
public:
    enum class ParameterType : int { Monster = 0, Hero = 1, Item = 2 };
    enum class Action { Cost, Check, Status, Evolve };

    // Binds the owner's button to one handler.
    void Bind(Action action);
    void Init(Room::MaouRoom* parent, int id, int num);
    void SetEvolveData(ParameterType type, const EvolveHero* hero, const EvolveItem* item);
    void SetStatusData(bool baseFlag) { m_bBaseMonster = baseFlag; }

    void OnClickCost();
    void OnClickCheck();
    void OnClickStatus();
    void OnClickEvolve();

    int Id() const { return m_iID; }
    int ListNum() const { return m_iListNum; }
    ParameterType Type() const { return m_eType; }

private:
    bool InPhase(int phase) const;

    eng::Ref<Room::MaouRoom> m_CmrParent;
    std::unique_ptr<EvolveHero> _evolveHero;
    std::unique_ptr<EvolveItem> _evolveItem;
    ParameterType m_eType = ParameterType::Monster;
    bool m_bBaseMonster = false;
    int m_iID = 0;
    int m_iListNum = 0;
};

// One material slot; on the confirmation it has no button and no owned count.
class EvolveCostObjects {
public:
    EvolveCostObjects(eng::GameObject* root, bool check);
    // haveCount: the owned non-favourite entries of that kind and id (panel slots only).
    void Initialize(Room::MaouRoom* parent, int kindId, int id, int level, int star,
                    const EvolveHero* hero, const EvolveItem* item, int haveCount);
    void SetColor(eng::Color color);
    void SetActive(bool active);
    bool GetActive() const;

    eng::Color Color() const { return m_cColor; }
    int Level() const { return m_iLevel; }
    int Star() const { return m_iStar; }
    int KindId() const { return _kindId; }
    int ObjectId() const { return _objectId; }
    eng::GameObject* Root() const { return m_gMain.Get(); }
    eng::ui::Label* HaveCount() const { return _haveCount.Get(); }
    eng::ui::TextureWidget* HeroTexture() const { return m_usHero.Get(); }
    eng::ui::TextureWidget* ItemTexture() const { return m_usItem.Get(); }
    MaouRoomEvolveButton* Button() const { return m_CmebButton.Get(); }

private:
    eng::Ref<eng::GameObject> m_gMain, m_gStar;
    std::vector<eng::Ref<eng::GameObject>> m_gStarList;
    std::vector<eng::Ref<eng::ui::Sprite>> m_usStarList;
    eng::Ref<eng::ui::TextureWidget> m_usHero, m_usItem;
    eng::Ref<eng::ui::Label> _haveCount;
    eng::Ref<MaouRoomEvolveButton> m_CmebButton;
    bool _isCheck;
    eng::Color m_cColor = eng::Color{1.f, 1.f, 1.f, 1.f};
    int m_iLevel = 0, m_iStar = 0, _kindId = 0, _objectId = 0;
};

// What a block needs of the room besides the destination.
struct EvolveBlockContext {
    Room::MaouRoom* room = nullptr;
    const UI::BoxObjData* cell = nullptr;
    const Belongings* belongings = nullptr;
    const EvolveMaterialCounts* counts = nullptr;
    bool tutorialRunning = false;
    uint32_t power = 0;
};

// One destination block, an instance of the block template.
class EvolveObjects {
public:
    static constexpr int m_ciLineBreak = 3;
    static constexpr float m_cfBGHeight = 140.f;
    static constexpr float m_cfMonsterDefaultY = 10.f;
    static constexpr float kBlockGap = 150.f;

    explicit EvolveObjects(eng::GameObject* root);
    void Initialize(const EvolveBlockContext& context, int num, bool last,
                    const EvolveMonster& evolveMonster);
    void SetActiveDecisionButton(bool enabled) { _decisionButtonData.SetEnabled(enabled); }

    bool Silhouette() const { return m_pSilhouette; }
    float Height() const { return m_fHeight; }
    int64_t EvolveNeedPower() const { return _evolveNeedPower; }
    const std::vector<EvolveCostObjects>& Costs() const { return costilist; }
    eng::GameObject* Root() const { return root_.Get(); }
    const Room::ButtonData& DecisionButton() const { return _decisionButtonData; }

private:
    void UpdateCostData(const EvolveBlockContext& context, bool last,
                        const EvolveMonster& evolveMonster);
    void UpdateCostDisplay(int n, bool last);

    eng::Ref<eng::GameObject> root_, line, lineDown, costmonster;
    eng::Ref<eng::ui::TextureWidget> monster_, costMonsterTexture_;
    eng::Ref<eng::ui::Sprite> block_;
    eng::Ref<eng::ui::Label> name_, power_, cost_;
    std::vector<eng::Ref<eng::ui::Label>> levelList;
    eng::Ref<Room::MonsterEvolveView> _monsterEvolveView, _costMonsterEvolveView;
    Room::ButtonData _decisionButtonData;
    eng::Ref<MaouRoomEvolveButton> _decisionEvolveButton, _monsterButton;
    std::vector<EvolveCostObjects> costilist;
    std::vector<eng::Ref<eng::ui::Sprite>> m_usCostBGList;
    eng::Ref<eng::BoxCollider2D> m_bcCollider;
    bool m_pSilhouette = false;
    float m_fHeight = 0.f;
    int64_t _evolveNeedPower = 0;
};

class MaouRoomEvolve {
public:
    static constexpr int CostItemLimit = 5;
    static constexpr float m_cfEvolveDefaultPositionY = 451.f;
    static constexpr const char* kBlockTemplate = "Prefab/MaouRoom/MaouRoomEvolveData";

    explicit MaouRoomEvolve(eng::GameObject* root);
    ~MaouRoomEvolve();
    void Initialize(Room::MaouRoom* parent) { m_CmrParent = parent; }

    // The evolvable ids and the model from the box, then the marking.
    void EvolveInit(Room::MaouRoomBox& box);
    // Marks every box cell for the evolve box.
    void EvolveBoxDataInit(Room::MaouRoomBox& box);
    // The chosen cell's destinations in blocks.
    void EvolvePanelInit(Room::MaouRoomBox& box, int num, bool tutorialRunning, uint32_t power);
    // The scroll clamp, once a frame of the panel's phase.
    void UpdateEvolve();
    void SetScroll(bool scroll);

    EvolveObjects* GetEvolveObjects(int number) const;
    const EvolveMonster* GetEvolveMonsterData(int number) const;
    // Destination listNum of the first base with that id; without one, a destination of that
    // id with its defaults and no materials.
    EvolveMonster GetEvolveMonsterItem(int monsterID, int listNum) const;

    const EvolutionData& Data() const { return _evolutionData; }
    const std::vector<int>& EvolvableIds() const { return _evolvableMonsterIdList; }
    const EvolveMaterialCounts& Counts() const { return counts_; }
    int RootCount() const { return _evolutionRootCount; }
    int BlockCount() const { return static_cast<int>(m_CeoEvolveList.size()); }
    float EndPositionY() const { return m_fEvolveEndPositionY; }
    bool ScrollClamp() const { return m_bScroll; }
    eng::GameObject* Evolves() const;
    eng::GameObject* Grid() const;
    eng::ui::TextureWidget* BaseMonster() const { return baseMonster_.Get(); }
    eng::ui::Label* BaseLevel() const { return baseLevel_.Get(); }

private:
    void AddEvolveObject(int count, int first);
    void CollectBox(Room::MaouRoomBox& box);

    eng::Ref<Room::MaouRoom> m_CmrParent;
    EvolutionData _evolutionData;
    std::vector<int> _evolvableMonsterIdList;
    std::vector<EvolveMonster> _evolutionMonsterList;
    int _evolutionRootCount = 0;
    std::vector<std::unique_ptr<EvolveObjects>> m_CeoEvolveList;
    // Kept between markings so a marking reuses their storage.
    EvolveMaterialCounts counts_;
    Belongings entries_, belongings_;

    eng::Ref<eng::ui::TextureWidget> baseMonster_;
    eng::Ref<eng::ui::Label> baseLevel_;
    eng::Ref<Room::MonsterEvolveView> _baseMonsterEvolveView;
    eng::Ref<eng::ui::Panel> m_upEvolves;
    eng::Ref<eng::ui::ScrollView> m_usvEvolves;
    eng::Ref<eng::GameObject> m_ugEvolves;
    float m_fPanelHeight = 0.f;
    float m_fPrevValue = 0.f;
    float m_fEvolveEndPositionY = 0.f;
    bool m_bScroll = false;
};

}  // namespace Qel::Growth
