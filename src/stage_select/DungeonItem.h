// One entry of a land's dungeon list: the dungeon's name on its body button, its clear
// percentage, the "new" mark and the button with the share of met heroes; it slides in
// from the right and takes taps only once standing.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "stage_select/StageSelectList.h"
#include "stage_select/StageSelectPanels.h"

namespace eng::ui {
class Label;
class Panel;
class Sprite;
}  // namespace eng::ui

namespace Qel {

class MenuButton;
enum class DailyType : int;

class DungeonItem final : public eng::Component {
public:
    // What the two figures of an entry count.
    static constexpr const char* kClearCaption = "クリア率 ";
    static constexpr const char* kHeroShareCaption = "勇者捕獲率";
    enum class State : int { Wait = 0, IntervalAnim = 1, MoveAnim = 2, End = 3 };
    static constexpr const char* kTemplate = "Prefab/UI/WorldMap/DungeonItem";

    DungeonItem();
    ~DungeonItem() override;

    void Initialize();
    void SetData(const ServerDungeonItem& item, bool hardMode, DailyType dailyType);
    void SetMove(int intervalFrame);

    bool IsNew() const;
    std::string GetDungeonID() const;
    int GetEventID() const;
    std::string GetDungeonName() const;
    const ServerDungeonItem* GetServerDungeonItem() const { return &m_pServerDungeonItem; }
    bool IsSelect();
    bool IsHeroBtnSelect();
    void Reset();
    void ResetHeroBtnSelect();
    bool IsWait() const { return m_eState == State::Wait; }
    State GetState() const { return m_eState; }
    MenuButton* Body() const { return m_pWindowButton.Get(); }
    MenuButton* HeroButton() const { return m_pHeroButton.Get(); }
    eng::ui::Label* ClearLabel() const { return m_pClearLabel.Get(); }

    void Update() override;

private:
    State m_eState = State::Wait;
    bool m_bInitialize = false;
    ServerDungeonItem m_pServerDungeonItem;
    eng::Ref<eng::ui::Panel> m_pPanel;
    eng::Ref<eng::GameObject> m_pNewIcon;
    eng::Ref<eng::ui::Label> m_pClearLabel;
    eng::Ref<MenuButton> m_pWindowButton;
    eng::Ref<MenuButton> m_pHeroButton;
    StageSelect::EntrySlide slide_;
};

}  // namespace Qel
