/*
 * Checks how a texture is cut into cells and played on a widget. ChangeTexture sets up the sheet
 * on an AnimationInfo and Step moves it on, by one frame per call when m_bElapsedTime is false and
 * by the given milliseconds otherwise. SpriteAnimationClass wraps such an animation for a game
 * object and is played through engine frames after Begin. Each test creates its harness before any
 * object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "support/EngineHarness.h"
#include "ui/anim/AnimationInfo.h"
#include "ui/anim/SpriteAnimationClass.h"

using Qel::AnimationInfo;

namespace {

// Plain pointers to one object and two of its components; the struct owns none of them.
struct Sheet {
    eng::GameObject* object;
    eng::ui::TextureWidget* widget;
    AnimationInfo* info;
};

Sheet MakeSheet(int w, int h) {
    auto* obj = eng::GameObject::Create("Sheet");
    auto* widget = obj->AddComponent<eng::ui::TextureWidget>();
    widget->SetTexture(
        std::shared_ptr<eng::Texture>(eng::Texture::Solid(w, h, eng::Color::White())));
    auto* info = obj->AddComponent<AnimationInfo>();
    return {obj, widget, info};
}

}  // namespace

TEST(AnimationInfo, CellGeometryFollowsTheSheetAreaAndUvRunsUpwards) {
    qeltest::EngineHarness h;
    Sheet s = MakeSheet(512, 256);
    // The picture area of 500 by 200 in 5 by 2 tiles gives cells of 100 by 100, while UVs are
    // shares of the whole 512 by 256 texture: 100 / 512 = 0.1953125 and 100 / 256 = 0.390625. With
    // v running upwards, the top row starts at 1 - 0.390625 = 0.609375.
    s.info->ChangeTexture(true, false, 1, 10, 1, {500, 200}, {5, 2}, true, s.widget, 0, 0);
    EXPECT_FLOAT_EQ(s.info->imageSize.x, 100.f);
    EXPECT_FLOAT_EQ(s.info->uvSize.x, 0.1953125f);
    EXPECT_FLOAT_EQ(s.info->uvSize.y, 0.390625f);
    EXPECT_FLOAT_EQ(s.info->uvStartPos.y, 0.609375f);
    EXPECT_FLOAT_EQ(s.widget->Width(), 100.f);
    // The widget's own rectangle is top-down: the first cell is at the top.
    EXPECT_FLOAT_EQ(s.widget->uvRect.y, 0.f);
    s.info->m_bElapsedTime = false;
    while (s.info->index < 7) s.info->Step(0.f);
    // Cell 7 of a sheet five cells wide is column 2, row 1: u is 2 * 0.1953125, and v is one cell
    // height below the top row, 0.609375 - 0.390625.
    EXPECT_FLOAT_EQ(s.info->CurrentUv().x, 0.390625f);
    EXPECT_FLOAT_EQ(s.info->CurrentUv().y, 0.21875f);
}

// The direction sets the sign of the x scale and keeps its size, so direction 1 turns -2 into 2
// instead of leaving or flipping whatever was there.
TEST(AnimationInfo, FacingFromTheDirection) {
    qeltest::EngineHarness h;
    Sheet s = MakeSheet(64, 64);
    s.object->SetLocalScale({-2, 2, 1});
    s.info->ChangeTexture(true, true, 1, 4, 2, {64, 64}, {2, 2}, false, s.widget, 0, 0);
    EXPECT_FLOAT_EQ(s.object->LocalScale().x, 2.f);
    s.info->ChangeTexture(true, true, 0, 4, 2, {64, 64}, {2, 2}, false, s.widget, 0, 0);
    EXPECT_FLOAT_EQ(s.object->LocalScale().x, -2.f);
    EXPECT_FLOAT_EQ(s.object->LocalScale().y, 2.f);
}

// Four cells at speed 2 are three segments of two frames, so a round takes six steps, not eight.
// The first and last cells show for one step each within it.
TEST(AnimationInfo, LoopingSheetShowsEachCellForItsSpeedAndRestarts) {
    qeltest::EngineHarness h;
    Sheet s = MakeSheet(64, 64);
    s.info->ChangeTexture(true, true, 1, 4, 2, {64, 64}, {2, 2}, false, s.widget, 0, 0);
    s.info->m_bElapsedTime = false;
    std::vector<int> cells;
    for (int i = 0; i < 12; ++i) {
        s.info->Step(0.f);
        cells.push_back(s.info->index);
    }
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 1, 2, 2, 3, 0, 1, 1, 2, 2, 3}));
    EXPECT_FALSE(s.info->IsEndAnimation());
}

// Two steps lead from cell 0 to cell 2. ActiveFlag set to false asks for the object to be hidden
// at the end, so it must still be active after the first step.
TEST(AnimationInfo, NonLoopingSheetStopsAndHidesItsObjectWhenAsked) {
    qeltest::EngineHarness h;
    Sheet s = MakeSheet(64, 64);
    s.info->ChangeTexture(true, false, 1, 3, 1, {64, 64}, {3, 1}, false, s.widget, 0, 0);
    s.info->ActiveFlag = false;
    s.info->m_bElapsedTime = false;
    s.info->Step(0.f);
    EXPECT_TRUE(s.object->ActiveSelf());
    s.info->Step(0.f);
    EXPECT_EQ(s.info->index, 2);
    EXPECT_TRUE(s.info->IsEndAnimation());
    EXPECT_FALSE(s.object->ActiveSelf());
}

// Three cells at speed 2 need 2 * 2 = 4 frames of 30 ms; rate 2 halves that to two calls. The
// limit of 100 keeps a sheet that fails to end from hanging the test.
TEST(AnimationInfo, SpeedRateShortensEachCellInElapsedTime) {
    qeltest::EngineHarness h;
    for (int rate : {1, 2}) {
        Sheet s = MakeSheet(64, 64);
        s.info->ChangeTexture(true, false, 1, 3, 2, {64, 64}, {3, 1}, false, s.widget, 0, 0);
        s.info->m_iSpeedRate = rate;
        int calls = 0;
        while (!s.info->IsEndAnimation() && calls < 100) {
            s.info->Step(30.f);
            ++calls;
        }
        EXPECT_EQ(calls, 4 / rate) << "rate " << rate;
    }
}

TEST(AnimationInfo, DegenerateSheetsAreRefusedOrClamped) {
    qeltest::EngineHarness h;
    Sheet s = MakeSheet(64, 64);
    // No cells: the animation counts as ended although it is set to loop.
    s.info->ChangeTexture(true, true, 1, 0, 2, {64, 64}, {2, 2}, false, s.widget, 0, 0);
    EXPECT_TRUE(s.info->IsEndAnimation());
    // Zero tiles are raised to one, so the single cell is the whole 64 pixels wide. The steps
    // below check that such a sheet can still be played.
    s.info->ChangeTexture(true, true, 1, 2, 2, {64, 64}, {0, 0}, false, s.widget, 0, 0);
    EXPECT_EQ(s.info->TileX, 1);
    EXPECT_FLOAT_EQ(s.info->imageSize.x, 64.f);
    for (int i = 0; i < 5; ++i) s.info->Step(33.f);

    // No picture: the previous sheet stays.
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<eng::ui::TextureWidget>();
    s.info->ChangeTexture(true, false, 0, 9, 9, {10, 10}, {1, 1}, false, bare, 0, 0);
    EXPECT_EQ(s.info->m_iSpeedRate, 1);
}

TEST(SpriteAnimationClass, HiddenUntilBeginThenPlaysToItsEndEachTime) {
    qeltest::EngineHarness h;
    auto* obj = eng::GameObject::Create("Circle");
    obj->SetLocalPosition({5, 5, 0});
    auto* collider = obj->AddComponent<eng::BoxCollider2D>();
    std::shared_ptr<eng::Texture> tex(eng::Texture::Solid(256, 256, eng::Color::White()));
    // Construction alone hides the object, moves it to the local origin, applies the depth and
    // sizes the collider to one cell, 256 / 4 = 64.
    Qel::SpriteAnimationClass anim(obj, tex, 16, 1, {4, 4}, false, 702, false);
    EXPECT_FALSE(obj->ActiveSelf());
    EXPECT_FLOAT_EQ(obj->LocalPosition().x, 0.f);
    EXPECT_FLOAT_EQ(anim.GetTexture()->Depth(), 702.f);
    EXPECT_FLOAT_EQ(collider->Size().x, 64.f);

    // The second round proves that Begin rewinds an animation that has already ended.
    for (int round = 0; round < 2; ++round) {
        anim.Begin();
        EXPECT_TRUE(obj->ActiveSelf());
        EXPECT_FALSE(anim.IsEndAnimation());
        // The time left over in each engine frame is dropped. If it were carried on, the 450 ms
        // would be used up after 14 frames instead of 15.
        int frames = 0;
        while (!anim.IsEndAnimation() && frames < 100) {
            h.Step(1);
            ++frames;
        }
        // 15 one-frame segments of 30 ms at 33.3 ms per engine frame.
        EXPECT_EQ(frames, 15) << "round " << round;
        EXPECT_EQ(anim.GetAnimation()->index, 15);
    }
    anim.SetDisp(false);
    EXPECT_FALSE(obj->ActiveSelf());
}
