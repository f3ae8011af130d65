/*
 * Runs the purchase as a state machine stepped by Process: load the shop's items, offer gold or
 * silver, fetch a quote, confirm, buy, then show a message. The two data managers do the network
 * work, and each connecting state polls DownloadProc until it returns true. The chosen item and
 * price kind stay in members, so later steps read those and not the buttons. A running panel fade
 * holds up the whole machine. Outside callers hold the dialog through a handle and must call
 * Initialize before DownloadStart, which uses the managers created there.
 */
#include "gacha_shop/PickBuyDialog.h"

#include <algorithm>

#include "api/messages/MessageGetters.h"
#include "core/TextID.h"
#include "core/notifications/AppLogManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/InputManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "gacha_shop/ShopDataManager.h"
#include "gacha_shop/ShopTexts.h"
#include "title_home/home/FadeDialog.h"
#include "title_home/title/TitleScene.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

using API::Get::Int;

template <class T>
eng::Ref<T> PickBuyAt(eng::GameObject* root, const char* path) {
    return TitleScene::ComponentAt<T>(root, path);
}

void SetPickBuyText(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
    if (eng::ui::Label* l = label.Get()) l->SetText(text);
}

// Reset runs for hidden buttons too, so each showing of the confirmation starts all of them
// afresh.
void ShowButton(const eng::Ref<MenuButton>& button, bool on) {
    if (MenuButton* b = button.Get()) {
        b->setEnable(on);
        b->SetDispIcon(false);
        b->Reset();
    }
}

// Makes the back key press this button. Each step that changes which button means "leave" has to
// call it again.
void EscapeTo(MenuButton* button) {
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->EntryOnceMenuButton(button);
}

// The coin icon on a price button: the item atlas, not the buttons' own.
void SetCoinIcon(MenuButton* button, const char* sprite) {
    if (!button) return;
    if (eng::GameObject* icon = button->Owner().Find("Icon"))
        if (auto* s = icon->GetComponent<eng::ui::Sprite>()) s->SetAtlas("UI/Puzzle/ItemAtlas");
    // The atlas is switched first, because the coin sprites are looked up by name in the item
    // atlas.
    button->SetIconSpriteName(sprite);
    button->SetDispIcon(true);
}

// The handle the party choice and the battle result hold: the dialog goes with it.
class PickBuyDialogOf final : public PickBuyDialogHandle {
public:
    explicit PickBuyDialogOf(PickBuyDialog* dialog) : dialog_(dialog) {}
    // The handle owns the dialog's whole GameObject, so dropping the handle also takes the dialog
    // off the scene.
    ~PickBuyDialogOf() override {
        if (PickBuyDialog* d = dialog_.Get()) eng::Destroy(&d->Owner());
    }
    void Initialize() override {
        if (PickBuyDialog* d = dialog_.Get()) d->Initialize();
    }
    void SetPuzzleMode() override {
        if (PickBuyDialog* d = dialog_.Get()) d->SetPuzzleMode();
    }
    void SetDownloadCallback(std::function<void()> callback) override {
        if (PickBuyDialog* d = dialog_.Get()) d->SetDownloadCallback(std::move(callback));
    }
    void DownloadStart(MenuInfoManager* headerBar) override {
        if (PickBuyDialog* d = dialog_.Get()) d->DownloadStart(headerBar);
    }
    void DispOff() override {
        if (PickBuyDialog* d = dialog_.Get()) d->DispOffAll();
    }
    // A dialog that is already gone counts as ended, so a caller polling the handle doesn't wait
    // forever. State None counts as well, even while the dialog's own IsEnd is false.
    bool IsEnd() const override {
        const PickBuyDialog* d = dialog_.Get();
        return !d || d->IsEnd() || d->GetState() == DialogBoxManager::State::None;
    }

private:
    // May turn null while the handle lives, since the scene can destroy the dialog first; so every
    // method fetches it again and tests it.
    eng::Ref<PickBuyDialog> dialog_;
};

}  // namespace

PickBuyDialog::PickBuyDialog() = default;
PickBuyDialog::~PickBuyDialog() = default;

// Returns null without a holder, or when the template gives no object or no PickBuyDialog on it.
// The new dialog is not initialized here: the caller does that through the handle.
std::unique_ptr<PickBuyDialogHandle> PickBuyDialog::Make(eng::GameObject* holder) {
    if (!holder) return nullptr;
    eng::GameObject* obj = eng::Instantiate(kTemplate, holder);
    PickBuyDialog* dialog = obj ? obj->GetComponent<PickBuyDialog>() : nullptr;
    if (!dialog) return nullptr;
    return std::make_unique<PickBuyDialogOf>(dialog);
}

void PickBuyDialog::Initialize() {
    // Fresh managers on every call, so no answer from an earlier use of the dialog is carried
    // over.
    m_pShopDataMng = std::make_unique<ShopDataManager>();
    m_pShopBuyDataMng = std::make_unique<ShopBuyDataManager>();
    eng::GameObject* check = Owner().Find("BuyCheckPanel");
    m_pBuyCheckDlg = check ? check->GetComponent<eng::ui::Panel>() : nullptr;
    m_pTitleSprite = PickBuyAt<eng::ui::Sprite>(check, "Dialog/Top/Sprite");
    m_pTitleLabel = PickBuyAt<eng::ui::Label>(check, "Dialog/Top/Label");
    m_pBeforeNumLabel = PickBuyAt<eng::ui::Label>(check, "Dialog/Center/ResultLabel/BeforeNum");
    m_pAfterNumLabel = PickBuyAt<eng::ui::Label>(check, "Dialog/Center/ResultLabel/AfterNum");
    m_pBottomLabel = PickBuyAt<eng::ui::Label>(check, "Dialog/Bottom/Label");
    m_pBottomErrorLabel = PickBuyAt<eng::ui::Label>(check, "Dialog/Bottom/ErrorLabel");
    // On the price choice the base's Yes button stands for gold and its No button for silver. The
    // same pairing is used when the captions are set and when Process reads the taps.
    m_pGoldButtonLabel = PickBuyAt<eng::ui::Label>(&Owner(), "Panel/YesBtn/SubLabel");
    m_pSilverButtonLabel = PickBuyAt<eng::ui::Label>(&Owner(), "Panel/NoBtn/SubLabel");
    m_pBuyCheckYesBtn = PickBuyAt<MenuButton>(check, "Btn/Yes");
    m_pBuyCheckNoBtn = PickBuyAt<MenuButton>(check, "Btn/No");
    m_pBuyCheckCloseBtn = PickBuyAt<MenuButton>(check, "Btn/Close");
    const std::pair<MenuButton*, std::string> captions[] = {
        {m_pBuyCheckYesBtn.Get(), Screen::Text(TextID::ID_COMMON_YES)},
        {m_pBuyCheckNoBtn.Get(), Screen::Text(TextID::ID_COMMON_NO)},
        {m_pBuyCheckCloseBtn.Get(), Screen::Text(TextID::ID_ERROR_CLOSE)}};
    for (const auto& [b, caption] : captions)
        if (b) {
            b->Init();
            b->SetDispIcon(false);
            b->SetText(caption);
        }
    if (eng::ui::Panel* panel = m_pBuyCheckDlg.Get()) {
        panel->Owner().SetActive(false);
        panel->SetAlpha(0.f);
    }
    // Two separate animations, because _PanelFade starts both at once while StepPanelFade advances
    // them one after the other.
    m_pFadeInAnim = MakePanelFade();
    m_pFadeOutAnim = MakePanelFade();
    m_pFadeInPanel = nullptr;
    m_pFadeOutPanel = nullptr;
    DialogBoxManager::Initialize();
}

// A null menuInfoManager is allowed: the download still starts, but no header is set and the
// footer is not held.
void PickBuyDialog::DownloadStart(MenuInfoManager* menuInfoManager) {
    m_pShopDataMng->DownloadStart();
    m_eState = State::Download;
    if (menuInfoManager) {
        SetMenuInfoManager(menuInfoManager);
        footerHold_.Take(menuInfoManager);
    }
}

// The confirmation panel is this dialog's own and unknown to the base, so it is hidden here before
// the base lays out its message. InitConfirm does the same.
void PickBuyDialog::InitMessage(const std::string& strText, const std::string& btnText) {
    if (eng::ui::Panel* panel = m_pBuyCheckDlg.Get()) {
        panel->Owner().SetActive(false);
        panel->SetAlpha(0.f);
    }
    DialogBoxManager::InitMessage(strText, btnText);
}

void PickBuyDialog::InitConfirm(const std::string& strText, const std::string& yesBtnText,
                                bool bYesIcon, const std::string& noBtnText, bool bNoIcon) {
    if (eng::ui::Panel* panel = m_pBuyCheckDlg.Get()) {
        panel->Owner().SetActive(false);
        panel->SetAlpha(0.f);
    }
    DialogBoxManager::InitConfirm(strText, yesBtnText, bYesIcon, noBtnText, bNoIcon);
}

void PickBuyDialog::DispOffAll() {
    DispOff();
    if (eng::ui::Panel* panel = m_pBuyCheckDlg.Get()) {
        panel->Owner().SetActive(false);
        panel->SetAlpha(0.f);
    }
    // The root panel's alpha goes to zero as well, so nothing drawn under it stays visible.
    if (eng::ui::Panel* root = m_pPanel.Get()) root->SetAlpha(0.f);
}

// --- Per frame ---

bool PickBuyDialog::StepPanelFade(float elapsedMs) {
    // Fade-out comes first in the list, and the loop returns after the first panel it finds, so
    // one call moves one panel. The frame that ends the fade-out still returns true, and the
    // fade-in takes its first step on the next call. A null panel is skipped, which allows a fade
    // in one direction only.
    for (auto [panel, anim] : {std::pair{&m_pFadeOutPanel, m_pFadeOutAnim.get()},
                               std::pair{&m_pFadeInPanel, m_pFadeInAnim.get()}}) {
        eng::ui::Panel* p = panel->Get();
        if (!p) continue;
        anim->Process(elapsedMs);
        p->SetAlpha(anim->GetNowValue());
        // Cleared only after the last value has been set, so the panel ends exactly on the
        // animation's final alpha.
        if (anim->IsEndAnimation()) *panel = nullptr;
        return true;  // the second panel fades in only after the first has faded out
    }
    return false;
}

// Replaces any fade still pending. Pass null for a side that has nothing to fade.
void PickBuyDialog::_PanelFade(eng::ui::Panel* out, eng::ui::Panel* in) {
    m_pFadeOutPanel = out;
    StartPanelFade(*m_pFadeOutAnim, 1.f, 0.f);
    m_pFadeInPanel = in;
    StartPanelFade(*m_pFadeInAnim, 0.f, 1.f);
}

void PickBuyDialog::Process(float elapsedMs) {
    // No state is stepped during a fade, so taps on a half-visible panel are not read and an
    // answer that arrives meanwhile is picked up after it.
    if (StepPanelFade(elapsedMs)) return;
    switch (m_eState) {
        case State::Download:
            if (!m_pShopDataMng->DownloadProc()) return;
            // Breaks instead of returning, so the base processes the newly built box in this same
            // frame.
            BuildPriceChoice();
            break;
        case State::Wait:
            // Only the price choice is read here. A message box set up by InitMessage goes on to
            // the base, which handles its OK button.
            if (m_eBtnType != BtnType::YesNo) break;
            // Silver is tested first, so it wins if both price buttons report a press in the same
            // frame.
            if (m_pNoBtn && m_pNoBtn->IsSelect()) {
                _SendBuyCheck(PriceKindType::Silver, SelectBtn::No);
            } else if (m_pYesBtn && m_pYesBtn->IsSelect()) {
                _SendBuyCheck(PriceKindType::Gold, SelectBtn::Yes);
            } else if (m_pInfoBtn && m_pInfoBtn->IsSelect()) {
                // The Info button serves as Close on the price choice: it leaves the dialog
                // without sending anything.
                for (MenuButton* b : {m_pYesBtn.Get(), m_pNoBtn.Get(), m_pInfoBtn.Get()})
                    if (b) b->Reset();
                m_eSelectBtn = SelectBtn::Info;
                Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
                _WindowFadeOut();
            }
            return;  // the price buttons are this dialog's, not the base's
        case State::BuyCheckConnect:
            if (!m_pShopBuyDataMng->DownloadProc()) return;
            _ShowBuyCheckPanel();
            return;
        case State::BuyCheck:
            UpdateBuyCheck();
            return;
        case State::BuyConnect: {
            if (!m_pShopBuyDataMng->DownloadProc()) return;
            // The new player record goes to both the global state and the header, so later checks
            // of gold and silver and the figures on screen agree. Without a record both keep what
            // they had.
            if (const auto* player = m_pShopBuyDataMng->GetResultPlayerInfo()) {
                if (GlobalVariable* global = GlobalVariable::Instance())
                    global->SetLoginUserInfo(*player);
                if (MenuInfoManager* header = m_pMenuInfoManager.Get())
                    header->InitPlayerInfo(*player);
            }
            InitMessage(Screen::Text(TextID::ID_SHOP_DIALOG_BUY_RECOVERY_LABEL), "OK");
            return;
        }
        default:
            break;
    }
    DialogBoxManager::Process(elapsedMs);
}

// --- The price choice ---

void PickBuyDialog::BuildPriceChoice() {
    // Index 0 is the first entry of the Recovery group, whatever its place in the full item list.
    const ShopItemInfo* item = m_pShopDataMng->GetShopItemInfo(ShopMenuType::Recovery, 0);
    // Max means that no price has been chosen yet.
    m_eSelectPriceKind = PriceKindType::Max;
    if (!item) {
        // Nothing to sell: the player is told the picks are short and closes the box.
        m_pShopItemInfo.reset();
        InitMessage(Screen::Text(TextID::ID_PARTY_SEL_NOT_ENOUGH_PICK), "OK");
        return;
    }
    // Copied because item points into the shop manager's stored answer, while the quote, the
    // purchase and the spend report need it later.
    m_pShopItemInfo = *item;
    if (eng::ui::Panel* main = m_pMainPanel.Get()) main->SetAlpha(1.f);
    if (eng::ui::Panel* panel = m_pBuyCheckDlg.Get()) {
        panel->Owner().SetActive(false);
        panel->SetAlpha(0.f);
    }
    if (eng::ui::Label* label = m_pLabel.Get()) {
        label->SetText(Screen::Text(TextID::ID_PARTY_SEL_NOT_ENOUGH_PICK));
        label->SetEnabled(true);
    }
    for (eng::Component* c : {static_cast<eng::Component*>(m_pWindow.Get()),
                              static_cast<eng::Component*>(m_pMaskWindow.Get())})
        if (c) c->SetEnabled(true);
    const GlobalVariable* global = GlobalVariable::Instance();
    // Silver is greyed out only when the player has none at all. With 1 silver and a price of 5
    // the button still works, and the confirmation then reports the shortage. Gold is never
    // greyed, so its shortage is told there too.
    const bool noSilver = !global || global->GetSilver() < 1;
    const std::pair<MenuButton*, bool> prices[] = {{m_pYesBtn.Get(), false},
                                                   {m_pNoBtn.Get(), noSilver}};
    for (const auto& [b, grey] : prices) {
        if (!b) continue;
        b->setEnable(true);
        b->SetSpriteColor(grey ? kGreyButtonColor : kButtonColor);
        const eng::Color text = grey ? kGreyTextColor.ToColor() : eng::Color::White();
        b->SetTextLabelColor(text);
        b->SetTextSubLabelColor(text);
        b->SetEnableTouch(!grey);
        b->Reset();
    }
    if (MenuButton* b = m_pYesBtn.Get()) {
        b->SetText(Screen::Text(TextID::ID_GOLD_NAME));
        SetCoinIcon(b, "coin_100_gold");
    }
    if (MenuButton* b = m_pNoBtn.Get()) {
        b->SetText(Screen::Text(TextID::ID_SILVER_NAME));
        SetCoinIcon(b, "coin_100_silver");
    }
    if (MenuButton* b = m_pEtcBtn.Get()) b->setEnable(false);
    InitInfoBtn(Screen::Text(TextID::ID_ERROR_CLOSE));
    if (MenuButton* b = m_pInfoBtn.Get()) b->SetDispIcon(false);
    // The prices are text from the server, so colour codes in them are escaped and shown as plain
    // characters. A missing price leaves just the "×".
    SetPickBuyText(m_pGoldButtonLabel, "×" + eng::EscapeColorCodes(item->gold.value_or("")));
    SetPickBuyText(m_pSilverButtonLabel, "×" + eng::EscapeColorCodes(item->silver.value_or("")));
    m_eBtnType = BtnType::YesNo;
    m_eSelectBtn = SelectBtn::None;
    EscapeTo(m_pInfoBtn.Get());
    _WindowFadeIn();
}

// The quote request names only the item, so the chosen kind is kept in m_eSelectPriceKind until
// the answer comes and picks the price to check. Without an item nothing is sent and the state
// stays as it was.
void PickBuyDialog::_SendBuyCheck(PriceKindType kind, SelectBtn selected) {
    for (MenuButton* b : {m_pYesBtn.Get(), m_pNoBtn.Get(), m_pInfoBtn.Get()})
        if (b) b->Reset();
    m_eSelectBtn = selected;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    m_eSelectPriceKind = kind;
    if (!m_pShopItemInfo) return;
    m_pShopBuyDataMng->DownloadStart(*m_pShopItemInfo);
    m_eState = State::BuyCheckConnect;
}

// --- The confirmation ---

void PickBuyDialog::_ShowBuyCheckPanel() {
    // The quote can be empty. Both counts then read 0 and there is no price, so the purchase is
    // blocked and only Close is offered.
    const auto quote = m_pShopBuyDataMng->GetShopBuyData();
    const ShopItemInfo& item = *m_pShopItemInfo;
    const int before = quote ? Int(quote->beforeaxenum) : 0;
    const int after = quote ? Int(quote->afteraxenum) : 0;
    const bool silver = m_eSelectPriceKind == PriceKindType::Silver;
    const GlobalVariable* global = GlobalVariable::Instance();
    const bool priced = quote && quote->priceinfo;
    // The test for a price stands first, so priceinfo is read only when it exists.
    const bool isShort =
        !priced || ShopTexts::IsShort(silver ? (global ? global->GetSilver() : 0)
                                             : static_cast<int64_t>(global ? global->GetGold() : 0),
                                      silver ? quote->priceinfo->silver : quote->priceinfo->gold);
    // Picks already at what the recovery gives: nothing to gain, so nothing to buy.
    const bool full = before >= after;
    const std::string price = (silver ? item.silver : item.gold).value_or("");
    const std::string currency =
        Screen::Text(silver ? TextID::ID_SILVER_NAME : TextID::ID_GOLD_NAME);

    SetPickBuyText(m_pTitleLabel, eng::EscapeColorCodes(ShopTexts::Format(
                                      TextID::ID_SHOP_DIALOG_RECOVERY_TOP_LABEL, currency, price)));
    if (eng::ui::Sprite* icon = m_pTitleSprite.Get())
        icon->SetSpriteName(silver ? "coin_100_silver" : "coin_100_gold");
    SetPickBuyText(m_pBeforeNumLabel,
                   eng::EscapeColorCodes(quote ? quote->beforeaxenum.value_or("") : ""));
    SetPickBuyText(m_pAfterNumLabel,
                   before < after ? std::to_string(int64_t{before} + after) : "-");
    SetPickBuyText(m_pBottomLabel, Screen::Text(TextID::ID_SHOP_DIALOG_BOTTOM_CHECK_LABEL));
    ResetBuyCheckButtons();
    const bool blocked = isShort || full;
    if (eng::ui::Label* question = m_pBottomLabel.Get()) question->Owner().SetActive(!blocked);
    if (eng::ui::Label* notice = m_pBottomErrorLabel.Get()) notice->Owner().SetActive(blocked);
    TextID why = silver ? TextID::ID_SHOP_ERROR_SILVER : TextID::ID_SHOP_ERROR_GOLD;
    // Full picks take precedence over a lack of money: with 5 before, 5 after and no silver, the
    // notice is about the picks.
    if (full) why = TextID::ID_SHOP_ERROR_TURUNUM;
    SetPickBuyText(m_pBottomErrorLabel, blocked ? Screen::Text(why) : "");
    ShowButton(m_pBuyCheckYesBtn, !blocked);
    ShowButton(m_pBuyCheckNoBtn, !blocked);
    ShowButton(m_pBuyCheckCloseBtn, blocked);
    // The back key follows the visible button: Close when the purchase is blocked, No otherwise.
    EscapeTo(blocked ? m_pBuyCheckCloseBtn.Get() : m_pBuyCheckNoBtn.Get());
    ReportSpend(m_eSelectPriceKind);
    // Runs each time a quote is shown, before the player has agreed to anything, so it can run
    // several times for one dialog.
    if (m_pParentCallback) m_pParentCallback();
    if (eng::ui::Panel* panel = m_pBuyCheckDlg.Get()) {
        // The panel must be active to be seen fading in, and starts at alpha 0 so that it doesn't
        // flash up while the main panel fades out.
        panel->Owner().SetActive(true);
        panel->SetAlpha(0.f);
    }
    _PanelFade(m_pMainPanel.Get(), m_pBuyCheckDlg.Get());
    m_eState = State::BuyCheck;
}

void PickBuyDialog::ResetBuyCheckButtons() {
    for (MenuButton* b :
         {m_pBuyCheckYesBtn.Get(), m_pBuyCheckNoBtn.Get(), m_pBuyCheckCloseBtn.Get()})
        if (b) b->Reset();
}

void PickBuyDialog::UpdateBuyCheck() {
    auto clicked = [](const eng::Ref<MenuButton>& b) {
        MenuButton* button = b.Get();
        // The hidden buttons of the other layout are ruled out by IsEnable, so a blocked purchase
        // can't be confirmed through Yes.
        return button && button->IsEnable() && button->IsSelect();
    };
    if (clicked(m_pBuyCheckYesBtn)) {
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
        ResetBuyCheckButtons();
        m_pShopBuyDataMng->SendBuyStart(*m_pShopItemInfo, m_eSelectPriceKind, 0);
        m_eState = State::BuyConnect;
        // Fades out with nothing to follow; the message box appears once the purchase is answered.
        _PanelFade(m_pBuyCheckDlg.Get(), nullptr);
        m_eSelectBtn = SelectBtn::None;
    } else if (clicked(m_pBuyCheckCloseBtn)) {
        CloseBuyCheckDialog(SE_PUZZLE::SE_MENU_OK);
    } else if (clicked(m_pBuyCheckNoBtn)) {
        // Any other touch that ends on the screen also counts as No. It is tested after the
        // buttons, or a tap on Yes would close the panel instead of buying.
        CloseBuyCheckDialog(SE_PUZZLE::SE_MENU_CANCEL);
    } else if (const InputManager* input = InputManager::Instance();
               input && input->IsTouchScreen(TouchState::Ended)) {
        CloseBuyCheckDialog(SE_PUZZLE::SE_MENU_CANCEL);
    }
}

// Goes back to the price choice, not out of the dialog. The button type is still YesNo, so Wait
// reads the price buttons again, and the back key returns to their Close button.
void PickBuyDialog::CloseBuyCheckDialog(SE_PUZZLE se) {
    Screen::PlaySe(se);
    ResetBuyCheckButtons();
    m_eSelectBtn = SelectBtn::None;
    _PanelFade(m_pBuyCheckDlg.Get(), m_pMainPanel.Get());
    m_eState = State::Wait;
    EscapeTo(m_pInfoBtn.Get());
}

// The log entry names the place the picks were needed: the puzzle after SetPuzzleMode, the world
// map otherwise.
void PickBuyDialog::ReportSpend(PriceKindType kind) {
    if (!m_pShopItemInfo) return;
    if (m_bPuzzleMode)
        ShopTexts::ReportSpend(*m_pShopItemInfo, kind, AppLogGameID::Puzzle,
                               AppLogScreenType::Puzzle, AppLogItemReasonID::Puzzle);
    else
        ShopTexts::ReportSpend(*m_pShopItemInfo, kind, AppLogGameID::WorldMap,
                               AppLogScreenType::WorldMap, AppLogItemReasonID::WorldMap);
}

}  // namespace Qel
