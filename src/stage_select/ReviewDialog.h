// The one-time question after the first dungeon's last stage whether the player would rate the
// game in the store. Three pages: the question, then either a gentle second ask (after No) or
// the thanks (after Yes); a Yes on either of those opens the store page the login answer named.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Qel {

class QelButton;

// Opens the store page outside the game; the address is the server's, never built in.
class ReviewManager {
public:
    static void Request();
};

class ReviewDialog final : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Dialog/ReviewDialog";
    static constexpr int PageNo1 = 0;
    static constexpr int PageNo2 = 1;
    static constexpr int PageNo3 = 2;
    static constexpr int kPageCount = 3;

    void Initialize(eng::GameObject* parent);
    void Show();
    void SetActivePage(int index);
    void Hide();
    bool IsEnd() const { return _isEnd; }

    void OnClickPage1YesButton();
    void OnClickPage2YesButton();
    void OnClickPage3YesButton();
    void OnClickPage1NoButton();
    void OnClickPage2NoButton();
    void OnClickPage3NoButton();

    // Whether the list should ask now: a first-clear reward waits, the stored flag reads 1
    // and the last clear was the first dungeon's eighth stage.
    static bool IsDue();
    static ReviewDialog* Create(eng::GameObject* parent);

    int GetPageCount() const { return _pageCount; }
    QelButton* YesButton(int page) const { return _yesButtons[page].Get(); }
    QelButton* NoButton(int page) const { return _noButtons[page].Get(); }
    eng::GameObject* PageObject(int page) const { return _pageObjects[page].Get(); }

private:
    std::array<eng::Ref<eng::GameObject>, kPageCount> _pageObjects;
    std::array<eng::Ref<QelButton>, kPageCount> _yesButtons;
    std::array<eng::Ref<QelButton>, kPageCount> _noButtons;
    int _pageCount = PageNo1;
    bool _isEnd = false;
};

}  // namespace Qel
