// The home's rows of the two time-limited dig items: each row shows its title and the time
// left, counts down once per frame and hides when the time is up; the shown rows stack from
// the top. The shop's pick and purchase start a row at once, before the next home data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/messages/HomeMessages.h"
#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
}
}  // namespace eng

namespace Qel {

class ItemDateObjects {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Menu/ItemDateObjects";

    void Initialize(eng::GameObject* parent, int number);
    void SetTitleText(const std::string& text);
    void SetDateText(const std::string& text);
    void SetMainObjectActive(bool active);
    bool GetMainObjectActive() const;
    void SetMainObjectPosition(eng::Vec3 pos);
    void SetItemEndTime(BinaryDateTime end) { m_tEndTime = end; }
    BinaryDateTime GetItemEndTime() const { return m_tEndTime; }
    void UpdateItemEndTime(BinaryDateTime now);
    // "2日 03:04" from a minute on (seconds dropped), "00:09" below one minute.
    static std::string GetTimeString(TimeSpan span);

    eng::GameObject* Main() const { return m_goMain.Get(); }

private:
    eng::Ref<eng::GameObject> m_goMain;
    eng::Ref<eng::ui::Label> m_ulTitle;
    eng::Ref<eng::ui::Label> m_ulDate;
    BinaryDateTime m_tEndTime;
};

class ItemDateManager final : public eng::Component {
public:
    static constexpr float m_ciPositionInterval = -50.f;
    enum class Phase : int { Initialize = 0, SetDate = 1, Update = 2 };
    enum class ItemDateType : int { DigImmediateCompletion = 0, DigRewardPlus = 1, Max = 2 };

    ItemDateManager();
    ~ItemDateManager() override;

    void Initialize();
    void SetItemDate(const API::Response::Home::ItemDateListClass* itemlist);
    void LockItemDate(ItemDateType type, const std::string& timeSpan);
    void UpdateItemDate();
    void SetDisp(bool disp);
    Phase GetPhase() const { return m_ePhase; }
    void SetPhase(Phase phase) { m_ePhase = phase; }
    ItemDateObjects* Row(ItemDateType type) const;

    void Update() override;

private:
    static BinaryDateTime Now();

    std::vector<std::unique_ptr<ItemDateObjects>> m_CidoItemObjectsList;
    Phase m_ePhase = Phase::Initialize;
    ItemDateType m_eLockType = ItemDateType::Max;
    TimeSpan m_sLockTimeSpan;
};

}  // namespace Qel
