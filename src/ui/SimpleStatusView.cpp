/*
 * Fills and shows the item popup, then hides it again. SetData loads the picture and texts, gives
 * the close button and the back key the same callback, and activates the object; both ways out end
 * in OnCloseButton.
 */
#include "ui/SimpleStatusView.h"

#include "core/scenes/EscapeButtonManager.h"
#include "domain/ItemKindUtility.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Properties.h"
#include "engine/ui/Label.h"
#include "ui/ItemImageView.h"
#include "ui/QelButton.h"

namespace Qel {

void SimpleStatusView::ReadLayout(const eng::Properties& props) {
    props.Read("itemImageView", _itemImageView);
    props.Read("itemNameLabel", _itemNameLabel);
    props.Read("itemTextLabel", _itemTextLabel);
    props.Read("closeButton", _closeButton);
}

void SimpleStatusView::RemapReferences(const eng::CloneMap& map) {
    map.Remap(_itemImageView);
    map.Remap(_itemNameLabel);
    map.Remap(_itemTextLabel);
    map.Remap(_closeButton);
}

void SimpleStatusView::SetData(int itemKind, int itemId) {
    using Scripts::Domain::ItemKind::ItemKindUtility;
    const auto kind = static_cast<ItemKindID>(itemKind);
    if (ItemImageView* image = _itemImageView.Get()) image->LoadImage(itemKind, itemId);
    if (auto* l = _itemNameLabel.Get()) l->SetText(ItemKindUtility::GetItemName(kind, itemId));
    if (auto* l = _itemTextLabel.Get()) l->SetText(ItemKindUtility::GetItemText(kind, itemId));
    // The button and the back key manager keep the callback, so it holds a Ref and checks it
    // instead of capturing a bare this that could dangle.
    eng::Ref<SimpleStatusView> self = this;
    auto close = [self] {
        if (SimpleStatusView* v = self.Get()) v->OnCloseButton();
    };
    if (QelButton* b = _closeButton.Get()) {
        b->SetEnable(true);
        b->SetCallbackOnClick(close);
    }
    Owner().SetActive(true);
    if (auto* escape = EscapeButtonManager::Instance()) escape->EntryClickOnceCallback(close);
}

// Drops the back key's entry too; otherwise a popup closed by its button would still take the next
// back press.
void SimpleStatusView::OnCloseButton() {
    Owner().SetActive(false);
    if (auto* escape = EscapeButtonManager::Instance()) escape->ResetOnceCallback();
}

}  // namespace Qel
