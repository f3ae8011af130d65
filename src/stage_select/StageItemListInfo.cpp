/*
 * Shows one item by building a reward object from its kind, id and count, which decides the
 * picture, and registers its fields by name for the engine's property table.
 */
#include "stage_select/StageItemListInfo.h"

#include <string>

#include "domain/RewardObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "title_home/home/FirstReward.h"

namespace Qel {

void StageItemListInfo::SetData(int itemKind, int itemId, int count) {
    ItemKind = itemKind;
    ItemId = itemId;
    const Domain::Reward::RewardObject item(static_cast<ItemKindID>(itemKind), itemId, count);
    // The widget refs are not looked up here and must be bound beforehand; without a label the
    // count is just not shown.
    SetRewardImage(item, _itemSprite.Get(), _itemTexture.Get());
    if (eng::ui::Label* num = _numLabel.Get()) num->SetText("×" + std::to_string(count));
}

void StageItemListInfo::DescribeProperties(eng::PropertyTable& t) {
    t.Value("ItemKind", &StageItemListInfo::ItemKind);
    t.Value("ItemId", &StageItemListInfo::ItemId);
    t.Ref("_itemSprite", &StageItemListInfo::_itemSprite);
    t.Ref("_itemTexture", &StageItemListInfo::_itemTexture);
    t.Ref("_numLabel", &StageItemListInfo::_numLabel);
}

}  // namespace Qel
