#include "monster_room/box/MaouRoomBox.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "events/special/EventSpecialSelectView.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/box/MaouRoomBoxEventSpecial.h"
#include "monster_room/box/MaouRoomBoxFilterButton.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/box/MaouRoomBoxSortButton.h"
#include "monster_room/common/MaouRoomBoxValues.h"
#include "ui/MenuInfoManager.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;
constexpr int kColumns = MaouRoomBoxValues::BoxColumns;
// About 5 ms of cell making on the benchmark machine, whole rows.
constexpr int kCellsPerFrame = 20 * kColumns;
// Cells bound to their entries a frame after a rebuild, beyond the rows in view.
constexpr int kBindsPerFrame = 40 * kColumns;
// What a cell bound late plays again at most; past it the rest are bound at once.
constexpr size_t kMostFramesSince = 600;

void SetCellWhite(eng::GameObject& cell) {
    if (auto* sprite = cell.GetComponent<eng::ui::Sprite>()) sprite->SetColor(eng::Color::White());
}
}  // namespace

MaouRoomBox::MaouRoomBox(MaouRoom& room)
    : room_(room),
      dataManager_(room),
      eventSpecial_(std::make_unique<MaouRoomBoxEventSpecial>(filter_, BoxDataList)) {}
MaouRoomBox::~MaouRoomBox() = default;

bool MaouRoomBox::StartBox() {
    if (started_) return wired_;
    started_ = true;
    eng::ui::Panel* boxPanel = room_.PhasePanel(MaouRoomPhasePanel::MaouRoomPhasePanelBox);
    MaouRoomBoxPanelManager* panel =
        boxPanel ? boxPanel->Owner().GetComponentInChildren<MaouRoomBoxPanelManager>(true)
                 : nullptr;
    if (!panel) {
        eng::Log::Error("MaouRoom: the box panel has no MaouRoomBoxPanelManager");
        return false;
    }
    panel_ = panel;
    const auto& buttons = panel->ButtonObjects();
    if (buttons.size() != MaouRoomBoxPanelManager::kButtonCount)
        eng::Log::Error(fmt::format("MaouRoom: {} box buttons, {} expected", buttons.size(),
                                    MaouRoomBoxPanelManager::kButtonCount));
    // The convert button and the mask wait for their screens.
    if (buttons.size() > 1)
        if (eng::GameObject* convert = buttons[1].Get()) convert->SetActive(false);
    if (eng::GameObject* mask = panel->MaskObject()) mask->SetActive(false);
    // Box buttons 2 and 3 sort; their labels show the sort.
    for (size_t b : {size_t{2}, size_t{3}})
        if (eng::GameObject* object = b < buttons.size() ? buttons[b].Get() : nullptr)
            if (auto* sortButton = object->GetComponent<MaouRoomBoxSortButton>()) {
                sortButton->Init(&room_, [this] { ItemBoxSort(); });
                (b == 2 ? typeButton_ : orderButton_) = sortButton;
            }
    sort_.Initialize(this, typeButton_ ? typeButton_->TextLabel() : nullptr,
                     orderButton_ ? orderButton_->TextLabel() : nullptr);
    dataManager_.Initialize(&boxPanel->Owner(), panel->ItemListGrid(), panel->ItemListBarGrid(),
                            panel->ItemListScrollView());
    m_pBoxList = dataManager_.BoxList();
    // Box buttons 4 and 5 and the list they open, placed here hidden; the cells' bonus badge
    // is cloned from a hidden copy of its template.
    eng::GameObject* list = eng::Instantiate(kEventSelectView, &boxPanel->Owner());
    eventSpecial_->Bind(buttons.size() > 4 ? buttons[4].Get() : nullptr,
                        buttons.size() > 5 ? buttons[5].Get() : nullptr,
                        list ? list->GetComponent<Event::EventSpecialSelectView>() : nullptr);
    eventViewTemplate_ = eng::Instantiate(kEventViewTemplate, &boxPanel->Owner());
    if (eng::GameObject* badge = eventViewTemplate_.Get()) badge->SetActive(false);
    wired_ = true;
    return true;
}

bool MaouRoomBox::UpdateBoxData() {
    const auto& answer = room_.BoxData();
    if (!StartBox() || !answer) return true;
    if (const int missing = NeededCells() - dataManager_.CellCount(); missing > 0) {
        // A budget of cells a frame while the wait icon shows, so that a box of thousands
        // opens without a hitch; the binding comes the frame after the last.
        dataManager_.CreateBoxItem(std::min(missing, kCellsPerFrame));
        m_pBoxList = dataManager_.BoxList();
        PrepareNewCells();
        return false;
    }
    UpdateBoxObjectDataWithSort(room_.GetPhase());
    return true;
}

void MaouRoomBox::UpdateBoxObjectData(EntryRule rule) {
    // The cells keep the active state the culling gave them: the sort that follows every
    // rebuild shows the rows in the band, and the thousands outside it are not switched on
    // and off again on the way.
    std::unordered_set<const eng::GameObject*> hidden;
    for (const eng::GameObject* cell : m_pBoxList)
        if (cell && !cell->ActiveSelf()) hidden.insert(cell);
    // Each model stays with its cell and is bound again there: a rebuild of thousands of
    // entries then looks nothing up and makes few objects. No screen holds a model across a
    // rebuild, which has always replaced every one of them.
    std::unordered_map<const eng::GameObject*, std::unique_ptr<UI::BoxObjData>> byCell;
    byCell.reserve(BoxDataList.size());
    for (auto& model : BoxDataList)
        if (const eng::GameObject* cell = model->GetItemObj()) {
            byCell.emplace(cell, std::move(model));
        } else {
            model->Clear();
        }
    BoxDataList.clear();
    m_goBoxMitigationList.clear();
    pending_.clear();
    since_.clear();
    placeOf_.clear();
    modelOf_.clear();
    picturesPending_ = false;
    pendingRule_ = std::move(rule);
    const auto& answer = room_.BoxData();
    if (!StartBox() || !answer) {
        for (auto& [cell, model] : byCell) model->Clear();
        return;
    }
    static const std::vector<API::ResponseParam::BoxListClass> kEmpty;
    const auto& list = answer->boxlist ? *answer->boxlist : kEmpty;
    EnsureCells();
    m_pBoxList = dataManager_.BoxList();
    PrepareNewCells();
    m_goBoxMitigationList.reserve(m_pBoxList.size());
    BoxDataList.reserve(std::min(list.size(), m_pBoxList.size()));
    pending_.reserve(BoxDataList.capacity());
    modelOf_.reserve(BoxDataList.capacity());
    for (size_t i = 0; i < m_pBoxList.size(); ++i) {
        eng::GameObject* cell = m_pBoxList[i];
        auto kept = byCell.find(cell);
        // A spare cell's last entry is let go of at once (clearing hides the cell).
        if (i >= list.size() && kept != byCell.end() && kept->second) {
            kept->second->Clear();
            kept->second.reset();
        }
        // A cell made just now (a growth answer larger than the box) shows at once.
        cell->SetActive(!hidden.count(cell));
        m_goBoxMitigationList.emplace_back(cell);
        if (i >= list.size()) {
            SetDisabledLook(*cell);
            continue;
        }
        std::unique_ptr<UI::BoxObjData> model;
        if (kept != byCell.end() && kept->second) {
            model = std::move(kept->second);
        } else {
            model = std::make_unique<UI::BoxObjData>();
            if (auto it = cellParts_.find(cell); it != cellParts_.end())
                model->AdoptParts(*it->second);
        }
        // The model answers for its new entry at once; its cell is bound when its turn comes.
        auto entry = std::make_shared<Domain::Box::BoxEntry>(Domain::Box::BoxEntry::From(list[i]));
        pending_.emplace(model.get(),
                         Waiting{cell, !filter_.IsShow(GetItemAttribute(entry->boxkind))});
        model->SetEntry(std::move(entry));
        modelOf_.emplace(cell, model.get());
        BoxDataList.push_back(std::move(model));
    }
    for (auto& [cell, model] : byCell)
        if (model) model->Clear();
    // The rows in view now show their new entries in this frame, whatever follows.
    for (eng::GameObject* cell : m_pBoxList)
        if (cell->ActiveSelf())
            if (auto it = modelOf_.find(cell); it != modelOf_.end()) BindPending(*it->second);
    const int count = answer->GetBoxCount(), capacity = answer->GetMaxBoxCount();
    MaouRoomBoxValues::BoxNum = count;
    MaouRoomBoxValues::BoxLimit = capacity;
    SetBoxVolume(fmt::format("{}/{}", count, capacity));
    room_.SetBoxFullBalloon(count >= capacity);
    eventSpecial_->Refresh();
}

void MaouRoomBox::BindPending(UI::BoxObjData& model) {
    const auto it = pending_.find(&model);
    if (it == pending_.end()) return;
    eng::GameObject* cell = it->second.cell.Get();
    const bool filteredOut = it->second.filteredOut;
    pending_.erase(it);
    std::shared_ptr<Domain::Box::BoxEntry> entry = model.GetEntry();
    // Clearing hides the cell; it keeps the active state the culling gave it.
    const bool shown = cell && cell->ActiveSelf();
    model.Clear();
    if (!cell) return;
    cell->SetActive(shown);
    SetCellWhite(*cell);
    // A culled cell gets its pictures and labels when its row shows (UpdateBoxCollider).
    if (shown)
        model.Initialize(cell, std::move(entry), eventViewTemplate_.Get());
    else
        model.InitializeWithoutPictures(cell, std::move(entry), eventViewTemplate_.Get());
    // Dimmed, not blanked: a blank cell would read as an empty slot of the box.
    if (filteredOut) model.SetFilteredOut();
    if (pendingRule_) pendingRule_(model);
    for (const Since& step : since_) switch (step.kind) {
            case Since::Sort:
                model.UpdateParameterLabel(static_cast<UI::BoxObjData::SortType>(step.sort));
                break;
            case Since::LevelFrame:
                model.ProcessUpdateColor(step.ms);
                break;
            case Since::BlinkFrame:
                model.ProcessUpdateEvolvableAlphaAnimation(step.ms);
                break;
        }
    if (const auto place = placeOf_.find(&model); place != placeOf_.end()) {
        model.MonsterChangeInit(SelectOwner(), place->second);
        placeOf_.erase(place);
    }
    eventSpecial_->Refresh(model);
    if (model.PicturesPending()) picturesPending_ = true;
    if (pending_.empty()) {
        since_.clear();
        placeOf_.clear();
    }
}

void MaouRoomBox::BindAllPending() {
    // The last binding clears what the waiting cells were owed.
    for (auto& model : BoxDataList) {
        if (pending_.empty()) return;
        BindPending(*model);
    }
}

void MaouRoomBox::BindAroundView(int budget) {
    if (pending_.empty()) return;
    // The budget is the frame's, however many passes the frame runs.
    if (const int frame = eng::Time::FrameCount(); frame != budgetFrame_) {
        budgetFrame_ = frame;
        budgetLeft_ = budget;
    }
    budget = budgetLeft_;
    const int cells = static_cast<int>(m_pBoxList.size());
    int first = cells, last = -1;
    for (int i = 0; i < cells; ++i)
        if (m_pBoxList[static_cast<size_t>(i)]->ActiveSelf()) {
            first = std::min(first, i);
            last = i;
        }
    const auto bind = [&](int i) {
        const auto it = modelOf_.find(m_pBoxList[static_cast<size_t>(i)]);
        if (it == modelOf_.end() || !pending_.count(it->second)) return false;
        BindPending(*it->second);
        return true;
    };
    if (last < 0) first = last = 0;
    // A row or two beyond the view on either side: a short drag shows them bound already.
    constexpr int kMargin = 2 * kColumns;
    int below = std::min(cells, last + 1 + kMargin), above = std::max(0, first - kMargin);
    for (int i = above; i < below; ++i) bind(i);
    while (budget > 0 && !pending_.empty() && (below < cells || above > 0)) {
        if (below < cells && bind(below)) --budget;
        ++below;
        if (above > 0 && budget > 0 && bind(above - 1)) --budget;
        if (above > 0) --above;
    }
    budgetLeft_ = budget;
}

void MaouRoomBox::ForEachEntry(
    const std::function<void(const Domain::Box::BoxEntryModel&)>& read) const {
    for (const auto& model : BoxDataList) read(*model);
}

// A growth answer may hold more entries than there are cells: they are made first, so every
// entry keeps its view model.
int MaouRoomBox::NeededCells() const {
    const auto& answer = room_.BoxData();
    if (!answer) return 0;
    const int entries = answer->boxlist ? static_cast<int>(answer->boxlist->size()) : 0;
    const int rows = (entries + kColumns - 1) / kColumns;
    return std::max(answer->GetCalculateMostBoxCount(), rows * kColumns);
}

void MaouRoomBox::EnsureCells() {
    const int needed = NeededCells();
    if (dataManager_.CellCount() < needed)
        dataManager_.CreateBoxItem(needed - dataManager_.CellCount());
}

// Each cell's parts are looked up and its event view made once, when the cell is made:
// binding thousands of entries then finds nothing by name and makes no object.
void MaouRoomBox::PrepareNewCells() {
    const eng::GameObject* eventView = eventViewTemplate_.Get();
    for (eng::GameObject* cell : m_pBoxList) {
        if (!cell || cellParts_.count(cell)) continue;
        if (eventView && !cell->Find("EventSpecialEffectView"))
            if (UI::BoxEventEffectView* view = UI::BoxObjData::AddEventView(*cell, *eventView))
                view->Hide();
        auto parts = std::make_unique<UI::BoxObjData>();
        parts->LookUpParts(cell);
        cellParts_.emplace(cell, std::move(parts));
    }
}

void MaouRoomBox::UpdateBoxObjectDataWithSort(MaouRoomPhase phase) {
    if (auto it = entryRules_.find(phase); it != entryRules_.end() && it->second) {
        UpdateBoxObjectData(it->second);
    } else {
        UpdateBoxObjectData();
        if (auto whole = rules_.find(phase); whole != rules_.end() && whole->second) {
            BindAllPending();
            whole->second();
        }
    }
    ItemBoxSort();
}

void MaouRoomBox::ItemBoxSort() {
    if (!wired_) return;
    dataManager_.ResetPrevPosition();
    std::vector<eng::GameObject*> ordered;
    sort_.SortDefaultWithFilter(ordered, BoxDataList, m_goBoxMitigationList, &filter_);
    // The sort left the cells still waiting: their label and place come with their binding.
    if (!pending_.empty()) {
        since_.push_back({Since::Sort, 0.f, static_cast<int>(MaouRoomBoxSort::CurrentSortType())});
        placeOf_.clear();
        for (size_t i = 0; i < BoxDataList.size(); ++i)
            if (pending_.count(BoxDataList[i].get()))
                placeOf_.emplace(BoxDataList[i].get(), static_cast<int>(i));
    }
    for (eng::GameObject* cell : ordered)
        if (cell) cell->SetActive(false);
    if (eng::ui::Grid* grid = panel_ ? panel_->ItemListGrid() : nullptr)
        grid->Owner().MoveChildrenToFront(ordered);
    Relay();
    // The hidden cells in the band come back with this pass.
    UpdateBoxCollider();
}

bool MaouRoomBox::IsComposeSelection() const {
    for (P phase : {room_.GetPhase(), room_.GetNextPhase()})
        if (phase == P::MaouRoomPhaseComposeMonster || phase == P::MaouRoomPhaseComposeItem)
            return true;
    return false;
}

eng::Component* MaouRoomBox::SelectOwner() {
    return &room_;
}

void MaouRoomBox::ChangeEventOrder(MaouRoomBoxSort::OrderType order) {
    sort_.SetOrderType(order);
    if (MaouRoomBoxSortButton* button = orderButton_.Get()) button->ChangeEventOrder(order);
}

void MaouRoomBox::InitializeBoxCommon(bool boxOnly, BoxListSize size, MaouRoomPhasePanel panel,
                                      MaouRoomBoxSort::OrderType order) {
    if (!StartBox()) return;
    // The event-special choice is settled before the list is laid out, so the sort and the
    // first culling pass run over cells that already show this screen's markers.
    eventSpecial_->SetUp();
    // A screen may open straight after one that hid the header and footer (a growth
    // result, a tutorial); the box always shows them.
    if (MenuInfoManager* info = room_.GetMenuInfoManager()) info->SetDisp(true);
    const auto& buttons = panel_->ButtonObjects();
    const auto show = [&](size_t b, bool active) {
        if (eng::GameObject* object = b < buttons.size() ? buttons[b].Get() : nullptr)
            object->SetActive(active);
    };
    show(0, boxOnly);
    show(1, boxOnly);
    eventSpecial_->SetEventSpecialButtons(panel == MaouRoomPhasePanel::MaouRoomPhasePanelEdit);
    eventSpecial_->SetEventSpecialDisplayText();
    SetBoxSizeCompose(size);
    room_.SetDecision(false);
    SetBoxScroll(true);
    room_.PhasePanelChange(panel);
    ChangeEventOrder(order);
    if (eng::ui::ScrollView* view = panel_->ItemListScrollView()) view->ResetPosition();
    ItemBoxSort();
    InitializeFilterButtons();
}

void MaouRoomBox::OnCrossFade(MaouRoomPhasePanel panel) {
    if (panel == MaouRoomPhasePanel::MaouRoomPhasePanelBox && panel_)
        if (eng::ui::ScrollView* view = panel_->ItemListScrollView()) view->ResetPosition();
    if (panel == MaouRoomPhasePanel::MaouRoomPhasePanelBox ||
        panel == MaouRoomPhasePanel::MaouRoomPhasePanelEvolve)
        UpdateBoxCollider();
}

void MaouRoomBox::SwitchFilterButton(BoxFilterType type) {
    filter_.SwitchFilterButton(type);
    SetAllFilterButtonColor();
    UpdateBoxObjectDataWithSort(room_.GetPhase());
}

void MaouRoomBox::SetFilterAllStates(BoxFilterPack pack) {
    filter_.SetFilterAllStates(pack);
    SetAllFilterButtonColor();
}

void MaouRoomBox::SetAllFilterButtonColor() {
    if (!panel_) return;
    for (const auto& ref : panel_->FilterButtons())
        if (MaouRoomBoxFilterButton* button = ref.Get()) {
            const bool on = filter_.IsFilterOn(button->FilterType());
            button->SetSpriteColor(on ? kFilterOnColor : kFilterOffColor);
            // The caption dims with its plate: a white word on a dark plate still reads as lit.
            button->SetTextLabelColor(on ? kFilterOnTextColor : kFilterOffTextColor);
        }
}

void MaouRoomBox::InitializeFilterButtons() {
    if (!panel_) return;
    for (const auto& ref : panel_->FilterButtons())
        if (MaouRoomBoxFilterButton* button = ref.Get()) {
            button->SetSwitch([this](BoxFilterType type) { SwitchFilterButton(type); });
            button->Init();
        }
}

void MaouRoomBox::BoxFilterButtonProcess() {
    static constexpr std::array<P, 9> kPhases{
        P::MaouRoomPhaseEditChange,       P::MaouRoomPhaseComposeMonster,
        P::MaouRoomPhaseComposeItem,      P::MaouRoomPhaseEvolveBox,
        P::MaouRoomPhaseEvolveCheck,      P::MaouRoomPhaseSkillComposeMonster,
        P::MaouRoomPhaseSkillComposeItem, P::MaouRoomPhaseBox,
        P::MaouRoomPhaseBoxChangePower};
    if (!panel_ || std::find(kPhases.begin(), kPhases.end(), room_.GetPhase()) == kPhases.end())
        return;
    for (const auto& ref : panel_->FilterButtons())
        if (MaouRoomBoxFilterButton* button = ref.Get()) button->Process();
}

void MaouRoomBox::Relay() {
    m_pBoxList = dataManager_.BoxList();
    const ui::CellGrid grid{
        kColumns, {MaouRoomBoxValues::BoxItemSize, -MaouRoomBoxValues::BoxItemSize}, {}};
    for (size_t i = 0; i < m_pBoxList.size(); ++i)
        m_pBoxList[i]->SetLocalPosition(grid.PositionOf(static_cast<int>(i)));
    // The scroll's extent is the grid's rows, active or culled: the view never walks the
    // cells to find it, and a culled row still counts.
    MaouRoomBoxPanelManager* panel = panel_.Get();
    eng::ui::ScrollView* view = panel ? panel->ItemListScrollView() : nullptr;
    eng::ui::Grid* cells = panel ? panel->ItemListGrid() : nullptr;
    if (!view || !cells) return;
    const float size = MaouRoomBoxValues::BoxItemSize;
    const int rows = (static_cast<int>(m_pBoxList.size()) + kColumns - 1) / kColumns;
    const eng::Vec3 at = cells->Owner().LocalPosition();
    view->SetContentBounds({at.x - size / 2, at.y + size / 2 - static_cast<float>(rows) * size},
                           {at.x + (kColumns - 0.5f) * size, at.y + size / 2});
}

int MaouRoomBox::UpdateBoxCollider() {
    const int flipped = dataManager_.UpdateBoxCollider(m_pBoxList, m_goBoxMitigationList);
    // The rows this pass showed are bound before they are drawn; a budget of the others
    // follows each frame, so no later look at the whole box waits for all of them at once.
    BindAroundView(kBindsPerFrame);
    // The rows that showed since the last rebuild get the pictures they were bound without;
    // the rest wait, so a rebuild of thousands costs the band and the frame it lands in stays
    // short. Every shown cell is looked at, whatever the pass did: a panel's return or a
    // sort may show rows with no pass of their own.
    if (picturesPending_) {
        picturesPending_ = false;
        for (auto& model : BoxDataList) {
            if (!model->PicturesPending() || pending_.count(model.get())) continue;
            const eng::GameObject* cell = model->GetItemObj();
            if (cell && cell->ActiveSelf())
                model->BindPictures();
            else
                picturesPending_ = true;
        }
    }
    return flipped;
}

void MaouRoomBox::UpdateBoxParameterColor(float elapsedMs) {
    StepCells(Since::LevelFrame, elapsedMs, &UI::BoxObjData::ProcessUpdateColor);
}

void MaouRoomBox::UpdateBoxEvolvableAlpha(float elapsedMs) {
    StepCells(Since::BlinkFrame, elapsedMs, &UI::BoxObjData::ProcessUpdateEvolvableAlphaAnimation);
}

void MaouRoomBox::StepCells(Since::Kind kind, float elapsedMs,
                            void (UI::BoxObjData::*step)(float)) {
    // A phase that animates the box without its culling pass lets no cell's turn come.
    if (!pending_.empty() && since_.size() >= kMostFramesSince) BindAllPending();
    if (!pending_.empty()) since_.push_back({kind, elapsedMs, 0});
    for (auto& model : BoxDataList)
        if (pending_.empty() || !pending_.count(model.get())) ((*model).*step)(elapsedMs);
}

bool MaouRoomBox::SetSelectionRule(MaouRoomPhase phase, SelectionRule rule) {
    if (std::find(kSelectionPhases.begin(), kSelectionPhases.end(), phase) ==
        kSelectionPhases.end()) {
        eng::Log::Error(
            fmt::format("MaouRoom: phase {} has no box selection rules", static_cast<int>(phase)));
        return false;
    }
    rules_[phase] = std::move(rule);
    entryRules_.erase(phase);
    return true;
}

bool MaouRoomBox::SetEntrySelectionRule(MaouRoomPhase phase, EntryRule rule) {
    if (!SetSelectionRule(phase, {})) return false;
    rules_.erase(phase);
    entryRules_[phase] = std::move(rule);
    return true;
}

void MaouRoomBox::SetBoxScroll(bool enabled) {
    if (MaouRoomBoxPanelManager* panel = panel_.Get())
        if (eng::ui::ScrollView* view = panel->ItemListScrollView()) view->SetDragEnabled(enabled);
}

void MaouRoomBox::SetBoxVolume(const std::string& text) {
    if (MaouRoomBoxPanelManager* panel = panel_.Get())
        if (eng::ui::Label* label = panel->VolumeValueLabel()) label->SetText(text);
}

void MaouRoomBox::SetDisabledLook(eng::GameObject& cell) {
    if (auto* sprite = cell.GetComponent<eng::ui::Sprite>()) sprite->SetColor(kDisabledColor);
    if (auto* button = cell.GetComponent<eng::ui::Button>()) {
        button->normal = button->hover = button->pressed = button->disabled = kDisabledColor;
        button->SetEnabled(false);
    }
    if (eng::GameObject* level = cell.Find("Level")) level->SetActive(false);
    for (eng::GameObject* child : cell.Children()) child->SetActive(false);
}

UI::BoxObjData* MaouRoomBox::GetBoxData(int index) {
    if (index < 0 || static_cast<size_t>(index) >= BoxDataList.size()) return nullptr;
    UI::BoxObjData* model = BoxDataList[static_cast<size_t>(index)].get();
    BindPending(*model);
    return model;
}

UI::BoxObjData* MaouRoomBox::GetBoxData(const std::string& boxseq) {
    return GetBoxData(SearchBoxDataIndex(boxseq));
}

std::string MaouRoomBox::GetBoxSeq(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= BoxDataList.size()) return {};
    return BoxDataList[static_cast<size_t>(index)]->GetBoxSeq();
}

int MaouRoomBox::SearchBoxDataIndex(const std::string& boxseq) const {
    for (size_t i = 0; i < BoxDataList.size(); ++i)
        if (BoxDataList[i]->GetBoxSeq() == boxseq) return static_cast<int>(i);
    return -1;
}

int MaouRoomBox::GetBoxItemCount(int itemKind, int objectId) const {
    return static_cast<int>(
        std::count_if(BoxDataList.begin(), BoxDataList.end(), [&](const auto& m) {
            return m->GetItemKindId() == itemKind && m->GetID() == objectId && !m->IsFavorite();
        }));
}

MaouRoomBox::ItemAttribute MaouRoomBox::GetItemAttribute(
    const std::optional<std::string>& boxkind) {
    if (!boxkind) return ItemAttribute::None;
    if (*boxkind == "1") return ItemAttribute::ItemAttributeHero;
    if (*boxkind == "2") return ItemAttribute::ItemAttributeMonster;
    if (*boxkind == "3") return ItemAttribute::ItemAttributeItem;
    return ItemAttribute::None;
}

void MaouRoomBox::SetAllBoxDataListDisabled() {
    BindAllPending();
    for (auto& model : BoxDataList) model->SetButtonEnabled(false);
}

void MaouRoomBox::GuideBoxDataList(int itemKind, int objectId) {
    BindAllPending();
    for (auto& model : BoxDataList)
        if (model->GetItemKindId() == itemKind && model->GetID() == objectId)
            model->SetButtonEnabled(true);
}

}  // namespace Qel::Room
