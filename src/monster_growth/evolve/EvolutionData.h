// The evolution model of the evolve box: per evolvable monster id of the box, its
// destinations (up to four routes of its monster_evolution row, each tested on its own) with
// the heroes and baits each needs, one entry per required piece; and the owned-material
// counts the box marking tests every destination against, gathered once per marking.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Qel::Domain::Box {
class BoxEntryModel;
}

namespace Qel::Growth {

class EvolveHero {
public:
    EvolveHero(int heroId, int level, std::string appearance)
        : _heroId(heroId), _level(level), _appearance(std::move(appearance)) {}
    int GetId() const { return _heroId; }
    int GetLevel() const { return _level; }
    std::string GetName() const;
    std::string GetRarity() const;
    std::string GetTypeName() const;
    const std::string& GetAppearance() const { return _appearance; }

private:
    int _heroId;
    int _level;
    std::string _appearance;
};

class EvolveItem {
public:
    explicit EvolveItem(int itemId) : _itemId(itemId) {}
    int GetId() const { return _itemId; }
    std::string GetName() const;
    std::string GetDescription() const;

private:
    int _itemId;
};

// One destination: the state of a freshly evolved monster and what it consumes.
class EvolveMonster {
public:
    static constexpr int NoItem = -1;
    static constexpr int kRouteCount = 4;

    // Holds the base id until Init names the destination.
    explicit EvolveMonster(int baseId) : _evolvedId(baseId) {}
    // Route evoIndex (0 to 3) of the base's row.
    void Init(int evoIndex);

    int GetId() const { return _evolvedId; }
    int GetLevel() const { return _level; }
    int GetLevelLimit() const { return _levelLimit; }
    int GetSkillLevel() const { return _skillLv; }
    int GetPSkillLevel() const { return _pskillLv; }
    bool GetCollectionFlag() const { return _collectionFlag; }
    const std::vector<EvolveHero>& GetEvolveHeroList() const { return _heroList; }
    const std::vector<EvolveItem>& GetEvolveItemList() const { return _itemList; }
    int GetAllMaterialCount() const { return static_cast<int>(_heroList.size() + _itemList.size()); }
    bool HasEvolutionRecord() const { return _hasEvolutionRecord; }
    bool HasMonsterRecord() const { return _hasMonsterRecord; }

    std::string GetMonsterName() const;
    int GetCost() const;
    int GetSkillID() const;
    std::string GetSkillName() const;
    int GetPSkillID() const;
    std::string GetPSkillName() const;
    int GetPower() const;
    int GetEvolutionCurrent() const;
    int GetEvolutionMax() const;

private:
    int _evolvedId;
    int _level = 1;
    int _levelLimit = 10;
    int _skillLv = 1;
    int _pskillLv = 1;
    bool _collectionFlag = false;
    bool _hasEvolutionRecord = false;
    bool _hasMonsterRecord = false;
    std::vector<EvolveHero> _heroList;
    std::vector<EvolveItem> _itemList;
};

class EvolveBaseMonster {
public:
    explicit EvolveBaseMonster(int baseId) : _baseId(baseId) {}
    // The destinations of the base's row; none without a row.
    void Init();
    int GetId() const { return _baseId; }
    const std::vector<EvolveMonster>& GetMonsterList() const { return _monsterList; }

private:
    int _baseId;
    std::vector<EvolveMonster> _monsterList;
};

class EvolutionData {
public:
    void Init(int baseId);
    const std::vector<EvolveBaseMonster>& GetEvolutionList() const { return _evolutionlist; }
    // The first base with that id; null when none.
    const EvolveBaseMonster* GetEvolveBaseMonster(int baseId) const;

private:
    std::vector<EvolveBaseMonster> _evolutionlist;
};

// How many non-favourite entries of each kind and id the box holds, counted in one pass.
class EvolveMaterialCounts {
public:
    void Build(const std::vector<const Domain::Box::BoxEntryModel*>& box);
    void Clear() { counts_.clear(); }
    void Add(int itemKind, int id) { ++counts_[Key(itemKind, id)]; }
    int Count(int itemKind, int id) const;
    // Every hero and bait piece of the destination is matched by a distinct owned entry.
    bool Covers(const EvolveMonster& destination) const;

private:
    static int64_t Key(int kind, int id) {
        return (static_cast<int64_t>(kind) << 32) | static_cast<uint32_t>(id);
    }
    std::unordered_map<int64_t, int> counts_;
};

// The evolvable marker's test: the fixed level 10 a freshly evolved monster's limit is,
// then the first destination whose materials are all owned.
bool IsEvolvableMonsterAtOnce(int level, const EvolveBaseMonster* base,
                              const EvolveMaterialCounts& counts);

}  // namespace Qel::Growth
