/*
 * Fills the cells of the warning row and decides which of them show. Each cell keeps a record
 * whether it is rare or not, so visibility can be worked out again from the records. SortItemData
 * does that and closes the gaps when the warning opens.
 */
#include "monster_growth/skill_inherit/SkillComposeView.h"

#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "monster_room/presentation/MaouRoomBase.h"

namespace Qel::Growth {

namespace {
using Domain::Box::ItemAttribute;
}  // namespace

void SelectData::Setup(eng::GameObject* obj) {
    obj_ = obj;
    // The cell is cleared again at the end, once its stars are known.
    UI::BoxObjData::Initialize(obj, nullptr, nullptr);
    eng::GameObject* grid = obj ? obj->Find("StarGrid") : nullptr;
    stars_ = grid ? grid->Children() : std::vector<eng::GameObject*>{};
    Clear();
}

void SelectData::SetItemData(const Domain::Box::BoxEntry& data) {
    // The cell gets its own copy, so it does not depend on the caller's record.
    SetEntry(std::make_shared<Domain::Box::BoxEntry>(data));
    SortStar();
    InitializeLook();
    Plus().SetActive(GetPlus() > 0);
    if (GetPlus() > 0) Plus().SetStartData(GetPlus());
    if (eng::GameObject* o = obj_.Get()) o->SetActive(GetRank() >= SelectDataManager::m_ciRarityBorder);
}

void SelectData::SortStar() {
    // Heroes show no stars, whatever their rank.
    const bool hero = GetItemAttribute() == ItemAttribute::ItemAttributeHero;
    Room::MaouRoomBase::SortStar(hero ? 0 : GetRank(), stars_);
}

SelectDataManager::SelectDataManager(eng::GameObject* baseObj) {
    const auto& cells = baseObj ? baseObj->Children() : std::vector<eng::GameObject*>{};
    for (size_t i = 0; i < m_pItemList.size(); ++i)
        m_pItemList[i].Setup(i < cells.size() ? cells[i] : nullptr);
}

void SelectDataManager::SetItemData(int index, const Domain::Box::BoxEntry& data) {
    if (index >= 0 && index < kCount) m_pItemList[static_cast<size_t>(index)].SetItemData(data);
}

void SelectDataManager::ClearItemData(int index) {
    if (index >= 0 && index < kCount) m_pItemList[static_cast<size_t>(index)].Clear();
}

void SelectDataManager::SortItemData() {
    std::vector<eng::GameObject*> shown;
    for (SelectData& item : m_pItemList) {
        eng::GameObject* o = item.Object();
        if (!o) continue;
        // The record is tested first because a cleared cell has no rank to compare.
        const bool rare = item.HasRecord() && item.GetRank() >= m_ciRarityBorder;
        o->SetActive(rare);
        if (rare) shown.push_back(o);
    }
    // Hidden cells take no place: if only slots 1 and 4 are rare, they stand side by side.
    Room::MaouRoomBase::PlaceCentred(shown, 110.f);
}

void SelectDataManager::Process() {
    for (SelectData& item : m_pItemList)
        if (item.HasRecord()) item.Plus().Process();
}

}  // namespace Qel::Growth
