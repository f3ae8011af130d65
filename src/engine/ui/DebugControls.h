// Controls for the debug screens: a drop-down list of texts and a single-line text input
// over the software keyboard (with a number-pad option). Both show their value on a
// Label of their own object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/UICamera.h"

namespace eng {
class SoftwareKeyboard;
}

namespace eng::ui {

class PopupList : public Component, public EventHandler {
public:
    std::vector<std::string> items;
    float itemHeight = 48.f;
    float itemWidth = 240.f;
    int fontSize = 24;
    HandlerList<const std::string&> onChange;

    const std::string& Value() const { return value_; }
    void SetValue(const std::string& value);
    bool IsOpen() const { return static_cast<bool>(list_); }
    void Open();
    void Close();
    // The list's item objects while open (for tests and probes).
    GameObject* ListObject() const { return list_.Get(); }

    void Start() override;
    void OnClick() override;
    void OnDisable() override { Close(); }
    static void DescribeProperties(PropertyTable& t);

private:
    std::string value_;
    Ref<GameObject> list_;
};

class TextInput : public Component, public EventHandler {
public:
    bool numberPad = false;
    bool secure = false;  // shows dots, never the text
    int characterLimit = 0;
    std::string placeholder;
    HandlerList<const std::string&> onSubmit;

    const std::string& Value() const { return value_; }
    void SetValue(const std::string& v);
    bool IsEditing() const { return static_cast<bool>(keyboard_); }

    void Start() override { Show(value_); }
    void Update() override;
    void OnClick() override;
    static void DescribeProperties(PropertyTable& t);

private:
    void Show(const std::string& text);
    std::string value_;
    std::shared_ptr<SoftwareKeyboard> keyboard_;
};

}  // namespace eng::ui
