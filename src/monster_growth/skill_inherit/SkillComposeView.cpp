#include "monster_growth/skill_inherit/SkillComposeView.h"

#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"

namespace Qel::Growth {

namespace {
using Domain::Box::ItemAttribute;

// Centred rows: an odd count from the middle, an even one from half a step off it, then
// right and left by turns.
void PlaceCentred(const std::vector<eng::GameObject*>& shown, float step) {
    const size_t n = shown.size();
    for (size_t i = 0; i < n; ++i) {
        const float ring = static_cast<float>((i + (n % 2 ? 1 : 2)) / 2);
        const float offset = n % 2 ? ring * step : (ring - 0.5f) * step;
        const float x = i % 2 == (n % 2 ? 1u : 0u) ? offset : -offset;
        shown[i]->SetLocalPosition({n % 2 && i == 0 ? 0.f : x, 0, 0});
    }
}
}  // namespace

void SelectData::Setup(eng::GameObject* obj) {
    obj_ = obj;
    UI::BoxObjData::Initialize(obj, nullptr, nullptr);
    eng::GameObject* grid = obj ? obj->Find("StarGrid") : nullptr;
    stars_ = grid ? grid->Children() : std::vector<eng::GameObject*>{};
    Clear();
}

void SelectData::SetItemData(const Domain::Box::BoxEntry& data) {
    SetEntry(std::make_shared<Domain::Box::BoxEntry>(data));
    SortStar();
    InitializeLook();
    Plus().SetActive(GetPlus() > 0);
    if (GetPlus() > 0) Plus().SetStartData(GetPlus());
    if (eng::GameObject* o = obj_.Get()) o->SetActive(GetRank() >= SelectDataManager::m_ciRarityBorder);
}

void SelectData::SortStar() {
    const bool hero = GetItemAttribute() == ItemAttribute::ItemAttributeHero;
    std::vector<eng::GameObject*> shown;
    for (size_t i = 0; i < stars_.size(); ++i) {
        const bool on = !hero && static_cast<int>(i) < GetRank();
        stars_[i]->SetActive(on);
        if (on) shown.push_back(stars_[i]);
    }
    PlaceCentred(shown, 20.f);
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
        const bool rare = item.HasRecord() && item.GetRank() >= m_ciRarityBorder;
        o->SetActive(rare);
        if (rare) shown.push_back(o);
    }
    PlaceCentred(shown, 110.f);
}

void SelectDataManager::Process() {
    for (SelectData& item : m_pItemList)
        if (item.HasRecord()) item.Plus().Process();
}

}  // namespace Qel::Growth
