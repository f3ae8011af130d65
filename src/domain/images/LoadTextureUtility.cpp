/*
 * Two switches route an item kind to the Hero, Monster, Bait or Deco loader singleton and hand the
 * id on unchanged. The kind test and both switches each spell out the same four kinds, so a new
 * kind with pictures has to be added in all three places. No state is kept here.
 */
#include "domain/images/LoadTextureUtility.h"

#include "domain/images/BaitLoadTexture.h"
#include "domain/images/DecoLoadTexture.h"
#include "domain/images/HeroLoadTexture.h"
#include "domain/images/MonsterLoadTexture.h"

namespace Qel::Domain::Core {

// Judges by kind alone, so true does not promise a picture for a given id: a monster without a
// master record still passes this test.
bool LoadTextureUtility::HasPicture(ItemKindID itemKind) {
    return itemKind == ItemKindID::Hero || itemKind == ItemKindID::Monster ||
           itemKind == ItemKindID::Item || itemKind == ItemKindID::Deco;
}

TexturePtr LoadTextureUtility::LoadTexture(ItemKindID itemKind, int id) {
    switch (itemKind) {
        case ItemKindID::Hero:
            return Hero::HeroLoadTexture::Instance().LoadTexture(id);
        case ItemKindID::Monster:
            return Monster::MonsterLoadTexture::Instance().LoadTexture(id);
        case ItemKindID::Item:
            return Bait::BaitLoadTexture::Instance().LoadTexture(id);
        case ItemKindID::Deco:
            return Deco::DecoLoadTexture::Instance().LoadTexture(id);
        default:
            return nullptr;
    }
}

void LoadTextureUtility::LoadTextureAsync(ItemKindID itemKind, int id,
                                          eng::ui::TextureWidget* texture, bool isResetScale,
                                          TextureCallback clientCallback) {
    // Each case returns the loader's void call, so exactly one branch runs and the callback is
    // moved at most once. The default branch can still test and call it because nothing has been
    // moved out on that path.
    switch (itemKind) {
        case ItemKindID::Hero:
            return Hero::HeroLoadTexture::Instance().LoadTextureAsync(id, texture, isResetScale,
                                                                      std::move(clientCallback));
        case ItemKindID::Monster:
            return Monster::MonsterLoadTexture::Instance().LoadTextureAsync(
                id, texture, isResetScale, std::move(clientCallback));
        case ItemKindID::Item:
            return Bait::BaitLoadTexture::Instance().LoadTextureAsync(id, texture, isResetScale,
                                                                      std::move(clientCallback));
        case ItemKindID::Deco:
            return Deco::DecoLoadTexture::Instance().LoadTextureAsync(id, texture, isResetScale,
                                                                      std::move(clientCallback));
        default:
            if (clientCallback) clientCallback(nullptr);
            return;
    }
}

}  // namespace Qel::Domain::Core
