// The current-animation state of a monster picture: which cells of which sheet the picture
// steps through. MonsterAnimTexture draws from the downloaded sheets (layouts of the monster
// image table); MonsterTexture from one built-in texture, with the layouts of the monster's
// file type or as a plain grid. Neither owns its textures.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {
class Texture;
}

namespace Qel {

class MonsterAnimTexture {
public:
    // monsterFlag, num, horzNum and vertNum are taken for the callers' sake and not read.
    MonsterAnimTexture(int monsterFlag, std::vector<std::shared_ptr<eng::Texture>> animeList,
                       int textureId, int animType, int num, int horzNum, int vertNum,
                       int interval);

    // Another animation; a value outside 0 to 5 changes nothing. A sheet the list lacks
    // leaves the current sheet in place.
    void ChangeData(int animType);

    const std::shared_ptr<eng::Texture>& AnimeTexture() const { return _animTexture; }
    int GetTexCount() const { return _textureCount; }
    int GetAnimSpeed() const { return _animSpeed; }
    eng::Vec2 GetStartPos() const { return _startPos; }
    eng::Vec2 GetTexSize() const { return _textureSize; }
    eng::Vec2 GetTerritorySize() const { return _territory; }
    eng::Vec2 GetHVNum() const { return _hvNum; }

private:
    void Apply(int animType);

    int _textureCount = 0;
    int _animSpeed = 0;
    eng::Vec2 _startPos;
    eng::Vec2 _textureSize;
    eng::Vec2 _territory;
    eng::Vec2 _hvNum;
    std::array<std::array<int, 5>, 6> _animeInfos{};
    std::array<std::array<int, 3>, 6> _animeNums{};
    std::shared_ptr<eng::Texture> _animTexture;
    std::vector<std::shared_ptr<eng::Texture>> _animTextures;
};

class MonsterTexture {
public:
    // monsterFlag 1: the layouts of the monster's file type; otherwise a plain grid of
    // horzNum by vertNum cells over the whole texture.
    MonsterTexture(int monsterFlag, const std::string& path, int id, int animType, int num,
                   int horzNum, int vertNum, int interval);

    // Another animation of a typed layout; a plain grid and values outside 0 to 5 stay.
    void ChangeData(int animType);

    const std::shared_ptr<eng::Texture>& AnimeTexture() const { return _animTexture; }
    int GetTexCount() const { return _textureCount; }
    int GetAnimSpeed() const { return _animSpeed; }
    eng::Vec2 GetStartPos() const { return _startPos; }
    eng::Vec2 GetTexSize() const { return _textureSize; }
    eng::Vec2 GetTerritorySize() const { return _territory; }
    eng::Vec2 GetHVNum() const { return _hvNum; }

    // The plain-grid cell size: integer division, 0 for a side without cells.
    static eng::Vec2 GridCell(int width, int height, int horzNum, int vertNum);

private:
    void Apply(int animType);

    int _textureCount = 0;
    int _animSpeed = 0;
    eng::Vec2 _startPos;
    eng::Vec2 _textureSize;
    eng::Vec2 _territory;
    eng::Vec2 _hvNum;
    std::array<std::array<int, 5>, 6> _animeInfos{};
    std::array<std::array<int, 3>, 6> _animeNums{};
    bool typed_ = false;
    std::shared_ptr<eng::Texture> _animTexture;
};

}  // namespace Qel
