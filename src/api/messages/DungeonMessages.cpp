#include "api/messages/DungeonMessages.h"

#include <algorithm>

#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::API::Response::Dungeon {
namespace {

template <class Pred>
const ServerLandItem* FirstLand(const List<ServerLandItem>& lands, Pred pred) {
    if (!lands) return nullptr;
    auto it = std::find_if(lands->begin(), lands->end(), pred);
    return it == lands->end() ? nullptr : &*it;
}

const Data::Master::Csv::MasterCsvHeroRecord* HeroMaster(int heroId) {
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvHero();
    return table ? table->Find(heroId) : nullptr;
}

}  // namespace

const ServerLandItem* DungeonLandListApiResponse::GetLandItem(int id) const {
    return FirstLand(landlist, [&](const ServerLandItem& l) { return l.GetLandID() == id; });
}

const ServerLandItem* DungeonLandListApiResponse::GetLandItem(int id,
                                                              std::string_view datakind) const {
    return FirstLand(landlist, [&](const ServerLandItem& l) {
        return l.GetLandID() == id && l.datakind && *l.datakind == datakind;
    });
}

const ServerLandItem* DungeonLandListApiResponse::GetLandDailyItem() const {
    return FirstLand(landlist, [](const ServerLandItem& l) {
        return l.datakind && *l.datakind == "1" && !(l.dailykind && *l.dailykind == "0");
    });
}

std::string GetRarityTypeStr(const StageHeroInfo& hero) {
    const auto* r = HeroMaster(hero.GetHeroId());
    return r ? r->rarity.str() : std::string();
}

int GetRarityType(const StageHeroInfo& hero) {
    const auto* r = HeroMaster(hero.GetHeroId());
    return r ? static_cast<int>(r->GetRarityType()) : 0;
}

int CompareByHeroRarity(const StageHeroInfo& a, const StageHeroInfo& b, const RarityOf& rarityOf) {
    const bool aBoss = a.IsBoss();
    const bool bBoss = b.IsBoss();
    if (aBoss != bBoss) return aBoss ? 99999 : -99999;
    const int ra = rarityOf(a);
    const int rb = rarityOf(b);
    if (ra != rb) return ra - rb;
    const int ia = a.GetHeroId();
    const int ib = b.GetHeroId();
    return ia < ib ? -1 : ia > ib ? 1 : 0;
}

int CompareByHeroRarity(const StageHeroInfo& a, const StageHeroInfo& b) {
    return CompareByHeroRarity(a, b, [](const StageHeroInfo& h) { return GetRarityType(h); });
}

void SortByHeroRarity(std::vector<StageHeroInfo>& heroes, const RarityOf& rarityOf) {
    std::stable_sort(heroes.begin(), heroes.end(),
                     [&](const StageHeroInfo& a, const StageHeroInfo& b) {
                         return CompareByHeroRarity(a, b, rarityOf) < 0;
                     });
}

void SortByHeroRarity(std::vector<StageHeroInfo>& heroes) {
    SortByHeroRarity(heroes, [](const StageHeroInfo& h) { return GetRarityType(h); });
}

}  // namespace Qel::API::Response::Dungeon

namespace Qel::API::Controller {

// The answer parsers of this family's kinds.
QEL_API_KIND_PARSER(DungeonLandList);
QEL_API_KIND_PARSER(DungeonList);
QEL_API_KIND_PARSER(DungeonEventList);

}  // namespace Qel::API::Controller
