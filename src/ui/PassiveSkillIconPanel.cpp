/*
 * Turns passive effects into icon sprites in two independent ways. The panel reduces an effect id
 * and block level to a kind, finds or builds that kind's row object and hangs a template icon on
 * it; removal goes through the same reduction to reach the row. The view starts afresh for each
 * monster: it hides its slots, gathers the skill's effect ids, sorts them and fills the slots from
 * the first. Both ask injected functions first and use the domain tables where none is set.
 */
#include "ui/PassiveSkillIconPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "domain/GlobalData.h"
#include "domain/MonsterSkillUtility.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"

namespace Qel {
namespace {

constexpr int kPassiveType = 2;
constexpr float kIconDepth = 24.f;

using Domain::Monster::MonsterSkillUtility;

}  // namespace

// --- PassiveSkillIconGroup ---

void PassiveSkillIconGroup::AddIcon(eng::GameObject* icon) {
    _iconList.emplace_back(icon);
}

// Takes the newest icon off the row. The entry is dropped even when its object is already gone, so
// the count falls by one on each call until the row is empty.
void PassiveSkillIconGroup::DeleteIcon() {
    // An empty row stays as it is: the battle may remove more than it added.
    if (_iconList.empty()) return;
    if (eng::GameObject* icon = _iconList.back().Get()) eng::Destroy(icon);
    _iconList.pop_back();
}

// --- PassiveSkillIconPanel ---

void PassiveSkillIconPanel::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("skillIconPanal", &PassiveSkillIconPanel::_skillIconPanal);
    t.Ref("skillIconPanalGrid", &PassiveSkillIconPanel::_skillIconPanalGrid);
}

// Forgets the rows without destroying their objects; the next kind to appear is placed as the
// first row again.
void PassiveSkillIconPanel::Initialize() {
    m_pIconTypeList.clear();
}

float PassiveSkillIconPanel::EffectTime(int block, std::string_view id) const {
    return lookup_.effectTime ? lookup_.effectTime(block, id)
                              : MonsterSkillUtility::GetEffectTime(block, id, kPassiveType);
}

float PassiveSkillIconPanel::EffectValue(int block, std::string_view id) const {
    return lookup_.effectValue ? lookup_.effectValue(block, id)
                               : MonsterSkillUtility::GetEffectValue(block, id, kPassiveType);
}

std::string PassiveSkillIconPanel::IconName(std::string_view id, int block) const {
    return lookup_.iconName ? lookup_.iconName(id, block)
                            : MonsterSkillUtility::GetPassiveIconName(id, block);
}

// Two ids split into two kinds by a number. For "24" the time is rounded up first, so -0.5 becomes
// zero and gives Skill_06, while -1 gives Skill_05. For "22" the value is cut to a whole number,
// so 0.9 counts as 0 and gives Skill_08, while 1 gives Skill_09.
PassiveSkillIconPanel::IconType PassiveSkillIconPanel::GetIconType(std::string_view id,
                                                                   int block) const {
    // The transparent comparator lets a string_view be looked up without building a string.
    static const std::map<std::string, IconType, std::less<>> kinds = {
        {"6", IconType::Skill_01},  {"12", IconType::Skill_02}, {"15", IconType::Skill_03},
        {"23", IconType::Skill_04}, {"25", IconType::Skill_07},
    };
    if (id == "24")
        return std::ceil(EffectTime(block, id)) >= 0.f ? IconType::Skill_06 : IconType::Skill_05;
    if (id == "22")
        return static_cast<int>(EffectValue(block, id)) > 0 ? IconType::Skill_09
                                                            : IconType::Skill_08;
    // An id outside the table shares kind Skill_01, and so its row, with "6".
    const auto it = kinds.find(id);
    return it == kinds.end() ? IconType::Skill_01 : it->second;
}

bool PassiveSkillIconPanel::IsStack(IconType eType) {
    return eType != IconType::Skill_01 && eType != IconType::Skill_03 &&
           eType != IconType::Skill_07;
}

// The enum counts from zero and the names from one: value 6 gives "Skill_07".
std::string PassiveSkillIconPanel::TypeName(IconType eType) {
    return fmt::format("Skill_{:02}", static_cast<int>(eType) + 1);
}

// Asks about the kind, not the id: once "6" has a row, an id outside the table counts as contained
// too. A row whose component is gone counts as absent.
bool PassiveSkillIconPanel::IsContains(std::string_view id, int block) const {
    const auto it = m_pIconTypeList.find(GetIconType(id, block));
    return it != m_pIconTypeList.end() && it->second.Get();
}

// False means that a show-once kind already has its row, or that no row could be had. True means a
// row was there to take the icon; a missing template is only logged by AddIcon.
bool PassiveSkillIconPanel::CreateIcon(std::string_view id, int block) {
    const IconType t = GetIconType(id, block);
    PassiveSkillIconGroup* row = nullptr;
    const auto it = m_pIconTypeList.find(t);
    // A dead reference is treated like a missing kind: a new row is built and replaces the entry.
    if (it != m_pIconTypeList.end() && it->second.Get()) {
        if (!IsStack(t)) return false;
        row = it->second.Get();
    } else {
        eng::GameObject* parent = CreateIconParent(t);
        row = parent ? parent->GetComponent<PassiveSkillIconGroup>() : nullptr;
    }
    if (!row) return false;
    AddIcon(*row, id, block);
    return true;
}

eng::GameObject* PassiveSkillIconPanel::CreateIconParent(IconType eType) {
    // Must be read before the new entry goes into the map, or the first row would start one step
    // too low. With two rows present the new one sits at 210 - 70 * 2 = 70.
    const auto rowsBefore = static_cast<float>(m_pIconTypeList.size());
    eng::GameObject* row = eng::GameObject::Create(TypeName(eType), _skillIconPanal.Get());
    row->SetLocalScale(eng::Vec3::One());
    row->SetLocalPosition({7.f, 210.f - 70.f * rowsBefore, 1.f});
    m_pIconTypeList[eType] = row->AddComponent<PassiveSkillIconGroup>();
    EnableGrid();
    return row;
}

void PassiveSkillIconPanel::AddIcon(PassiveSkillIconGroup& row, std::string_view id, int block) {
    // The count before adding serves as the icon's index: the first is "icon_00" at the row's
    // origin, the third "icon_02" at (-8, 8), so the stack climbs to the upper left.
    const int n = row.GetIconNum();
    eng::GameObject* icon = eng::Instantiate(kIconTemplate, &row.Owner());
    if (!icon) {
        eng::Log::Error(std::string("PassiveSkillIconPanel: no template ") + kIconTemplate);
        return;
    }
    icon->SetName(fmt::format("icon_{:02}", n));
    icon->SetLocalScale(eng::Vec3::One());
    const auto f = static_cast<float>(n);
    icon->SetLocalPosition({-4.f * f, 4.f * f, 0.f});
    if (auto* sprite = icon->GetComponentInChildren<eng::ui::Sprite>(true)) {
        sprite->SetDepth(kIconDepth);
        sprite->SetSpriteName(IconName(id, block));
    }
    // An icon without a sprite is recorded as well, so that a later DeleteIcon still finds and
    // destroys it.
    row.AddIcon(icon);
    EnableGrid();
}

// Called after each row and icon added. Without a grid the positions set in code stand.
void PassiveSkillIconPanel::EnableGrid() {
    if (eng::ui::Grid* grid = _skillIconPanalGrid.Get()) grid->SetEnabled(true);
}

// Removes the newest icon of the kind, which may have been added for another id of that kind. The
// kind is worked out anew, so the time or value behind "24" and "22" must still fall on the same
// side as when the icon was created. The emptied row keeps its entry and its place.
void PassiveSkillIconPanel::DeleteIcon(std::string_view id, int block) {
    const auto it = m_pIconTypeList.find(GetIconType(id, block));
    if (it == m_pIconTypeList.end()) return;
    if (PassiveSkillIconGroup* row = it->second.Get()) row->DeleteIcon();
}

int PassiveSkillIconPanel::GetIconNum() const {
    int n = 0;
    for (const auto& [type, row] : m_pIconTypeList)
        if (const PassiveSkillIconGroup* g = row.Get()) n += g->GetIconNum();
    return n;
}

// --- PassiveSkillIconView ---

void PassiveSkillIconView::DescribeProperties(eng::PropertyTable& t) {
    using V = PassiveSkillIconView;
    t.Value("slots", &V::slots);
    t.Value("spacing", &V::spacing);
    t.Value("iconSize", &V::iconSize);
    t.Value("depth", &V::depth);
    t.Value("atlas", &V::atlas);
}

// Slots entered by hand come first, then sprites on direct children, then newly built ones.
// Whatever is found is kept, so later calls return at once.
void PassiveSkillIconView::EnsureSlots() {
    if (!_skillIconSprites.empty()) return;
    for (eng::GameObject* child : Owner().Children())
        if (auto* s = child->GetComponent<eng::ui::Sprite>()) _skillIconSprites.emplace_back(s);
    if (!_skillIconSprites.empty()) return;
    // Bounded, so a mistyped count in a layout cannot build a heap of sprites.
    const int n = std::clamp(slots, 0, 8);
    for (int i = 0; i < n; ++i) {
        eng::GameObject* go = eng::GameObject::Create(fmt::format("Icon{}", i), &Owner());
        go->SetLocalPosition({spacing * static_cast<float>(i), 0.f, 0.f});
        auto* s = go->AddComponent<eng::ui::Sprite>();
        s->SetAtlas(atlas);
        s->SetSize(iconSize, iconSize);
        s->SetDepth(depth);
        // Hidden until SetSkillIcon has an effect to put in the slot.
        go->SetActive(false);
        _skillIconSprites.emplace_back(s);
    }
}

// Replaces the whole set; an empty list makes the next SetSkillIcon look for slots itself.
void PassiveSkillIconView::EntrySkillIconSprite(std::vector<eng::ui::Sprite*> sprites) {
    _skillIconSprites.clear();
    for (eng::ui::Sprite* s : sprites) _skillIconSprites.emplace_back(s);
}

void PassiveSkillIconView::EntryEffectId(int effectId) {
    // Also drops the -1 that SetSkillIcon passes when there is no skill table.
    if (effectId <= 0) return;
    _ids.push_back(effectId);
    // A skill naming one effect twice keeps the first slot it came from.
    _indexes.emplace(effectId, static_cast<int>(_ids.size()) - 1);
}

void PassiveSkillIconView::SetSkillIcon(int monsterId) {
    using Domain::Core::GlobalData;
    auto& data = GlobalData::Instance();
    const auto* monsters = data.MonsterEntity();
    const auto* skills = data.MonsterSkillEntity();
    // Without a source or a table the skill is 0, which leaves every slot hidden.
    const int s = source_.passiveSkillId ? source_.passiveSkillId(monsterId)
                  : monsters             ? monsters->GetPassiveSkillID(monsterId)
                                         : 0;
    EnsureSlots();
    _ids.clear();
    _indexes.clear();
    for (size_t i = 0; i < _skillIconSprites.size(); ++i) {
        // Each slot is hidden first, or a monster with fewer effects would keep icons of the one
        // before.
        if (eng::ui::Sprite* slot = _skillIconSprites[i].Get()) slot->Owner().SetActive(false);
        if (s > 0) {
            const int slotIndex = static_cast<int>(i);
            EntryEffectId(source_.effectId ? source_.effectId(s, slotIndex)
                          : skills         ? skills->GetEffectID(s, slotIndex)
                                           : -1);
        }
    }
    if (_ids.empty()) return;
    // Sorting comes after _indexes was filled, since the value lookup needs the position before
    // the sort. With effects 24 and 22 entered in that order, 22 moves to the front but its value
    // is still read at index 1.
    std::sort(_ids.begin(), _ids.end());
    for (size_t k = 0; k < _ids.size() && k < _skillIconSprites.size(); ++k) {
        const int e = _ids[k];
        float v = 0.f;
        // Effect 24 passes its time and 22 its value to the icon name; other effects ask with 0.
        if (e == 24) {
            v = source_.effectTime ? source_.effectTime(s)
                : skills           ? static_cast<float>(skills->GetEffectTime(s))
                                   : 0.f;
        } else if (e == 22) {
            const int j = _indexes[e];
            v = source_.effectValue ? source_.effectValue(s, j)
                : skills            ? skills->GetEffectValue(s, j)
                                    : 0.f;
        }
        const std::string id = std::to_string(e);
        const std::string name =
            source_.iconName ? source_.iconName(id, v)
                             : Domain::Monster::MonsterSkillUtility::GetPassiveIconName(id, v);
        if (eng::ui::Sprite* slot = _skillIconSprites[k].Get()) {
            slot->SetSpriteName(name);
            slot->Owner().SetActive(true);
        }
    }
}

}  // namespace Qel
