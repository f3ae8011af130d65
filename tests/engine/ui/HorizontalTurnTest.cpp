// A turn about the horizontal axis draws the object squashed vertically by the cosine of
// the angle, children included, width untouched; edge-on it draws nothing, and the
// unturned scale comes back whole.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/HorizontalTurn.h"

namespace eng::ui {
namespace {

using HorizontalTurnTest = UiTestScene;

// The drawn extent of the green box along the screen's centre column and centre row.
struct Extent {
    int height = 0, width = 0;
};

TEST_F(HorizontalTurnTest, DrawnHeightFollowsTheCosineOfTheAngle) {
    GameObject* tile = GameObject::Create("Tile", root);
    tile->SetLocalScale({2, 2, 1});
    const Color green{0, 1, 0, 1};
    Box("Face", tile, 0, 0, 100, 200, green);
    auto* turn = tile->AddComponent<HorizontalTurn>();

    auto measure = [&] {
        Engine::Get().Draw();
        auto frame = drawer->GetRenderer().ReadPixels();
        Extent e;
        if (!frame) return e;
        for (int y = 0; y < 1240; ++y) e.height += Near(frame->PixelAt(360, y), green) ? 1 : 0;
        for (int x = 0; x < 720; ++x) e.width += Near(frame->PixelAt(x, 620), green) ? 1 : 0;
        return e;
    };
    const struct {
        float degrees;
        int height;
    } cases[] = {{0, 400}, {60, 200}, {-60, 200}, {45, 283}, {80, 69}, {90, 0}, {-90, 0}};
    for (const auto& c : cases) {
        turn->SetAngle(c.degrees);
        const Extent e = measure();
        EXPECT_NEAR(e.height, c.height, 2) << c.degrees;
        if (c.height > 0) {
            EXPECT_NEAR(e.width, 200, 2) << c.degrees;
        }
    }
    // Back at 0 the zoom set before the turn holds; a new one set at 0 is taken up.
    turn->SetAngle(0);
    EXPECT_FLOAT_EQ(tile->LocalScale().y, 2.f);
    tile->SetLocalScale({3, 3, 1});
    turn->SetAngle(60);
    EXPECT_FLOAT_EQ(tile->LocalScale().y, 1.5f);
    EXPECT_FLOAT_EQ(turn->UnturnedScaleY(), 3.f);
}

}  // namespace
}  // namespace eng::ui
