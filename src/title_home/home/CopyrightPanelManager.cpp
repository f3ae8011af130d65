#include "title_home/home/CopyrightPanelManager.h"

#include "core/TextID.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Label.h"
#include "ui/MenuInfoManager.h"

namespace Qel {

void CopyrightPanelManager::Initialize(MenuInfoManager* pMenu) {
    Owner().SetActive(true);
    Bind(pMenu, "Scroll/Label");
    const std::optional<std::string> text = eng::Resources::ReadText(kTextResource);
    // A missing resource is logged and leaves the label empty; the rest of the page is still set
    // up.
    if (!text) eng::Log::Error(std::string("CopyrightPanelManager: no ") + kTextResource);
    if (eng::ui::Label* label = Text()) {
        label->SetText(text.value_or(""));
        if (auto* area = label->GetComponent<eng::BoxCollider2D>()) {
            const float h = label->PrintedHeight();
            // The box runs right and down from the label's origin: a printed height of 1000 gives
            // centre (318, -500) and size (636, 1000).
            area->SetCenter({kTextWidth / 2.f, -h / 2.f});
            area->SetSize({kTextWidth, h});
        }
    }
    if (eng::ui::Label* title = Title())
        title->SetText(MenuScreen::Text(static_cast<int>(TextID::ID_MENU_COPYWRITER)));
    SetAlpha(0.f);
    Owner().SetActive(false);
}

void CopyrightPanelManager::StartProc() {
    SetAlpha(0.f);
    FadeIn();
}

}  // namespace Qel
