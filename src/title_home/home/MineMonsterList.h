// The party on the mine: the walkers of the five equipped monsters (5 - level copies per
// distinct monster), the demon lord and his daughter on their stands, and the taps on them.
// The mine view creates it after its load and steps and draws it every frame; the mission
// scene makes it with the gacha-scene flag, so the walkers are placed but never stepped.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "title_home/home/MineMonster.h"

namespace eng {
class Texture;
}

namespace Qel {

class InputManager;
class MineHost;
class MonsterAnimTexture;
class SpriteAnimationClass;

class MineMonsterList final : public eng::Component {
public:
    static constexpr const char* kMaouTexture = "Maou/maou_laugh";
    static constexpr const char* kMusumeTexture = "Maou/mgirl_laugh";
    static constexpr int kWalkerDepth = 50;
    // How long the walkers wait for the effect pictures' load to report its end.
    static constexpr int kEffectLoadWaitFrames = 90;

    // Delivers one animation sheet of a monster (null when it has none); the default asks
    // MonsterLoadTexture. Tests hand sheets made in memory.
    using SheetCallback = std::function<void(std::shared_ptr<eng::Texture>)>;
    using SheetLoader = std::function<void(int monsterId, int sheetNo, SheetCallback done)>;
    static SheetLoader& SheetLoaderForTests();

    MineMonsterList();
    ~MineMonsterList() override;

    void Init(MineHost* pMainMenu, MinePanelManager* pMineMng);
    void CreateList();
    void Process(float elapsedTime);
    void Draw();
    void SetDisp(bool b) { m_bDisp = b; }
    void SetBlur(bool b) { m_bBlur = b; }
    void SetGachaScene(bool b) { _isGachaScene = b; }
    bool IsLoadEnd() const { return loadEnd; }
    bool IsMonster() const;
    MineMonster* GetMonsterAtFirst() const;
    static std::map<int, int> GetTexturePath(int textureId);

    using Sheets = std::vector<std::unique_ptr<MonsterTexture>>;
    const std::vector<std::unique_ptr<MonsterAnimTexture>>& MonsterTextures() const {
        return _monsterTextures;
    }
    const Sheets& EffTextureLongFlames() const { return _effTextureLongFlames; }
    const Sheets& EffTextureFlames() const { return _effTextureFlames; }
    const Sheets& EffTextureWaters() const { return _effTextureWaters; }
    const Sheets& EffTextureMandras() const { return _effTextureMandras; }
    // The family's sheets of a monster; null for a monster of no family.
    const Sheets* EffectSheetsOf(int monsterId) const;

    MinePanelManager* Mine() const { return m_pMineMng; }
    bool IsAttack = true;
    const std::vector<std::unique_ptr<MineMonster>>& Walkers() const { return monsterData; }
    SpriteAnimationClass* Maou() const { return maouData.get(); }
    SpriteAnimationClass* Musume() const { return musumeData.get(); }

private:
    void _MaouLoad();
    eng::Routine CreateMonsterList();
    eng::Routine CreateEffectTexture(int id);
    eng::Routine LoadMonsterSE(int id);
    std::unique_ptr<SpriteAnimationClass> MakeFigure(eng::GameObject* parent, const char* name,
                                                     const char* texture, int cells, eng::Vec2 grid,
                                                     BlockPos stand, float dy);

    MineHost* m_pMainMenu = nullptr;
    MinePanelManager* m_pMineMng = nullptr;
    bool m_bDisp = true;
    bool m_bBlur = false;
    std::vector<std::unique_ptr<MineMonster>> monsterData;
    std::unique_ptr<SpriteAnimationClass> maouData, musumeData;
    int id = 0;
    std::map<int, int> idMap;
    std::vector<std::unique_ptr<MonsterAnimTexture>> _monsterTextures;
    Sheets _effTextureLongFlames, _effTextureFlames, _effTextureWaters, _effTextureMandras;
    bool loadEnd = false;
    bool _isGachaScene = false;
};

}  // namespace Qel
