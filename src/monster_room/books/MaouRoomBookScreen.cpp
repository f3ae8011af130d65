/*
 * Runs the monster book and the hero book as steps in the room's phase table, together with the
 * three pages reached from them. A book goes from init, which may send a request, to loading,
 * which waits for the answer or rebuilds from held data, then to update, which builds the list,
 * and last to the phase that shows it. From there the room's decision flag drives the way in: a
 * tap sets it, the handler of the current phase clears it and starts the fade to the next page.
 * The way out goes through the Close methods, which the pages' own callbacks and the back handlers
 * share. The room's previous phase remembers which book a page was opened from.
 */
#include "monster_room/books/MaouRoomBookScreen.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Panel.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/books/BookEvolve.h"
#include "monster_room/books/BookEvolveMaterialManager.h"
#include "monster_room/books/BookExplainData.h"
#include "monster_room/books/MaouRoomBook.h"
#include "ui/MenuInfoManager.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;
using Panel = MaouRoomPhasePanel;
using Balloon = MaouRoomPanelManager::BalloonType;
constexpr const char* kBookScreenOwner = "MaouRoomBookScreen";

// What differs between the two books as plain data, so one set of handlers in Register serves both
// and a bool picks the row.
struct BookPhases {
    P init, loading, update, book;
    ConnectData flag;
    Balloon balloon;
    TutorialType tutorial;
    TutorialPanelType panel;
};
constexpr BookPhases kMonster{P::MaouRoomPhaseMonsterBookInit,   P::MaouRoomPhaseMonsterBookLoading,
                              P::MaouRoomPhaseMonsterBookUpdate, P::MaouRoomPhaseMonsterBook,
                              ConnectData::MonsterBook,          Balloon::MonsterBook,
                              TutorialType::SubMonsterBook,      TutorialPanelType::MonsterBook};
constexpr BookPhases kHero{P::MaouRoomPhaseHeroBookInit,   P::MaouRoomPhaseHeroBookLoading,
                           P::MaouRoomPhaseHeroBookUpdate, P::MaouRoomPhaseHeroBook,
                           ConnectData::HeroBook,          Balloon::HeroBook,
                           TutorialType::SubHeroBook,      TutorialPanelType::HeroBook};

// Gives null, after logging the path, both when the panel is missing and when the layout can't be
// made. StartBook hands that null on to the page's constructor and carries on.
eng::GameObject* PlaceLayout(eng::ui::Panel* panel, const char* path) {
    eng::GameObject* placed = panel ? eng::Instantiate(path, &panel->Owner()) : nullptr;
    if (!placed) eng::Log::Error(fmt::format("MaouRoomBookScreen: no layout {}", path));
    return placed;
}
}  // namespace

MaouRoomBookScreen::MaouRoomBookScreen(MaouRoom& room) : room_(room) {}
MaouRoomBookScreen::~MaouRoomBookScreen() = default;

// The handlers capture this and the bool and look up book_ each time they run, so they can be
// registered before StartBook has made the book.
void MaouRoomBookScreen::Register(MaouRoomPhaseTable& table) {
    for (bool monster : {true, false}) {
        const BookPhases& b = monster ? kMonster : kHero;
        // The request goes out before the phase moves on, because the download method stores the
        // current phase, still the init one here, as the previous phase. Loading follows whether
        // or not a request was sent.
        table.Register(b.init, kBookScreenOwner, [this, monster](float) {
            if (monster)
                _CollectionMonsterDataDownload();
            else
                _CollectionHeroDataDownload();
            room_.SetPhase(monster ? kMonster.loading : kHero.loading);
            room_.SetPrevPanel(Panel::MaouRoomPhasePanelBook);
        });
        table.Register(b.loading, kBookScreenOwner, [this, monster](float) {
            MaouRoomBook* book = book_.get();
            const BookPhases& p = monster ? kMonster : kHero;
            if (!book) return;
            // The flag is still set here when init sent a request. It is cleared only once the
            // answer is in, so until then each run comes back to this branch; the next visit finds
            // it clear and rebuilds without asking, unless something has set it again.
            if (room_.Connect().Get(p.flag)) {
                // A failed request waits here until the error dialog's retry answers it.
                const bool ready = monster ? book->IsEndApiCollectionMonsterData()
                                           : book->CollectionDataDownloadProc();
                if (!ready) return;
                room_.Connect().Set(p.flag, false);
            } else if (monster) {
                book->InitMonsterBook(false);
            } else {
                book->InitHeroBook(false);
            }
            room_.SetPhase(p.update);
        });
        // Runs the book's update again and again until it reports the list finished; EndBuild then
        // starts the fade out of this phase.
        table.Register(b.update, kBookScreenOwner, [this, monster](float) {
            MaouRoomBook* book = book_.get();
            if (book && (monster ? book->UpdateMonsterBook() : book->UpdateHeroBook()))
                EndBuild(monster);
        });
        table.Register(
            b.book, kBookScreenOwner, [this, monster](float) { ProcessBook(monster); },
            MaouRoomPhaseTable::Input::Takes);
    }
    table.Register(
        P::MaouRoomPhaseBookExplain, kBookScreenOwner, [this](float) { ProcessBookExplain(); },
        MaouRoomPhaseTable::Input::Takes);
    // Back runs the same close as the page's own callback set in StartBook, so both ways out turn
    // the list's scroll on again and pick the same book.
    table.RegisterBack(P::MaouRoomPhaseBookExplain, kBookScreenOwner,
                       [this] { CloseBookExplain(); });
    table.Register(
        P::MaouRoomPhaseBookEvolve, kBookScreenOwner, [this](float) { ProcessBookEvolve(); },
        MaouRoomPhaseTable::Input::Takes);
    table.RegisterBack(P::MaouRoomPhaseBookEvolve, kBookScreenOwner, [this] { CloseBookEvolve(); });
    // Nothing to poll here: the materials page leaves through its close callback or through back.
    // The entry still makes the phase one that takes input.
    table.Register(
        P::MaouRoomPhaseBookEvolveMaterial, kBookScreenOwner, [](float) {},
        MaouRoomPhaseTable::Input::Takes);
    table.RegisterBack(P::MaouRoomPhaseBookEvolveMaterial, kBookScreenOwner,
                       [this] { CloseBookMaterial(); });
}

void MaouRoomBookScreen::Initialize() {
    StartBook();
}

// Places the layouts once; a later call finds book_ and returns, keeping the pages and their
// callbacks.
void MaouRoomBookScreen::StartBook() {
    if (book_) return;
    eng::GameObject* explainRoot =
        PlaceLayout(room_.PhasePanel(Panel::MaouRoomPhasePanelBookExplain), kExplainPanel);
    // Made before the book, which is handed a raw pointer to it. The header declares explain_
    // ahead of book_, so the book is also destroyed first.
    explain_ = std::make_unique<BookExplainData>(explainRoot);
    explain_->SetOnClose([this] { CloseBookExplain(); });
    eng::GameObject* bookRoot =
        PlaceLayout(room_.PhasePanel(Panel::MaouRoomPhasePanelBook), kBookPanel);
    book_ = std::make_unique<MaouRoomBook>(room_, bookRoot, explain_.get());
    evolve_ = std::make_unique<BookEvolveManager>(
        PlaceLayout(room_.PhasePanel(Panel::MaouRoomPhasePanelBookEvolve), kEvolvePanel));
    material_ = std::make_unique<BookEvolveMaterialManager>(
        PlaceLayout(room_.PhasePanel(Panel::MaouRoomPhasePanelBookEvolveMaterial), kMaterialPanel));
    evolve_->SetOnClose([this] { CloseBookEvolve(); });
    // A cell's tap raises the decision flag and fills the materials page at once;
    // ProcessBookEvolve sees the flag on its next run and fades the page in.
    evolve_->SetOnMaterial([this](BookEvolveObjData& cell) {
        room_.SetDecision(true);
        material_->Initialize(&room_, cell);
    });
    material_->SetOnClose([this] { CloseBookMaterial(); });
}

// Does nothing before StartBook has made the book.
void MaouRoomBookScreen::SetScrollEnabled(bool enabled) {
    if (book_) book_->SetBookScroll(enabled);
}

// Without a book or with the connect flag clear, no request goes out and the previous phase stays
// as it was.
void MaouRoomBookScreen::_CollectionMonsterDataDownload() {
    if (!book_ || !room_.Connect().Get(ConnectData::MonsterBook)) return;
    book_->CollectionMonsterDataDownload();
    room_.SetPrevPhase(room_.GetPhase());
}

void MaouRoomBookScreen::_CollectionHeroDataDownload() {
    if (!book_ || !room_.Connect().Get(ConnectData::HeroBook)) return;
    book_->CollectionHeroDataDownload();
    room_.SetPrevPhase(room_.GetPhase());
}

// Called only from the update handler, which has already checked book_, so book_ is used here
// without a check. It ends in the book's phase directly, or in the tutorial phase with the book's
// phase stored as the one to follow.
void MaouRoomBookScreen::EndBuild(bool monster) {
    const BookPhases& b = monster ? kMonster : kHero;
    room_.ClearBalloon(static_cast<int>(b.balloon));
    if (MenuInfoManager* info = room_.GetMenuInfoManager()) info->SetDisp(true);
    // A decision left over from elsewhere would make ProcessBook open the explanation page on its
    // first run.
    room_.SetDecision(false);
    room_.PhasePanelChange(Panel::MaouRoomPhasePanelBook);
    TutorialManager* tutorial = TutorialManager::Instance();
    // With no tutorial manager, or with this book's sub state already set, the help panel is
    // skipped.
    if (!tutorial || tutorial->IsSubState(b.tutorial)) {
        room_.SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelBook, b.book);
    } else {
        room_._SetTutorialNextPhase(b.book);
        room_.SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelBook, P::MaouRoomPhaseTutorial);
        tutorial->InitTutorialPanel(room_.GetMenuInfoManager(), b.tutorial, b.panel,
                                    "OverUIRoot/Camera");
        // The list stands still while the help panel is up.
        book_->SetBookScroll(false);
    }
    book_->ResetPosition();
    // The rows out of view go before the fade draws them all.
    book_->UpdateBoxCollider();
}

// Trims the rows' colliders on each run and otherwise waits for the decision flag that a tapped
// entry raises.
void MaouRoomBookScreen::ProcessBook(bool monster) {
    MaouRoomBook* book = book_.get();
    if (!book) return;
    book->UpdateBoxCollider();
    if (!room_.GetDecision()) return;
    book->SetBookScroll(false);
    room_.SetDecision(false);
    // Stored while the book's phase is still current: CloseBookExplain reads it to tell the hero
    // book from the monster book.
    room_.SetPrevPhase(room_.GetPhase());
    // The diagram is filled now, from the ids the explanation page holds, and not when its button
    // is tapped; ProcessBookExplain merely resets its scroll and shows it.
    if (monster && evolve_ && explain_)
        evolve_->Initialize(&room_, book->CollectionMonsters(), explain_->GetBaseID(),
                            explain_->GetID());
    // The monster page takes the book's place by a panel change, while the hero page fades in over
    // the book. CloseBookExplain undoes each in its own way, so the two choices must stay paired.
    if (monster)
        room_.SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelBookExplain,
                                       P::MaouRoomPhaseBookExplain);
    else
        room_.SetTargetPanelFade(Panel::MaouRoomPhasePanelBookExplain, P::MaouRoomPhaseBookExplain,
                                 true);
}

void MaouRoomBookScreen::ProcessBookExplain() {
    if (!room_.GetDecision()) return;
    room_.SetDecision(false);
    if (evolve_) evolve_->ResetScrollView();
    room_.SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelBookEvolve, P::MaouRoomPhaseBookEvolve);
}

void MaouRoomBookScreen::ProcessBookEvolve() {
    if (!room_.GetDecision()) return;
    // A cell filled the materials page: it fades in over the diagram, which stands still.
    room_.SetDecision(false);
    // Keeps taps from reaching the diagram's cells under the materials page; CloseBookMaterial
    // turns them on again.
    if (evolve_) evolve_->SetButtonEnabled(false);
    room_.SetTargetPanelFade(Panel::MaouRoomPhasePanelBookEvolveMaterial,
                             P::MaouRoomPhaseBookEvolveMaterial, true);
}

// Leaves the previous phase alone, so the explanation page can still find its way back to the
// book.
void MaouRoomBookScreen::CloseBookEvolve() {
    room_.SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelBookExplain,
                                   P::MaouRoomPhaseBookExplain);
}

void MaouRoomBookScreen::CloseBookMaterial() {
    if (evolve_) evolve_->SetButtonEnabled(true);
    room_.SetTargetPanelFade(Panel::MaouRoomPhasePanelBookEvolveMaterial,
                             P::MaouRoomPhaseBookEvolve, false);
}

// Goes back to the book named by the previous phase. A page opened from the hero book fades out
// over it; one opened from the monster book changes to the previous panel, which the init handler
// set to the book's. With another previous phase no fade starts, though the scroll is on again.
void MaouRoomBookScreen::CloseBookExplain() {
    if (book_) book_->SetBookScroll(true);
    if (room_.GetPrevPhase() == P::MaouRoomPhaseHeroBook)
        room_.SetTargetPanelFade(Panel::MaouRoomPhasePanelBookExplain, P::MaouRoomPhaseHeroBook,
                                 false);
    else if (room_.GetPrevPhase() == P::MaouRoomPhaseMonsterBook)
        room_.SetTargetPanelChangeFade(room_.GetPrevPanel(), P::MaouRoomPhaseMonsterBook);
}

}  // namespace Qel::Room
