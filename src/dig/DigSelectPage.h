// The hero-team selection page on the dig page's Select panel: the main page with its four
// cards, the estimate's rank and grade and the start button, and the hero box of the whole
// player box made of box cells. It stands for the selection flow's host: it sends the box and
// estimate requests, builds or reuses the cells, cross-fades between its two sub-panels and
// hands the flow's ends back to the dig page.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/messages/BoxMessages.h"
#include "dig/DigSelect.h"
#include "dig/DigSelectBox.h"
#include "dig/DigSelectBoxSort.h"
#include "dig/DigSelectCheck.h"
#include "dig/DigSelectMain.h"
#include "dig/DigSelectStatus.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CellList.h"
#include "ui/boxcell/BoxObjData.h"

namespace eng::ui {
class Label;
class Panel;
class ScrollView;
class Sprite;
class TextureWidget;
}  // namespace eng::ui

namespace Qel {

class DigPanelManager;
class DigSelectButton;
class PanelFadeClass;

class DigSelectPage final : public eng::Component, private DigSelect::Host {
public:
    using BoxAnswer = API::Response::Box::BoxDataApiResponse;
    static constexpr const char* kCardTemplate = "Prefab/Gacha/GachaSelectHeroData";
    static constexpr float kCardPitch = -170.f;
    // Cells bound per step while the box is built, and cells made per step before that:
    // cloning a cell costs several times what binding one does.
    static constexpr int kCellsPerStep = 100;
    static constexpr int kCellsMadePerStep = 50;
    // A cell with no entry inside the box's count or capacity.
    static constexpr eng::Color kDisabledCellColor{0.17843138f, 0.17843138f, 0.17843138f, 1.f};
    static constexpr eng::Color kHiddenCellColor{0.f, 0.f, 0.f, 1.f / 255.f};
    // The card backgrounds, top and bottom, empty and filled.
    static constexpr eng::Color kTopEmpty{130 / 255.f, 130 / 255.f, 130 / 255.f, 1.f};
    static constexpr eng::Color kTopSet{50 / 255.f, 135 / 255.f, 120 / 255.f, 1.f};
    static constexpr eng::Color kBottomEmpty{75 / 255.f, 75 / 255.f, 75 / 255.f, 1.f};
    static constexpr eng::Color kBottomSet{0.f, 85 / 255.f, 70 / 255.f, 1.f};
    static constexpr eng::Color kSkillGrey{0.5f, 0.5f, 0.5f, 1.f};

    DigSelectPage();
    ~DigSelectPage() override;

    // Once, when the dig page starts.
    void Initialize(DigPanelManager* page);
    // Opens the selection for a free slot.
    void PhaseChangeInit(int gridId);
    void Process(float elapsedMs);

    // --- The buttons (DigSelectButton) ---
    void OnClickHeroSelect(int card);
    void OnClickBoxCell(int boxIndex);
    // The start button: the confirmation, or the notice of the pre-registration recipe.
    void OnClickStart();
    // A box cell held past its time: the status sheet of a hero entry.
    void OnHoldBoxCell(int boxIndex);
    // The status sheet changed the lock of the entry it shows (the box index).
    void SetFavoriteImage(int boxIndex, const std::string& favoriteFlag);
    // The same for the entry the open sheet shows.
    void SetStatusFavoriteImage(const std::string& favoriteFlag) {
        SetFavoriteImage(_flow.BoxIndex(), favoriteFlag);
    }
    const DigSelectStatus& StatusSheet() const { return _status; }
    bool IsBoxPhase() const { return _flow.Phase() == DigSelect::DigSelectPhase::Box; }
    // Sorts the box by the saved settings, heroes first, and lays the cells out in that order.
    void ItemBoxSort();
    const DigSelectBoxSort& BoxSort() const { return _sort; }

    // The answers (tests deliver them here too).
    void EndApiBoxData(const BoxAnswer& answer);
    void EndApiGachaEstimate(const DigSelect::EstimateAnswer& answer);
    void EndApiGachaStart(const DigSelectCheck::StartAnswer& answer);

    // --- Tutorial hooks ---
    void SetRequiredHeroCount(int count);
    bool IsSetHeroListMax() const { return _main && _main->IsSetHeroListMax(); }
    void SetActiveDarkMaskAll();
    void SetGuideHeroPartySelect(int card);
    void ResetAllGuideHeroPartySelect();
    void SetActiveDecisionButton(bool enabled);
    // Only the heroes of these ids can be tapped.
    void SetGuideHeroSelect(const std::vector<int>& heroIds);

    // --- Read by the dig page and tests ---
    const DigSelect& Flow() const { return _flow; }
    DigSelect& Flow() { return _flow; }
    const DigSelectMain* MainPage() const { return _main.get(); }
    const DigSelectCheck& CheckPage() const { return _check; }
    int CellCount() const { return _cells.Size(); }
    // The cell at a grid position (after a sort, entry i's cell is at position i).
    eng::GameObject* CellObject(int index) const;
    UI::BoxObjData* BoxEntry(int index) const;
    int EntryCount() const { return static_cast<int>(_entries.size()); }
    int HeroCount() const { return _heroCount; }
    int BoxBuilds() const { return _builds; }
    bool IsStartEnabled() const { return _startEnabled; }
    eng::GameObject* CardObject(int card) const;
    eng::ui::Label* RankLabel() const { return _rankLabel.Get(); }
    eng::ui::Label* GradeLabel() const { return _gradeLabel.Get(); }
    // The cross-fade's skill label alpha at a frame of its loop.
    static float BoxLabelAlpha(int frame);
    static constexpr int kBoxLabelFrames = 238;
    // The colour cycle of a marked card's skill label at a frame of its loop.
    static eng::Color RainbowColor(float frame);
    static constexpr int kRainbowFrames = 32;

private:
    struct CardView {
        eng::Ref<eng::GameObject> object, plus, data, darkMask;
        eng::Ref<eng::ui::Sprite> top, bottom;
        eng::Ref<eng::ui::Label> skill, name, rarity, type, level;
        eng::Ref<eng::ui::TextureWidget> image;
    };

    // --- DigSelect::Host ---
    void RequestBox() override;
    bool IsEndApiBoxData() const override { return _boxAnswer.has_value() || _boxMissing; }
    bool IsBoxDataMissing() const override { return _boxMissing; }
    bool IsBoxUpdate() const override { return _boxUpdate; }
    void CreateBoxData() override;
    bool HasBoxHero() const override { return _heroCount > 0; }
    DigSelect::Entry* BoxEntryAt(int boxIndex) const override { return BoxEntry(boxIndex); }
    void SetEntryChecked(DigSelect::Entry& entry, bool checked) override;
    void SendEstimate(int gridId, const std::string& herolist) override;
    void ChangePanel(DigSelect::PanelType panel) override;
    bool IsFadeEnd() override;
    void ShowCard(int position, const DigSelect::Entry* entry) override;
    void ShowEstimate(const DigSelect::EstimateAnswer* answer) override;
    void StepMainPage(float elapsedMs) override;
    void BackToSlots() override;
    void OpenHeroDialog() override;
    void SaveBoxSort() override;
    void KeepLoadingCircle() override;
    void ShowError() override {}
    bool HasStatusSheet() const override {
        return _panels[static_cast<size_t>(DigSelect::PanelType::Status)].Get() != nullptr;
    }
    bool LoadStatus() override { return _status.Loading(); }
    void ShowStatus() override { _status.SetStatus(); }
    void StepStatus() override;
    void StartFavorite() override { _status.StartFavorite(); }
    void FadePanel(DigSelect::PanelType panel, bool fadeIn) override;
    void InitCheck(const DigSelect::Team& team, const DigSelect::EstimateAnswer* estimate) override;
    void StepCheck() override;
    bool CheckItemTimeOut() override { return _check.CheckItemTimeOut(); }
    bool StepCheckDialog() override;
    bool SendGachaStart(int gridId, const DigSelect::Team& team) override;
    void InitPreRegisterCheck() override;
    void EndMessage() override;
    bool IsErrorClosed() override;
    MenuButtonType SelectedButton() const override;
    void ResetSelectedButton() override;

    void InitCards();
    void InitCard(eng::GameObject& card, int i);
    void ItemBoxInit();
    void BindCell(int index);
    void FinishBox();
    void SortEntries();
    void ResetBoxLabels();
    void UpdateBoxLabel();
    void UpdateBoxCollider(bool force);
    void UpdateRecipeFrames();
    void ShowCardColors(int card, bool set);
    void UpdateStartButton();
    eng::ui::Panel* PanelOf(DigSelect::PanelType panel) const;

    DigSelect _flow{*this};
    std::unique_ptr<DigSelectMain> _main;
    eng::Ref<DigPanelManager> _page;
    std::array<eng::Ref<eng::ui::Panel>, static_cast<size_t>(DigSelect::PanelType::Max)> _panels;
    eng::Ref<eng::ui::Panel> _fadingOut;
    DigSelectCheck _check;
    DigSelectStatus _status;
    std::unique_ptr<PanelFadeClass> _fade;
    DigSelect::PanelType _currentPanel = DigSelect::PanelType::Main;
    std::array<CardView, DigSelectMain::kCardCount> _cardViews;
    eng::Ref<eng::ui::Label> _rankLabel, _gradeLabel, _volumeLabel;
    eng::Ref<eng::GameObject> _startButton, _startMask;
    eng::Ref<eng::ui::Panel> _listPanel;
    eng::Ref<eng::ui::ScrollView> _scroll;
    ui::CellList<eng::GameObject> _cells, _cardCells;
    // The cells in grid order once sorted; empty while the box is built.
    DigSelectBoxSort::OrderedCells _rows;
    DigSelectBoxSort _sort;

    std::optional<BoxAnswer> _boxAnswer;
    bool _boxMissing = false;
    bool _boxUpdate = false;
    DigSelectBox::Snapshot _snapshot;
    // The entries in box order (heroes first); entry i is bound to cell i.
    std::vector<std::unique_ptr<UI::BoxObjData>> _entries;
    std::vector<API::ResponseParam::BoxListClass> _sortedList;
    int _bound = 0;
    // The cells the box being built holds, and whether some are still to be made.
    int _need = 0;
    bool _making = false;
    int _heroCount = 0;
    int _builds = 0;
    int _labelFrame = 0;
    float _labelAlpha = -1.f;
    float _rainbowFrame = 0.f;
    float _prevListY = 0.f;
    bool _startEnabled = false;
    bool _decisionMasked = false;
};

}  // namespace Qel
