// The dig scene's slot page: asks for the dig data, builds the row of slots once, runs the
// page's phases, collects an ended slot and hands what it paid to the result presenter, and
// opens the slot dialogs. Slots are addressed by grid id, the slot index + 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/messages/GachaMessages.h"
#include "api/messages/ShopMessages.h"
#include "core/scenes/PanelFadeClass.h"
#include "engine/ui/Panel.h"
#include "dig/DigMainData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CellList.h"

namespace Qel {

class DigMainDialog;
class DigPanelManager;

class DigMain final : public eng::Component {
public:
    enum class MainPhase : int {
        None = 0,
        Init = 1,
        Loading = 2,
        Wait = 3,
        GachaEnd = 4,
        GachaEndLoding = 5,
        Tutorial = 6,
        Transition = 7,
        DialogFade = 8,
        Dialog = 9,
        End = 10,
        Error = 11,
    };
    using GachaInfo = API::Response::Gacha::GachaInfoApiResponse;
    using GachaEndAnswer = API::Response::Gacha::GachaEndApiResponse;
    // More slots than this are never built, whatever a reply lists.
    static constexpr int kMaxSlots = 20;

    static int ConvertGridIndexToGridId(int index);
    static int ConvertGridIdToGridIndex(int gridId);

    void Initialize(DigPanelManager* page);
    void GachaInfoDataDownload();
    void Process(float elapsedMs);
    void ResetDigData();
    // A started dig on its slot (the end in the server's serialised form).
    void SetDigData(int gridId, int64_t endDate, const std::string& rank, int grade,
                    const std::string& skill, bool skillHero, const std::vector<int>& heroIds,
                    DigEffects effects = {});
    void SetTransition() { _currentPhase = MainPhase::Transition; }
    // The dig shop ended digs early: one slot (sendGridID > 0) or every digging one (0).
    // The grids changed are returned.
    std::vector<int> UpdateDigData(int sendGridID, DigMainData::ColorType colorType);
    TimeSpan GetDigTimeSpan(int gridId) const;
    // The longest time left of the digging slots, which prices a completion of all of them
    // as the server charges it; zero when none digs.
    TimeSpan LongestDigTimeSpan() const;
    // Replays the start clip of each slot whose dig is new, stops the others'.
    void DigItemAnimation();
    // A slot's start clip runs: slot buttons and the footer wait for it.
    bool IsDigItemPlaingAnimation() const;
    bool IsFadeEnd() const;
    bool CheckPhase(MainPhase phase) const { return _currentPhase == phase; }

    // --- Slot actions ---
    void SetGachaEndData(int gridId);
    void CallGachaSelect(int gridId);
    void CallGachaShopItemList(int gridId);
    void CallGachaDialog(ShopMenuType page);
    void CallGachaExpandMaxDialog();
    // A guarded slot button's test: no dig animation, the panel fade ended, the phase.
    bool IsSlotActionValid(MainPhase phase = MainPhase::Wait) const;

    // --- The dialog of the items in use ---
    // Opens it for a slot from the held dig data; the close returns to the phase before.
    void DialogPanelFadeIn(int gridId);
    void DialogPanelFadeOut();
    DigMainDialog* ItemDialog() const;

    // --- Tutorial masks ---
    void SetAllMiningSelectDisabled();
    void SetAllMiningSelectEnabled();
    void SetGuideMiningSelect(int index);
    void GuideMiningSelectShortening(int index);
    void GuideMiningSelectFinish(int index) { GuideMiningSelectShortening(index); }

    // --- Read by the page and tests ---
    const std::optional<GachaInfo>& DigData() const { return _gachaInfoApiResponse; }
    MainPhase Phase() const { return _currentPhase; }
    int SlotCount() const { return _slots.Size(); }
    DigMainData* Slot(int index) const { return _slots.At(index); }
    int SelectGridIndex() const { return _selectGridIndex; }
    DigPanelManager* Page() const { return _digPanelManager.Get(); }

    // The replies (tests deliver answers through them too).
    void EndApiGachaInfo(const GachaInfo& answer);
    void EndApiGachaEnd(const GachaEndAnswer& answer);

private:
    void CreateNormalList();
    void UpdateSlots();
    void SendGachaEnd();

    eng::Ref<DigPanelManager> _digPanelManager;
    std::optional<GachaInfo> _gachaInfoApiResponse;
    MainPhase _currentPhase = MainPhase::None;
    MainPhase _prevPhase = MainPhase::None;
    MainPhase _nextPhase = MainPhase::None;
    MainPhase _dialogReturnPhase = MainPhase::Wait;
    PanelFadeClass _dialogFade;
    bool _isPlayingAnimation = false;
    int _selectGridIndex = -1;
    int _gridCount = 0;
    ui::CellList<DigMainData> _slots;
};

}  // namespace Qel
