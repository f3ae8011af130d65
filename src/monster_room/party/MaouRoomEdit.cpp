/*
 * Builds the party pages of the edit screen, fills their cards from a party list and tracks which
 * page is centred. The constructor makes the pages and gathers their widgets into lists that share
 * the page index; Initialize then hands the room to the buttons, and InitializeData writes the
 * data, sums and starting page. Afterwards UpdateParty follows the scroll, while UpdatePartyData
 * replaces one member in the slot picked by m_iPartyNum and m_iBlockLevel. Those two indexes, the
 * cost list and the display flag are the state the methods share.
 */
#include "monster_room/party/MaouRoomEdit.h"

#include <fmt/format.h>

#include <type_traits>

#include "core/savedata/GlobalVariable.h"
#include "domain/BoxEntryModel.h"
#include "domain/GlobalData.h"
#include "domain/MonsterSkillEntity.h"
#include "domain/MonsterUtility.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/party/MaouRoomPartyComponents.h"
#include "ui/AttributeClass.h"
#include "ui/CellList.h"
#include "ui/PassiveSkillIconPanel.h"

namespace Qel::Room {

namespace {
// The limit read from the last party list is that session's: the next starts from the default.
[[maybe_unused]] const bool kMaouRoomEditReset = eng::AddProcessReset(
    "MaouRoomEdit cost limit",
    [] { MaouRoomEdit::PartyCostLimit = MaouRoomEdit::kDefaultPartyCostLimit; });

// Colour channels are given as 0 to 255 and alpha as 0 to 1: a channel of 204 becomes 0.8.
constexpr eng::Color Rgb(int r, int g, int b, float a) {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f,
            static_cast<float>(b) / 255.f, a};
}
constexpr float kBgAlpha = 0.6f;

int MaxParty() {
    return GlobalVariable::MaxParty;
}

// Falls back to the first page when there is no GlobalVariable instance.
int SelectedParty() {
    const GlobalVariable* global = GlobalVariable::Instance();
    return global ? global->GetPartyIndex() : 0;
}

// This and the next two helpers skip an empty reference, so a layout that lacks a widget loses
// just that widget's update.
void SetEditText(const eng::Ref<eng::ui::Label>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}

void ShowEditPart(const eng::Ref<eng::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

template <class W>
void TintEdit(const eng::Ref<W>& widget, eng::Color color) {
    if (auto* w = widget.Get()) w->SetColor(color);
}

// The party of a page and the member of a slot; none where a short list has none.
template <class List>
auto* PartyAt(List& list, int page) {
    using Party = std::remove_reference_t<decltype((*list.partylist)[0])>;
    // A typed null, because both returns must deduce the same pointer type for auto*. Party keeps
    // the list's constness, so a const list yields a read-only party.
    Party* none = nullptr;
    if (!list.partylist || page < 0 || page >= static_cast<int>(list.partylist->size()))
        return none;
    return &(*list.partylist)[static_cast<size_t>(page)];
}

template <class Party>
auto* MemberAt(Party* party, int slot) {
    using M = std::remove_reference_t<decltype((*party->monsterlist)[0])>;
    M* none = nullptr;
    // Accepts a null party, so the result of PartyAt can be passed on unchecked.
    if (!party || !party->monsterlist || slot < 0 ||
        slot >= static_cast<int>(party->monsterlist->size()))
        return none;
    return &(*party->monsterlist)[static_cast<size_t>(slot)];
}

// Computed from GetCaluculateLevel, not from the GetLv value that the card prints as its level.
int Attack(const MaouRoomEdit::Member& m) {
    return Domain::Monster::MonsterUtility::GetAttack(m.GetID(), m.GetCaluculateLevel(),
                                                      m.GetPlus());
}

// The turn count at the member's own skill level, as a box entry shows it.
int TurnCount(const MaouRoomEdit::Member& m) {
    const int skill = m.GetSkillID();
    const auto* skills = Domain::Core::GlobalData::Instance().MonsterSkillEntity();
    if (skill < 1 || !skills || !skills->Find(skill)) return 0;
    return skills->GetTurnCount(skill, m.GetSkillLv());
}

}  // namespace

// The four tables are indexed by slot, so a slot has the same colours on every page. The bottom
// backgrounds are darker shades of the top ones, such as 204 against 128.
const std::array<eng::Color, MaouRoomEdit::kSlots> MaouRoomEdit::m_cColorBGTop{
    Rgb(177, 204, 41, kBgAlpha), Rgb(61, 61, 204, kBgAlpha), Rgb(179, 59, 36, kBgAlpha),
    Rgb(36, 179, 179, kBgAlpha), Rgb(180, 61, 204, kBgAlpha)};
const std::array<eng::Color, MaouRoomEdit::kSlots> MaouRoomEdit::m_cColorBGBottom{
    Rgb(111, 128, 26, kBgAlpha), Rgb(38, 38, 128, kBgAlpha), Rgb(128, 42, 26, kBgAlpha),
    Rgb(26, 128, 128, kBgAlpha), Rgb(113, 38, 128, kBgAlpha)};
const std::array<eng::Color, MaouRoomEdit::kSlots> MaouRoomEdit::m_cColorTextTop{
    Rgb(35, 45, 10, 1.f), Rgb(20, 15, 45, 1.f), Rgb(45, 15, 10, 1.f), Rgb(15, 45, 55, 1.f),
    Rgb(40, 15, 45, 1.f)};
const std::array<eng::Color, MaouRoomEdit::kSlots> MaouRoomEdit::m_cColorTextBottom{
    Rgb(160, 180, 85, 1.f), Rgb(120, 95, 210, 1.f), Rgb(200, 80, 80, 1.f), Rgb(80, 160, 195, 1.f),
    Rgb(170, 100, 175, 1.f)};

MaouRoomEdit::MaouRoomEdit(MaouRoomPartyPanel* partyPanel) {
    // Must be set before CreateParty, which compares each new page's index with it to find the
    // starting page.
    m_iPartyNum = SelectedParty();
    m_iBlockLevel = 0;
    if (!partyPanel) {
        // The page lists stay empty in this case, so Initialize has nothing to loop over.
        eng::Log::Error("MaouRoom: the edit panel has no MaouRoomPartyPanel");
        return;
    }
    scrollPanel = partyPanel->partyScroll.Get();
    scrollPartyObj =
        scrollPanel ? scrollPanel->Owner().GetComponent<eng::ui::ScrollView>() : nullptr;
    eng::ui::Grid* grid = partyPanel->partyScrollCenter.Get();
    if (grid) {
        CreateParty(&grid->Owner());
        // Laid out once, after all the pages have been added under the grid.
        grid->Reposition();
    }
    // The centring sits beside the scroll view it moves.
    m_ucocCenterChild =
        scrollPanel ? scrollPanel->Owner().GetComponent<eng::ui::CenterOnChild>() : nullptr;
    for (const auto& button : partyPanel->pagerButtonArray) m_pPartyButtonList.push_back(button);
}

// Makes MaxParty pages under centerObj and adds one entry per page to each page list. Index p must
// mean the same page in all of them, so a new per-page list has to be filled here or in
// LockPartyMemberData.
void MaouRoomEdit::CreateParty(eng::GameObject* centerObj) {
    for (int p = 0; p < MaxParty(); ++p) {
        eng::GameObject* object =
            ui::MakeCell(MaouRoomPartyData::kTemplate, centerObj, fmt::format("Party{}", p));
        auto* page = object ? object->GetComponent<MaouRoomPartyData>() : nullptr;
        // Stopping before anything is added for this page keeps the page lists equal in length.
        if (!page) {
            eng::Log::Error("MaouRoom: the party page template could not be made");
            return;
        }
        LockPartyMemberData(*page);
        CenterObjList.emplace_back(object);
        m_pNameButtonList.push_back(page->nameButton);
        m_pChangeButtonList.push_back(page->changeButton);
        m_ulChangeList.push_back(page->changeText);
        // The order name, attack, cost is what PartyLabelOf indexes with the PartyLabel value, so
        // the two must change together.
        m_ulPartyDataList.push_back(
            {page->nameText, page->statusAttackValue, page->statusCostValue});
        if (p == m_iPartyNum) m_goPartyCenter = object;
    }
}

// Collects the widget references of one page into kSlots cards and kSlots buttons, tints the
// slots, and adds one row each to PartyObjectsList, m_pMonsterButtonList and filled_.
void MaouRoomEdit::LockPartyMemberData(MaouRoomPartyData& page) {
    std::vector<ItemObjects> cards;
    std::vector<eng::Ref<MaouRoomMonsterSelect>> buttons;
    for (int b = 0; b < kSlots; ++b) {
        const auto i = static_cast<size_t>(b);
        MaouRoomPartyDataMonsterGridItem* g =
            i < page.monsterGridItems.size() ? page.monsterGridItems[i].Get() : nullptr;
        ItemObjects card;
        if (g) {
            g->EntryData();
            buttons.push_back(g->maouRoomMonsterSelect);
            TintEdit(g->statusBG, m_cColorBGTop[i]);
            TintEdit(g->skillBGT, m_cColorBGTop[i]);
            TintEdit(g->skillBGB, m_cColorBGBottom[i]);
            TintEdit(g->skillPassiveSkillFix, m_cColorTextTop[i]);
            TintEdit(g->skillActiveSkillFix, m_cColorTextBottom[i]);
            card.monsterTexture = g->statusLeftMonster;
            card.attribute = g->statusNameAttribute;
            card.starList = g->statusLeftStarGridArray;
            card.name = g->statusName;
            card.cost = g->statusCostValue;
            card.attack = g->statusAttackValue;
            card.levellimit = g->statusLevelValue;
            card.skillname = g->skillActiveSkillName;
            card.skilllevel = g->skillActiveSkillLevelValue;
            card.skillturn = g->skillActiveSkillTurnValue;
            card.pskillname = g->skillPassiveSkillName;
            card.passiveSkillIconView = g->passiveSkillIconView;
            card.skilllevelFix = g->skillActiveSkillLevel;
            card.skillturnFix = g->skillActiveSkillTurn;
            // These two lists are flat across pages and slots, because UpdateDisplay switches all
            // the cards at once.
            StatusList.push_back(g->status);
            SkillList.push_back(g->skill);
        } else {
            eng::Log::Error(fmt::format("MaouRoom: a party page lacks slot {}", b));
            // An empty button and an empty card still take the slot's place; without them the
            // later slots would shift down by one index.
            buttons.emplace_back(nullptr);
        }
        cards.push_back(std::move(card));
    }
    PartyObjectsList.push_back(std::move(cards));
    m_pMonsterButtonList.push_back(std::move(buttons));
    filled_.push_back({});
}

// Gives each button its room, this editor and the page or indexes it acts on. It relies on the
// lists the constructor filled, and pairs them by page index.
void MaouRoomEdit::Initialize(MaouRoom* parent) {
    for (size_t p = 0; p < CenterObjList.size(); ++p) {
        eng::GameObject* page = CenterObjList[p].Get();
        for (size_t b = 0; b < m_pMonsterButtonList[p].size(); ++b)
            if (auto* slot = m_pMonsterButtonList[p][b].Get())
                slot->Init(parent, this, static_cast<int>(b), static_cast<int>(p));
        if (auto* name = m_pNameButtonList[p].Get()) name->Init(parent, this, page);
        // The pagers come from the panel, not from the pages, so their number may differ; a page
        // without one is skipped and a surplus pager is left alone.
        if (p < m_pPartyButtonList.size())
            if (auto* pager = m_pPartyButtonList[p].Get()) pager->Init(parent, this, page);
        if (auto* change = m_pChangeButtonList[p].Get()) change->Init(parent, this, nullptr);
    }
}

// Blanks a card whose slot has no member. The stored strings are emptied along with the widgets,
// so the box sequence and numbers of an earlier member don't linger.
void MaouRoomEdit::ClearItemObjects(ItemObjects& card) {
    MaouRoom::SortStar(0, card.starList);
    if (auto* tex = card.monsterTexture.Get()) tex->SetTexture(std::shared_ptr<eng::Texture>());
    if (auto* a = card.attribute.Get()) a->SetSpriteName("");
    for (auto* label : {&card.name, &card.cost, &card.attack, &card.levellimit, &card.skillname,
                        &card.skilllevel, &card.skillturn, &card.pskillname})
        SetEditText(*label, "");
    ShowEditPart(card.skilllevelFix, false);
    ShowEditPart(card.skillturnFix, false);
    card.level.clear();
    card.limit.clear();
    card.boxseq.clear();
    card.partyno.clear();
    card.orderno.clear();
}

// Writes one member into a card. It leaves partyno and orderno alone: InitializeData sets them
// right after this call, and UpdatePartyData counts on them staying, since a replaced member keeps
// its slot.
void MaouRoomEdit::UpdateItemObjects(ItemObjects& card, const Member& m) {
    MaouRoom::SortStar(m.GetRarity(), card.starList);
    if (auto* tex = card.monsterTexture.Get())
        Domain::Monster::MonsterLoadTexture::Instance().LoadTextureAsync(m.GetID(), tex, false,
                                                                         nullptr);
    if (auto* a = card.attribute.Get()) a->SetSpriteName(AttributeClass::GetIcon(m.GetAttribute()));
    const std::string skillName = m.GetSkillName();
    SetEditText(card.name, m.GetName());
    SetEditText(card.cost, std::to_string(m.GetCost()));
    SetEditText(card.attack, std::to_string(Attack(m)));
    SetEditText(card.levellimit, fmt::format("{}/{}", m.GetLv(), m.GetLevelLimit()));
    SetEditText(card.skillname, skillName);
    SetEditText(card.skilllevel, std::to_string(m.GetSkillLv()));
    SetEditText(card.skillturn, std::to_string(TurnCount(m)));
    SetEditText(card.pskillname, m.GetPSkillName());
    if (auto* icons = card.passiveSkillIconView.Get()) icons->SetSkillIcon(m.GetID());
    // Kept as the text the answer holds, with an absent value stored as an empty string.
    card.level = m.monsterlv.value_or("");
    card.limit = m.monsterlvlimit.value_or("");
    card.boxseq = m.boxseq.value_or("");
    // A member without a skill is recognised by the placeholder name; its level and turn captions
    // are then hidden.
    const bool hasSkill = skillName != Domain::Box::BoxEntryModel::kNoSkillName;
    ShowEditPart(card.skilllevelFix, hasSkill);
    ShowEditPart(card.skillturnFix, hasSkill);
}

// Recomputes a page's totals from its members, an empty slot adding nothing. Costs of 10 and 12
// with three empty slots and a limit of 50 give the label "22/50". A null party gives zero sums.
void MaouRoomEdit::UpdateSums(int page, const API::Response::Box::PartyListClass* party) {
    int attack = 0, cost = 0;
    for (int b = 0; b < kSlots; ++b)
        if (const Member* m = MemberAt(party, b)) {
            attack += Attack(*m);
            cost += m->GetCost();
        }
    const auto p = static_cast<size_t>(page);
    // Remembered per page so that UpdateParty can switch totals without the party list;
    // InitializeData must have sized the list first.
    if (p < m_iCostList.size()) m_iCostList[p] = cost;
    UpdatePartyLabel(page, PartyLabel::Attack, std::to_string(attack));
    UpdatePartyLabel(page, PartyLabel::Cost, fmt::format("{}/{}", cost, PartyCostLimit));
}

// Refills every page from the answer, then moves the scroll to the saved page. Pages or slots the
// answer doesn't cover are cleared.
void MaouRoomEdit::InitializeData(const PartyList& answer) {
    // The limit and the cost list come first because UpdateSums, called in the loop, prints the
    // one and stores into the other.
    PartyCostLimit = answer.GetMaxCost();
    m_iCostList.assign(CenterObjList.size(), 0);
    for (int p = 0; p < PageCount(); ++p) {
        const auto* party = PartyAt(answer, p);
        UpdatePartyLabel(p, PartyLabel::Name, party ? party->GetPartyName() : std::string());
        for (int b = 0; b < kSlots; ++b) {
            ItemObjects& card = PartyObjectsList[static_cast<size_t>(p)][static_cast<size_t>(b)];
            const Member* m = MemberAt(party, b);
            // Recorded for IsSlotFilled, which has no party list to look at.
            filled_[static_cast<size_t>(p)][static_cast<size_t>(b)] = m != nullptr;
            if (!m) {
                ClearItemObjects(card);
                continue;
            }
            UpdateItemObjects(card, *m);
            card.partyno = party->partyno.value_or("");
            card.orderno = m->orderno.value_or("");
        }
        UpdateSums(p, party);
    }
    // Read again because the saved index may have changed since construction; one past the last
    // page falls back to page 0.
    m_iPartyNum = SelectedParty();
    if (m_iPartyNum >= PageCount()) m_iPartyNum = 0;
    if (eng::ui::ScrollView* view = scrollPartyObj.Get()) {
        const eng::Vec3 at = view->Owner().LocalPosition();
        // The panel moves left by whole pages while its clip offset below moves right by the same
        // amount, so the clip window stays in place on screen. For page 2 that is -2 and +2 page
        // widths.
        view->Owner().SetLocalPosition({-kPageWidth * static_cast<float>(m_iPartyNum), at.y, at.z});
    }
    if (eng::ui::Panel* clip = scrollPanel.Get()) {
        eng::Vec2 offset = clip->ClipOffset();
        offset.x = kPageWidth * static_cast<float>(m_iPartyNum);
        clip->SetClipOffset(offset);
    }
    // Set before centring, so UpdateParty sees no change when this same page is reported as
    // centred.
    m_goPartyCenter = Page(m_iPartyNum);
    if (eng::ui::CenterOnChild* centre = m_ucocCenterChild.Get())
        centre->CenterOn(m_goPartyCenter.Get());
    m_iTotalCost = m_iPartyNum < static_cast<int>(m_iCostList.size())
                       ? m_iCostList[static_cast<size_t>(m_iPartyNum)]
                       : 0;
    // UpdateDisplay flips the flag, so starting from false leaves the status side showing after
    // each refill.
    m_bDisplay = false;
    UpdateDisplay();
}

// Compares the centred page with the last known one and returns at once if none is centred or
// nothing changed. On a change it updates the index, the page and the total, and saves the index:
// centring page 2 makes the total m_iCostList[2].
void MaouRoomEdit::UpdateParty() {
    const eng::ui::CenterOnChild* centre = m_ucocCenterChild.Get();
    eng::GameObject* centred = centre ? centre->CenteredObject() : nullptr;
    if (!centred || centred == m_goPartyCenter.Get()) return;
    for (size_t i = 0; i < CenterObjList.size(); ++i) {
        if (CenterObjList[i].Get() != centred) continue;
        m_iPartyNum = static_cast<int>(i);
        m_goPartyCenter = centred;
        m_iTotalCost = i < m_iCostList.size() ? m_iCostList[i] : 0;
        if (GlobalVariable* global = GlobalVariable::Instance()) global->SetPartyIndex(m_iPartyNum);
        return;
    }
}

// Copies what belongs to the monster. The member's orderno isn't touched, so the newcomer takes
// over the old one's place in the party.
void MaouRoomEdit::UpdateMonsterListClass(Member& m, const Record& r) {
    m.boxseq = r.boxseq;
    m.monsterid = r.id;
    m.monsterlv = r.lv;
    m.monsterlvlimit = r.lvlimit;
    m.exp = r.exp;
    m.skilllv = r.skilllv;
    m.favoriteflg = r.favoriteflg;
    m.plus = r.plus;
}

// Replaces the member of the current slot, both in the caller's party list and on its card. If the
// list has no member there, or the indexes are out of range, nothing changes.
void MaouRoomEdit::UpdatePartyData(PartyList& partyList, const Record& record, int rarity) {
    auto* party = PartyAt(partyList, m_iPartyNum);
    Member* m = MemberAt(party, m_iBlockLevel);
    ItemObjects* card = GetItemObjects();
    if (!m || !card) return;
    MaouRoom::SortStar(rarity, card->starList);
    // The member is overwritten first, since the card and the sums below are both read from it.
    UpdateMonsterListClass(*m, record);
    UpdateItemObjects(*card, *m);
    UpdateSums(m_iPartyNum, party);
    // Needs an earlier InitializeData, which gives the cost list its entry for this page.
    m_iTotalCost = m_iCostList[static_cast<size_t>(m_iPartyNum)];
}

void MaouRoomEdit::UpdatePartyLabel(int page, PartyLabel label, std::string text) {
    if (eng::ui::Label* l = PartyLabelOf(page, label)) l->SetText(std::move(text));
}

// Null for a page or label outside the lists. A negative page becomes a huge number in the cast,
// so the sign is tested on the original int.
eng::ui::Label* MaouRoomEdit::PartyLabelOf(int page, PartyLabel label) const {
    const auto p = static_cast<size_t>(page), l = static_cast<size_t>(label);
    if (page < 0 || p >= m_ulPartyDataList.size() || l >= 3) return nullptr;
    return m_ulPartyDataList[p][l].Get();
}

// Switches all cards between their status and skill sides. From false the flag becomes true:
// status parts appear, skill parts hide and the captions take m_csChangeTextStatus. The next call
// reverses all three.
void MaouRoomEdit::UpdateDisplay() {
    const bool was = m_bDisplay;
    m_bDisplay = !was;
    for (const auto& o : StatusList) ShowEditPart(o, m_bDisplay);
    for (const auto& o : SkillList) ShowEditPart(o, !m_bDisplay);
    for (const auto& caption : m_ulChangeList)
        SetEditText(caption, was ? m_csChangeTextSkill : m_csChangeTextStatus);
}

// Affects dragging alone; the current page and its offset stay as they are.
void MaouRoomEdit::SetPartyScroll(bool flag) {
    if (eng::ui::ScrollView* view = scrollPartyObj.Get()) view->SetDragEnabled(flag);
}

// The card at the current page and block level, or null when either is out of range. Checking
// against kSlots is enough because LockPartyMemberData gives every row exactly that many cards.
ItemObjects* MaouRoomEdit::GetItemObjects() {
    const auto p = static_cast<size_t>(m_iPartyNum), b = static_cast<size_t>(m_iBlockLevel);
    if (m_iPartyNum < 0 || p >= PartyObjectsList.size() || m_iBlockLevel < 0 || b >= kSlots)
        return nullptr;
    return &PartyObjectsList[p][b];
}

// Holds a member change until PendingChange turns it into a request. The request carries the party
// number, order number and box sequence, but not partyChange.
void MaouRoomEdit::SetPartyChangeData(int partyChange, std::string partyNo, std::string orderNo,
                                      std::string boxseq) {
    m_iPartyChange = partyChange;
    m_sPartyNo = std::move(partyNo);
    m_sOrderNo = std::move(orderNo);
    m_sBoxseq = std::move(boxseq);
}

API::Request::Box::PartyMemberChangeApiRequest MaouRoomEdit::PendingChange() const {
    return {m_sPartyNo, m_sOrderNo, m_sBoxseq};
}

// Answers from the last InitializeData. UpdatePartyData needn't update the flags, as it swaps
// existing members and never fills an empty slot.
bool MaouRoomEdit::IsSlotFilled(int page, int blockLevel) const {
    if (page < 0 || blockLevel < 0 || blockLevel >= kSlots ||
        static_cast<size_t>(page) >= filled_.size())
        return false;
    return filled_[static_cast<size_t>(page)][static_cast<size_t>(blockLevel)];
}

eng::GameObject* MaouRoomEdit::Page(int page) const {
    if (page < 0 || static_cast<size_t>(page) >= CenterObjList.size()) return nullptr;
    return CenterObjList[static_cast<size_t>(page)].Get();
}

// Null for an index out of range and also for a slot the page layout lacked, so callers must check
// the result.
MaouRoomMonsterSelect* MaouRoomEdit::SlotButton(int page, int blockLevel) const {
    if (page < 0 || static_cast<size_t>(page) >= m_pMonsterButtonList.size()) return nullptr;
    const auto& row = m_pMonsterButtonList[static_cast<size_t>(page)];
    if (blockLevel < 0 || static_cast<size_t>(blockLevel) >= row.size()) return nullptr;
    return row[static_cast<size_t>(blockLevel)].Get();
}

}  // namespace Qel::Room
