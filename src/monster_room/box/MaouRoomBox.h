// The room's box, shared by every screen of the room: one view model per entry of the held
// box answer in display order (BoxDataList), the pooled cells of the grid with their three
// looks (shown, filtered out, spare), the count label and the box-full balloon, and the
// look-ups the screens make. A screen registers the selection rules of its phases here, so
// the box knows no screen.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "domain/BoxEntryModel.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "monster_room/MaouRoomPhases.h"
#include "monster_room/MaouRoomScreens.h"
#include "monster_room/box/MaouRoomBoxDataManager.h"
#include "monster_room/box/MaouRoomBoxFilter.h"
#include "monster_room/common/MaouRoomBoxSort.h"
#include "ui/Color32.h"

namespace eng {
class GameObject;
}

namespace Qel::UI {
class BoxObjData;
}

namespace Qel::Room {

class MaouRoom;
class MaouRoomBoxEventSpecial;
class MaouRoomBoxPanelManager;
class MaouRoomBoxSortButton;

class MaouRoomBox final : public MaouRoomBoxCells, private MaouRoomBoxSortParent {
public:
    using ItemAttribute = Domain::Box::ItemAttribute;
    using SelectionRule = std::function<void()>;
    // A screen's marks for one entry, run on each entry as its cell is bound to it.
    using EntryRule = std::function<void(UI::BoxObjData&)>;
    static constexpr eng::Color kDisabledColor{0.17843138f, 0.17843138f, 0.17843138f, 1.f};
    // The phases whose screens bring selection rules.
    static constexpr std::array<MaouRoomPhase, 7> kSelectionPhases{
        MaouRoomPhase::MaouRoomPhaseEditChange,
        MaouRoomPhase::MaouRoomPhaseComposeMonster,
        MaouRoomPhase::MaouRoomPhaseComposeItem,
        MaouRoomPhase::MaouRoomPhaseEvolveBox,
        MaouRoomPhase::MaouRoomPhaseSkillComposeMonster,
        MaouRoomPhase::MaouRoomPhaseSkillComposeItem,
        MaouRoomPhase::MaouRoomPhaseBoxChangePower};

    explicit MaouRoomBox(MaouRoom& room);
    ~MaouRoomBox() override;

    // --- Cells ---
    bool UpdateBoxData() override;
    void UpdateBoxObjectDataWithSort(MaouRoomPhase phase) override;
    // Every entry's model takes its entry at once; the cells are bound to them the rows in
    // view first (in this call and in the sort's culling pass), the rest a budget a frame after,
    // nearest the view first, and any row a scroll shows before its turn when it shows. rule,
    // when given, marks each entry as its cell is bound.
    void UpdateBoxObjectData(EntryRule rule = {});
    void ItemBoxSort();
    // False (and nothing kept) for a phase without selection rules. A rule over the whole box
    // runs once every cell is bound; a rule for one entry as each is.
    bool SetSelectionRule(MaouRoomPhase phase, SelectionRule rule);
    bool SetEntrySelectionRule(MaouRoomPhase phase, EntryRule rule);
    // Some entry's cell still shows what it held before the last rebuild (it is out of view).
    bool CellsPending() const { return !pending_.empty(); }
    MaouRoomBoxFilter& Filter() { return filter_; }
    MaouRoomBoxSort& Sort() { return sort_; }
    // Sets the sort's order type and what the order button steps.
    void ChangeEventOrder(MaouRoomBoxSort::OrderType order);
    // The box panel set up for a screen: its buttons, size and phase panel, the sort's
    // order type, the list scrolled back and sorted.
    void InitializeBoxCommon(bool boxOnly, BoxListSize size, MaouRoomPhasePanel panel,
                             MaouRoomBoxSort::OrderType order);
    // The player's switch of one filter, then the box rebuilt for the current phase.
    void SwitchFilterButton(BoxFilterType type);
    // A screen's pack, the buttons coloured to match.
    void SetFilterAllStates(BoxFilterPack pack);
    // The filter buttons made ready (their faces as they show now).
    void InitializeFilterButtons();
    // The buttons' press look, in the phases whose box filters.
    void BoxFilterButtonProcess() override;
    static constexpr Color32 kFilterOnColor{255, 255, 255, 255};
    static constexpr Color32 kFilterOffColor{90, 90, 90, 255};
    static constexpr eng::Color kFilterOnTextColor{1.f, 1.f, 1.f, 1.f};
    static constexpr eng::Color kFilterOffTextColor{0.5f, 0.5f, 0.55f, 1.f};
    // One culling pass: the rows that flipped, -1 when none ran.
    int UpdateBoxCollider();
    void UpdateBoxParameterColor(float elapsedMs);
    void UpdateBoxEvolvableAlpha(float elapsedMs);
    void SetBoxSizeCompose(BoxListSize size) { dataManager_.SetBoxSizeCompose(size); }
    void SetBoxScroll(bool enabled) override;
    void SetBoxVolume(const std::string& text);

    // --- Look-ups ---
    // The screens work on cells bound to their entries: these bind the one asked for, or
    // every one, first.
    UI::BoxObjData* GetBoxData(int index);
    UI::BoxObjData* GetBoxData(const std::string& boxseq);
    const std::vector<std::unique_ptr<UI::BoxObjData>>& GetBoxObjData() {
        BindAllPending();
        return BoxDataList;
    }
    // What the entries hold, in display order, bound or not: for reading the box data only.
    void ForEachEntry(const std::function<void(const Domain::Box::BoxEntryModel&)>& read) const;
    int SearchBoxDataIndex(const std::string& boxseq) const;
    std::string GetBoxSeq(int index) const override;
    // The box panel opens on the list's start; it and the evolve panel need the rows of the
    // band active, since a panel that was away missed the culling passes.
    void OnCrossFade(MaouRoomPhasePanel panel) override;
    // Entries of that kind and id that are not favourites.
    int GetBoxItemCount(int itemKind, int objectId) const;
    static ItemAttribute GetItemAttribute(const std::optional<std::string>& boxkind);
    void SetAllBoxDataListDisabled();
    void GuideBoxDataList(int itemKind, int objectId);

    MaouRoomBoxDataManager& BoxDataManager() { return dataManager_; }
    MaouRoomBoxPanelManager* PanelManager() const { return panel_.Get(); }
    // All cells in display order: the entries' cells first, then the spare ones.
    const std::vector<eng::Ref<eng::GameObject>>& MitigationList() {
        BindAllPending();
        return m_goBoxMitigationList;
    }
    static void SetDisabledLook(eng::GameObject& cell);
    // The event-special buttons and marks of the member choice.
    MaouRoomBoxEventSpecial& EventSpecial() { return *eventSpecial_; }
    static constexpr const char* kEventViewTemplate = "Prefab/UI/EventSpecialEffectView";
    static constexpr const char* kEventSelectView = "Prefab/UI/EventSpecialSelectView";

private:
    bool IsComposeSelection() const override;
    eng::Component* SelectOwner() override;
    bool IsBound(const UI::BoxObjData& entry) const override { return !pending_.count(&entry); }
    bool StartBox();
    int NeededCells() const;
    void EnsureCells();
    void PrepareNewCells();
    void Relay();
    void SetAllFilterButtonColor();
    // The cell's binding to its entry, after the rebuild it waited from.
    void BindPending(UI::BoxObjData& model);
    void BindAllPending();
    // The rows in view and a row or two around them, then up to budget more, nearest first.
    void BindAroundView(int budget);

    MaouRoom& room_;
    MaouRoomBoxDataManager dataManager_;
    eng::Ref<MaouRoomBoxPanelManager> panel_;
    bool started_ = false, wired_ = false;
    // Some entry's cell still waits for its pictures and labels.
    bool picturesPending_ = false;
    std::vector<std::unique_ptr<UI::BoxObjData>> BoxDataList;
    std::vector<eng::GameObject*> m_pBoxList;
    std::vector<eng::Ref<eng::GameObject>> m_goBoxMitigationList;
    // Per cell, a model holding only the parts found when the cell was made.
    std::unordered_map<const eng::GameObject*, std::unique_ptr<UI::BoxObjData>> cellParts_;
    std::map<MaouRoomPhase, SelectionRule> rules_;
    std::map<MaouRoomPhase, EntryRule> entryRules_;
    // The models whose cells wait for their binding, with whether the filter left the entry
    // out when the rebuild ran; the rule of that rebuild; each cell's model.
    struct Waiting {
        eng::Ref<eng::GameObject> cell;
        bool filteredOut;
    };
    std::unordered_map<const UI::BoxObjData*, Waiting> pending_;
    EntryRule pendingRule_;
    // The frame whose budget of bindings beyond the view was last spent, and what is left of
    // it: a rebuild's frame runs several culling passes (its sorts, the panel's fade).
    int budgetFrame_ = -1;
    int budgetLeft_ = 0;
    std::unordered_map<const eng::GameObject*, UI::BoxObjData*> modelOf_;
    // What the bound cells went through since the rebuild (sorts, animation frames), played
    // again on a cell bound later, so its labels and animations stand where the others do.
    struct Since {
        enum Kind { Sort, LevelFrame, BlinkFrame } kind;
        float ms = 0;
        int sort = 0;
    };
    std::vector<Since> since_;
    // One animation frame for the bound cells, kept for those still waiting.
    void StepCells(Since::Kind kind, float elapsedMs, void (UI::BoxObjData::*step)(float));
    // Each waiting model's place after the last sort, which a cell's tap names.
    std::unordered_map<const UI::BoxObjData*, int> placeOf_;
    eng::Ref<MaouRoomBoxSortButton> typeButton_, orderButton_;
    MaouRoomBoxFilter filter_;
    MaouRoomBoxSort sort_;
    std::unique_ptr<MaouRoomBoxEventSpecial> eventSpecial_;
    eng::Ref<eng::GameObject> eventViewTemplate_;
};

}  // namespace Qel::Room
