// The battle's banners on the scene's templates: combo labels over united runs (text, life,
// the board's edges, the pool of 20), the hero's attack counter, the four logos and the
// boss caution, each stepped by hand one frame at a time.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "puzzle/effects/CautionMask.h"
#include "puzzle/effects/ComboLabelEffect.h"
#include "puzzle/effects/CountEffect.h"
#include "puzzle/effects/PuzzleEffectManager.h"
#include "puzzle/effects/PuzzleLogoEffect.h"
#include "support/ScreenHarness.h"
#include "support/battle/BoardFixture.h"

namespace Qel::Puzzle {
namespace {

using qeltest::BoardFixture;

// The board's edges as the battle gives them: column 0 minus half a block, column 6 plus.
constexpr float kLeft = 297.f, kRight = 997.f;

class BattleLabelsTest : public ::testing::Test {
protected:
    BattleLabelsTest() : board_(h_) {}

    ComboLabelEffect* NewComboLabel() {
        eng::GameObject* obj = PuzzleEffectManager::Instance()->GetEffect(EffectType::ComboLabel);
        auto* label = obj ? obj->GetComponent<ComboLabelEffect>() : nullptr;
        if (label) label->Initialize(kLeft, kRight);
        return label;
    }
    PuzzleLogoEffect* NewLogo(const char* sprite) {
        eng::GameObject* obj = PuzzleEffectManager::Instance()->GetEffect(EffectType::LogoEffect);
        auto* logo = obj ? obj->GetComponent<PuzzleLogoEffect>() : nullptr;
        if (logo) logo->Initialize(sprite);
        return logo;
    }
    // Process calls until the effect stops drawing (at most limit).
    template <class F>
    static int FramesUntil(F&& done, int limit = 1000) {
        for (int i = 1; i <= limit; ++i)
            if (done(i)) return i;
        return -1;
    }

    qeltest::ScreenHarness h_;
    BoardFixture board_;
};

TEST_F(BattleLabelsTest, AComboLabelReadsItsNumberLivesItsFramesAndStaysOnTheBoard) {
    const struct {
        const char* where;
        float x;
        bool horizontal;
    } cases[] = {{"left edge", 347, true}, {"middle", 647, false}, {"right edge", 947, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ComboLabelEffect* label = NewComboLabel();
        ASSERT_NE(label, nullptr);
        ASSERT_NE(label->LabelWidget(), nullptr);
        // A run of three: rightwards from the block, or upwards.
        const eng::Vec2 min{c.x, 158};
        const eng::Vec2 max = c.horizontal ? eng::Vec2{c.x + 200, 158} : eng::Vec2{c.x, 358};
        label->Begin(eng::Vec2{c.x, 158}, 12, min, max, 9);
        EXPECT_EQ(label->LabelWidget()->Text(), "12 COMBO");
        const float half = label->LabelWidget()->PrintedWidth() / 2;
        ASSERT_GT(half, 50.f) << "wide enough to reach past a border cell";
        if (c.x < 400) {
            EXPECT_FLOAT_EQ(label->X - half, kLeft)
                << "moved right until its left end meets the edge";
        } else if (c.x > 900) {
            EXPECT_FLOAT_EQ(label->X + half, kRight);
        } else {
            EXPECT_FLOAT_EQ(label->X, c.x) << "centred on its block";
        }
        // The highlight covers the run: three cells wide, or one wide and three high.
        EXPECT_EQ(label->backSize.x, c.horizontal ? 300.f : 100.f);
        EXPECT_EQ(label->backSize.y, c.horizontal ? 100.f : 300.f);

        // Delay 9, open 10, stand 30, close 5.
        float openScale = -1;
        float darkest = 1.f, widest = 0.f;
        const int life = FramesUntil([&](int frame) {
            label->Process(0.f);
            label->Draw();
            const eng::Vec3 s = label->LabelWidget()->Owner().LocalScale();
            if (frame == 9 + 10) openScale = s.y;
            // Standing, it reads: in light colours, at its own width.
            if (frame >= 9 + 10 && frame < 9 + 10 + 30) {
                const eng::Color c = label->LabelWidget()->color;
                darkest = std::min({darkest, c.r, c.g, c.b});
                widest = std::max(widest, s.x);
            }
            return !label->IsDraw;
        });
        EXPECT_GE(darkest, 0.7f);
        EXPECT_FLOAT_EQ(widest, 1.f);
        EXPECT_EQ(life, 9 + 10 + 30 + 5);
        EXPECT_FLOAT_EQ(openScale, 1.f);
        EXPECT_FALSE(label->LabelWidget()->Owner().ActiveSelf());
        EXPECT_FALSE(label->BackSprite()->Owner().ActiveSelf());
    }
}

// The battle task with its loading open to the test, on the board fixture's scene.
class LoadedBattle : public qeltest::RecordingBattle {
public:
    using PuzzleMain::_Loading;
    using PuzzleMain::DrawEffects;
    using PuzzleMain::ProcessEffects;
};

TEST_F(BattleLabelsTest, TwentyLabelsShowingLeaveAFurtherRunWithoutOne) {
    LoadedBattle battle;
    battle._Loading();
    ASSERT_EQ(battle.ComboLabels().size(), 20u);
    const PuzzleBlock& block = board_.At(3, 0);
    for (int i = 1; i <= 21; ++i)
        battle.BeginComboEffect(block, i, {block.getX(), block.getY()},
                                {block.getX() + 100, block.getY()}, 9);
    int showing = 0;
    for (const auto& label : battle.ComboLabels()) {
        ASSERT_TRUE(label);
        showing += label->IsDraw ? 1 : 0;
        EXPECT_NE(label->numStr, "21");
    }
    EXPECT_EQ(showing, 20);
    // Once one has closed, the next run takes it.
    for (int i = 0; i < 60; ++i) battle.ProcessEffects();
    battle.BeginComboEffect(block, 22, {block.getX(), block.getY()},
                            {block.getX(), block.getY() + 100}, 0);
    EXPECT_EQ(battle.ComboLabels().front()->numStr, "22");

    // The logos are the templates' clones at the board's centre, four times their art.
    ASSERT_NE(battle.StartLogo(), nullptr);
    EXPECT_EQ(battle.StartLogo()->LogoSprite()->SpriteName(), "logo_start");
    EXPECT_FLOAT_EQ(battle.StartLogo()->ScaleX, 1.5f);
    EXPECT_FLOAT_EQ(battle.ClearLogo()->ScaleX, 1.3f);
    EXPECT_FLOAT_EQ(battle.GameOverLogo()->ScaleOffsetY, 4.f);
}

TEST_F(BattleLabelsTest, TheAttackCounterNeverShowsBelowZeroAndPopsForItsFrames) {
    auto* labelObj = eng::GameObject::Create("Count");
    labelObj->SetLocalScale({2, 2, 1});
    auto* text = labelObj->AddComponent<eng::ui::Label>();
    CountEffect counter(nullptr, text);

    counter.SetNum(-4);
    EXPECT_EQ(text->Text(), "0");
    EXPECT_EQ(counter.GetNum(), 0);
    // The same number again only puts the label back to its own scale.
    labelObj->SetLocalScale({0.5f, 0.5f, 1});
    text->SetText("kept");
    counter.SetNum(0);
    EXPECT_EQ(text->Text(), "kept");
    EXPECT_FLOAT_EQ(labelObj->LocalScale().x, 2.f);

    for (bool usual : {false, true}) {
        SCOPED_TRACE(usual ? "usual" : "not usual");
        counter.SetIsUsual(usual);
        counter.Start(3, 15);
        EXPECT_EQ(text->Text(), "3");
        float peak = 0;
        for (int f = 1; f <= 10; ++f) {
            EXPECT_TRUE(counter.IsDraw()) << f;
            counter.Update(0.f);
            counter.Draw();
            peak = std::max(peak, labelObj->LocalScale().x);
        }
        EXPECT_FLOAT_EQ(peak, 1.5f) << "pops to one and a half times";
        EXPECT_FLOAT_EQ(labelObj->LocalScale().x, 1.f) << "and settles at full size";
        EXPECT_EQ(counter.IsDraw(), usual) << "after 10 frames only a usual counter draws on";
    }
    // Stopped, it draws at nothing until the next start.
    counter.Stop();
    counter.Update(0.f);
    counter.Draw();
    EXPECT_FLOAT_EQ(labelObj->LocalScale().x, 0.f);
}

TEST_F(BattleLabelsTest, ALogoOpensStandsAndClosesOrWaitsForItsOwner) {
    PuzzleLogoEffect* logo = NewLogo("logo_stageclear");
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(logo->LogoSprite(), nullptr);
    EXPECT_GT(logo->LogoSprite()->Width(), 0.f) << "the art's own size";
    logo->ScaleY = logo->ScaleX = 1.3f;
    logo->ScaleOffsetX = logo->ScaleOffsetY = 4.f;

    // Automatic: opens in 15, stands 30, closes in 7.
    logo->Begin(15, true, true);
    EXPECT_FLOAT_EQ(logo->Owner().LocalScale().y, 0.f) << "opens from nothing";
    int opened = FramesUntil([&](int) {
        logo->Process(0);
        return logo->stat == LogoStat::Disp;
    });
    EXPECT_EQ(opened, 15);
    EXPECT_FLOAT_EQ(logo->Owner().LocalScale().y, 1.3f * 4.f);
    const int closed = FramesUntil([&](int) {
        logo->Process(0);
        return logo->IsEndEffect();
    });
    EXPECT_EQ(closed, 30 + 7);
    EXPECT_TRUE(logo->IsStop());
    EXPECT_FALSE(logo->LogoSprite()->Enabled());

    // Not automatic: it stays until the owner lets it close.
    logo->Begin(15, true, false);
    for (int i = 0; i < 300; ++i) logo->Process(0);
    EXPECT_EQ(logo->stat, LogoStat::Disp);
    EXPECT_FALSE(logo->IsEndEffect());
    logo->IsAutoFadeOut = true;
    EXPECT_GT(FramesUntil([&](int) {
                  logo->Process(0);
                  return logo->IsEndEffect();
              }),
              0);
    EXPECT_TRUE(logo->IsStop());

    // Without a fade-out its effect ends with its display time while it stays up.
    logo->Begin(15, false, true);
    const int shown = FramesUntil([&](int) {
        logo->Process(0);
        return logo->IsEndEffect();
    });
    EXPECT_EQ(shown, 15 + 30);
    for (int i = 0; i < 100; ++i) logo->Process(0);
    EXPECT_TRUE(logo->IsDraw);
    EXPECT_TRUE(logo->LogoSprite()->Enabled());
}

class CautionTest : public ::testing::Test {
protected:
    // A caution panel of a 720 x 1240 mask and n strips of 80 x 620.
    CautionPanel* MakePanel(int strips) {
        auto* panelObj = eng::GameObject::Create("CautionPanel");
        auto* panel = panelObj->AddComponent<CautionPanel>();
        auto* mask = eng::GameObject::Create("Mask", panelObj);
        mask->AddComponent<eng::ui::Sprite>()->SetSize(720, 1240);
        panel->Mask = mask;
        for (int i = 0; i < strips; ++i) {
            auto* strip = eng::GameObject::Create("Strip" + std::to_string(i), panelObj);
            strip->AddComponent<eng::ui::Sprite>()->SetSize(80, 620);
            strip->SetLocalPosition({5, 5, 0});
            panel->CautionObjArray.emplace_back(strip);
        }
        return panel;
    }
    qeltest::ScreenHarness h_;
};

TEST_F(CautionTest, StartZeroRunsSevenSecondsBlinksAndIsSkippable) {
    ASSERT_TRUE(h_.BuildScene([] {}));
    CautionPanel* panel = MakePanel(4);
    CautionMask caution(panel);
    EXPECT_TRUE(caution.IsEndCaution()) << "ended before any start";
    EXPECT_FALSE(panel->Owner().ActiveSelf());

    caution.Start(0);
    EXPECT_TRUE(panel->Owner().ActiveSelf());
    // Strips start above the mask on the left and below it on the right.
    EXPECT_EQ(caution.StripPosition(0), (eng::Vec3{-360, 930, 0}));
    EXPECT_EQ(caution.StripPosition(2), (eng::Vec3{360, -930, 0}));
    std::vector<float> alpha;
    float strip0At60 = 0, strip1At60 = 0;
    const int frames = [&] {
        for (int f = 1; f <= 1000; ++f) {
            caution.Update(0);
            caution.Draw();
            alpha.push_back(caution.MaskAlpha());
            if (f == 60) {
                strip0At60 = caution.StripPosition(0).y;
                strip1At60 = caution.StripPosition(1).y;
            }
            if (caution.IsEndCaution()) return f;
        }
        return -1;
    }();
    EXPECT_EQ(frames, 210);
    // The mask peaks at 0.5 every 70 frames: three blinks.
    EXPECT_FLOAT_EQ(alpha[34], 0.5f);
    EXPECT_FLOAT_EQ(alpha[69], 0.f);
    EXPECT_FLOAT_EQ(alpha[104], 0.5f);
    EXPECT_FLOAT_EQ(alpha[174], 0.5f);
    // The second strip of a side starts 60 frames after the first.
    EXPECT_LT(strip0At60, 930.f);
    EXPECT_FLOAT_EQ(strip1At60, 930.f);
    caution.Draw();
    EXPECT_FALSE(panel->Owner().ActiveSelf()) << "hidden once over";

    caution.Start(0);
    for (int i = 0; i < 10; ++i) caution.Update(0);
    caution.Skip();
    EXPECT_TRUE(caution.IsEndCaution());
    caution.Draw();
    EXPECT_FALSE(panel->Owner().ActiveSelf());
}

TEST_F(CautionTest, StripsBeyondTheFourthStandAtTheCentre) {
    ASSERT_TRUE(h_.BuildScene([] {}));
    CautionMask caution(MakePanel(6));
    caution.Start(0);
    for (int f = 0; f < 150; ++f) {
        caution.Update(0);
        caution.Draw();
    }
    EXPECT_EQ(caution.StripCount(), 6);
    for (int i : {4, 5}) EXPECT_EQ(caution.StripPosition(i), (eng::Vec3{0, 0, 0})) << i;
    EXPECT_NE(caution.StripPosition(0).y, 930.f);
}

}  // namespace
}  // namespace Qel::Puzzle
