// The shared small widgets: the star row laid out from its first places, the item picture
// switching between texture and sprite, the item popup and its back key, the label colour
// cycle, and a sprite sheet of no cells.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SharedUiFixture.h"
#include "domain/ItemKindUtility.h"
#include "engine/BoxCollider2D.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "ui/ItemImageView.h"
#include "ui/MonsterStarView.h"
#include "ui/SimpleStatusView.h"
#include "ui/TextColorAnimation.h"
#include "ui/anim/SpriteAnimationClass.h"

namespace qeltest {
namespace {

using Qel::ItemKindID;

// SetData lays the row out within the call, as no frame is stepped here. Each layout must start
// from the stars' first places; otherwise a star shown by an earlier, larger count would keep the
// place it had then.
TEST_F(SharedUiTest, StarRowShowsTheFirstNStarsLaidOutFromTheirFirstPlaces) {
    eng::GameObject* gridObj = eng::GameObject::Create("Stars", root);
    auto* grid = gridObj->AddComponent<eng::ui::Grid>();
    grid->cellWidth = 30.f;
    auto* view = gridObj->AddComponent<Qel::MonsterStarView>();
    view->_grid = grid;
    for (int i = 0; i < Qel::MonsterStarView::STAR_OBJECT_NUM; ++i) {
        eng::GameObject* star = eng::GameObject::Create("Star" + std::to_string(i), gridObj);
        // Each star gets its own x, 500 plus its index, so a star put back in its first place can
        // be told from the others: 503 can only be star 3.
        star->SetLocalPosition({500.f + i, 7.f, 0.f});  // editor places, far from the grid's
        view->_starSprites.emplace_back(star->AddComponent<eng::ui::Sprite>());
    }
    auto activeCount = [&] {
        int n = 0;
        for (auto& s : view->_starSprites) n += s.Get()->Owner().ActiveSelf() ? 1 : 0;
        return n;
    };
    auto positions = [&] {
        std::vector<float> xs;
        for (auto& s : view->_starSprites) xs.push_back(s.Get()->Owner().LocalPosition().x);
        return xs;
    };

    view->SetData(3);
    EXPECT_EQ(activeCount(), 3);
    // The copy holds hidden stars as well as shown ones, so the later comparison covers the whole
    // row.
    const std::vector<float> three = positions();
    EXPECT_FLOAT_EQ(three[3], 503.f);  // hidden stars stay where they were first
    view->SetData(5);
    EXPECT_EQ(activeCount(), 5);
    view->SetData(3);
    // The count of 5 moved stars 3 and 4 into the row. Going back to 3 has to return them to 503
    // and 504, or the two lists differ.
    EXPECT_EQ(positions(), three);  // the same layout whatever came before
    view->SetData(0);
    EXPECT_EQ(activeCount(), 0);
    // With no star shown even star 0 leaves the grid and goes back to its first x.
    EXPECT_FLOAT_EQ(positions()[0], 500.f);

    view->SetActiveGrid(false);
    EXPECT_FALSE(gridObj->ActiveSelf());
    view->SetActiveGrid(true);
    EXPECT_TRUE(gridObj->ActiveSelf());
}

// The kind decides which widget is active, and the two are switched together so that one picture
// never covers the other. Stone uses the sprite and leaves the loader alone; Monster, Deco and
// Hero go to the texture.
TEST_F(SharedUiTest, ItemImageSwitchesBetweenSpriteAndTexture) {
    eng::GameObject* go = eng::GameObject::Create("Item", root);
    auto* view = go->AddComponent<Qel::ItemImageView>();
    view->_itemSprite = eng::GameObject::Create("Sprite", go)->AddComponent<eng::ui::Sprite>();
    view->_itemTexture =
        eng::GameObject::Create("Texture", go)->AddComponent<eng::ui::TextureWidget>();
    std::vector<std::pair<int, int>> asked;
    // The loader notes each request, so an empty list proves that a sprite kind asked for no
    // texture.
    view->SetTextureLoader([&](int kind, int id) -> std::shared_ptr<eng::Texture> {
        asked.emplace_back(kind, id);
        if (id == 404) return nullptr;  // a missing picture
        return std::shared_ptr<eng::Texture>(eng::Texture::Solid(64, 32, eng::Color::White()));
    });
    auto spriteOn = [&] { return view->_itemSprite.Get()->Owner().ActiveSelf(); };
    auto textureOn = [&] { return view->_itemTexture.Get()->Owner().ActiveSelf(); };

    view->LoadImage(static_cast<int>(ItemKindID::Stone), 7002);
    EXPECT_TRUE(spriteOn());
    EXPECT_FALSE(textureOn());
    EXPECT_TRUE(asked.empty());

    view->LoadImage(static_cast<int>(ItemKindID::Monster), 12);
    EXPECT_FALSE(spriteOn());
    EXPECT_TRUE(textureOn());
    ASSERT_NE(view->_itemTexture.Get()->GetTexture(), nullptr);
    // The loader's picture is 64 by 32, so a width of 64 shows that the widget took its size from
    // the texture.
    EXPECT_FLOAT_EQ(view->_itemTexture.Get()->Width(), 64.f);  // pixel-perfect

    view->LoadImage(static_cast<int>(ItemKindID::Deco), 404);
    // The picture of id 12 was showing until now. A failed load has to clear it, or the old
    // picture would stand for the new item.
    EXPECT_EQ(view->_itemTexture.Get()->GetTexture(), nullptr);  // empty, still usable
    EXPECT_TRUE(textureOn());

    // Asynchronous: emptied at once, filled when the loader answers, unless the view is gone.
    std::function<void(std::shared_ptr<eng::Texture>)> pending;
    // This loader only keeps the callback, so the test decides when the answer comes, or whether
    // it comes after the view has gone.
    view->SetAsyncTextureLoader([&](int, int, auto done) { pending = std::move(done); });
    // A plain load comes first so that there is a picture for the asynchronous one to empty.
    view->LoadImage(static_cast<int>(ItemKindID::Hero), 1);
    view->LoadImageAsync(static_cast<int>(ItemKindID::Hero), 2);
    EXPECT_EQ(view->_itemTexture.Get()->GetTexture(), nullptr);
    pending(std::shared_ptr<eng::Texture>(eng::Texture::Solid(8, 8, eng::Color::White())));
    EXPECT_NE(view->_itemTexture.Get()->GetTexture(), nullptr);
    view->LoadImageAsync(static_cast<int>(ItemKindID::Hero), 3);
    eng::Destroy(go);
    h.Step();
    // The callback has outlived its view. Nothing is left to compare, so the check is that the
    // call returns without touching the destroyed widgets.
    pending(std::shared_ptr<eng::Texture>(eng::Texture::Solid(8, 8, eng::Color::White())));

    SUCCEED();
}

// Opening registers a back-key callback and closing has to remove it, whichever way the popup
// closes.
TEST_F(SharedUiTest, StatusPopupClosesByItsButtonAndLeavesNoBackKeyBehind) {
    eng::GameObject* go = eng::GameObject::Create("Status", root);
    auto* view = go->AddComponent<Qel::SimpleStatusView>();
    view->_itemNameLabel = eng::GameObject::Create("Name", go)->AddComponent<eng::ui::Label>();
    view->_itemTextLabel = eng::GameObject::Create("Text", go)->AddComponent<eng::ui::Label>();
    // The popup starts hidden so that SetData is seen to be what activates it.
    go->SetActive(false);
    view->SetData(static_cast<int>(ItemKindID::Stone), 7002);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_TRUE(escape->IsExistCallback());
    view->OnCloseButton();
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FALSE(escape->IsExistCallback());

    // The second opening proves that the callback is registered again after a close, and this time
    // the back key does the closing.
    view->SetData(static_cast<int>(ItemKindID::Stone), 7002);
    h.PressBack();
    h.Step();
    EXPECT_FALSE(go->ActiveSelf());
}

TEST(TextColorAnimation, CyclesThroughTheColoursAndRebuildsForANewCount) {
    EngineHarness h;
    auto* label = eng::GameObject::Create("L")->AddComponent<eng::ui::Label>();
    Qel::TextColorAnimation anim;
    anim.Initialize(label);
    anim.Process(30.f);  // not set yet: nothing happens
    EXPECT_EQ(label->GetColor(), eng::Color::White());

    const eng::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    anim.SetAnimation({red, blue}, 12);
    EXPECT_EQ(anim.AnimationCount(), 2u);
    anim.Process(30.f);
    // One step of twelve takes red only to about 11/12, or 0.917, so the check is a bound and not
    // an exact value.
    EXPECT_GT(label->GetColor().r, 0.9f);
    // These 11 steps and the one above make 12, the whole way from red to blue.
    for (int i = 0; i < 11; ++i) anim.Process(30.f);
    EXPECT_NEAR(label->GetColor().b, 1.f, 1e-5f);  // red to blue over 12 frames
    EXPECT_NEAR(label->GetColor().r, 0.f, 1e-5f);
    for (int i = 0; i < 12; ++i) anim.Process(30.f);
    EXPECT_GT(label->GetColor().r, 0.9f);  // and round again

    anim.SetPause(true);
    const eng::Color held = label->GetColor();
    // Process is still called during a pause, as a caller would each frame; it must leave the
    // colour alone.
    anim.Process(30.f);
    EXPECT_EQ(label->GetColor(), held);
    anim.SetPause(false);

    // A list of another length has to replace the old colours entirely. Twelve steps from red then
    // reach green, the second colour of the new list.
    anim.SetAnimation({red, green, blue}, 12);
    EXPECT_EQ(anim.AnimationCount(), 3u);
    for (int i = 0; i < 12; ++i) anim.Process(30.f);
    EXPECT_NEAR(label->GetColor().g, 1.f, 1e-5f);
}

// A cell count of 0 is passed where the cell size is worked out by division. It has to be taken as
// 1, so the 64-pixel texture gives a cell 64 wide.
TEST(SpriteAnimationClass, ASheetOfNoCellsIsRefusedAndDividesByNothing) {
    EngineHarness h;
    auto* obj = eng::GameObject::Create("Sheet");
    auto* collider = obj->AddComponent<eng::BoxCollider2D>();
    std::shared_ptr<eng::Texture> tex(eng::Texture::Solid(64, 64, eng::Color::White()));
    Qel::SpriteAnimationClass anim(obj, tex, 0, 1, {0, 0}, false, 1, false);
    EXPECT_FLOAT_EQ(collider->Size().x, 64.f);  // one cell, not a division by zero
    anim.Begin();
    // The animation reports its end right after Begin, so a caller waiting for it is not left
    // waiting for cells that do not exist.
    EXPECT_TRUE(anim.IsEndAnimation());
}

}  // namespace
}  // namespace qeltest
