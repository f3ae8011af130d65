/*
 * Draws the advice window with a confirm message on a headless 720 by 1240 renderer, steps the
 * harness 120 times and saves the picture as a PNG to be looked at. The test itself checks just
 * that ReadPixels gave a frame, so a wrong layout still passes.
 */
#include <gtest/gtest.h>
#include "MessageWindowSupport.h"
#include "SharedUiFixture.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SceneDrawer.h"
#include "ui/PuzzleMessage.h"
#include "engine/ui/Texture.h"
namespace Qel {
class ScratchShot : public qeltest::SharedUiTest {};
TEST_F(ScratchShot, Shot) {
    eng::SceneDrawer drawer(eng::Renderer::CreateHeadless(720, 1240));
    RegisterMessageWindowComponents();
    auto* advice = Place("Prefab/UI/AdviceWindow")->GetComponent<PuzzleMessage>();
    advice->Initialize(PuzzleMessage::WindowTypeGame);
    auto* d = eng::GameObject::Create("Owner")->AddComponent<qeltest::WindowDriver>();
    d->window = advice;
    advice->BeginConfirm("<@fd=3>魔王様、</@>この<@c=red>名前</@>にするのですな？ずっと長い文章が続いて行を折り返すかどうかを確かめます。", 0, false, 5.f, false);
    h.Step(120);
    eng::Engine::Get().Draw();
    auto frame = drawer.GetRenderer().ReadPixels();
    ASSERT_TRUE(frame);
    frame->SavePng("/tmp/advice_shot.png");
}
}
