// The world map: nine fixed tiles for the campaign lands (newest first, with a teaser for
// the next land), the daily land, the event island and the normal/dark switch, built from
// the land list. It takes touches once started, reports the chosen tile, and flips every
// tile when the switch changes the shared dark mode.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/messages/DungeonMessages.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "stage_select/StageSelectList.h"
#include "title_home/home/HomePanels.h"

namespace eng {
class GameObject;
}

namespace Qel {

class WorldMapItem;

class WorldMapManager final : public eng::Component {
public:
    enum class State : int { None = 0, Wait = 1, ExitAnim = 2, End = 3 };
    using LandList = API::Response::Dungeon::DungeonLandListApiResponse;

    static constexpr int kTileCount = 9;
    // Tile indexes of the campaign lands, the first one large.
    static constexpr std::array<int, 6> kSlots = {0, 3, 4, 6, 7, 8};
    static constexpr int kSwitchTile = 1, kDailyTile = 2, kEventTile = 5;
    // The scene the event island leads to; without it the island is not offered.
    static constexpr const char* kEventScene = "Event";

    void Initalize();
    void SetServerData(const LandList& response, bool hardMode);
    void SetStart(bool start) { m_bStart = start; }
    bool IsStart() const { return m_bStart; }
    void Reset();
    bool IsEnd() const { return m_eState == State::ExitAnim || m_eState == State::End; }
    void SetEndMode() { m_eState = State::End; }
    State GetState() const { return m_eState; }
    WorldMapItem* GetSelectWorldMapItem() const { return m_pSelectMapItem.Get(); }
    bool IsSelectWorldItem(int worldID, const std::string& dataKind) const;
    void SetSelectWorldItem(int worldID, const std::string& dataKind);
    void SetBgSelectWorldItem();
    bool IsNextNewWorldItem(int worldID, int dungeonID, int stageID,
                            const std::string& dataKind) const;
    bool IsRotation() const;
    void TutorialDarkStageClick();
    bool TutorialDarkDungeon() const { return m_bTutorialDarkDungeon; }
    void SetTutorialDarkDungeon(bool on) { m_bTutorialDarkDungeon = on; }
    // The pointer over land 1's tile; hidden, running the action, once that land's list came.
    void DisplayTutorialGuide(std::function<void()> action);
    void HideTutorialGuide();
    eng::GameObject* TutorialGuideObject() const { return guide_.Object(); }
    void Release() {}

    // The tile at index 0 to 8 ("Item000" to "Item008"); null before the first build.
    WorldMapItem* Tile(int index) const;
    // The event island's information panel, while the island is open.
    EventInfoView* EventInfo() const { return _eventInfoView.get(); }
    int TutorialSelectIndex() const { return m_iTutorialSelectIndex; }

    void Update() override;

private:
    void _CreateMap();
    void _SetNormalDungeon(bool nameForceChange);
    void FillDaily();
    void ToggleMode(bool refill);

    State m_eState = State::None;
    bool m_bStart = false;
    bool m_bTutorialDarkDungeon = false;
    std::vector<eng::Ref<WorldMapItem>> m_pMapList;
    std::unique_ptr<EventInfoView> _eventInfoView;
    eng::Ref<WorldMapItem> m_pSelectMapItem;
    std::optional<LandList> _dungeonLandListApiResponse;
    int m_iTutorialSelectIndex = -1;
    StageSelect::TutorialGuide guide_;
};

}  // namespace Qel
