// The debug menu's gift page (stones, heroes, monsters, baits and power into the player's
// present box) and user page (picks and power set on the server, both books opened)
// (debug builds only).
#pragma once

#ifdef QEL_DEBUG_TOOLS

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "debug/DebugMenu.h"
#include "domain/ItemKindUtility.h"
#include "engine/ui/Controls.h"

namespace eng::ui {
class PopupList;
class TextInput;
}  // namespace eng::ui

namespace Qel::Data::Master::Csv {
struct MasterCsvHeroRecord;
struct MasterCsvMonsterRecord;
struct MasterCsvBaitRecord;
}  // namespace Qel::Data::Master::Csv

namespace Qel::DebugMenu {

// The list entries: "ID:1 Lv:1 name(R)", "ID:3 name(★★★)" (no stars at rarity 0), and
// "ID:12 name(強化用)" ("()" for an unknown kind).
std::string HeroOption(const Data::Master::Csv::MasterCsvHeroRecord& r);
std::string MonsterOption(const Data::Master::Csv::MasterCsvMonsterRecord& r);
std::string BaitOption(const Data::Master::Csv::MasterCsvBaitRecord& r);
// A gift count: a whole number above 0, else nothing (nothing is sent).
std::optional<int> GiftCount(const std::string& text);

class PresentPageView : public PageViewBase {
public:
    static constexpr int ITEM_POWER_ID = 6001;
    enum StoneID { GoldStoneFree = 7001, SilverStone = 7002, GoldStone = 7003 };
    struct Stone {
        const char* label;
        int id;
    };
    static constexpr std::array<Stone, 3> kStones{
        {{"銀の魔王石", SilverStone}, {"金の魔王石（無償）", GoldStoneFree}, {"金の魔王石(有償)", GoldStone}}};

    eng::Ref<eng::ui::PopupList> _addStoneDropdown, _addHeroDropdown, _addMonsterDropdown,
        _addBaitDropdown;
    eng::Ref<eng::ui::TextInput> _addStoneInputField, _addHeroInputField, _addMonsterInputField,
        _addBaitInputField, _addPowerInputField;
    eng::Ref<eng::ui::Button> _addStoneButton, _addHeroButton, _addMonsterButton, _addBaitButton,
        _addPowerButton;

    void SetPageName() override { TitleName = "プレゼント"; }
    void Init() override;
    // Each showing fills the hero and monster lists still empty.
    void OnEnable() override;

    void OnAddStone();
    void OnAddHero();
    void OnAddMonster();
    void OnAddBait();
    void OnAddPower();
    bool IsSetupHeroData() const { return _isSetupHeroData; }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void SetupHeroData();
    void SetupMonsterData();
    void SetupBaitData();
    void Send(const eng::Ref<eng::ui::TextInput>& field, int itemId, int itemKind);
    void SendChosen(const eng::Ref<eng::ui::PopupList>& list, const std::vector<int>& ids,
                    const eng::Ref<eng::ui::TextInput>& field, ItemKindID kind);

    bool _isSetupHeroData = false, _isSetupMonsterData = false, _isSetupBaitData = false;
    std::vector<int> _heroIds, _monsterIds, _baitIds;
    bool _isInitialized = false;
};

class UserInfoPageView : public PageViewBase {
public:
    static constexpr const char* kMonsterBookOpened = "魔物図鑑を全開放しました。";
    static constexpr const char* kHeroBookOpened = "勇者図鑑を全開放しました。";

    eng::Ref<eng::ui::TextInput> _setAxeValueInputField, _setPowerValueInputField;
    eng::Ref<eng::ui::Label> _nowAxeValueText, _nowPowerValueText;
    eng::Ref<eng::ui::Button> _setAxeValueButton, _setPowerValueButton,
        _monsterCollectionOpenButton, _heroCollectionOpenButton;

    void SetPageName() override { TitleName = "ユーザー情報"; }
    void Init() override;
    void OnEnable() override { ShowValues(); }
    void ShowValues();
    void OnSetAxeValueButton();
    void OnSetPowerValueButton();
    void OnMonsterCollectionOpenButton();
    void OnHeroCollectionOpenButton();
    static void DescribeProperties(eng::PropertyTable& t);
};

void RegisterGiftUserPageComponents();

}  // namespace Qel::DebugMenu

#endif
