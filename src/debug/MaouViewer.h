// The text viewer of a debug build: the scene "MaouViewer" pages through the demon lord's
// advice texts named by the built-in list and shows each in the advice window, with its
// number and identifier name. Reached only by starting the scene directly.
#pragma once

#ifdef QEL_DEBUG_TOOLS

#include <string>
#include <vector>

#include "core/TextID.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng::ui {
class Label;
}

namespace Qel {
class MenuButton;
class MenuInfoManager;
class PuzzleMessage;
}  // namespace Qel

namespace Qel::Debug {

class MaouViewer final : public eng::Component {
public:
    static constexpr const char* kSceneName = "MaouViewer";
    static constexpr const char* kTableResource = "data/CSV/MaouTextTable";
    static constexpr int kFadeMs = 500;

    enum class State : int { None = 0, FadeIn = 1, Wait = 2, FadeOut = 3, End = 4 };

    struct Entry {
        TextID id;
        std::string name;
        bool operator==(const Entry&) const = default;
    };
    // The identifiers of table text, one a line, each line ended by a line break; a line
    // that names no identifier is left out.
    static std::vector<Entry> ParseTable(const std::string& text);
    // index moved by step, wrapping to the last entry below 0 and to 0 at or past count.
    static int Step(int index, int step, int count);
    // "No.", the entry's number from 1, a line break, the identifier's name.
    static std::string LabelText(int index, const std::string& name);

    void Awake() override;
    void Update() override;

    // --- Read-outs ---
    State GetState() const { return m_eState; }
    int Index() const { return m_iIndex; }
    const std::vector<Entry>& Texts() const { return m_pMaouTextList; }

private:
    void Initialize();
    void ShowText();
    void UpdatePaging();
    void UpdateMenuBar();

    bool detoured_ = false;
    State m_eState = State::None;
    eng::Ref<PuzzleMessage> m_pAdviceWnd;
    eng::Ref<MenuInfoManager> m_pMenuInfoMng;
    eng::Ref<MenuButton> m_pLeft, m_pLeft10, m_pLeft100, m_pRight, m_pRight10, m_pRight100;
    eng::Ref<eng::ui::Label> m_pTextLabel;
    int m_iIndex = 0;
    std::vector<Entry> m_pMaouTextList;
    bool m_bSelect = false;
};

void RegisterViewerComponents();

}  // namespace Qel::Debug

#endif
