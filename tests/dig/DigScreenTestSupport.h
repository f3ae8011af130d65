// What the dig's screen tests share: the player's login record, both clocks started from the
// device's now, the server time of an instant from now as the answers write it, the wait for
// a sub-panel of the dig's shop at rest and the opening of a slot's completion list.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/TimeUtility.h"
#include "core/savedata/GlobalVariable.h"
#include "dig/Dig.h"
#include "dig/DigPanelManager.h"
#include "engine/Device.h"
#include "gacha_shop/ShopPanelManager.h"
#include "support/ScreenHarness.h"

namespace qeltest::dig {

// A level 3 player at that main lesson, past every sub lesson.
inline Qel::GlobalVariable::LoginUserInfo Player(int mainTutorial, bool boxFull = false) {
    Qel::GlobalVariable::LoginUserInfo info;
    info.lv = "3";
    info.maintutorial = std::to_string(mainTutorial);
    info.subtutorial = "111111111111111";
    info.boxfull = boxFull ? "1" : "0";
    return info;
}

// Both clocks from one login: the server time now on the device's clock.
inline void StartClocks() {
    auto* global = Qel::GlobalVariable::Instance();
    const auto now = Qel::BinaryDateTime::FromUnixMillis(eng::Device().UtcNowMillis(), 1);
    global->SetServerTime(std::to_string(now.ToBinary()));
    Qel::TimeUtility::SetBaseTime(global->ServerTime());
}

// The server time of an instant seconds from now, as the answers write it.
inline std::string At(int64_t seconds) {
    constexpr int64_t kTicksPerSecond = 10'000'000;
    constexpr int64_t kUtc = int64_t{1} << 62;
    const auto now = Qel::GlobalVariable::Instance()->GetNowTime();
    return std::to_string((now.ticks + seconds * kTicksPerSecond) | kUtc);
}

constexpr const char* kSlotsGrid = "OverUIRoot/Camera/DigPanel/MainPanel/Scroll/Grid/";

// Steps until the dig shows its shop on that sub-panel and the shop waits for the player
// (the page's own fade ended too: the header takes no press during it).
inline ::testing::AssertionResult OnShopPanel(ScreenHarness& h, const Qel::Dig& root,
                                              Qel::ShopPanelManager::PanelType panel,
                                              const char* what) {
    return h.StepUntilWithAnswers(
        [&] {
            const Qel::DigPanelManager* page = root.Page();
            const Qel::ShopPanelManager* shop = page ? page->ShopPanel() : nullptr;
            return page && shop &&
                   page->CurrentDigPhase() == Qel::DigPanelManager::DigPhase::ShopInit &&
                   shop->GetPanel() == panel && shop->IsWaiting();
        },
        what, 300);
}

// The completion list of a digging slot (0 the first), opened by its finish-at-once button,
// after the list's first frame, which prices its rows.
inline ::testing::AssertionResult OpenCompletionList(ScreenHarness& h, const Qel::Dig& root,
                                                     int slot) {
    if (!h.Tap(std::string(kSlotsGrid) + std::to_string(slot) +
               "/Center/DigObject/Items/Shortening/Button"))
        return ::testing::AssertionFailure() << "no finish-at-once button";
    auto r =
        OnShopPanel(h, root, Qel::ShopPanelManager::PanelType::ItemList, "the completion list");
    h.Step();
    return r;
}

}  // namespace qeltest::dig
