// The dig result's presenter on the page's animation panel. It keeps what a collection paid
// (the items, the presents that went past the box and the recipe) for the result animation;
// until that animation is built it closes as soon as it is started, so the page returns to
// its slots with the collected one freed.
#pragma once

#include <vector>

#include "api/messages/SharedRecords.h"
#include "engine/Component.h"

namespace Qel {

class GachaAnimManager final : public eng::Component {
public:
    enum class AnimState : int { None = 0, Update = 1, FadeOut = 2, End = 3 };
    using ItemList = std::vector<API::ResponseParam::GetItemListClass>;
    using PresentList = std::vector<API::ResponseParam::SendPresentItemListClass>;

    void Initialize() { state_ = AnimState::None; }
    void SetAnimationData(const ItemList& items, const PresentList& presents, int recipeId);
    void SetStateUpdate() { state_ = AnimState::Update; }
    void SetStateEnd() { state_ = AnimState::End; }
    // Steps the presentation; FadeOut when it asks the page to close it.
    AnimState Process(float elapsedMs);
    bool IsPlaying() const { return state_ == AnimState::Update; }
    void SetTouchableInFinish(bool touchable) { touchableInFinish_ = touchable; }

    const ItemList& Items() const { return items_; }
    const PresentList& Presents() const { return presents_; }
    int RecipeId() const { return recipeId_; }

private:
    AnimState state_ = AnimState::None;
    ItemList items_;
    PresentList presents_;
    int recipeId_ = 0;
    bool touchableInFinish_ = true;
};

}  // namespace Qel
