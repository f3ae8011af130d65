// The world map's lands, a land's dungeons with their stages, heroes and rewards, and the
// dungeons of an event. The stage list helpers turn the server's flags into what the
// stage selection shows: clear marks, hero capture shares and the heroes' display order.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/ApiKindTraits.h"
#include "api/ApiResponse.h"
#include "api/messages/SharedRecords.h"
#include "api/records/EventRecords.h"

namespace Qel::API::Request::Dungeon {

using Text = std::optional<std::string>;

struct DungeonListApiRequest {
    Text landid;
    Text darkstageflg;  // "1" dark stages, "0" normal stages
    Text datakind;
    static constexpr auto Fields =
        std::tuple{Field("landid", &DungeonListApiRequest::landid),
                   Field("darkstageflg", &DungeonListApiRequest::darkstageflg),
                   Field("datakind", &DungeonListApiRequest::datakind)};
};

struct DungeonEventListApiRequest {
    int32_t landId = 0;
    int32_t eventId = 0;
    static constexpr auto Fields =
        std::tuple{Field("landId", &DungeonEventListApiRequest::landId),
                   Field("eventId", &DungeonEventListApiRequest::eventId)};
};

}  // namespace Qel::API::Request::Dungeon

namespace Qel::API::Response::Dungeon {

using ResponseParam::LoginUserInfo;
using ResponseParam::OpenEventInfo;

struct ServerLandItem {
    Text landid, landname, openflg, datakind, dailykind, darkstageflg, publicflg;
    using R = ServerLandItem;
    static constexpr auto Fields = std::tuple{
        Field("landid", &R::landid),       Field("landname", &R::landname),
        Field("openflg", &R::openflg),     Field("datakind", &R::datakind),
        Field("dailykind", &R::dailykind), Field("darkstageflg", &R::darkstageflg),
        Field("publicflg", &R::publicflg),
    };
    int GetLandID() const { return Get::Int(landid); }
    std::string GetLandName() const { return Get::Base64Text(landname); }
    bool IsOpen() const { return Get::FlagNonZero(openflg); }
    bool IsDarkStageData() const { return Get::FlagNonZero(darkstageflg); }
    bool IsPublicFlg() const { return Get::FlagNonZero(publicflg); }
};

struct SubTutorialInfo {
    Text landid, dungeonid, stageid, datakind, subtutorial11flg;
    using R = SubTutorialInfo;
    static constexpr auto Fields =
        std::tuple{Field("landid", &R::landid), Field("dungeonid", &R::dungeonid),
                   Field("stageid", &R::stageid), Field("datakind", &R::datakind),
                   Field("subtutorial11flg", &R::subtutorial11flg)};
    bool IsSubTutorialFlag() const { return Get::FlagOne(subtutorial11flg); }
    int GetLandID() const { return Get::Int(landid); }
    int DungeonID() const { return Get::Int(dungeonid); }
    int StageID() const { return Get::Int(stageid); }
};

struct DungeonLandListApiResponse {
    List<ServerLandItem> landlist;
    std::optional<SubTutorialInfo> subtutorialinfo;
    Text darkstageopenflg;
    Text darkstagevisibleflg;
    List<OpenEventInfo> openEventInfos;
    using R = DungeonLandListApiResponse;
    static constexpr auto Fields = std::tuple{
        Field("landlist", &R::landlist),
        Field("subtutorialinfo", &R::subtutorialinfo),
        Field("darkstageopenflg", &R::darkstageopenflg),
        Field("darkstagevisibleflg", &R::darkstagevisibleflg),
        Field("openEventInfos", &R::openEventInfos),
    };
    // The first land of that id (and data kind); nothing when none matches.
    const ServerLandItem* GetLandItem(int id) const;
    const ServerLandItem* GetLandItem(int id, std::string_view datakind) const;
    // The first land of daily stages that offers one today.
    const ServerLandItem* GetLandDailyItem() const;
    bool IsDarkStageVisible() const {
        return Get::Int(darkstagevisibleflg) == 1 && Get::Int(darkstageopenflg) == 1;
    }
};

// The hero's rarity text ("N" .. "UR") and rarity type from the hero master; "" and
// Normal (0) for a hero the master lacks.
std::string GetRarityTypeStr(const StageHeroInfo& hero);
int GetRarityType(const StageHeroInfo& hero);

// The stage screen's hero order as a three-way comparison: bosses last, then by rarity,
// then by hero id. Two bosses compare by rarity and id too, so a sort with it is well
// defined.
using RarityOf = std::function<int(const StageHeroInfo&)>;
int CompareByHeroRarity(const StageHeroInfo& a, const StageHeroInfo& b, const RarityOf& rarityOf);
int CompareByHeroRarity(const StageHeroInfo& a, const StageHeroInfo& b);
// The heroes in that order; stable, so equal heroes keep the server's order.
void SortByHeroRarity(std::vector<StageHeroInfo>& heroes, const RarityOf& rarityOf);
void SortByHeroRarity(std::vector<StageHeroInfo>& heroes);

struct DungeonListApiResponse {
    Text boxfull;
    List<ServerDungeonItem> dungeonlist;
    std::optional<LoginUserInfo> playerinfo;
    using R = DungeonListApiResponse;
    static constexpr auto Fields =
        std::tuple{Field("boxfull", &R::boxfull), Field("dungeonlist", &R::dungeonlist),
                   Field("playerinfo", &R::playerinfo)};
    bool IsBoxFull() const { return Get::Int(boxfull) == 1; }
};

struct DungeonEventListApiResponse {
    Text boxfull;
    List<ServerDungeonEventItem> dungeonlist;
    std::optional<LoginUserInfo> playerinfo;
    using R = DungeonEventListApiResponse;
    static constexpr auto Fields =
        std::tuple{Field("boxfull", &R::boxfull), Field("dungeonlist", &R::dungeonlist),
                   Field("playerinfo", &R::playerinfo)};
    bool IsBoxFull() const { return Get::Int(boxfull) == 1; }
};

}  // namespace Qel::API::Response::Dungeon

// What each kind of this area sends and is answered with.
namespace Qel::API::Controller {

QEL_API_KIND(DungeonLandList, NoBody,
             Response::ApiResponse<Response::Dungeon::DungeonLandListApiResponse>,
             "DungeonLandListApiResponse");
QEL_API_KIND(DungeonList, Request::Dungeon::DungeonListApiRequest,
             Response::ApiResponse<Response::Dungeon::DungeonListApiResponse>,
             "DungeonListApiResponse");
QEL_API_KIND(DungeonEventList, Request::Dungeon::DungeonEventListApiRequest,
             Response::ApiResponse<Response::Dungeon::DungeonEventListApiResponse>,
             "DungeonEventListApiResponse");

}  // namespace Qel::API::Controller
