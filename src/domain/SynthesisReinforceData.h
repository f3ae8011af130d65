// The experience a monster needs for each level, grouped by block type and then by rank
// (the evolution stage), in master order: the growth screens' experience bars and the
// levels a feed of materials would reach.
#pragma once

#include <vector>

namespace Qel::Domain::Monster {

class NeedExp {
public:
    NeedExp(int level, int exp) : _level(level), _exp(exp) {}
    int Level() const { return _level; }
    int Exp() const { return _exp; }  // total experience at which the level starts

private:
    int _level;
    int _exp;
};

class NeedExpRank {
public:
    explicit NeedExpRank(int rarity) : _rarity(rarity) {}
    int Rarity() const { return _rarity; }
    const std::vector<NeedExp>& GetNeedExps() const { return _needExps; }
    void Add(NeedExp exp) { _needExps.push_back(exp); }

private:
    int _rarity;
    std::vector<NeedExp> _needExps;
};

class NeedExpList {
public:
    explicit NeedExpList(int blockType) : _blockType(blockType) {}
    int BlockType() const { return _blockType; }
    const std::vector<NeedExpRank>& GetNeedExpRanks() const { return _needExpRanks; }
    NeedExpRank& RankOf(int rarity);

private:
    int _blockType;
    std::vector<NeedExpRank> _needExpRanks;
};

class SynthesisReinforceData {
public:
    // Groups the monster-level table once; later calls keep the first grouping. Without a
    // table nothing is built, so a later call can still build it.
    void CreateSynthesisReinforceData();
    // Empty until built.
    const std::vector<NeedExpList>& GetNeedExpLists() const { return _needExpLists; }
    // The level rows of a block type's first list at that rarity; null when that list has
    // none (or no list has the block type).
    const std::vector<NeedExp>* FindNeedExps(int blockType, int rarity) const;
    bool IsCreated() const { return _created; }

private:
    std::vector<NeedExpList> _needExpLists;
    bool _created = false;
};

}  // namespace Qel::Domain::Monster
