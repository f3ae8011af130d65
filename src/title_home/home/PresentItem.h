// One row of the present box: icon, title with the held mark, the decoded headline, the limit
// in local time and the remaining time, recomputed every frame from the game clock; a row
// past its limit stops taking taps and tells its manager once.
#pragma once

#include <optional>
#include <string>

#include "api/messages/HomeMessages.h"
#include "core/DateTime.h"
#include "domain/ItemKindUtility.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class BoxCollider2D;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel {

class MenuButton;
class PresentManager;

class PresentItem final : public eng::Component {
public:
    using PresentItemData = API::Response::Home::PresentItemData;

    void Initialize(PresentManager* parent, const PresentItemData& item, bool history);
    bool IsSelect();
    void Reset();
    std::string GetPresentSEQ() const { return _item.presentseq.value_or(""); }
    int GetItemId() const { return _itemId; }
    ItemKindID GetItemKindId() const { return _itemKind; }
    std::string GetTitleText() const;
    std::string GetDescText() const;
    bool IsTimeOut() const { return _isTimeOut; }
    MenuButton* Button() const { return _button.Get(); }

    void Update() override;

private:
    std::string _GetLastTime();
    void SetIcon();

    eng::Ref<PresentManager> _parent;
    PresentItemData _item;
    bool _isHistory = false;
    bool _isInit = false;
    bool _isTimeOut = false;
    ItemKindID _itemKind = ItemKindID::None;
    int _itemId = 0;
    std::optional<BinaryDateTime> _limit;
    eng::Ref<eng::ui::Sprite> _iconSprite, _iconWindow, _window;
    eng::Ref<eng::ui::TextureWidget> _iconTexture;
    eng::Ref<eng::ui::Label> _iconLabel, _title, _desc, _time, _lastTime;
    eng::Ref<MenuButton> _button;
    eng::Ref<eng::BoxCollider2D> _collider;
};

}  // namespace Qel
