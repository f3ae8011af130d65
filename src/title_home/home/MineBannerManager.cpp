/*
 * Builds a row of picture banners from a server list, turns them on a frame count and passes a tap
 * to the home menu. Initialize must run before SetBannerData, which builds the items from the
 * template made there. Each item loads its own picture and turns touch events into a ButtonState.
 * Items never call the manager: its Update polls their state, resets a chosen one and reports its
 * transition id.
 */
#include "title_home/home/MineBannerManager.h"

#include <fmt/format.h>

#include "core/assets/AssetBundleManager.h"
#include "core/scenes/InputManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "platform/BundleCache.h"
#include "title_home/home/MainMenu.h"
#include "ui/TutorialManager.h"

namespace Qel {

// --- One banner ---

void MineBannerItem::Initialize(const ServerBannerInfo& info) {
    auto& listener = eng::ui::EventListener::Get(Owner());
    // The handlers and the load callback hold this reference and look the item up when they run,
    // so a call that arrives after the item is gone does nothing.
    eng::Ref<MineBannerItem> self(this);
    listener.onClick.Set([self](eng::GameObject&) {
        if (MineBannerItem* b = self.Get()) b->OnClick();
    });
    listener.onPress.Set([self](eng::GameObject&, bool pressed) {
        if (MineBannerItem* b = self.Get()) pressed ? b->OnPress() : void();
    });
    listener.onSelect.Set([self](eng::GameObject&, bool selected) {
        if (MineBannerItem* b = self.Get(); b && !selected) b->OnDeselect();
    });
    eng::GameObject* texture = Owner().Find("Texture");
    m_pBannerTexture = texture ? texture->GetComponent<eng::ui::TextureWidget>() : nullptr;
    // Empties the picture first, so a reused cell does not show an old banner while the new one
    // loads.
    if (eng::ui::TextureWidget* picture = m_pBannerTexture.Get())
        picture->SetTexture(std::shared_ptr<eng::Texture>());
    m_strBannerFileName = info.bannerfilename.value_or("");
    m_iBannerVer = info.GetBannerVer();
    m_eTransitionID = info.GetTransitionID();
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    // A name that could not be a bundle's asks for nothing; the banner stays empty but live.
    if (bundles && platform::BundleCache::IsValidName(m_strBannerFileName)) {
        bundles->LoadData(
            AssetBundleManager::LoadType::Online, m_strBannerFileName, m_strBannerFileName, {},
            m_iBannerVer, true, false,
            [self](const std::string&, const std::any&, BundleAssetPtr loaded) {
                MineBannerItem* b = self.Get();
                eng::ui::TextureWidget* picture = b ? b->m_pBannerTexture.Get() : nullptr;
                if (!picture) return;
                // A ready texture is preferred, and raw image bytes are decoded only without one.
                // With neither, null is set and the banner stays blank.
                std::shared_ptr<eng::Texture> texture = loaded ? loaded->texture : nullptr;
                if (!texture && loaded && !loaded->bytes.empty())
                    texture = eng::Texture::FromImageBytes(loaded->bytes, loaded->name);
                picture->SetTexture(std::move(texture));
            },
            false);
    } else if (!m_strBannerFileName.empty()) {
        eng::Log::Error("MineBannerItem: refused banner name");
    }
    m_bInit = true;
}

void MineBannerItem::ReleaseTexture() {
    if (eng::ui::TextureWidget* picture = m_pBannerTexture.Get())
        picture->SetTexture(std::shared_ptr<eng::Texture>());
}

void MineBannerItem::Update() {
    // A chosen banner is left alone here, because the manager still has to see it through
    // IsSelect.
    if (!m_bInit || m_eState == ButtonState::ButtonStateOK) return;
    if (m_eState != ButtonState::ButtonStateDown) {
        m_bDown = false;
        return;
    }
    // The first Update after a press only sets the flag, and the touch is tested from the second
    // on. A press already lifted by then is freed on Update 2, not Update 1.
    if (!m_bDown) {
        m_bDown = true;
        return;
    }
    // A press that ends without a click (a swipe) leaves the banner free.
    InputManager* input = InputManager::Instance();
    if (!input || !input->IsTouch()) m_eState = ButtonState::ButtonStateFree;
}

// --- The strip ---

void MineBannerManager::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("scrollView", &MineBannerManager::_scrollView);
    t.Ref("scrollViewGrid", &MineBannerManager::_scrollViewGrid);
    t.Ref("bannerItem", &MineBannerManager::_bannerItem);
}

void MineBannerManager::Initialize(MainMenu* mainMenu) {
    Owner().SetActive(true);
    m_pMainMenu = mainMenu;
    eng::ui::ScrollView* scroll = _scrollView.Get();
    if (eng::GameObject* templ = _bannerItem.Get(); templ && scroll) {
        m_pBannerBaseItem = eng::Instantiate(*templ, &scroll->Owner());
        if (eng::GameObject* base = m_pBannerBaseItem.Get()) {
            base->SetName("BaseItem");
            base->SetLocalPosition({0, 0, 0});
            base->SetLocalScale({1, 1, 1});
            base->SetActive(false);
        }
    }
    m_pBannerList.clear();
}

void MineBannerManager::SetBannerData(const std::vector<ServerBannerInfo>* list) {
    // Runs before the null test, so a null list also drops the old pictures and item references.
    for (auto& ref : m_pBannerList)
        if (MineBannerItem* item = ref.Get()) item->ReleaseTexture();
    m_pBannerList.clear();
    m_cells.Clear();
    if (!list) return;
    // The page and its timer start again with a new list: an index kept from a longer one
    // would point past the end.
    m_iBannerIndex = 0;
    m_iDispTime = 0;
    eng::ui::CenterOnChild* center = _scrollViewGrid.Get();
    // The banners are the centring component's stops.
    eng::GameObject* parent = center ? center->content.Get() : nullptr;
    if (!parent && center) parent = &center->Owner();
    m_cells.SetTemplate(m_pBannerBaseItem.Get());
    m_cells.SetParent(parent);
    m_cells.SetNames(ui::CellNames("Banner", 3));
    m_cells.SetGrid({kBannerCap, {kBannerSpacing, 0.f}, {0.f, 0.f}});
    m_cells.SetCap(kBannerCap);
    m_cells.Rebuild(static_cast<int>(list->size()), [&](eng::GameObject& obj, int i) {
        MineBannerItem* item = obj.GetComponent<MineBannerItem>();
        if (!item) item = obj.AddComponent<MineBannerItem>();
        item->Initialize((*list)[static_cast<size_t>(i)]);
        m_pBannerList.emplace_back(item);
    });
    if (eng::ui::ScrollView* scroll = _scrollView.Get())
        scroll->SetDragEnabled(m_pBannerList.size() > 1);
    m_bLoad = true;
}

void MineBannerManager::SetDisp(bool disp) {
    if (Owner().ActiveSelf() != disp) Owner().SetActive(disp);
}

void MineBannerManager::Update() {
    if (!m_bLoad) return;
    // Counts the items built rather than the entries received, so the index below stays inside
    // m_pBannerList.
    const int count = static_cast<int>(m_pBannerList.size());
    // The 210th Update turns the page and restarts the count. With three banners the index goes 0,
    // 1, 2, 0; with none it falls back to 0 and nothing is looked up.
    if (++m_iDispTime >= kDispMaxTime) {
        if (++m_iBannerIndex >= count) m_iBannerIndex = 0;
        if (count > 0)
            if (eng::ui::CenterOnChild* center = _scrollViewGrid.Get())
                if (MineBannerItem* item = m_pBannerList[static_cast<size_t>(m_iBannerIndex)].Get())
                    center->CenterOn(&item->Owner());
        m_iDispTime = 0;
    }
    const TutorialManager* tutorial = TutorialManager::Instance();
    // Taps are not reported until the main tutorial ends, but the paging above keeps running. With
    // no TutorialManager they go through.
    if (tutorial && !tutorial->IsEndMainTutorial()) return;
    for (auto& ref : m_pBannerList) {
        MineBannerItem* item = ref.Get();
        if (!item || !item->IsSelect()) continue;
        // Comes before the callback, so the same tap is not reported again on the next Update.
        item->Reset();
        if (MainMenu* home = m_pMainMenu.Get())
            home->BannerTapCallback(
                static_cast<MainMenu::BannerTransitionID>(item->GetTransitionID()));
        // At most one tap is reported per Update. Leaving here also keeps the loop from going on
        // over a list the callback may have rebuilt.
        return;
    }
}

}  // namespace Qel
