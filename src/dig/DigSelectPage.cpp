/*
 * Joins the hero selection's objects to its flow: the flow decides the phase, and the page sends
 * the requests, builds the box, fills the cards and fades the panels. Initialize binds the
 * widgets, PhaseChangeInit resets them when a slot is opened, and Process steps the flow and then
 * the box. ItemBoxInit turns a box answer into a list with the heroes first, CreateBoxData makes
 * and binds its cells over several steps, and FinishBox shows and sorts them. An answer is taken
 * only in the phase that waits for it, so a late one changes nothing.
 */
#include "dig/DigSelectPage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "api/ApiController.h"
#include "api/view/ApiView.h"
#include "core/notifications/LocalNotificationManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/PanelFadeClass.h"
#include "dig/CalculateDigInfo.h"
#include "dig/DigPanelManager.h"
#include "dig/DigSelectButton.h"
#include "dig/DigShared.h"
#include "domain/GlobalData.h"
#include "domain/ItemKindUtility.h"
#include "domain/NewRecipeEntity.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "masterdata/MasterCsvDigSkill.h"
#include "masterdata/MasterCsvManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"

namespace Qel {

namespace {
using API::Controller::ApiController;
using API::Controller::ApiKind;
using Domain::Box::ItemAttribute;

constexpr int kColumns = DigSelectBox::kCellsPerRow;
constexpr float kCellPitch = 120.f;
// The negative y pitch places each further row 120 lower than the one before.
constexpr ui::CellGrid kGrid{kColumns, {kCellPitch, -kCellPitch}, {}};
// In PanelType order.
constexpr const char* kPanelNames[] = {"MainPage", "BoxPage", "StatusPage", "CheckPage",
                                       "PreRegisterPage"};

template <class T>
T* PageComponentAt(eng::GameObject* root, const std::string& path) {
    // A null root or an unknown path gives null, which the users of the result test.
    eng::GameObject* obj = root ? root->Find(path) : nullptr;
    return obj ? obj->GetComponent<T>() : nullptr;
}

void ShowPageObject(const eng::Ref<eng::GameObject>& obj, bool active) {
    if (eng::GameObject* o = obj.Get()) o->SetActive(active);
}

void SetPageText(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
    if (eng::ui::Label* l = label.Get()) l->SetText(text);
}

// DigSelectMain keeps this reference for as long as it lives, so the fallback is a static empty
// entity and not a temporary.
const Domain::Recipe::NewRecipeEntity& Recipes() {
    static const Domain::Recipe::NewRecipeEntity kNone;
    const auto* entity = Domain::Core::GlobalData::Instance().NewRecipeEntity();
    return entity ? *entity : kNone;
}

// The keyframes (value, frames to the next) of a looping curve, linearly interpolated.
struct Key {
    float value;
    int frames;
};
// Finds the key whose stretch holds the frame and interpolates towards the next key's value. The
// frame is first wrapped into one loop, negative ones included. After the last key the curve heads
// for the first value when wrapToFirst is set, otherwise for 0.
template <size_t N>
float Curve(const Key (&keys)[N], float frame, bool wrapToFirst) {
    int total = 0;
    for (const Key& k : keys) total += k.frames;
    if (total <= 0) return keys[0].value;
    float f = std::fmod(frame, static_cast<float>(total));
    if (f < 0.f) f += static_cast<float>(total);
    for (size_t i = 0; i < N; ++i) {
        const float len = static_cast<float>(keys[i].frames);
        // A key of 0 frames never passes this test, so there is no division by zero; such a key
        // only gives the one before it a value to reach.
        if (f < len) {
            const float next = i + 1 < N ? keys[i + 1].value : (wrapToFirst ? keys[0].value : 0.f);
            return keys[i].value + (next - keys[i].value) * (f / len);
        }
        f -= len;
    }
    return keys[N - 1].value;
}
}  // namespace

DigSelectPage::DigSelectPage() = default;
DigSelectPage::~DigSelectPage() = default;

// The loop is 105 + 14 + 105 + 14 = 238 frames long. Alpha is 0 up to frame 105, rises to 1 at
// 119, stays there to 224 and falls back to 0. Frame 112 is 7 frames into the rise of 14 and gives
// 0.5.
float DigSelectPage::BoxLabelAlpha(int frame) {
    // Seven frames of a panel fade times 15 held, times 2 for the change.
    static constexpr Key kKeys[] = {{0.f, 105}, {0.f, 14}, {1.f, 105}, {1.f, 14}, {0.f, 0}};
    return Curve(kKeys, static_cast<float>(frame), false);
}

// A loop of 32 frames that goes from white at 0 through (1, .5, .5) at 8, (.5, 1, .5) at 16 and
// (.5, .5, 1) at 24 back to white. Frame 4 lies halfway to the first tint and gives (1, .75, .75).
eng::Color DigSelectPage::RainbowColor(float frame) {
    static constexpr Key kRed[] = {{1.f, 8}, {1.f, 8}, {.5f, 8}, {.5f, 8}};
    static constexpr Key kGreen[] = {{1.f, 8}, {.5f, 8}, {1.f, 8}, {.5f, 8}};
    static constexpr Key kBlue[] = {{1.f, 8}, {.5f, 8}, {.5f, 8}, {1.f, 8}};
    return {Curve(kRed, frame, true), Curve(kGreen, frame, true), Curve(kBlue, frame, true), 1.f};
}

// Has to run before a slot is opened: PhaseChangeInit and Process do nothing while _main is null.
void DigSelectPage::Initialize(DigPanelManager* page) {
    _page = page;
    _main = std::make_unique<DigSelectMain>(Recipes());
    eng::GameObject& self = Owner();
    for (size_t i = 0; i < _panels.size(); ++i) {
        _panels[i] = PageComponentAt<eng::ui::Panel>(&self, kPanelNames[i]);
        // A missing panel is logged and its place stays null; PanelOf then returns null for it,
        // and the rest of the page is still bound.
        if (!_panels[i]) eng::Log::Error(fmt::format("DigSelectPage: no {}", kPanelNames[i]));
    }
    _status.Initialize(self.Find("StatusPage"), this);
    eng::GameObject* check = self.Find("CheckPage");
    _check.Bind(check);
    _check.BindPreRegister(self.Find("PreRegisterPage"));
    for (const char* path : {"CheckPage/Check/BtnYes", "CheckPage/Dialog/BtnYes"})
        if (auto* b = PageComponentAt<DigSelectButton>(&self, path))
            b->InitGachaSelectCheck(this, true);
    for (const char* path : {"CheckPage/Check/BtnNo", "CheckPage/Dialog/BtnNo"})
        if (auto* b = PageComponentAt<DigSelectButton>(&self, path))
            b->InitGachaSelectCheck(this, false);
    if (auto* b = PageComponentAt<DigSelectButton>(&self, "PreRegisterPage/BtnNo"))
        b->InitPreRegisterCheckClose(this);
    eng::GameObject* main = self.Find("MainPage");
    _rankLabel = PageComponentAt<eng::ui::Label>(main, "Rank/Value");
    _gradeLabel = PageComponentAt<eng::ui::Label>(main, "Grade/Value");
    _startButton = main ? main->Find("Btn") : nullptr;
    _startMask = main ? main->Find("BtnMask") : nullptr;
    if (auto* start = PageComponentAt<DigSelectButton>(main, "Btn"))
        start->InitGachaSelectStart(this);
    InitCards();

    eng::GameObject* box = self.Find("BoxPage");
    _volumeLabel = PageComponentAt<eng::ui::Label>(box, "Volume/Value");
    eng::GameObject* list = box ? box->Find("ItemListPanel") : nullptr;
    _listPanel = list ? list->GetComponent<eng::ui::Panel>() : nullptr;
    _scroll = list ? list->GetComponent<eng::ui::ScrollView>() : nullptr;
    _cells.SetMode(ui::CellMode::Pool);
    // A long box makes its missing cells a budget a step before any is bound, so that no
    // step of its opening both clones and binds.
    _cells.SetBudget(kCellsMadePerStep);
    _cells.SetTemplate(box ? box->Find("CellTemplate") : nullptr);
    _cells.SetParent(list ? list->Find("Grid") : nullptr);
    _cells.SetGrid(kGrid);
    _cells.SetNames(ui::CellNames("", 3));
    _cells.SetScrollView(_scroll.Get());
    _snapshot = {};
    auto* typeButton = PageComponentAt<DigSelectBoxSortButton>(box, "Buttons/Type");
    auto* orderButton = PageComponentAt<DigSelectBoxSortButton>(box, "Buttons/Order");
    for (DigSelectBoxSortButton* b : {typeButton, orderButton})
        if (b) b->Init(this);
    _sort.Initialize(nullptr, typeButton ? typeButton->TextLabel() : nullptr,
                     orderButton ? orderButton->TextLabel() : nullptr);
    _sort.SetGranParent(this);
    _fade = std::make_unique<PanelFadeClass>();
}

void DigSelectPage::InitCards() {
    _cardCells.SetTemplatePath(kCardTemplate);
    _cardCells.SetParent(Owner().Find("MainPage/Heros"));
    _cardCells.SetGrid({1, {0.f, kCardPitch}, {}});
    _cardCells.SetNames(ui::CellNames("", 1));
    _cardCells.Rebuild(DigSelectMain::kCardCount,
                       [this](eng::GameObject& card, int i) { InitCard(card, i); });
}

// The index is both the card's place in _cardViews and the number its button hands back to
// OnClickHeroSelect, so the two agree.
void DigSelectPage::InitCard(eng::GameObject& card, int i) {
    CardView& v = _cardViews[static_cast<size_t>(i)];
    v.object = &card;
    v.plus = card.Find("Plus");
    v.data = card.Find("Data");
    v.darkMask = card.Find("DarkMask");
    v.top = PageComponentAt<eng::ui::Sprite>(&card, "BGT");
    v.bottom = PageComponentAt<eng::ui::Sprite>(&card, "BGB");
    v.skill = PageComponentAt<eng::ui::Label>(&card, "Data/Skill");
    v.name = PageComponentAt<eng::ui::Label>(&card, "Data/Name");
    v.rarity = PageComponentAt<eng::ui::Label>(&card, "Data/Name/Rarity");
    v.type = PageComponentAt<eng::ui::Label>(&card, "Data/Type/Value");
    v.level = PageComponentAt<eng::ui::Label>(&card, "Data/Level/Value");
    v.image = PageComponentAt<eng::ui::TextureWidget>(&card, "Data/Image");
    if (auto* button = card.GetComponent<DigSelectButton>()) button->InitializeHeroSelect(this, i);
    ShowCardColors(i, false);
    ShowPageObject(v.darkMask, false);
}

eng::GameObject* DigSelectPage::CardObject(int card) const {
    if (card < 0 || card >= DigSelectMain::kCardCount) return nullptr;
    return _cardViews[static_cast<size_t>(card)].object.Get();
}

eng::ui::Panel* DigSelectPage::PanelOf(DigSelect::PanelType panel) const {
    const int i = static_cast<int>(panel);
    return i >= 0 && i < static_cast<int>(_panels.size()) ? _panels[static_cast<size_t>(i)].Get()
                                                          : nullptr;
}

// Resets the cards, the masks, the panels and the fade before the flow starts, because the flow's
// first panel change works with them.
void DigSelectPage::PhaseChangeInit(int gridId) {
    if (!_main) return;
    _main->Initialize();
    _decisionMasked = false;
    ShowPageObject(_startMask, false);
    // Every sub-panel transparent; only the main page takes touches until a fade shows another.
    for (size_t i = 0; i < _panels.size(); ++i)
        if (eng::ui::Panel* panel = _panels[i].Get()) {
            panel->SetAlpha(0.f);
            panel->Owner().SetActive(i == 0);
        }
    _fade = std::make_unique<PanelFadeClass>();
    _fade->SetNowPanel(PanelOf(DigSelect::PanelType::Main));
    // With Main already current, the flow's first change to Main fades it in from alpha 0 instead
    // of cross-fading a page with itself.
    _currentPanel = DigSelect::PanelType::Main;
    // In the tutorial the cards start dark; SetGuideHeroPartySelect then lifts the mask from the
    // one the player should touch.
    if (!DigShared::TutorialEnded()) SetActiveDarkMaskAll();
    _flow.PhaseChangeInit(gridId);
    UpdateStartButton();
}

void DigSelectPage::Process(float elapsedMs) {
    if (!_main) return;
    // The flow goes first, since it may enter or leave the box phase; the box steps below then
    // follow the new phase.
    _flow.Process(elapsedMs);
    if (IsBoxPhase()) {
        UpdateBoxCollider(false);
        UpdateBoxLabel();
    }
}

// --- The box ---

void DigSelectPage::RequestBox() {
    // Both results of the last request are dropped before the new one is sent. EndApiBoxData
    // refuses an answer while _boxAnswer is filled, so without the reset the new box would be
    // ignored.
    _boxAnswer.reset();
    _boxMissing = false;
    // The answer can come after the page has gone, so the callbacks hold a reference and test it
    // instead of using this.
    const eng::Ref<DigSelectPage> self(this);
    // A failed answer shows the request layer's dialog; the flow then returns to the slots.
    ApiController::Send<ApiKind::No::BoxData>(
        [self](BoxAnswer& answer) {
            if (DigSelectPage* page = self.Get()) page->EndApiBoxData(answer);
        },
        [self] {
            if (DigSelectPage* page = self.Get();
                page && page->_flow.Phase() == DigSelect::DigSelectPhase::Loading)
                page->_boxMissing = true;
        });
}

void DigSelectPage::EndApiBoxData(const BoxAnswer& answer) {
    // Only the opening that asked takes it.
    if (_flow.Phase() != DigSelect::DigSelectPhase::Loading || _boxAnswer) return;
    _boxAnswer = answer;
    ItemBoxInit();
}

// Chooses between keeping the cells and building them again. _boxUpdate carries the choice: false
// leaves CreateBoxData nothing to do, true makes it begin from cell 0. An answer without a list is
// treated as an empty box.
void DigSelectPage::ItemBoxInit() {
    static const std::vector<API::ResponseParam::BoxListClass> kEmpty;
    const auto& list = _boxAnswer->boxlist ? *_boxAnswer->boxlist : kEmpty;
    std::vector<Domain::Box::BoxEntryModel> models;
    models.reserve(list.size());
    for (const auto& record : list)
        models.emplace_back(
            std::make_shared<Domain::Box::BoxEntry>(Domain::Box::BoxEntry::From(record)));
    const auto snapshot = DigSelectBox::Snapshot::Of(models, _boxAnswer->GetMaxBoxCount());
    // The content and the capacity both have to be unchanged. Without entries there is nothing to
    // keep, so such a box is built even if the snapshots agree.
    if (snapshot == _snapshot && !_entries.empty()) {
        // The same box: the cells stay, only the marks of the last opening go.
        for (auto& entry : _entries) {
            entry->SetCheckActive(false);
            entry->SetWhiteMaskActive(false);
            entry->SetActiveRecipeHeroSelectFrameObject(false);
        }
        _boxUpdate = false;
        if (!DigShared::TutorialEnded()) SetGuideHeroSelect({});
        return;
    }
    _snapshot = snapshot;
    for (auto& entry : _entries) entry->Clear();
    _entries.clear();
    // The order holds indices into the answer's list. For monster, monster, hero it is 2, 0, 1:
    // the hero becomes entry 0 and _heroCount is 1. The loops over labels, frames and the
    // tutorial's guide rely on the heroes filling the first _heroCount entries.
    const std::vector<int> order = DigSelectBox::HeroesFirstOrder(models);
    _sortedList.clear();
    _sortedList.reserve(order.size());
    _heroCount = 0;
    for (int i : order) {
        _sortedList.push_back(list[static_cast<size_t>(i)]);
        if (models[static_cast<size_t>(i)].GetItemAttribute() == ItemAttribute::ItemAttributeHero)
            ++_heroCount;
    }
    _bound = 0;
    _making = false;
    _boxUpdate = true;
    ++_builds;
}

// Called step after step until _boxUpdate is false. The first call hides the list and asks for the
// cells, later ones make those still lacking, and once a call makes none the binding begins,
// kCellsPerStep cells at a time. If that were 30 and 100 cells were needed, the binding would take
// four calls: 30, 30, 30 and 10.
void DigSelectPage::CreateBoxData() {
    if (!_boxUpdate || !_boxAnswer) return;
    const int count = _boxAnswer->GetBoxCount();
    const int capacity = _boxAnswer->GetMaxBoxCount();
    const int entries = static_cast<int>(_sortedList.size());
    // _bound stays 0 for as long as cells are being made, so _making is needed as well; otherwise
    // each of those steps would start the build again.
    if (_bound == 0 && !_making) {
        // The list stays hidden while its cells are made and bound.
        if (_listPanel) _listPanel->Owner().SetActive(false);
        _rows.clear();
        // The larger of the server's count and the list's length is used, so a list longer than
        // the stated count is still allowed for.
        _need = DigSelectBox::CellCount(_cells.Size(), std::max(count, entries), capacity);
        _making = true;
        const int before = _cells.MadeCount();
        _cells.Rebuild(_need, nullptr);
        if (_cells.MadeCount() > before) return;
    }
    if (_making) {
        // Until a step makes none: all are made, or one cannot be (a broken template leaves
        // its place empty).
        const int before = _cells.MadeCount();
        _cells.Step();
        if (_cells.MadeCount() > before) return;
        _making = false;
    }
    // The minimum keeps the last step from running past the cells needed. With _need at 0 nothing
    // is bound and the box is finished in the same call.
    const int end = std::min(_need, _bound + kCellsPerStep);
    for (; _bound < end; ++_bound) BindCell(_bound);
    if (_bound >= _need) FinishBox();
}

// An index inside the sorted list gets an entry model bound to the cell. A later one is a place
// without an entry, which is painted as disabled or hidden according to LookOf and takes no touch.
void DigSelectPage::BindCell(int index) {
    eng::GameObject* cell = _cells.At(index);
    if (!cell) return;
    const int count = _boxAnswer->GetBoxCount();
    const int capacity = _boxAnswer->GetMaxBoxCount();
    cell->SetActive(DigSelectBox::IsCellActive(index, capacity));
    auto* sprite = cell->GetComponent<eng::ui::Sprite>();
    auto* button = cell->GetComponent<eng::ui::Button>();
    if (index < static_cast<int>(_sortedList.size())) {
        if (sprite) sprite->SetColor(eng::Color::White());
        if (button) button->normal = eng::Color::White();
        auto model = std::make_unique<UI::BoxObjData>();
        model->Initialize(cell, std::make_shared<Domain::Box::BoxEntry>(Domain::Box::BoxEntry::From(
                                    _sortedList[static_cast<size_t>(index)])));
        model->MonsterChangeGachaInit(this, index);
        model->SetGachaButtonEnabled(this);
        _entries.push_back(std::move(model));
        return;
    }
    const eng::Color look = DigSelectBox::LookOf(index, std::max(count, capacity), capacity) ==
                                    DigSelectBox::CellLook::Hidden
                                ? kHiddenCellColor
                                : kDisabledCellColor;
    if (sprite) sprite->SetColor(look);
    if (button) {
        // The same colour goes to all four button states, so a change of state cannot bring back
        // another look on an empty place.
        button->normal = button->hover = button->pressed = button->disabled = look;
        button->SetEnabled(false);
    }
    for (eng::GameObject* child : cell->Children()) child->SetActive(false);
}

void DigSelectPage::FinishBox() {
    const int count = _boxAnswer->GetBoxCount();
    const int capacity = _boxAnswer->GetMaxBoxCount();
    if (_volumeLabel) _volumeLabel->SetText(fmt::format("{}/{}", count, capacity));
    if (_listPanel) _listPanel->Owner().SetActive(true);
    // ItemBoxSort returns early while _boxUpdate is set or _rows is shorter than the entries, so
    // the flag is cleared and the rows are filled before it is called.
    _boxUpdate = false;
    _rows.clear();
    for (int i = 0; i < _cells.Size(); ++i) _rows.emplace_back(_cells.At(i));
    ItemBoxSort();
    // In the tutorial an empty list makes no hero selectable until the guide names some.
    if (!DigShared::TutorialEnded()) SetGuideHeroSelect({});
}

void DigSelectPage::ItemBoxSort() {
    // Until the box is built the row list does not hold the entries' cells.
    if (_boxUpdate || static_cast<int>(_rows.size()) < EntryCount()) return;
    DigSelectBoxSort::Cells sorted;
    // The sort works on the entries and on _rows; sorted is only working space for the call and is
    // not read afterwards.
    _sort.SortDefault(sorted, _entries, _rows);
    // The cells are moved, not bound again: each takes the grid position of its place in _rows, so
    // _rows[0] stands first.
    for (size_t i = 0; i < _rows.size(); ++i)
        if (eng::GameObject* cell = _rows[i].Get())
            cell->SetLocalPosition(kGrid.PositionOf(static_cast<int>(i)));
    // Forced, because sorting does not move the list itself; without it the check on the list's y
    // could skip the update and leave cells switched on or off as their old places required.
    UpdateBoxCollider(true);
}

// Once _rows is filled the index means the place on screen after sorting; before that it means the
// order in which the cells were made.
eng::GameObject* DigSelectPage::CellObject(int index) const {
    if (index < 0 || index >= _cells.Size()) return nullptr;
    return static_cast<size_t>(index) < _rows.size() ? _rows[static_cast<size_t>(index)].Get()
                                                     : _cells.At(index);
}

// An index out of range gives null, including the -1 of a button that was given no number, so the
// callers test the result.
UI::BoxObjData* DigSelectPage::BoxEntry(int index) const {
    return index >= 0 && index < static_cast<int>(_entries.size())
               ? _entries[static_cast<size_t>(index)].get()
               : nullptr;
}

void DigSelectPage::SetEntryChecked(DigSelect::Entry& entry, bool checked) {
    for (auto& e : _entries)
        if (e.get() == &entry) e->SetCheckActive(checked);
}

// Keeps only the rows near the visible part active. Unless forced, it does nothing while the
// list's y is unchanged, so a list at rest costs one comparison per step.
void DigSelectPage::UpdateBoxCollider(bool force) {
    eng::ui::Panel* panel = _listPanel.Get();
    if (!panel) return;
    const float y = panel->Owner().LocalPosition().y;
    if (!force && y == _prevListY) return;
    _prevListY = y;
    // The band: one row above the clip to two rows below it, in world units.
    const eng::GameObject* parent = panel->Owner().Parent();
    const eng::Vec3 local = panel->Owner().LocalPosition();
    // With a clip 480 high centred on 0, top is 240 + 120 = 360 and bottom is 360 - (360 + 480) =
    // -480. That is 120 above the upper edge at 240 and 240 below the lower edge at -240.
    const float top = local.y + panel->ClipOffset().y + panel->clipCenter.y +
                      panel->clipSize.y / 2.f + kCellPitch;
    const float bottom = top - (3.f * kCellPitch + panel->clipSize.y);
    const auto world = [&](float ly) {
        const eng::Vec3 p{local.x, ly, local.z};
        return parent ? parent->TransformPoint(p).y : ly;
    };
    // The band is measured in the space of the list's parent and the cells in that of their own
    // parent, so both are brought to world units before they are compared.
    const float bandTop = world(top), bandBottom = world(bottom);
    const int capacity = _boxAnswer ? _boxAnswer->GetMaxBoxCount() : 0;
    for (int row = 0; row * kColumns < _cells.Size(); ++row) {
        // The cells of a row share one y, so the first one decides for the whole row; a row whose
        // first cell is missing is left as it is.
        eng::GameObject* first = CellObject(row * kColumns);
        if (!first || !first->Parent()) continue;
        const float cy = first->Parent()->TransformPoint(first->LocalPosition()).y;
        const bool active = DigSelectBox::IsRowActive(cy, bandTop, bandBottom);
        // The second bound matters for a last row that is not full.
        for (int i = row * kColumns; i < (row + 1) * kColumns && i < _cells.Size(); ++i) {
            eng::GameObject* cell = CellObject(i);
            // Being near the clip is not enough: a place that IsCellActive rules out for this
            // capacity stays off while its row is in view.
            const bool on = active && DigSelectBox::IsCellActive(i, capacity);
            if (cell && cell->ActiveSelf() != on) cell->SetActive(on);
        }
    }
}

void DigSelectPage::ResetBoxLabels() {
    _labelFrame = 0;
    // The curve gives values from 0 to 1, so -1 equals none of them and the next UpdateBoxLabel is
    // sure to write its alpha.
    _labelAlpha = -1.f;
    // _heroCount is known as soon as the answer is read, but the entries are added step by step,
    // so the loop is bounded by both.
    for (int i = 0; i < _heroCount && i < EntryCount(); ++i)
        _entries[static_cast<size_t>(i)]->UpdateSkillLabel();
}

void DigSelectPage::UpdateBoxLabel() {
    // The loop advances one frame for each call and not by elapsed time, unlike the rainbow of the
    // cards.
    _labelFrame = (_labelFrame + 1) % kBoxLabelFrames;
    const float alpha = BoxLabelAlpha(_labelFrame);
    // The labels hold still most of the loop.
    if (alpha == _labelAlpha) return;
    _labelAlpha = alpha;
    for (int i = 0; i < _heroCount && i < EntryCount(); ++i)
        _entries[static_cast<size_t>(i)]->UpdateGachaBoxLabel(alpha);
}

void DigSelectPage::UpdateRecipeFrames() {
    // RecipeId is used and not SendRecipeId, so the frames can point to a recipe's heroes while
    // the team does not yet match it for a start.
    const int recipeId = _main ? _main->RecipeId() : 0;
    for (int i = 0; i < _heroCount && i < EntryCount(); ++i)
        _entries[static_cast<size_t>(i)]->UpdateRecipeHeroFrame(recipeId);
}

// --- The estimate ---

void DigSelectPage::SendEstimate(int gridId, const std::string& herolist) {
    const eng::Ref<DigSelectPage> self(this);
    API::Request::Gacha::GachaEstimateApiRequest body{std::to_string(gridId), herolist};
    ApiController::Send<ApiKind::No::GachaEstimate>(body,
                                                    [self](DigSelect::EstimateAnswer& answer) {
                                                        if (DigSelectPage* page = self.Get())
                                                            page->EndApiGachaEstimate(answer);
                                                    });
}

void DigSelectPage::EndApiGachaEstimate(const DigSelect::EstimateAnswer& answer) {
    // An answer that comes in another phase belongs to an estimate the flow no longer waits for,
    // and is dropped.
    if (_flow.Phase() != DigSelect::DigSelectPhase::BoxEstimateLoading) return;
    _flow.EndApiGachaEstimate(&answer);
}

// --- Buttons ---

void DigSelectPage::OnClickHeroSelect(int card) {
    if (_flow.Phase() != DigSelect::DigSelectPhase::Main) return;
    // The flow takes the card first. Then the box is made ready for it: the labels begin their
    // loop again, the frames follow the present recipe and the list returns to its top.
    _flow.OnClickGachaHeroSelect(card);
    ResetBoxLabels();
    UpdateRecipeFrames();
    if (_scroll) _scroll->ResetPosition();
    // Forced, because the list may already have been at the top, where an unchanged y would skip
    // the update.
    UpdateBoxCollider(true);
}

void DigSelectPage::OnClickBoxCell(int boxIndex) {
    const UI::BoxObjData* entry = BoxEntry(boxIndex);
    // Monsters are listed in the box but cannot be chosen, and neither can a locked hero.
    if (!entry || entry->GetItemAttribute() != ItemAttribute::ItemAttributeHero ||
        entry->IsFavorite())
        return;
    _flow.OnClickGachaSelectBox(boxIndex);
}

void DigSelectPage::OnHoldBoxCell(int boxIndex) {
    UI::BoxObjData* entry = BoxEntry(boxIndex);
    // Unlike a click, a hold accepts a locked hero, so its status sheet can still be opened and
    // the lock changed there.
    if (!IsBoxPhase() || !DigShared::TutorialEnded() || !entry ||
        entry->GetItemAttribute() != ItemAttribute::ItemAttributeHero)
        return;
    // The sheet is given its hero before the flow opens it, so that it does not start with the
    // hero shown last.
    _status.SetData(entry->IsParty(), entry);
    _flow.OpenStatus(boxIndex);
}

void DigSelectPage::StepStatus() {
    // No stale press acts while the sheet prepares or its lock is being sent.
    using Prep = DigSelectStatus::DigSelectPreparationPhase;
    // The phase is read before Loading runs, so a press is judged by the phase in which this step
    // began.
    const Prep phase = _status.Phase();
    if (phase == Prep::Init || phase == Prep::SendFavorite || phase == Prep::SendFavoriteLoading ||
        phase == Prep::Error)
        ResetSelectedButton();
    _status.Loading();
}

void DigSelectPage::SetFavoriteImage(int boxIndex, const std::string& favoriteFlag) {
    UI::BoxObjData* entry = BoxEntry(boxIndex);
    if (!entry) return;
    // The flow's SetFavoriteImage takes no index and works on the selected entry, so the selection
    // has to be set first.
    _flow.SelectBoxIndex(boxIndex);
    _flow.SetFavoriteImage(favoriteFlag);
    // The lock mark, and the cell's tap for a hero that is not locked.
    entry->SetFavoriteActive(favoriteFlag);
    // Comes after the lock mark, because whether the cell may be tapped depends on it.
    entry->SetGachaButtonEnabled(this);
}

// --- Panels ---

void DigSelectPage::ChangePanel(DigSelect::PanelType panel) {
    if (!_fade) return;
    // The page already current (the opening's main page) fades in; another cross-fades.
    if (panel == _currentPanel)
        _fade->SetTargetPanelFade(PanelOf(panel), true);
    else
        _fade->SetTargetPanelChangeFade(PanelOf(panel));
    // Changed as soon as the fade begins, so a further call during the fade already compares with
    // the page being shown.
    _currentPanel = panel;
}

// Fades one panel alone and leaves _currentPanel as it is, so the next ChangePanel still compares
// with the page set last.
void DigSelectPage::FadePanel(DigSelect::PanelType panel, bool fadeIn) {
    if (!_fade) return;
    _fade->SetTargetPanelFade(PanelOf(panel), fadeIn);
    // A page faded out takes no touch once it has gone.
    _fadingOut = fadeIn ? nullptr : PanelOf(panel);
}

// More than a query: each call drops a pending footer press, so none made during a fade acts
// later, and the first call after the fade has ended switches off a panel that was faded out. The
// flow therefore has to keep asking until the result is true. Clearing _fadingOut makes further
// calls harmless to a panel shown again.
bool DigSelectPage::IsFadeEnd() {
    ResetSelectedButton();
    if (_fade && !_fade->IsFadeEnd()) return false;
    if (eng::ui::Panel* gone = _fadingOut.Get()) gone->Owner().SetActive(false);
    _fadingOut = nullptr;
    return true;
}

// --- The confirmation ---

void DigSelectPage::OnClickStart() {
    // The state is tested here as well as on the button, since DigSelectButton lets a click
    // through when its object has no Button component.
    if (!_main || !_startEnabled) return;
    if (_main->OpensPreRegisterNotice())
        _flow.OnClickPreRegisterCheckDialog();
    else
        _flow.OnClickGachaSelectStart();
}

void DigSelectPage::InitCheck(const DigSelect::Team& team,
                              const DigSelect::EstimateAnswer* estimate) {
    // Initialize comes first because the comment needs the ids it returns, one for each place with
    // 0 for an empty one. Rank, grade and recipe of the comment then come from the same team that
    // the page shows.
    const std::vector<int> ids = _check.Initialize(team, estimate);
    const auto tables = CalculateDigInfo::Tables::Game();
    const DigSelectCheck::Expectation shown =
        DigSelectCheck::CommentExpectation(ids, estimate, tables);
    if (DigPanelManager* page = _page.Get())
        page->BeginDigExpectationMaouMessage(shown.rankId, shown.grade,
                                             DigSelectCheck::GetMatchedRecipeId(ids, Recipes()));
}

void DigSelectPage::StepCheck() {
    _check.Process(GlobalVariable::Instance()->GetNowTime());
}

bool DigSelectPage::StepCheckDialog() {
    return _check.DialogUpdate(GlobalVariable::Instance()->GetNowTime());
}

void DigSelectPage::InitPreRegisterCheck() {
    _check.InitializePreRegister(Recipes());
}

void DigSelectPage::EndMessage() {
    DigPanelManager* page = _page.Get();
    if (PuzzleMessage* advice = page ? page->AdviceWindow() : nullptr) advice->EndMessage();
}

bool DigSelectPage::SendGachaStart(int gridId, const DigSelect::Team& team) {
    // Empty places and entries without a box sequence are left out; the order of the others is
    // kept.
    std::vector<std::string> seqs;
    for (const DigSelect::Entry* e : team)
        if (e && !e->GetBoxSeq().empty()) seqs.push_back(e->GetBoxSeq());
    // False tells the caller that nothing was sent, so no answer will come.
    if (seqs.empty() || !_main) return false;
    const eng::Ref<DigSelectPage> self(this);
    // The request layer holds the touches while the start is out.
    ApiController::Send<ApiKind::No::GachaStart>(
        API::Request::Gacha::GachaStartApiRequest::Make(gridId, seqs, _main->SendRecipeId()),
        [self](DigSelectCheck::StartAnswer& answer) {
            if (DigSelectPage* page = self.Get()) page->EndApiGachaStart(answer);
        });
    return true;
}

void DigSelectPage::EndApiGachaStart(const DigSelectCheck::StartAnswer& answer) {
    if (_flow.Phase() != DigSelect::DigSelectPhase::CheckSendLoading) return;
    if (FadeTask* fade = FadeTask::Instance()) fade->ReleaseCircleSprite();
    DigPanelManager* page = _page.Get();
    // The player data is optional in the answer; without it the saved data and the header stay
    // unchanged.
    if (answer.playerinfo) {
        GlobalVariable::Instance()->SetLoginUserInfo(answer.playerinfo);
        if (MenuInfoManager* header = page ? page->Header() : nullptr)
            header->InitPlayerInfo(*answer.playerinfo);
    }
    const int64_t end = answer.GetEndDate().value_or(0);
    // Rank and grade are taken from the confirmation's labels, so the slot is booked with what the
    // player agreed to.
    const std::string rank = _check.RankText();
    // An empty text, or one that does not begin with a number, gives 0.
    const int grade = std::atoi(_check.GradeText().c_str());
    // The name for no skill stays unless the answer's id has a master record. The flag passed with
    // it below compares with this name, so an id without a record is booked as no skill.
    std::string skill = Domain::Box::BoxEntryModel::kNoSkillName;
    if (const auto skills = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvDigSkill())
        if (const auto* record = skills->Find(answer.GetSkillID()))
            skill = std::string(record->skillName.view());
    const int gridId = _flow.GridId();
    if (page)
        page->EndGachaSelectData(
            gridId, end, rank, grade, skill, skill != Domain::Box::BoxEntryModel::kNoSkillName,
            _check.HeroIds(), {answer.GetShorteningEffectNum(), answer.GetRewardupEffectNum()});
    const auto kind = LocalNotificationUtility::GetKindFromDigGridId(gridId);
    // A slot whose grid id maps to no notification kind gets no reservation, and the start is
    // booked all the same.
    if (LocalNotificationManager* notes = LocalNotificationManager::Instance();
        notes && kind != LocalNotificationUtility::Kind::None)
        notes->ReserveRegister(kind, BinaryDateTime::FromBinary(end), gridId,
                               _check.LeaderHeroId());
    // Last, so the slot and the notification are booked with this start's data before the flow
    // moves on.
    _flow.EndApiGachaStart();
}

// --- The main page ---

void DigSelectPage::ShowCardColors(int card, bool set) {
    // The plus sign and the hero's data exclude each other: exactly one of them is shown.
    CardView& v = _cardViews[static_cast<size_t>(card)];
    ShowPageObject(v.plus, !set);
    ShowPageObject(v.data, set);
    if (eng::ui::Sprite* top = v.top.Get()) top->SetColor(set ? kTopSet : kTopEmpty);
    if (eng::ui::Sprite* bottom = v.bottom.Get()) bottom->SetColor(set ? kBottomSet : kBottomEmpty);
}

// A null entry empties the card, and a position outside the four cards is ignored.
void DigSelectPage::ShowCard(int position, const DigSelect::Entry* entry) {
    if (!_main || position < 0 || position >= DigSelectMain::kCardCount) return;
    std::optional<DigSelectMain::Hero> hero;
    if (entry)
        hero = DigSelectMain::Hero{entry->GetID(), entry->GetTypeName(), entry->GetSkillName()};
    // The model is updated before anything is drawn, because the texts, sizes and marks read in
    // the loop below are worked out by this call.
    _main->UpdateHeroData(hero ? &*hero : nullptr, position);
    CardView& v = _cardViews[static_cast<size_t>(position)];
    ShowCardColors(position, entry != nullptr);
    // An emptied card keeps its old name, level and portrait; they are not seen, since
    // ShowCardColors has hidden the data part.
    if (entry) {
        SetPageText(v.name, entry->GetName());
        SetPageText(v.rarity, entry->GetRankText());
        SetPageText(v.level, std::to_string(entry->GetLv()));
        if (eng::ui::TextureWidget* image = v.image.Get())
            image->SetTexture(
                Domain::Core::LoadTextureUtility::LoadTexture(ItemKindID::Hero, entry->GetID()));
    }
    // The marking and the recipe texts may change every card.
    for (int i = 0; i < DigSelectMain::kCardCount; ++i) {
        const DigSelectMain::Card& c = _main->CardAt(i);
        CardView& cv = _cardViews[static_cast<size_t>(i)];
        SetPageText(cv.type, c.typeText);
        if (eng::ui::Label* skill = cv.skill.Get()) {
            skill->SetText(c.shownSkillText);
            skill->SetFontSize(c.skillFontSize);
            // White is the rainbow's colour at frame 0, so a marked label starts without a jump. A
            // label that is not marked keeps its grey, as StepMainPage passes it over.
            skill->SetColor(c.isRainbow ? eng::Color::White() : kSkillGrey);
        }
    }
    // The cycle starts again for all four cards, which keeps their colours in step.
    _rainbowFrame = 0.f;
    UpdateStartButton();
}

void DigSelectPage::StepMainPage(float elapsedMs) {
    if (!_main) return;
    // The cycle counts the engine's fixed steps.
    _rainbowFrame += elapsedMs * static_cast<float>(eng::Engine::kStepsPerSecond) / 1000.f;
    // The frame count keeps growing and may hold fractions; RainbowColor wraps it. With 60 steps
    // per second, 50 ms would add 3 frames.
    const eng::Color color = RainbowColor(_rainbowFrame);
    for (int i = 0; i < DigSelectMain::kCardCount; ++i)
        if (_main->CardAt(i).isRainbow)
            if (eng::ui::Label* skill = _cardViews[static_cast<size_t>(i)].skill.Get())
                skill->SetColor(color);
}

// A null answer clears both labels, so no estimate of an earlier team stays on the page.
void DigSelectPage::ShowEstimate(const DigSelect::EstimateAnswer* answer) {
    SetPageText(_rankLabel, answer ? answer->rank.value_or("") : std::string());
    SetPageText(_gradeLabel, answer ? answer->grade.value_or("") : std::string());
}

void DigSelectPage::UpdateStartButton() {
    // Enough heroes and no tutorial mask are both needed. The result is stored, so whatever
    // changes one of the conditions has to call this method again, as ShowCard and the setters
    // below do.
    _startEnabled = _main && _main->IsStartEnabled() && !_decisionMasked;
    if (eng::GameObject* start = _startButton.Get())
        if (auto* button = start->GetComponent<eng::ui::Button>())
            button->SetEnabled(_startEnabled);
}

void DigSelectPage::SetRequiredHeroCount(int count) {
    // With a count of 4, three placed heroes leave the start disabled. Opening a slot sets the
    // count back to 1, so a higher one has to be set again after PhaseChangeInit.
    if (_main) _main->SetRequiredHeroCount(count);
    UpdateStartButton();
}

// --- Tutorial hooks ---

void DigSelectPage::SetActiveDarkMaskAll() {
    for (CardView& v : _cardViews) ShowPageObject(v.darkMask, true);
}

// Lifts the mask from this card only; the others stay as they are, and a number out of range
// changes nothing.
void DigSelectPage::SetGuideHeroPartySelect(int card) {
    if (card >= 0 && card < DigSelectMain::kCardCount)
        ShowPageObject(_cardViews[static_cast<size_t>(card)].darkMask, false);
}

void DigSelectPage::ResetAllGuideHeroPartySelect() {
    for (CardView& v : _cardViews) ShowPageObject(v.darkMask, false);
}

void DigSelectPage::SetActiveDecisionButton(bool enabled) {
    // Remembered apart from the button, so placing a hero cannot enable the start while the
    // tutorial holds it back; opening a slot clears it.
    _decisionMasked = !enabled;
    ShowPageObject(_startMask, !enabled);
    UpdateStartButton();
}

// Of the heroes only those named can be tapped. For heroes 5 and 7 and the list {7}, the cell of 7
// is enabled and that of 5 disabled; an empty list disables them all.
void DigSelectPage::SetGuideHeroSelect(const std::vector<int>& heroIds) {
    const int recipeId = _main ? _main->RecipeId() : 0;
    for (int i = 0; i < _heroCount && i < EntryCount(); ++i) {
        UI::BoxObjData& e = *_entries[static_cast<size_t>(i)];
        const bool guided = std::find(heroIds.begin(), heroIds.end(), e.GetID()) != heroIds.end();
        e.SetGachaButtonEnabled(guided);
        // Switched off for each hero first, so a frame from an earlier guide does not stay on one
        // no longer named; with a recipe id of 0 no frame is updated after that.
        e.SetActiveRecipeHeroSelectFrameObject(false);
        if (guided && recipeId != 0) e.UpdateRecipeHeroFrame(recipeId);
    }
}

// --- The dig page ---

void DigSelectPage::BackToSlots() {
    if (DigPanelManager* page = _page.Get()) page->BackGachaMain();
}

void DigSelectPage::OpenHeroDialog() {
    if (DigPanelManager* page = _page.Get())
        page->OpenGachaDialogData(DigPanelManager::DialogType::Hero, ShopMenuType::None);
}

void DigSelectPage::SaveBoxSort() {
    if (DigPanelManager* page = _page.Get()) page->UpdateBoxSort();
}

void DigSelectPage::KeepLoadingCircle() {
    if (DigPanelManager* page = _page.Get()) page->UpdateShortCircleLoading();
}

bool DigSelectPage::IsErrorClosed() {
    // The request layer's dialog told of the failure; the flow goes on once it is closed.
    auto* view = API::View::ApiView::Instance();
    auto* dialog = view ? view->Dialog() : nullptr;
    // Without a view or a dialog there is nothing to close, and this counts as closed so that the
    // flow does not wait for ever.
    return !dialog || !dialog->IsDisplay();
}

MenuButtonType DigSelectPage::SelectedButton() const {
    DigPanelManager* page = _page.Get();
    MenuInfoManager* header = page ? page->Header() : nullptr;
    // Without a page or a header this reads as no button pressed.
    return header ? header->GetSelectButton() : MenuButtonType::None;
}

void DigSelectPage::ResetSelectedButton() {
    if (DigPanelManager* page = _page.Get()) page->ResetFooterSelection();
}

}  // namespace Qel
