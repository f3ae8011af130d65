// The monster room alone on the screen harness: a bare host panel under a UI camera with a
// header-and-footer stand-in and the dialog box, the room's template placed into it, its
// screens and box cells from fakes a test installs, the home's calls made each frame by a
// small driver, and the screens it reports and the sounds it plays recorded.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/notifications/AppLogManager.h"
#include "core/scenes/FadeTask.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UICamera.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/MaouRoomScreens.h"
#include "platform/EventSinks.h"
#include "support/ScreenHarness.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"

namespace roomtest {

using P = Qel::MaouRoomPhase;
using Qel::Room::MaouRoom;
using Qel::Room::MaouRoomPanelManager;
using Qel::Room::MaouRoomPhasePanel;
using Qel::Room::MaouRoomPhaseTable;
using Input = MaouRoomPhaseTable::Input;
using Kind = qeltest::ScreenHarness::Kind;
inline constexpr float kFrameMs = 1000.f / 30.f;

class RecordingSink final : public platform::AnalyticsSink {
public:
    void Send(const std::string&, const nlohmann::json& fields) override {
        const auto& data = fields.value("data", nlohmann::json::object());
        if (data.contains("screen_id")) screens.push_back(data["screen_id"].get<std::string>());
    }
    std::vector<std::string> screens;
};

// A screen that registers what a test gives it.
class FakeScreen final : public Qel::Room::MaouRoomScreen {
public:
    struct Phase {
        P phase;
        MaouRoomPhaseTable::Handler handler;
        Input input = Input::None;
    };
    std::vector<Phase> phases;
    std::vector<std::pair<P, std::function<void()>>> backs;
    int closes = 0;
    void Register(MaouRoomPhaseTable& table) override {
        for (auto& p : phases) table.Register(p.phase, "fake", p.handler, p.input);
        for (auto& [phase, action] : backs) table.RegisterBack(phase, "fake", action);
    }
    void OnClose() override { ++closes; }
};

// Box cells that exist after a chosen number of frames of work.
class FakeCells final : public Qel::Room::MaouRoomBoxCells {
public:
    explicit FakeCells(int frames) : left_(frames) {}
    bool UpdateBoxData() override { return --left_ <= 0; }

private:
    int left_;
};

// The home's part: the opening polled until it reports ready, then the per-frame step.
class HomeDriver final : public eng::Component {
public:
    MaouRoomPanelManager* manager = nullptr;
    // Stepped first, as the home steps its advice window.
    Qel::PuzzleMessage* advice = nullptr;
    bool opening = false;
    bool ready = false;
    int downloadCalls = 0;
    void Update() override {
        if (advice) advice->Process(kFrameMs);
        if (!manager) return;
        if (opening) {
            ++downloadCalls;
            if (manager->IsDownload(kFrameMs)) {
                opening = false;
                ready = true;
            }
            return;
        }
        manager->Process(kFrameMs);
    }
};

inline std::string BoxAnswer(int num = 2, int max = 100, const std::string& list = "") {
    const std::string entries =
        !list.empty() ? list
                      : R"({"boxseq":"1","boxkind":"2","id":"1","lv":"1","favoriteflg":"0"},)"
                        R"({"boxseq":"2","boxkind":"2","id":"2","lv":"1","favoriteflg":"1"})";
    return R"({"maxbox":")" + std::to_string(max) + R"(","num":")" + std::to_string(num) +
           R"(","newmonsterbook":"3","newherobook":"0","newbox":"0","newrecipebook":120,)"
           R"("boxlist":[)" +
           entries + "]}";
}

class RoomFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Qel::AppLogManager::SetSink(sink);
        Qel::Screen::SetSePlayer([this](Qel::SE_PUZZLE se) { sounds.push_back(se); });
        Qel::Room::MaouRoomScreenFactories::Get() = {};
    }
    void TearDown() override {
        Qel::AppLogManager::SetSink(nullptr);
        Qel::Screen::SetSePlayer({});
        Qel::Room::MaouRoomScreenFactories::Get() = {};
    }
    // The fake screen, made by the party editor's slot (any slot would do).
    FakeScreen& Screen() {
        if (!screen_) {
            screen_ = std::make_shared<FakeScreen>();
            Qel::Room::MaouRoomScreenFactories::Get().edit = [s = screen_](MaouRoom&) {
                struct Forward final : Qel::Room::MaouRoomScreen {
                    std::shared_ptr<FakeScreen> s;
                    void Register(MaouRoomPhaseTable& t) override { s->Register(t); }
                    void OnClose() override { s->OnClose(); }
                };
                auto f = std::make_unique<Forward>();
                f->s = s;
                return f;
            };
        }
        return *screen_;
    }
    void CellsAfter(int frames) {
        Qel::Room::MaouRoomScreenFactories::Get().boxCells = [frames](MaouRoom&) {
            return std::make_unique<FakeCells>(frames);
        };
    }
    void Build() {
        ASSERT_TRUE(h.BuildScene(
            [this] {
                auto* root = eng::GameObject::Create("UI Root");
                root->AddComponent<Qel::FadeTask>();
                auto* camera = eng::GameObject::Create("Camera", root);
                camera->AddComponent<eng::Camera>();
                camera->AddComponent<eng::ui::UICamera>();
                info = eng::GameObject::Create("MenuInfo", camera)
                           ->AddComponent<Qel::MenuInfoManager>();
                if (eng::GameObject* d = eng::Instantiate("Prefab/UI/DialogBox", camera)) {
                    dialog = d->GetComponent<Qel::DialogBoxManager>();
                    dialog->Initialize();
                }
                if (withAdvice)
                    if (eng::GameObject* a = eng::Instantiate("Prefab/UI/AdviceWindow", camera)) {
                        advice = a->GetComponent<Qel::PuzzleMessage>();
                        advice->Initialize(Qel::PuzzleMessage::WindowTypeWorldMap);
                        advice->EndMessage();
                    }
                host = eng::GameObject::Create("MaouRoomPanel", camera);
                host->AddComponent<eng::ui::Panel>();
                manager = MaouRoomPanelManager::FillHost(host);
                if (manager) manager->Initialize(nullptr, host, info, dialog, advice);
                driver = root->AddComponent<HomeDriver>();
                driver->manager = manager;
                driver->advice = advice;
            },
            "MaouRoomTest"));
        ASSERT_NE(manager, nullptr);
    }
    MaouRoom* Room() { return manager->Room(); }
    // Opens the room as the home does, up to the ready report.
    ::testing::AssertionResult Open(
        MaouRoomPanelManager::DestinationType d = MaouRoomPanelManager::DestinationType::Top,
        const std::string& answer = BoxAnswer()) {
        h.Answer(Kind::BoxData, answer);
        manager->SetDestination(d);
        manager->SetDisp(true);
        manager->SetFadeOut(true);
        driver->opening = true;
        h.Step(2);
        if (auto r = h.StepUntilAnswered(); !r) return r;
        return h.StepUntil([&] { return driver->ready; }, 300, "room ready");
    }
    // The room in phase, its handler next to run, with the host off the menu list.
    void Enter(P phase) {
        manager->SetMain(false);
        Room()->SetPhase(phase);
    }
    void Press(Qel::MenuButtonType button) { info->SetSelectButton(button); }
    int Cancels() const {
        return static_cast<int>(
            std::count(sounds.begin(), sounds.end(), Qel::SE_PUZZLE::SE_MENU_CANCEL));
    }
    eng::ui::Panel* PanelOf(MaouRoomPhasePanel p) { return Room()->PhasePanel(p); }

    qeltest::ScreenHarness h;
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    std::vector<Qel::SE_PUZZLE> sounds;
    Qel::MenuInfoManager* info = nullptr;
    Qel::DialogBoxManager* dialog = nullptr;
    // Set before Build for a room that speaks through the advice window.
    bool withAdvice = false;
    Qel::PuzzleMessage* advice = nullptr;
    eng::GameObject* host = nullptr;
    MaouRoomPanelManager* manager = nullptr;
    HomeDriver* driver = nullptr;

private:
    std::shared_ptr<FakeScreen> screen_;
};

}  // namespace roomtest
