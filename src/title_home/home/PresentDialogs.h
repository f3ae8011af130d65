// The present box's two dialogs: the confirmation before one present is received (its
// picture, title and headline) and the result after a receive (the received items, or the
// note that the box was full or that nothing came).
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "title_home/home/FadeDialog.h"
#include "ui/CellList.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace eng

namespace Qel::API::Response::Home {
struct PresentGetBaseApiResponse;
}

namespace Qel {

class ItemImageView;
class MenuButton;
class PresentItem;

class PresentCheckDlg final : public FadeDialog {
public:
    void Initialize();
    void SetData(const PresentItem& item);
    void ResetBtn();
    bool IsDecideBtn();
    bool IsCanselBtn();
    MenuButton* DecideButton() const { return _decideButton.Get(); }
    MenuButton* CancelButton() const { return _cancelButton.Get(); }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    void OnWait() override;

    eng::Ref<ItemImageView> _itemImageView;
    eng::Ref<eng::ui::Label> _numLabel, _titleLabel;
    eng::Ref<MenuButton> _decideButton, _cancelButton;
};

class PresentGetDlg final : public FadeDialog {
public:
    using Answer = API::Response::Home::PresentGetBaseApiResponse;
    static constexpr const char* kItemTemplate = "Prefab/UI/Present/PresentGetItem";

    void Initialize();
    // single: the answer of present_get, whose one item shows its count as a plain number.
    void SetData(const Answer& answer, bool single);
    void ResetBtn();
    bool IsCloseBtn();
    int GetItemNum() const { return _getItemNum; }
    int NotGetItemNum() const { return _notGetItemNum; }
    const std::vector<eng::Ref<eng::GameObject>>& Rows() const { return _rows; }
    MenuButton* CloseButton() const { return _closeButton.Get(); }

private:
    void OnWait() override;
    void ReleaseRows();

    eng::Ref<eng::GameObject> _itemPanel, _windowTitle, _notGet, _noItem;
    eng::Ref<eng::ui::Label> _title;
    eng::Ref<eng::GameObject> _itemTemplate;
    std::vector<eng::Ref<eng::GameObject>> _rows;
    ui::CellList<eng::GameObject> _rowCells;
    eng::Ref<MenuButton> _closeButton;
    int _getItemNum = 0;
    int _notGetItemNum = 0;
};

}  // namespace Qel
