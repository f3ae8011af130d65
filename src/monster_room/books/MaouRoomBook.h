// The monster book and the hero book: one list on the book panel whose pooled entries show
// every enabled monster (by master number) or hero (in table order), the owned ones in colour,
// with the owned count over the total. A build runs over frames, at most a hundred entries
// made, filled, shown or hidden in any one; the pool only grows, by the entries it lacks.
#pragma once

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "api/messages/BoxMessages.h"
#include "engine/Ref.h"
#include "monster_room/books/BookData.h"
#include "monster_room/books/CollectionMonster.h"
#include "ui/CellList.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Panel;
class ScrollView;
}  // namespace ui
}  // namespace eng

namespace Qel::Data::Master::Csv {
struct MasterCsvMonsterRecord;
struct MasterCsvHeroRecord;
}  // namespace Qel::Data::Master::Csv

namespace Qel::Room {

class BookExplainData;
class MaouRoom;

class MaouRoomBook {
public:
    using MonsterAnswer = API::Response::Box::CollectionMonsterDataApiResponse;
    using HeroAnswer = API::Response::Box::CollectionHeroDataApiResponse;
    using MonsterRecord = Data::Master::Csv::MasterCsvMonsterRecord;
    using HeroRecord = Data::Master::Csv::MasterCsvHeroRecord;
    static constexpr const char* kItemData = "Prefab/MaouRoom/MaouRoomBookItemData";
    static constexpr const char* kItemDataBar = "Prefab/MaouRoom/MaouRoomBookItemDataBar";
    // Entries a build frame makes, fills, shows or hides at most.
    static constexpr int m_ciYieldCount = 100;
    static constexpr int kColumns = 5;
    static constexpr float kPitch = 180.f;
    // Rows are culled again once the list moved this far.
    static constexpr float kCullingStep = 40.f;
    static constexpr float kBandTop = 110.f;
    static constexpr float kBandHeight = 1160.f;

    // baseObj: the book's layout, with "Value" and "ItemListPanel" ("Grid", "BarGrid").
    MaouRoomBook(MaouRoom& parent, eng::GameObject* baseObj, BookExplainData* explain);
    ~MaouRoomBook();

    // --- Requests ---
    void CollectionMonsterDataDownload();
    void EndApiCollectionMonsterData(const MonsterAnswer* answer);
    bool IsEndApiCollectionMonsterData() const { return _collectionMonsterDataApiResponse.has_value(); }
    void CollectionHeroDataDownload();
    void CallbackCollectionHeroData(const HeroAnswer* answer);
    bool CollectionDataDownloadProc() const { return !_isConnecting; }

    // --- Builds ---
    void InitMonsterBook(bool loading);
    void InitHeroBook(bool loading);
    // One build step; true once the book is built.
    bool UpdateMonsterBook();
    bool UpdateHeroBook();
    static bool CompareByAscInSortNo(const MonsterRecord* x, const MonsterRecord* y);
    static Domain::Collection::CollectionMonsterClass CreateCollectionMonsterClass(
        const MonsterRecord& data, bool isGot);

    void ResetPosition();
    void SetBookScroll(bool flag);
    void InitializeBoxCollider();
    // The rows that flipped, -1 when the list moved too little for a pass.
    int UpdateBoxCollider();

    // --- Read by the screen and tests ---
    int EnabledNum() const { return m_iEnabledNum; }
    int PoolSize() const { return static_cast<int>(m_CbodBookList.size()); }
    BookData* Entry(int i) const;
    int BarsShown() const;
    eng::ui::Label* Counter() const { return m_ulBookValue.Get(); }
    eng::ui::ScrollView* ScrollView() const { return m_usvBook.Get(); }
    const std::vector<Domain::Collection::CollectionMonsterClass>& CollectionMonsters() const {
        return _collectionMonsters;
    }
    // Entries made, filled, shown or hidden in the last step (each kind counted alone).
    struct StepWork {
        int made = 0, madeBars = 0, filled = 0, shown = 0, hidden = 0;
    };
    const StepWork& LastStep() const { return lastStep_; }

private:
    void PrepareBuild(int owned, int total, bool loading);
    // The shared step over count entries; fill initialises entry i.
    template <class Fill>
    bool Step(int count, Fill fill);
    bool CreateBookData(int count);
    bool ResetBookData();
    void SetContentBounds();
    static bool UpdateBoxColliderData(const std::vector<std::unique_ptr<BookData>>& list,
                                      int number, bool active, int enabled);

    MaouRoom& m_CmrParent;
    BookExplainData* explain_;
    eng::Ref<eng::ui::Label> m_ulBookValue;
    eng::Ref<eng::ui::Panel> m_pBookPanel;
    eng::Ref<eng::ui::ScrollView> m_usvBook;
    eng::Ref<eng::GameObject> m_ugBook, m_ugBarGrid;
    eng::Ref<eng::GameObject> itemTemplate_, barTemplate_;
    ui::CellList<eng::GameObject> items_, bars_;
    std::vector<std::unique_ptr<BookData>> m_CbodBookList;
    int m_iEnabledNum = 0;
    int m_iInitBookNum = 0;
    int m_iInitBookBarNum = 0;
    bool hiding_ = false;
    float m_fPrevPosition = 0.f, m_fStartPosition = 0.f, m_fEndPosition = 0.f;
    bool cullingReady_ = false;
    bool _isConnecting = false;
    std::optional<MonsterAnswer> _collectionMonsterDataApiResponse;
    std::optional<HeroAnswer> _collectionHeroDataApiResponse;
    std::vector<const MonsterRecord*> _enableMonsters;
    std::vector<const HeroRecord*> enableHeroes_;
    std::unordered_set<int> owned_;
    std::vector<Domain::Collection::CollectionMonsterClass> _collectionMonsters;
    StepWork lastStep_;
};

}  // namespace Qel::Room
