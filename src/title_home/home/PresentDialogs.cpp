/*
 * Fills two fading dialogs whose widgets are found by path in Initialize and whose contents are
 * replaced by each SetData. The confirmation copies its texts from the chosen list row, while the
 * result dialog turns a server answer into rows, notes and counts through PresentTexts::ResultOf.
 * In both, OnWait steps the buttons and the owner polls them, then clears them with ResetBtn.
 * Initialize has to run before SetData, or there are no labels, panel or template to fill.
 */
#include "title_home/home/PresentDialogs.h"

#include <fmt/format.h>

#include "api/messages/HomeMessages.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/PropertyTable.h"
#include "engine/ui/Label.h"
#include "title_home/home/PresentItem.h"
#include "title_home/home/PresentTexts.h"
#include "title_home/title/TitleScene.h"
#include "ui/ItemImageView.h"
#include "ui/MenuButton.h"

namespace Qel {

namespace {

template <class T>
eng::Ref<T> DialogAt(eng::GameObject& root, const char* path) {
    return TitleScene::ComponentAt<T>(&root, path);
}

void SetDialogText(eng::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

void ShowDialogPart(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (eng::GameObject* o = obj.Get()) o->SetActive(on);
}

}  // namespace

// --- The confirmation ---

void PresentCheckDlg::DescribeProperties(eng::PropertyTable& t) {
    // Bound through the property table, so Initialize does not look it up by path as it does the
    // labels and buttons.
    t.Ref("itemImageView", &PresentCheckDlg::_itemImageView);
}

void PresentCheckDlg::Initialize() {
    eng::GameObject& self = Owner();
    _numLabel = DialogAt<eng::ui::Label>(self, "Num");
    _titleLabel = DialogAt<eng::ui::Label>(self, "Title");
    _decideButton = DialogAt<MenuButton>(self, "GetButton");
    _cancelButton = DialogAt<MenuButton>(self, "Button");
    InitPanelButton(_decideButton.Get(), "受け取る");
    InitPanelButton(_cancelButton.Get(), "キャンセル");
    InitFade();
}

// Takes the texts the row already shows, so PresentItem::Initialize must have run on it. The row's
// title goes to the "Num" label and its description to the "Title" label.
void PresentCheckDlg::SetData(const PresentItem& item) {
    if (ItemImageView* view = _itemImageView.Get())
        view->LoadImage(static_cast<int>(item.GetItemKindId()), item.GetItemId());
    SetDialogText(_numLabel.Get(), item.GetTitleText());
    SetDialogText(_titleLabel.Get(), item.GetDescText());
}

void PresentCheckDlg::ResetBtn() {
    ResetButton(_decideButton);
    ResetButton(_cancelButton);
}

bool PresentCheckDlg::IsDecideBtn() {
    return IsButtonSelected(_decideButton);
}

bool PresentCheckDlg::IsCanselBtn() {
    return IsButtonSelected(_cancelButton);
}

// Taps reach the two buttons only through this step, so the answers of IsDecideBtn and IsCanselBtn
// depend on it being called.
void PresentCheckDlg::OnWait() {
    StepButton(_decideButton);
    StepButton(_cancelButton);
}

// --- The result ---

void PresentGetDlg::Initialize() {
    eng::GameObject& self = Owner();
    _itemPanel = self.Find("Panel");
    _windowTitle = self.Find("WindowTitle");
    _title = DialogAt<eng::ui::Label>(self, "Title");
    _notGet = self.Find("NotGet");
    _noItem = self.Find("NoItem");
    PuzzleTextResource* texts = PuzzleTextResource::Instance();
    // Both notes start hidden and SetData shows them as the result requires. Without the text
    // resource they keep the text they already have.
    if (eng::GameObject* note = _notGet.Get()) {
        if (texts)
            SetDialogText(note->GetComponent<eng::ui::Label>(),
                          texts->Get(TextID::ID_MENU_PRESENT_BOX_FULL));
        note->SetActive(false);
    }
    if (eng::GameObject* note = _noItem.Get()) {
        if (texts)
            SetDialogText(note->GetComponent<eng::ui::Label>(),
                          texts->Get(TextID::ID_MENU_PRESENT_NO_GET_ITEM));
        note->SetActive(false);
    }
    // Made only while there is no template, so a repeated Initialize does not add another. It
    // stays inactive, as it is there to be copied.
    if (!_itemTemplate)
        if (eng::GameObject* row = eng::Instantiate(kItemTemplate, _itemPanel.Get())) {
            row->SetLocalPosition({0.f, 0.f, 0.f});
            row->SetLocalScale({1.f, 1.f, 1.f});
            row->SetActive(false);
            _itemTemplate = row;
        }
    _rows.clear();
    _closeButton = DialogAt<MenuButton>(self, "Button");
    InitPanelButton(_closeButton.Get(), "閉じる");
    InitFade();
}

// Cells, row handles and counts are cleared together, so none of them still describes the previous
// answer.
void PresentGetDlg::ReleaseRows() {
    _rowCells.Clear();
    _rows.clear();
    _getItemNum = _notGetItemNum = 0;
}

void PresentGetDlg::SetData(const Answer& answer, bool single) {
    // Rows are appended to _rows below; without this, an answer with two rows followed by one with
    // three would leave five handles.
    ReleaseRows();
    const PresentTexts::Result result = PresentTexts::ResultOf(answer, single);
    // Template, parent, names and grid are what Rebuild works from, so they are set before it.
    _rowCells.SetTemplate(_itemTemplate.Get());
    _rowCells.SetParent(_itemPanel.Get());
    _rowCells.SetNames(ui::CellNames("", 3));
    _rowCells.SetGrid({1, {0.f, -34.f}, {0.f, 262.f}});
    _rowCells.Rebuild(static_cast<int>(result.rows.size()), [&](eng::GameObject& row, int i) {
        const auto& line = result.rows[static_cast<size_t>(i)];
        SetDialogText(DialogAt<eng::ui::Label>(row, "Title").Get(), line.title);
        SetDialogText(DialogAt<eng::ui::Label>(row, "Label").Get(), line.label);
        _rows.emplace_back(&row);
    });
    ShowDialogPart(_windowTitle, result.showTitle);
    // _title is held as a label, so its object is reached through Owner(); it goes on and off
    // together with the window title.
    if (eng::ui::Label* title = _title.Get()) title->Owner().SetActive(result.showTitle);
    ShowDialogPart(_notGet, result.boxFullNote);
    ShowDialogPart(_noItem, result.noItemNote);
    // The counts come from the result and not from the number of rows built, so a missing template
    // does not alter them.
    _getItemNum = result.received;
    _notGetItemNum = result.notReceived;
}

void PresentGetDlg::ResetBtn() {
    ResetButton(_closeButton);
}

bool PresentGetDlg::IsCloseBtn() {
    return IsButtonSelected(_closeButton);
}

void PresentGetDlg::OnWait() {
    StepButton(_closeButton);
}

}  // namespace Qel
