/*
 * Steps a small UI scene frame by frame and checks what tweens, clips, state graphs, sprite
 * sheets, particles and labels show after a known number of frames. The expected values rest on 30
 * steps to a second, so 15 steps are half a second. Clips are built in code or parsed from JSON,
 * handed to a ClipPlayer and played on objects found by path below it. A StateGraph sits beside a
 * ClipPlayer on the same object and moves between states that name its clips. Step counts are
 * often chosen just before or just past an event, so changing a duration means working them out
 * again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiTestScene.h"
#include "engine/Time.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Tweens.h"

namespace eng::ui {
namespace {

using Animation = UiTestScene;

TEST_F(Animation, TweenComponentsFollowTheFrameClock) {
    GameObject* go = GameObject::Create("Moving", root);
    auto* move = go->AddComponent<TweenPosition>();
    move->from = {0, 0, 0};
    move->to = {300, 0, 0};
    move->clock.duration = 1.f;
    move->clock.curve = TweenCurve::EaseOut;
    int finished = 0;
    move->onFinished.Add([&] { ++finished; });
    Engine::Get().Step(15);
    // Halfway through, the ease-out curve has covered 1 - (1 - 0.5)² = 0.75 of the way, which is
    // 225 of 300; a linear tween would be at 150.
    EXPECT_NEAR(go->LocalPosition().x, 225.f, 0.5f);
    // Makes 35 steps in total, past the one-second end: the position must stop exactly at the
    // target, the callback run once and the tween switch itself off.
    Engine::Get().Step(20);
    EXPECT_FLOAT_EQ(go->LocalPosition().x, 300.f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(move->Enabled());
    // Runs the finished tween back from 300 to 0 over the same second.
    move->PlayReverse();
    Engine::Get().Step(30);
    EXPECT_NEAR(go->LocalPosition().x, 0.f, 0.5f);

    auto* alpha = GameObject::Create("Fading", root)->AddComponent<Sprite>();
    auto* fade = alpha->Owner().AddComponent<TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->clock.style = TweenStyle::PingPong;
    // At 1.5 s the expected 0.5 fits a fade to 0 in one second and half of the way back up.
    Engine::Get().Step(45);
    EXPECT_NEAR(alpha->color.a, 0.5f, 0.01f);
}

TEST_F(Animation, ClipEventsFireOnceAtTheirTime) {
    GameObject* go = GameObject::Create("Animated", root);
    GameObject* child = GameObject::Create("Star", go);
    auto* player = go->AddComponent<ClipPlayer>();
    std::vector<AnimationClip> clips;
    auto err = ParseClips(nlohmann::json::parse(R"({"clips": [{"name": "Pop", "tracks": [
        {"path": "Star", "property": "position", "keys": [[0, 0, 0], [1, 100, 50]]},
        {"path": "Star", "property": "active", "keys": [[0, 0], [0.5, 1]]}],
        "events": [{"time": 0.5, "method": "Half"}, {"time": 1.0, "method": "End"}]}]})"),
                          clips);
    ASSERT_FALSE(err) << *err;
    player->AddClip(clips[0]);
    std::vector<std::pair<std::string, int>> fired;
    player->methods["Half"] = [&] { fired.emplace_back("Half", eng::Time::FrameCount()); };
    player->methods["End"] = [&] { fired.emplace_back("End", eng::Time::FrameCount()); };
    // The JSON gives no length, so it comes from the content: the last key and the last event are
    // both at 1 s.
    EXPECT_FLOAT_EQ(player->ClipLength("Pop"), 1.f);
    ASSERT_TRUE(player->Play("Pop"));
    int start = eng::Time::FrameCount();
    // Play applies the keys at time 0 at once, before any step, so the star is hidden already.
    EXPECT_FALSE(child->ActiveSelf());
    Engine::Get().Step(15);
    ASSERT_EQ(fired.size(), 1u);
    // Step 15 lands exactly on 0.5 s, and the event as well as the "active" key at that time take
    // effect in that frame.
    EXPECT_EQ(fired[0].second - start, 15);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_NEAR(child->LocalPosition().x, 50.f, 0.5f);
    // Reaches 45 steps, beyond the clip's 30, so the end event fires and the player stops by
    // itself.
    Engine::Get().Step(30);
    EXPECT_EQ(fired.size(), 2u) << "each event once";
    EXPECT_FALSE(player->IsPlaying());
    // Speed 0 pauses; rewinding puts the keys back at time 0.
    player->Play("Pop");
    player->speed = 0;
    Engine::Get().Step(20);
    EXPECT_FLOAT_EQ(player->Time(), 0.f);
    player->speed = 1;
    // Six steps carry the star to about x = 20, which gives Rewind something to undo; it writes
    // the first keys without waiting for a step.
    Engine::Get().Step(6);
    player->Rewind();
    EXPECT_FLOAT_EQ(child->LocalPosition().x, 0.f);
    EXPECT_FALSE(player->Play("Missing"));
    std::vector<AnimationClip> bad;
    // A returned value is an error text, so true means the clip was refused, here for a property
    // that tracks do not know. The list may also be given bare, without the "clips" object around
    // it.
    EXPECT_TRUE(
        ParseClips(nlohmann::json::parse(
                       R"([{"name": "X", "tracks": [{"property": "wobble", "keys": [[0, 1]]}]}])"),
                   bad));
}

TEST_F(Animation, ClipEventsCarryTheirOptionalIntegerArgument) {
    GameObject* go = GameObject::Create("CutIn", root);
    auto* player = go->AddComponent<ClipPlayer>();
    // Nothing registers this component with the player: it is reached because it sits on the same
    // object and implements ClipEventReceiver. It gets the events alongside the handlers stored by
    // name.
    struct Receiver : Component, ClipEventReceiver {
        std::vector<std::pair<std::string, std::optional<int>>> got;
        void OnClipEvent(const std::string& m, std::optional<int> arg) override {
            got.emplace_back(m, arg);
        }
    };
    auto* receiver = go->AddComponent<Receiver>();
    std::vector<AnimationClip> clips;
    auto err = ParseClips(nlohmann::json::parse(R"({"clips": [{"name": "Attack", "length": 1,
        "events": [{"time": 0.5, "method": "ChangeAnim", "arg": 3},
                   {"time": 0.5, "method": "Hide"},
                   {"time": 1.0, "method": "ChangeAnim"}]}]})"),
                          clips);
    ASSERT_FALSE(err) << *err;
    player->AddClip(clips[0]);
    std::vector<std::pair<int, int>> anims;  // argument, frames since the start
    int hidden = 0;
    player->intMethods["ChangeAnim"] = [&](int a) {
        anims.emplace_back(a, eng::Time::FrameCount());
    };
    player->methods["Hide"] = [&] { ++hidden; };
    player->Play("Attack");
    int start = eng::Time::FrameCount();
    // Stops one frame short of 0.5 s to show that nothing fires early; the next step reaches both
    // events placed there.
    Engine::Get().Step(14);
    EXPECT_TRUE(anims.empty());
    Engine::Get().Step(1);
    ASSERT_EQ(anims.size(), 1u);
    EXPECT_EQ(anims[0], std::make_pair(3, start + 15));
    EXPECT_EQ(hidden, 1) << "an event without an argument still calls its method";
    Engine::Get().Step(30);
    ASSERT_EQ(anims.size(), 2u) << "each once";
    EXPECT_EQ(anims[1].first, 0) << "no argument reaches an integer handler as 0";
    // The receiver gets the three events in clip order and can tell a missing argument from 0,
    // which an integer handler cannot.
    ASSERT_EQ(receiver->got.size(), 3u);
    EXPECT_EQ(receiver->got[0].second, std::optional<int>(3));
    EXPECT_EQ(receiver->got[1].second, std::nullopt);

    std::vector<AnimationClip> bad;
    EXPECT_TRUE(ParseClips(
        nlohmann::json::parse(R"([{"name": "X", "events": [{"method": "M", "arg": "two"}]}])"),
        bad));
}

TEST_F(Animation, AClipPlayedWhenEnabledRestartsEachTimeItsObjectIsShown) {
    GameObject* go = GameObject::Create("Banner", root);
    auto* player = go->AddComponent<ClipPlayer>();
    AnimationClip clip;
    clip.name = "Show";
    clip.length = 2.f;
    clip.tracks.push_back({"", "alpha", {{0.f, {0.f}}, {2.f, {1.f}}}});
    player->AddClip(clip);
    // Adding the component has already enabled it, so the name set here is first used at the next
    // activation, which is why the object is switched off and on below.
    player->playOnEnable = "Show";
    EXPECT_FALSE(player->IsPlaying()) << "set after the object was shown";
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(player->IsPlaying("Show"));
    Engine::Get().Step(15);
    EXPECT_NEAR(player->Time(), 0.5f, 0.01f);
    // Hiding stops the clip but leaves its time at 0.5 s; it is the next showing that sets it back
    // to 0.
    go->SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    Engine::Get().Step(15);
    EXPECT_NEAR(player->Time(), 0.5f, 0.01f) << "nothing plays while hidden";
    go->SetActive(true);
    EXPECT_TRUE(player->IsPlaying("Show"));
    EXPECT_FLOAT_EQ(player->Time(), 0.f) << "from its start again";
}

// A card grouped under a panel fades as a whole: the clip's alpha reaches the panel.
TEST_F(Animation, AnAlphaTrackOnAPanelObjectSetsThePanelsAlpha) {
    GameObject* go = GameObject::Create("Card", root);
    auto* panel = go->AddComponent<Panel>();
    panel->alpha = 0.f;
    auto* player = GameObject::Create("Holder", root)->AddComponent<ClipPlayer>();
    // The track finds its target by the path "Card" below the player's object, so the card has to
    // be moved under the holder before the clip plays.
    go->SetParent(&player->Owner());
    AnimationClip clip;
    clip.name = "Fade";
    clip.length = 1.f;
    clip.tracks.push_back({"Card", "alpha", {{0.f, {0.f}}, {1.f, {1.f}}}});
    player->AddClip(clip);
    ASSERT_TRUE(player->Play("Fade"));
    Engine::Get().Step(15);
    EXPECT_NEAR(panel->Alpha(), 0.5f, 0.05f);
    // At 35 steps the clip is over, and the panel must keep the last key's value.
    Engine::Get().Step(20);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.f);
}

TEST_F(Animation, StateGraphFollowsTriggersBoolAndClipEnds) {
    GameObject* go = GameObject::Create("Hero", root);
    auto* player = go->AddComponent<ClipPlayer>();
    player->AddClip({"Idle", 1.f, true, {}, {}});
    player->AddClip({"Attack", 0.5f, false, {}, {}});
    player->AddClip({"Down", 1.f, false, {}, {}});
    auto* graph = go->AddComponent<StateGraph>();
    graph->states = {{"Idle", "Idle"}, {"Attack", "Attack"}, {"Down", "Down"}};
    // Each row reads: from, to, trigger, wanted bool, and whether to wait for the clip's end. So
    // Idle leaves on "attack", Attack goes back when its clip is over, and "*" leads to Down from
    // another state once the bool is true.
    graph->transitions = {{"Idle", "Attack", "attack", std::nullopt, false},
                          {"Attack", "Idle", "", std::nullopt, true},
                          {"*", "Down", "", true, false}};
    // The first step puts the graph into its starting state, the first one listed.
    Engine::Get().Step();
    EXPECT_EQ(graph->CurrentState(), "Idle");
    graph->SetTrigger("attack");
    Engine::Get().Step();
    EXPECT_EQ(graph->CurrentState(), "Attack");
    // Jumps to 0.25 s of the 0.5 s clip. The rest takes about 8 steps, so 10 are enough; without
    // the jump it would need 15.
    graph->ForceNormalizedTime(0.5f);
    EXPECT_NEAR(graph->NormalizedTime(), 0.5f, 1e-4f);
    Engine::Get().Step(10);
    EXPECT_EQ(graph->CurrentState(), "Idle") << "back when the attack clip ended";
    graph->SetBool(true);
    Engine::Get().Step();
    EXPECT_EQ(graph->CurrentState(), "Down");
}

TEST_F(Animation, StateGraphHoldsTriggersUntilUsedOrResetAndEndsByTheBool) {
    GameObject* go = GameObject::Create("Flourish", root);
    auto* player = go->AddComponent<ClipPlayer>();
    player->AddClip({"Wait", 1.f, true, {}, {}});
    player->AddClip({"Open", 0.2f, false, {}, {}});
    player->AddClip({"Big", 1.f, true, {}, {}});
    auto* graph = go->AddComponent<StateGraph>();
    // Keeps a trigger that no transition could use, so that it is still there in later frames.
    graph->holdTriggers = true;
    graph->states = {{"Wait", "Wait"}, {"Open", "Open"}, {"Big", "Big"}};
    // Both ways out of Open wait for the clip's end, and the second has no other condition. With
    // the bool true both would fit, so the row to Big has to stand first to be taken.
    graph->transitions = {{"Wait", "Open", "open", std::nullopt, false},
                          {"Open", "Big", "", true, true},
                          {"Open", "Wait", "", std::nullopt, true}};
    Engine::Get().Step();
    graph->SetTrigger("open");
    graph->ResetTrigger("open");
    Engine::Get().Step();
    EXPECT_EQ(graph->CurrentState(), "Wait") << "a reset trigger is gone";
    graph->SetTrigger("open");
    Engine::Get().Step();
    ASSERT_EQ(graph->CurrentState(), "Open");
    // Set where no transition takes it, it waits for the state that does.
    graph->SetTrigger("open");
    // Three steps are 0.1 s of the 0.2 s clip: the graph is still in Open, where nothing uses the
    // trigger.
    Engine::Get().Step(3);
    EXPECT_TRUE(graph->HasTrigger("open"));
    // Stops in the very frame Wait is entered, before the held trigger can lead on to Open. The
    // limit of 10 keeps a graph that never gets there from looping forever.
    for (int i = 0; i < 10 && graph->CurrentState() != "Wait"; ++i) Engine::Get().Step();
    ASSERT_EQ(graph->CurrentState(), "Wait");
    Engine::Get().Step();
    EXPECT_EQ(graph->CurrentState(), "Open");
    EXPECT_FALSE(graph->HasTrigger("open"));
    // The bool alone does not cut the clip short; at its end it picks the way out.
    graph->SetBool(true);
    Engine::Get().Step(2);
    EXPECT_EQ(graph->CurrentState(), "Open");
    // Eight steps since Open was entered, past the six its clip lasts.
    Engine::Get().Step(6);
    EXPECT_EQ(graph->CurrentState(), "Big");
    graph->SetTrigger("open");
    graph->ResetTriggers();
    EXPECT_FALSE(graph->HasTrigger("open"));
}

TEST_F(Animation, SpriteSheetStepsCellsAndHidesAtTheEnd) {
    GameObject* go = GameObject::Create("Sheet", root);
    auto* tex = go->AddComponent<TextureWidget>();
    // At 256 by 128 the picture holds exactly 4 by 2 cells of 64, so one cell is 0.25 wide and 0.5
    // high in texture coordinates.
    tex->SetTexture(std::shared_ptr<Texture>(Texture::Solid(256, 128, Color::White())));
    auto* sheet = go->AddComponent<SpriteSheet>();
    sheet->cellWidth = 64;
    sheet->cellHeight = 64;
    sheet->columns = 4;
    sheet->rows = 2;
    sheet->frameCount = 6;
    sheet->startCell = 1;
    sheet->framesPerSecond = 10;
    sheet->loop = false;
    sheet->hideAtEnd = true;
    // Frame 0 shows startCell, here cell 1, so the rectangle begins at 0.25.
    Engine::Get().Step(1);
    EXPECT_EQ(tex->uvRect, (RectF{0.25f, 0, 0.25f, 0.5f}));
    Engine::Get().Step(9);  // 10 frames = 1/3 s: frame 3, cell 4 (second row)
    EXPECT_EQ(sheet->CurrentFrame(), 3);
    EXPECT_EQ(tex->uvRect, (RectF{0, 0.5f, 0.25f, 0.5f}));
    // Twenty steps are 0.67 s, more than the 0.6 s that six frames take at 10 per second.
    Engine::Get().Step(10);
    EXPECT_TRUE(sheet->IsFinished());
    EXPECT_FALSE(tex->Enabled());
    sheet->mirror = true;
    // Restart sets the rectangle at once, without a step; mirroring shows as a negative width.
    sheet->Restart();
    EXPECT_LT(tex->uvRect.w, 0.f);
}

TEST_F(Animation, ParticlesBurstAndDie) {
    auto* emitter = GameObject::Create("Sparkle", root)->AddComponent<ParticleEmitter>();
    emitter->lifetime = 0.5f;
    emitter->Burst(20);
    EXPECT_EQ(emitter->LiveCount(), 20);
    MeshList meshes;
    // The whole burst goes into a single mesh, with one quad per live particle.
    emitter->Fill(meshes);
    ASSERT_EQ(meshes.Size(), 1u);
    EXPECT_EQ(meshes[0].quads.size(), 20u);
    // Sixteen steps are 0.53 s, just past the lifetime of 0.5 s.
    Engine::Get().Step(16);
    EXPECT_EQ(emitter->LiveCount(), 0);
}

TEST_F(Animation, LabelMeasuresAndWrapsWithTheRealFont) {
    auto* label = GameObject::Create("Text", root)->AddComponent<Label>();
    label->SetFontSize(30);
    label->SetText("あいうえおかきくけこ");
    // Ten full-width characters at size 30 come to about 300; the tolerance leaves room for the
    // font's own advances.
    EXPECT_NEAR(label->PrintedWidth(), 300.f, 10.f);
    // Five characters take 150 and a sixth would make 180, so the text breaks after the fifth.
    label->SetMaxWidth(160);
    EXPECT_EQ(label->PrintedLines(), (std::vector<std::string>{"あいうえお", "かきくけこ"}));
    // Taken before spacing is set, as half the height of two lines. Two lines have one gap between
    // them, so spacing 6 adds 6, not 12.
    float oneLine = label->PrintedHeight() / 2;
    label->SetLineSpacing(6);
    EXPECT_NEAR(label->PrintedHeight(), oneLine * 2 + 6, 0.01f);
    label->SetMaxWidth(0);
    // Colour codes are not printed and must add no width: the text measures the same as a plain
    // "ab".
    label->SetText("[ff0000]ab[-]");
    float coded = label->PrintedWidth();
    label->SetText("ab");
    EXPECT_FLOAT_EQ(coded, label->PrintedWidth());
    EXPECT_EQ(label->Width(), std::ceil(coded));
}

}  // namespace
}  // namespace eng::ui
