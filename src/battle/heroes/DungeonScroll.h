// The corridor behind the hero: 14 floor tiles that scroll up the field one tile height in
// 16 frames while the hero walks down, each wrapping below its neighbour as it leaves the
// top, and the entrance (back and front art, the door) the hero drops in through, which
// scrolls away once he is in. Built from the scene's hero panel; a scene without it keeps
// the flags and the door's height only. Stepped once a frame by the hero field.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
}

namespace Qel::Battle {

struct DungeonTileInfo {
    eng::Vec3 pos;
    eng::Ref<eng::GameObject> TileObj;
    int next = 0;
    float PosX() const { return pos.x; }
    float PosY() const { return pos.y; }
    float PosZ() const { return pos.z; }
};

class DungeonScroll {
public:
    enum BGData { BackBG = 0, FrontBG = 1, FrontDoor = 2 };
    enum DungeonType { DungeonType_1 = 0, DungeonType_2, DungeonType_3, DungeonType_4 };
    enum ScrollDepth {
        BackGroundMask = 1,
        Tile = 2,
        HangoutBack = 3,
        BeginHero = 4,
        BeginHeroEffect = 5,
        HangoutFront = 6,
        HangoutDoor = 7,
        GoingHero = 8,
        GoingHeroEffect = 9,
        Maou = 10,
        SideShadow = 11,
        MaskAnime = 12,
        StageLabel = 13,
    };
    static constexpr int scrollInterval = 16;
    static constexpr int tileMax = 14;
    static constexpr const char* kHeroPanel = "UI Root/Camera/Panel/Introduction/HeroPanel";
    static constexpr const char* kIntroductionPanel = "UI Root/Camera/Panel/Introduction";

    // stageNo: the battle's dungeon number, which picks the floor; baseX moves the entrance.
    // near: an object of the battle scene's tree, where the hero panel is looked for.
    DungeonScroll(int stageNo, float baseX, const eng::GameObject* near = nullptr);

    bool IsScroll = false;
    bool IsTutorial = false;
    bool IsEnter = false;
    bool IsOpen = false;
    bool IsDown = true;

    void Update(float elapsedTime = 0.f);
    // Where a new hero drops in, and where the game-over walk ends.
    float DoorPosition() const { return exitPos.y + exitPosY + doorPosY; }
    // The entrance art is still within the field.
    bool IsExit() const { return exitPosY < static_cast<float>(rectHeight) && !IsTutorial; }
    // The lost battle: the entrance's front art shown again.
    void SetGameOver();
    // The entrance back at its start.
    void Reset();

    // The floor image of a dungeon number, and the entrance art set of a battle background.
    static std::string TileName(int stageNo);
    static int ArtSet(int puzzleBg);

    // A scene without a hero panel: the door at this height.
    void SetDoorPosition(float y) { doorPosY = y - exitPos.y - exitPosY; }
    bool IsBuilt() const { return !tileInfo.empty(); }
    const std::vector<DungeonTileInfo>& Tiles() const { return tileInfo; }
    float TileSize() const { return tileSize; }
    float MoveOffset() const { return moveOffset; }
    int RectHeight() const { return rectHeight; }
    float ExitPosY() const { return exitPosY; }
    eng::GameObject* Entrance(BGData part) const { return otherObj[part].Get(); }
    int StageNo() const { return stageNo_; }
    int ScrolledFrames() const { return scrolledFrames_; }
    bool IsGameOver() const { return gameOver_; }

private:
    void Build(float baseX, const eng::GameObject* near);

    int rectHeight = 0;
    float moveOffset = 0.f;
    float exitPosY = 0.f;
    float doorPosY = 0.f;
    float tileSize = 0.f;
    eng::Vec3 exitPos;
    std::vector<DungeonTileInfo> tileInfo;
    eng::Ref<eng::GameObject> floorObj;
    std::array<eng::Ref<eng::GameObject>, 3> otherObj;
    eng::Ref<eng::GameObject> tileMainObj;
    float speed = 0.1f;
    int stageNo_;
    int scrolledFrames_ = 0;
    bool gameOver_ = false;
};

}  // namespace Qel::Battle
