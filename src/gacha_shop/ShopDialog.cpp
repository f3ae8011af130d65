/*
 * Drives the purchase dialog from finding its widgets to the click it reports. Initialize must run
 * first, since it fills the references through which the other methods reach the widgets. The
 * caller then sets the view type, group, currency, item and quote and calls SetData, which shows
 * the view for that type, decides whether the item can be bought and turns on the matching
 * buttons. A refusal changes the view type to Message, so the type has to be set again before the
 * next SetData. Process then turns clicks into the selected button, which stays set until it is
 * reset or SetData runs again.
 */
#include "gacha_shop/ShopDialog.h"

#include <string>

#include "api/messages/MessageGetters.h"
#include "core/ConvertClass.h"
#include "core/TimeUtility.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "gacha_shop/ShopMain.h"
#include "gacha_shop/ShopTexts.h"
#include "title_home/title/TitleScene.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

using API::Get::Int;
using API::Get::StrictInt;

template <class T>
eng::Ref<T> ShopDialogAt(eng::GameObject* root, const char* path) {
    return TitleScene::ComponentAt<T>(root, path);
}

// Null labels are skipped here, so callers can hand over Get() results unchecked and a layout that
// lacks one label still fills the rest.
void SetDialogText(eng::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Accepts null as well, because View() returns null for an index outside 0 to 2 and for a view
// that was not found.
void ShowDialogPart(eng::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Indexed by the ShopDialogBtnType value: Yes 1, No 2, OK 3, Close 4. Entry 0 only holds the place
// of None, as the loops over the buttons start at 1. A new order here has to be matched in the
// enum and in the captions of Initialize.
constexpr const char* kButtonPaths[] = {"", "Btn/Yes", "Btn/No", "Btn/OK", "Btn/Close"};
constexpr const char* kColumnPaths[] = {"LevelUp/Before", "LevelUp/After"};
// Captions sit at even rows and numbers at odd ones, so pair i uses rows 2i and 2i + 1: level 0
// and 1, maximum 2 and 3, recovery 4 and 5. SetLevelUpView writes by these row numbers.
constexpr const char* kLevelLabelNames[] = {"LevelCaption", "LevelNum",        "MaxCaption",
                                            "MaxNum",       "RecoveryCaption", "RecoveryNum"};

// Now is before the end of a running effect (a missing end counts as none running).
bool Running(const std::optional<BinaryDateTime>& end) {
    const GlobalVariable* global = GlobalVariable::Instance();
    // The comparison is strict: at the very tick of its end an effect no longer counts as running.
    // Without a GlobalVariable there is no clock to compare with, and the answer is false.
    return end && global && global->GetNowTime().ticks < end->ticks;
}

// A kind other than Silver is read as gold. Without a GlobalVariable the balance is 0, so a
// positive item price then counts as short.
int64_t Balance(PriceKindType kind) {
    const GlobalVariable* global = GlobalVariable::Instance();
    if (!global) return 0;
    return kind == PriceKindType::Silver ? global->GetSilver()
                                         : static_cast<int64_t>(global->GetGold());
}

}  // namespace

// The paths start at the select view, not at the dialog root, so Initialize calls this only when
// that view was found.
void ShopSelectDialogManager::Find(eng::GameObject& view) {
    _topSprite = ShopDialogAt<eng::ui::Sprite>(&view, "Top/Sprite");
    _topLabel = ShopDialogAt<eng::ui::Label>(&view, "Top/Label");
    _centerResultLabelObject = view.Find("Center/Result");
    _centerEffectLabelObject = view.Find("Center/Effect");
    _centerMiningLabelObject = view.Find("Center/Mining");
    _bottomLabel = ShopDialogAt<eng::ui::Label>(&view, "Bottom/Label");
    _bottomErrorLabel = ShopDialogAt<eng::ui::Label>(&view, "Bottom/ErrorLabel");
    _centerResultBeforeNumLabel = ShopDialogAt<eng::ui::Label>(&view, "Center/Result/BeforeNum");
    _centerResultAfterNumLabel = ShopDialogAt<eng::ui::Label>(&view, "Center/Result/AfterNum");
    _centerEffectCaptionLabel = ShopDialogAt<eng::ui::Label>(&view, "Center/Effect/Caption");
    _centerEffectDescriptionLabel =
        ShopDialogAt<eng::ui::Label>(&view, "Center/Effect/Description");
    _centerMiningBeforeNumLabel = ShopDialogAt<eng::ui::Label>(&view, "Center/Mining/BeforeNum");
    _centerMiningBetweenLabel = ShopDialogAt<eng::ui::Label>(&view, "Center/Mining/Between");
}

// The shopMain pointer is used later by SetCenterView alone, to read when running effects end;
// with a null one no effect counts as running.
void ShopDialog::Initialize(DialogBoxManager* dialogBoxManager, ShopMain* shopMain) {
    m_pDialog = dialogBoxManager;
    m_pShopMain = shopMain;
    eng::GameObject& root = Owner();
    // The positions match the ShopDialogType values: 0 select, 1 level-up, 2 message. The display
    // methods pass these numbers to View() directly.
    _dialogObject = {root.Find("Select"), root.Find("LevelUp"), root.Find("Message")};
    if (eng::GameObject* select = _dialogObject[0].Get()) _shopSelectDialogManager.Find(*select);
    _levelupDialogTopSprite = ShopDialogAt<eng::ui::Sprite>(&root, "LevelUp/Top/Sprite");
    _levelupDialogTopLabel = ShopDialogAt<eng::ui::Label>(&root, "LevelUp/Top/Label");
    _levelupDialogBottomLabel = ShopDialogAt<eng::ui::Label>(&root, "LevelUp/Bottom/Label");
    _levelupDialogBottomErrorLabel =
        ShopDialogAt<eng::ui::Label>(&root, "LevelUp/Bottom/ErrorLabel");
    for (int c = 0; c < 2; ++c) {
        eng::GameObject* column = root.Find(kColumnPaths[c]);
        _levelSprites[c] = ShopDialogAt<eng::ui::Sprite>(column, "Sprite");
        for (int i = 0; i < 6; ++i)
            _levelLabels[c][i] = ShopDialogAt<eng::ui::Label>(column, kLevelLabelNames[i]);
    }
    _messageDialogLabel = ShopDialogAt<eng::ui::Label>(&root, "Message/Label");
    // Uses the same indexes as kButtonPaths, so captions[b] belongs to button b.
    const std::string captions[] = {"", Screen::Text(TextID::ID_COMMON_YES),
                                    Screen::Text(TextID::ID_COMMON_NO), "OK",
                                    Screen::Text(TextID::ID_ERROR_CLOSE)};
    for (size_t b = 1; b <= 4; ++b) {
        _menuButtons[b] = ShopDialogAt<MenuButton>(&root, kButtonPaths[b]);
        if (MenuButton* button = _menuButtons[b].Get()) {
            button->Init();
            button->SetDispIcon(false);
            button->SetText(captions[b]);
        }
    }
    // The dialog starts blank: no view and no button shows until SetData or InitMessageDialog
    // picks them.
    HideViews();
    ShowButtons({});
}

// Keeps a copy, so the caller's item may go away and SetSelectView can overwrite the price without
// touching the list. Null clears the item, after which the titles show an empty price.
void ShopDialog::SetShopItemInfo(const ShopItemInfo* item) {
    m_pItemInfo = item ? std::optional<ShopItemInfo>(*item) : std::nullopt;
}

void ShopDialog::SetShopBuyData(const ShopBuyApiResponse* quote) {
    _shopBuyApiResponse = quote ? std::optional<ShopBuyApiResponse>(*quote) : std::nullopt;
}

// None and Max fall outside 1 to 4 and give null, as does a button that was not found, so callers
// have to check the result.
MenuButton* ShopDialog::Button(ShopDialogBtnType type) const {
    const int i = static_cast<int>(type);
    return i >= 1 && i <= 4 ? _menuButtons[static_cast<size_t>(i)].Get() : nullptr;
}

// Reports the button's own switch, not whether a hidden parent covers it; Process tests the whole
// hierarchy instead.
bool ShopDialog::IsButtonShown(ShopDialogBtnType type) const {
    const MenuButton* b = Button(type);
    return b && b->Owner().ActiveSelf();
}

eng::GameObject* ShopDialog::View(int index) const {
    return index >= 0 && index < 3 ? _dialogObject[static_cast<size_t>(index)].Get() : nullptr;
}

eng::ui::Label* ShopDialog::LevelLabel(bool after, int row) const {
    return row >= 0 && row < 6 ? _levelLabels[after ? 1 : 0][static_cast<size_t>(row)].Get()
                               : nullptr;
}

eng::ui::Sprite* ShopDialog::LevelSprite(bool after) const {
    return _levelSprites[after ? 1 : 0].Get();
}

void ShopDialog::HideViews() {
    for (auto& view : _dialogObject) ShowDialogPart(view.Get(), false);
}

// The list is the complete set: a button missing from it is switched off, so {} hides all four.
// Hidden buttons are reset too, so that a press left from the previous view is not taken for an
// answer to the next one.
void ShopDialog::ShowButtons(std::initializer_list<ShopDialogBtnType> shown) {
    for (int b = 1; b <= 4; ++b) {
        MenuButton* button = _menuButtons[static_cast<size_t>(b)].Get();
        if (!button) continue;
        bool on = false;
        for (ShopDialogBtnType t : shown) on = on || static_cast<int>(t) == b;
        button->Owner().SetActive(on);
        button->Reset();
    }
}

int ShopDialog::CompletionScope(const ShopItemInfo& item) {
    const std::optional<int> scope = item.GetEffectNum();
    // An empty optional equals neither 0 nor 1, so a missing number takes the error path just like
    // an effect number of 2. Both end as 0, the narrower scope of one slot.
    if (scope == 0 || scope == 1) return *scope;
    eng::Log::Error("!!! invalid effectnum = " + item.effectnum.value_or(""));
    return 0;
}

// Leaves OK, Close and the selected button as they are. Process skips inactive buttons, so Yes and
// No can no longer be clicked until ShowButtons turns them on again.
void ShopDialog::HideYesAndNoButton() {
    for (ShopDialogBtnType t : {ShopDialogBtnType::Yes, ShopDialogBtnType::No})
        if (MenuButton* b = Button(t)) b->Owner().SetActive(false);
}

void ShopDialog::SetData() {
    HideViews();
    const ShopBuyApiResponse* quote = GetShopBuyData();
    // A full box is refused before any view is built, whatever type was set: with 50 of 50 the
    // type becomes Message and the box error shows. Without a quote the test is skipped and the
    // view for the set type deals with the lack.
    if (m_eShopType == ShopMenuType::BoxSizeUp && quote &&
        Int(quote->nowgridnum) >= Int(quote->maxgridnum)) {
        m_eType = ShopDialogType::Message;
        InitMessageDialog(TextID::ID_SHOP_ERROR_BOXSIZE);
        // Cleared here as well because the return skips the reset at the end; an old click would
        // otherwise look like an answer to this message.
        m_eSelectBtn = ShopDialogBtnType::None;
        return;
    }
    switch (m_eType) {
        case ShopDialogType::Select:
            SetSelectView();
            break;
        case ShopDialogType::LevelUP:
            SetLevelUpView();
            break;
        case ShopDialogType::Message:
            SetSuccessMessage();
            break;
        default:
            break;
    }
    m_eSelectBtn = ShopDialogBtnType::None;
}

// Settles the price first, then the title, the centre part and last the verdict with its buttons.
// The order matters: the title and the shortage test both use the price, and the verdict needs the
// result of SetCenterView.
void ShopDialog::SetSelectView() {
    ShowDialogPart(View(0), true);
    const ShopSelectDialogManager& v = _shopSelectDialogManager;
    const bool silver = m_ePriceKindType == PriceKindType::Silver;
    const ShopBuyApiResponse* quote = GetShopBuyData();
    if (IsQuotedCompletion()) {
        // The server prices a completion by the digs it ends, not by the list: the quote's
        // price is the one shown, checked and sent.
        auto& listed = silver ? m_pItemInfo->silver : m_pItemInfo->gold;
        // Changes only the dialog's own copy, so GetShopItemInfo returns the quoted price from
        // here on. IsQuotedCompletion has already made sure that the item, the quote and its
        // priceinfo exist.
        listed = silver ? quote->priceinfo->silver : quote->priceinfo->gold;
    }
    const std::string price =
        m_pItemInfo ? (silver ? m_pItemInfo->silver : m_pItemInfo->gold).value_or("") : "";
    const std::string currency =
        Screen::Text(silver ? TextID::ID_SILVER_NAME : TextID::ID_GOLD_NAME);
    // These starting values stand for a group without a case below: level-up title, normal height
    // and an empty third text argument.
    TextID title = TextID::ID_SHOP_DIALOG_LEVELUP_TOP_LABEL;
    std::string num02;
    float height = kTitleHeight;
    switch (m_eShopType) {
        case ShopMenuType::Recovery:
            title = TextID::ID_SHOP_DIALOG_RECOVERY_TOP_LABEL;
            break;
        case ShopMenuType::BoxSizeUp:
            title = TextID::ID_SHOP_DIALOG_BOXSIZE_TOP_LABEL;
            num02 = quote ? quote->expandnum.value_or("") : "";
            break;
        case ShopMenuType::MiningSizeUp:
            title = TextID::ID_SHOP_DIALOG_MININGSIZE_TOP_LABEL;
            num02 = quote ? quote->expandnum.value_or("") : "";
            break;
        case ShopMenuType::RewardUp:
            title = TextID::ID_SHOP_DIALOG_REWOAD_TOP_LABEL;
            num02 = quote ? quote->effectnum.value_or("") : "";
            height = kEffectTitleHeight;
            break;
        case ShopMenuType::MiningEnd:
            // The item's own price goes with the item's own scope: effect number 1 names every
            // digging slot in the title, anything else just this slot.
            if (_itemPriced) {
                title = m_pItemInfo && CompletionScope(*m_pItemInfo) == 1
                            ? TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_All_TOP_LABEL
                            : TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_TOP_LABEL;
                break;
            }
            if (IsQuotedCompletion()) {
                // Bought away from the slots, it ends every one that digs.
                title = TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_All_TOP_LABEL;
                break;
            }
            title = TextID::ID_SHOP_DIALOG_MININDEND_TOP_LABEL;
            // The title carries what is left of 100: an effectnum of 30 puts 70 into the text, and
            // without a quote it is 100.
            num02 = std::to_string(100 - (quote ? Int(quote->effectnum) : 0));
            height = kEffectTitleHeight;
            break;
        default:
            break;
    }
    if (eng::ui::Label* label = v.GetTopLabel()) {
        label->SetText(eng::EscapeColorCodes(ShopTexts::Format(title, currency, price, num02)));
        const eng::Vec3 at = label->Owner().LocalPosition();
        label->Owner().SetLocalPosition({at.x, height, at.z});
        if (eng::ui::Sprite* icon = v.GetTopSprite()) {
            icon->SetSpriteName(silver ? "coin_100_silver" : "coin_100_gold");
            icon->pivot = {1.f, 0.5f};
            // Measured after SetText, since the width depends on the text just set. The half is
            // cut to a whole number: a width of 201 gives 100.5, then 100, so the icon goes to the
            // label's x less 100. Its y is the title height less 12, so 35 gives 23.
            const float halfWidth =
                static_cast<float>(static_cast<int>(label->PrintedWidth() / 2.f));
            icon->Owner().SetLocalPosition(
                {at.x - halfWidth, height - 12.f, icon->Owner().LocalPosition().z});
        }
    }
    // SetCenterView only switches parts on, so one left from an earlier item has to be hidden
    // first.
    for (eng::GameObject* center : {v.GetCenterResultLabelObject(), v.GetCenterEffectLabelObject(),
                                    v.GetCenterMiningLabelObject()})
        ShowDialogPart(center, false);
    // True means the present state rules the purchase out. That outranks a shortage below, so the
    // player is told the real obstacle and not to collect coins for something that cannot be
    // bought.
    const bool peculiar = SetCenterView();
    // A price the item list set is read leniently: one that does not read is 0, never short.
    const bool shortage = _itemPriced ? Balance(m_ePriceKindType) < ConvertClass::TryParseInt(price)
                                      : !quote || !quote->priceinfo ||
                                            ShopTexts::IsShort(Balance(m_ePriceKindType),
                                                               silver ? quote->priceinfo->silver
                                                                      : quote->priceinfo->gold);
    ShowButtons({});
    if (peculiar && IsQuotedCompletion()) {
        InitMessageDialog(kNothingDigs);
        // InitMessageDialog changes only what is displayed, so the type is set here for callers
        // that read GetShopDialogType.
        m_eType = ShopDialogType::Message;
    } else if (peculiar) {
        // The effect text is for the two groups that a running effect blocks, RewardUp and
        // MiningEnd; the other three replace it with their own limit.
        TextID text = TextID::ID_SHOP_ERROR_EFFECT;
        if (m_eShopType == ShopMenuType::Recovery) text = TextID::ID_SHOP_ERROR_TURUNUM;
        if (m_eShopType == ShopMenuType::BoxSizeUp) text = TextID::ID_SHOP_ERROR_BOXSIZE;
        if (m_eShopType == ShopMenuType::MiningSizeUp) text = TextID::ID_SHOP_ERROR_MININGSIZE;
        InitMessageDialog(text);
        m_eType = ShopDialogType::Message;
    } else if (shortage) {
        // A missing quote or priceinfo lands here too, unless the item carries its own price, so
        // Yes is not offered on an unknown price. For an item price the exact amount is enough: a
        // balance of 300 buys at 300.
        SetDialogText(v.GetBottomLabel(), "");
        SetDialogText(v.GetBottomErrorLabel(), Screen::Text(silver ? TextID::ID_SHOP_ERROR_SILVER
                                                                   : TextID::ID_SHOP_ERROR_GOLD));
        // Short of either coin the dialog still offers its own way back.
        ShowButtons({ShopDialogBtnType::Close});
    } else {
        SetDialogText(v.GetBottomLabel(), Screen::Text(TextID::ID_SHOP_DIALOG_BOTTOM_CHECK_LABEL));
        SetDialogText(v.GetBottomErrorLabel(), "");
        ShowButtons({ShopDialogBtnType::Yes, ShopDialogBtnType::No});
    }
}

// Without a quote no centre part shows and the result is false; SetSelectView then treats the
// missing quote as a shortage, or goes by the item's own price if that is in use.
bool ShopDialog::SetCenterView() {
    const ShopSelectDialogManager& v = _shopSelectDialogManager;
    const ShopBuyApiResponse* quote = GetShopBuyData();
    if (!quote) return false;
    const auto shopData = m_pShopMain ? m_pShopMain->GetShopData() : nullptr;
    switch (m_eShopType) {
        case ShopMenuType::Recovery: {
            ShowDialogPart(v.GetCenterResultLabelObject(), true);
            const int before = Int(quote->beforeaxenum), after = Int(quote->afteraxenum);
            SetDialogText(v.GetCenterResultBeforeNumLabel(),
                          eng::EscapeColorCodes(quote->beforeaxenum.value_or("")));
            SetDialogText(v.GetCenterResultAfterNumLabel(),
                          after > before ? std::to_string(before + after) : "-");
            return before >= after;
        }
        case ShopMenuType::BoxSizeUp: {
            ShowDialogPart(v.GetCenterResultLabelObject(), true);
            SetDialogText(v.GetCenterResultBeforeNumLabel(),
                          eng::EscapeColorCodes(quote->nowgridnum.value_or("")));
            // Both numbers must read strictly, otherwise a dash stands in for a made-up total: 20
            // and 5 show 25. The sum is done in int64_t so that two large ints cannot overflow.
            const auto now = StrictInt(quote->nowgridnum), add = StrictInt(quote->expandnum);
            SetDialogText(v.GetCenterResultAfterNumLabel(),
                          now && add ? std::to_string(int64_t{*now} + *add) : "-");
            return Int(quote->nowgridnum) >= Int(quote->maxgridnum);
        }
        case ShopMenuType::MiningSizeUp:
            ShowDialogPart(v.GetCenterMiningLabelObject(), true);
            SetDialogText(v.GetCenterMiningBeforeNumLabel(),
                          eng::EscapeColorCodes(quote->nowgridnum.value_or("")));
            SetDialogText(v.GetCenterMiningBetweenLabel(),
                          ShopTexts::RentalEnd(TimeUtility::GetNowDateTime()));
            // Reaching the limit is enough to refuse: 3 of 3 cannot be extended, 2 of 3 can.
            return Int(quote->nowgridnum) >= Int(quote->maxgridnum);
        case ShopMenuType::MiningEnd:
            // Nothing lasts: the title says what it ends. Priced at nothing, no slot digs.
            if (IsQuotedCompletion()) {
                // A price that does not read becomes 0 and refuses like a real 0, while 120 lets
                // the purchase go on.
                const bool silver = m_ePriceKindType == PriceKindType::Silver;
                return StrictInt(silver ? quote->priceinfo->silver : quote->priceinfo->gold)
                           .value_or(0) <= 0;
            }
            // A MiningEnd item that is not a quoted completion is shown as a timed effect, in the
            // same part as RewardUp; only the end time checked below differs.
            [[fallthrough]];
        case ShopMenuType::RewardUp: {
            ShowDialogPart(v.GetCenterEffectLabelObject(), true);
            SetDialogText(v.GetCenterEffectCaptionLabel(),
                          Screen::Text(TextID::ID_SHOP_DIALOG_EFFECT_LABEL));
            SetDialogText(v.GetCenterEffectDescriptionLabel(), quote->GetEffectTime().value_or(""));
            // Without the shop data a running effect cannot be known, so the item is not refused
            // on that ground.
            if (!shopData) return false;
            return Running(m_eShopType == ShopMenuType::RewardUp
                               ? shopData->GetRewardupEndTime()
                               : shopData->GetShorteningEndTime());
        }
        default:
            return false;
    }
}

void ShopDialog::SetLevelUpView() {
    ShowDialogPart(View(1), true);
    const ShopBuyApiResponse* quote = GetShopBuyData();
    const auto max = quote ? StrictInt(quote->maxaxelv) : std::nullopt;
    // The level counts from 0 and the maximum from 1, hence the + 1 in the test below: with a
    // maximum of 5, level 3 gives 4 and can still rise, while level 4 gives 5 and is the top.
    const auto level = quote && quote->before ? StrictInt(quote->before->level) : std::nullopt;
    // An unreadable quote counts as the top level: nothing is offered on it.
    const bool atMax = !max || !level || *level + 1 >= *max;
    if (eng::ui::Sprite* icon = _levelupDialogTopSprite.Get()) icon->SetSpriteName("coin_100_gold");
    SetDialogText(_levelupDialogTopLabel.Get(),
                  eng::EscapeColorCodes(ShopTexts::Format(
                      TextID::ID_SHOP_DIALOG_LEVELUP_TOP_LABEL, Screen::Text(TextID::ID_GOLD_NAME),
                      m_pItemInfo ? m_pItemInfo->gold.value_or("") : "")));
    const TextID captions[] = {TextID::ID_SHOP_DIALOG_LEVELUP_CENTER_LV,
                               TextID::ID_SHOP_DIALOG_LEVELUP_CENTER_MAX,
                               TextID::ID_SHOP_DIALOG_LEVELUP_CENTER_RNUM};
    for (int c = 0; c < 2; ++c) {
        const bool after = c == 1;
        // The conditional yields a temporary copy of the quote's half, which the const reference
        // keeps alive for this pass of the loop. A missing quote or half leaves it empty, and the
        // fields below fall back to defaults.
        const auto& info = quote ? (after ? quote->after : quote->before) : std::nullopt;
        for (int i = 0; i < 3; ++i)
            SetDialogText(LevelLabel(after, i * 2), Screen::Text(captions[i]));
        eng::ui::Sprite* sprite = LevelSprite(after);
        // At the top level there is no next one to describe, so the after column keeps its
        // captions but loses its sprite and shows dashes. The normal path switches the sprite on
        // again, as the dialog is reused.
        if (after && atMax) {
            if (sprite) sprite->Owner().SetActive(false);
            for (int i = 0; i < 3; ++i) SetDialogText(LevelLabel(true, i * 2 + 1), "--");
            continue;
        }
        // The sprite name takes the level as sent while the label shows one more: level 3 gives
        // pickel_03 and the number 4.
        const std::string lv = info ? info->level.value_or("0") : "0";
        if (sprite) {
            sprite->Owner().SetActive(true);
            sprite->SetSpriteName("pickel_0" + lv);
        }
        SetDialogText(LevelLabel(after, 1),
                      std::to_string(int64_t{Int(info ? info->level : std::nullopt)} + 1));
        SetDialogText(LevelLabel(after, 3),
                      eng::EscapeColorCodes(info ? info->maxnum.value_or("") : ""));
        SetDialogText(LevelLabel(after, 5),
                      eng::EscapeColorCodes(info ? info->recoverynum.value_or("") : ""));
    }
    ShowButtons({});
    // This test must stay first: a missing quote makes atMax true, which is why the next branch
    // can read quote->priceinfo without checking the pointer.
    if (atMax) {
        InitMessageDialog(TextID::ID_SHOP_ERROR_LEVELMAX);
        m_eType = ShopDialogType::Message;
    } else if (!quote->priceinfo ||
               ShopTexts::IsShort(Balance(PriceKindType::Gold), quote->priceinfo->gold)) {
        SetDialogText(_levelupDialogBottomLabel.Get(), "");
        SetDialogText(_levelupDialogBottomErrorLabel.Get(),
                      Screen::Text(TextID::ID_SHOP_ERROR_GOLD));
        ShowButtons({ShopDialogBtnType::Close});
    } else {
        SetDialogText(_levelupDialogBottomLabel.Get(),
                      Screen::Text(TextID::ID_SHOP_DIALOG_BOTTOM_CHECK_LABEL));
        SetDialogText(_levelupDialogBottomErrorLabel.Get(), "");
        ShowButtons({ShopDialogBtnType::Yes, ShopDialogBtnType::No});
    }
}

// Runs when the caller set the Message type before SetData. A group without a case leaves the text
// empty, but OK is still offered so the dialog can be answered.
void ShopDialog::SetSuccessMessage() {
    ShowDialogPart(View(2), true);
    std::string text;
    switch (m_eShopType) {
        case ShopMenuType::LevelUp:
            text = Screen::Text(TextID::ID_SHOP_DIALOG_BUY_LEVEL_LABEL);
            break;
        case ShopMenuType::Recovery:
            text = Screen::Text(TextID::ID_SHOP_DIALOG_BUY_RECOVERY_LABEL);
            break;
        case ShopMenuType::BoxSizeUp:
            text = Screen::Text(TextID::ID_SHOP_DIALOG_BUY_BOXSIZE_LABEL);
            break;
        case ShopMenuType::MiningSizeUp:
            text = Screen::Text(TextID::ID_SHOP_DIALOG_BUY_MININGSIZE_LABEL);
            break;
        case ShopMenuType::RewardUp:
            text = Screen::Text(TextID::ID_SHOP_DIALOG_BUY_REWOAD_LABEL);
            break;
        case ShopMenuType::MiningEnd:
            text = Screen::Text(TextID::ID_SHOP_DIALOG_BUY_MININGEND_LABEL);
            break;
        default:
            break;
    }
    SetDialogText(_messageDialogLabel.Get(), text);
    ShowButtons({ShopDialogBtnType::OK});
}

void ShopDialog::InitMessageDialog(TextID textId) {
    InitMessageDialog(Screen::Text(textId));
}

// Hides the other two views itself, because SetSelectView and SetLevelUpView call it after showing
// their own. It leaves m_eType alone; whoever needs the type to follow must set it.
void ShopDialog::InitMessageDialog(const std::string& text) {
    ShowDialogPart(View(0), false);
    ShowDialogPart(View(1), false);
    ShowDialogPart(View(2), true);
    SetDialogText(_messageDialogLabel.Get(), text);
    ShowButtons({ShopDialogBtnType::OK});
}

// Callers rely on every part of this test: once it is true they read the item, the quote and its
// priceinfo without further checks.
bool ShopDialog::IsQuotedCompletion() const {
    const ShopBuyApiResponse* quote = GetShopBuyData();
    return m_eShopType == ShopMenuType::MiningEnd && !_itemPriced && m_pItemInfo && quote &&
           quote->priceinfo;
}

void ShopDialog::Process(float) {
    for (int b = 1; b <= 4; ++b) {
        MenuButton* button = _menuButtons[static_cast<size_t>(b)].Get();
        if (!button || !button->Owner().ActiveInHierarchy()) continue;
        // The loop does not stop at a hit, so if two buttons are clicked in the same call the
        // higher number wins, for example No (2) over Yes (1). The reset keeps one press from
        // being reported again on the next call.
        if (button->Process() == ButtonState::ButtonStateOK || button->IsSelect()) {
            button->Reset();
            m_eSelectBtn = static_cast<ShopDialogBtnType>(b);
        }
    }
}

}  // namespace Qel
