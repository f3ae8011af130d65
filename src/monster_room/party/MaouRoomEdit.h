// The party editor's pages: five parties of five monsters on a horizontal pager, one page
// centred at a time. Each page shows the party's name, total attack and total cost against
// the cost limit, and five slot cards (slot b = block level b) in their status or skill
// view. The pages are built once when the room starts; every party list refills them, and
// a member change edits the held list in place, so the editor shows the edited state again.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "api/messages/BoxMessages.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "monster_room/party/MaouRoomParameter.h"

namespace eng {
class GameObject;
namespace ui {
class CenterOnChild;
class Label;
class Panel;
class ScrollView;
}  // namespace ui
}  // namespace eng

namespace Qel::Room {

class MaouRoom;
class MaouRoomMonsterSelect;
class MaouRoomPartyPanel;
class MaouRoomPartySelect;

class MaouRoomEdit {
public:
    using PartyList = API::Response::Box::PartyListApiResponse;
    using Member = API::ResponseParam::MonsterListClass;
    using Record = API::ResponseParam::BoxListClass;
    enum class PartyLabel : int { Name = 0, Attack = 1, Cost = 2, Max = 3 };
    static constexpr int kSlots = 5;
    static constexpr float kPageWidth = 720.f;
    // The cost limit of a party: the last party list's, the default before the first.
    static constexpr int kDefaultPartyCostLimit = 100;
    static inline int PartyCostLimit = kDefaultPartyCostLimit;

    static const std::array<eng::Color, kSlots> m_cColorBGTop;
    static const std::array<eng::Color, kSlots> m_cColorBGBottom;
    static const std::array<eng::Color, kSlots> m_cColorTextTop;
    static const std::array<eng::Color, kSlots> m_cColorTextBottom;
    static constexpr const char* m_csChangeTextStatus = "ステータス";
    static constexpr const char* m_csChangeTextSkill = "スキル";

    // Builds the five pages under the pager's grid (none without a pager part).
    explicit MaouRoomEdit(MaouRoomPartyPanel* partyPanel);
    MaouRoomEdit(const MaouRoomEdit&) = delete;
    MaouRoomEdit& operator=(const MaouRoomEdit&) = delete;

    // Binds the page, pager and slot buttons to the room and this panel.
    void Initialize(MaouRoom* parent);
    // Takes a party list in: names, cards, sums; the pager on the selected party.
    void InitializeData(const PartyList& answer);
    // Follows the centred page: a new one becomes the current party at once.
    void UpdateParty();
    void UpdateItemObjects(ItemObjects& card, const Member& member);
    static void UpdateMonsterListClass(Member& member, const Record& record);
    // A finished member change: the held list's slot, the card and the page's sums.
    void UpdatePartyData(PartyList& partyList, const Record& record, int rarity);
    void UpdatePartyLabel(int page, PartyLabel label, std::string text);
    // Switches every card between the status and the skill view.
    void UpdateDisplay();
    void SetPartyScroll(bool flag);
    // The card of the current party at the current block level (null before the pages).
    ItemObjects* GetItemObjects();
    void SetPartyChangeData(int partyChange, std::string partyNo, std::string orderNo,
                            std::string boxseq);
    API::Request::Box::PartyMemberChangeApiRequest PendingChange() const;
    int PartyChange() const { return m_iPartyChange; }
    // False for a slot (or a party) the last list did not carry: its card is empty.
    bool IsSlotFilled(int page, int blockLevel) const;

    eng::ui::CenterOnChild* CenterChild() const { return m_ucocCenterChild.Get(); }
    int PartyIndex() const { return m_iPartyNum; }
    void SetPartyIndex(int index) { m_iPartyNum = index; }
    int BlockLevel() const { return m_iBlockLevel; }
    void SetBlockLevel(int level) { m_iBlockLevel = level; }
    int TotalCost() const { return m_iTotalCost; }
    void SetTotalCost(int cost) { m_iTotalCost = cost; }
    bool StatusShown() const { return m_bDisplay; }
    int PageCount() const { return static_cast<int>(CenterObjList.size()); }
    eng::GameObject* Page(int page) const;
    eng::ui::Label* PartyLabelOf(int page, PartyLabel label) const;
    const std::vector<std::vector<ItemObjects>>& Cards() const { return PartyObjectsList; }
    const std::vector<eng::Ref<MaouRoomPartySelect>>& PagerButtons() const {
        return m_pPartyButtonList;
    }
    MaouRoomMonsterSelect* SlotButton(int page, int blockLevel) const;

private:
    void CreateParty(eng::GameObject* centerObj);
    void LockPartyMemberData(class MaouRoomPartyData& page);
    static void ClearItemObjects(ItemObjects& card);
    // The sums of one party over its five slots.
    void UpdateSums(int page, const API::Response::Box::PartyListClass* party);

    std::vector<eng::Ref<MaouRoomPartySelect>> m_pNameButtonList;
    std::vector<eng::Ref<MaouRoomPartySelect>> m_pPartyButtonList;
    std::vector<eng::Ref<MaouRoomPartySelect>> m_pChangeButtonList;
    std::vector<std::vector<ItemObjects>> PartyObjectsList;
    std::vector<std::vector<eng::Ref<MaouRoomMonsterSelect>>> m_pMonsterButtonList;
    eng::Ref<eng::GameObject> m_goPartyCenter;
    std::vector<eng::Ref<eng::GameObject>> CenterObjList;
    std::vector<eng::Ref<eng::GameObject>> StatusList;
    std::vector<eng::Ref<eng::GameObject>> SkillList;
    std::vector<eng::Ref<eng::ui::Label>> m_ulChangeList;
    std::vector<std::array<eng::Ref<eng::ui::Label>, 3>> m_ulPartyDataList;
    eng::Ref<eng::ui::Panel> scrollPanel;
    eng::Ref<eng::ui::ScrollView> scrollPartyObj;
    eng::Ref<eng::ui::CenterOnChild> m_ucocCenterChild;
    std::string m_sPartyNo, m_sOrderNo, m_sBoxseq;
    bool m_bDisplay = false;
    int m_iPartyNum = 0;
    int m_iBlockLevel = 0;
    int m_iTotalCost = 0;
    int m_iPartyChange = -1;
    std::vector<int> m_iCostList;
    std::vector<std::array<bool, kSlots>> filled_;
};

}  // namespace Qel::Room
