// One item a stage can give, as the party choice and the event party screens list it: the
// item's picture and its count.
#pragma once

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"

namespace eng::ui {
class Label;
class Sprite;
class TextureWidget;
}  // namespace eng::ui

namespace Qel {

class StageItemListInfo final : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefab/UI/WorldMap/StageItemListInfo";

    void SetData(int itemKind, int itemId, int count);

    int ItemKind = 0;
    int ItemId = 0;
    eng::Ref<eng::ui::Sprite> _itemSprite;
    eng::Ref<eng::ui::TextureWidget> _itemTexture;
    eng::Ref<eng::ui::Label> _numLabel;

    static void DescribeProperties(eng::PropertyTable& t);
};

}  // namespace Qel
