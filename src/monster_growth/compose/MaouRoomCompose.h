// The composition panel: the chosen base with its before and after plates, the five bait
// slots, the bulk window over the box, and the numbers the baits would give (experience,
// level, attack, cost) with Start allowed only when the composition can be sent. A slot
// finds its box entry by box sequence, so a sort of the box never unchecks the wrong entry.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "domain/BoxEntryModel.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "monster_growth/compose/ComposeExp.h"
#include "monster_room/common/ButtonData.h"
#include "ui/CellList.h"
#include "ui/Color32.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Label;
class ProgressBar;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel::Room {
class MaouRoom;
class MaouRoomBox;
}  // namespace Qel::Room
namespace Qel::UI {
class BoxObjData;
}

namespace Qel::Growth {

class MaouRoomCompose {
public:
    static constexpr int m_ciComposeItemMax = 5;
    static constexpr const char* m_csDefaultItem = "plus";
    static constexpr const char* kSlotTemplate = "Prefab/MaouRoom/MaouRoomComposeCost";
    static constexpr Color32 BgSpriteDefaultColor{126, 60, 185, 255};
    static constexpr Color32 BgSpriteDarkColor{63, 30, 92, 255};
    static constexpr Color32 BackSpriteDefaultColor{255, 255, 255, 255};
    static constexpr Color32 BackSpriteDarkColor{128, 128, 128, 255};
    // A bait of this rank or more asks for confirmation before it is eaten.
    static constexpr int kConfirmRank = 3;

    enum class ComposeButtonType : int { BulkAdd = 0, Start = 1, Max = 2 };
    enum class ComposeLabel : int {
        Num = 0,
        Level = 1,
        Exp = 2,
        NowPower = 3,
        NeedPower = 4,
        Max = 5
    };
    // A bait's kind (the bait master's): only Compose baits are eaten by composition.
    enum class ItemType : int { None = 0, Evolve = 1, Compose = 2, SkillCompose = 3 };

    struct ComposeTopObjects {
        eng::Ref<eng::GameObject> main;
        eng::Ref<eng::ui::Sprite> bgSprite, backSprite;
        eng::Ref<eng::ui::TextureWidget> itemTexture;
        std::vector<eng::Ref<eng::GameObject>> rarity;
        eng::Ref<eng::ui::Label> level;
        eng::Ref<eng::ui::Button> button;
        std::string boxseq;  // empty: no entry
        // The base only: a copy of the chosen entry.
        std::optional<Domain::Box::BoxEntryModel> boxObjData;
        int boxnum = -1;
        int star = 0;
        int kindId = 0;  // 0: the slot is empty
        int id = 0;
        bool Empty() const { return kindId == 0; }
    };
    struct ComposeParameterObjects {
        eng::Ref<eng::ui::Sprite> namebg;
        eng::Ref<eng::ui::Label> name, level, attack;
    };

    // The star objects under parent, in child order.
    static std::vector<eng::Ref<eng::GameObject>> StarsUnder(eng::GameObject* parent);

    // baseObj: the compose phase panel; boxObj: the box panel's compose window.
    MaouRoomCompose(Room::MaouRoom& parent, eng::GameObject* baseObj, eng::GameObject* boxObj);

    // What a tap on a box cell does: the base chosen (phase 23), a bait tapped (phase 24).
    void SetTaps(std::function<void(int)> baseTap, std::function<void(int)> baitTap) {
        baseTap_ = std::move(baseTap);
        baitTap_ = std::move(baitTap);
    }
    void InitSynthesisReinforceData();
    // Fills the panel for the box entry at num: the base alone, five empty slots.
    void Initialize(int num);
    // The base choice's rules over the box (phase 23), and over one entry.
    void ComposeBoxDataInit();
    void ComposeBoxDataMark(UI::BoxObjData& entry);
    // The bait slot chosen: num, or -1 for the bulk choice.
    void ComposeSelectItemTarget(int num);
    // The bait choice's rules for one entry (phase 24).
    void ComposeSelectBoxItemMark(UI::BoxObjData& entry);
    // A bait cell at num tapped in phase 24; true when the box view closes (single mode).
    bool SetComposeItem(int num);
    void ClearComposeItem();
    // Back from the status sheet: a bait made favourite leaves its slot.
    void RejectComposeItem(int num);
    bool IsCheckMarkOn(const Domain::Box::BoxEntryModel& entry) const;
    void UpdateComposeData();

    // --- Lesson hooks ---
    void SetAllComposeSelectBaseDisabled();
    void GuideComposeSelectBaseEnabled(int index, bool enabled);
    void SetButtonEnabled(ComposeButtonType type, bool enabled);
    void SetBulkWindowButtons(bool clear, bool decision);

    ComposeTopObjects& Base() { return m_CctpMonster; }
    const ComposeTopObjects& Base() const { return m_CctpMonster; }
    std::array<ComposeTopObjects, m_ciComposeItemMax>& TopObjects() { return m_pTopItem; }
    const std::array<ComposeTopObjects, m_ciComposeItemMax>& TopObjects() const {
        return m_pTopItem;
    }
    bool Multiple() const { return m_bComposeMultiple; }
    int TargetItem() const { return m_iTargetComposeItem; }
    int ConvertCount() const { return m_iConvertCount; }
    const std::string& TargetName() const { return m_sTargetName; }
    const Room::ButtonData& Button(ComposeButtonType type) const {
        return m_CbdCompose[static_cast<size_t>(type)];
    }
    const ComposeParameterObjects& Param(int index) const { return m_CcpoParam[index ? 1 : 0]; }
    eng::ui::Label* GetExpLabel() const { return m_ulGetExp.Get(); }
    eng::ui::Label* CostLabel(int index) const { return m_ulCostPower[index ? 1 : 0].Get(); }
    eng::ui::Label* BoxLabel(ComposeLabel l) const {
        return m_ulComposeBox[static_cast<size_t>(l)].Get();
    }
    eng::ui::ProgressBar* ExpBar() const { return m_usExpBar.Get(); }
    eng::ui::ProgressBar* BoxExpBar() const { return m_usBoxExpBar.Get(); }
    eng::GameObject* BoxWindow() const { return boxObj_.Get(); }
    eng::GameObject* BaseArea() const { return baseArea_.Get(); }
    // The last preview (after every change of the slots).
    const ComposePreview& Preview() const { return preview_; }
    int64_t NeedPower() const { return need_; }
    // The base values the numbers are worked from.
    ComposeBaseValues BaseValues() const;

private:
    Room::MaouRoomBox* Box() const;
    void SetComposeItemData(ComposeTopObjects& target, const std::string& boxseq, int boxnum,
                            int star, int kindId, int id);
    void CopySlot(ComposeTopObjects& to, const ComposeTopObjects& from);
    void ResetComposeCheck(int t);
    void ResetComposeAfterData();
    void SetCheck(const std::string& boxseq, bool on);
    void UpdateCostData(int level, int getExp, int filled);
    void UpdateComposeAfterData(const ComposePreview& p);
    void SetComposeAfterParam(bool flag);
    void SetSelectNum(eng::Color color);
    void SetLevel(int now, int next);
    void SetLevelUpExp(int value);
    void SetExpBarValue(float value);
    void SetObtainExp(int value, eng::Color color);
    void SetNeedPower(int64_t value, eng::Color color);
    int FilledSlots() const;

    Room::MaouRoom& m_CmrParent;
    SynthesisReinforceData _synthesisReinforceData;
    std::array<Room::ButtonData, 2> m_CbdCompose;
    ComposeTopObjects m_CctpMonster;
    std::array<ComposeTopObjects, m_ciComposeItemMax> m_pTopItem;
    ui::CellList<eng::GameObject> slots_;
    std::array<ComposeParameterObjects, 2> m_CcpoParam;
    eng::Ref<eng::ui::Label> m_ulGetExp;
    std::array<eng::Ref<eng::ui::Label>, 2> m_ulCostPower;
    std::array<eng::Ref<eng::ui::Label>, 5> m_ulComposeBox;
    eng::Ref<eng::ui::ProgressBar> m_usExpBar, m_usBoxExpBar;
    eng::Ref<eng::GameObject> boxObj_, baseArea_;
    bool m_bComposeMultiple = false;
    std::string m_sTargetName;
    int m_iTargetComposeItem = -1;
    int m_iConvertCount = 0;
    ComposePreview preview_;
    int64_t need_ = 0;
    std::function<void(int)> baseTap_, baitTap_;
};

}  // namespace Qel::Growth
