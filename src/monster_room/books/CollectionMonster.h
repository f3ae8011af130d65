// The books' view of a monster: one entry of the monster book (which monster, its line, whether
// the player ever owned it, and the particulars its page shows, read from the master tables on
// every query), and the evolution line of a monster (its members with their previous forms and
// their four routes, each with the heroes and baits it needs), built from the evolution table.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Qel::Data::Master::Csv {
struct MasterCsvMonsterEvolutionRecord;
class MasterCsvMonsterEvolution;
}  // namespace Qel::Data::Master::Csv

namespace Qel::Domain::Collection {

class CollectionMonsterClass {
public:
    static constexpr const char* kNoSkillName = "なし";
    // The base id of a monster that belongs to no line.
    static constexpr int kNoLine = -1;

    CollectionMonsterClass(int monsterId, int baseId, bool isGot, int sortNo)
        : _monsterId(monsterId), _baseId(baseId), _isGot(isGot), _sortNo(sortNo) {}

    // The base id the books give a monster: its line's root, or kNoLine when it neither
    // evolves nor comes from an evolution, or has no evolution row at all.
    static int BaseIdOf(int monsterId);

    int GetId() const { return _monsterId; }
    int GetBaseId() const { return _baseId; }
    bool IsBaseID(int id) const { return id == _baseId; }
    bool IsGotMonster() const { return _isGot; }
    int GetSortNo() const;
    std::string GetName() const;
    int GetRarity() const;
    int GetAttribute() const;
    std::string GetBookText() const;
    int GetEvolutionCurrent() const;
    int GetEvolutionMax() const;
    int GetTextureId() const;
    int GetSkillID() const;
    int GetPSkillID() const;
    std::string GetSkillName() const;
    std::string GetSkillText() const;
    std::string GetPSkillName() const;
    std::string GetPSkillText() const;
    int GetMaxSkillLv() const;
    int GetSkillTurn() const;
    int GetSkillTurnMax() const;
    int GetSkillEffectID(int index) const;
    float GetSkillEffectValue(int index) const;

private:
    int _monsterId;
    int _baseId;
    bool _isGot;
    int _sortNo;  // as the book built it; the queries read the table
};

class CollectionMonsterEvolveNeedHero {
public:
    explicit CollectionMonsterEvolveNeedHero(int heroId) : _heroId(heroId) {}
    int HeroId() const { return _heroId; }
    int GetLv() const;
    std::string GetTextureId() const;

private:
    int _heroId;
};

class CollectionMonsterEvolveNeedItem {
public:
    explicit CollectionMonsterEvolveNeedItem(int baitId) : _baitId(baitId) {}
    int BaitId() const { return _baitId; }
    int GetRank() const;

private:
    int _baitId;
};

class CollectionMonsterEvolveDestination {
public:
    // Every bait and hero id of 0 and above is a material, in column order.
    CollectionMonsterEvolveDestination(int monsterId, const std::vector<int>& baitIds,
                                       const std::vector<int>& heroIds);
    int MonsterId() const { return _monsterId; }
    const std::vector<CollectionMonsterEvolveNeedHero>& GetNeedHeros() const { return _needHeros; }
    const std::vector<CollectionMonsterEvolveNeedItem>& GetNeedBaits() const { return _needBaits; }

private:
    int _monsterId;
    std::vector<CollectionMonsterEvolveNeedHero> _needHeros;
    std::vector<CollectionMonsterEvolveNeedItem> _needBaits;
};

class CollectionMonsterEvolve {
public:
    static constexpr int kNoMonster = -1;
    // A monster of no line: id 0, nothing before it, no routes.
    CollectionMonsterEvolve() = default;
    explicit CollectionMonsterEvolve(const Data::Master::Csv::MasterCsvMonsterEvolutionRecord& r);

    int MonsterId() const { return _monsterId; }
    // prevId1 at 0, prevId2 at 1; 0 beyond.
    int GetPrevId(int index) const;
    const std::vector<CollectionMonsterEvolveDestination>& GetDestinations() const {
        return _destinations;
    }
    // Null beyond the routes.
    const CollectionMonsterEvolveDestination* GetDestination(int index) const;
    // The routes that lead somewhere.
    int GetEvolveBranch() const;
    void AddEvolveDestination(int monsterId, const std::vector<int>& baitIds,
                              const std::vector<int>& heroIds);

private:
    int _monsterId = 0;
    std::vector<int> _prevIds;
    std::vector<CollectionMonsterEvolveDestination> _destinations;
};

class CollectionMonsterEvolveBase {
public:
    // The line of monsterId: its row, the prevId1 chain back and the evoId1 chain forward,
    // by ascending id. A walk ends at a row already taken or an id without a row. A monster
    // without a row gives an empty line with base id -1.
    explicit CollectionMonsterEvolveBase(int monsterId);
    int BaseId() const { return _baseId; }
    bool CheckBaseID(int id) const { return id == _baseId; }
    const std::vector<CollectionMonsterEvolve>& GetMonsterEvolves() const { return _monsterEvolves; }

private:
    int _baseId = CollectionMonsterClass::kNoLine;
    std::vector<CollectionMonsterEvolve> _monsterEvolves;
    std::shared_ptr<const Data::Master::Csv::MasterCsvMonsterEvolution> _masterEvolution;
};

class CollectionMonsterEvolveFactory {
public:
    static std::vector<CollectionMonsterEvolveBase> CreateCollectionMonsterEvolves(int monsterId);
};

}  // namespace Qel::Domain::Collection
