/*
 * Shows one item through either of two widgets, a texture or an atlas sprite, chosen by the item's
 * kind. Both load calls fill the chosen widget and then switch the pair with ShowSprite, except
 * that the asynchronous one may fill the texture later. Hide turns both off until the next load.
 */
#include "ui/ItemImageView.h"

#include "core/assets/AtlasManager.h"
#include "domain/ItemKindUtility.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Properties.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "ui/SpriteClass.h"

namespace Qel {
namespace {

// Compares the object's own flag, so an object already in the wanted state gets no SetActive call.
// A missing widget is skipped.
void SetActiveIfDiffers(eng::Component* c, bool on) {
    if (c && c->Owner().ActiveSelf() != on) c->Owner().SetActive(on);
}

}  // namespace

void ItemImageView::ReadLayout(const eng::Properties& props) {
    props.Read("itemSprite", _itemSprite);
    props.Read("itemTexture", _itemTexture);
}

// Covers the same two references that ReadLayout fills; a new widget reference needs a line in
// both.
void ItemImageView::RemapReferences(const eng::CloneMap& map) {
    map.Remap(_itemSprite);
    map.Remap(_itemTexture);
}

// Kind numbers that match no enumerator also count as sprite kinds.
bool ItemImageView::IsTextureKind(int itemKind) {
    switch (static_cast<ItemKindID>(itemKind)) {
        case ItemKindID::Hero:
        case ItemKindID::Monster:
        case ItemKindID::Item:
        case ItemKindID::Deco:
            return true;
        default:
            return false;
    }
}

void ItemImageView::ShowSprite(bool spriteOn) {
    SetActiveIfDiffers(_itemSprite.Get(), spriteOn);
    SetActiveIfDiffers(_itemTexture.Get(), !spriteOn);
}

void ItemImageView::LoadImage(int itemKind, int itemId) {
    if (IsTextureKind(itemKind)) {
        if (eng::ui::TextureWidget* tex = _itemTexture.Get()) {
            // Set even when the result is null, so the previous item's picture does not stay.
            tex->SetTexture(loader_ ? loader_(itemKind, itemId) : nullptr);
            if (tex->GetTexture()) SpriteClass::SetPixelPerfect(tex);
        }
        ShowSprite(false);
        return;
    }
    using Scripts::Domain::ItemKind::ItemKindUtility;
    const auto kind = static_cast<ItemKindID>(itemKind);
    if (eng::ui::Sprite* sprite = _itemSprite.Get()) {
        // Without a manager or an atlas the sprite keeps its current atlas and still gets the new
        // name. The atlas goes in first so that the sizing works with the new one.
        if (AtlasManager* atlases = AtlasManager::Instance())
            if (auto atlas = atlases->GetAtlas(
                    static_cast<AtlasObjType>(ItemKindUtility::GetItemAtlas(kind, false))))
                sprite->SetAtlas(std::move(atlas));
        SpriteClass::SetPixelPerfect(sprite, ItemKindUtility::GetItemPalletName(kind, itemId));
    }
    ShowSprite(true);
}

void ItemImageView::LoadImageAsync(int itemKind, int itemId) {
    if (!IsTextureKind(itemKind)) {
        LoadImage(itemKind, itemId);
        return;
    }
    eng::ui::TextureWidget* tex = _itemTexture.Get();
    // Emptied before the request, so the old picture is not shown while the new one loads.
    if (tex) tex->SetTexture(std::shared_ptr<eng::Texture>());
    ShowSprite(false);
    if (!tex) return;
    // With no asynchronous loader the picture comes from the ordinary one, within this call.
    if (!asyncLoader_) {
        tex->SetTexture(loader_ ? loader_(itemKind, itemId) : nullptr);
        return;
    }
    // The view may be gone by the time the picture arrives.
    eng::Ref<eng::ui::TextureWidget> target = tex;
    // The callback holds target rather than this, so it touches no member of the view, and a
    // picture for a destroyed widget is dropped.
    asyncLoader_(itemKind, itemId, [target](std::shared_ptr<eng::Texture> loaded) {
        if (eng::ui::TextureWidget* w = target.Get()) w->SetTexture(std::move(loaded));
    });
}

void ItemImageView::Hide() {
    SetActiveIfDiffers(_itemSprite.Get(), false);
    SetActiveIfDiffers(_itemTexture.Get(), false);
}

}  // namespace Qel
