/*
 * Copies the layouts of six animations into tables at construction, then exposes one of them at a
 * time through the current-state fields. Apply does that copying for the constructors and for
 * ChangeData, so switching animations needs no further lookup. MonsterAnimTexture also picks a
 * sheet from its list when the animation changes, while MonsterTexture keeps a single texture. The
 * plain-grid mode of MonsterTexture sets the fields directly and leaves its tables at zero.
 */
#include "domain/MonsterAnimTexture.h"

#include "core/assets/ResourcesLoadManager.h"
#include "domain/MonsterImageUtility.h"
#include "domain/MonsterTypeUtility.h"
#include "domain/MonsterUtility.h"
#include "engine/Log.h"
#include "engine/ui/Texture.h"

namespace Qel {

namespace {
// The layout arrays in the header have this many rows, so both must change together.
constexpr int kAnimations = 6;

bool IsAnimation(int animType) {
    return animType >= 0 && animType < kAnimations;
}

// Cell size of a territory; a side without cells has no size rather than a division by 0.
eng::Vec2 CellOf(const std::array<int, 5>& info, const std::array<int, 3>& num) {
    // In info, element 0 is the sheet number, 1 and 2 the start position, 3 and 4 the territory
    // size; in num, 0 is the cell count, 1 the columns and 2 the rows. A territory of 512 by 256
    // with 4 columns and 2 rows gives cells of 128 by 128. The division keeps fractions, unlike
    // GridCell.
    return {num[1] > 0 ? static_cast<float>(info[3]) / static_cast<float>(num[1]) : 0.f,
            num[2] > 0 ? static_cast<float>(info[4]) / static_cast<float>(num[2]) : 0.f};
}
}  // namespace

MonsterAnimTexture::MonsterAnimTexture(int /*monsterFlag*/,
                                       std::vector<std::shared_ptr<eng::Texture>> animeList,
                                       int textureId, int animType, int /*num*/, int /*horzNum*/,
                                       int /*vertNum*/, int interval)
    : _animSpeed(interval), _animTextures(std::move(animeList)) {
    if (!_animTextures.empty()) _animTexture = _animTextures.front();
    using Domain::Monster::MonsterImageUtility;
    for (int a = 0; a < kAnimations; ++a) {
        for (int o = 0; o < 5; ++o)
            _animeInfos[a][o] = MonsterImageUtility::GetAnimInfo(textureId, a, o);
        for (int o = 0; o < 3; ++o)
            _animeNums[a][o] = MonsterImageUtility::GetAnimNum(textureId, a, o);
    }
    // A new object needs some layout, so an invalid animation falls back to 0 here, whereas
    // ChangeData ignores it.
    Apply(IsAnimation(animType) ? animType : 0);
}

// Does not check its index, so callers must pass 0 to 5. It sets the layout fields only and never
// the texture.
void MonsterAnimTexture::Apply(int a) {
    _startPos = {static_cast<float>(_animeInfos[a][1]), static_cast<float>(_animeInfos[a][2])};
    _territory = {static_cast<float>(_animeInfos[a][3]), static_cast<float>(_animeInfos[a][4])};
    _textureCount = _animeNums[a][0];
    _hvNum = {static_cast<float>(_animeNums[a][1]), static_cast<float>(_animeNums[a][2])};
    _textureSize = CellOf(_animeInfos[a], _animeNums[a]);
}

void MonsterAnimTexture::ChangeData(int animType) {
    if (!IsAnimation(animType)) return;
    Apply(animType);
    // Sheet numbers count from 1: number 2 takes element 1, while 0 or a number beyond the list
    // ends in the warning.
    const int no = _animeInfos[animType][0];
    if (no >= 1 && static_cast<size_t>(no) <= _animTextures.size())
        _animTexture = _animTextures[static_cast<size_t>(no - 1)];
    else
        eng::Log::Warning("MonsterAnimTexture: no sheet " + std::to_string(no) + " for animation " +
                          std::to_string(animType));
}

eng::Vec2 MonsterTexture::GridCell(int width, int height, int horzNum, int vertNum) {
    // Cells are whole pixels: a width of 100 in 3 columns gives 33, and the last pixel belongs to
    // no cell.
    return {horzNum > 0 ? static_cast<float>(width / horzNum) : 0.f,
            vertNum > 0 ? static_cast<float>(height / vertNum) : 0.f};
}

MonsterTexture::MonsterTexture(int monsterFlag, const std::string& path, int id, int animType,
                               int num, int horzNum, int vertNum, int interval)
    : _animSpeed(interval) {
    _animTexture = ResourcesLoadManager::Load(path, 0);
    // A failed load is tried once more. If that fails too, construction goes on without a texture,
    // and a plain grid then has size 0.
    if (!_animTexture) _animTexture = ResourcesLoadManager::Load(path, 0);
    if (!_animTexture) eng::Log::Warning("MonsterTexture: no picture at " + path);
    if (monsterFlag == 1) {
        typed_ = true;
        // Layouts are looked up by file type here, so ids of the same type share them.
        const int type = static_cast<int>(Domain::Monster::MonsterUtility::GetMonsterFileType(id));
        for (int a = 0; a < kAnimations; ++a) {
            for (int o = 0; o < 5; ++o)
                _animeInfos[a][o] = Domain::Monster::MonsterTypeUtility::GetAnimInfo(type, a, o);
            for (int o = 0; o < 3; ++o)
                _animeNums[a][o] = Domain::Monster::MonsterTypeUtility::GetAnimNum(type, a, o);
        }
        Apply(IsAnimation(animType) ? animType : 0);
        return;
    }
    const int w = _animTexture ? _animTexture->Width() : 0;
    const int h = _animTexture ? _animTexture->Height() : 0;
    _startPos = {0.f, 0.f};
    _textureCount = num;
    _textureSize = GridCell(w, h, horzNum, vertNum);
    _territory = {static_cast<float>(w), static_cast<float>(h)};
    _hvNum = {static_cast<float>(horzNum), static_cast<float>(vertNum)};
}

void MonsterTexture::Apply(int a) {
    _startPos = {static_cast<float>(_animeInfos[a][1]), static_cast<float>(_animeInfos[a][2])};
    _territory = {static_cast<float>(_animeInfos[a][3]), static_cast<float>(_animeInfos[a][4])};
    _textureCount = _animeNums[a][0];
    _hvNum = {static_cast<float>(_animeNums[a][1]), static_cast<float>(_animeNums[a][2])};
    _textureSize = CellOf(_animeInfos[a], _animeNums[a]);
}

void MonsterTexture::ChangeData(int animType) {
    // A plain grid has only zeros in its layout tables, so applying one would wipe out the grid
    // set by the constructor.
    if (!typed_ || !IsAnimation(animType)) return;
    Apply(animType);
}

}  // namespace Qel
