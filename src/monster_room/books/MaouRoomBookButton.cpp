/*
 * Gives one button component three uses: opening a book entry, working the explain page, or
 * running a supplied action. Each Init method records the kind and its targets, clears the
 * pointers of the other kinds and calls Bind, so a button can be reused by initialising it again.
 * A click goes through OnClick to the handler of the current kind, which does nothing unless the
 * room exists and is in a fitting phase.
 */
#include "monster_room/books/MaouRoomBookButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/books/BookData.h"
#include "monster_room/books/BookExplainData.h"
#include "ui/ScreenServices.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;
}

void MaouRoomBookButton::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("button", &MaouRoomBookButton::m_UButton);
}

void MaouRoomBookButton::Bind() {
    // A button set through the property table wins; otherwise the one on the same object is used.
    if (!m_UButton) m_UButton = Owner().GetComponent<eng::ui::Button>();
    eng::ui::Button* button = m_UButton.Get();
    if (!button) return;
    // Initialising again would otherwise stack handlers, and one click would act several times.
    button->onClick.Clear();
    button->onClick.Add([self = eng::Ref<MaouRoomBookButton>(this)] {
        if (MaouRoomBookButton* b = self.Get()) b->OnClick();
    });
}

// The entry is kept as a plain pointer, so it must outlive this binding.
void MaouRoomBookButton::InitBook(MaouRoom* parent, BookData* data) {
    kind_ = Kind::Book;
    m_CmrParent = parent;
    m_CbdData = data;
    m_CbedData = nullptr;
    Bind();
}

void MaouRoomBookButton::InitBookExplain(MaouRoom* parent, BookExplainData* explain,
                                         ExplainButton type) {
    kind_ = Kind::Explain;
    m_CmrParent = parent;
    m_CbdData = nullptr;
    m_CbedData = explain;
    explainType_ = type;
    Bind();
}

void MaouRoomBookButton::InitAction(MaouRoom* parent, MaouRoomPhase phase, bool ok,
                                    std::function<void()> action) {
    kind_ = Kind::Action;
    m_CmrParent = parent;
    m_CbdData = nullptr;
    m_CbedData = nullptr;
    actionPhase_ = phase;
    actionOk_ = ok;
    action_ = std::move(action);
    Bind();
}

// Action is tested last for a reason: its callback may rebind the button to another kind, and no
// later test is left to handle the same click twice.
void MaouRoomBookButton::OnClick() {
    if (kind_ == Kind::Book) OnClickBook();
    if (kind_ == Kind::Explain) OnClickExplain();
    if (kind_ == Kind::Action) OnClickAction();
}

void MaouRoomBookButton::OnClickAction() {
    MaouRoom* room = m_CmrParent.Get();
    // The phase given to InitAction must still be current at the click; otherwise there is neither
    // sound nor action.
    if (!room || !room->CheckPhase(actionPhase_) || !action_) return;
    Screen::PlaySe(actionOk_ ? SE_PUZZLE::SE_MENU_OK : SE_PUZZLE::SE_MENU_CANCEL);
    // The action may rebind this button; it runs from a copy.
    const std::function<void()> action = action_;
    action();
}

void MaouRoomBookButton::OnClickBook() {
    MaouRoom* room = m_CmrParent.Get();
    BookData* data = m_CbdData;
    if (!room || !data) return;
    if (!room->CheckPhase(P::MaouRoomPhaseMonsterBook) && !room->CheckPhase(P::MaouRoomPhaseHeroBook))
        return;
    // An entry never owned is disabled and opens nothing.
    if (eng::ui::Button* button = m_UButton.Get(); !button || !button->IsEnabled()) return;
    // Null for a hero entry, which then passes an empty sprite name and relies on its hero id.
    const auto* monster = data->GetCollectMonster();
    room->SetDecision(true);
    if (BookExplainData* explain = data->Explain())
        explain->Initialize(room, data->GetAllNum(), monster ? data->GetBgSpriteName() : "",
                            data->GetCollectHeroId(), monster);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void MaouRoomBookButton::OnClickExplain() {
    MaouRoom* room = m_CmrParent.Get();
    BookExplainData* explain = m_CbedData;
    if (!room || !explain || !room->CheckPhase(P::MaouRoomPhaseBookExplain)) return;
    switch (explainType_) {
        // Evolve only flags a decision on the room, while the other three act on the explain page
        // at once.
        case ExplainButton::Evolve:
            room->SetDecision(true);
            Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            break;
        case ExplainButton::Skill:
            explain->ChangePage(BookExplainData::BottomPage::Skill);
            Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            break;
        case ExplainButton::Profile:
            explain->ChangePage(BookExplainData::BottomPage::Profile);
            Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            break;
        case ExplainButton::Close:
            explain->Close();
            Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
            break;
    }
}

}  // namespace Qel::Room
