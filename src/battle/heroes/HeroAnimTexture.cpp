/*
 * Works out which picture, region and cell grid a hero's animation is drawn from. The constructors
 * hand over to Build, which either cuts one picture by the given grid or copies the hero's table
 * rows and lets ChangeData select an animation. Both hero kinds share this path and differ only in
 * the pair of lookup functions they pass in. The texture list must follow the order that
 * SheetNumbers returns, because sheets are found by their position in it.
 */
#include "battle/heroes/HeroAnimTexture.h"

#include <algorithm>

#include "battle/heroes/DungeonHero.h"
#include "domain/HeroImageUtility.h"
#include "domain/HeroTypeUtility.h"
#include "engine/ui/Texture.h"
#include "masterdata/MasterCsvHeroAnimation.h"

namespace Qel::Battle {

namespace {
using namespace Data::Master::Csv;
// Serves as the loop limit and as the bound for valid animation types, so HeroAnimationMax itself
// is never used as a row.
constexpr int kAnimations = HeroAnimationMax;

eng::Vec2 SizeOf(const HeroAnimTexture::TexturePtr& t) {
    // A missing texture counts as size 0 by 0, so callers needn't check for null.
    return t ? eng::Vec2{static_cast<float>(t->Width()), static_cast<float>(t->Height())}
             : eng::Vec2{};
}

int ImageInfo(int id, int a, int o) {
    return Domain::Hero::HeroImageUtility::GetAnimInfo(id, a, o);
}
int ImageNum(int id, int a, int o) {
    return Domain::Hero::HeroImageUtility::GetAnimNum(id, a, o);
}
int TypeInfo(int id, int a, int o) {
    return Domain::Hero::HeroTypeUtility::GetAnimInfo(id, a, o);
}
int TypeNum(int id, int a, int o) {
    return Domain::Hero::HeroTypeUtility::GetAnimNum(id, a, o);
}
}  // namespace

HeroAnimTexture::HeroAnimTexture(int heroFlag, TextureList animeList, int textureId, int animType,
                                 int num, int horzNum, int vertNum, int interval)
    : HeroAnimTexture(Layouts{&ImageInfo, &ImageNum}, heroFlag, std::move(animeList), textureId,
                      animType, num, horzNum, vertNum, interval) {}

// The lookups are passed as functions rather than virtual methods, since a virtual call from a
// base constructor wouldn't reach the derived class.
HeroAnimTexture::HeroAnimTexture(const Layouts& layouts, int heroFlag, TextureList animeList,
                                 int id, int animType, int num, int horzNum, int vertNum,
                                 int interval)
    : AnimeTexList(std::move(animeList)) {
    Build(layouts, heroFlag, id, animType, num, horzNum, vertNum, interval);
}

HeroTexture::HeroTexture(int heroFlag, TextureList animeList, int heroType, int animType, int num,
                         int horzNum, int vertNum, int interval)
    : HeroAnimTexture(Layouts{&TypeInfo, &TypeNum}, heroFlag, std::move(animeList), heroType,
                      animType, num, horzNum, vertNum, interval) {}

// A heroFlag of 1 selects the table rows, and num, horzNum, vertNum and interval are then ignored.
// With other values those arguments describe the whole sheet.
void HeroAnimTexture::Build(const Layouts& layouts, int heroFlag, int id, int animType, int num,
                            int horzNum, int vertNum, int interval) {
    // The first picture is the starting choice, which stays if the table names a sheet the list
    // lacks.
    if (!AnimeTexList.empty()) AnimeTex_ = AnimeTexList.front();
    m_vTerritory = SizeOf(AnimeTex_);
    if (heroFlag != 1) {
        // A grid side of no cells would divide by 0: it counts as one cell.
        const int h = std::max(1, horzNum), v = std::max(1, vertNum);
        texCount = num;
        // Whole-number division keeps cells on full pixels: a width of 1000 over 3 columns gives
        // 333.
        texSize = {static_cast<float>(static_cast<int>(m_vTerritory.x) / h),
                   static_cast<float>(static_cast<int>(m_vTerritory.y) / v)};
        hvNum = {static_cast<float>(horzNum), static_cast<float>(vertNum)};
        animSpeed = interval;
        startPos = {0.f, 0.f};
        return;
    }
    // Lets ChangeData read the rows, and must be set before the call at the end.
    hasRows_ = true;
    for (int a = 0; a < kAnimations; ++a) {
        for (int o = 0; o < 5; ++o) m_iAnimeInfo[a][o] = layouts.info(id, a, o);
        for (int o = 0; o < 4; ++o) m_iAnimeNum[a][o] = layouts.num(id, a, o);
    }
    sheetNos_ = CollectSheets(layouts, id);
    // A picture beyond the numbered sheets is the bone picture: with 3 sheet numbers and 4
    // textures, bone is 3. Without an extra one the bone state has no picture of its own.
    if (AnimeTexList.size() > sheetNos_.size()) bone = static_cast<int>(sheetNos_.size());
    // HeroAnimationMax as the type means that none was asked for, and the hero starts by waiting.
    ChangeData(animType == HeroAnimationMax ? HeroAnimationWait : animType, HeroStateMax);
}

void HeroAnimTexture::ChangeData(int animType, int state) {
    // The bone picture is shown whole as a single cell, whatever animType says. If there is none,
    // the call goes on to the ordinary animation.
    if (state == HeroStateBone && bone >= 0) {
        AnimeTex_ = AnimeTexList[static_cast<size_t>(bone)];
        startPos = {0.f, 0.f};
        m_vTerritory = SizeOf(AnimeTex_);
        texCount = 1;
        hvNum = {1.f, 1.f};
        animSpeed = 1;
        texSize = m_vTerritory;
        return;
    }
    // An unknown type, or an object built without rows, keeps what is shown now.
    if (!hasRows_ || animType < 0 || animType >= kAnimations) return;
    const auto& info = m_iAnimeInfo[static_cast<size_t>(animType)];
    const auto& cells = m_iAnimeNum[static_cast<size_t>(animType)];
    // The sheet by its number, not by number - 1: the list holds the sheets in order of first
    // use. A number the list lacks keeps the sheet shown (a table row ahead of its pictures).
    const auto at = std::find(sheetNos_.begin(), sheetNos_.end(), info[HeroAnimationInfoNum]);
    const auto pos = static_cast<size_t>(at - sheetNos_.begin());
    // With sheet numbers 1 and 3, number 3 sits at position 1. The size check covers a list
    // shorter than the numbers; the region and grid below change even when the sheet doesn't.
    if (at != sheetNos_.end() && pos < AnimeTexList.size()) AnimeTex_ = AnimeTexList[pos];
    startPos = {static_cast<float>(info[HeroAnimationInfoX]),
                static_cast<float>(info[HeroAnimationInfoY])};
    m_vTerritory = {static_cast<float>(info[HeroAnimationInfoWidth]),
                    static_cast<float>(info[HeroAnimationInfoHeight])};
    // The stop pose is a single still picture, so its cell counts in the table aren't used.
    if (animType == HeroAnimationStop) {
        texCount = 1;
        hvNum = {1.f, 1.f};
        animSpeed = 1;
    } else {
        texCount = cells[HeroAnimationNumTotal];
        hvNum = {static_cast<float>(cells[HeroAnimationNumHorizon]),
                 static_cast<float>(cells[HeroAnimationNumVertical])};
        animSpeed = cells[HeroAnimationNumFrame];
    }
    // The region is divided into cells: 400 by 200 with 4 columns and 2 rows gives 100 by 100. A
    // count of 0 gives size 0 instead of a division by zero.
    texSize = {hvNum.x > 0 ? m_vTerritory.x / hvNum.x : 0.f,
               hvNum.y > 0 ? m_vTerritory.y / hvNum.y : 0.f};
}

// Lists each sheet number once, in order of first use: rows naming 2, 1, 2 and 4 give 2, 1, 4.
// Sorting the result would break the match with the texture list.
std::vector<int> HeroAnimTexture::CollectSheets(const Layouts& layouts, int id) {
    std::vector<int> sheets;
    for (int a = 0; a < kAnimations; ++a) {
        const int no = layouts.info(id, a, HeroAnimationInfoNum);
        if (std::find(sheets.begin(), sheets.end(), no) == sheets.end()) sheets.push_back(no);
    }
    return sheets;
}

std::vector<int> HeroAnimTexture::SheetNumbers(int textureId) {
    return CollectSheets(Layouts{&ImageInfo, &ImageNum}, textureId);
}

std::vector<int> HeroTexture::SheetNumbers(int heroType) {
    return CollectSheets(Layouts{&TypeInfo, &TypeNum}, heroType);
}

HeroAnimTexture::TexturePtr HeroAnimTexture::Placeholder() {
    // Built on the first call and shared by all later ones, so a change to this texture would show
    // everywhere it is used.
    static const TexturePtr clear = eng::Texture::Solid(1, 1, eng::Color::Clear());
    return clear;
}

eng::Vec2 HeroAnimTexture::GetStopTexSize() const {
    // Read from the stored row, so the size doesn't depend on the animation being shown.
    const auto& info = m_iAnimeInfo[HeroAnimationStop];
    return {static_cast<float>(info[HeroAnimationInfoWidth]),
            static_cast<float>(info[HeroAnimationInfoHeight])};
}

}  // namespace Qel::Battle
