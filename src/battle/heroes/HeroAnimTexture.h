// The sheets of one hero and where each of his fourteen animations lies on them: which sheet
// to show for the animation selected, where its area starts, its size, its cells and how
// many frames each lasts, for the sprite-sheet animator to play. HeroAnimTexture reads the
// layouts of the hero image table by texture id, HeroTexture those of the hero-type table
// by job. A plain sheet (heroFlag not 1: effects, the demon lord) is one grid over the whole
// first texture and has no layouts.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace eng {
class Texture;
}

namespace Qel::Battle {

class HeroAnimTexture {
public:
    using TexturePtr = std::shared_ptr<eng::Texture>;
    using TextureList = std::vector<TexturePtr>;

    HeroAnimTexture(int heroFlag, TextureList animeList, int textureId, int animType, int num,
                    int horzNum, int vertNum, int interval);
    virtual ~HeroAnimTexture() = default;

    // Selects an animation (a HeroAnimation); state is a HeroState (HeroStateMax for none).
    // The bone state shows the bone picture when the list holds one; HeroAnimationMax
    // otherwise changes nothing.
    void ChangeData(int animType, int state);

    const TexturePtr& AnimeTex() const { return AnimeTex_; }
    int GetTexCount() const { return texCount; }
    int GetAnimSpeed() const { return animSpeed; }
    int Bone() const { return bone; }
    eng::Vec2 GetStartPos() const { return startPos; }
    eng::Vec2 GetTexSize() const { return texSize; }
    eng::Vec2 GetTerritorySize() const { return m_vTerritory; }
    eng::Vec2 GetHVNum() const { return hvNum; }
    // The still cell's area, whatever animation is current.
    eng::Vec2 GetStopTexSize() const;

    // The distinct sheet numbers of a texture id's fourteen animations in order of first use:
    // the order in which a loader hands in the sheets, the bone image after them.
    static std::vector<int> SheetNumbers(int textureId);
    // A clear one-pixel picture standing in for one that could not be loaded, so the
    // holder can still measure it and the sheets after it keep their places.
    static TexturePtr Placeholder();

protected:
    // Where an animation's numbers come from: (animation, column) of the area row (0 to 4)
    // and of the cell row (0 to 3).
    struct Layouts {
        int (*info)(int id, int animType, int offset);
        int (*num)(int id, int animType, int offset);
    };
    HeroAnimTexture(const Layouts& layouts, int heroFlag, TextureList animeList, int id,
                    int animType, int num, int horzNum, int vertNum, int interval);
    static std::vector<int> CollectSheets(const Layouts& layouts, int id);

private:
    void Build(const Layouts& layouts, int heroFlag, int id, int animType, int num, int horzNum,
               int vertNum, int interval);

    int texCount = 0;
    int animSpeed = 2;
    int bone = -1;
    eng::Vec2 startPos;
    eng::Vec2 texSize;
    eng::Vec2 m_vTerritory;
    eng::Vec2 hvNum;
    std::array<std::array<int, 5>, 14> m_iAnimeInfo{};
    std::array<std::array<int, 4>, 14> m_iAnimeNum{};
    bool hasRows_ = false;
    // Sheet number of each list position: a table may start on sheet 2 or skip numbers.
    std::vector<int> sheetNos_;
    TexturePtr AnimeTex_;
    TextureList AnimeTexList;
};

class HeroTexture : public HeroAnimTexture {
public:
    // heroType: the hero's job (the hero-type table's key).
    HeroTexture(int heroFlag, TextureList animeList, int heroType, int animType, int num,
                int horzNum, int vertNum, int interval);
    static std::vector<int> SheetNumbers(int heroType);
};

}  // namespace Qel::Battle
