// The confirmation before rare baits are eaten: one entry (picture and stars) per filled slot
// whose bait is of rank 3 or more, in slot order, spread about the centre; yes sends the
// composition, no (or back) returns to the panel with the slots as they were.
#pragma once

#include <array>
#include <vector>

#include "engine/Ref.h"
#include "monster_growth/compose/MaouRoomCompose.h"
#include "monster_room/MaouRoomScreens.h"

namespace eng {
class GameObject;
namespace ui {
class TextureWidget;
}
}  // namespace eng

namespace Qel::Growth {

class MaouRoomComposeCheck final : public Room::MaouRoomScreen {
public:
    static constexpr float m_cfInterval = 105.f;
    static constexpr float m_cfIntervalHalf = 52.5f;
    static constexpr const char* kPanelTemplate = "Prefab/MaouRoom/MaouRoomComposeCheckPanel";
    static constexpr const char* kEntryTemplate = "Prefab/MaouRoom/MaouRoomComposeCheck";

    struct ComposeCheckObjects {
        eng::Ref<eng::GameObject> main;
        eng::Ref<eng::ui::TextureWidget> image;
        std::vector<eng::Ref<eng::GameObject>> starList;
        int star = 0;
    };

    explicit MaouRoomComposeCheck(Room::MaouRoom& room);
    static MaouRoomComposeCheck* Of(const Room::MaouRoom& room);

    void Register(Room::MaouRoomPhaseTable& table) override;
    void Initialize() override;

    // Fills the entries from the slots; answers how many need confirming.
    int CheckComposeRarity(const std::array<MaouRoomCompose::ComposeTopObjects,
                                            MaouRoomCompose::m_ciComposeItemMax>& slots);
    // Shows the first count entries about the centre and hides the others.
    void SortComposeCheckObjects(int count);
    // The entries' horizontal offsets for count entries: right and left by turns.
    static std::vector<float> EntryOffsets(int count);

    const std::array<ComposeCheckObjects, MaouRoomCompose::m_ciComposeItemMax>& Items() const {
        return m_CccoItemList;
    }
    eng::GameObject* DecideButton() const { return decide_.Get(); }
    eng::GameObject* CancelButton() const { return cancel_.Get(); }

private:
    Room::MaouRoom& m_CmrParent;
    std::array<ComposeCheckObjects, MaouRoomCompose::m_ciComposeItemMax> m_CccoItemList;
    ui::CellList<eng::GameObject> entries_;
    eng::Ref<eng::GameObject> m_goItemList, decide_, cancel_;
};

}  // namespace Qel::Growth
