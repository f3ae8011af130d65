// Frames of the screens around the battles, stepped and drawn headless in the client against
// the local server, each at rest and at its busiest moment:
//  - the dig's result: an ended slot collected by a tap on its button, its capsules played
//    (tapped on every few frames) up to the result page, which then rests;
//  - the mission list, the event list and the event's party choice: at rest, then swiped
//    up and down (sideways for the parties) as a finger flings them;
//  - the event ranking: at rest, then paged on and back to the top, each page built anew;
//  - the bingo card: a cleared line played through its sequence (tapped on where it
//    waits), then the card at rest.
// The figures are the main thread's CPU time of whole frames (logic and drawing), their mean
// and worst over the runs, for the rest and the busy frames apart (goals 4 ms and 8 ms).
// The reference is the 500-widget frame of ui_widgets.cpp, run beside it:
//   bench_menu_screen_frames && bench_ui_widgets --benchmark_filter='BM_DrawWidgets/500'
// QEL_BENCH_FRAME_LOG=file appends a line a frame to file, to find the frame behind a worst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dig/Dig.h"
#include "dig/DigMain.h"
#include "dig/DigPanelManager.h"
#include "dig/GachaAnimManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "events/BingoAnimationGroup.h"
#include "events/BingoRewards.h"
#include "events/BingoScene.h"
#include "events/BingoView.h"
#include "events/EventMainPanel.h"
#include "events/EventPartyView.h"
#include "events/EventRankingView.h"
#include "events/EventScene.h"
#include "events/EventSelectView.h"
#include "events/Mission.h"
#include "events/MissionPanelManager.h"
#include "support/CpuClock.h"
#include "support/HomePlayer.h"
#include "support/LocalServer.h"
#include "support/ScreenTouch.h"
#include "ui/QelButton.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWarmFrames = 30;
constexpr int kRestFrames = 300;
constexpr int kBusyFrames = 300;
constexpr double kRestGoalMs = 4.0;
constexpr double kBusyGoalMs = 8.0;
const eng::Vec2 kCentre{360, 620};

// What the frame about to run counts as.
enum class Phase { Setup, Rest, Busy, Done };

struct PhaseRun {
    bool ok = false;
    int restFrames = 0, busyFrames = 0;
    double restSeconds = 0, busySeconds = 0;
    double restWorst = 0, busyWorst = 0;
    int items = 0;  // what the screen held: rows, parties, capsules
    int moved = 0;  // busy frames in which the screen answered the drive (a list moving)
    int stage = 0;  // how far the drive came, for a run that failed
};

qelbench::LocalServer& TheServer() {
    static qelbench::LocalServer server("qel_bench_menu_screens");
    return server;
}

eng::GameObject* Find(const std::string& path) {
    return eng::GameObject::FindByPath(path);
}
bool Active(const std::string& path) {
    eng::GameObject* o = Find(path);
    return o && o->ActiveInHierarchy();
}
// A press now and its release on the next frame: the drive calls it on two frames running.
void TapAt(eng::Vec2 p, bool press) {
    eng::Input::Push(press ? eng::InputEvent::Down(0, p) : eng::InputEvent::Up(0, p));
}

// One case's drive, called at the start of every frame; stage_ and inStage_ keep its place.
class Drive {
public:
    virtual ~Drive() = default;
    virtual Phase Step(PhaseRun& run) = 0;
    // Where the screen stands, for the frame log.
    virtual std::string Describe() const { return {}; }

protected:
    void Next() {
        ++stage_;
        inStage_ = 0;
    }
    // Taps the object at path over this frame and the next; true once released.
    bool Tap(const std::string& path) {
        eng::GameObject* o = Find(path);
        if (!o || !o->ActiveInHierarchy()) return false;
        const eng::Vec2 p = qelbench::ScreenPointOf(*o);
        TapAt(p, tapHalf_ == 0);
        tapHalf_ = 1 - tapHalf_;
        return tapHalf_ == 0;
    }
    // Rest frames after a warm-up, then busy ones; Done once both are counted. busy() pushes
    // the busy frame's drive.
    template <class Busy>
    Phase RestThenBusy(Busy busy) {
        const int at = inStage_++;
        if (at < kWarmFrames) return Phase::Setup;
        if (at < kWarmFrames + kRestFrames) return Phase::Rest;
        if (at < kWarmFrames + kRestFrames + kBusyFrames) {
            busy();
            return Phase::Busy;
        }
        return Phase::Done;
    }
    int stage_ = 0;
    int inStage_ = 0;

private:
    int tapHalf_ = 0;
};

// Counts a busy frame in which the scroll view moved or was dragged.
void CountMoved(PhaseRun& run, eng::ui::ScrollView* scroll) {
    if (scroll && (scroll->IsMoving() || scroll->IsDragging())) ++run.moved;
}

// --- dig result ---------------------------------------------------------------------------

constexpr const char* kDigFinish =
    "OverUIRoot/Camera/DigPanel/MainPanel/Scroll/Grid/0/Center/EndObject/FinishButton";

class DigResultDrive final : public Drive {
public:
    explicit DigResultDrive(int tapEvery) : tapEvery_(std::max(2, tapEvery)) {}
    Phase Step(PhaseRun& run) override {
        run.stage = stage_;
        auto* dig = eng::Scenes::ActiveRoot<Qel::Dig>();
        Qel::DigPanelManager* page = dig ? dig->Page() : nullptr;
        Qel::GachaAnimManager* anim = page ? page->Animation() : nullptr;
        using S = Qel::GachaAnimSteps::State;
        switch (stage_) {
            case 0: {  // the slots wait
                Qel::DigMain* slots = page ? page->MainPage() : nullptr;
                if (dig && dig->GetState() == Qel::Dig::State::Waiting && slots &&
                    slots->CheckPhase(Qel::DigMain::MainPhase::Wait) && ++inStage_ > kWarmFrames)
                    Next();
                return Phase::Setup;
            }
            case 1:  // the tap that collects the slot and starts the result
                if (Tap(kDigFinish)) Next();
                return Phase::Setup;
            case 2:  // the collection's answer, then the capsules
                if (anim && anim->Steps().GetState() == S::Update) Next();
                return Phase::Setup;
            case 3: {
                if (anim->Steps().GetState() == S::Wait) {
                    run.items = static_cast<int>(anim->Items().size());
                    Next();
                    return Phase::Setup;
                }
                const int at = inStage_++ % tapEvery_;
                if (at < 2) TapAt(kCentre, at == 0);
                ++run.moved;
                return Phase::Busy;
            }
            default: {  // the result page rests
                const int at = inStage_++;
                if (at < kWarmFrames) return Phase::Setup;
                return at < kWarmFrames + kRestFrames ? Phase::Rest : Phase::Done;
            }
        }
    }

    std::string Describe() const override {
        auto* dig = eng::Scenes::ActiveRoot<Qel::Dig>();
        Qel::DigPanelManager* page = dig ? dig->Page() : nullptr;
        const Qel::GachaAnimManager* anim = page ? page->Animation() : nullptr;
        if (!anim) return {};
        const auto& steps = anim->Steps();
        return "state " + std::to_string(static_cast<int>(steps.GetState())) + " entry " +
               std::to_string(steps.CurrentEntry()) + " clip " + steps.Clip() +
               (steps.ResultPage() ? " result" : "");
    }

private:
    int tapEvery_;
};

// --- missions -------------------------------------------------------------------------------

class MissionDrive final : public Drive {
public:
    Phase Step(PhaseRun& run) override {
        run.stage = stage_;
        auto* mission = eng::Scenes::ActiveRoot<Qel::Mission>();
        if (stage_ == 0) {
            if (mission && mission->GetState() == Qel::Mission::State::Waiting) Next();
            return Phase::Setup;
        }
        auto* scroll = mission && mission->Panel() ? mission->Panel()->ScrollView() : nullptr;
        return RestThenBusy([&] {
            swipe_.Step();
            CountMoved(run, scroll);
        });
    }

private:
    qelbench::Swipe swipe_{kCentre, {0, 400}};
};

// --- events ---------------------------------------------------------------------------------

const std::string kEventPanel = "OverUIRoot/Camera/EventMainPanel/";
using Select = Qel::Event::EventMainPanel::SelectType;

Qel::Event::EventMainPanel* EventPanel() {
    auto* scene = eng::Scenes::ActiveRoot<Qel::EventScene>();
    return scene && scene->IsOpened() ? scene->Panel() : nullptr;
}
bool EventAt(Select type) {
    Qel::Event::EventMainPanel* panel = EventPanel();
    return panel && panel->GetSelectType() == type && !panel->IsLoading();
}
// The hierarchy event's row (the list's second) tapped open; false until released.
class EventRowTap {
public:
    template <class TapFn>
    bool Step(TapFn tap) {
        Qel::Event::EventMainPanel* panel = EventPanel();
        auto* list = panel ? panel->SelectView() : nullptr;
        if (!list || list->RowCount() < 2) return false;
        return tap(kEventPanel + "EventSelectView/ScrollView/Grid/" + list->Row(1)->Owner().Name() +
                   "/SelectButton");
    }
};

class EventListDrive final : public Drive {
public:
    Phase Step(PhaseRun& run) override {
        run.stage = stage_;
        if (stage_ == 0) {
            if (EventAt(Select::Event)) {
                run.items = EventPanel()->SelectView()->RowCount();
                Next();
            }
            return Phase::Setup;
        }
        eng::ui::ScrollView* scroll = nullptr;
        if (auto* panel = EventPanel(); panel && panel->SelectView())
            scroll = panel->SelectView()->Owner().GetComponentInChildren<eng::ui::ScrollView>();
        return RestThenBusy([&] {
            swipe_.Step();
            CountMoved(run, scroll);
        });
    }

private:
    qelbench::Swipe swipe_{kCentre, {0, 400}};
};

class EventPartyDrive final : public Drive {
public:
    Phase Step(PhaseRun& run) override {
        run.stage = stage_;
        const auto tap = [&](const std::string& path) { return Tap(path); };
        switch (stage_) {
            case 0:
                if (EventAt(Select::Event) && row_.Step(tap)) Next();
                return Phase::Setup;
            case 1:
                if (EventAt(Select::Dungeon) &&
                    Tap(kEventPanel +
                        "DungeonView/ScrollView/Grid/EventDungeonItem01/DungeonButton"))
                    Next();
                return Phase::Setup;
            case 2:
                if (EventAt(Select::Stage) &&
                    Tap(kEventPanel + "StageView/ScrollView/Grid/EventStageItem01/StageButton"))
                    Next();
                return Phase::Setup;
            case 3:
                if (EventAt(Select::Party) && Active(kEventPanel + "PartyView/Party/StartButton")) {
                    party_ = eng::FindObjectOfType<Qel::Event::Party::EventPartyView>();
                    if (party_) run.items = party_->PartyCount();
                    Next();
                }
                return Phase::Setup;
            default: {
                auto* view = party_.Get();
                // Sideways across the parties, from the one shown.
                if (!swipe_)
                    swipe_.emplace(view && view->SelectedParty()
                                       ? qelbench::ScreenPointOf(view->SelectedParty()->Owner())
                                       : kCentre,
                                   eng::Vec2{-300, 0});
                return RestThenBusy([&] {
                    swipe_->Step();
                    // A frame in which the swipe moved the parties on.
                    const int index = view ? view->PartyIndex() : -1;
                    if (index != lastIndex_) ++run.moved;
                    lastIndex_ = index;
                });
            }
        }
    }

private:
    EventRowTap row_;
    eng::Ref<Qel::Event::Party::EventPartyView> party_;
    std::optional<qelbench::Swipe> swipe_;
    int lastIndex_ = -1;
};

class RankingDrive final : public Drive {
public:
    Phase Step(PhaseRun& run) override {
        using Qel::Event::Ranking::EventRankingView;
        run.stage = stage_;
        const auto tap = [&](const std::string& path) { return Tap(path); };
        switch (stage_) {
            case 0:
                if (EventAt(Select::Event) && row_.Step(tap)) Next();
                return Phase::Setup;
            case 1:
                if (EventAt(Select::Dungeon) && Tap(kEventPanel + "DungeonView/RankingButton")) {
                    if (eng::GameObject* o = Find(kEventPanel + "EventRankingView"))
                        ranking_ = o->GetComponent<EventRankingView>();
                    Next();
                }
                return Phase::Setup;
            case 2:
                if (!ranking_) return Phase::Setup;
                if (ranking_->IsDisplay() && !ranking_->IsLoading()) {
                    run.items = ranking_->RowCount();
                    Next();
                }
                return Phase::Setup;
            default:
                if (!ranking_) return Phase::Done;
                return RestThenBusy([&] { Page(run); });
        }
    }

private:
    // On through the pages, back to the top after the last, a page every 20 frames once
    // the last one came.
    void Page(PhaseRun& run) {
        EventRankingView* r = ranking_.Get();
        if (r->IsLoading()) {
            ++run.moved;
            since_ = 0;
            return;
        }
        if (++since_ < 20) return;
        since_ = 0;
        if (r->NextButton() && r->NextButton()->Owner().ActiveInHierarchy())
            r->OnNextButton();
        else
            r->OnTopButton();
    }
    using EventRankingView = Qel::Event::Ranking::EventRankingView;
    EventRowTap row_;
    eng::Ref<EventRankingView> ranking_;
    int since_ = 0;
};

// --- bingo ----------------------------------------------------------------------------------

class BingoDrive final : public Drive {
public:
    Phase Step(PhaseRun& run) override {
        run.stage = stage_;
        auto* scene = eng::Scenes::ActiveRoot<Qel::BingoScene>();
        auto* view = eng::FindObjectOfType<Qel::Bingo::BingoView>();
        Qel::Bingo::BingoAnimationGroup* group = view ? view->AnimationGroup() : nullptr;
        switch (stage_) {
            case 0:
                if (group && group->IsPlaying()) Next();
                return Phase::Setup;
            case 1: {
                if (scene->IsOpened() && !group->IsPlaying()) {
                    Next();
                    return Phase::Setup;
                }
                // A player looks at each screen a moment before tapping it on.
                auto* dialog = eng::FindObjectOfType<Qel::Bingo::BingoRewardDialogGroup>();
                const bool waiting = group->IsWaitingTap() || (dialog && dialog->IsWaitingTap());
                waited_ = waiting ? waited_ + 1 : 0;
                if (waited_ == 20) {
                    if (group->IsWaitingTap()) group->OnScreenButton();
                    if (dialog && dialog->IsWaitingTap()) dialog->OnScreenButton();
                    ++run.items;
                    waited_ = 0;
                }
                ++run.moved;
                return Phase::Busy;
            }
            default: {
                const int at = inStage_++;
                if (at < kWarmFrames) return Phase::Setup;
                return at < kWarmFrames + kRestFrames ? Phase::Rest : Phase::Done;
            }
        }
    }

private:
    int waited_ = 0;
};

// --- the runs -------------------------------------------------------------------------------

// Times whole frames from one frame start to the next, each counted as the phase the drive
// gave it at its start.
class PhaseFrames {
public:
    PhaseFrames(PhaseRun& run, std::unique_ptr<Drive> drive) : run_(run), drive_(std::move(drive)) {
        // The child's stderr is closed: the log goes to the file named, appended to.
        if (const char* path = std::getenv("QEL_BENCH_FRAME_LOG")) {
            log_ = std::fopen(path, "a");
            // Line by line: the child ends with _exit, which flushes nothing.
            if (log_) std::setvbuf(log_, nullptr, _IOLBF, 0);
            if (log_)
                eng::Log::AddSink([log = log_](eng::LogLevel, std::string_view text) {
                    std::fprintf(log, "  %.*s\n", static_cast<int>(text.size()), text.data());
                });
        }
    }
    void OnFrameStart() {
        const double frame = qelbench::CpuSeconds() - last_;
        if (phase_ == Phase::Rest) {
            ++run_.restFrames;
            run_.restSeconds += frame;
            run_.restWorst = std::max(run_.restWorst, frame);
        } else if (phase_ == Phase::Busy) {
            ++run_.busyFrames;
            run_.busySeconds += frame;
            run_.busyWorst = std::max(run_.busyWorst, frame);
        }
        if (log_)
            std::fprintf(log_, "frame %d %s %.2f ms %s\n", frameNo_,
                         phase_ == Phase::Rest   ? "rest"
                         : phase_ == Phase::Busy ? "busy"
                                                 : "setup",
                         frame * 1e3, drive_->Describe().c_str());
        ++frameNo_;
        phase_ = drive_->Step(run_);
        if (phase_ == Phase::Done) {
            run_.ok = true;
            eng::Engine::Get().RequestQuit();
        }
        last_ = qelbench::CpuSeconds();
    }

private:
    PhaseRun& run_;
    std::unique_ptr<Drive> drive_;
    Phase phase_ = Phase::Setup;
    double last_ = 0;
    int frameNo_ = 0;
    // QEL_BENCH_FRAME_LOG=file: each frame's time and phase and the screen's state after it,
    // the lines logged in the frame just above.
    std::FILE* log_ = nullptr;
};

// The drive of the run about to start; the child is forked with it.
std::unique_ptr<Drive> (*gMakeDrive)() = nullptr;

void TimePhases(PhaseRun& run) {
    auto frames = std::make_shared<PhaseFrames>(run, gMakeDrive());
    eng::Engine::Get().AddFrameStartHook([frames] { frames->OnFrameStart(); });
}

// A player past the tutorial and the screens' first-visit help, in its own data folder.
bool Prepare(const fs::path& data, const std::string& fields) {
    return qelbench::PrepareHomePlayer(TheServer(), data,
                                       "status={'maintutorial': '19', 'subtutorial': '1' * 15}" +
                                           (fields.empty() ? "" : ", " + fields));
}

// Runs the scene with the drive per iteration; before(): untimed, before each run.
template <class Before>
void RunPhases(benchmark::State& state, const char* scene, const std::string& player,
               const std::string& fields, std::unique_ptr<Drive> (*makeDrive)(), Before before) {
    if (!TheServer().Ok()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    const fs::path data = TheServer().Dir() / player;
    if (!fs::exists(data) && !Prepare(data, fields)) {
        state.SkipWithError("the player could not be prepared");
        return;
    }
    gMakeDrive = makeDrive;
    PhaseRun total, last;
    for (auto _ : state) {
        if (!before()) {
            state.SkipWithError("the account could not be set for the run");
            return;
        }
        last = qelbench::RunSceneInChild<PhaseRun>(TheServer(), scene, data, TimePhases);
        if (!last.ok || last.restFrames == 0 || last.busyFrames == 0) {
            state.SkipWithError(
                ("the screen's drive stopped at its stage " + std::to_string(last.stage)).c_str());
            return;
        }
        state.SetIterationTime(last.restSeconds / last.restFrames);
        total.restFrames += last.restFrames;
        total.busyFrames += last.busyFrames;
        total.restSeconds += last.restSeconds;
        total.busySeconds += last.busySeconds;
        total.restWorst = std::max(total.restWorst, last.restWorst);
        total.busyWorst = std::max(total.busyWorst, last.busyWorst);
        total.moved += last.moved;
    }
    state.counters["rest_mean_ms"] = total.restSeconds * 1e3 / total.restFrames;
    state.counters["rest_worst_ms"] = total.restWorst * 1e3;
    state.counters["busy_mean_ms"] = total.busySeconds * 1e3 / total.busyFrames;
    state.counters["busy_worst_ms"] = total.busyWorst * 1e3;
    state.counters["rest_goal_ms"] = kRestGoalMs;
    state.counters["busy_goal_ms"] = kBusyGoalMs;
    state.counters["busy_frames"] = static_cast<double>(total.busyFrames) / state.iterations();
    state.counters["moved_frames"] = static_cast<double>(total.moved) / state.iterations();
    state.counters["items"] = last.items;
    state.SetLabel("CPU time of a frame at rest, mean of " + std::to_string(kRestFrames));
}
void RunPhases(benchmark::State& state, const char* scene, const std::string& player,
               const std::string& fields, std::unique_ptr<Drive> (*makeDrive)()) {
    RunPhases(state, scene, player, fields, makeDrive, [] { return true; });
}

// One slot ended a minute ago, the other free.
const std::string kEndedSlot =
    "state={'dig': {'slots': [{'gridid': 1, 'expandtype': 1, 'rental_end': None, "
    "'status': 'digging', 'end': at(-1), 'heroes': [{'boxseq': '1', 'heroid': 1}], "
    "'rank': 'C', 'grade': 2, 'skillkind': 0, 'skillid': 0, 'recipe': 0, 'timeitem': 0, "
    "'shortening': None, 'rewardup': None}, "
    "{'gridid': 2, 'expandtype': 1, 'rental_end': None, 'status': 'free'}], 'next_digseq': 3}}";

int gTapEvery = 2;

// Argument: the frames between taps on the capsules (2: as fast as they take them).
void BM_DigResultFrames(benchmark::State& state) {
    gTapEvery = static_cast<int>(state.range(0));
    RunPhases(
        state, "Dig", "dig", "",
        [] { return std::unique_ptr<Drive>(std::make_unique<DigResultDrive>(gTapEvery)); },
        // Each run collects the slot: it is ended again before the next.
        [] { return TheServer().PostToNewestAccount(kEndedSlot); });
}
BENCHMARK(BM_DigResultFrames)
    ->Arg(2)
    ->Arg(45)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_MissionListFrames(benchmark::State& state) {
    RunPhases(state, "Mission", "mission", "",
              [] { return std::unique_ptr<Drive>(std::make_unique<MissionDrive>()); });
}
BENCHMARK(BM_MissionListFrames)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_EventListFrames(benchmark::State& state) {
    RunPhases(state, "Event", "event", "",
              [] { return std::unique_ptr<Drive>(std::make_unique<EventListDrive>()); });
}
BENCHMARK(BM_EventListFrames)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_EventPartyFrames(benchmark::State& state) {
    RunPhases(state, "Event", "event", "",
              [] { return std::unique_ptr<Drive>(std::make_unique<EventPartyDrive>()); });
}
BENCHMARK(BM_EventPartyFrames)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_EventRankingFrames(benchmark::State& state) {
    RunPhases(state, "Event", "event", "",
              [] { return std::unique_ptr<Drive>(std::make_unique<RankingDrive>()); });
}
BENCHMARK(BM_EventRankingFrames)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The first card's top row cleared and not yet confirmed, nothing of it paid: the scene
// plays the line's sequence on entry. The player's cards exist once the home has listed the
// bingo event, which the preparing start does.
const std::string kClearedRow =
    "state={'bingoPaid': {}, 'bingo': {k: ({n: dict(sq, status=1 if n in ('1', '2', '3') "
    "else (1 if sq['status'] else 0)) for n, sq in c.items()} if k == '1' else c) "
    "for k, c in json.load(u.urlopen(base + 'account?user_id=' + "
    "str(max(int(a['user_id']) for a in accounts))))['state']['bingo'].items()}}";

void BM_BingoCardFrames(benchmark::State& state) {
    RunPhases(
        state, "Bingo", "bingo", "",
        [] { return std::unique_ptr<Drive>(std::make_unique<BingoDrive>()); },
        [] { return TheServer().PostToNewestAccount(kClearedRow); });
}
BENCHMARK(BM_BingoCardFrames)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
