/*
 * Shows the last step before an event battle: the stage's names and score, the heroes met there,
 * the player's parties as a sideways strip, and a list of items. Initialize builds the card
 * templates and button actions once and has to run before SetData, which refills everything for
 * the chosen stage and then displays it. While the view is active, Update follows the card centred
 * in the strip and passes changes to SelectParty, which keeps the selected index, name, power,
 * dots and start button in step. The start button hands the selected index to the callback given
 * to SetData.
 */
#include "events/EventPartyView.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/savedata/GlobalVariable.h"
#include "domain/Event.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "domain/StageUtility.h"
#include "domain/images/EventLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "events/EventScene.h"
#include "events/EventViewParts.h"
#include "stage_select/PartyHeroItem.h"
#include "stage_select/PartyItem.h"
#include "stage_select/StageItemListInfo.h"
#include "stage_select/StageSelectList.h"
#include "title_home/home/DecoSkillStatus.h"
#include "ui/QelButton.h"

namespace Qel::Event::Party {

namespace {

using Domain::Event::EventKind;
using Domain::Stage::StageUtility;

// A button missing from the layout is skipped, so that action is simply not offered and the rest
// of the view still works.
void Bind(QelButton* button, std::function<void()> action) {
    if (!button) return;
    button->Initialize();
    button->SetCallbackOnClick(std::move(action));
}

// The result points into the given list, so it may be used only as long as that list lives. Null
// means that the server sent no entry for this hero, or no list.
const StageHeroInfo* FindStageHeroInfo(const std::vector<StageHeroInfo>* infos, int heroId) {
    if (!infos) return nullptr;
    for (const auto& info : *infos)
        if (info.GetHeroId() == heroId) return &info;
    return nullptr;
}

}  // namespace

EventPartyView::EventPartyView() = default;
EventPartyView::~EventPartyView() = default;

void EventPartyView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("dungeonNameLabel", &EventPartyView::_dungeonNameLabel);
    t.Ref("stageNameLabel", &EventPartyView::_stageNameLabel);
    t.Ref("hiScoreLabel", &EventPartyView::_hiScoreLabel);
    t.Ref("heroGrid", &EventPartyView::_heroGrid);
    t.Ref("partyPanel", &EventPartyView::_partyPanel);
    t.Ref("scrollView", &EventPartyView::_scrollView);
    t.Ref("scrollPanel", &EventPartyView::_scrollPanel);
    t.Ref("grid", &EventPartyView::_grid);
    t.Ref("centerOnChild", &EventPartyView::_centerOnChild);
    t.Ref("scrollIndex", &EventPartyView::_scrollIndex);
    t.Ref("itemListButton", &EventPartyView::_itemListButton);
    t.Ref("puzzleStartButton", &EventPartyView::_puzzleStartButton);
    t.Ref("partyEditButton", &EventPartyView::_partyEditButton);
    t.Ref("specialMonsterButton", &EventPartyView::_specialMonsterButton);
    t.Ref("partyNameLabel", &EventPartyView::_partyNameLabel);
    t.Ref("partyPowerLabel", &EventPartyView::_partyPowerLabel);
    t.Value("paramColor", &EventPartyView::_paramColor);
    t.Value("eventSpecialParamColor", &EventPartyView::_eventSpecialParamColor);
    t.Ref("itemListPanel", &EventPartyView::_itemListPanel);
    t.Ref("itemGrid", &EventPartyView::_itemGrid);
    t.Ref("closeButton", &EventPartyView::_closeButton);
}

void EventPartyView::Initialize(MenuInfoManager*) {
    eng::GameObject& self = Owner();
    // The dialog is made before the button because the button is given the dialog when it is
    // initialized. Without the dialog's template neither is made.
    if (eng::GameObject* dialogObj = eng::Instantiate(DecoSkillStatusDialog::kTemplate, &self)) {
        auto* dialog = dialogObj->GetComponent<DecoSkillStatusDialog>();
        if (dialog) dialog->Initialize(&self);
        eng::GameObject* panel = _partyPanel.Get();
        if (eng::GameObject* buttonObj =
                panel ? eng::Instantiate(DecoSkillStatusButton::kTemplate, panel) : nullptr)
            if (auto* button = buttonObj->GetComponent<DecoSkillStatusButton>()) {
                button->Initialize(panel, dialog);
                button->SetPosition(DecoSkillStatusButton::kPartyX, DecoSkillStatusButton::kPartyY);
            }
    }
    eng::GameObject* partyGrid = _grid ? &_grid->Owner() : nullptr;
    _partyBase =
        StageSelect::MakeBaseEntry(PartyItem::kTemplate, partyGrid, "EventPartyView", "PartyItem");
    _heroBase = StageSelect::MakeBaseEntry(PartyHeroItem::kTemplate, _heroGrid.Get(),
                                           "EventPartyView", "PartyHeroItem");
    _itemBase = StageSelect::MakeBaseEntry(StageItemListInfo::kTemplate, _itemGrid.Get(),
                                           "EventPartyView", "StageItemListInfo");
    // Cards are made once per visit; icons and entries are reused by position, the surplus
    // of an earlier stage hidden and every reused one filled again.
    _partyItems.SetTemplate(_partyBase.Get());
    _partyItems.SetParent(partyGrid);
    _partyItems.SetMode(ui::CellMode::Pool);
    // Bounds the strip whatever the answer holds. SetPartyList therefore goes by the count that
    // Rebuild returns and not by the count it asked for.
    _partyItems.SetCap(kMaxParties);
    _partyItems.SetNames(ui::CellNames("item", 2));
    _heroItems.SetTemplate(_heroBase.Get());
    _heroItems.SetParent(_heroGrid.Get());
    _heroItems.SetMode(ui::CellMode::Pool);
    _heroItems.SetNames(ui::CellNames("PartyHeroItem_", 1));
    _itemInfos.SetTemplate(_itemBase.Get());
    _itemInfos.SetParent(_itemGrid.Get());
    _itemInfos.SetMode(ui::CellMode::Pool);
    _itemInfos.SetNames(ui::CellNames("StageItemListInfo", 2));
    _itemInfos.SetGrid({kItemsPerRow, {kItemStep, -kItemStep}, {kItemLeftX, kItemTopY}});

    Bind(_itemListButton.Get(), [this] {
        eng::Log::Info("アイテムリスト表示");
        DisplayItemList();
    });
    Bind(_closeButton.Get(), [this] {
        eng::Log::Info("アイテムリスト非表示");
        HideItemList();
    });
    Bind(_puzzleStartButton.Get(), [this] {
        // Both checks matter: _onSelect is empty until the first SetData, and calling an empty
        // std::function throws; without a selected card the index stands for no party.
        if (_onSelect && _selectPartyItem) _onSelect(_selectPartyIndex);
    });
    Bind(_partyEditButton.Get(), [this] { OnPartyEdit(); });
    Bind(_specialMonsterButton.Get(), [this] { OnSpecialMonster(); });
}

// The ids are stored first because the Set... helpers read _eventId from the member. The land
// parameter is not used: the helpers take event.LandId, which the main panel sets when the event
// is chosen.
void EventPartyView::SetData(EventData& event, const PartyListAnswer& parties, int landId,
                             int dungeonId, int stageId, std::function<void(int)> onSelect) {
    (void)landId;
    _eventId = event.EventId();
    _dungeonId = dungeonId;
    _onSelect = std::move(onSelect);
    SetStageInfo(event, dungeonId, stageId);
    SetHeroList(event, dungeonId, stageId);
    SetPartyList(event, dungeonId, parties);
    SetItemList(event, dungeonId, stageId);
    // OnPartyEdit disables this button when it is tapped, so each fill has to enable it again.
    if (QelButton* edit = _partyEditButton.Get()) edit->SetEnable(true);
    // Guerrilla events have no bonus monsters.
    if (QelButton* special = _specialMonsterButton.Get()) {
        const auto* entity = Domain::Core::GlobalData::Instance().EventEntity();
        const bool guerrilla =
            entity && entity->GetEventKind(_eventId) == Domain::Event::EventKind::Guerrilla;
        SetActive(&special->Owner(), !guerrilla);
        special->SetEnable(!guerrilla);
    }
    Display();
}

// Two sources are combined: the names come from the stage record, the high score from the server's
// stage item. Either can be missing by itself, which gives empty names or a score of 0.
void EventPartyView::SetStageInfo(EventData& event, int dungeonId, int stageId) {
    const auto* record = StageUtility::GetRecord(_eventId, event.LandId, dungeonId, stageId);
    const auto* server = event.GetServerStageItem(dungeonId, stageId);
    SetText(_dungeonNameLabel.Get(),
            record ? StageUtility::GetEventDungeonName(_eventId, record->landId, record->dungeonId)
                   : std::string{});
    SetText(_stageNameLabel.Get(), record ? record->name.str() : std::string{});
    SetText(_hiScoreLabel.Get(), std::to_string(server ? server->GetHiScore().value_or(0) : 0));
}

void EventPartyView::SetHeroList(EventData& event, int dungeonId, int stageId) {
    const auto* record = StageUtility::GetRecord(_eventId, event.LandId, dungeonId, stageId);
    const auto* server = event.GetServerStageItem(dungeonId, stageId);
    const auto* infos = server && server->herolist ? &*server->herolist : nullptr;
    auto* entity = Domain::Core::GlobalData::Instance().EventEntity();
    const EventKind kind = entity ? entity->GetEventKind(_eventId) : EventKind{};
    const std::vector<int> heroes =
        record ? EncounterHeroIds(StageUtility::GetEncounterHeroIdText(
                     kind, _eventId, record->landId, record->dungeonId, record->stageId))
               : std::vector<int>{};
    const int m = static_cast<int>(heroes.size());
    const int boss = record ? record->bossHeroId : 0;
    const std::string icon = event.Data().iconFileName.str();
    // One row centred on the grid: the encountered heroes, the featured one last, the boss.
    const int count = record ? m + 1 : 0;
    // The start is half the row's width to the left. Three heroes and the boss make four icons,
    // which stand at -1.5, -0.5, 0.5 and 1.5 steps. The column count is kept at 1 or more even for
    // an empty row.
    _heroItems.SetGrid({std::max(1, count),
                        {kHeroStep, 0.f},
                        {-kHeroStep * 0.5f * static_cast<float>(count - 1), 0.f}});
    _heroItems.Rebuild(count, [&](PartyHeroItem& item, int i) {
        const bool isBoss = i == m;
        const int heroId = isBoss ? boss : heroes[static_cast<size_t>(i)];
        // The reward icon goes to the last encountered hero: with three heroes that is index 2,
        // while index 3 is the boss. An event without an icon file marks none.
        const bool reward = !isBoss && i == m - 1 && !icon.empty();
        item.SetData(heroId, FindStageHeroInfo(infos, heroId), reward, isBoss);
        if (!reward) return;
        // The texture may arrive after this function has returned, so the callback holds a
        // reference that it can test and not the bare item.
        eng::Ref<PartyHeroItem> ref(&item);
        Domain::Event::EventLoadTexture::Instance().LoadRewardIconTextureAsync(
            icon, nullptr, false, [ref](std::shared_ptr<eng::Texture> texture) {
                if (PartyHeroItem* hero = ref.Get()) hero->SetRewardIconTexture(std::move(texture));
            });
    });
}

void EventPartyView::SetPartyList(EventData&, int dungeonId, const PartyListAnswer& parties) {
    // The reported number and the real list length can differ, and the smaller one wins: 4
    // reported with 3 entries gives 3 cards, so the index below stays inside the list.
    const int n = parties.partylist
                      ? std::min(parties.GetPartyNum(), static_cast<int>(parties.partylist->size()))
                      : 0;
    const GlobalVariable* global = GlobalVariable::Instance();
    _partyItems.SetGrid({kMaxParties, {_grid ? _grid->cellWidth : 0.f, 0.f}, {}});
    const int shown = _partyItems.Rebuild(n, [&](PartyItem& card, int i) {
        card.Initialize();
        card.SetData((*parties.partylist)[static_cast<size_t>(i)]);
        card.SetEventSpecialEffect(_eventId, dungeonId);
    });
    // The stored party number, within the cards (the fourth of three is the third).
    _selectPartyIndex = std::clamp(global ? global->GetPartyIndex() : 0, 0, std::max(0, shown - 1));
    SetCenterObject();
}

// Moves the strip straight to the selected card. The offset uses the same cell width as the card
// spacing, so with a width of 600 and index 2 it is 1200. SelectParty must run before CenterOn, as
// it sets the card that is centred.
void EventPartyView::SetCenterObject() {
    const float offset = (_grid ? _grid->cellWidth : 0.f) * static_cast<float>(_selectPartyIndex);
    StageSelect::ShiftStrip(_scrollView.Get(), _scrollPanel.Get(), offset);
    if (eng::ui::Grid* grid = _grid.Get()) grid->SetEnabled(true);
    SelectParty(_selectPartyIndex);
    if (eng::ui::CenterOnChild* centre = _centerOnChild.Get())
        if (PartyItem* card = _selectPartyItem.Get()) centre->CenterOn(&card->Owner());
}

// Both the first selection and a swipe end here, so the index, the card and what is shown for them
// change together. A null card clears the name and the power.
void EventPartyView::SelectParty(int index) {
    _selectPartyIndex = index;
    _selectPartyItem = _partyItems.At(index);
    const PartyItem* card = _selectPartyItem.Get();
    SetScrollIndexColor(index);
    SetText(_partyNameLabel.Get(), card ? card->GetPartyName() : std::string{});
    if (eng::ui::Label* power = _partyPowerLabel.Get()) {
        const float bonus = card ? card->GetPartyEventSpecialPower() : 0.f;
        // The power includes the event bonus, and any bonus above 0 also changes its colour. The
        // format keeps up to seven significant digits without trailing zeros: 1234.50 is shown as
        // 1234.5.
        power->SetText(card ? fmt::format("{:.7g}", card->GetPartyPower() + bonus) : std::string{});
        power->SetColor((bonus > 0.f ? _eventSpecialParamColor : _paramColor).ToColor());
    }
    // With no party there is nothing to start with.
    if (QelButton* start = _puzzleStartButton.Get()) start->SetEnable(card != nullptr);
}

void EventPartyView::SetScrollIndexColor(int selected) {
    eng::GameObject* dots = _scrollIndex.Get();
    // The dots are children named "0", "1" and so on. The loop covers kMaxParties and not just the
    // cards, so with 3 cards the dots from "3" on are switched off.
    for (int i = 0; dots && i < kMaxParties; ++i) {
        eng::GameObject* dot = dots->Find(std::to_string(i));
        auto* sprite = dot ? dot->GetComponent<eng::ui::Sprite>() : nullptr;
        if (sprite) sprite->SetAlpha(i == selected ? 1.f : kOffDotAlpha);
        SetActive(dot, i < _partyItems.Size());
    }
}

// Polls the strip, as a swipe changes the centred object without calling this view. It returns
// early while the selected card is still centred, so the labels are not rewritten each frame, and
// a centred object that is not a card leaves the selection alone.
void EventPartyView::Update() {
    const eng::ui::CenterOnChild* centre = _centerOnChild.Get();
    if (!centre || !Owner().ActiveInHierarchy()) return;
    const eng::GameObject* centred = centre->CenteredObject();
    const PartyItem* selected = _selectPartyItem.Get();
    if (!centred || (selected && centred == &selected->Owner())) return;
    for (int i = 0; i < _partyItems.Size(); ++i)
        if (PartyItem* card = _partyItems.At(i); card && &card->Owner() == centred) {
            SelectParty(i);
            return;
        }
}

void EventPartyView::SetItemList(EventData& event, int dungeonId, int stageId) {
    const auto* server = event.GetServerStageItem(dungeonId, stageId);
    const auto* items = server && server->itemlist ? &*server->itemlist : nullptr;
    // This also runs with a count of 0 when the server sent no items, so that entries from an
    // earlier stage do not stay visible.
    _itemInfos.Rebuild(items ? static_cast<int>(items->size()) : 0,
                       [&](StageItemListInfo& entry, int i) {
                           const auto& item = (*items)[static_cast<size_t>(i)];
                           entry.SetData(item.GetItemKind(), item.GetItemID(), item.GetItemNum());
                       });
    if (auto* grid = _itemGrid ? _itemGrid->GetComponent<eng::ui::Grid>() : nullptr)
        grid->SetEnabled(true);
}

// Opens on the party panel even if the view was last left with the item list open. Hide switches
// off the two panels but not the owner, which is activated here.
void EventPartyView::Display() {
    SetActive(_partyPanel.Get(), true);
    SetActive(_itemListPanel.Get(), false);
    SetActive(&Owner(), true);
}

void EventPartyView::Hide() {
    eng::Log::Info("EventPartyView.Hide()");
    SetActive(_partyPanel.Get(), false);
    SetActive(_itemListPanel.Get(), false);
}

// The panel's own active flag is the state, so there is no second flag to keep in step. The main
// panel asks this on back and closes the list before it leaves the party step.
bool EventPartyView::IsItemListDisplay() const {
    const eng::GameObject* list = _itemListPanel.Get();
    return list && list->ActiveSelf();
}

void EventPartyView::DisplayItemList() {
    SetActive(_partyPanel.Get(), false);
    SetActive(_itemListPanel.Get(), true);
}

void EventPartyView::HideItemList() {
    SetActive(_partyPanel.Get(), true);
    SetActive(_itemListPanel.Get(), false);
}

// The view keeps the event's id and not the reference it got in SetData, so the event is looked up
// again here. If it is gone from the entity, the tap does nothing.
void EventPartyView::OnSpecialMonster() {
    auto* entity = Domain::Core::GlobalData::Instance().EventEntity();
    auto* event = entity ? entity->GetEvent(_eventId) : nullptr;
    auto* window = FindSceneView<EventSpecialViewOperations>(Owner());
    if (event && window) window->SetData(*event, _dungeonId);
}

void EventPartyView::OnPartyEdit() {
    // Disabled before the scene is asked to leave, so a second tap during the change does not ask
    // again.
    if (QelButton* edit = _partyEditButton.Get()) edit->SetEnable(false);
    if (EventScene* scene = eng::Scenes::ActiveRoot<EventScene>())
        scene->LeaveForPartyEdit(_eventId, _dungeonId);
}

}  // namespace Qel::Event::Party
