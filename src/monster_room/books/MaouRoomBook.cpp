/*
 * Builds the monster book or the hero book on one pool of entries, spread over frames, and
 * switches off rows outside the visible band. A server answer is stored and passed on to
 * InitMonsterBook or InitHeroBook, which load the list and the owned ids and rewind the cursors.
 * The matching Update method is then called until it returns true: Step makes what the pool lacks,
 * fills entries, shows dividers and hides leftovers. Both books share the cursors, owned ids and
 * pool, so starting one replaces the other. The last step sets the scroll bounds and the culling
 * band, which UpdateBoxCollider needs.
 */
#include "monster_room/books/MaouRoomBook.h"

#include <fmt/format.h>

#include <algorithm>

#include "api/ApiController.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "monster_room/MaouRoom.h"
#include "ui/ScreenServices.h"

namespace Qel::Room {

namespace {
using Domain::Collection::CollectionMonsterClass;
using Domain::Core::GlobalData;

eng::GameObject* HiddenBookTemplate(const char* path, eng::GameObject* parent) {
    eng::GameObject* base = parent ? eng::Instantiate(path, parent) : nullptr;
    if (!base) {
        eng::Log::Error(fmt::format("MaouRoomBook: no template {}", path));
        return nullptr;
    }
    base->SetActive(false);
    return base;
}

// A missing list gives an empty set, so every entry then counts as not owned; repeated ids
// collapse into one.
std::unordered_set<int> IdSet(const API::ResponseParam::List<int32_t>& ids) {
    return ids ? std::unordered_set<int>(ids->begin(), ids->end()) : std::unordered_set<int>{};
}

// Callers pass the cursor after raising it, so a loop stops at 100, 200 and so on, and not after a
// hundred rounds of its own: one that resumes at 250 stops at 300.
bool AtYield(int counter) {
    return counter % MaouRoomBook::m_ciYieldCount == 0;
}
}  // namespace

MaouRoomBook::MaouRoomBook(MaouRoom& parent, eng::GameObject* baseObj, BookExplainData* explain)
    : m_CmrParent(parent), explain_(explain) {
    // Without a layout the references stay null; the methods that use them test them first.
    if (!baseObj) return;
    if (eng::GameObject* value = baseObj->Find("Value"))
        m_ulBookValue = value->GetComponent<eng::ui::Label>();
    eng::GameObject* list = baseObj->Find("ItemListPanel");
    if (list) {
        m_pBookPanel = list->GetComponent<eng::ui::Panel>();
        m_usvBook = list->GetComponent<eng::ui::ScrollView>();
        m_ugBook = list->Find("Grid");
        m_ugBarGrid = list->Find("BarGrid");
    }
    // The templates sit beside the list, out of the grids.
    itemTemplate_ = HiddenBookTemplate(kItemData, baseObj);
    barTemplate_ = HiddenBookTemplate(kItemDataBar, baseObj);
    for (auto* cells : {&items_, &bars_}) {
        cells->SetMode(ui::CellMode::Pool);
        cells->SetBudget(m_ciYieldCount);
        cells->SetNames(ui::CellNames("", 3));
    }
    items_.SetTemplate(itemTemplate_.Get());
    items_.SetParent(m_ugBook.Get());
    // Five columns 180 apart, with rows going down because the y pitch is negative; the bars use
    // the same row pitch in a single column.
    items_.SetGrid({kColumns, {kPitch, -kPitch}, {}});
    bars_.SetTemplate(barTemplate_.Get());
    bars_.SetParent(m_ugBarGrid.Get());
    bars_.SetGrid({1, {0.f, -kPitch}, {}});
}

MaouRoomBook::~MaouRoomBook() = default;

// Null for a negative index or one beyond the pool. Leftovers of a longer earlier build are still
// returned, since the pool never shrinks.
BookData* MaouRoomBook::Entry(int i) const {
    return i >= 0 && i < PoolSize() ? m_CbodBookList[static_cast<size_t>(i)].get() : nullptr;
}

int MaouRoomBook::BarsShown() const {
    int n = 0;
    for (int i = 0; i < bars_.MadeCount(); ++i)
        if (eng::GameObject* bar = bars_.MadeAt(i); bar && bar->ActiveSelf()) ++n;
    return n;
}

// --- Requests ---

void MaouRoomBook::CollectionMonsterDataDownload() {
    // Dropping the old answer makes IsEndApiCollectionMonsterData false until the new one arrives.
    _collectionMonsterDataApiResponse.reset();
    API::Controller::ApiController::Send<API::Controller::ApiKind::No::CollectionMonsterData>(
        [this, room = eng::Ref<MaouRoom>(&m_CmrParent)](MonsterAnswer& answer) {
            // The callback holds a bare this, so the room's reference stands in for the book's
            // lifetime: the book must live as long as its room.
            if (room.Get()) EndApiCollectionMonsterData(&answer);
        });
}

void MaouRoomBook::EndApiCollectionMonsterData(const MonsterAnswer* answer) {
    if (!answer) return;
    _collectionMonsterDataApiResponse = *answer;
    InitMonsterBook(true);
}

// The previous hero answer stays in place during the request; progress is told by _isConnecting,
// not by whether an answer exists.
void MaouRoomBook::CollectionHeroDataDownload() {
    _isConnecting = true;
    API::Controller::ApiController::Send<API::Controller::ApiKind::No::CollectionHeroData>(
        [this, room = eng::Ref<MaouRoom>(&m_CmrParent)](HeroAnswer& answer) {
            if (room.Get()) CallbackCollectionHeroData(&answer);
        });
}

void MaouRoomBook::CallbackCollectionHeroData(const HeroAnswer* answer) {
    if (!answer) return;
    _collectionHeroDataApiResponse = *answer;
    InitHeroBook(true);
    // Cleared last, so whoever waits on CollectionDataDownloadProc finds the hero build already
    // initialised.
    _isConnecting = false;
}

// --- Builds ---

void MaouRoomBook::PrepareBuild(int owned, int total, bool loading) {
    if (eng::ui::Label* value = m_ulBookValue.Get())
        value->SetText(BookData::PaddedNumber(total, owned) + "/" + std::to_string(total));
    m_iEnabledNum = 0;
    m_iInitBookNum = 0;
    m_iInitBookBarNum = 0;
    hiding_ = false;
    // The old band no longer fits the list being rebuilt, so culling rests until
    // InitializeBoxCollider runs at the end of the build.
    cullingReady_ = false;
    SetBookScroll(true);
    // When loading, the wait icon is left alone here and ResetBookData takes it down once the
    // build is complete.
    if (!loading) Screen::HideWaitIcon();
}

bool MaouRoomBook::CompareByAscInSortNo(const MonsterRecord* x, const MonsterRecord* y) {
    // Equal numbers follow their ids, so every build lists them alike.
    return x->no != y->no ? x->no < y->no : x->monsterID < y->monsterID;
}

CollectionMonsterClass MaouRoomBook::CreateCollectionMonsterClass(const MonsterRecord& data,
                                                                  bool isGot) {
    return CollectionMonsterClass(data.monsterID, CollectionMonsterClass::BaseIdOf(data.monsterID),
                                  isGot, data.no);
}

// Works without an answer too: the counts are then 0 and no monster is owned, but the enabled
// monsters are still listed.
void MaouRoomBook::InitMonsterBook(bool loading) {
    const MonsterAnswer empty;
    const MonsterAnswer& answer =
        _collectionMonsterDataApiResponse ? *_collectionMonsterDataApiResponse : empty;
    PrepareBuild(answer.getedNum, answer.allNum, loading);
    const auto* monsters = GlobalData::Instance().MonsterEntity();
    _enableMonsters =
        monsters ? monsters->GetEnableMonsters() : std::vector<const MonsterRecord*>{};
    std::sort(_enableMonsters.begin(), _enableMonsters.end(), CompareByAscInSortNo);
    owned_ = IdSet(answer.monsterIds);
    _collectionMonsters.clear();
    // Entries keep pointers into the list: it never grows past this.
    _collectionMonsters.reserve(_enableMonsters.size());
    enableHeroes_.clear();
}

// Heroes keep the order the table gives them. owned_ now holds hero ids, so UpdateHeroBook must
// follow, not UpdateMonsterBook, which would look up monster ids in it.
void MaouRoomBook::InitHeroBook(bool loading) {
    const HeroAnswer empty;
    const HeroAnswer& answer =
        _collectionHeroDataApiResponse ? *_collectionHeroDataApiResponse : empty;
    PrepareBuild(answer.getedNum, answer.allNum, loading);
    const auto* heroes = GlobalData::Instance().HeroEntity();
    enableHeroes_ = heroes ? heroes->GetEnableHeros() : std::vector<const HeroRecord*>{};
    owned_ = IdSet(answer.heroIds);
}

bool MaouRoomBook::UpdateMonsterBook() {
    const int total =
        _collectionMonsterDataApiResponse ? _collectionMonsterDataApiResponse->allNum : 0;
    return Step(static_cast<int>(_enableMonsters.size()), [&](BookData& entry, int i) {
        const MonsterRecord& record = *_enableMonsters[static_cast<size_t>(i)];
        const bool owned = owned_.count(record.monsterID) != 0;
        // Entry i and _collectionMonsters[i] describe the same monster, because the cursor and the
        // list advance together, one push for each filled entry.
        _collectionMonsters.push_back(CreateCollectionMonsterClass(record, owned));
        entry.Initialize(&m_CmrParent, owned, total, &_collectionMonsters.back(), -1);
    });
}

bool MaouRoomBook::UpdateHeroBook() {
    const int total = _collectionHeroDataApiResponse ? _collectionHeroDataApiResponse->allNum : 0;
    return Step(static_cast<int>(enableHeroes_.size()), [&](BookData& entry, int i) {
        const int id = enableHeroes_[static_cast<size_t>(i)]->heroID;
        // A null monster together with a hero id marks a hero entry; the monster book passes the
        // reverse, a monster and -1.
        entry.Initialize(&m_CmrParent, owned_.count(id) != 0, total, nullptr, id);
    });
}

// One resumable step of a build. With 250 entries to show, a pool of 320 and 64 bars, the first
// two steps fill 100 each. The third fills 50, shows 50 bars and hides entries 250 to 299, and the
// fourth hides the last 20 entries and 14 bars and returns true.
template <class Fill>
bool MaouRoomBook::Step(int count, Fill fill) {
    lastStep_ = {};
    m_CmrParent.UpdateShortCircleLoading();
    // Filling waits for a step in which nothing had to be made, so making and filling never share
    // a frame.
    if (!CreateBookData(count)) return false;
    // A pool that could not be made (a broken template) fills what exists.
    const int entries = std::min(count, PoolSize());
    // The division rounds down, so only full rows get a divider: 12 entries give 2.
    const int rows = std::min(count / kColumns, bars_.MadeCount());
    if (!hiding_) {
        while (m_iInitBookNum < entries) {
            fill(*m_CbodBookList[static_cast<size_t>(m_iInitBookNum)], m_iInitBookNum);
            ++lastStep_.filled;
            ++m_iEnabledNum;
            if (AtYield(++m_iInitBookNum)) return false;
        }
        while (m_iInitBookBarNum < rows) {
            if (eng::GameObject* bar = bars_.MadeAt(m_iInitBookBarNum)) bar->SetActive(true);
            ++lastStep_.shown;
            if (AtYield(++m_iInitBookBarNum)) return false;
        }
        // From here the same cursors run on from the last used entry and bar through the
        // leftovers, and later steps go straight to hiding.
        hiding_ = true;
    }
    return ResetBookData();
}

// Makes the entries and dividers the pool lacks, a budget a frame; true when none was lacking.
bool MaouRoomBook::CreateBookData(int count) {
    const int items = items_.MadeCount(), bars = bars_.MadeCount();
    const bool itemsDone = items_.Reserve(count);
    const bool barsDone = bars_.Reserve(count / kColumns);
    // Wraps just the newly made objects, which keeps m_CbodBookList[i] on the object items_ holds
    // at i.
    for (int i = PoolSize(); i < items_.MadeCount(); ++i)
        m_CbodBookList.push_back(std::make_unique<BookData>(items_.MadeAt(i), explain_));
    lastStep_.made = items_.MadeCount() - items;
    lastStep_.madeBars = bars_.MadeCount() - bars;
    const bool madeAny = lastStep_.made + lastStep_.madeBars > 0;
    if (itemsDone && barsDone && !madeAny) return true;
    // Something is still lacking but this call made nothing, so waiting would never end; returning
    // true lets the build finish with the entries that exist.
    if (!madeAny) {
        eng::Log::Error("MaouRoomBook: the book's entries cannot be made");
        return true;
    }
    return false;
}

bool MaouRoomBook::ResetBookData() {
    while (m_iInitBookNum < PoolSize()) {
        if (eng::GameObject* item =
                m_CbodBookList[static_cast<size_t>(m_iInitBookNum)]->GetItemObj())
            item->SetActive(false);
        ++lastStep_.hidden;
        if (AtYield(++m_iInitBookNum)) return false;
    }
    while (m_iInitBookBarNum < bars_.MadeCount()) {
        if (eng::GameObject* bar = bars_.MadeAt(m_iInitBookBarNum)) bar->SetActive(false);
        ++lastStep_.hidden;
        if (AtYield(++m_iInitBookBarNum)) return false;
    }
    SetContentBounds();
    Screen::HideWaitIcon();
    InitializeBoxCollider();
    return true;
}

// Computes the box from the entry count, so rows switched off by culling still count. Cells are
// taken as centred on their grid points, hence the half pitch on each side. With the grid at the
// origin, 12 entries make 3 rows and a box from (-90, -450) to (810, 90); the width is five
// columns even for a short row.
void MaouRoomBook::SetContentBounds() {
    eng::ui::ScrollView* view = m_usvBook.Get();
    eng::GameObject* grid = m_ugBook.Get();
    if (!view || !grid) return;
    // No entries would mean 0 rows and a box of no height.
    if (m_iEnabledNum == 0) {
        view->ClearContentBounds();
        return;
    }
    const eng::Vec3 g = grid->LocalPosition();
    const int rows = (m_iEnabledNum + kColumns - 1) / kColumns;
    const float half = kPitch / 2.f;
    view->SetContentBounds({g.x - half, g.y - static_cast<float>(rows - 1) * kPitch - half},
                           {g.x + static_cast<float>(kColumns - 1) * kPitch + half, g.y + half});
}

void MaouRoomBook::ResetPosition() {
    if (eng::ui::ScrollView* view = m_usvBook.Get()) view->ResetPosition();
}

void MaouRoomBook::SetBookScroll(bool flag) {
    if (eng::ui::ScrollView* view = m_usvBook.Get()) view->SetDragEnabled(flag);
}

// --- Row culling ---

void MaouRoomBook::InitializeBoxCollider() {
    // Fixes the visible band in world space, so rows can later be compared by world position while
    // the panel moves. With the panel and its clip offset at 0, the band runs from 110 down to
    // -1050 in the parent's space.
    eng::ui::Panel* panel = m_pBookPanel.Get();
    if (!panel) return;
    const eng::Vec3 local = panel->Owner().LocalPosition();
    const float top = local.y + panel->ClipOffset().y + kBandTop;
    // This is the band's top, not the panel's own y. With no clip offset the two differ by 110,
    // more than kCullingStep, so the first UpdateBoxCollider makes a pass without any scrolling.
    m_fPrevPosition = top;
    auto worldY = [&](float y) {
        const eng::GameObject* parent = panel->Owner().Parent();
        const eng::Vec3 p{local.x, y, local.z};
        return parent ? parent->TransformPoint(p).y : y;
    };
    m_fStartPosition = worldY(top);
    m_fEndPosition = worldY(top - kBandHeight);
    cullingReady_ = true;
}

int MaouRoomBook::UpdateBoxCollider() {
    const eng::ui::Panel* panel = m_pBookPanel.Get();
    if (!panel || !cullingReady_) return -1;
    const float y = panel->Owner().LocalPosition().y;
    // Both comparisons are strict, so a move of exactly 40 already triggers a pass.
    if (y > m_fPrevPosition - kCullingStep && y < m_fPrevPosition + kCullingStep) return -1;
    m_fPrevPosition = y;
    int flipped = 0;
    // The first entry of each row speaks for the row. Stopping at m_iEnabledNum keeps hidden
    // leftovers from being switched back on.
    for (int i = 0; i < m_iEnabledNum; i += kColumns) {
        const eng::GameObject* head = m_CbodBookList[static_cast<size_t>(i)]->GetItemObj();
        if (!head) continue;
        const float h = head->Position().y;
        if (UpdateBoxColliderData(m_CbodBookList, i, m_fEndPosition <= h && h <= m_fStartPosition,
                                  m_iEnabledNum))
            ++flipped;
    }
    return flipped;
}

// Compares the wanted state with the row's first entry and touches the others only on a change.
// The last row may be short: with 12 enabled and number 10, entries 10 and 11 are switched and 12
// is left alone.
bool MaouRoomBook::UpdateBoxColliderData(const std::vector<std::unique_ptr<BookData>>& list,
                                         int number, bool active, int enabled) {
    eng::GameObject* head = list[static_cast<size_t>(number)]->GetItemObj();
    if (!head || head->ActiveSelf() == active) return false;
    for (int i = number; i < std::min(enabled, number + kColumns); ++i)
        if (eng::GameObject* o = list[static_cast<size_t>(i)]->GetItemObj()) o->SetActive(active);
    return true;
}

}  // namespace Qel::Room
