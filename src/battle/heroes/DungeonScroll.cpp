/*
 * Builds the corridor from scene objects and scrolls it by a fixed step per frame. Build runs once
 * from the constructor and records two things that Update works on: the tile list, and exitPos,
 * the entrance's starting place. From then on exitPosY holds how far the entrance has travelled,
 * and both its art and DoorPosition are derived from that. The owner sets IsScroll, IsEnter and
 * IsOpen before calling Update, which moves the tiles only while IsScroll is set.
 */
#include "battle/heroes/DungeonScroll.h"

#include <cmath>

#include "battle/heroes/ScenePath.h"
#include "core/assets/ResourcesLoadManager.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace Qel::Battle {

namespace {

constexpr const char* kBackground = "UI/Background/";

eng::ui::TextureWidget* TextureOf(eng::GameObject* obj) {
    return obj ? obj->GetComponent<eng::ui::TextureWidget>() : nullptr;
}
eng::ui::Sprite* SpriteOf(eng::GameObject* obj) {
    return obj ? obj->GetComponent<eng::ui::Sprite>() : nullptr;
}
// A picture that cannot be loaded is logged, and the widget keeps the texture it had.
void LoadPicture(eng::ui::TextureWidget& tex, const std::string& name) {
    if (auto picture = ResourcesLoadManager::Load(kBackground + name, 0)) {
        tex.SetTexture(std::move(picture));
        tex.MakePixelPerfect();
    } else {
        eng::Log::Warning("DungeonScroll: no picture " + std::string(kBackground) + name);
    }
}

}  // namespace

// Two neighbouring stage numbers share a tile set: 0 and 1 use set 1, 5 gives 5 / 2 + 1 = 3, and
// anything outside 0 to 7 uses set 4.
std::string DungeonScroll::TileName(int stageNo) {
    const int set = stageNo >= 0 && stageNo < 8 ? stageNo / 2 + 1 : 4;
    return std::string("puz_hangout_tile") + std::to_string(set);
}

// Backgrounds 2 to 4 have their own art, and every other value falls back to set 1.
int DungeonScroll::ArtSet(int puzzleBg) {
    return puzzleBg >= 2 && puzzleBg <= 4 ? puzzleBg : 1;
}

DungeonScroll::DungeonScroll(int stageNo, float baseX, const eng::GameObject* near)
    : stageNo_(stageNo) {
    Build(baseX, near);
}

// Stops at the first scene part it cannot do without and keeps what was built so far. If the
// panels are missing, rectHeight stays 0, so IsExit is false and Update leaves the entrance alone.
void DungeonScroll::Build(float baseX, const eng::GameObject* near) {
    eng::GameObject* heroPanel = FindInTreeOf(near, kHeroPanel);
    eng::GameObject* intro = FindInTreeOf(near, kIntroductionPanel);
    auto* introPanel = intro ? intro->GetComponent<eng::ui::Panel>() : nullptr;
    if (!heroPanel || !introPanel) return;
    const float panelDepth = introPanel->Depth();
    auto depth = [panelDepth](ScrollDepth d) { return panelDepth + static_cast<float>(d); };
    // The centre is cut to a whole number before doubling, so the height is even and rectHeight /
    // 2 is exact: a centre of 150.7 gives 300.
    rectHeight = static_cast<int>(introPanel->clipCenter.y) * 2;

    eng::GameObject* scrollObj = heroPanel->Find("ScrollObj");
    if (!scrollObj) return;
    scrollObj->SetActive(true);
    floorObj = scrollObj->Find("SideShadow");
    if (auto* shadow = TextureOf(floorObj.Get())) shadow->SetDepth(depth(SideShadow));

    int puzzleBg = 1;
    if (GlobalVariable* global = GlobalVariable::Instance()) puzzleBg = global->GetPuzzleBG();
    const std::string set = std::to_string(ArtSet(puzzleBg));

    eng::GameObject* back = scrollObj->Find("HangoutBack");
    if (auto* tex = TextureOf(back)) {
        tex->SetDepth(depth(HangoutBack));
        LoadPicture(*tex, std::string("puz_hangout_back") + set);
    }
    // Has to be read before the door's height below, which is stored relative to it. DoorPosition
    // later adds the two together again with the distance scrolled.
    if (back) exitPos = back->LocalPosition();
    otherObj[BackBG] = back;
    eng::GameObject* front = heroPanel->Find("MaskObj/HangoutFront");
    if (front) {
        front->SetActive(true);
        if (auto* tex = TextureOf(front)) LoadPicture(*tex, std::string("puz_hangout_front") + set);
    }
    otherObj[FrontBG] = front;
    eng::GameObject* door = heroPanel->Find("MaskObj/HangoutDoor");
    if (door) {
        door->SetActive(true);
        doorPosY = door->LocalPosition().y - exitPos.y;
        const std::string doorName = std::string("puz_hangout_door") + set;
        if (auto* sp = SpriteOf(door)) {
            sp->SetSpriteName(doorName);
            // An art set without a door keeps the object, unseen.
            sp->SetAlpha(doorName.empty() ? 0.f : 1.f);
        }
    }
    otherObj[FrontDoor] = door;
    for (auto& part : otherObj) {
        if (eng::GameObject* obj = part.Get()) {
            eng::Vec3 p = obj->LocalPosition();
            p.x += baseX;
            obj->SetLocalPosition(p);
        }
    }
    // Shifted like the three objects above, because Update writes the back art's x from exitPos
    // and would otherwise undo baseX.
    exitPos.x += baseX;

    tileMainObj = scrollObj->Find("TileMain");
    eng::GameObject* tileTemplate = tileMainObj ? tileMainObj->Find("HangoutTile") : nullptr;
    eng::ui::Sprite* tileSprite = SpriteOf(tileTemplate);
    if (!tileSprite) return;
    tileSprite->SetDepth(depth(Tile));
    tileSprite->SetSpriteName(TileName(stageNo_));
    tileSize = tileSprite->Height() * tileTemplate->LocalScale().y;
    // Rounded up so that the corridor moves by whole units: a tile 75 high gives 75 / 16 = 4.69,
    // so 5 per frame.
    moveOffset = std::ceil(tileSize / scrollInterval);
    tileTemplate->SetActive(false);
    for (int i = 0; i < tileMax; ++i) {
        eng::GameObject* tile = eng::Instantiate(*tileTemplate, tileMainObj.Get());
        if (!tile) continue;
        tile->SetName(std::to_string(i));
        tile->SetLocalScale({1, 1, 1});
        // Small depth steps give overlapping tiles a fixed order. The last one adds 0.013, far
        // below the next layer's whole step.
        if (auto* sp = SpriteOf(tile)) sp->SetDepth(depth(Tile) + static_cast<float>(i) * 0.001f);
        eng::Vec3 p = tile->LocalPosition();
        // The column starts at minus half the field height, and each tile overlaps the one below
        // by one scroll step. With a tile size of 64, a step of 4 and a height of 300, the tiles
        // start at -150, -90, -30 and so on.
        p.y = i * tileSize - static_cast<float>(rectHeight / 2) - i * moveOffset;
        tile->SetLocalPosition(p);
        tile->SetActive(true);
        tileInfo.push_back({p, tile, 0});
    }
}

// The entrance is placed even while the corridor stands still, so a Reset shows on the next call.
// Once exitPosY reaches rectHeight the art stays where it was last put.
void DungeonScroll::Update(float /*elapsedTime*/) {
    const bool entranceInField = IsExit();
    if (entranceInField) {
        if (eng::GameObject* back = otherObj[BackBG].Get())
            back->SetLocalPosition({exitPos.x, exitPos.y + exitPosY, exitPos.z});
        eng::GameObject* door = otherObj[FrontDoor].Get();
        // Both flags are required, so the front art and the door stay visible until the hero has
        // been let in.
        if (IsEnter && IsOpen && door && door->ActiveSelf()) {
            if (eng::GameObject* front = otherObj[FrontBG].Get()) front->SetActive(false);
            door->SetActive(false);
        }
    }
    if (!IsScroll) return;
    ++scrolledFrames_;
    const size_t n = tileInfo.size();
    for (size_t i = 0; i < n; ++i) {
        DungeonTileInfo& tile = tileInfo[i];
        float y = tile.pos.y + moveOffset;
        if (y >= rectHeight + tileSize) {
            // The list runs from bottom to top, so the tile after the topmost one, counted round
            // the end, is the lowest. If that tile is at -200 and has yet to move by 4, a 64 high
            // tile goes to -260, and the gap is 64 once the neighbour has moved to -196.
            const size_t j = (i + 1) % n;
            // The neighbour later in the list has not moved yet this frame.
            y = tileInfo[j].pos.y - tileSize + (j > i ? moveOffset : 0.f);
        }
        tile.pos.y = y;
        if (eng::GameObject* obj = tile.TileObj.Get()) {
            eng::Vec3 p = obj->LocalPosition();
            p.y = y;
            obj->SetLocalPosition(p);
        }
    }
    // Counted after the tiles have moved, so the entrance art follows on the next call.
    if (IsExit()) exitPosY += moveOffset;
}

// Undoes the hiding that Update did when the hero entered. The door object is not shown again
// here.
void DungeonScroll::SetGameOver() {
    gameOver_ = true;
    if (eng::GameObject* front = otherObj[FrontBG].Get()) front->SetActive(true);
}

// DoorPosition is back at its start at once, while the art follows in the next Update. The tiles
// keep their places.
void DungeonScroll::Reset() {
    exitPosY = 0.f;
    moveOffset = std::ceil(tileSize / scrollInterval);
}

}  // namespace Qel::Battle
