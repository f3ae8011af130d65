// The confirmation page of the hero-team selection: the team's places in a centred row with
// levels and portraits, the estimate's rank and grade, the running time-shortening item with
// its countdown and the decoration's reward bonus, the notice that names an item which ran
// out while the page was open, and the start request with what its answer books. The
// pre-registration notice shows the four heroes of that recipe instead.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "api/messages/GachaMessages.h"
#include "core/DateTime.h"
#include "dig/CalculateDigInfo.h"
#include "dig/DigSelect.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Label;
class Panel;
class TextureWidget;
}  // namespace eng::ui

namespace Qel {

namespace Domain::Recipe {
class NewRecipeEntity;
}

class DigSelectCheck {
public:
    static constexpr float kHeroPitch = 110.f;
    static constexpr const char* kShortening = "採掘時間短縮";
    static constexpr const char* kReward = "採掘報酬プラス";
    static constexpr const char* kNone = "なし";
    static constexpr int kRewardDecoSkill = 1091;
    static constexpr int kFadeFrames = 7;
    enum class DialogPhase { None, FadeOut, Update, FadeIn };
    using StartAnswer = API::Response::Gacha::GachaStartApiResponse;

    // --- Rules of the page ---
    // The x of place index among count filled places, 110 apart and centred.
    static float HeroX(int index, int count);
    // "1日 02：03" from a day on, "02：03：04" below.
    static std::string GetTimeString(TimeSpan span);
    // The length of the dig the estimate tells, as GetTimeString writes it.
    static std::string DigTimeText(const DigSelect::EstimateAnswer* estimate);
    // An item's name without its suffix in full-width parentheses (a name that starts with
    // one stays whole).
    static std::string CutItemName(std::string_view name);
    // The recipe of the comment: the one the team forms (NewRecipeEntity::GetMatchedRecipeId).
    static int GetMatchedRecipeId(const std::vector<int>& heroIds,
                                  const Domain::Recipe::NewRecipeEntity& recipes);
    // The rank id and grade the demon lord comments on: the ones the page shows (the
    // server's estimate of the heroes sent), else those of the filled places alone, so an
    // empty place never turns a shared dig skill's rank into a rarity mean.
    struct Expectation {
        int rankId = 0;
        int grade = 0;
    };
    static Expectation CommentExpectation(const std::vector<int>& placeIds,
                                          const DigSelect::EstimateAnswer* estimate,
                                          const CalculateDigInfo::Tables& tables);

    // Finds the widgets under the page object ("Check", "Dialog" and their children).
    void Bind(eng::GameObject* page);
    // Fills the page for the team and the estimate; returns the heroes' ids by place.
    std::vector<int> Initialize(const DigSelect::Team& team,
                                const DigSelect::EstimateAnswer* estimate);
    // The countdown of the running item at now.
    void Process(BinaryDateTime now);
    bool CheckItemTimeOut() const;
    // One step of the notice; true while it is idle.
    bool DialogUpdate(BinaryDateTime now);
    // The ids of the team's heroes to send, in order; the first is the notification's.
    const std::vector<int>& HeroIds() const { return _heroIds; }
    int LeaderHeroId() const { return _heroIds.empty() ? -1 : _heroIds.front(); }
    std::string RankText() const;
    std::string GradeText() const;
    // The texts the item rows show (tests).
    std::string ItemValueText(int row) const;
    std::string ExpiredNames() const;

    // The pre-registration notice, under its page object ("Heros/0" to "3" with "Image"
    // and "Name").
    void BindPreRegister(eng::GameObject* page);
    void InitializePreRegister(const Domain::Recipe::NewRecipeEntity& recipes);

private:
    struct ItemRow {
        eng::Ref<eng::ui::Label> name, fix, value;
        bool set = false;
        bool enabled = false;
        std::string itemName;
        BinaryDateTime end{};
    };
    struct Place {
        eng::Ref<eng::GameObject> object;
        eng::Ref<eng::ui::Label> level;
        eng::Ref<eng::ui::TextureWidget> image;
    };
    void ShowRow(ItemRow& row, bool running, const std::string& name, const std::string& value);
    void SetPanelAlpha(float alpha);

    eng::Ref<eng::ui::Panel> _check, _dialog, _target;
    eng::Ref<eng::ui::Label> _rank, _grade, _digTime, _itemName;
    std::vector<Place> _places;
    std::array<ItemRow, 2> _rows;
    std::vector<int> _heroIds;
    DialogPhase _phase = DialogPhase::None;
    int _fadeFrame = 0;
    struct PreRegisterHero {
        eng::Ref<eng::ui::TextureWidget> image;
        eng::Ref<eng::ui::Label> name;
    };
    std::array<PreRegisterHero, 4> _preRegister;
};

}  // namespace Qel
