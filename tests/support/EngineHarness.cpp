/*
 * Drives the engine frame by frame and turns test actions into engine input and state reads.
 * Construction resets the shared engine state and then runs the registered setup hooks. Scene
 * loads and waits advance through Step, and the input methods push their events before calling it,
 * so that the engine meets them in that frame. Calls that take an object path resolve it through
 * Find, and a missing object becomes a failed assertion, nullopt or false. The reader and hook
 * lists belong to the process and outlive each harness.
 */
#include "support/EngineHarness.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Layout.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"
#include "engine/SoftwareKeyboard.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiComponents.h"
#include "support/UiProbe.h"

namespace qeltest {

namespace {
// A function-local static is built on first use, so a registration made during static
// initialisation in another source file finds the map ready. std::less<> lets State look up a
// string_view without building a string.
std::map<std::string, std::vector<EngineHarness::StateReader>, std::less<>>& Readers() {
    static std::map<std::string, std::vector<EngineHarness::StateReader>, std::less<>> readers;
    return readers;
}

std::vector<std::function<void()>>& SetupHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

std::string LastLines(const eng::LogCapture& log, size_t n) {
    auto entries = log.Entries();
    std::string out;
    // The comparison comes first because the sizes are unsigned: with 2 entries and n = 5 the
    // subtraction would wrap around. With 10 entries and n = 3 the output starts at entry 7.
    size_t from = entries.size() > n ? entries.size() - n : 0;
    for (size_t i = from; i < entries.size(); ++i) out += "\n  " + entries[i].text;
    return out;
}
}  // namespace

// log_ and device_ already exist when this body runs. The hooks come last, so what they register
// is not wiped by the resets above them.
EngineHarness::EngineHarness() {
    // Every fixture starts from the same process: a forgotten reset cannot leak into it.
    eng::ResetProcessState();
    eng::Layouts::ClearCache();
    eng::Random::Seed(eng::Random::kDefaultSeed);
    // Every scene test can read widgets and build layouts that use them.
    eng::ui::RegisterUiComponents();
    UiProbe::Install();
    for (auto& hook : SetupHooks()) hook();
}

// A hook takes effect from the next harness constructed; one that already exists does not run it.
void EngineHarness::AddSetupHook(std::function<void()> hook) {
    SetupHooks().push_back(std::move(hook));
}

// The reset runs before the members are destroyed, so the fake device and the log capture are
// still in place during it.
EngineHarness::~EngineHarness() {
    eng::ResetProcessState();
}

::testing::AssertionResult EngineHarness::LoadScene(std::string_view name, int maxFrames) {
    return LoadScene(name, {}, maxFrames);
}

::testing::AssertionResult EngineHarness::LoadScene(std::string_view name, eng::SceneArgs args,
                                                    int maxFrames) {
    // A name that is not registered fails here at once, without spending any frames.
    if (!eng::Scenes::Load(name, eng::LoadSceneMode::Single, std::move(args)))
        return ::testing::AssertionFailure() << "scene '" << name << "' is not registered";
    auto loaded = StepUntilSceneLoaded(name, maxFrames);
    if (loaded) Step(1);  // the scene's components start
    return loaded;
}

::testing::AssertionResult EngineHarness::LoadLayoutScene(std::string_view layoutPath,
                                                          std::string sceneName) {
    eng::SceneDefinition def;
    def.layout = std::string(layoutPath);
    eng::Scenes::LoadDefinition(sceneName, def);
    // The log may already hold such messages from an earlier load in the same test, so only a rise
    // in the count is blamed on this layout.
    const int errorsBefore = log_.Count("could not be built");
    auto loaded = StepUntilSceneLoaded(sceneName, 2);
    if (!loaded) return loaded;
    if (log_.Count("could not be built") > errorsBefore)
        return ::testing::AssertionFailure() << "layout failed:" << LastLines(log_, 3);
    Step(1);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult EngineHarness::BuildScene(std::function<void()> build,
                                                     std::string sceneName) {
    eng::SceneDefinition def;
    def.build = std::move(build);
    eng::Scenes::LoadDefinition(sceneName, def);
    auto loaded = StepUntilSceneLoaded(sceneName, 2);
    if (loaded) Step(1);
    return loaded;
}

void EngineHarness::Step(int frames) {
    // A run finishes asset loads as it draws each frame; a step that does not draw still must.
    for (int i = 0; i < frames; ++i) {
        // The engine advances one frame per pass, not all frames in one call, so that asset loads
        // are polled after each of them. A count of zero or less does nothing.
        eng::Engine::Get().Step(1);
        eng::Assets::Poll();
    }
}

::testing::AssertionResult EngineHarness::StepUntil(const std::function<bool()>& pred,
                                                    int maxFrames, std::string_view what,
                                                    const std::function<std::string()>& describe) {
    const int start = eng::Time::FrameCount();
    for (int i = 0;; ++i) {
        // The condition is tested before the first step and again after the last. With maxFrames =
        // 2 that makes three tests and two steps, and a condition that already holds costs no
        // frame.
        if (pred()) return ::testing::AssertionSuccess();
        if (i >= maxFrames) break;
        Step(1);
    }
    auto failure = ::testing::AssertionFailure();
    failure << what << " not reached after " << maxFrames << " frames (frames " << start << " to "
            << eng::Time::FrameCount() << ", active scene '" << eng::Scenes::ActiveName() << "')";
    // An empty std::function converts to false, so the default argument adds nothing to the
    // message.
    if (describe) failure << "; " << describe();
    failure << "; last log lines:" << LastLines(log_, 5);
    return failure;
}

::testing::AssertionResult EngineHarness::StepUntilPaused(const std::function<bool()>& pred,
                                                          int maxFrames, std::string_view what) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return ::testing::AssertionSuccess();
        // The sleep gives other threads real time to work; with maxFrames = 1800 the wait lasts at
        // least 1.8 seconds before it fails.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    // The loop tests before it steps, so the outcome of the last frame still has to be checked.
    if (pred()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no " << what << " after " << maxFrames << " frames"
                                         << "; last log lines:" << LastLines(log_, 5);
}

::testing::AssertionResult EngineHarness::StepUntilSceneLoaded(std::string_view name,
                                                               int maxFrames) {
    // When the active scene is loaded again under its own name, the name matches from the start;
    // the pending check keeps the wait going until that load is over. Capturing the view is enough
    // because StepUntil finishes with the lambda before it returns.
    return StepUntil(
        [name] { return eng::Scenes::ActiveName() == name && !eng::Scenes::IsLoadPending(); },
        maxFrames, fmt::format("scene '{}' loaded", name));
}

eng::GameObject* EngineHarness::Find(std::string_view path) const {
    return eng::GameObject::FindByPath(path);
}

eng::Vec2 EngineHarness::ScreenPointOf(const eng::GameObject& object) const {
    return eng::Camera::ScreenPointOf(object);
}

std::optional<eng::Vec2> EngineHarness::ScreenPointOf(std::string_view path) const {
    eng::GameObject* o = Find(path);
    if (!o) return std::nullopt;
    return ScreenPointOf(*o);
}

namespace {
::testing::AssertionResult Missing(std::string_view path) {
    return ::testing::AssertionFailure()
           << "no object at '" << path << "' (active scene '" << eng::Scenes::ActiveName() << "')";
}
}  // namespace

// Down and up get a frame each, so the engine processes the press before the release. This leaves
// pointer_ and pointerDown_ alone, so a tap needs no Release.
void EngineHarness::TapAt(eng::Vec2 screen) {
    eng::Input::Push(eng::InputEvent::Down(0, screen));
    Step(1);
    eng::Input::Push(eng::InputEvent::Up(0, screen));
    Step(1);
}

::testing::AssertionResult EngineHarness::Tap(std::string_view path) {
    // The point is worked out once, before the press; an object that moves during the tap is not
    // followed.
    auto p = ScreenPointOf(path);
    if (!p) return Missing(path);
    TapAt(*p);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult EngineHarness::TapErrorDialog(std::string_view caption, int maxFrames) {
    constexpr std::string_view kBody = "GlobalInstance/ApiView/Dialog/Body";
    const std::string left = std::string(kBody) + "/ButtonLeft";
    const std::string right = std::string(kBody) + "/ButtonRight";
    // Gives the path of the matching button, or an empty string while the dialog is absent,
    // inactive, still fading or captioned otherwise. The left button is tried first and wins if
    // both carry the caption. A button without readable text yields nullopt, which does not equal
    // any caption.
    auto captioned = [&]() -> std::string {
        eng::GameObject* body = Find(kBody);
        auto* panel = body ? body->GetComponent<eng::ui::Panel>() : nullptr;
        // A dialog still fading in takes no press.
        if (!body || !body->ActiveInHierarchy() || !panel || panel->FinalAlpha() < 1.f) return {};
        for (const std::string& path : {left, right})
            if (IsActive(path) && Text(path + "/Label") == caption) return path;
        return {};
    };
    for (int i = 0; i < maxFrames; ++i) {
        // The lookup is repeated each frame because the dialog may appear or finish fading at any
        // point in the wait. The tap itself steps two more frames.
        if (std::string path = captioned(); !path.empty()) return Tap(path);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    return ::testing::AssertionFailure()
           << "no error dialog with a button " << caption << " after " << maxFrames
           << " frames (left " << Text(left + "/Label").value_or("none") << ", right "
           << Text(right + "/Label").value_or("none") << ")";
}

// Remembers the point so that Release can lift the finger where it went down. The press is held
// for at least one frame, even if frames is 0 or negative.
void EngineHarness::PressAt(eng::Vec2 screen, int frames) {
    pointer_ = screen;
    pointerDown_ = true;
    eng::Input::Push(eng::InputEvent::Down(0, screen));
    Step(frames < 1 ? 1 : frames);
}

::testing::AssertionResult EngineHarness::Press(std::string_view path, int frames) {
    auto p = ScreenPointOf(path);
    if (!p) return Missing(path);
    PressAt(*p, frames);
    return ::testing::AssertionSuccess();
}

void EngineHarness::Release() {
    // Without a press from PressAt there is nothing to lift, so a second Release pushes no event
    // and steps no frame.
    if (!pointerDown_) return;
    pointerDown_ = false;
    eng::Input::Push(eng::InputEvent::Up(0, pointer_));
    Step(1);
}

::testing::AssertionResult EngineHarness::LongPress(std::string_view path, int frames) {
    auto pressed = Press(path, frames);
    // A missing object means that nothing was pressed, so no release is sent and the failure is
    // passed on.
    if (pressed) Release();
    return pressed;
}

// Takes steps + 2 frames: one for the press, one per move and one for the release. From x = 0 to x
// = 100 in 5 steps, the moves land on 20, 40, 60, 80 and 100, so the pointer has reached the
// target before it is lifted.
void EngineHarness::DragAt(eng::Vec2 from, eng::Vec2 to, int steps) {
    if (steps < 1) steps = 1;
    eng::Input::Push(eng::InputEvent::Down(0, from));
    Step(1);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        eng::Input::Push(eng::InputEvent::Move(0, from + (to - from) * t));
        Step(1);
    }
    eng::Input::Push(eng::InputEvent::Up(0, to));
    Step(1);
}

::testing::AssertionResult EngineHarness::Drag(std::string_view path, eng::Vec2 delta, int steps) {
    auto p = ScreenPointOf(path);
    if (!p) return Missing(path);
    DragAt(*p, *p + delta, steps);
    return ::testing::AssertionSuccess();
}

void EngineHarness::Pinch(eng::Vec2 center, float startGap, float endGap, int steps) {
    if (steps < 1) steps = 1;
    // Finger 0 sits to the left of the centre and finger 1 to the right, at the same height. With
    // the centre at x = 360, a gap of 100 puts them at 310 and 410.
    auto at = [&](float gap, int finger) {
        return center + eng::Vec2{finger == 0 ? -gap / 2 : gap / 2, 0};
    };
    eng::Input::Push(eng::InputEvent::Down(0, at(startGap, 0)));
    eng::Input::Push(eng::InputEvent::Down(1, at(startGap, 1)));
    Step(1);
    for (int i = 1; i <= steps; ++i) {
        // Gaps from 100 to 200 in 5 steps run 120, 140, 160, 180, 200. Both moves are pushed
        // before the one step, so the engine does not process a frame with only one finger moved.
        float gap =
            startGap + (endGap - startGap) * static_cast<float>(i) / static_cast<float>(steps);
        eng::Input::Push(eng::InputEvent::Move(0, at(gap, 0)));
        eng::Input::Push(eng::InputEvent::Move(1, at(gap, 1)));
        Step(1);
    }
    eng::Input::Push(eng::InputEvent::Up(0, at(endGap, 0)));
    eng::Input::Push(eng::InputEvent::Up(1, at(endGap, 1)));
    Step(1);
}

void EngineHarness::PressBack() {
    eng::Input::Push(eng::InputEvent::KeyPress(eng::Key::Back));
    Step(1);
    eng::Input::Push(eng::InputEvent::KeyRelease(eng::Key::Back));
    Step(1);
}

void EngineHarness::Type(std::string_view text) {
    eng::Input::Push(eng::InputEvent::Typed(std::string(text)));
    Step(1);
}

void EngineHarness::SubmitKeyboard() {
    // Press and release share one frame here, unlike in PressBack.
    eng::Input::Push(eng::InputEvent::KeyPress(eng::Key::Return));
    eng::Input::Push(eng::InputEvent::KeyRelease(eng::Key::Return));
    Step(1);
}

bool EngineHarness::IsActive(std::string_view path) const {
    eng::GameObject* o = Find(path);
    return o && o->ActiveInHierarchy();
}

std::optional<eng::Vec3> EngineHarness::Position(std::string_view path) const {
    eng::GameObject* o = Find(path);
    if (!o) return std::nullopt;
    return o->Position();
}

// "name" and "tag" are answered from the object itself, so a reader registered under either is not
// reached. For other names the readers run in the order they were added and the first value wins;
// a reader returns nullopt to pass an object on. The caller gets the same nullopt for a missing
// object, an unknown name and an object that no reader handles.
std::optional<std::string> EngineHarness::State(std::string_view path,
                                                std::string_view what) const {
    eng::GameObject* o = Find(path);
    if (!o) return std::nullopt;
    if (what == "name") return o->Name();
    if (what == "tag") return o->Tag();
    auto it = Readers().find(what);
    if (it == Readers().end()) return std::nullopt;
    for (auto& reader : it->second)
        if (auto value = reader(*o)) return value;
    return std::nullopt;
}

// Adds to the readers of that name and replaces none, so several kinds of component can share a
// name such as "text".
void EngineHarness::AddStateReader(std::string what, StateReader reader) {
    Readers()[std::move(what)].push_back(std::move(reader));
}

}  // namespace qeltest
