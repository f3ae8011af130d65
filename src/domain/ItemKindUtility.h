// Display answers about anything the player can receive, named by its kind and id: name,
// icon atlas and sprite, star count, description and the analytics name.
#pragma once

#include <memory>
#include <string>

#include "core/assets/AtlasManager.h"

namespace Qel {

enum class ItemKindID : int {
    None = 0,
    Hero = 1,
    Monster = 2,
    Item = 3,  // bait
    Pick = 5,
    Power = 6,
    Stone = 7,
    Deco = 9,
};

enum class ItemID : int { PayGold = 7001, Silver = 7002, FreeGold = 7003 };

}  // namespace Qel

namespace Qel::Scripts::Domain::ItemKind {

class ItemKindUtility {
public:
    using AtlasObjType = ::AtlasObjType;

    ItemKindUtility() = delete;

    static std::string GetItemName(ItemKindID kind, int itemId);
    // Which of the atlas service's atlases holds the icon.
    static AtlasObjType GetItemAtlas(ItemKindID kind, bool isWhiteEffect);
    // That atlas itself; null while the atlas service is missing or has not loaded it.
    static std::shared_ptr<eng::Atlas> GetItemAtlasObject(ItemKindID kind, bool isWhiteEffect);
    static std::string GetItemPalletName(ItemKindID kind, int itemId);
    static int GetItemStar(ItemKindID kind, int itemId);
    static std::string GetItemText(ItemKindID kind, int itemId);
    static std::string GetItemLogString(ItemKindID itemKind, int itemId);
};

}  // namespace Qel::Scripts::Domain::ItemKind
