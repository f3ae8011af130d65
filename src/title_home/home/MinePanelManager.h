// The mine view of the home: one of five built-in maps laid out as blocks, boxes and floor,
// built one row per frame; blocks dug by a tap inside the breakable area, the daily and
// special login-bonus boxes, and the set decoration with its long press. The scene that owns
// it answers the calls of MineHost; without a host (a backdrop) the view takes no touch.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/messages/HomeMessages.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "puzzle/BlockPos.h"
#include "title_home/home/MineMap.h"

namespace eng {
class GameObject;
namespace ui {
class Panel;
class Sprite;
}  // namespace ui
}  // namespace eng

namespace Qel {

class BlockClashEffect;
class MineMonsterList;

// What the view asks of the scene that owns it.
class MineHost {
public:
    using LoginBonusInfo = API::Response::Home::LoginBonusInfo;
    using LoginBonusItem = API::Response::Home::LoginBonusItem;
    using SpecialLoginBonusResponse = API::Response::Home::SpecialLoginBonusResponse;
    virtual ~MineHost() = default;
    virtual bool IsLoginBonusActive() const = 0;
    virtual bool IsSpecialLoginBonusActive() const = 0;
    virtual bool IsMenuInfoTouch() = 0;
    virtual bool UpdateDecoStatus(int decoId) = 0;
    virtual void ShowMaouSadTalk() = 0;
    virtual const LoginBonusInfo* GetLoginBonusInfo() const = 0;
    virtual bool IsExistLoginBonus() const = 0;
    virtual void SetLoginBonusImteData(const LoginBonusItem& item) = 0;
    // Null when the home data had none.
    virtual const std::vector<SpecialLoginBonusResponse>* GetSpecialLoginBonusInfo() const = 0;
    virtual void LoginBonusStartAnimation(int x, int y, eng::Vec3 pos, eng::Vec3 size) = 0;
    virtual void SpecialLoginBonusStartAnimation(int x, int y, eng::Vec3 pos, eng::Vec3 size,
                                                 int responseIndex) = 0;
    // The demon lord's advice window: showing a message, and opening his advice.
    virtual bool IsAdviceWindow() const = 0;
    virtual void ShowAdviceWindow() = 0;
};

struct SpecialLoginBonusTreasure {
    int TreasureIndex = -1;
    eng::Ref<eng::GameObject> TreasureObject;
    int ResponseIndex = -1;
};

class SpecialLoginBonusInfo {
public:
    void Clear() { Treasures.clear(); }
    void Add(int index, eng::GameObject* obj, int responseIndex);
    bool IsContains(int index) const;
    bool IsContains(const eng::GameObject* obj) const;
    int GetResponseIndex(const eng::GameObject* obj) const;
    std::vector<SpecialLoginBonusTreasure> Treasures;
};

class MinePanelManager final : public eng::Component {
public:
    static constexpr float BlockSizeX = 64.f;
    static constexpr float BlockSizeY = 64.f;
    static constexpr const char* kBlockTemplate = "Prefab/UI/GroundBlock";
    static constexpr const char* kDecoTemplate = "Prefab/UI/GroundDecoBlock";
    static constexpr const char* kShineTemplate = "Prefab/UI/ItemShininglyEffect";
    static constexpr float kLongPressSeconds = 0.5f;
    static constexpr int kMapCount = 5;

    MinePanelManager();
    ~MinePanelManager() override;

    void Initialize(MineHost* pMainMenu);
    bool IsInitialize() const { return m_bInitialize; }
    // The map failed to read: the view stays unloaded (logged once).
    bool IsLoadFailed() const { return loadFailed_; }
    void MonsterMake();
    void Process(float elapsedTime);
    void SetDisp(bool bVal);
    void SetBlur(bool bVal);
    bool IsDisp() const { return m_bDisp; }
    bool IsBlur() const { return m_bBlur; }
    void SetDecoItem();
    void SetLoginBonusTreasureBox();
    void SetSpecialLoginBonusTreasureBox();
    void SetGachaScene(bool isGachaScene);
    MineMonsterList* MonsterList() const { return m_pMonsterList.Get(); }
    bool IsMonsterLoadEnd() const;

    // Map number 1 to 5 read by the next Initialize; nothing picks one at random.
    void SetMapNumberForTests(std::optional<int> n) { forcedMap_ = n; }
    // A map read from this text instead of a built-in file by the next Initialize.
    void SetMapTextForTests(std::optional<std::string> text) { forcedMapText_ = std::move(text); }

    static eng::Vec3 GetMinePos(BlockPos pos);
    std::vector<BlockPos> GetMineWalkDir(int x, int y, bool bHorizontalOnly) const;
    int GetMineWalkLength(int x, int y, int dx, int dy) const;
    static int GetWalkDir(int dx, int dy);
    BlockPos GetMaouAppearPos() const { return map_.maouPos; }
    BlockPos GetMusumeAppearPos() const { return map_.musumePos; }
    const std::vector<BlockPos>& GetMonsterAppearTable() const { return map_.appear; }
    const MineMap& GetMineMap() const { return map_; }
    int MapNumber() const { return mapNumber_; }

    static std::string _GetBlockSpriteName(int eType);
    static std::string _GetGroundSpriteName();
    static std::string GetTreasureSpriteName(bool isClose);
    static std::string GetSpecialTreasureSpriteName(const MineHost::SpecialLoginBonusResponse& r,
                                                    bool isClose);
    std::string GetSpecialTreasureSpriteName(const eng::GameObject* box) const;
    std::string GetOpenSpecialTreasureSpriteName(const eng::GameObject* box) const;

    // State tests and the scene read.
    eng::GameObject* BlockObject(int x, int y) const;
    int BlockCount() const { return m_iBlockCount; }
    int ClashBlockCount() const { return m_iClashBlockCount; }
    int LoginBonusTreasureIndex() const { return _loginBonusTreasureIndex; }
    const SpecialLoginBonusInfo& SpecialBoxes() const { return _specialLoginBonusInfo; }
    const std::vector<eng::Ref<eng::GameObject>>& DecoObjects() const { return m_pDecoList; }
    int PlayingBursts() const { return static_cast<int>(m_pBlockClashEffectList.size()); }

private:
    eng::Routine _LoadProc();
    bool ReadMap();
    void MakeRow(int y, eng::GameObject& blockTemplate);
    void AddTreasureTableIndex();
    void SetDefaultBlock(const BlockPos& pos);
    void SetBoxSprite(eng::GameObject* box, const std::string& sprite);
    void AddItemShininglyEffect(eng::GameObject* box);
    void DestroyDecoList();
    void TouchProc(float elapsedTime);
    void OnTouchEnded(eng::GameObject* touched);
    void StepBursts(float elapsedTime);
    bool IsEndMainTutorial() const;

    bool m_bInitialize = false;
    bool m_bDisp = true;
    bool m_bBlur = false;
    bool loadFailed_ = false;
    bool isGachaScene_ = false;
    MineHost* m_pMainMenu = nullptr;
    eng::Ref<eng::GameObject> m_pMineBlockPanel;
    eng::Ref<MineMonsterList> m_pMonsterList;
    MineMap map_;
    std::vector<eng::Ref<eng::GameObject>> m_pMineBlockObject;
    std::vector<eng::Ref<eng::GameObject>> m_pDecoList;
    eng::Ref<eng::GameObject> m_pClashEffectObj;
    std::vector<eng::Ref<BlockClashEffect>> m_pBlockClashEffectList;
    eng::Ref<eng::GameObject> m_pTouchObj;
    int m_iBlockCount = 0;
    int m_iClashBlockCount = 0;
    bool m_bDecoPressed = false;
    float nextTime = 0.f;
    std::map<std::string, int> m_pMineDeco;
    int _loginBonusTreasureIndex = -1;
    SpecialLoginBonusInfo _specialLoginBonusInfo;
    int _treasureTableIndex = 0;
    int mapNumber_ = 0;
    std::optional<int> forcedMap_;
    std::optional<std::string> forcedMapText_;
};

}  // namespace Qel
