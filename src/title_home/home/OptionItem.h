// One settings row: a title, a button that shows the current value and steps to the next one
// (wrapping) when tapped, and a description that follows the value. In free-number mode the
// button opens the number pad instead and shows what is typed; the index never moves then,
// and the owner reads the number. The options screen and the battle's debug list use it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Color32.h"

namespace eng::ui {
class Label;
}

namespace Qel {

class MenuButton;

class OptionItem final : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Menu/OptionItem";
    // Typed numbers are cut to this many characters.
    static constexpr int kMaxNumberLength = 10;

    enum class ExState : int { Wait = 0, KeyBorad = 1, Max = 2 };

    void Initialize(const std::string& strName, const std::string& strTitle);
    void SetPosY(float fValue);
    // The button text only.
    void SetLabel(const std::string& strLabel);
    // The values; index 0 shown.
    void SetLabel(std::vector<std::string> pLabelList);
    void SetLabelIndex();
    void SetDesc(const std::string& text);
    // Stored, shown by SetDescIndex; its last entry serves the values beyond it.
    void SetDesc(std::vector<std::string> pLabelList);
    void SetDescIndex();
    void SetLabelColor(std::vector<Color32> pColorList) {
        m_pLabelColorList = std::move(pColorList);
    }
    void UpdateLabelIndex(int index);
    bool IsButtonSelect();
    void ButtonReset();
    bool IsItemChange() const { return m_iIndex != m_iIndexBack; }
    void ResetItem() { m_iIndexBack = m_iIndex; }
    int GetItemIndex() const { return m_iIndex; }
    // Once per frame from the owner.
    void Process();
    void SetProcessEx(bool bValue) { m_bExProcess = bValue; }
    // The button text as a decimal integer; text that is not one reads as 0.
    int GetIntLabel() const;

    // --- Read-outs ---
    ExState GetExState() const { return m_eExState; }
    MenuButton* Button() const { return m_pButton.Get(); }
    std::string ButtonText() const;
    std::string DescText() const;
    const std::vector<std::string>& Labels() const { return m_pLabelList; }

private:
    void ProcessEx();
    void TakeKeyboardText();

    bool m_bInitialize = false;
    eng::Ref<eng::ui::Label> m_pTitle;
    eng::Ref<eng::ui::Label> m_pDescLabel;
    eng::Ref<MenuButton> m_pButton;
    int m_iIndex = 0;
    int m_iIndexBack = -1;
    std::vector<std::string> m_pLabelList;
    std::vector<std::string> m_pDescList;
    std::vector<Color32> m_pLabelColorList;
    bool m_bExProcess = false;
    ExState m_eExState = ExState::Wait;
};

}  // namespace Qel
