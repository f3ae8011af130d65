// The rates page of a stone lottery on the Detail panel: the monsters the lottery gives,
// grouped by stars with each star count's total rate, in two tables (every draw, and the
// guaranteed draws of a ten-draw) shown one at a time with a button to switch, and the draw
// rules. Rows are built once per lottery and table from the page's templates, and kept while
// the same lottery is reopened.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "api/messages/SharedRecords.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace Qel {

class GachaPanelManager;

class GachaDetailRate final : public eng::Component {
public:
    enum class DetailType : int { Normal = 0, Fixed = 1 };
    enum class DetailPhase : int { None = 0, Wait = 1, End = 2 };
    using Items = std::vector<API::ResponseParam::GetItemListClass>;

    static constexpr int DescriptionLineCount1 = 7;
    static constexpr int DescriptionLineCount2 = 2;
    static constexpr int TextLabelWidth = 720;

    // One row of a table, as it is built.
    struct Row {
        enum class Kind { Description, SwitchButton, TotalProbability, TitleItem, MonsterItem };
        Kind kind = Kind::Description;
        std::string name;
        std::string text;  // description, button, heading or monster name
        int lines = 0;     // description lines
        int stars = 0;     // total row
        float rate = 0.f;  // total or monster rate
        int monsterId = -1;
    };

    // Monsters only, by stars descending, then id ascending.
    static Items CreateMonsterList(const Items& items);
    // The fixed table's lowest stars: its last monster's, 0 without monsters.
    static int LowestStars(const Items& sortedMonsters);
    static std::string TotalText(float total);
    static std::string RateText(float rate);
    // A description's background height: lines × (font size + spacing div 2).
    static int DescriptionHeight(int lines, int fontSize, int spacing);
    static std::vector<Row> BuildRows(DetailType type, const Items& monsters, int fixedNum,
                                      const std::string& lotteryName, int lowestStars);

    void Initialize(GachaPanelManager* panels);
    void PhaseChangeInit(const Items& normalItems, const Items& fixedItems, int fixedNum,
                         const std::string& lotteryName);
    void Process();
    void SwitchDetailType();
    void CloseGachaDetailRate();
    bool CheckPhase(DetailPhase phase) const { return _detailPhase == phase; }

    // --- Read by tests ---
    DetailType GetDetailType() const { return _detailType; }
    int Builds() const { return _builds; }
    eng::GameObject* TableOf(DetailType type) const;

private:
    void ChangeDetailType(DetailType type);
    void CreateDetailObject(DetailType type);
    void DestroyItemListObject();
    eng::GameObject* MakeRow(eng::GameObject* table, const Row& row);
    bool Waits() const;

    eng::Ref<GachaPanelManager> _panels;
    std::map<DetailType, Items> _detailTypeMonsterItems;
    DetailPhase _detailPhase = DetailPhase::None;
    DetailType _detailType = DetailType::Normal;
    std::string _gachaName;
    int _fixedNum = 0;
    int _fixedGachaLowestStarNum = 0;
    bool _isCreateDetailObject = false;
    std::array<bool, 2> _built{};
    int _builds = 0;
};

}  // namespace Qel
