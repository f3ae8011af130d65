// The thin panel between the bingo scene's root and the card view. The card view is a
// component below the panel that implements BingoViewOperations; with none there (or no
// open bingo event) the card area stays empty and the scene still opens.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Qel {
class BingoScene;
}

namespace Qel::Bingo {

// What the root and the panel ask of the card view.
class BingoViewOperations {
public:
    virtual ~BingoViewOperations() = default;
    virtual void Initialize(const std::vector<int>& bingoEventIds, int eventIndex,
                            int cardIndex) = 0;
    virtual void SetData() = 0;
    // The shown card's check has finished.
    virtual bool IsAnimationSetting() const = 0;
    virtual void StartSquareOpneAnimation() = 0;
    virtual bool IsRewardCheckDisplay() const = 0;
    virtual void HideRewardCheck() = 0;
};

class BingoMainPanel final : public eng::Component {
public:
    void Bind(BingoScene* scene);

    void Initialize(const std::vector<int>& bingoEventIds);
    void SetData();
    bool IsLoading() const;
    bool IsBackButtonSceneChange() const;
    void OnMenuBackButton();
    void StartSquareOpneAnimation();

private:
    BingoViewOperations* View() const;  // found below the panel on first need

    eng::Ref<BingoScene> _scene;
    mutable eng::Ref<eng::Component> _bingoView;
};

}  // namespace Qel::Bingo
