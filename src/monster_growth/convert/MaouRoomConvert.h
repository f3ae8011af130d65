// The conversion: a mode of the box screen in which the player picks up to ten entries, sees
// the power and experience they give and the rank they would reach, confirms (warned about
// valuable entries), sends box_item_exchange, and sees the result with the header's
// experience animation and, on a rank-up, the rank-up dialog. Phases 80 to 91.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/messages/BoxMessages.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "monster_growth/convert/ConvertSelection.h"
#include "monster_room/MaouRoomScreens.h"
#include "monster_room/common/ButtonData.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Label;
class ProgressBar;
}  // namespace ui
}  // namespace eng

namespace Qel {
class LevelUpDialog;
}

namespace Qel::Room {
class MaouRoom;
class MaouRoomBox;
}  // namespace Qel::Room

namespace Qel::Domain::Player {
class PlayerLevel;
}

namespace Qel::Growth {

// A button of the conversion: the one click handler it runs, and for the box screen's
// toggle the colours of its two modes.
class MaouRoomConvertButton {
public:
    static constexpr eng::Color colorLight{200.f / 255.f, 90.f / 255.f, 130.f / 255.f, 1.f};
    static constexpr eng::Color colorMiddle{160.f / 255.f, 72.f / 255.f, 104.f / 255.f, 1.f};
    static constexpr eng::Color colorDark{120.f / 255.f, 54.f / 255.f, 78.f / 255.f, 1.f};

    void Init(eng::GameObject* object);
    eng::ui::Button* Button() const { return m_UButton.Get(); }
    // Box mode: light face; the click enters the conversion.
    void EventInitBox(std::function<void()> click);
    // Conversion mode: dark face; the click leaves it.
    void SetEventChangePower(std::function<void()> click);
    void SetEvent(std::function<void()> click);
    void EventClear();

private:
    void SetColors(eng::Color normal, eng::Color hover, eng::Color pressed, eng::Color disabled);
    eng::Ref<eng::ui::Button> m_UButton;
};

class MaouRoomConvert final : public Room::MaouRoomScreen {
public:
    enum class ConvertType : int { Convert = 0, Check = 1, Result = 2, Max = 3 };
    enum class ConvertData : int { Power = 0, Exp = 1, Check = 2, Max = 3 };
    using Response = API::Response::Box::BoxItemExchangeApiResponse;
    static constexpr int m_ciConvertItemMax = ConvertSelection::m_ciConvertItemMax;
    static constexpr const char* kCheckTemplate = "Prefab/MaouRoom/MaouRoomConvertCheck";
    static constexpr const char* kDataTemplate = "Prefab/MaouRoom/MaouRoomConvertData";
    static constexpr const char* kCellTemplate = "Prefab/MaouRoom/MaouRoomItemData";
    // The question's colour when a valuable entry is selected.
    static constexpr eng::Color kWarningColor{1.f, 0.922f, 0.016f, 1.f};

    explicit MaouRoomConvert(Room::MaouRoom& room);
    ~MaouRoomConvert() override;
    static MaouRoomConvert* Of(const Room::MaouRoom& room);

    void Register(Room::MaouRoomPhaseTable& table) override;
    void Initialize() override;
    void OnClose() override;

    // --- Selection ---
    void InitializeData();
    void InitBoxDataChangePower();
    // A tap on the box entry at index.
    void ChangePowerSelect(int index);
    // Back from the entry's sheet: a favourite made there is released.
    void RejectConvertData(int index);
    void UpdateRankData(const std::optional<Domain::Player::PlayerLevel>& level);
    void UpdateConvertText();
    bool ChangePowerDesicion();
    void SortConvertItems();
    void ChangePowerClear();
    void ConvertCancel();
    void ResetConvertButton();

    // --- Request and result ---
    void SendConvertData();
    void EndApiBoxItemExchange(const Response& answer);
    bool IsEndApiBoxItemExchange() const { return m_pResultBoxExchangeData.has_value(); }
    void ResultSendConvertData();
    void UpdateLevelupDialog(const Response& answer);
    void UpdateMenu();
    void ChangeDisplayResult();
    bool IsLevelupDisplay() const;

    // --- Read-outs ---
    const ConvertSelection& Selection() const { return selection_; }
    bool EstimateFlag() const { return m_bEstimate; }
    bool LevelUp() const { return m_bLevelup; }
    // The fraction the header's bar was sent to by the last result, if any.
    std::optional<float> ResultFraction() const { return resultFraction_; }
    eng::ui::Label* GetConvertLabel(ConvertType type, ConvertData data) const;
    eng::ui::Label* ConvertNum() const { return m_ulConvertNum.Get(); }
    eng::ui::Label* RankNow() const { return m_ulRankNow.Get(); }
    eng::ui::Label* RankNext() const { return m_ulRankNext.Get(); }
    eng::ui::ProgressBar* Bar() const { return m_usbBar.Get(); }
    eng::GameObject* CheckObject() const { return m_goConvertCheck.Get(); }
    eng::GameObject* ResultObject() const { return m_goConvertResult.Get(); }
    eng::GameObject* Cell(int i) const;
    LevelUpDialog* LevelupDialog() const { return m_pLevelupDlg.Get(); }
    MaouRoomConvertButton& ToggleButton() { return m_CmrcConvert; }

    // (kept - from) / (to - from) in 64 bits, within 0 to 1; 0 over a span of none.
    static float Fraction(int64_t kept, int64_t from, int64_t to);

private:
    Room::MaouRoomBox* Box() const;
    void Build();
    void BindButtons();
    void OnClickBox();
    void OnClickBoxChangePower();
    void EnterConvert();
    void ProcessChangePower(float elapsedMs);
    void ProcessResultLoading();
    void SetValue(eng::ui::Label* label, int64_t value, bool plusSign);

    Room::MaouRoom& m_CmrParent;
    ConvertSelection selection_;
    eng::Ref<eng::GameObject> m_goConvertCheck, m_goConvertResult, m_goDataPanel;
    eng::Ref<eng::ui::Label> m_ulConvertNum, m_ulRankNow, m_ulRankNext;
    eng::Ref<eng::ui::Label> m_ulConvertList[3][3];
    eng::Ref<eng::GameObject> m_goItemGrid;
    std::vector<eng::Ref<eng::GameObject>> cells_;
    eng::Ref<eng::ui::ProgressBar> m_usbBar;
    Room::ButtonData m_CbdConvert;
    MaouRoomConvertButton m_CmrcConvert, noButton_, resultButton_, clearButton_, decisionButton_;
    eng::Ref<LevelUpDialog> m_pLevelupDlg;
    bool m_bEstimate = true;
    bool m_bLevelup = false;
    std::optional<Response> m_pResultBoxExchangeData;
    // The positions sent with the request, kept for the removal from the box.
    std::vector<std::string> sentList_;
    std::optional<float> resultFraction_;
    int resultStep_ = 0;
    int requestSerial_ = 0;
};

}  // namespace Qel::Growth
