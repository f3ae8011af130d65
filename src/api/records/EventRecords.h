// The server records the event model keeps: the open-event entries of the home data and the
// land list, an event's dungeon list with its stages and heroes, and the bingo card states.
// Numbers inside the dungeon records travel as decimal texts; the domain parses them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/packing/JsonMapper.h"
#include "api/records/RecordNumbers.h"

namespace Qel::API::ResponseParam {

// One event open now; isClear non-zero once the player has cleared it.
struct OpenEventInfo {
    int32_t eventId = 0;
    int32_t isClear = 0;
    static constexpr auto Fields = std::tuple{Field("eventId", &OpenEventInfo::eventId),
                                              Field("isClear", &OpenEventInfo::isClear)};
};

}  // namespace Qel::API::ResponseParam

namespace Qel::API::Response::Dungeon {

using Text = std::optional<std::string>;
template <class T>
using List = std::optional<std::vector<T>>;

// One hero of a dungeon; status non-zero once captured.
struct ServerStageHeroItem {
    Text heroid;
    Text status;
    static constexpr auto Fields = std::tuple{Field("heroid", &ServerStageHeroItem::heroid),
                                              Field("status", &ServerStageHeroItem::status)};
    int GetHeroID() const { return LenientInt(heroid); }
    int GetStatus() const { return LenientInt(status); }
};

// One hero of a stage; bossflg "1" for the boss.
struct StageHeroInfo {
    Text heroid;
    Text status;
    Text discovery;
    Text bossflg;
    static constexpr auto Fields = std::tuple{
        Field("heroid", &StageHeroInfo::heroid), Field("status", &StageHeroInfo::status),
        Field("discovery", &StageHeroInfo::discovery), Field("bossflg", &StageHeroInfo::bossflg)};
    int GetHeroId() const { return LenientInt(heroid); }
    int GetStatus() const { return LenientInt(status); }
    int GetDiscovery() const { return LenientInt(discovery); }
    bool IsBoss() const { return bossflg && *bossflg == "1"; }
};

// One reward item of a stage.
struct StageItemInfo {
    Text itemid;
    Text itemkind;
    Text itemnum;
    static constexpr auto Fields = std::tuple{Field("itemid", &StageItemInfo::itemid),
                                              Field("itemkind", &StageItemInfo::itemkind),
                                              Field("itemnum", &StageItemInfo::itemnum)};
    int GetItemID() const { return LenientInt(itemid); }
    int GetItemKind() const { return LenientInt(itemkind); }
    int GetItemNum() const { return LenientInt(itemnum); }
};

// One stage of a dungeon list.
struct ServerStageItem {
    Text stageid;
    Text stagename;  // Base64
    Text clearrank;  // "SS" .. "D"; "Z" or empty when not cleared
    Text hiscore;
    Text cost;
    Text openflg;
    Text newflg;
    List<StageHeroInfo> herolist;
    List<StageItemInfo> itemlist;
    using R = ServerStageItem;
    static constexpr auto Fields =
        std::tuple{Field("stageid", &R::stageid),     Field("stagename", &R::stagename),
                   Field("clearrank", &R::clearrank), Field("hiscore", &R::hiscore),
                   Field("cost", &R::cost),           Field("openflg", &R::openflg),
                   Field("newflg", &R::newflg),       Field("herolist", &R::herolist),
                   Field("itemlist", &R::itemlist)};
    bool IsOpenFlag() const { return LenientInt(openflg) != 0; }
    bool IsNewFlag() const { return LenientInt(newflg) != 0; }
    // Cleared only with a rank: an absent, empty or "Z" rank is not a clear.
    bool IsClear() const { return clearrank && !clearrank->empty() && *clearrank != "Z"; }
    // 0 for no score; nothing for a text that is not a number.
    std::optional<int> GetHiScore() const {
        if (!hiscore || hiscore->empty()) return 0;
        const auto v = ParseStrictLong(*hiscore);
        if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
        return static_cast<int>(*v);
    }
};

// One dungeon of a land's or an event's dungeon list.
struct ServerDungeonItem {
    Text eventid;  // "0" or absent outside events
    Text dungeonid;
    Text dungeonname;  // Base64
    Text percent;
    Text openflg;
    Text newflg;
    List<ServerStageItem> stagelist;
    List<ServerStageHeroItem> herolist;
    using R = ServerDungeonItem;
    static constexpr auto Fields =
        std::tuple{Field("eventid", &R::eventid),         Field("dungeonid", &R::dungeonid),
                   Field("dungeonname", &R::dungeonname), Field("percent", &R::percent),
                   Field("openflg", &R::openflg),         Field("newflg", &R::newflg),
                   Field("stagelist", &R::stagelist),     Field("herolist", &R::herolist)};
    int GetEventID() const { return LenientInt(eventid); }
    int ClearPercent() const { return LenientInt(percent); }
    bool IsOpenFlag() const { return LenientInt(openflg) != 0; }
    bool IsNewFlag() const { return LenientInt(newflg) != 0; }
    // "66%": the captured share of the dungeon's heroes, in single precision, truncated.
    std::string GetHeroNumPercent() const {
        const int all = herolist ? static_cast<int>(herolist->size()) : 0;
        if (all == 0) return "0%";
        const float share = static_cast<float>(CapturedHeroes()) / static_cast<float>(all) * 100.0f;
        return std::to_string(static_cast<int>(share)) + "%";
    }
    // "2/3": captured heroes and all heroes.
    std::string GetHeroNumString() const {
        const int all = herolist ? static_cast<int>(herolist->size()) : 0;
        return std::to_string(CapturedHeroes()) + "/" + std::to_string(all);
    }
    int CapturedHeroes() const {
        int n = 0;
        if (herolist)
            for (const auto& h : *herolist) n += h.GetStatus() != 0 ? 1 : 0;
        return n;
    }
};

// The entries of an event's dungeon list: the same record.
using ServerDungeonEventItem = ServerDungeonItem;

}  // namespace Qel::API::Response::Dungeon

namespace Qel::API::Response::Bingo {

using Text = std::optional<std::string>;
template <class T>
using List = std::optional<std::vector<T>>;

// One square of a bingo card; openKind below 1 means not open yet.
struct BingoSquareResponse {
    int32_t dataId = 0;
    int32_t squareNo = 0;
    int32_t no = 0;
    int32_t openKind = 0;
    Text value;  // progress value
    int32_t clearStatus = 0;
    // A cleared square shows the full progress; nothing when value is not a number.
    std::optional<int> GetProgressValue(int progressMaxValue) const {
        const auto v = value ? ParseStrictLong(*value) : std::nullopt;
        if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
        return clearStatus != 0 ? progressMaxValue : static_cast<int>(*v);
    }
    using R = BingoSquareResponse;
    static constexpr auto Fields =
        std::tuple{Field("dataId", &R::dataId), Field("squareNo", &R::squareNo),
                   Field("no", &R::no),         Field("openKind", &R::openKind),
                   Field("value", &R::value),   Field("clearStatus", &R::clearStatus)};
};

// One bingo card's state.
struct BingoCardResponse {
    int32_t eventId = 0;
    int32_t cardId = 0;
    List<BingoSquareResponse> bingoSquares;
    using R = BingoCardResponse;
    static constexpr auto Fields =
        std::tuple{Field("eventId", &R::eventId), Field("cardId", &R::cardId),
                   Field("bingoSquares", &R::bingoSquares)};
};

}  // namespace Qel::API::Response::Bingo
