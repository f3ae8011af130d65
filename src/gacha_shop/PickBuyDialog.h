// The purchase of picks wherever a stage needs more than the player holds: the scene's
// message box asks for gold or silver stones, a confirmation shows the picks before and
// after with the price (or why it cannot be bought), buys the shop's first pick recovery and
// reports success with the new header. Installed as the maker of PickBuyDialogHook.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "api/messages/ShopMessages.h"
#include "engine/Ref.h"
#include "ui/Color32.h"
#include "ui/DialogBoxManager.h"
#include "ui/PickBuyDialogHook.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Panel;
class Sprite;
}  // namespace ui
}  // namespace eng

namespace Qel {

class AnimationProc;
class MenuButton;
class ShopBuyDataManager;
class ShopDataManager;

class PickBuyDialog final : public DialogBoxManager {
public:
    using ShopItemInfo = API::Response::Shop::ShopItemInfo;
    static constexpr const char* kTemplate = "Prefab/UI/Shop/PickBuyDialog";
    static inline const Color32 kButtonColor{90, 103, 200, 255};
    static inline const Color32 kGreyButtonColor{75, 75, 75, 255};
    static inline const Color32 kGreyTextColor{130, 130, 130, 255};

    PickBuyDialog();
    ~PickBuyDialog() override;

    void Initialize() override;
    void SetPuzzleMode() { m_bPuzzleMode = true; }
    void SetDownloadCallback(std::function<void()> callback) { m_pParentCallback = std::move(callback); }
    void DownloadStart(MenuInfoManager* menuInfoManager);
    bool IsGotoShop() const { return false; }
    void InitMessage(const std::string& strText, const std::string& btnText) override;
    void InitConfirm(const std::string& strText, const std::string& yesBtnText, bool bYesIcon,
                     const std::string& noBtnText, bool bNoIcon) override;
    void Process(float elapsedMs) override;
    void DispOffAll();

    // --- Read by tests ---
    PriceKindType GetSelectPriceKind() const { return m_eSelectPriceKind; }
    eng::ui::Panel* BuyCheckPanel() const { return m_pBuyCheckDlg.Get(); }
    eng::ui::Label* TitleLabel() const { return m_pTitleLabel.Get(); }
    eng::ui::Label* BeforeNumLabel() const { return m_pBeforeNumLabel.Get(); }
    eng::ui::Label* AfterNumLabel() const { return m_pAfterNumLabel.Get(); }
    eng::ui::Label* QuestionLabel() const { return m_pBottomLabel.Get(); }
    eng::ui::Label* NoticeLabel() const { return m_pBottomErrorLabel.Get(); }
    eng::ui::Label* GoldCaption() const { return m_pGoldButtonLabel.Get(); }
    eng::ui::Label* SilverCaption() const { return m_pSilverButtonLabel.Get(); }
    MenuButton* BuyCheckYes() const { return m_pBuyCheckYesBtn.Get(); }
    MenuButton* BuyCheckNo() const { return m_pBuyCheckNoBtn.Get(); }
    MenuButton* BuyCheckClose() const { return m_pBuyCheckCloseBtn.Get(); }
    bool IsPanelFading() const { return m_pFadeInPanel || m_pFadeOutPanel; }

    // The maker InstallPickBuyDialog takes: the dialog made from its template under holder.
    static std::unique_ptr<PickBuyDialogHandle> Make(eng::GameObject* holder);

private:
    void BuildPriceChoice();
    void _SendBuyCheck(PriceKindType kind, SelectBtn selected);
    void _ShowBuyCheckPanel();
    void UpdateBuyCheck();
    void CloseBuyCheckDialog(SE_PUZZLE se);
    void _PanelFade(eng::ui::Panel* out, eng::ui::Panel* in);
    bool StepPanelFade(float elapsedMs);
    void ResetBuyCheckButtons();
    void ReportSpend(PriceKindType kind);

    std::unique_ptr<ShopDataManager> m_pShopDataMng;
    std::unique_ptr<ShopBuyDataManager> m_pShopBuyDataMng;
    bool m_bPuzzleMode = false;
    std::optional<ShopItemInfo> m_pShopItemInfo;
    PriceKindType m_eSelectPriceKind = PriceKindType::Max;
    eng::Ref<eng::ui::Panel> m_pBuyCheckDlg;
    eng::Ref<eng::ui::Sprite> m_pTitleSprite;
    eng::Ref<eng::ui::Label> m_pTitleLabel, m_pBeforeNumLabel, m_pAfterNumLabel, m_pBottomLabel,
        m_pBottomErrorLabel, m_pGoldButtonLabel, m_pSilverButtonLabel;
    eng::Ref<MenuButton> m_pBuyCheckYesBtn, m_pBuyCheckNoBtn, m_pBuyCheckCloseBtn;
    std::unique_ptr<AnimationProc> m_pFadeInAnim, m_pFadeOutAnim;
    eng::Ref<eng::ui::Panel> m_pFadeInPanel, m_pFadeOutPanel;
    std::function<void()> m_pParentCallback;
};

}  // namespace Qel
