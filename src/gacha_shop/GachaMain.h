// The lottery list, the first page of the lottery scene: asks for the lotteries on offer,
// shows one entry per lottery by descending sort key, and starts a draw's confirmation when
// the stones cover its price, or the shortage dialog when they do not.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/messages/GachaMessages.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CellList.h"

namespace eng::ui {
class Label;
class TextureWidget;
}  // namespace eng::ui

namespace Qel {

class GachaMain;
class GachaPanelManager;
class QelButton;

// One lottery of the list: banner, name, the two draw buttons with their prices.
class GachaMainUseStoneData final : public eng::Component {
public:
    using Record = API::Response::Gacha::SpecialGachaListClass;
    static constexpr int gachaGold1Times = 1;
    static constexpr int gachaGold10Times = 10;

    void Initialize(GachaMain* page, const Record& record, int index);
    bool CheckValid() const;
    void OnClickGold1Gacha();
    void OnClickGold10Gacha();
    void PlayGachaGold1();
    void PlayGachaGold10();
    void SetAllEnableGachaButton(bool enable);
    void SetEnableGachaButton(bool enable);
    int Index() const { return _gachaIndex; }

private:
    void CallGachaCheck(int times, std::optional<int> price);
    QelButton* Button(const char* path) const;

    eng::Ref<GachaMain> page_;
    Record _gachaData;
    int _gachaIndex = 0;
};

class GachaMain final : public eng::Component {
public:
    enum class MainPhase : int {
        None = 0,
        Init = 1,
        Loading = 2,
        Wait = 3,
        GachaEnd = 4,
        GachaEndLoding = 5,
        Tutorial = 6,
        Transition = 7,
        DialogFade = 8,
        Dialog = 9,
        End = 10,
        Error = 11,
    };
    using Reply = API::Response::Gacha::GachaInfoApiResponse;
    // The entries' names under the grid: "00", "01", ...
    static constexpr int kEntryDigits = 2;
    // More lotteries than any sale runs at once are not shown.
    static constexpr int kMaxEntries = 30;

    void Initialize(GachaPanelManager* panels);
    void GachaInfoDataDownload();
    void EndApiGachaInfo(const Reply& reply);
    bool IsEndApiGachaInfo() const { return _gachaInfoApiResponse.has_value(); }
    void Process(float elapsedMs);
    // Whether the stones cover times draws of the lottery at index at price (-1: its own).
    bool CanPlayGoldStoneGacha(int index, int times, int price) const;
    void CallGachaCheck(int id, int kind, int times, int price, int index, const std::string& name,
                        int limitedFlag);
    void SetAllEnableGachaButton(bool enable);
    void SetEnableGachaButton(int index, bool enable);
    bool IsFadeEnd();

    MainPhase GetCurrentPhase() const { return _currentPhase; }
    void SetCurrentPhase(MainPhase phase) { _currentPhase = phase; }
    bool CheckPhase(MainPhase phase) const { return _currentPhase == phase; }
    GachaPanelManager* Panels() const { return panels_.Get(); }

    // --- Read by tests ---
    int EntryCount() const { return entries_.Size(); }
    GachaMainUseStoneData* Entry(int i) const { return entries_.At(i); }
    const std::vector<API::Response::Gacha::SpecialGachaListClass>& Sorted() const {
        return sorted_;
    }
    int ListSends() const { return listSends_; }

private:
    void InitGachaData(const Reply& reply);

    eng::Ref<GachaPanelManager> panels_;
    std::optional<Reply> _gachaInfoApiResponse;
    // The lotteries in entry order.
    std::vector<API::Response::Gacha::SpecialGachaListClass> sorted_;
    MainPhase _currentPhase = MainPhase::None;
    MainPhase _prevPhase = MainPhase::None;
    int _selectGridID = -1;
    int listSends_ = 0;
    bool built_ = false;
    ui::CellList<GachaMainUseStoneData> entries_;
};

}  // namespace Qel
