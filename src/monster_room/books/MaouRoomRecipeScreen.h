// The recipe book as the room runs it (phases 73 to 76). Every visit asks the server again:
// nothing in the book clears its connect flag.
#pragma once

#include <memory>

#include "monster_room/MaouRoomScreens.h"

namespace Qel::Room {

class MaouRoom;
class RecipeBookPanel;

class MaouRoomRecipeScreen final : public MaouRoomScreen {
public:
    static constexpr const char* kRecipePanel = "Prefab/MaouRoom/MaouRoomRecipePanel";
    explicit MaouRoomRecipeScreen(MaouRoom& room);
    ~MaouRoomRecipeScreen() override;
    void Register(MaouRoomPhaseTable& table) override;
    void Initialize() override;

    RecipeBookPanel* Panel() const { return panel_.get(); }
    bool IsShowRecipeNotCapturedHeroDetail() const;

private:
    void StartRecipe();
    void _CollectionNewRecipeDataDownload();

    MaouRoom& room_;
    std::unique_ptr<RecipeBookPanel> panel_;
};

}  // namespace Qel::Room
