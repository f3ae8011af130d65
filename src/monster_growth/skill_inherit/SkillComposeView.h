// The skill inheritance panel's widgets as the screen finds them in its layouts: the base and
// the five material slots, the two parameter plates, and the warning row's cells, each cell a
// box cell that shows one material's server record.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "domain/BoxEntryModel.h"
#include "engine/Ref.h"
#include "ui/boxcell/BoxObjData.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Label;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel::Growth {

// The base or one material slot: its view and a copy of the chosen entry.
struct SkillComposeObjects {
    // Slots only: the empty-slot mark, shown exactly while the slot is empty.
    eng::Ref<eng::GameObject> plus;
    std::vector<eng::GameObject*> starlist;
    eng::Ref<eng::ui::TextureWidget> monsterTexture, itemTexture;
    eng::Ref<eng::ui::Label> level;
    std::unique_ptr<Domain::Box::BoxEntryModel> boxobjdata;
    int boxnum = -1;
    int kindId = 0;
    int id = 0;
    eng::Ref<eng::ui::Button> button;

    bool Empty() const { return !boxobjdata; }
    int GetID() const { return boxobjdata ? boxobjdata->GetID() : 0; }
    std::string GetName() const { return boxobjdata ? boxobjdata->GetName() : std::string(); }
    int GetLv() const { return boxobjdata ? boxobjdata->GetLv() : 0; }
    int GetCalculateLevel() const { return GetLv() - 1; }
    std::string GetBoxSeq() const { return boxobjdata ? boxobjdata->GetBoxSeq() : std::string(); }
    int GetSkillID() const { return boxobjdata ? boxobjdata->GetSkillID() : 0; }
    std::string GetSkillName() const {
        return boxobjdata ? boxobjdata->GetSkillName() : std::string();
    }
    int GetSkillLv() const { return boxobjdata ? boxobjdata->GetSkillLv() : 0; }
    int GetSkillTurn() const { return boxobjdata ? boxobjdata->GetSkillTurn() : 0; }
    int GetPlus() const { return boxobjdata ? boxobjdata->GetPlus() : 0; }
    int GetPlusExp() const { return boxobjdata ? boxobjdata->GetPlusExp() : 0; }
    int GetMonsterBlockLv() const { return boxobjdata ? boxobjdata->GetMonsterBlockLv() : 0; }
    int GetAttack() const { return boxobjdata ? boxobjdata->GetAttack() : 0; }
    int GetRank() const { return boxobjdata ? boxobjdata->GetRank() : 0; }
};

// One parameter plate: 0 before, 1 after the inheritance.
struct SkillComposeParameterObjects {
    eng::Ref<eng::GameObject> main;
    eng::Ref<eng::ui::Sprite> namebg;
    eng::Ref<eng::ui::Label> name, plus, attack, level, turn;
};

// A cell of the warning row: a box cell over one material's record.
class SelectData final : public UI::BoxObjData {
public:
    // Binds the cell's widgets and shows nothing.
    void Setup(eng::GameObject* obj);
    void SetItemData(const Domain::Box::BoxEntry& data);
    void SortStar();
    eng::GameObject* Object() const { return obj_.Get(); }
    bool HasRecord() const { return m_CBoxListClass != nullptr; }

private:
    eng::Ref<eng::GameObject> obj_;
    std::vector<eng::GameObject*> stars_;
};

// The warning row: entry i mirrors material slot i; only rare materials show.
class SelectDataManager {
public:
    static constexpr int kCount = 5;
    static constexpr int m_ciRarityBorder = 3;
    explicit SelectDataManager(eng::GameObject* baseObj);
    void SetItemData(int index, const Domain::Box::BoxEntry& data);
    void ClearItemData(int index);
    // The rare entries shown in slot order, centred 110 apart.
    void SortItemData();
    void Process();
    SelectData& Item(int index) { return m_pItemList[static_cast<size_t>(index)]; }

private:
    std::array<SelectData, kCount> m_pItemList;
};

}  // namespace Qel::Growth
