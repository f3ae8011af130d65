// The dig result's presenter on the page's animation panel. It keeps what a collection paid
// (the items, the presents that went past the box and the recipe) and plays the result
// through GachaAnimSteps: the clips of its "Anim" child's clip player (a missing clip shows
// nothing and counts as played), a touch to advance, Skip to the result page and OK to close.
#pragma once

#include <vector>

#include "api/messages/SharedRecords.h"
#include "dig/GachaAnimSteps.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng::ui {
class ClipPlayer;
}

namespace Qel {

class DigPanelManager;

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

private:
    void Show();
    // The result page's places, filled once when it opens.
    void FillResult();
    eng::ui::ClipPlayer* Player() const;

    eng::Ref<DigPanelManager> page_;
    GachaAnimSteps steps_;
    ItemList items_;
    PresentList presents_;
    int recipeId_ = 0;
    int played_ = 0;
    bool resultFilled_ = false;
    bool skipClicked_ = false;
    bool okClicked_ = false;
};

}  // namespace Qel
