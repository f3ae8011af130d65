/*
 * Binds one box entry to one cell object and keeps the cell's widgets in line with it. Initialize
 * looks the parts up, stores the entry, arms the animations and then chooses the look by kind:
 * monster, hero or item. Work that needs pictures or label text can be put off and done later by
 * BindPictures. Tinting goes through UpdateColor, while the two Process methods move the level
 * colours and the evolvable mark each frame. Parts may be missing from a cell, so they are checked
 * before use.
 */
#include "ui/boxcell/BoxObjData.h"

#include <algorithm>
#include <utility>

#include "domain/GlobalData.h"
#include "domain/HeroUtility.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/Layout.h"
#include "ui/AttributeClass.h"
#include "ui/BlockBGClass.h"
#include "ui/SpriteClass.h"

namespace Qel::UI {

using Domain::Box::ItemAttribute;

// For a monster at its level cap that can still evolve. _levelCycleColors points at these lists,
// so they have to outlive the cells.
const std::vector<eng::Color> BoxObjData::levelMaxTextColors = {
    {235.f / 255.f, 60.f / 255.f, 1.f, 1.f}, {1.f, 163.f / 255.f, 1.f, 1.f}};
// For a monster at both its level cap and its last evolution, whose label reads MAX.
const std::vector<eng::Color> BoxObjData::levelAndEvolveMaxTextColors = {
    {1.f, 66.f / 255.f, 107.f / 255.f, 1.f},
    {1.f, 1.f, 0.f, 1.f},
    {0.f, 1.f, 0.f, 1.f},
    {3.f / 255.f, 163.f / 255.f, 1.f, 1.f}};

namespace {

// Gives null when the object, the child or the component is missing, so a cell template may leave
// parts out.
template <class T>
T* ComponentAt(eng::GameObject* obj, const char* path) {
    eng::GameObject* child = obj ? obj->Find(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

// Alpha is kept, so darkening a colour does not make it more transparent.
eng::Color Scaled(eng::Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

template <class W>
void Tint(const eng::Ref<W>& w, eng::Color c) {
    if (auto* widget = w.Get()) widget->SetColor(c);
}

}  // namespace

void BoxObjData::Show(const eng::Ref<eng::GameObject>& o, bool active) {
    if (auto* object = o.Get()) object->SetActive(active);
}

// Counts UTF-8 characters, not bytes, so that no character is cut in half. Bytes of the form
// 10xxxxxx continue a character: with three-byte kana and a count of 2 the cut falls at byte 6. A
// shorter text comes back whole, and a count of 0 or less gives an empty one.
std::string BoxObjData::CutCharacters(const std::string& text, int count) {
    size_t at = 0;
    for (int n = 0; n < count && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

// Runs the ordinary Initialize with pictures and label texts held back. The pending flag is set
// last because Initialize clears it; a cell without an entry has nothing to wait for.
void BoxObjData::InitializeWithoutPictures(eng::GameObject* obj,
                                           std::shared_ptr<Domain::Box::BoxEntry> box,
                                           const eng::GameObject* eventViewTemplate) {
    deferPictures_ = true;
    Initialize(obj, std::move(box), eventViewTemplate);
    deferPictures_ = false;
    picturesPending_ = GetEntry() != nullptr;
}

void BoxObjData::BindPictures() {
    if (!picturesPending_ || deferPictures_) return;
    // Cleared before the work starts: InitializeStar and InitializeEvo call BindPictures
    // themselves and would otherwise recurse without end.
    picturesPending_ = false;
    InitializeStar();
    InitializeEvo();
    BindPicturesOfKind();
    InitImage();
    // A sort chosen while the cell was waiting replaces the level text that BindPicturesOfKind has
    // just written, so this has to come last.
    if (const auto sort = std::exchange(pendingLabelSort_, std::nullopt))
        if (auto text = ParameterText(*sort); text && m_ulParameter) m_ulParameter->SetText(*text);
}

// Items are left out because InitializeItem hides the attribute, level and rarity widgets.
void BoxObjData::BindPicturesOfKind() {
    const ItemAttribute kind = GetItemAttribute();
    if (kind != ItemAttribute::ItemAttributeMonster && kind != ItemAttribute::ItemAttributeHero)
        return;
    if (auto* icon = m_usAttribute.Get()) {
        icon->SetSpriteName(AttributeClass::GetIcon(GetAttribute()));
        SpriteClass::SetPixelPerfect(icon, true);
    }
    if (m_ulParameter) m_ulParameter->SetText(LookLevelText());
    if (kind == ItemAttribute::ItemAttributeHero && m_ulRarity) m_ulRarity->SetText(GetRankText());
}

// Only a monster can read MAX, and it needs both caps: level 50 of 50 with evolution 2 of 3 still
// reads "Lv.50".
std::string BoxObjData::LookLevelText() const {
    const bool maxed = GetItemAttribute() == ItemAttribute::ItemAttributeMonster &&
                       GetLv() == GetLevelLimit() && GetEvolutionCurrent() == GetEvolutionMax();
    return maxed ? "MAX" : "Lv." + std::to_string(GetLv());
}

void BoxObjData::Initialize(eng::GameObject* obj, std::shared_ptr<Domain::Box::BoxEntry> box,
                            const eng::GameObject* eventViewTemplate) {
    // Work still pending from the previous entry is dropped, or it would be carried out on the new
    // one.
    picturesPending_ = false;
    pendingLabelSort_.reset();
    // A long box rebinds every cell on each new answer, filter and screen: the parts of a
    // cell already looked up are kept rather than searched for by name again.
    const bool known = obj && partsOf_.Get() == obj;
    if (!known) FindParts(obj);
    // A cell the filter dimmed before keeps its tints until they are set back.
    const bool wasFilteredOut = std::exchange(filteredOut_, false);
    // Clear empties these two references but not the looked-up parts, so they are restored from
    // there. Both handlers stay off until SetButtonEnabled or SetGachaButtonEnabled picks one.
    m_CMonsterChange = roomHandlerPart_;
    m_CMonsterChangeGacha = digHandlerPart_;
    if (m_CMonsterChange) m_CMonsterChange->SetEnabled(false);
    if (m_CMonsterChangeGacha) m_CMonsterChangeGacha->SetEnabled(false);
    // The getters used from here on read this entry, so it has to be stored before anything is
    // shown.
    SetEntry(std::move(box));
    if (m_ubButton) m_ubButton->SetEnabled(true);
    ShowWidget(m_usImage, true);

    if (!deferPictures_) {
        InitializeStar();
        InitializeEvo();
    }

    ShowWidget(m_ulSkill, false);
    ShowWidget(_digSkillIcon, false);
    ShowWidget(_recipeKeyHeroIcon, false);
    Show(_recipeHeroSelectFrameObject, false);
    ShowWidget(m_ulConvert, true);

    const ItemAttribute kind = GetItemAttribute();
    // The bonus view is taken from the remembered part, then from a child of that name, then from
    // the view already held, and only then copied from the template. The result is remembered, so
    // a cell that is bound again does not collect copies.
    if (kind == ItemAttribute::ItemAttributeMonster && obj) {
        BoxEventEffectView* view = eventViewPart_.Get();
        if (!view) view = ComponentAt<BoxEventEffectView>(obj, "EventSpecialEffectView");
        if (view) {
            _eventSpecialEffectView = view;
        } else if (!_eventSpecialEffectView && eventViewTemplate) {
            _eventSpecialEffectView = AddEventView(*obj, *eventViewTemplate);
        }
        eventViewPart_ = _eventSpecialEffectView;
        if (_eventSpecialEffectView) _eventSpecialEffectView->Hide();
    }

    // A known cell has had its plus display initialized, either here or in LookUpParts, so
    // restarting it saves the search for the child.
    if (known)
        m_pPlus.Restart();
    else
        m_pPlus.Initialize(obj ? obj->Find("Plus") : nullptr);
    m_pPlus.SetActive(GetPlusExp() > 0);
    m_pPlus.SetStartData(GetPlus());

    SetEquipActive(IsParty());
    ShowWidget(m_usFavorite, IsFavorite());

    // The animations have to exist before InitializeLook, because ApplyLevelCycle returns without
    // doing anything when there is no colour animation.
    InitializeTextColorAnimation();
    InitializeEvolvableAlphaFrameAnimation();

    InitializeLook();
    // A cell a screen's rules dimmed (a composition's base choice greys the baits) is lit
    // again for its next entry, as one the filter dimmed is.
    if (wasFilteredOut || tintedDark_) UpdateColor(false);
}

// Looks up all parts by child path and records the object in partsOf_, by which Initialize
// recognizes the cell next time. With a null object the references are emptied.
void BoxObjData::FindParts(eng::GameObject* obj) {
    partsOf_ = obj;
    m_goItem = obj;
    roomHandlerPart_ = obj ? obj->GetComponent<BoxRoomSelectHandler>() : nullptr;
    digHandlerPart_ = obj ? obj->GetComponent<BoxDigSelectHandler>() : nullptr;
    eventViewPart_ = ComponentAt<BoxEventEffectView>(obj, "EventSpecialEffectView");
    m_goCheck = obj ? obj->Find("Check") : nullptr;
    m_goOver = obj ? obj->Find("Over") : nullptr;
    m_goLimit = obj ? obj->Find("Limit") : nullptr;
    m_goWhiteMask = obj ? obj->Find("WhiteMask") : nullptr;
    m_ubButton = obj ? obj->GetComponent<eng::ui::Button>() : nullptr;
    m_usBG = obj ? obj->GetComponent<eng::ui::Sprite>() : nullptr;
    m_usImage = ComponentAt<eng::ui::TextureWidget>(obj, "Image");
    // The widget's size is taken as the room for pictures before InitImage changes it. Measured
    // again after a shrink, the room would get smaller.
    if (const auto* image = m_usImage.Get()) imagePlace_ = {image->width, image->height};
    m_ugStar = ComponentAt<MonsterStarView>(obj, "StarGrid");
    _evoGrid = ComponentAt<BoxEvolveView>(obj, "EvoGrid");
    m_usAttribute = ComponentAt<eng::ui::Sprite>(obj, "Attribute");
    m_usFavorite = ComponentAt<eng::ui::Sprite>(obj, "Favorite");
    m_usEquip = ComponentAt<eng::ui::Sprite>(obj, "Equip");
    m_usCheck = ComponentAt<eng::ui::Sprite>(obj, "Check/Check");
    m_usFrame = ComponentAt<eng::ui::Sprite>(obj, "Check/Frame");
    m_usConvert = ComponentAt<eng::ui::Sprite>(obj, "Convert");
    m_ulParameter = ComponentAt<eng::ui::Label>(obj, "Level");
    m_ulSkill = ComponentAt<eng::ui::Label>(obj, "Skill");
    m_ulRarity = ComponentAt<eng::ui::Label>(obj, "Rarity");
    m_ulConvert = ComponentAt<eng::ui::Label>(obj, "Convert/Label");
    _digSkillIcon = ComponentAt<eng::ui::Sprite>(obj, "DigSkillIcon");
    _recipeKeyHeroIcon = ComponentAt<eng::ui::Sprite>(obj, "KeyHeroIcon");
    _recipeHeroSelectFrameObject = obj ? obj->Find("RecipeHeroSelectFrame") : nullptr;
    _evolvableSprite = ComponentAt<eng::ui::Sprite>(obj, "Evolvable");
}

// Does the search before there is an entry. The plus display has to be initialized here too, since
// a later Initialize finds the cell known and merely restarts it.
void BoxObjData::LookUpParts(eng::GameObject* cell) {
    FindParts(cell);
    m_pPlus.Initialize(cell ? cell->Find("Plus") : nullptr);
}

// Makes the view from the template and gives it the child name that Initialize searches for, so
// later look-ups find this copy. Returns null if the copy fails or carries no view component.
BoxEventEffectView* BoxObjData::AddEventView(eng::GameObject& cell,
                                             const eng::GameObject& eventViewTemplate) {
    eng::GameObject* copy = eng::Instantiate(eventViewTemplate, &cell);
    if (!copy) return nullptr;
    copy->SetName("EventSpecialEffectView");
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalScale({1, 1, 1});
    auto* view = copy->GetComponent<BoxEventEffectView>();
    if (view) view->ChangeDepth(kEventViewDepth);
    return view;
}

// Takes over the look-ups of another model of the same cell, sparing the search by name. A source
// that has looked nothing up changes nothing.
void BoxObjData::AdoptParts(const BoxObjData& sameCell) {
    eng::GameObject* obj = sameCell.partsOf_.Get();
    if (!obj) return;
    partsOf_ = obj;
    m_goItem = obj;
    roomHandlerPart_ = sameCell.roomHandlerPart_;
    digHandlerPart_ = sameCell.digHandlerPart_;
    eventViewPart_ = sameCell.eventViewPart_;
    m_goCheck = sameCell.m_goCheck;
    m_goOver = sameCell.m_goOver;
    m_goLimit = sameCell.m_goLimit;
    m_goWhiteMask = sameCell.m_goWhiteMask;
    m_ubButton = sameCell.m_ubButton;
    m_usBG = sameCell.m_usBG;
    m_usImage = sameCell.m_usImage;
    // Copied, not measured: the image may already have been shrunk to fit its last picture.
    imagePlace_ = sameCell.imagePlace_;
    m_ugStar = sameCell.m_ugStar;
    _evoGrid = sameCell._evoGrid;
    m_usAttribute = sameCell.m_usAttribute;
    m_usFavorite = sameCell.m_usFavorite;
    m_usEquip = sameCell.m_usEquip;
    m_usCheck = sameCell.m_usCheck;
    m_usFrame = sameCell.m_usFrame;
    m_usConvert = sameCell.m_usConvert;
    m_ulParameter = sameCell.m_ulParameter;
    m_ulSkill = sameCell.m_ulSkill;
    m_ulRarity = sameCell.m_ulRarity;
    m_ulConvert = sameCell.m_ulConvert;
    _digSkillIcon = sameCell._digSkillIcon;
    _recipeKeyHeroIcon = sameCell._recipeKeyHeroIcon;
    _recipeHeroSelectFrameObject = sameCell._recipeHeroSelectFrameObject;
    _evolvableSprite = sameCell._evolvableSprite;
    // Has to come along, because Initialize will treat the cell as known and only restart it.
    m_pPlus = sameCell.m_pPlus;
}

// Catches up on pending pictures, then lets the entry's kind decide which widgets show. Items and
// cells of no known kind keep the default background.
void BoxObjData::InitializeLook() {
    BindPictures();
    std::string background = m_sDefaultBG;
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeHero:
            InitializeHero();
            background = GetBGHero();
            break;
        case ItemAttribute::ItemAttributeItem:
            InitializeItem();
            break;
        case ItemAttribute::ItemAttributeMonster:
            InitializeMonster();
            background = GetBGMonster();
            break;
        default:
            break;
    }
    InitImage();
    SetBGColor(background);
}

// A hero gets 0 stars, since its rank is shown as text on the rarity label. When BindPictures is
// the caller, the nested call returns at once.
void BoxObjData::InitializeStar() {
    BindPictures();
    if (!m_ugStar) return;
    m_ugStar->SetData(GetItemAttribute() == ItemAttribute::ItemAttributeHero ? 0 : GetRank());
    m_ugStar->SetActiveGrid(true);
}

void BoxObjData::InitializeEvo() {
    BindPictures();
    if (!_evoGrid) return;
    _evoGrid->SetData(GetEvolutionCurrent(), GetEvolutionMax());
    _evoGrid->SetActiveGrid();
}

void BoxObjData::SetButtonEnabled(bool flag) {
    // The colours go in before the button's state changes, because the toolkit picks them up on
    // that change.
    UpdateColor(!flag);
    if (m_ubButton) m_ubButton->SetEnabled(flag);
    // The flag governs the button, not the handler: the room handler is turned on in both cases
    // and the dig handler off, the reverse of SetGachaButtonEnabled.
    if (m_CMonsterChange) m_CMonsterChange->SetEnabled(true);
    if (m_CMonsterChangeGacha) m_CMonsterChangeGacha->SetEnabled(false);
}

void BoxObjData::SetLevelText() {
    if (m_ulParameter && !deferPictures_) m_ulParameter->SetText("Lv." + std::to_string(GetLv()));
}

// With no colour list the cycle is paused, which leaves the label in its last colour;
// InitializeMonster therefore sets it to white itself.
void BoxObjData::ApplyLevelCycle() {
    if (!_textColorAnimation) return;
    if (_levelCycleColors) {
        _textColorAnimation->SetAnimation(*_levelCycleColors, levelMaxTextColorAnimationFrame);
        _textColorAnimation->SetPause(false);
    } else {
        _textColorAnimation->SetPause(true);
    }
}

void BoxObjData::InitializeMonster() {
    ShowWidget(m_usAttribute, true);
    ShowWidget(m_ulParameter, true);
    ShowWidget(m_ulRarity, false);
    if (auto* icon = m_usAttribute.Get(); icon && !deferPictures_) {
        icon->SetSpriteName(AttributeClass::GetIcon(GetAttribute()));
        SpriteClass::SetPixelPerfect(icon, true);
    }
    // With a cap of 50 and 3 evolutions: level 50 and evolution 3 read MAX in four colours, level
    // 50 and evolution 2 read "Lv.50" in two, and level 40 reads "Lv.40" in plain white.
    const bool atCap = GetLv() == GetLevelLimit();
    const bool fullyEvolved = GetEvolutionCurrent() == GetEvolutionMax();
    if (atCap && fullyEvolved) {
        if (m_ulParameter && !deferPictures_) m_ulParameter->SetText("MAX");
        _levelCycleColors = &levelAndEvolveMaxTextColors;
    } else {
        SetLevelText();
        _levelCycleColors = atCap ? &levelMaxTextColors : nullptr;
        if (!atCap) Tint(m_ulParameter, eng::Color::White());
    }
    ApplyLevelCycle();
}

// Shows the rank as text and the level without a colour cycle, whatever the level is. The recipe
// mark shows when some recipe has this hero as its key; without a recipe table it stays hidden.
void BoxObjData::InitializeHero() {
    ShowWidget(m_usAttribute, true);
    ShowWidget(m_ulParameter, true);
    ShowWidget(m_ulRarity, true);
    if (m_ulRarity && !deferPictures_) m_ulRarity->SetText(GetRankText());
    SetLevelText();
    _levelCycleColors = nullptr;
    if (auto* icon = m_usAttribute.Get(); icon && !deferPictures_) {
        icon->SetSpriteName(AttributeClass::GetIcon(GetAttribute()));
        SpriteClass::SetPixelPerfect(icon, true);
    }
    ShowWidget(_digSkillIcon, true);
    // Black stands for a hero without a dig skill, and UpdateColor leaves a black icon alone to
    // preserve that.
    Tint(_digSkillIcon, GetSkillID() >= 1 ? eng::Color::White() : eng::Color::Black());
    const auto* recipes = Domain::Core::GlobalData::Instance().NewRecipeEntity();
    ShowWidget(_recipeKeyHeroIcon,
               recipes && recipes->GetMasterNewRecipeByKeyHero(GetID()).has_value());
}

void BoxObjData::InitializeItem() {
    ShowWidget(m_usAttribute, false);
    ShowWidget(m_ulParameter, false);
    ShowWidget(m_ulRarity, false);
    _levelCycleColors = nullptr;
}

// The image object is shown even while pictures are held back; the texture and the size follow
// when BindPictures calls again. A failed load leaves the widget without a picture.
void BoxObjData::InitImage() {
    auto* image = m_usImage.Get();
    if (!image) return;
    image->gameObject()->SetActive(true);
    if (deferPictures_) return;
    auto texture = Domain::Core::LoadTextureUtility::LoadTexture(
        static_cast<ItemKindID>(GetItemKindId()), GetID());
    image->SetTexture(texture);
    if (!texture) return;
    SpriteClass::SetPixelPerfect(image, false);
    // A hero's picture is larger than a monster's portrait: shrunk whole into the place.
    if (imagePlace_.x <= 0 || imagePlace_.y <= 0) return;
    // One factor for both sides keeps the proportions, and the 1 keeps small pictures from being
    // enlarged. A 200 by 150 picture in a place of 100 by 100 gives min(1, 0.5, 0.67) = 0.5, so
    // 100 by 75.
    const float shrink =
        std::min({1.f, imagePlace_.x / image->width, imagePlace_.y / image->height});
    if (shrink < 1.f) image->SetSize(image->width * shrink, image->height * shrink);
}

// Empties and hides the cell but keeps its looked-up parts, so the next Initialize on the same
// object is quick. The dimming flags also stay, which lets that call light the cell again.
void BoxObjData::Clear() {
    picturesPending_ = false;
    pendingLabelSort_.reset();
    SetEntry(nullptr);
    Show(m_goItem, false);
    SetCheckActive(false);
    SetActiveOver(false);
    SetActiveLimit(false);
    SetActiveEvolvable(false);
    SetWhiteMaskActive(false);
    if (m_ubButton) m_ubButton->SetEnabled(false);
    SetBGColor(m_sDefaultBG);
    if (auto* image = m_usImage.Get()) image->SetTexture(std::shared_ptr<eng::Texture>());
    for (const auto& star : m_usStarList) ShowWidget(star, false);
    ShowWidget(m_usAttribute, false);
    ShowWidget(m_usFavorite, false);
    ShowWidget(m_usEquip, false);
    ShowWidget(m_usConvert, false);
    ShowWidget(m_ulParameter, false);
    ShowWidget(m_ulSkill, false);
    ShowWidget(m_ulRarity, false);
    ShowWidget(m_ulConvert, false);
    // Only the working references go; the parts they came from are kept for Initialize.
    m_CMonsterChange = nullptr;
    m_CMonsterChangeGacha = nullptr;
    m_pPlus.SetActive(false);
    ShowWidget(_digSkillIcon, false);
    ShowWidget(_recipeKeyHeroIcon, false);
    Show(_recipeHeroSelectFrameObject, false);
    if (auto* view = _eventSpecialEffectView.Get()) {
        view->ClearData();
        view->Hide();
    }
    _eventSpecialEffectView = nullptr;
}

// Takes the marks off but keeps the entry and its picture. The last call also darkens the cell and
// disables its button.
void BoxObjData::ClearDisplay() {
    SetEquipActive(IsParty());
    SetCheckActive(false);
    SetActiveOver(false);
    SetActiveLimit(false);
    SetActiveEvolvable(false);
    SetConvertActive(false, -1);
    SetButtonEnabled(false);
}

// Strips the cell down to its picture, background and attribute icon. The button is disabled
// directly and not through SetButtonEnabled, so the cell is not darkened.
void BoxObjData::ChangePowerDesicionInit() {
    SetCheckActive(false);
    SetActiveOver(false);
    SetActiveLimit(false);
    SetActiveEvolvable(false);
    SetWhiteMaskActive(false);
    for (const auto& star : m_usStarList) ShowWidget(star, false);
    ShowWidget(m_usFavorite, false);
    ShowWidget(m_usEquip, false);
    ShowWidget(m_usConvert, false);
    ShowWidget(m_ulConvert, false);
    ShowWidget(m_ulParameter, false);
    ShowWidget(m_ulRarity, false);
    if (m_ubButton) m_ubButton->SetEnabled(false);
}

void BoxObjData::SetCheckActive(bool flag) {
    Show(m_goCheck, flag);
}
bool BoxObjData::GetCheckActive() const {
    return m_goCheck && m_goCheck->ActiveSelf();
}
void BoxObjData::SetActiveOver(bool flag) {
    Show(m_goOver, flag);
}
void BoxObjData::SetActiveLimit(bool flag) {
    Show(m_goLimit, flag);
}
void BoxObjData::SetWhiteMaskActive(bool flag) {
    Show(m_goWhiteMask, flag);
}

// Hiding the mark also pauses its blink; showing it starts the blink over from full alpha.
void BoxObjData::SetActiveEvolvable(bool flag) {
    ShowWidget(_evolvableSprite, flag);
    if (!flag) {
        _isEvolvableAlphaAnimationPause = true;
        return;
    }
    if (_evolvableAlphaAnimationProc) {
        auto& anim = *_evolvableAlphaAnimationProc;
        // InitializeEvolvableAlphaFrameAnimation builds the animation without filling it, so the
        // two frames, alpha 1 and alpha 0, are set here before it runs.
        anim.SetFrame(0, 1.0f, kEvolvableBlinkFrames);
        anim.SetFrame(1, 0.0f, kEvolvableBlinkFrames);
        anim.Reset();
        anim.Resume();
        anim.SetForward();
    }
    _isEvolvableAlphaAnimationPause = false;
}

void BoxObjData::SetEquipActive(bool flag) {
    ShowWidget(m_usEquip, flag);
}

// Writes the flag into the entry itself, so other holders of the same entry see it too. Only the
// string "1" shows the mark.
void BoxObjData::SetFavoriteActive(const std::string& favorite) {
    if (const auto& entry = GetEntry()) entry->favoriteflg = favorite;
    ShowWidget(m_usFavorite, favorite == "1");
}

void BoxObjData::SetAttributeActive(bool flag) {
    ShowWidget(m_usAttribute, flag);
}

// A num of -1 blanks the label. The number 10 is moved 3 units to the left, and other numbers sit
// at 0.
void BoxObjData::SetConvertActive(bool flag, int num) {
    ShowWidget(m_usConvert, flag);
    if (auto* label = m_ulConvert.Get()) {
        label->SetText(num == -1 ? std::string() : std::to_string(num));
        label->gameObject()->SetLocalPosition({num == 10 ? -3.f : 0.f, 0.f, 0.f});
    }
}

// The default background has a tint of its own, while named panels are shown in white, that is, in
// their own colours. Any darkening of the background is overwritten.
void BoxObjData::SetBGColor(const std::string& name) {
    if (auto* bg = m_usBG.Get()) bg->SetSpriteName(name);
    const eng::Color color = name == m_sDefaultBG ? m_pDefaultBGColor : eng::Color::White();
    Tint(m_usBG, color);
    UpdateButtonColor(color);
}

// The mark set here makes IsDefaultBgSprite report the cell as empty, and tells the next
// Initialize to restore the tints.
void BoxObjData::SetFilteredOut() {
    filteredOut_ = true;
    // A level at its cap cycles its colours every frame; dimmed, it holds still.
    if (_textColorAnimation) _textColorAnimation->SetPause(true);
    UpdateColor(true);
    if (m_ubButton) m_ubButton->SetEnabled(false);
}

bool BoxObjData::IsDefaultBgSprite() const {
    if (filteredOut_) return true;
    // The background name alone does not show that a cell is empty, since an item keeps the
    // default one; its picture tells them apart.
    const bool imageHidden = !m_usImage || !m_usImage->gameObject()->ActiveSelf();
    return GetBGColor() == m_sDefaultBG && imageHidden;
}

std::string BoxObjData::GetBGColor() const {
    return m_usBG ? m_usBG->SpriteName() : std::string();
}

// Block types 1 to 5 map to sprites 0 to 4, so type 3 takes GetSprite(2). Any other type, or a
// missing monster table, gives the plain "Block".
std::string BoxObjData::GetBGMonster() const {
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    const int blockLv = monsters ? monsters->GetBlockType(GetID()) : 0;
    return blockLv >= 1 && blockLv <= 5 ? BlockBGClass::GetSprite(blockLv - 1) : "Block";
}

std::string BoxObjData::GetBGHero() const {
    // A hero the table lacks reads as rarity N, the first panel.
    return "rarity_panel0" + std::to_string(GetRank() + 1);
}

void BoxObjData::UpdateBGColor(eng::Color color) {
    // The default background is multiplied by its own tint instead of replaced, so it keeps its
    // hue when darkened and returns to it under white.
    if (GetBGColor() == m_sDefaultBG) {
        color = {color.r * m_pDefaultBGColor.r, color.g * m_pDefaultBGColor.g,
                 color.b * m_pDefaultBGColor.b, m_pDefaultBGColor.a};
    }
    Tint(m_usBG, color);
    UpdateButtonColor(color);
}

// Derives the button's state colours from one base: a base channel of 0.5 gives 0.4 under the
// pointer and 0.3 when pressed or disabled.
void BoxObjData::UpdateButtonColor(eng::Color color) {
    auto* button = m_ubButton.Get();
    if (!button) return;
    button->normal = color;
    button->hover = Scaled(color, 0.8f);
    button->pressed = Scaled(color, 0.6f);
    button->disabled = Scaled(color, 0.6f);
    // The toolkit tints the target from these only on the next state change.
    Tint(m_usBG, button->IsEnabled() ? button->normal : button->disabled);
}

// Sets the same tint on the cell's parts and remembers it, so that Initialize knows whether to
// undo it. A running level cycle would overwrite the label's tint on its next step, which is why
// SetFilteredOut pauses it first.
void BoxObjData::UpdateColor(bool dark) {
    tintedDark_ = dark;
    const eng::Color c = dark ? kDarkColor : eng::Color::White();
    UpdateBGColor(c);
    Tint(m_usImage, c);
    for (const auto& star : m_usStarList) Tint(star, c);
    Tint(m_usAttribute, c);
    Tint(m_usFavorite, c);
    Tint(m_ulParameter, c);
    Tint(m_ulRarity, c);
    Tint(m_usEquip, c);
    Tint(m_usCheck, c);
    Tint(m_usFrame, c);
    m_pPlus.SetColor(c);
    // A black icon means no dig skill; tinting it would make it look like a hero that has one.
    if (auto* icon = _digSkillIcon.Get(); icon && !(icon->GetColor() == eng::Color::Black()))
        icon->SetColor(c);
    Tint(_recipeKeyHeroIcon, c);
    if (auto* skill = m_ulSkill.Get()) {
        eng::Color color = HasSkillName() ? kSkillColor : eng::Color::White();
        if (IsFavorite()) color = Scaled(color, kFavoriteDim);
        // The alpha is carried over because UpdateGachaBoxLabel fades this label, and a change of
        // tint must not disturb the fade.
        color.a = skill->Alpha();
        skill->SetColor(color);
    }
}

// UpdateColor asks this on each tint, so the answer is kept until the entry's kind or id changes.
// A name that changed under the same kind and id would not be noticed.
bool BoxObjData::HasSkillName() const {
    const int kind = GetItemKindId(), id = GetID();
    if (!skillNameKnown_ || kind != skillNameKind_ || id != skillNameId_) {
        skillNameKnown_ = true;
        skillNameKind_ = kind;
        skillNameId_ = id;
        hasSkillName_ = GetSkillName() != kNoSkillName;
    }
    return hasSkillName_;
}

// The dig screen's counterpart of SetButtonEnabled: the handlers swap roles, with the dig handler
// on and the room handler off for either flag.
void BoxObjData::SetGachaButtonEnabled(bool flag) {
    UpdateColor(!flag);
    if (m_ubButton) m_ubButton->SetEnabled(flag);
    if (m_CMonsterChange) m_CMonsterChange->SetEnabled(false);
    if (m_CMonsterChangeGacha) m_CMonsterChangeGacha->SetEnabled(true);
}

// Only heroes that are not favourites can be chosen. The handler is set up in either case, so a
// disabled cell is still bound to its parent.
void BoxObjData::SetGachaButtonEnabled(eng::Component* parent) {
    SetGachaButtonEnabled(GetItemAttribute() == ItemAttribute::ItemAttributeHero && !IsFavorite());
    if (m_CMonsterChangeGacha) m_CMonsterChangeGacha->InitGachaSelectBox(parent);
}

// Has no effect after Clear, which drops the handler, until Initialize brings it back.
void BoxObjData::MonsterChangeInit(eng::Component* room, int num) {
    if (m_CMonsterChange) m_CMonsterChange->Init(room, num);
}

void BoxObjData::MonsterChangeGachaInit(eng::Component* gacha, int num) {
    if (m_CMonsterChangeGacha) m_CMonsterChangeGacha->Initialize(gacha, num);
}

// Prepares the skill label for the fade with the level label: it is shown with alpha 0, so
// UpdateGachaBoxLabel can bring it in. The colour is decided from the full name, before the text
// is cut.
void BoxObjData::UpdateSkillLabel() {
    const std::string name = GetSkillName();
    eng::Color skillColor = name == kNoSkillName ? eng::Color::White() : kSkillColor;
    eng::Color levelColor = eng::Color::White();
    if (IsFavorite()) {
        skillColor = Scaled(skillColor, kFavoriteDim);
        levelColor = Scaled(levelColor, kFavoriteDim);
    }
    if (auto* skill = m_ulSkill.Get()) {
        skill->SetText(CutCharacters(name, kSkillLabelCharacters));
        skill->SetColor({skillColor.r, skillColor.g, skillColor.b, 0.f});
        skill->gameObject()->SetActive(true);
    }
    Tint(m_ulParameter, levelColor);
}

// The two alphas add up to 1, so one label fades in as the other fades out: 0.25 for the skill
// leaves 0.75 for the level.
void BoxObjData::UpdateGachaBoxLabel(float alpha) {
    if (auto* skill = m_ulSkill.Get()) skill->SetAlpha(alpha);
    if (auto* level = m_ulParameter.Get()) level->SetAlpha(1.f - alpha);
}

// Gives the text for the present sort order, or nothing for kinds that have no parameter label.
// Cost applies to monsters alone, so a hero sorted by cost shows its level.
std::optional<std::string> BoxObjData::ParameterText(SortType sort) const {
    switch (GetItemAttribute()) {
        case ItemAttribute::ItemAttributeMonster:
            if (sort == SortType::Cost) return "コ：" + std::to_string(GetCost());
            if (sort == SortType::Attack) return "強：" + std::to_string(GetAttack());
            return LookLevelText();
        case ItemAttribute::ItemAttributeHero:
            if (sort == SortType::Attack) return "強：" + std::to_string(GetAttack());
            return LookLevelText();
        default:
            return std::nullopt;
    }
}

void BoxObjData::UpdateParameterLabel(SortType sort) {
    auto* label = m_ulParameter.Get();
    if (!label) return;
    // A cell waiting for its pictures takes the text with them; the colour is set now.
    if (picturesPending_)
        pendingLabelSort_ = sort;
    else if (auto text = ParameterText(sort))
        label->SetText(*text);
    // The rest concerns the colour cycle, which only monsters use. A cost or attack value is plain
    // white with the cycle paused; back on a level text, a monster at its cap resumes its colours.
    if (GetItemAttribute() != ItemAttribute::ItemAttributeMonster) return;
    if (sort == SortType::Cost || sort == SortType::Attack) {
        label->SetColor(eng::Color::White());
        if (_textColorAnimation) _textColorAnimation->SetPause(true);
    } else if (GetLv() == GetLevelLimit()) {
        if (_textColorAnimation && _levelCycleColors) _textColorAnimation->SetPause(false);
    } else if (_textColorAnimation) {
        _textColorAnimation->SetPause(true);
    }
}

void BoxObjData::UpdateRecipeHeroFrame(int recipeId) {
    if (GetItemAttribute() != ItemAttribute::ItemAttributeHero) return;
    const auto* recipes = Domain::Core::GlobalData::Instance().NewRecipeEntity();
    const auto recipe = recipes ? recipes->GetMasterNewRecipe(recipeId) : std::nullopt;
    // The frame marks heroes the recipe uses other than its key hero. An unknown recipe or a
    // missing table turns the frame off.
    SetActiveRecipeHeroSelectFrameObject(recipe && recipe->IsRecipeExistHeroId(GetID()) &&
                                         !recipe->IsKeyHero(GetID()));
}

void BoxObjData::SetActiveRecipeHeroSelectFrameObject(bool isActive) {
    Show(_recipeHeroSelectFrameObject, isActive);
}

// Only a monster has a bonus to show; a view left on a cell of another kind is hidden.
void BoxObjData::SetEventEffect(int eventId, int dungeonId) {
    auto* view = _eventSpecialEffectView.Get();
    if (!view) return;
    if (GetItemAttribute() == ItemAttribute::ItemAttributeMonster) {
        view->SetData(eventId, dungeonId, GetID());
        view->Display();
    } else {
        view->Hide();
    }
}

void BoxObjData::HideEventEffectView() {
    if (auto* view = _eventSpecialEffectView.Get()) view->Hide();
}

void BoxObjData::SetAlphaEventEffectView(bool isDisplay) {
    auto* view = _eventSpecialEffectView.Get();
    if (!view) return;
    if (isDisplay)
        view->DisplayAlpha();
    else
        view->HideAlpha();
}

// A rebind keeps the animations its model already owns (a clone shares them, and keeps
// the old ones): every start arms them again, so only their allocation is saved.
void BoxObjData::InitializeTextColorAnimation() {
    if (!_textColorAnimation || _textColorAnimation.use_count() > 1)
        _textColorAnimation = std::make_shared<TextColorAnimation>();
    else
        _textColorAnimation->SetPause(false);
    // The label is passed on at each start, since the parts may meanwhile have been looked up on
    // another object.
    _textColorAnimation->Initialize(m_ulParameter.Get());
}

// Leaves the animation suspended and paused until SetActiveEvolvable fills its frames and starts
// it. One shared with a clone is replaced, so that neither cell restarts the other's blink.
void BoxObjData::InitializeEvolvableAlphaFrameAnimation() {
    if (!_evolvableAlphaAnimationProc || _evolvableAlphaAnimationProc.use_count() > 1)
        _evolvableAlphaAnimationProc = std::make_shared<AnimationProc>(2, true, true, 0);
    _evolvableAlphaAnimationProc->Suspend();
    _isEvolvableAlphaAnimationPause = true;
}

void BoxObjData::ProcessUpdateColor(float elapsedTime) {
    if (_textColorAnimation) _textColorAnimation->Process(elapsedTime);
}

void BoxObjData::ProcessUpdateEvolvableAlphaAnimation(float elapsedTime) {
    // While paused, the sprite's alpha is left untouched.
    if (!_evolvableAlphaAnimationProc || _isEvolvableAlphaAnimationPause) return;
    _evolvableAlphaAnimationProc->Process(elapsedTime);
    if (auto* sprite = _evolvableSprite.Get())
        sprite->SetAlpha(_evolvableAlphaAnimationProc->GetNowValue());
}

}  // namespace Qel::UI
