// The monster room as the home holds it, for the room's benchmarks: a fresh client process (set
// up by the benchmark, over the sample tables in a scratch folder), a headless 720x1240 drawer, the room's template in a host
// panel under a UI camera with the header stand-in and the dialog box, the main tutorial done.
// One frame is the room's own step, then the engine's with drawing.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/scenes/FadeTask.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/UICamera.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_growth/MonsterGrowthScreens.h"
#include "monster_room/MonsterRoomComponents.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/TutorialManager.h"

namespace qelbench {

class MonsterRoomHost {
public:
    static constexpr float kFrameMs = 1000.f / 30.f;

    // setUp makes the client process on the data folder given; false when it failed.
    using ProcessSetUp = std::function<bool(const std::filesystem::path& dataFolder)>;

    MonsterRoomHost(const std::string& scratch, const ProcessSetUp& setUp) {
        dir_ = std::filesystem::temp_directory_path() / scratch;
        std::filesystem::create_directories(dir_);
        eng::Engine::Reset();
        ok_ = setUp(dir_);
        Qel::InstallMonsterRoomPanels();
        Qel::InstallMonsterGrowthScreens();
        drawer_ = std::make_unique<eng::SceneDrawer>(eng::Renderer::CreateHeadless(720, 1240));
        auto* root = eng::GameObject::Create("UI Root");
        root->AddComponent<Qel::FadeTask>();
        auto* camera = eng::GameObject::Create("Camera", root);
        camera->AddComponent<eng::Camera>();
        camera->AddComponent<eng::ui::UICamera>();
        auto* info =
            eng::GameObject::Create("MenuInfo", camera)->AddComponent<Qel::MenuInfoManager>();
        Qel::DialogBoxManager* dialog = nullptr;
        if (eng::GameObject* d = eng::Instantiate("Prefab/UI/DialogBox", camera)) {
            dialog = d->GetComponent<Qel::DialogBoxManager>();
            dialog->Initialize();
        }
        auto* host = eng::GameObject::Create("MaouRoomPanel", camera);
        host->AddComponent<eng::ui::Panel>();
        manager_ = Qel::Room::MaouRoomPanelManager::FillHost(host);
        if (!manager_) {
            ok_ = false;
            return;
        }
        manager_->Initialize(nullptr, host, info, dialog, nullptr);
        if (auto* tutorial = Qel::TutorialManager::Instance())
            tutorial->SetMainState(Qel::MainTutorialState::MainTutorialEnd);
    }
    ~MonsterRoomHost() {
        drawer_.reset();
        eng::Engine::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    MonsterRoomHost(const MonsterRoomHost&) = delete;
    MonsterRoomHost& operator=(const MonsterRoomHost&) = delete;

    bool Ok() const { return ok_; }
    Qel::Room::MaouRoomPanelManager* Manager() { return manager_; }
    Qel::Room::MaouRoom& RoomOf() { return *manager_->Room(); }
    void Frame() {
        manager_->Process(kFrameMs);
        eng::Engine::Get().Step();
    }

protected:
    bool ok_ = false;

private:
    std::filesystem::path dir_;
    std::unique_ptr<eng::SceneDrawer> drawer_;
    Qel::Room::MaouRoomPanelManager* manager_ = nullptr;
};

}  // namespace qelbench
