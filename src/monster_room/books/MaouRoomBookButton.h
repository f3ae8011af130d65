// The click dispatcher of the books' entries and of the explanation page's buttons: each
// binding keeps its arguments and puts one handler on the button, which acts only in the
// phase it belongs to and plays its sound.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "title_home/home/HomePanels.h"

namespace eng::ui {
class Button;
}

namespace Qel::Room {

class MaouRoom;
class BookData;
class BookExplainData;

class MaouRoomBookButton final : public eng::Component {
public:
    // The explanation page's buttons.
    enum class ExplainButton : int { Evolve = 0, Skill = 1, Profile = 2, Close = 3 };
    static void DescribeProperties(eng::PropertyTable& t);

    // A book entry: a tap in the book phases opens its page.
    void InitBook(MaouRoom* parent, BookData* data);
    void InitBookExplain(MaouRoom* parent, BookExplainData* explain, ExplainButton type);
    // The evolution diagram's and materials page's buttons: the action runs in its phase
    // only, after the OK sound (ok) or the cancel sound.
    void InitAction(MaouRoom* parent, MaouRoomPhase phase, bool ok, std::function<void()> action);

    eng::ui::Button* GetButton() const { return m_UButton.Get(); }
    BookData* Data() const { return m_CbdData; }
    // The handler the button runs (for tests that tap without a pointer).
    void OnClick();

    eng::Ref<eng::ui::Button> m_UButton;

private:
    void Bind();
    void OnClickBook();
    void OnClickExplain();
    void OnClickAction();

    enum class Kind { None, Book, Explain, Action };
    Kind kind_ = Kind::None;
    ExplainButton explainType_ = ExplainButton::Close;
    eng::Ref<MaouRoom> m_CmrParent;
    BookData* m_CbdData = nullptr;
    BookExplainData* m_CbedData = nullptr;
    MaouRoomPhase actionPhase_ = MaouRoomPhase::None;
    bool actionOk_ = false;
    std::function<void()> action_;
};

}  // namespace Qel::Room
