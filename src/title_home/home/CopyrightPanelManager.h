// The menu's copyright page: the built-in copyright text in a scrolling label, whose touch
// area is sized to the printed text so the whole of it can be dragged.
#pragma once

#include "title_home/home/TextPanelManager.h"

namespace Qel {

class CopyrightPanelManager final : public MenuTextPage {
public:
    static constexpr const char* kTextResource = "data/copyright_Android";
    static constexpr float kTextWidth = 636.f;

    void Initialize(MenuInfoManager* pMenu);
    void StartProc();
};

}  // namespace Qel
