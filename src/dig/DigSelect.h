// The hero-team selection of a free dig slot: its phase machine, the hero team of four
// positions and how a box tap changes it, and the estimate request that accompanies every
// change. The pages, the box and the requests stand behind a host, so the flow runs the same
// on the scene's panels and in a test.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "api/messages/GachaMessages.h"
#include "domain/BoxEntryModel.h"
#include "ui/MenuInfoManager.h"
#include "ui/PanelPhases.h"

namespace Qel {

class DigSelect {
public:
    enum class DigSelectPhase : int {
        None = 0,
        Fade = 1,
        Init = 2,
        Loading = 3,
        UpdateBox = 4,
        MainInit = 5,
        Main = 6,
        BoxLoading = 7,
        Box = 8,
        BoxEstimateInit = 9,
        BoxEstimateLoading = 10,
        StatusLoading = 11,
        Status = 12,
        CheckInit = 13,
        Check = 14,
        CheckDialog = 15,
        CheckSend = 16,
        CheckSendLoading = 17,
        PreRegisterCheckInit = 18,
        PreRegisterCheck = 19,
        AchienementSend = 20,
        AchienementSendError = 21,
        End = 22,
        Error = 23,
    };
    enum class PanelType : int {
        Main = 0,
        Box = 1,
        Status = 2,
        Check = 3,
        PreRegisterCheck = 4,
        Max = 5
    };

    using Entry = Domain::Box::BoxEntryModel;
    using EstimateAnswer = API::Response::Gacha::GachaEstimateApiResponse;
    static constexpr int kTeamSize = 4;
    using Team = std::array<Entry*, kTeamSize>;

    // What the flow drives: the panels, the box, the main page and the requests.
    class Host {
    public:
        virtual ~Host() = default;
        // The box: requested on each opening, then built or reused over several steps.
        virtual void RequestBox() = 0;
        virtual bool IsEndApiBoxData() const = 0;
        // The stored box answer came without its data.
        virtual bool IsBoxDataMissing() const = 0;
        virtual bool IsBoxUpdate() const = 0;
        virtual void CreateBoxData() = 0;
        virtual bool HasBoxHero() const = 0;
        virtual Entry* BoxEntryAt(int boxIndex) const = 0;
        virtual void SetEntryChecked(Entry& entry, bool checked) = 0;
        // The estimate request; its answer comes back through EndApiGachaEstimate.
        virtual void SendEstimate(int gridId, const std::string& herolist) = 0;
        // Panels: a cross-fade to a panel, then asked each step whether it has ended.
        virtual void ChangePanel(PanelType panel) = 0;
        virtual bool IsFadeEnd() = 0;
        // The main page.
        virtual void ShowCard(int position, const Entry* entry) = 0;
        virtual void ShowEstimate(const EstimateAnswer* answer) = 0;
        virtual void StepMainPage(float elapsedMs) = 0;
        // The panel machine and the scene.
        virtual void BackToSlots() = 0;
        virtual void OpenHeroDialog() = 0;
        virtual void SaveBoxSort() = 0;
        virtual void KeepLoadingCircle() = 0;
        // The panel machine's error dialog, asked each step whether it was closed.
        virtual void ShowError() = 0;
        // Whether a status sheet stands behind the status phases; without one a long press
        // passes through the loading phase back to the box.
        virtual bool HasStatusSheet() const = 0;
        // The sheet's preparation, one step (true once it is ready); its filling; its step
        // each frame it is shown; a press of its lock button.
        virtual bool LoadStatus() { return true; }
        virtual void ShowStatus() {}
        virtual void StepStatus() {}
        virtual void StartFavorite() {}
        // A sub-panel faded in over the main page or out of it.
        virtual void FadePanel(PanelType panel, bool fadeIn) = 0;
        // The confirmation page: filled with the team and the estimate, stepped each frame
        // (the item countdowns), asked whether an item ran out since, its notice of that
        // stepped (true once idle), and the start sent (false when no hero can be sent).
        virtual void InitCheck(const Team& team, const EstimateAnswer* estimate) = 0;
        virtual void StepCheck() = 0;
        virtual bool CheckItemTimeOut() = 0;
        virtual bool StepCheckDialog() = 0;
        virtual bool SendGachaStart(int gridId, const Team& team) = 0;
        virtual void InitPreRegisterCheck() = 0;
        // Ends the advice window's message.
        virtual void EndMessage() = 0;
        virtual bool IsErrorClosed() = 0;
        virtual MenuButtonType SelectedButton() const = 0;
        virtual void ResetSelectedButton() = 0;
    };

    explicit DigSelect(Host& host) : _host(host) {}

    // Opens the selection for a free slot with an empty hero team.
    void PhaseChangeInit(int gridId);
    void Process(float elapsedMs);

    // --- Buttons ---
    // A card of the main page: the box opens to choose its hero.
    void OnClickGachaHeroSelect(int card);
    // An enabled hero cell of the box: the team changes once the estimate is back.
    void OnClickGachaSelectBox(int boxIndex);
    // The start button: the confirmation, or the pre-registration notice.
    void OnClickGachaSelectStart();
    void OnClickPreRegisterCheckDialog();
    // The confirmation's and the notice's buttons.
    void OnClickGachaSelectCheckNo();
    void OnClickGachaSelectCheckYes();
    void OnClickPreRegisterCheckClose();
    // The start was accepted: the dig page has the slot again.
    void EndApiGachaStart();
    // The answer of the estimate request; none leaves the flow waiting for the retry's.
    void EndApiGachaEstimate(const EstimateAnswer* answer);
    // The entry the status sheet shows.
    void SelectBoxIndex(int boxIndex) { _boxIndex = boxIndex; }
    // A hero cell held past its time in the box: the status sheet's loading phase.
    void OpenStatus(int boxIndex);
    // The status sheet's buttons.
    void OnClickStatusClose();
    void OnClickStatusFavorite();
    // The status sheet changed the favourite lock of the entry at the box index.
    void SetFavoriteImage(const std::string& favoriteFlag);
    int BoxIndex() const { return _boxIndex; }

    // The team a tap on the entry at the box index would make, or the team without its
    // locked heroes when only favourites are dropped.
    Team GetEstimateHeroList() const;
    // The estimate's hero list: the box sequences of the filled positions in order, as the
    // JSON text of [{"boxseq":...}]; empty when no position holds a box entry.
    static std::string HeroListText(const Team& team);

    DigSelectPhase Phase() const { return phases_.current; }
    DigSelectPhase PrevPhase() const { return phases_.prev; }
    const Team& SelectList() const { return _team; }
    const std::optional<EstimateAnswer>& EstimateData() const { return _estimate; }
    int GridId() const { return _gridId; }
    int HeroIndex() const { return _heroIndex; }
    bool ChangeFavorite() const { return _changeFavorite; }
    bool Deselect() const { return _deselect; }
    bool IsHeroSet(const std::string& boxSeq) const;

private:
    void SetTargetPanelChangeFade(PanelType panel, DigSelectPhase next);
    void SetTargetPanelFade(PanelType panel, DigSelectPhase next, bool fadeIn);
    bool InPhase(std::initializer_list<DigSelectPhase> phases) const;
    void ButtonUpdate();
    void ApplyEstimate();
    void UpdateHeroData(Entry* entry, int position, bool set);
    static bool SameEntry(const Entry* a, const Entry* b);

    Host& _host;
    Team _team{};
    std::optional<EstimateAnswer> _estimate;
    PanelPhases<DigSelectPhase, PanelType> phases_{DigSelectPhase::Fade, DigSelectPhase::None,
                                                   DigSelectPhase::None, PanelType::Main};
    int _gridId = 0;
    int _heroIndex = -1;
    int _boxIndex = -1;
    bool _changeFavorite = false;
    bool _deselect = false;
    bool _estimateSent = false;
    bool _backAfterError = false;
};

}  // namespace Qel
