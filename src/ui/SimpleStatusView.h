// The item popup: picture, name and description of one item, closed by its button or the
// back key.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng::ui {
class Label;
}

namespace Qel {

class ItemImageView;
class QelButton;

class SimpleStatusView : public eng::Component {
public:
    void SetData(int itemKind, int itemId);
    void OnCloseButton();

    static void DescribeProperties(eng::PropertyTable& t);

    eng::Ref<ItemImageView> _itemImageView;
    eng::Ref<eng::ui::Label> _itemNameLabel, _itemTextLabel;
    eng::Ref<QelButton> _closeButton;
};

}  // namespace Qel
