// The scrap burst on its own, as the home's mine uses it: a bare object, the burst's
// template and nothing of the battle.
#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/Layout.h"
#include "engine/ui/Sprite.h"
#include "puzzle/BlockClashEffect.h"
#include "support/EngineHarness.h"

namespace Qel {
namespace {

struct Burst {
    eng::GameObject* obj = nullptr;
    BlockClashEffect* clash = nullptr;

    eng::ui::Sprite* Piece(int i) const {
        eng::GameObject* child = obj->Find(std::to_string(i + 1));
        return child ? child->GetComponent<eng::ui::Sprite>() : nullptr;
    }
    int ShownPieces() const {
        int n = 0;
        for (int i = 0; i < BlockClashEffect::kPieces; ++i)
            if (Piece(i) && Piece(i)->Owner().ActiveSelf()) ++n;
        return n;
    }
};

class BlockClashEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::ComponentRegistry::Register<BlockClashEffect>("BlockClashEffect");
        ASSERT_TRUE(harness_.BuildScene([this] {
            auto* parent = eng::GameObject::Create("Parent");
            burst_.obj = eng::Instantiate(BlockClashEffect::kTemplate, parent);
        }));
        ASSERT_NE(burst_.obj, nullptr);
        burst_.clash = burst_.obj->GetComponent<BlockClashEffect>();
        ASSERT_NE(burst_.clash, nullptr);
        burst_.clash->Initialize();
    }
    void Run(int calls) {
        for (int i = 0; i < calls; ++i) {
            burst_.clash->Process(33.f);
            burst_.clash->Draw();
        }
    }

    qeltest::EngineHarness harness_;
    Burst burst_;
};

TEST_F(BlockClashEffectTest, RunsFiveOpaqueAndFiveFadingFramesThenHidesItsPieces) {
    BlockClashEffect& clash = *burst_.clash;
    EXPECT_FALSE(clash.IsUse());
    EXPECT_EQ(burst_.ShownPieces(), 0);
    clash.SetBlockPos(3, 2);
    clash.Begin(100.f, 50.f);
    EXPECT_TRUE(clash.IsUse());
    EXPECT_EQ(burst_.ShownPieces(), 6);
    Run(5);
    EXPECT_FLOAT_EQ(burst_.Piece(0)->Alpha(), 1.f);
    Run(3);
    EXPECT_NEAR(burst_.Piece(0)->Alpha(), 0.4f, 1e-5f);
    Run(1);
    EXPECT_TRUE(clash.IsUse());
    Run(1);
    EXPECT_FALSE(clash.IsUse());
    EXPECT_EQ(burst_.ShownPieces(), 0);
    EXPECT_EQ(clash.GetBlockPos().x, 3);
    EXPECT_EQ(clash.GetBlockPos().y, 2);
}

TEST_F(BlockClashEffectTest, OddPiecesRiseOneFrameLongerAndDriftTwoFramesLonger) {
    BlockClashEffect& clash = *burst_.clash;
    clash.Begin(0.f, 0.f);
    // After 5 frames piece 0 (even) is at its top; piece 1 (odd) is one frame short of it.
    Run(5);
    const eng::Vec3 p0 = burst_.Piece(0)->Owner().LocalPosition();
    const eng::Vec3 p1 = burst_.Piece(1)->Owner().LocalPosition();
    EXPECT_FLOAT_EQ(p0.y, -20.f + 300.f);
    EXPECT_LT(p1.y, -20.f + 195.f);
    Run(1);
    EXPECT_FLOAT_EQ(burst_.Piece(1)->Owner().LocalPosition().y, -20.f + 195.f);
    // Drift and spin are linear over 11 frames for even pieces and 13 for odd ones: at
    // frame 6, 6/11 and 6/13 of the way.
    EXPECT_NEAR(burst_.Piece(2)->Owner().LocalPosition().x, -20.f - 225.f * 6.f / 11.f, 1e-3f);
    EXPECT_NEAR(burst_.Piece(3)->Owner().LocalPosition().x, -30.f + 85.f * 6.f / 13.f, 1e-3f);
    EXPECT_NEAR(burst_.Piece(3)->Owner().LocalRotation(), -1.5f * 6.f / 13.f, 1e-4f);
}

TEST_F(BlockClashEffectTest, ANewBurstReplacesARunningOneAtOnce) {
    BlockClashEffect& clash = *burst_.clash;
    clash.Begin(0.f, 0.f);
    Run(8);
    clash.Begin(200.f, 0.f);
    clash.Draw();
    EXPECT_FLOAT_EQ(burst_.Piece(0)->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(burst_.Piece(0)->Owner().LocalPosition().x, 200.f - 30.f);
    Run(9);
    EXPECT_TRUE(clash.IsUse());
    Run(1);
    EXPECT_FALSE(clash.IsUse());
    // Ending by hand stops a playing burst; an ended one stays ended.
    clash.Begin(0.f, 0.f);
    clash.EffectEnd();
    EXPECT_FALSE(clash.IsUse());
    EXPECT_EQ(burst_.ShownPieces(), 0);
}

}  // namespace
}  // namespace Qel
