/*
 * Passes the scene's calls on to the card view below the panel, and answers for it while none
 * exists: not loading, and the back button may change the scene.
 */
#include "events/BingoMainPanel.h"

#include "engine/GameObject.h"
#include "events/BingoScene.h"

namespace Qel::Bingo {

void BingoMainPanel::Bind(BingoScene* scene) { _scene = scene; }

// A view once found is cached, while a failed search runs again on the next call. The cache holds
// a Component, so each call casts back to the interface.
BingoViewOperations* BingoMainPanel::View() const {
    if (!_bingoView)
        _bingoView = dynamic_cast<eng::Component*>(
            Owner().GetComponentInChildren<BingoViewOperations>(true));
    return dynamic_cast<BingoViewOperations*>(_bingoView.Get());
}

void BingoMainPanel::Initialize(const std::vector<int>& bingoEventIds) {
    if (BingoViewOperations* view = View()) view->Initialize(bingoEventIds, 0, 0);
}

void BingoMainPanel::SetData() {
    if (BingoViewOperations* view = View()) view->SetData();
}

bool BingoMainPanel::IsLoading() const {
    const BingoViewOperations* view = View();
    return view && !view->IsAnimationSetting();
}

bool BingoMainPanel::IsBackButtonSceneChange() const {
    const BingoViewOperations* view = View();
    return !view || !view->IsRewardCheckDisplay();
}

void BingoMainPanel::OnMenuBackButton() {
    if (BingoViewOperations* view = View(); view && view->IsRewardCheckDisplay())
        view->HideRewardCheck();
}

void BingoMainPanel::StartSquareOpneAnimation() {
    if (BingoViewOperations* view = View()) view->StartSquareOpneAnimation();
}

}  // namespace Qel::Bingo
