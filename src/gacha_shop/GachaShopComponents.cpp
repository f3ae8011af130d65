/*
 * Maps name strings to the component types of the lottery and shop screens, so that a layout that
 * gives a name can get the matching class. One function does it all: it registers this folder's
 * own types, then hands over to the monster room for the shared ones. It should have run before a
 * layout that uses these names is built.
 */
#include "gacha_shop/GachaShopComponents.h"

#include "engine/ComponentRegistry.h"
#include "gacha_shop/ExceedLimitNotice.h"
#include "gacha_shop/Gacha.h"
#include "gacha_shop/GachaDetailRate.h"
#include "gacha_shop/GachaMain.h"
#include "gacha_shop/GachaPanelManager.h"
#include "gacha_shop/GoldStoneGachaAnim.h"
#include "gacha_shop/PickBuyDialog.h"
#include "gacha_shop/ShopDialog.h"
#include "gacha_shop/ShopItem.h"
#include "gacha_shop/ShopItemList.h"
#include "gacha_shop/ShopMain.h"
#include "gacha_shop/ShopPanelManager.h"
#include "monster_room/common/MonsterEvolveView.h"

namespace Qel {

void RegisterGachaShopComponents() {
    // The string is the key and the template argument the type behind it. Renaming a class leaves
    // the key as it is, so keep the string in step with the layouts.
    eng::ComponentRegistry::Register<Gacha>("Gacha");
    eng::ComponentRegistry::Register<GachaPanelManager>("GachaPanelManager");
    eng::ComponentRegistry::Register<GachaMain>("GachaMain");
    eng::ComponentRegistry::Register<GachaMainUseStoneData>("GachaMainUseStoneData");
    eng::ComponentRegistry::Register<GoldStoneGachaAnimManager>("GoldStoneGachaAnimManager");
    eng::ComponentRegistry::Register<ExceedLimitNotice>("ExceedLimitNotice");
    eng::ComponentRegistry::Register<GachaDetailRate>("GachaDetailRate");
    eng::ComponentRegistry::Register<ShopPanelManager>("ShopPanelManager");
    eng::ComponentRegistry::Register<ShopMain>("ShopMain");
    eng::ComponentRegistry::Register<ShopDialog>("ShopDialog");
    eng::ComponentRegistry::Register<ShopItemList>("ShopItemList");
    eng::ComponentRegistry::Register<ShopItem>("ShopItem");
    eng::ComponentRegistry::Register<PickBuyDialog>("PickBuyDialog");
    // The prize reveal and its slots carry evolution pips.
    Room::RegisterMonsterRoomCommonComponents();
}

}  // namespace Qel
