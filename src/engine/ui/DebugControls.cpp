/*
 * Builds a drop-down list and a text field out of labels, sprites and the software keyboard.
 * PopupList creates its rows as child objects on opening and destroys them on closing; clicking a
 * row sets the value, then closes the list. TextInput opens a keyboard on click, mirrors its text
 * in Update and commits it to value_ when the edit is done.
 */
#include "engine/ui/DebugControls.h"

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/SoftwareKeyboard.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"

namespace eng::ui {

void PopupList::Start() {
    // An empty value falls back to the first item without raising onChange.
    if (value_.empty() && !items.empty()) value_ = items.front();
    if (Label* l = GetComponent<Label>()) l->SetText(value_);
}

void PopupList::SetValue(const std::string& v) {
    bool changed = v != value_;
    value_ = v;
    if (Label* l = GetComponent<Label>()) l->SetText(v);
    if (changed) onChange(v);
}

void PopupList::OnClick() {
    if (IsOpen())
        Close();
    else
        Open();
}

void PopupList::Open() {
    if (IsOpen()) return;
    GameObject* list = GameObject::Create("PopupList", &Owner());
    // Above everything else in this tree.
    auto* panel = list->AddComponent<Panel>();
    panel->depth = 1000.f;
    // Rows hang below the owner: an itemHeight of 30 puts them at y -30, -60 and so on.
    float y = -itemHeight;
    // Row handlers hold a Ref, not a bare pointer, so a click arriving after the popup is gone
    // does nothing.
    Ref<PopupList> self(this);
    for (const std::string& item : items) {
        GameObject* row = GameObject::Create(item, list);
        row->SetLocalPosition({0, y, 0});
        auto* bg = row->AddComponent<Sprite>();
        bg->SetSize(itemWidth, itemHeight);
        bg->color = Color{0.15f, 0.15f, 0.2f, 0.95f};
        GameObject* text = GameObject::Create("Label", row);
        auto* label = text->AddComponent<Label>();
        label->SetFontSize(fontSize);
        label->SetText(item);
        label->depth = 1;
        auto* col = row->AddComponent<BoxCollider2D>();
        col->size = {itemWidth, itemHeight};
        EventListener::Get(*row).onClick.Add([self, item](GameObject&) {
            if (PopupList* p = self.Get()) {
                p->SetValue(item);
                p->Close();
            }
        });
        y -= itemHeight;
    }
    list_ = list;
}

void PopupList::Close() {
    if (GameObject* l = list_.Get()) Destroy(l);
    list_.Reset();
}

void PopupList::DescribeProperties(PropertyTable& t) {
    t.Value("items", &PopupList::items);
    t.Value("value", &PopupList::value_);
    t.Value("itemHeight", &PopupList::itemHeight);
    t.Value("itemWidth", &PopupList::itemWidth);
    t.Value("fontSize", &PopupList::fontSize);
}

void TextInput::SetValue(const std::string& v) {
    value_ = v;
    Show(v);
}

void TextInput::Show(const std::string& text) {
    Label* l = GetComponent<Label>();
    if (!l) return;
    if (text.empty()) {
        l->SetText(placeholder);
    } else if (secure) {
        // Stars are counted per decoded character, not per byte, so a two-byte letter shows one
        // star.
        l->SetText(std::string(DecodeUtf8(text).size(), '*'));
    } else {
        l->SetText(text);
    }
}

void TextInput::OnClick() {
    // A set keyboard_ marks an edit in progress, which a second click must not replace.
    if (keyboard_) return;
    SoftwareKeyboard::Options o;
    o.type = numberPad ? KeyboardType::NumberPad : KeyboardType::Default;
    o.secure = secure;
    o.characterLimit = characterLimit;
    keyboard_ = SoftwareKeyboard::Open(value_, o);
}

void TextInput::Update() {
    if (!keyboard_) return;
    Show(keyboard_->Text());
    // Done is tested before Active, so a finished keyboard that is no longer active still submits.
    // Its text is copied before the reset lets it go, and onSubmit runs last, when value_ and the
    // label already agree.
    if (keyboard_->Done()) {
        value_ = keyboard_->Text();
        keyboard_.reset();
        Show(value_);
        onSubmit(value_);
    } else if (!keyboard_->Active()) {
        keyboard_.reset();  // cancelled or lost focus: the old value stays
        Show(value_);
    }
}

void TextInput::DescribeProperties(PropertyTable& t) {
    t.Value("numberPad", &TextInput::numberPad);
    t.Value("secure", &TextInput::secure);
    t.Value("characterLimit", &TextInput::characterLimit);
    t.Value("placeholder", &TextInput::placeholder);
    t.Value("value", &TextInput::value_);
}

}  // namespace eng::ui
