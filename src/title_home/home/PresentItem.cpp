/*
 * Shows one present of the box or of the history and keeps its remaining time up to date.
 * Initialize finds the widgets, stores the item and fills in the icon, texts and time limit;
 * Update then steps the button and rewrites the countdown each frame. The optional limit decides
 * whether there is a countdown at all. When the time runs out, the row turns off its own collider
 * and tells the parent PresentManager. The owner polls IsSelect and clears it with Reset, and the
 * confirmation dialog reads its texts back from the labels.
 */
#include "title_home/home/PresentItem.h"

#include "core/ConvertClass.h"
#include "core/TextID.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/BoxCollider2D.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "title_home/home/PresentManager.h"
#include "title_home/home/PresentTexts.h"
#include "title_home/title/TitleScene.h"
#include "ui/MenuButton.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

template <class T>
eng::Ref<T> ItemAt(eng::GameObject& row, const char* path) {
    return TitleScene::ComponentAt<T>(&row, path);
}

void SetItemText(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
    if (eng::ui::Label* l = label.Get()) l->SetText(text);
}

void ShowItemPart(eng::Component* widget, bool on) {
    if (widget) widget->Owner().SetActive(on);
}

}  // namespace

void PresentItem::Initialize(PresentManager* parent, const PresentItemData& item, bool history) {
    using Scripts::Domain::ItemKind::ItemKindUtility;
    eng::GameObject& row = Owner();
    _parent = parent;
    _item = item;
    _isHistory = history;
    _iconSprite = ItemAt<eng::ui::Sprite>(row, "IconObj/Sprite");
    _iconTexture = ItemAt<eng::ui::TextureWidget>(row, "IconObj/Texture");
    _iconLabel = ItemAt<eng::ui::Label>(row, "IconObj/Label");
    _iconWindow = ItemAt<eng::ui::Sprite>(row, "IconObj/Window");
    _title = ItemAt<eng::ui::Label>(row, "ItemDesc/Title");
    _desc = ItemAt<eng::ui::Label>(row, "ItemDesc/Desc");
    _time = ItemAt<eng::ui::Label>(row, "ItemDesc/Time");
    _window = ItemAt<eng::ui::Sprite>(row, "Window");
    _lastTime = ItemAt<eng::ui::Label>(row, "LastTime");
    _button = ItemAt<MenuButton>(row, "Button");
    // Sits on the same object as the button and is kept so that _GetLastTime can switch it off
    // when the limit passes.
    _collider = ItemAt<eng::BoxCollider2D>(row, "Button");

    // History rows are framed in grey and open presents in purple, both at alpha 153 of 255, which
    // is 60%.
    if (eng::ui::Sprite* frame = _iconWindow.Get())
        frame->SetColor(history ? eng::Color::FromBytes(130, 130, 130, 153)
                                : eng::Color::FromBytes(110, 55, 125, 153));
    if (eng::ui::Sprite* frame = _window.Get())
        frame->SetColor(history ? eng::Color::FromBytes(80, 80, 80, 153)
                                : eng::Color::FromBytes(70, 30, 80, 153));

    // Kind and id are set before SetIcon, which reads both from the members.
    _itemKind = static_cast<ItemKindID>(item.GetItemKind());
    _itemId = item.GetItemID();
    SetIcon();
    const std::string num = item.itemnum.value_or("");
    // The count is shown literally: escaping keeps anything in it from acting as a colour code. A
    // present without a count shows the bare "×".
    SetItemText(_iconLabel, "×" + eng::EscapeColorCodes(num));
    SetItemText(_title, PresentTexts::Title(item.IsTemporaryHold(),
                                            ItemKindUtility::GetItemName(_itemKind, _itemId), num));
    // The headline arrives as Base64, so it is decoded first and escaped second. The other way
    // round, the escaping would see only the encoded letters.
    SetItemText(_desc, eng::EscapeColorCodes(GlobalVariable::ConvertBase64ToString(item.headline)));
    SetItemText(_time, "");
    SetItemText(_lastTime, Screen::Text(TextID::ID_MENU_PRESENT_NO_LIMIT));
    // Drops the limit of an earlier item, so a row used again for a present without one does not
    // go on counting down.
    _limit.reset();
    if (const std::string limit = item.receivelimit.value_or(""); !limit.empty()) {
        // A limit that does not parse counts as 0, as the number fields do.
        _limit = BinaryDateTime::Parse(limit).value_or(BinaryDateTime::FromBinary(0));
        // The offset is taken for the moment of the limit and not for now, so a limit beyond a
        // daylight saving change still shows the right local time.
        const int offset = eng::Device().LocalUtcOffsetSeconds(_limit->UnixMillis());
        SetItemText(_time, PresentTexts::LimitText(*_limit, offset));
        SetItemText(_lastTime, _GetLastTime());
    }
    if (MenuButton* button = _button.Get()) button->Init();
    _isInit = true;
    _isTimeOut = false;
}

// Uses either the texture or the atlas sprite and hides the other, so a row used again for another
// kind does not show two icons.
void PresentItem::SetIcon() {
    using Scripts::Domain::ItemKind::ItemKindUtility;
    if (Domain::Core::LoadTextureUtility::HasPicture(_itemKind)) {
        if (eng::ui::TextureWidget* texture = _iconTexture.Get())
            Domain::Core::LoadTextureUtility::LoadTextureAsync(_itemKind, _itemId, texture, false,
                                                               nullptr);
        ShowItemPart(_iconTexture.Get(), true);
        ShowItemPart(_iconSprite.Get(), false);
        return;
    }
    if (eng::ui::Sprite* sprite = _iconSprite.Get()) {
        // Without an atlas for this kind, the sprite keeps the one it already has.
        if (auto atlas = ItemKindUtility::GetItemAtlasObject(_itemKind, false))
            sprite->SetAtlas(std::move(atlas));
        sprite->SetSpriteName(ItemKindUtility::GetItemPalletName(_itemKind, _itemId));
        sprite->MakePixelPerfect();
    }
    ShowItemPart(_iconSprite.Get(), true);
    ShowItemPart(_iconTexture.Get(), false);
}

bool PresentItem::IsSelect() {
    MenuButton* button = _button.Get();
    return button && button->IsSelect();
}

void PresentItem::Reset() {
    if (MenuButton* button = _button.Get()) button->Reset();
}

// Reads the label and not the stored item, so the caller gets the finished text, or an empty one
// if the label is gone.
std::string PresentItem::GetTitleText() const {
    eng::ui::Label* label = _title.Get();
    return label ? label->Text() : std::string();
}

std::string PresentItem::GetDescText() const {
    eng::ui::Label* label = _desc.Get();
    return label ? label->Text() : std::string();
}

// Needs _limit to be set, as both callers ensure. The history check comes before the clock is
// read, so a history row does not expire or call the parent. While _isTimeOut is set, the first
// line answers and the parent is not called again.
std::string PresentItem::_GetLastTime() {
    if (_isTimeOut) return Screen::Text(TextID::ID_MENU_PRESENT_LIMIT_OUT);
    if (_isHistory) return Screen::Text(TextID::ID_MENU_PRESENT_GET_ALREADY);
    GlobalVariable* global = GlobalVariable::Instance();
    // Without the settings object now is 0, so the whole limit counts as time left and a present
    // with a normal date does not expire.
    const int64_t now = global ? global->GetNowTime().UnixMillis() : 0;
    // A limit at 5000 ms with the clock at 3000 leaves 2000. No text in return means the time is
    // up, and the steps below follow.
    if (auto left = PresentTexts::LeftTimeText(TimeSpan{_limit->UnixMillis() - now})) return *left;
    // Set before the parent is called, so a call made from within the callback already finds the
    // row expired.
    _isTimeOut = true;
    if (eng::BoxCollider2D* collider = _collider.Get()) collider->SetEnabled(false);
    if (PresentManager* parent = _parent.Get()) parent->PresentItemTimeOutCallback();
    return Screen::Text(TextID::ID_MENU_PRESENT_LIMIT_OUT);
}

void PresentItem::Update() {
    if (!_isInit) return;
    if (MenuButton* button = _button.Get()) button->Process();
    // Rows without a limit are left alone and keep the "no limit" text that Initialize gave them.
    if (_limit) SetItemText(_lastTime, _GetLastTime());
}

}  // namespace Qel
