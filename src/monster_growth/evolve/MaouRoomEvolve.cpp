/*
 * Drives the evolve panel and the marks on the evolve box. EvolveInit builds the evolution model
 * from the room's held box list, then EvolveBoxDataInit counts the owned materials and marks the
 * cells. EvolvePanelInit fills one pooled block per destination of the chosen cell and stacks them
 * for scrolling; it reuses the counts of the last marking, so a marking has to come first. Presses
 * go through MaouRoomEvolveButton, which checks the room's phase and hands the ids it was given to
 * the evolve screen. UpdateEvolve keeps a scrolling stack within its range.
 */
#include "monster_growth/evolve/MaouRoomEvolve.h"

#include <algorithm>
#include <string>

#include "core/ConvertClass.h"
#include "domain/GameFormula.h"
#include "domain/GlobalData.h"
#include "domain/ItemKindUtility.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterUtility.h"
#include "domain/images/BaitLoadTexture.h"
#include "domain/images/HeroLoadTexture.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "monster_growth/evolve/MaouRoomEvolveScreen.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxSelect.h"
#include "monster_room/common/MonsterEvolveView.h"
#include "monster_room/common/RoomChildRefs.h"
#include "monster_room/party/MaouRoomParameter.h"
#include "ui/CellList.h"
#include "ui/ScreenServices.h"
#include "ui/TextColor.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Growth {

namespace {
using P = MaouRoomPhase;
using Domain::Box::ItemAttribute;
using Room::At;
using Room::ObjectAt;
constexpr eng::Color kEvolveWhite{1.f, 1.f, 1.f, 1.f};
// Stands for an unmatched slot. EvolveCostObjects::SetColor stores it for Color() but paints
// TextColor::EvolveInability, so this grey itself is not drawn.
constexpr eng::Color kGray{0.5f, 0.5f, 0.5f, 1.f};

// Exact float comparison, which is enough here because the slots are given the constants above,
// not computed colours.
bool Same(const eng::Color& a, const eng::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
template <class W>
void Tint(const eng::Ref<W>& w, const eng::Color& c) {
    if (W* widget = w.Get()) widget->SetColor(c);
}
// Swaps the picture but keeps the widget's scale, which is read first and put back after the
// pixel-perfect sizing. A null texture leaves the former picture in place.
void ShowTexture(eng::ui::TextureWidget* widget, Domain::Core::TexturePtr texture) {
    if (!widget) return;
    const eng::Vec3 scale = widget->gameObject()->LocalScale();
    if (texture) widget->SetTexture(std::move(texture));
    widget->MakePixelPerfect();
    widget->gameObject()->SetLocalScale(scale);
}
// Reuses a button component already on the object and adds one otherwise, so a second call does
// not stack components. A null object gives null, which the callers store and test later.
MaouRoomEvolveButton* EnsureButton(eng::GameObject* o, MaouRoomEvolveButton::Action action) {
    if (!o) return nullptr;
    auto* b = o->GetComponent<MaouRoomEvolveButton>();
    if (!b) b = o->AddComponent<MaouRoomEvolveButton>();
    b->Bind(action);
    return b;
}
}  // namespace

// --- MaouRoomEvolveButton ---

void MaouRoomEvolveButton::Bind(Action action) {
    auto* button = Owner().GetComponent<eng::ui::Button>();
    if (!button) return;
    // The handler holds a Ref, not a bare pointer, and looks the component up at press time, so a
    // press after the component is gone does nothing.
    eng::Ref<MaouRoomEvolveButton> self(this);
    button->onClick.Set([self, action] {
        MaouRoomEvolveButton* b = self.Get();
        if (!b) return;
        switch (action) {
            case Action::Cost:
                b->OnClickCost();
                break;
            case Action::Check:
                b->OnClickCheck();
                break;
            case Action::Status:
                b->OnClickStatus();
                break;
            case Action::Evolve:
                b->OnClickEvolve();
                break;
        }
    });
}

// Resets the payload to a plain monster, so SetEvolveData and SetStatusData must be called after
// it, or their values are lost.
void MaouRoomEvolveButton::Init(Room::MaouRoom* parent, int id, int num) {
    m_CmrParent = parent;
    m_iID = id;
    m_iListNum = num;
    _evolveHero.reset();
    _evolveItem.reset();
    m_eType = ParameterType::Monster;
    m_bBaseMonster = false;
}

void MaouRoomEvolveButton::SetEvolveData(ParameterType type, const EvolveHero* hero,
                                         const EvolveItem* item) {
    m_eType = type;
    // Copies the piece, because the panel passes pointers into local lists that end with
    // UpdateCostData, while a press can come much later.
    _evolveHero = hero ? std::make_unique<EvolveHero>(*hero) : nullptr;
    _evolveItem = item ? std::make_unique<EvolveItem>(*item) : nullptr;
}

// False when the room is gone as well as in another phase. The press handlers rely on this: once
// it has passed, they dereference the room without a further test.
bool MaouRoomEvolveButton::InPhase(int phase) const {
    const Room::MaouRoom* room = m_CmrParent.Get();
    return room && room->CheckPhase(static_cast<P>(phase));
}

void MaouRoomEvolveButton::OnClickCost() {
    if (!InPhase(static_cast<int>(P::MaouRoomPhaseEvolve))) return;
    Room::MaouRoom* room = m_CmrParent.Get();
    MaouRoomEvolveScreen* screen = MaouRoomEvolveScreen::Of(*room);
    if (!screen) return;
    // Pushed after the screen was found, so without a screen the room stays in its present phase.
    room->SetPhasePush(P::MaouRoomPhaseEvolveParamInit);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    switch (m_eType) {
        case ParameterType::Monster:
            // For a monster the pair is the base id and the destination's index, which the screen
            // needs together to name one destination.
            screen->SetEvolveMonsterItemObjects(m_iID, m_iListNum);
            break;
        case ParameterType::Hero:
            if (_evolveHero) screen->SetHeroObject(*_evolveHero);
            break;
        case ParameterType::Item:
            if (_evolveItem) screen->SetItemObject(*_evolveItem);
            break;
    }
}

void MaouRoomEvolveButton::OnClickCheck() {
    if (!InPhase(static_cast<int>(P::MaouRoomPhaseEvolve))) return;
    Room::MaouRoom* room = m_CmrParent.Get();
    MaouRoomEvolveScreen* screen = MaouRoomEvolveScreen::Of(*room);
    if (!screen) return;
    room->SetDecision(true);
    // Passes the block's index, not the monster id: the confirmation is about one destination of
    // the base now shown.
    screen->UpdateEvolveCheck(m_iListNum);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void MaouRoomEvolveButton::OnClickStatus() {
    if (!InPhase(static_cast<int>(P::MaouRoomPhaseEvolveCheck))) return;
    Room::MaouRoom* room = m_CmrParent.Get();
    MaouRoomEvolveScreen* screen = MaouRoomEvolveScreen::Of(*room);
    // The lesson keeps the player on the decision.
    if (!screen || screen->TutorialRunning()) return;
    room->SetPhasePush(P::MaouRoomPhaseEditStatusInit);
    // The flag comes from SetStatusData and tells the screen whether the base or the destination
    // is wanted; Init puts it back to false.
    screen->SetEvolveStatusObjects(m_bBaseMonster);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void MaouRoomEvolveButton::OnClickEvolve() {
    if (!InPhase(static_cast<int>(P::MaouRoomPhaseEvolveCheck))) return;
    auto* button = Owner().GetComponent<eng::ui::Button>();
    // Tests the button's own state as well, so the press has no effect while the button is
    // disabled. An owner without a button component passes this test.
    if (button && !button->IsEnabled()) return;
    Room::MaouRoom* room = m_CmrParent.Get();
    MaouRoomEvolveScreen* screen = MaouRoomEvolveScreen::Of(*room);
    if (!screen) return;
    room->SetDecision(true);
    screen->SetEvoleDirectMaterial(m_iID);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

// --- EvolveCostObjects ---

EvolveCostObjects::EvolveCostObjects(eng::GameObject* root, bool check)
    : m_gMain(root), _isCheck(check) {
    m_gStar = ObjectAt(root, "Star");
    if (eng::GameObject* stars = m_gStar.Get())
        for (eng::GameObject* star : stars->Children()) {
            m_gStarList.emplace_back(star);
            // A star child without a sprite still takes an entry, keeping both lists in step; Tint
            // skips the empty reference.
            m_usStarList.emplace_back(star->GetComponent<eng::ui::Sprite>());
        }
    m_usHero = At<eng::ui::TextureWidget>(root, "Hero");
    m_usItem = At<eng::ui::TextureWidget>(root, "Item");
    _haveCount = At<eng::ui::Label>(root, "HaveCount");
    if (!check && root) m_CmebButton = EnsureButton(root, MaouRoomEvolveButton::Action::Cost);
}

void EvolveCostObjects::Initialize(Room::MaouRoom* parent, int kindId, int id, int level, int star,
                                   const EvolveHero* hero, const EvolveItem* item, int haveCount) {
    // Two cases only: any kind other than Hero is shown as an item, with the item picture and the
    // stars. The choice is applied both ways because a slot is reused for other pieces.
    const bool isHero = kindId == static_cast<int>(ItemKindID::Hero);
    if (auto* h = m_usHero.Get()) h->gameObject()->SetActive(isHero);
    if (auto* i = m_usItem.Get()) i->gameObject()->SetActive(!isHero);
    if (auto* s = m_gStar.Get()) s->SetActive(!isHero);
    if (MaouRoomEvolveButton* b = m_CmebButton.Get()) {
        // Init comes before SetEvolveData, since it clears the piece and the type. The zero id and
        // index do not matter here: a hero or item press uses the copied piece.
        b->Init(parent, 0, 0);
        b->SetEvolveData(isHero ? MaouRoomEvolveButton::ParameterType::Hero
                                : MaouRoomEvolveButton::ParameterType::Item,
                         hero, item);
    }
    if (isHero) {
        ShowTexture(m_usHero.Get(), Domain::Hero::HeroLoadTexture::Instance().LoadTexture(id));
    } else {
        ShowTexture(m_usItem.Get(), Domain::Bait::BaitLoadTexture::Instance().LoadTexture(id));
        std::vector<eng::GameObject*> stars;
        for (const auto& s : m_gStarList) stars.push_back(s.Get());
        Room::MaouRoom::SortStar(star, stars);
    }
    if (eng::ui::Label* label = _haveCount.Get())
        label->SetText(_isCheck ? std::string()
                                : Room::MaouRoomParameter::HaveCountText(haveCount));
    // Level and star are kept for the accessors; for a hero the level is not drawn here.
    m_iLevel = level;
    m_iStar = star;
    _kindId = kindId;
    _objectId = id;
}

void EvolveCostObjects::SetColor(eng::Color color) {
    // Two outcomes: exact white stays white, and every other colour becomes the shared inability
    // tint. The colour that was asked for is stored unchanged, so Color() can differ from what is
    // on screen.
    const eng::Color tint = Same(color, kEvolveWhite) ? kEvolveWhite : TextColor::EvolveInability();
    for (const auto& s : m_usStarList) Tint(s, tint);
    Tint(m_usHero, tint);
    Tint(m_usItem, tint);
    m_cColor = color;
}

void EvolveCostObjects::SetActive(bool active) {
    if (eng::GameObject* o = m_gMain.Get()) o->SetActive(active);
}
bool EvolveCostObjects::GetActive() const {
    const eng::GameObject* o = m_gMain.Get();
    return o && o->ActiveSelf();
}

// --- EvolveObjects ---

EvolveObjects::EvolveObjects(eng::GameObject* root) : root_(root) {
    line = ObjectAt(root, "Lines/VerticalUp");
    lineDown = ObjectAt(root, "Lines/VerticalDown");
    monster_ = At<eng::ui::TextureWidget>(root, "Evolve/Monster");
    block_ = At<eng::ui::Sprite>(root, "Evolve/Block");
    name_ = At<eng::ui::Label>(root, "Evolve/Name");
    power_ = At<eng::ui::Label>(root, "Evolve/Power");
    cost_ = At<eng::ui::Label>(root, "Evolve/Cost");
    _monsterEvolveView = At<Room::MonsterEvolveView>(root, "Evolve/Evo/EvoGrid");
    _decisionButtonData.btn = At<eng::ui::Button>(root, "Evolve/Button");
    _decisionButtonData.text = At<eng::ui::Label>(root, "Evolve/Button/Label");
    _decisionButtonData.sprite = At<eng::ui::Sprite>(root, "Evolve/Button");
    _decisionEvolveButton = EnsureButton(root ? root->Find("Evolve/Button") : nullptr,
                                         MaouRoomEvolveButton::Action::Check);
    _monsterButton = EnsureButton(root ? root->Find("Evolve/Monster") : nullptr,
                                  MaouRoomEvolveButton::Action::Cost);
    costmonster = ObjectAt(root, "Cost/Monster");
    costMonsterTexture_ = At<eng::ui::TextureWidget>(root, "Cost/Monster");
    // Both entries exist even when a label is not found, so Initialize can index the second one
    // and needs to test only the reference.
    levelList = {At<eng::ui::Label>(root, "Cost/Monster/Fix1"),
                 At<eng::ui::Label>(root, "Cost/Monster/Fix2")};
    _costMonsterEvolveView = At<Room::MonsterEvolveView>(root, "Cost/Monster/CostEvo/EvoGrid");
    if (eng::GameObject* costs = root ? root->Find("Cost/Costs") : nullptr)
        for (eng::GameObject* slot : costs->Children()) costilist.emplace_back(slot, false);
    m_usCostBGList = {At<eng::ui::Sprite>(root, "BaseBG"), At<eng::ui::Sprite>(root, "CostBG")};
    m_bcCollider =
        eng::Ref<eng::BoxCollider2D>(root ? root->GetComponent<eng::BoxCollider2D>() : nullptr);
}

void EvolveObjects::Initialize(const EvolveBlockContext& context, int num, bool last,
                               const EvolveMonster& evolveMonster) {
    const UI::BoxObjData& cell = *context.cell;
    // Blocks are pooled, so the flag from the former destination is cleared first. Three things
    // can then set it: an unmatched piece, too little power, or a level below the limit.
    m_pSilhouette = false;
    if (auto* n = name_.Get()) n->SetText(evolveMonster.GetMonsterName());
    if (eng::GameObject* up = line.Get()) up->SetActive(num != 0);
    if (auto* b = block_.Get()) {
        const eng::Vec3 scale = b->gameObject()->LocalScale();
        b->SetSpriteName(cell.GetBGColor());
        b->MakePixelPerfect();
        b->gameObject()->SetLocalScale(scale);
    }
    auto& monsters = Domain::Monster::MonsterLoadTexture::Instance();
    ShowTexture(monster_.Get(), monsters.LoadTexture(evolveMonster.GetId()));
    ShowTexture(costMonsterTexture_.Get(), monsters.LoadTexture(cell.GetID()));
    if (auto* v = _monsterEvolveView.Get())
        v->SetData(evolveMonster.GetEvolutionCurrent(), evolveMonster.GetEvolutionMax());
    if (auto* v = _costMonsterEvolveView.Get())
        v->SetData(cell.GetEvolutionCurrent(), cell.GetEvolutionMax());
    if (auto* fix2 = levelList[1].Get()) fix2->SetText(std::to_string(cell.GetLv()));

    // Must run before the tints below, because an unmatched piece sets the silhouette flag they
    // read.
    UpdateCostData(context, last, evolveMonster);

    const auto* entity = Domain::Core::GlobalData::Instance().MonsterEntity();
    // The need depends on the base in the cell, not on the destination, so the blocks of one base
    // share it. During the tutorial, or without the monster table, it is 0 and the power test
    // below cannot fail.
    _evolveNeedPower =
        context.tutorialRunning || !entity
            ? 0
            : Domain::Core::GameFormula::EvolutionPower(entity->GetEvolutionCurrent(cell.GetID()),
                                                        entity->GetBlockType(cell.GetID()));
    if (auto* p = power_.Get())
        p->SetText(std::to_string(
            Domain::Monster::MonsterUtility::GetAttack(evolveMonster.GetId(), -1, -1)));
    if (auto* c = cost_.Get()) c->SetText(std::to_string(evolveMonster.GetCost()));
    // Having exactly the needed power is enough: 5000 against a need of 5000 passes, 4999 sets the
    // silhouette.
    if (static_cast<int64_t>(context.power) < _evolveNeedPower) m_pSilhouette = true;

    // Below its level limit the base itself is not ready, so its picture and level labels go dark
    // along with the destination's portrait.
    if (cell.GetLv() < cell.GetLevelLimit()) {
        m_pSilhouette = true;
        const eng::Color dark = TextColor::EvolveInability();
        Tint(monster_, dark);
        Tint(costMonsterTexture_, dark);
        for (const auto& l : levelList) Tint(l, dark);
    } else {
        // White is written out because the pooled block may still be dark from a former base. The
        // base is ready here, so only the portrait follows the flag that materials or power may
        // have set.
        Tint(costMonsterTexture_, kEvolveWhite);
        for (const auto& l : levelList) Tint(l, kEvolveWhite);
        Tint(monster_, m_pSilhouette ? TextColor::EvolveInability() : kEvolveWhite);
    }
    // The confirmation decides what may be done; the button always opens it.
    _decisionButtonData.SetEnabled(!context.tutorialRunning);
    // Both buttons carry the base's id with this block's index, the pair by which
    // GetEvolveMonsterItem finds a destination.
    if (auto* b = _decisionEvolveButton.Get()) b->Init(context.room, cell.GetID(), num);
    if (auto* b = _monsterButton.Get()) b->Init(context.room, cell.GetID(), num);
}

void EvolveObjects::UpdateCostData(const EvolveBlockContext& context, bool last,
                                   const EvolveMonster& evolveMonster) {
    // The trim is the block's own copy: the model keeps every piece for the marking, the
    // confirmation's material limit and the presentation.
    std::vector<EvolveHero> heroes = evolveMonster.GetEvolveHeroList();
    std::vector<EvolveItem> items = evolveMonster.GetEvolveItemList();
    // Drops pieces from the front, heroes before items, until five are left. Three heroes and four
    // items make 7, so the first two heroes go, leaving one hero and four items. Items are cut
    // only when no hero remains: six items lose the first.
    while (heroes.size() + items.size() > static_cast<size_t>(MaouRoomEvolve::CostItemLimit)) {
        if (!heroes.empty())
            heroes.erase(heroes.begin());
        else
            items.erase(items.begin());
    }
    const int h = static_cast<int>(heroes.size());
    const int n = h + static_cast<int>(items.size());
    UpdateCostDisplay(n, last);

    // Box sequences already taken by an earlier slot, so one owned entry cannot satisfy two slots.
    // If a destination needs item 7 twice and the box holds one, the first slot turns white and
    // the second grey.
    std::vector<std::string> used;
    // Takes the first free entry of that kind and id and records it as used. The list it searches
    // was already stripped of monsters and favourites by EvolvePanelInit.
    const auto match = [&](ItemAttribute attribute, int id) {
        if (!context.belongings) return false;
        for (const auto* entry : *context.belongings) {
            if (entry->GetItemAttribute() != attribute || entry->GetID() != id) continue;
            const std::string seq = entry->GetBoxSeq();
            if (std::find(used.begin(), used.end(), seq) != used.end()) continue;
            used.push_back(seq);
            return true;
        }
        return false;
    };
    // Heroes fill the slots first, then items, so item i sits at index i - h. The template's slot
    // count bounds the loop along with n.
    for (int i = 0; i < n && i < static_cast<int>(costilist.size()); ++i) {
        EvolveCostObjects& slot = costilist[static_cast<size_t>(i)];
        const bool isHero = i < h;
        const int kind = static_cast<int>(isHero ? ItemKindID::Hero : ItemKindID::Item);
        const EvolveHero* hero = isHero ? &heroes[static_cast<size_t>(i)] : nullptr;
        const EvolveItem* item = isHero ? nullptr : &items[static_cast<size_t>(i - h)];
        const int id = hero ? hero->GetId() : item->GetId();
        slot.Initialize(context.room, kind, id, hero ? hero->GetLevel() : 0, 0, hero, item,
                        context.counts ? context.counts->Count(kind, id) : 0);
        if (match(isHero ? ItemAttribute::ItemAttributeHero : ItemAttribute::ItemAttributeItem,
                  id)) {
            slot.SetColor(kEvolveWhite);
        } else {
            slot.SetColor(kGray);
            m_pSilhouette = true;
        }
    }
}

// Sizes the block for n pieces: up to three take one row, four or more take two. Each property is
// written for both cases, because a pooled block may have had the other layout before.
void EvolveObjects::UpdateCostDisplay(int n, bool last) {
    const bool twoRows = n > m_ciLineBreak;
    const float bg = twoRows ? m_cfBGHeight * 2 : m_cfBGHeight;
    // A two-row block is taller, so it gets this extra line down, but not when it is the last and
    // has no block below to reach.
    if (eng::GameObject* down = lineDown.Get()) down->SetActive(twoRows && !last);
    if (eng::BoxCollider2D* c = m_bcCollider.Get()) {
        // Size and centre change together so that the top edge stays put: -70 + 140 and -140 + 210
        // both give 70, and the added height goes downward.
        c->SetSize({c->Size().x, twoRows ? 420.f : 280.f});
        c->SetCenter({c->Center().x, twoRows ? -140.f : -70.f});
    }
    for (const auto& s : m_usCostBGList)
        if (eng::ui::Sprite* sprite = s.Get()) sprite->SetSize(sprite->Width(), bg);
    if (eng::GameObject* base = costmonster.Get()) {
        eng::Vec3 p = base->LocalPosition();
        p.y = twoRows ? -60.f : m_cfMonsterDefaultY;
        base->SetLocalPosition(p);
    }
    for (size_t i = 0; i < costilist.size(); ++i) costilist[i].SetActive(static_cast<int>(i) < n);
    // The distance to the next block: 140 + 150 = 290 for one row, 280 + 150 = 430 for two. The
    // last block reports 0, so the running sum ends at the last block's own offset, which is the
    // scroll range.
    m_fHeight = last ? 0.f : bg + kBlockGap;
}

// --- MaouRoomEvolve ---

MaouRoomEvolve::MaouRoomEvolve(eng::GameObject* root) {
    baseMonster_ = At<eng::ui::TextureWidget>(root, "Base/Monster");
    baseLevel_ = At<eng::ui::Label>(root, "Base/Level");
    _baseMonsterEvolveView = At<Room::MonsterEvolveView>(root, "Base/BaseEvo/EvoGrid");
    m_upEvolves = At<eng::ui::Panel>(root, "Evolves");
    m_usvEvolves = At<eng::ui::ScrollView>(root, "Evolves");
    m_ugEvolves = ObjectAt(root, "Evolves/Grid");
    if (eng::ui::Panel* p = m_upEvolves.Get()) {
        // Taken once from the clip area and used to decide whether the stack needs scrolling; it
        // stays 0 when there is no panel.
        m_fPanelHeight = p->clipSize.y;
        m_fPrevValue = p->Owner().LocalPosition().y;
    }
}

MaouRoomEvolve::~MaouRoomEvolve() = default;

eng::GameObject* MaouRoomEvolve::Evolves() const {
    eng::ui::Panel* p = m_upEvolves.Get();
    return p ? &p->Owner() : nullptr;
}
eng::GameObject* MaouRoomEvolve::Grid() const {
    return m_ugEvolves.Get();
}

// Stores bare pointers to cells the box owns, so the list must be collected again before use
// whenever the box may have replaced its cells.
void MaouRoomEvolve::CollectBox(Room::MaouRoomBox& box) {
    entries_.clear();
    for (const auto& cell : box.GetBoxObjData()) entries_.push_back(cell.get());
}

void MaouRoomEvolve::EvolveInit(Room::MaouRoomBox& box) {
    _evolvableMonsterIdList.clear();
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    const Room::MaouRoom* room = m_CmrParent.Get();
    // The held answer's order, which the display's sort does not change.
    if (room && room->BoxData() && room->BoxData()->boxlist && monsters)
        for (const auto& record : *room->BoxData()->boxlist) {
            if (Room::MaouRoomBox::GetItemAttribute(record.boxkind) !=
                ItemAttribute::ItemAttributeMonster)
                continue;
            const int id = ConvertClass::TryParseInt(record.id.value_or(""));
            // A monster at its highest evolution stays off the list, so its cell gets the limit
            // mark later, unless the model has a base for it.
            if (monsters->GetEvolutionCurrent(id) >= monsters->GetEvolutionMax(id)) continue;
            // Each id is kept once, in the order first met: 12, 7, 12 gives 12, 7. The model is
            // then initialised once per id, however many copies are owned.
            if (std::find(_evolvableMonsterIdList.begin(), _evolvableMonsterIdList.end(), id) ==
                _evolvableMonsterIdList.end())
                _evolvableMonsterIdList.push_back(id);
        }
    // Starts from an empty model, so bases from a former box do not remain. Without room data the
    // id list is empty too, and the marking still runs.
    _evolutionData = EvolutionData{};
    for (int id : _evolvableMonsterIdList) _evolutionData.Init(id);
    EvolveBoxDataInit(box);
}

void MaouRoomEvolve::EvolveBoxDataInit(Room::MaouRoomBox& box) {
    CollectBox(box);
    // Has to come before the loop, which tests destinations against these counts; the panel's
    // blocks read them later as well.
    counts_.Build(entries_);
    eng::Ref<Room::MaouRoom> room(m_CmrParent);
    for (const auto& ref : box.GetBoxObjData()) {
        UI::BoxObjData& cell = *ref;
        // Old marks are cleared on every cell first, since the branches below set the marks they
        // need and do not remove others.
        cell.ClearDisplay();
        if (cell.GetItemAttribute() == ItemAttribute::ItemAttributeMonster) {
            // A cell on the default background is made unpressable before its id is looked up.
            if (cell.IsDefaultBgSprite()) {
                cell.SetEquipActive(false);
                cell.SetButtonEnabled(false);
            } else if (const EvolveBaseMonster* base =
                           _evolutionData.GetEvolveBaseMonster(cell.GetID());
                       base ||
                       std::find(_evolvableMonsterIdList.begin(), _evolvableMonsterIdList.end(),
                                 cell.GetID()) != _evolvableMonsterIdList.end()) {
                cell.SetButtonEnabled(true);
                cell.SetActiveEvolvable(IsEvolvableMonsterAtOnce(cell.GetLv(), base, counts_));
            } else {
                // The remaining monsters have nowhere to evolve to: they show the limit mark and
                // cannot be chosen.
                cell.SetActiveLimit(true);
                cell.SetButtonEnabled(false);
            }
        }
        if (auto* select = dynamic_cast<Room::MaouRoomBoxSelect*>(cell.GetMonsterChange()))
            select->SetEvent(Room::MaouRoomBoxSelect::Binding::Evolution, [room](int index) {
                if (Room::MaouRoom* r = room.Get())
                    if (MaouRoomEvolveScreen* screen = MaouRoomEvolveScreen::Of(*r))
                        screen->OnClickEvolve(index);
            });
    }
}

// Extends the pool, naming blocks from first onwards: with one block present and four needed, it
// is called with 3 and 1 and makes "1", "2" and "3".
void MaouRoomEvolve::AddEvolveObject(int count, int first) {
    eng::GameObject* grid = m_ugEvolves.Get();
    for (int i = 0; i < count; ++i) {
        eng::GameObject* block = ui::MakeCell(kBlockTemplate, grid, std::to_string(first + i));
        // A block that could not be made is skipped, so the pool may end up shorter than asked;
        // EvolvePanelInit bounds its loop by BlockCount for this.
        if (!block) continue;
        m_CeoEvolveList.push_back(std::make_unique<EvolveObjects>(block));
    }
}

void MaouRoomEvolve::EvolvePanelInit(Room::MaouRoomBox& box, int num, bool tutorialRunning,
                                     uint32_t power) {
    const UI::BoxObjData* cell = box.GetBoxData(num);
    if (!cell) return;
    // The pool size is read before it grows, so the loop below can tell which older blocks are
    // left over and must be hidden.
    const int c = BlockCount();
    _evolutionRootCount = 0;
    if (auto* tex = baseMonster_.Get())
        Domain::Monster::MonsterLoadTexture::Instance().LoadTextureAsync(cell->GetID(), tex, false,
                                                                         nullptr);
    if (auto* l = baseLevel_.Get())
        l->SetText("Lv." + (cell->GetLv() == cell->GetLevelLimit()
                                ? std::string("MAX")
                                : std::to_string(cell->GetLv())));
    if (auto* v = _baseMonsterEvolveView.Get())
        v->SetData(cell->GetEvolutionCurrent(), cell->GetEvolutionMax());
    const EvolveBaseMonster* base = _evolutionData.GetEvolveBaseMonster(cell->GetID());
    // A copy of the chosen base's destinations. Pointers from GetEvolveMonsterData point into it
    // and end with the next call that finds a cell.
    _evolutionMonsterList = base ? base->GetMonsterList() : std::vector<EvolveMonster>{};
    const int d = static_cast<int>(_evolutionMonsterList.size());
    _evolutionRootCount = d;
    if (d > c) AddEvolveObject(d - c, c);

    CollectBox(box);
    belongings_.clear();
    // Candidates for the slots: favourites are held back from being consumed, and monsters are not
    // material here.
    for (const auto* entry : entries_)
        if (entry->GetItemAttribute() != ItemAttribute::ItemAttributeMonster &&
            !entry->IsFavorite())
            belongings_.push_back(entry);
    EvolveBlockContext context{m_CmrParent.Get(), cell, &belongings_, &counts_,
                               tutorialRunning,   power};
    m_fEvolveEndPositionY = 0.f;
    // Covers the old pool and the new need. With four blocks and two destinations, blocks 0 and 1
    // are filled and 2 and 3 hidden; with one block and three destinations, two were added and all
    // three are filled.
    for (int i = 0; i < std::max(c, d) && i < BlockCount(); ++i) {
        EvolveObjects& block = *m_CeoEvolveList[static_cast<size_t>(i)];
        eng::GameObject* root = block.Root();
        if (i >= d) {
            if (root) root->SetActive(false);
            continue;
        }
        if (root) root->SetActive(true);
        block.Initialize(context, i, i + 1 == d, _evolutionMonsterList[static_cast<size_t>(i)]);
        // Placed at the sum of the heights above it, before its own is added. Blocks with 2, 4 and
        // 1 pieces land at 0, -290 and -720, and the end position stays 720.
        if (root) root->SetLocalPosition({0.f, -m_fEvolveEndPositionY, 0.f});
        m_fEvolveEndPositionY += block.Height();
    }
    // Compares the clip height with the resting height plus the scroll range. For a clip height of
    // 600, one destination gives 451 and needs no clamp, while two one-row ones give 741 and do.
    m_bScroll = m_fPanelHeight < m_fEvolveEndPositionY + m_cfEvolveDefaultPositionY;
    if (auto* view = m_usvEvolves.Get()) {
        view->SetDragEnabled(true);
        view->ResetPosition();
    }
    if (eng::GameObject* evolves = Evolves()) {
        eng::Vec3 p = evolves->LocalPosition();
        // Written after ResetPosition so that the fixed resting height is what remains. The clip
        // offset is zeroed below to match it.
        p.y = m_cfEvolveDefaultPositionY;
        evolves->SetLocalPosition(p);
    }
    m_fPrevValue = m_cfEvolveDefaultPositionY;
    if (auto* panel = m_upEvolves.Get()) panel->SetClipOffset({0.f, 0.f});
}

// Holds the stack between its resting height and that height plus the end position. With an end of
// 720, y stays within 451 to 1171. It does nothing when EvolvePanelInit found that the stack fits.
void MaouRoomEvolve::UpdateEvolve() {
    if (!m_bScroll) return;
    eng::GameObject* evolves = Evolves();
    eng::ui::Panel* panel = m_upEvolves.Get();
    if (!evolves || !panel) return;
    eng::Vec3 p = evolves->LocalPosition();
    if (p.y != m_fPrevValue) m_fPrevValue = p.y;
    if (p.y < m_cfEvolveDefaultPositionY) {
        p.y = m_cfEvolveDefaultPositionY;
        evolves->SetLocalPosition(p);
        panel->SetClipOffset({0.f, 0.f});
    } else if (p.y > m_cfEvolveDefaultPositionY + m_fEvolveEndPositionY) {
        p.y = m_cfEvolveDefaultPositionY + m_fEvolveEndPositionY;
        evolves->SetLocalPosition(p);
        // The clip offset moves opposite to the panel by the same amount, so the visible window
        // stays where it is on screen; setting one without the other would shift it.
        panel->SetClipOffset({0.f, -m_fEvolveEndPositionY});
    }
}

// Switches dragging alone; the clamp still runs, and the next EvolvePanelInit turns dragging back
// on.
void MaouRoomEvolve::SetScroll(bool scroll) {
    if (auto* view = m_usvEvolves.Get()) view->SetDragEnabled(scroll);
}

// Checks against the pool, not the destinations shown, so an index past RootCount can return a
// hidden block that still has its former contents.
EvolveObjects* MaouRoomEvolve::GetEvolveObjects(int number) const {
    return number >= 0 && number < BlockCount() ? m_CeoEvolveList[static_cast<size_t>(number)].get()
                                                : nullptr;
}

const EvolveMonster* MaouRoomEvolve::GetEvolveMonsterData(int number) const {
    return number >= 0 && number < static_cast<int>(_evolutionMonsterList.size())
               ? &_evolutionMonsterList[static_cast<size_t>(number)]
               : nullptr;
}

// Reads the model, not the panel's copy, so the answer does not depend on which base is shown. It
// is returned by value and stays valid after the model is rebuilt.
EvolveMonster MaouRoomEvolve::GetEvolveMonsterItem(int monsterID, int listNum) const {
    const EvolveBaseMonster* base = _evolutionData.GetEvolveBaseMonster(monsterID);
    if (base && listNum >= 0 && listNum < static_cast<int>(base->GetMonsterList().size()))
        return base->GetMonsterList()[static_cast<size_t>(listNum)];
    return EvolveMonster(monsterID);
}

}  // namespace Qel::Growth
