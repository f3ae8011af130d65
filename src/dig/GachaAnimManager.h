// The dig result's presenter on the page's animation panel. It keeps what a collection paid
// (the items, the presents that went past the box and the recipe) and plays the result
// through GachaAnimSteps: the clips of its "Anim" child's clip player (a missing clip shows
// nothing and counts as played), a touch to advance, Skip to the result page and OK to close.
// It shows what the steps ask for: the current item's capsule, picture, stars, "NEW" and
// name, the capsules of one of three layouts for several items, the loop effect of the
// item's rarity, the recipe mix, the ten places of the result page, and the notice of
// presents sent past the box, whose closing ends the result.
#pragma once

#include <string>
#include <vector>

#include "api/messages/SharedRecords.h"
#include "dig/GachaAnimSteps.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class ClipPlayer;
}
}  // namespace eng

namespace Qel {

class DigPanelManager;
class ExceedLimitNotice;

class GachaAnimManager final : public eng::Component {
public:
    enum class AnimState : int { None = 0, Update = 1, FadeOut = 2, End = 3 };
    using ItemList = std::vector<API::ResponseParam::GetItemListClass>;
    using PresentList = std::vector<API::ResponseParam::SendPresentItemListClass>;

    void Initialize(DigPanelManager* page = nullptr);
    void SetAnimationData(const ItemList& items, const PresentList& presents, int recipeId);
    void SetStateUpdate();
    void SetStateEnd();
    // Steps the presentation; FadeOut when it asks the page to close it.
    AnimState Process(float elapsedMs);
    bool IsPlaying() const;
    void SetTouchableInFinish(bool touchable) { steps_.SetTouchableInFinish(touchable); }

    const ItemList& Items() const { return items_; }
    const PresentList& Presents() const { return presents_; }
    int RecipeId() const { return recipeId_; }
    const GachaAnimSteps& Steps() const { return steps_; }
    // The capsule layout chosen for several items (0 to 2), -1 for one item.
    int CapsuleLayout() const { return layout_; }
    // The resources of the clips loaded at set-up, one clip each.
    static const std::vector<std::string>& ClipResources();

private:
    void Show();
    void FindResultPlaces();
    // The result page's places filled for the items as soon as they are known, so the page
    // opens on pictures already loading and names already laid out.
    void BuildResult();
    // The places shown while the result page is up.
    void FillResult();
    // The current item's look: capsule, picture and its black copy, stars, "NEW" and name.
    void ShowItem(int entry);
    // The chosen layout's capsules for the items, the first item's open capsule.
    void ShowContinuity();
    void StartLoopEffect(GachaRareType rarity);
    void StepRecipeMix();
    void StepOverflow(bool overflow);
    eng::ui::ClipPlayer* Player() const;
    eng::ui::ClipPlayer* PlayerAt(const char* path) const;

    eng::Ref<DigPanelManager> page_;
    GachaAnimSteps steps_;
    ItemList items_;
    PresentList presents_;
    int recipeId_ = 0;
    int played_ = 0;
    int shownEntry_ = -1;
    int layout_ = -1;
    bool mixShown_ = false;
    bool noticeOpen_ = false;
    eng::Ref<ExceedLimitNotice> notice_;
    std::vector<eng::Ref<eng::GameObject>> places_;
    bool skipClicked_ = false;
    bool okClicked_ = false;
};

}  // namespace Qel
