// The fever on its own: the gauge's gains, the clock through its start and end animations,
// the pause hold, the gauge maxima of later fevers and the damage count-up, on a small fever
// view whose animations have short clips.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "domain/DecoEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "puzzle/ui/PuzzleFeverController.h"
#include "puzzle/ui/PuzzleFeverManager.h"
#include "puzzle/ui/PuzzleFeverViews.h"
#include "support/ScreenHarness.h"

namespace Qel::Puzzle {
namespace {

// Builds a small fever view from layout text and follows one fever from filling gauge to end
// animation. SetUp instantiates the text, gives the start and end objects short clips and hands
// the manager callbacks that write into log, so tests can compare the order of events as a list.
// Gains enter through the manager, the gauge starts the fever when it is full, and the controller
// runs the clock while the harness steps frames. The start and end objects wait inactive, so their
// clips begin only when the fever switches them on.
constexpr const char* kFeverLayout = R"({"objects": [
  {"name": "Fever", "components": [
    {"type": "PuzzleFeverManager", "_feverController": {"ref": "."}},
    {"type": "PuzzleFeverController", "_feverAnimationView": {"ref": "./Animation"},
     "_feverInfoView": {"ref": "./Info"}}],
   "children": [
    {"name": "Info", "components": [{"type": "PuzzleFeverInfoView", "_feverGauge": {"ref": "./Gauge"}}],
     "children": [
      {"name": "Gauge", "components": [{"type": "PuzzleFeverGauge", "_gaugeSlider": {"ref": "./Bar"},
        "_gaugeMaxInfoGroupObject": {"ref": "./Max"}}],
       "children": [
        {"name": "Bar", "components": [{"type": "ProgressBar", "value": 0}]},
        {"name": "Max", "active": false}]}]},
    {"name": "Animation", "components": [{"type": "PuzzleFeverAnimationView",
      "_feverStartAnimation": {"ref": "./Start"}, "_feverEndAnimation": {"ref": "./End"},
      "_feverAnimation": {"ref": "./Banner"}, "_feverTextAnimation": {"ref": "./Text"},
      "_damageValue": {"ref": "./End/Damage"}}],
     "children": [
      {"name": "Start", "active": false, "components": [{"type": "ClipPlayer"}]},
      {"name": "Banner", "active": false},
      {"name": "Text", "active": false},
      {"name": "End", "active": false, "components": [{"type": "ClipPlayer"}],
       "children": [
        {"name": "Damage", "components": [{"type": "PuzzleFeverDamageValue",
          "_feverDamageValueLabel": {"ref": "./Label"}}],
         "children": [{"name": "Label", "active": false, "components": [{"type": "Label", "text": ""}]}]}]}]}]}]})";

// At 30 frames a second the start clip lasts one second and the end clip half a second; the step
// counts in the tests are built from these two.
constexpr int kStartFrames = 30;
constexpr int kEndFrames = 15;

// UpdateDecos accepts a vector of this local type, so it has to be a template; the members it
// reads must keep their names here. Status 1 sets a decoration and 0 takes it off again.
struct DecoAnswer {
    int32_t decoId = 0;
    int32_t status = 0;
    std::optional<std::string> createdAt;
};

class Fever : public ::testing::Test {
protected:
    void SetUp() override {
        auto result = eng::Layouts::InstantiateText(kFeverLayout, "fever");
        // Fatal before roots is indexed, since a layout that failed to load may have no root.
        ASSERT_TRUE(result.ok()) << result.error;
        root = result.roots[0];
        AddClip("Animation/Start", "Start", kStartFrames);
        AddClip("Animation/End", "End", kEndFrames);
        manager = root->GetComponent<PuzzleFeverManager>();
        controller = root->GetComponent<PuzzleFeverController>();
        gauge = controller->Gauge();
        ASSERT_NE(gauge, nullptr);
        manager->Initialize({
            .feverStart = [this] { log.push_back("start"); },
            .feverEndBegin =
                [this] {
                    log.push_back("end begins");
                    // The total is handed over while the end is beginning, so a test must set
                    // totalDamage before the fever runs out.
                    manager->SetTotalDamage(totalDamage);
                },
            .feverEnd = [this] { log.push_back("end"); },
            .gamePause = [this](bool hold) { log.push_back(hold ? "hold" : "release"); },
        });
    }

    void AddClip(const std::string& path, const std::string& name, int frames) {
        eng::GameObject* obj = Find(path);
        auto* player = obj->GetComponent<eng::ui::ClipPlayer>();
        eng::ui::AnimationClip clip;
        clip.name = name;
        // Length in seconds from frames: 15 / 30 = 0.5. The single alpha track from 0 to 1 spans
        // the whole clip.
        clip.length = static_cast<float>(frames) / 30.f;
        clip.tracks.push_back({"", "alpha", {{0.f, {0.f}}, {clip.length, {1.f}}}});
        player->AddClip(clip);
        // The object is still inactive at this point; the clip starts by itself when the fever
        // activates it.
        player->playOnEnable = name;
    }

    eng::GameObject* Find(const std::string& path) const { return root->Find(path); }

    // Fills the gauge and steps until the start animation is over.
    void StartAndRun() {
        manager->SetGaugeMax();
        // Three frames more than the clip, so that the switch from the start animation to the
        // running clock is surely over.
        h.Step(kStartFrames + 3);
        ASSERT_TRUE(controller->IsFeverRunning());
    }
    // Steps until the fever has ended.
    int RunToEnd() {
        int frames = 0;
        // Waits for the count to leave 0, so it works only for a first fever; with a count above 0
        // it returns at once. The limit of 1000 keeps a fever that never ends from hanging the
        // test, and a whole one takes about 30 + 450 + 15 = 495 frames.
        while (controller->FeverCount() == 0 && frames < 1000) {
            h.Step();
            ++frames;
        }
        return frames;
    }
    void Gain(int combo) { manager->AddGaugeValue(combo); }

    qeltest::ScreenHarness h;
    eng::GameObject* root = nullptr;
    PuzzleFeverManager* manager = nullptr;
    PuzzleFeverController* controller = nullptr;
    PuzzleFeverGauge* gauge = nullptr;
    std::vector<std::string> log;
    int totalDamage = 0;
};

TEST_F(Fever, ComboBandsFillTheGaugeAndTheSetDecorationAddsItsShare) {
    struct Case {
        int combo, gain;
    };
    // The bands are 1 to 3, 4 to 6, 7 to 9, and 10 upwards, tested at their edges; zero and a
    // negative combo add nothing.
    const Case cases[] = {{0, 0}, {1, 1}, {3, 1},   {4, 3},   {6, 3},
                          {7, 5}, {9, 5}, {10, 10}, {25, 10}, {-1, 0}};
    for (const Case& c : cases) {
        gauge->SetGaugeValue(0);
        Gain(c.combo);
        EXPECT_EQ(gauge->GetGaugeValue(), c.gain) << "combo " << c.combo;
        EXPECT_EQ(PuzzleFeverManager::GetAddGaugeValue(c.combo), c.gain) << c.combo;
    }
    EXPECT_FLOAT_EQ(gauge->GetGaugeRate(), 10.f / 50.f);

    // Deco 7 of the sample table carries a fever share of 10 %: 10 + 1, 3 + 0.3 rounded down.
    auto& global = Domain::Core::GlobalData::Instance();
    // The global data may hold a decoration entity already, and then that one is used.
    if (!global.DecoEntity()) global.SetDecoEntity(std::make_unique<Domain::Deco::DecoEntity>());
    auto* decos = global.DecoEntity();
    decos->UpdateDecos(std::vector<DecoAnswer>{{7, 1, "2020/01/01 00:00:00"}});
    gauge->SetGaugeValue(0);
    Gain(10);
    EXPECT_EQ(gauge->GetGaugeValue(), 11);
    Gain(4);
    EXPECT_EQ(gauge->GetGaugeValue(), 14);
    // Taken off again because GlobalData outlives this test, and the share would raise the gains
    // in later ones.
    decos->UpdateDecos(std::vector<DecoAnswer>{{7, 0, "2020/01/01 00:00:00"}});
}

TEST_F(Fever, AGainPastTheMaximumClampsAndStartsOneFeverAndLaterGainsAreDropped) {
    manager->SetFeverLock(true);
    Gain(25);
    EXPECT_EQ(gauge->GetGaugeValue(), 0) << "the tutorial's lock drops gains";
    manager->SetFeverLock(false);
    // Four gains of 10 make 40 of 50 and start nothing. The next combo of 25 adds its 10 and
    // reaches the maximum, which starts the fever.
    for (int i = 0; i < 4; ++i) Gain(10);
    EXPECT_FALSE(manager->IsFever());
    Gain(25);
    EXPECT_EQ(gauge->GetGaugeValue(), 50);
    EXPECT_TRUE(gauge->IsGaugeMax());
    EXPECT_TRUE(manager->IsFever());
    EXPECT_TRUE(Find("Info/Gauge/Max")->ActiveSelf());
    Gain(25);
    // Neither another gain nor an update of the full gauge may start a second fever; the log must
    // still hold a single start.
    gauge->UpdateGauge();
    EXPECT_EQ(log, (std::vector<std::string>{"start"})) << "one fever only";
    EXPECT_TRUE(Find("Animation/Start")->ActiveSelf());
    EXPECT_TRUE(Find("Animation/Banner")->ActiveSelf());
    EXPECT_TRUE(Find("Animation/Text")->ActiveSelf());
}

TEST_F(Fever, TheClockSkipsTheStartAnimationStopsForThePauseAndRunsFifteenSeconds) {
    manager->SetGaugeMax();
    h.Step(kStartFrames / 2);
    EXPECT_EQ(controller->FeverTime(), 0.f) << "the start animation's time does not count";
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // Two frames past the end of the clip. The release is logged only now, when the start
    // animation is over.
    h.Step(kStartFrames / 2 + 2);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "release"}));
    h.Step(60);
    const float time = controller->FeverTime();
    EXPECT_NEAR(time, 2.f, 0.1f);
    // The gauge shows the time left: after about 2 s it stands near 13 / 15 = 0.87.
    EXPECT_NEAR(gauge->GetGaugeRate(), (15.f - time) / 15.f, 1e-4f) << "the gauge drains";

    // The pause panel holds the clock and the gauge where they stood.
    manager->SetFeverTimeStop(true);
    const float rate = gauge->GetGaugeRate();
    h.Step(90);
    // Exact equality, since a held clock must not move at all in these 90 frames.
    EXPECT_EQ(controller->FeverTime(), time);
    EXPECT_EQ(gauge->GetGaugeRate(), rate);
    EXPECT_TRUE(manager->IsFever());
    manager->SetFeverTimeStop(false);

    totalDamage = 1234;
    const int frames = RunToEnd();
    // 13 s of fever left, then the end animation.
    EXPECT_NEAR(frames, 13 * 30 + kEndFrames, 3);
    // The order matters to the battle: the end begins first and takes the damage total, then the
    // game is held, and the last entry comes after the end animation.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "release", "end begins", "hold", "end"}));
    EXPECT_FALSE(manager->IsFever());
    EXPECT_EQ(gauge->GetGaugeValue(), 0);
    EXPECT_EQ(gauge->GetGaugeMaxValue(), 100);
    EXPECT_FALSE(Find("Animation/End")->ActiveSelf());
    EXPECT_FALSE(Find("Animation/Banner")->ActiveSelf());
}

TEST_F(Fever, LaterFeversOfAHeroNeedMoreAndTheNextHeroStartsAgainAfterItsFirst) {
    std::vector<int> maxima{gauge->GetGaugeMaxValue()};
    for (int i = 0; i < 2; ++i) {
        StartAndRun();
        // The count is compared with its value before this fever, because from the second fever on
        // it is no longer 0 and RunToEnd would not wait.
        const int before = controller->FeverCount();
        while (controller->FeverCount() == before) h.Step();
        maxima.push_back(gauge->GetGaugeMaxValue());
    }
    EXPECT_EQ(maxima, (std::vector<int>{50, 100, 150}));
    manager->ResetFeverCount();
    // The reset clears the count but leaves the maximum, which is worked out anew when a fever
    // ends. So 14 x 10 = 140 is not enough and the fifteenth gain starts the fever.
    EXPECT_EQ(gauge->GetGaugeMaxValue(), 150) << "the next hero's first fever needs the old";
    for (int i = 0; i < 14; ++i) Gain(10);
    EXPECT_FALSE(manager->IsFever());
    Gain(10);
    ASSERT_TRUE(manager->IsFever());
    // All three have to be over: the fever, the counting of it and the end animation. The maximum
    // is then 100 again, as after any hero's first fever.
    while (manager->IsFever() || controller->FeverCount() == 0 ||
           Find("Animation/End")->ActiveSelf())
        h.Step();
    EXPECT_EQ(gauge->GetGaugeMaxValue(), 100);
}

TEST_F(Fever, ARateThatWouldMakeAMaximumOfZeroCountsAsOne) {
    // With a rate of 0 the next maximum would come out as 0; it is raised to 1, so the gain of 1
    // from a single combo fills the gauge.
    controller->SetFeverGaugeAddRate(0.f);
    for (int i = 0; i < 5; ++i) Gain(10);
    ASSERT_TRUE(manager->IsFever());
    RunToEnd();
    EXPECT_EQ(gauge->GetGaugeMaxValue(), 1);
    Gain(1);
    EXPECT_TRUE(manager->IsFever());
}

TEST_F(Fever, TheDamageCountsUpInWholeStepsFollowsANewTotalAndHidesAtZero) {
    PuzzleFeverDamageValue* damage = controller->AnimationView()->DamageValue();
    ASSERT_NE(damage, nullptr);
    auto* label = Find("Animation/End/Damage/Label")->GetComponent<eng::ui::Label>();
    // It counts while the end animation shows it.
    Find("Animation/End")->SetActive(true);
    // The count-up takes 20 frames, so 1000 rises by 50 a frame: 50 after the first and 500 after
    // the tenth.
    damage->StartCountUp(1000);
    EXPECT_TRUE(damage->IsShown());
    std::vector<int> shown;
    for (int i = 0; i < 10; ++i) {
        h.Step();
        shown.push_back(damage->ShownValue());
    }
    EXPECT_EQ(shown.front(), 50);
    EXPECT_EQ(shown.back(), 500);
    EXPECT_EQ(label->Text(), "500");
    // Retargeted half-way: the ten frames left share the rest.
    damage->ChangeValue(2000);
    h.Step();
    // 2000 - 500 = 1500 over the ten frames left is 150 a frame, hence 650 after one.
    EXPECT_EQ(damage->ShownValue(), 650);
    // Nine frames are left and twelve are stepped: the value stops at the target and does not run
    // past it.
    h.Step(12);
    EXPECT_EQ(damage->ShownValue(), 2000);
    EXPECT_FALSE(damage->IsCountUp());
    EXPECT_EQ(label->Text(), "2000");

    // A total of 0 has nothing to count: the value is hidden straight away, and the label is set
    // to 0 so that the old 2000 does not remain.
    damage->StartCountUp(0);
    EXPECT_FALSE(damage->IsShown());
    EXPECT_EQ(label->Text(), "0");
}

}  // namespace
}  // namespace Qel::Puzzle
