// The server records that several areas share: a party monster, a box entry, obtained
// items, open events, unlocked recipes and the player's gain from a battle. Every field is
// named as its JSON key; numbers mostly travel as decimal texts read by the getters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/messages/MessageGetters.h"
#include "api/packing/JsonMapper.h"
#include "api/records/BoxListClass.h"
#include "api/records/EventRecords.h"
#include "api/records/LoginUserInfo.h"
#include "api/records/MonsterResponse.h"

namespace Qel::API::ResponseParam {

using Text = std::optional<std::string>;
template <class T>
using List = std::optional<std::vector<T>>;

// One monster of a party or of the home data. The master getters read the monster and
// skill tables; an id the tables lack reads as 0 or the empty text.
struct MonsterListClass {
    Text boxseq;
    Text orderno;
    Text monsterid;
    Text monsterlv;  // counted from 1
    Text monsterlvlimit;
    Text exp;
    Text skilllv;
    Text favoriteflg;
    Text plus;

    static constexpr auto Fields = std::tuple{
        Field("boxseq", &MonsterListClass::boxseq),
        Field("orderno", &MonsterListClass::orderno),
        Field("monsterid", &MonsterListClass::monsterid),
        Field("monsterlv", &MonsterListClass::monsterlv),
        Field("monsterlvlimit", &MonsterListClass::monsterlvlimit),
        Field("exp", &MonsterListClass::exp),
        Field("skilllv", &MonsterListClass::skilllv),
        Field("favoriteflg", &MonsterListClass::favoriteflg),
        Field("plus", &MonsterListClass::plus),
    };

    int GetID() const { return Get::Int(monsterid); }
    int GetLv() const { return Get::Int(monsterlv); }
    // The level counted from 0; -1 for a level that does not parse.
    int GetCaluculateLevel() const { return Get::Revise(monsterlv); }
    int GetLevelLimit() const { return Get::Int(monsterlvlimit); }
    int GetExp() const { return Get::Int(exp); }
    int GetPlus() const { return Get::Int(plus); }
    bool IsFavorite() const { return Get::FlagOne(favoriteflg); }

    std::string GetName() const;
    int GetCost() const;
    int GetRarity() const;
    int GetEvolutionCurrent() const;
    int GetEvolutionMax() const;
    std::string GetTextureId() const;
    int GetAttribute() const;  // 0 to 2
    int GetSkillID() const;
    int GetPSkillID() const;
    std::string GetSkillName() const;   // "なし" without a skill
    std::string GetPSkillName() const;  // "なし" without a skill
    std::string GetSkillText() const;
    std::string GetPSkillText() const;
    // 0 for a monster without an active skill, whatever skilllv says.
    int GetSkillLv() const;
    int GetSkillTurn() const;
};

struct MonsterListBaseClass {
    List<MonsterListClass> monsterlist;
    static constexpr auto Fields =
        std::tuple{Field("monsterlist", &MonsterListBaseClass::monsterlist)};
};

// BoxListClass lives in api/records/BoxListClass.h: the box entry model reads it.

struct GetItemListClass {
    Text itemid;
    Text itemkind;  // an ItemKindID
    Text itemnum;
    Text level;
    Text plus;
    Text newflag;
    Text rate;  // decimal percentage of a lottery line

    static constexpr auto Fields = std::tuple{
        Field("itemid", &GetItemListClass::itemid),
        Field("itemkind", &GetItemListClass::itemkind),
        Field("itemnum", &GetItemListClass::itemnum),
        Field("level", &GetItemListClass::level),
        Field("plus", &GetItemListClass::plus),
        Field("newflag", &GetItemListClass::newflag),
        Field("rate", &GetItemListClass::rate),
    };

    int GetItemKind() const { return Get::Int(itemkind); }
    int GetItemID() const { return Get::Int(itemid); }
    int GetItemNumber() const { return Get::Int(itemnum); }
    int GetItemLevel() const { return Get::Int(level); }
    int GetPlus() const { return Get::Int(plus); }
    float GetRate() const { return Get::Float(rate); }
    bool GetNewFlag() const { return Get::FlagOne(newflag); }
    bool IsNewMonster() const { return GetItemKind() == 2 && GetNewFlag(); }
    std::string GetItemName() const;
    int GetStar() const;
};

// An obtained item that went to the present box because the box was full.
struct SendPresentItemListClass {
    Text itemid;
    Text itemkind;
    Text itemnum;

    static constexpr auto Fields = std::tuple{
        Field("itemid", &SendPresentItemListClass::itemid),
        Field("itemkind", &SendPresentItemListClass::itemkind),
        Field("itemnum", &SendPresentItemListClass::itemnum),
    };

    int GetItemID() const { return Get::Int(itemid); }
    int GetItemKind() const { return Get::Int(itemkind); }
    std::string GetItemName() const;
    // A present is at least one item, so a missing count shows 1.
    int GetItemNumber() const {
        const int n = Get::Int(itemnum);
        return n == 0 ? 1 : n;
    }
};

// OpenEventInfo lives in api/records/EventRecords.h: the event entity reads it.

struct RecipeReleaseResponseParam {
    int32_t recipeId = 0;
    static constexpr auto Fields =
        std::tuple{Field("recipeId", &RecipeReleaseResponseParam::recipeId)};
};

struct ResultPlayerExpInfo {
    Text level;
    Text power;
    Text exp;
    Text exp_prev;
    Text exp_next;
    Text axe;
    Text cost;

    static constexpr auto Fields = std::tuple{
        Field("level", &ResultPlayerExpInfo::level),
        Field("power", &ResultPlayerExpInfo::power),
        Field("exp", &ResultPlayerExpInfo::exp),
        Field("exp_prev", &ResultPlayerExpInfo::exp_prev),
        Field("exp_next", &ResultPlayerExpInfo::exp_next),
        Field("axe", &ResultPlayerExpInfo::axe),
        Field("cost", &ResultPlayerExpInfo::cost),
    };
};

struct ResultPlayerInfo {
    Text level;
    Text getpower;
    Text getexp;
    std::optional<ResultPlayerExpInfo> before;
    std::optional<ResultPlayerExpInfo> after;

    static constexpr auto Fields = std::tuple{
        Field("level", &ResultPlayerInfo::level),   Field("getpower", &ResultPlayerInfo::getpower),
        Field("getexp", &ResultPlayerInfo::getexp), Field("before", &ResultPlayerInfo::before),
        Field("after", &ResultPlayerInfo::after),
    };

    uint32_t GetPower() const { return Get::Uint(getpower); }
};

// Records that no request kind carries today; kept so their answers still read.
struct RewardDetailMonsterInfo {
    Text name, lv, lvlimit, cost, attribute, askillid, askillname, askilllv, askillturn,
        askilldetail, pskillid, pskillname, pskilllv, pskilldetail, palletno, blocktype, rank;
    using R = RewardDetailMonsterInfo;
    static constexpr auto Fields = std::tuple{
        Field("name", &R::name),
        Field("lv", &R::lv),
        Field("lvlimit", &R::lvlimit),
        Field("cost", &R::cost),
        Field("attribute", &R::attribute),
        Field("askillid", &R::askillid),
        Field("askillname", &R::askillname),
        Field("askilllv", &R::askilllv),
        Field("askillturn", &R::askillturn),
        Field("askilldetail", &R::askilldetail),
        Field("pskillid", &R::pskillid),
        Field("pskillname", &R::pskillname),
        Field("pskilllv", &R::pskilllv),
        Field("pskilldetail", &R::pskilldetail),
        Field("palletno", &R::palletno),
        Field("blocktype", &R::blocktype),
        Field("rank", &R::rank),
    };
};

struct RewardDetailHeroInfo {
    Text name, lv, hp, digability, attack, defense, attribute, skillname, skilldetail, palletno,
        rareid, rarity, type, typename_;
    using R = RewardDetailHeroInfo;
    static constexpr auto Fields = std::tuple{
        Field("name", &R::name),
        Field("lv", &R::lv),
        Field("hp", &R::hp),
        Field("digability", &R::digability),
        Field("attack", &R::attack),
        Field("defense", &R::defense),
        Field("attribute", &R::attribute),
        Field("skillname", &R::skillname),
        Field("skilldetail", &R::skilldetail),
        Field("palletno", &R::palletno),
        Field("rareid", &R::rareid),
        Field("rarity", &R::rarity),
        Field("type", &R::type),
        Field("typename", &R::typename_),
    };
};

struct RewardDetailBaitInfo {
    Text name, star, palletno, type, detail;
    using R = RewardDetailBaitInfo;
    static constexpr auto Fields = std::tuple{Field("name", &R::name), Field("star", &R::star),
                                              Field("palletno", &R::palletno),
                                              Field("type", &R::type), Field("detail", &R::detail)};
};

struct ServerStageData {
    Text crankseconds = std::string(), brankseconds = std::string(), arankseconds = std::string(),
         srankseconds = std::string(), ssrankseconds = std::string();
    Text drankfactor, crankfactor, brankfactor, arankfactor, srankfactor, ssrankfactor;
    Text blocktype = std::string(), herostart = std::string(), gameover = std::string(),
         bossherostart = std::string(), bossherodead = std::string(), bgid = std::string();
    using R = ServerStageData;
    static constexpr auto Fields = std::tuple{
        Field("crankseconds", &R::crankseconds),
        Field("brankseconds", &R::brankseconds),
        Field("arankseconds", &R::arankseconds),
        Field("srankseconds", &R::srankseconds),
        Field("ssrankseconds", &R::ssrankseconds),
        Field("drankfactor", &R::drankfactor),
        Field("crankfactor", &R::crankfactor),
        Field("brankfactor", &R::brankfactor),
        Field("arankfactor", &R::arankfactor),
        Field("srankfactor", &R::srankfactor),
        Field("ssrankfactor", &R::ssrankfactor),
        Field("blocktype", &R::blocktype),
        Field("herostart", &R::herostart),
        Field("gameover", &R::gameover),
        Field("bossherostart", &R::bossherostart),
        Field("bossherodead", &R::bossherodead),
        Field("bgid", &R::bgid),
    };
};

struct RewardReceiveWarning {
    Text boxcnt;
    Text lostcnt;
    static constexpr auto Fields = std::tuple{Field("boxcnt", &RewardReceiveWarning::boxcnt),
                                              Field("lostcnt", &RewardReceiveWarning::lostcnt)};
};

// Entry index of an optional list; nothing for an absent list or an index outside it.
template <class T>
const T* ListAt(const List<T>& list, int index) {
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
    return &(*list)[static_cast<size_t>(index)];
}
template <class T>
int ListCount(const List<T>& list) {
    return list ? static_cast<int>(list->size()) : 0;
}

}  // namespace Qel::API::ResponseParam
