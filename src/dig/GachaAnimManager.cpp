#include "dig/GachaAnimManager.h"

namespace Qel {

void GachaAnimManager::SetAnimationData(const ItemList& items, const PresentList& presents,
                                        int recipeId) {
    items_ = items;
    presents_ = presents;
    recipeId_ = recipeId;
    state_ = AnimState::None;
}

GachaAnimManager::AnimState GachaAnimManager::Process(float) {
    if (state_ == AnimState::Update) state_ = AnimState::FadeOut;
    return state_;
}

}  // namespace Qel
