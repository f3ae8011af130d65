// The books as the room runs them: the monster book (phases 62 to 65), the hero book (66 to
// 69), the explanation page (70), the evolution diagram (71) and its materials page (72).
// The diagram is built when an owned monster's page opens; its Evolve button only shows it. A book asks the server again only when its connect flag
// is set; otherwise it is rebuilt from the answer it holds.
#pragma once

#include <memory>

#include "monster_room/MaouRoomScreens.h"

namespace Qel::Room {

class BookEvolveManager;
class BookEvolveMaterialManager;
class BookExplainData;
class MaouRoom;
class MaouRoomBook;

class MaouRoomBookScreen final : public MaouRoomScreen {
public:
    static constexpr const char* kBookPanel = "Prefab/MaouRoom/MaouRoomBookPanel";
    static constexpr const char* kExplainPanel = "Prefab/MaouRoom/MaouRoomBookExplainPanel";
    static constexpr const char* kEvolvePanel = "Prefab/MaouRoom/MaouRoomBookEvolvePanel";
    static constexpr const char* kMaterialPanel = "Prefab/MaouRoom/MaouRoomBookEvolveMaterialPanel";
    explicit MaouRoomBookScreen(MaouRoom& room);
    ~MaouRoomBookScreen() override;
    void Register(MaouRoomPhaseTable& table) override;
    // The book and page layouts placed on their panels.
    void Initialize() override;
    void SetScrollEnabled(bool enabled) override;

    MaouRoomBook* Book() const { return book_.get(); }
    BookExplainData* Explain() const { return explain_.get(); }
    BookEvolveManager* Evolve() const { return evolve_.get(); }
    BookEvolveMaterialManager* Material() const { return material_.get(); }
    void CloseBookExplain();
    void CloseBookEvolve();
    void CloseBookMaterial();

private:
    void StartBook();
    void _CollectionMonsterDataDownload();
    void _CollectionHeroDataDownload();
    // The end of a build: the book shown, after its help panel on a first visit.
    void EndBuild(bool monster);
    void ProcessBook(bool monster);
    void ProcessBookExplain();
    void ProcessBookEvolve();

    MaouRoom& room_;
    std::unique_ptr<BookExplainData> explain_;
    std::unique_ptr<MaouRoomBook> book_;
    std::unique_ptr<BookEvolveManager> evolve_;
    std::unique_ptr<BookEvolveMaterialManager> material_;
};

}  // namespace Qel::Room
