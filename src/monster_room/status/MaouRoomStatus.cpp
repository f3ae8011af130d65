#include "monster_room/status/MaouRoomStatus.h"

#include <fmt/format.h>

#include "api/ApiController.h"
#include "core/TextID.h"
#include "core/libdef.h"
#include "domain/MonsterUtility.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/common/MonsterEvolveView.h"
#include "monster_room/common/RoomChildRefs.h"
#include "ui/AttributeClass.h"
#include "ui/BlockBGClass.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"
#include "ui/SpriteClass.h"
#include "ui/TextColor.h"
#include "ui/anim/AnimationProc.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Room {

namespace {
using Attr = Domain::Box::ItemAttribute;
using Prep = MaouRoomStatus::PreparationPhase;

std::vector<eng::Ref<eng::GameObject>> ChildrenAt(eng::GameObject* part, std::string_view path) {
    std::vector<eng::Ref<eng::GameObject>> out;
    if (eng::GameObject* o = part ? part->Find(path) : nullptr)
        for (eng::GameObject* c : o->Children()) out.emplace_back(c);
    return out;
}
void SetText(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
    if (eng::ui::Label* l = label.Get()) l->SetText(text);
}
template <class W>
void Show(const eng::Ref<W>& w, bool active) {
    if (W* widget = w.Get()) widget->Owner().SetActive(active);
}
void ShowStars(const std::vector<eng::Ref<eng::GameObject>>& stars, int count) {
    for (size_t i = 0; i < stars.size(); ++i)
        if (eng::GameObject* s = stars[i].Get()) s->SetActive(static_cast<int>(i) < count);
}
void LoadImage(ItemKindID kind, int id, const eng::Ref<eng::ui::TextureWidget>& image) {
    eng::ui::TextureWidget* widget = image.Get();
    if (!widget) return;
    Domain::Core::LoadTextureUtility::LoadTextureAsync(kind, id, widget, false, nullptr);
    widget->Owner().SetActive(true);
}
std::string No(int number) {
    return fmt::format("No.{:03d}", number);
}
// The three parts every sheet has.
struct Parts {
    eng::GameObject *top, *center, *bottom;
};
Parts PartsOf(eng::GameObject* sheet) {
    auto find = [sheet](const char* name) { return sheet ? sheet->Find(name) : nullptr; };
    return {find("Top"), find("Center"), find("Bottom")};
}
int CharacterCount(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}
}  // namespace

MaouRoomStatus::MaouRoomStatus()
    : m_pHeroObjects(std::make_unique<HeroObjects>()),
      m_pMonsterObjects(std::make_unique<MonsterObjects>()),
      m_pItemOBjects(std::make_unique<ItemObjects>()),
      alive_(std::make_shared<MaouRoomStatus*>(this)) {}

MaouRoomStatus::~MaouRoomStatus() {
    *alive_ = nullptr;
    auto detach = [](const eng::Ref<eng::GameObject>& o) {
        if (eng::GameObject* g = o.Get())
            if (auto* b = g->GetComponent<MaouRoomStatusButton>()) b->Init(nullptr);
    };
    detach(closeButton_);
    for (const auto& b : lockButtons_) detach(b);
}

void MaouRoomStatus::Initialize(MaouRoom* parent, eng::GameObject* baseObj) {
    m_CmrParent = parent;
    m_upStatus = baseObj ? baseObj->GetComponent<eng::ui::Panel>() : nullptr;
    const float depth = m_upStatus ? m_upStatus->Depth() : 0.f;
    if (eng::ui::Panel* panel = m_upStatus.Get()) {
        panel->SetAlpha(0.f);
        panel->Owner().SetActive(false);
    }
    eng::GameObject* hero = baseObj ? baseObj->Find("Hero") : nullptr;
    eng::GameObject* monster = baseObj ? baseObj->Find("Monster") : nullptr;
    eng::GameObject* item = baseObj ? baseObj->Find("Item") : nullptr;
    InitializeHero(hero, depth);
    InitializeMonster(monster, depth);
    InitializeItem(item, depth);
    closeButton_ = ObjectAt(baseObj, "Close");
    if (eng::GameObject* close = closeButton_.Get()) {
        auto* button = close->GetComponent<MaouRoomStatusButton>();
        if (!button) button = close->AddComponent<MaouRoomStatusButton>();
        button->Init(this);
        if (auto* ui = close->GetComponent<eng::ui::Button>()) {
            eng::Ref<MaouRoomStatusButton> self(button);
            ui->onClick.Set([self] {
                if (self) self->_OnClickClose();
            });
        }
    }
    alphaAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    alphaAnim->Suspend();
    m_pStatusList.clear();
    for (eng::GameObject* sheet : {hero, monster, item}) AddStatusList(sheet);
    m_ePreparation = Prep::Init;
    m_ePanel = m_eNextPanel = PanelPhase::Init;
}

void MaouRoomStatus::InitCenterButton(eng::GameObject* part) {
    // The lock button, and the sheet's left panel drawn just above the sheet.
    eng::GameObject* bg = part ? part->Find("Center/Left/BG") : nullptr;
    if (bg)
        if (auto* button = bg->GetComponent<MaouRoomStatusButton>()) {
            button->Init(this);
            lockButtons_.emplace_back(bg);
            if (auto* ui = bg->GetComponent<eng::ui::Button>()) {
                eng::Ref<MaouRoomStatusButton> self(button);
                ui->onClick.Set([self] {
                    if (self) self->_OnClickFavorite();
                });
            }
        }
}

void MaouRoomStatus::InitializeHero(eng::GameObject* obj, float depth) {
    HeroObjects& h = *m_pHeroObjects;
    const auto [top, center, bottom] = PartsOf(obj);
    h.id = At<eng::ui::Label>(top, "ID");
    h.name = At<eng::ui::Label>(top, "Name/Name");
    h.leftpanel = At<eng::ui::Panel>(center, "Left");
    h.favorite = At<eng::ui::Sprite>(center, "Left/Favorite");
    h.imageTexture = At<eng::ui::TextureWidget>(center, "Left/Image");
    h.attribute = At<eng::ui::Label>(center, "Right/Attribute/Text");
    h.attributeIcon = At<eng::ui::Sprite>(center, "Right/Attribute/Text/Attribute");
    h.rarity = At<eng::ui::Label>(center, "Right/Rarity/Text");
    h.hp = At<eng::ui::Label>(center, "Right/HP/Text");
    h.defense = At<eng::ui::Label>(center, "Right/Defense/Text");
    h.type = At<eng::ui::Label>(center, "Right/Type/Text");
    h.level = At<eng::ui::Label>(center, "Bottom/Level/Value");
    h.skillname = At<eng::ui::Label>(bottom, "Skill/Name");
    h.skillexplain = At<eng::ui::Label>(bottom, "Skill/Explain");
    if (eng::ui::Panel* left = h.leftpanel.Get()) left->SetDepth(depth + 1.f);
    InitCenterButton(obj);
}

void MaouRoomStatus::InitializeMonster(eng::GameObject* obj, float depth) {
    MonsterObjects& m = *m_pMonsterObjects;
    const auto [top, center, bottom] = PartsOf(obj);
    m.nameBG = At<eng::ui::Sprite>(top, "Name");
    m.id = At<eng::ui::Label>(top, "ID");
    m.name = At<eng::ui::Label>(top, "Name/Name");
    m.starList = ChildrenAt(top, "Star");
    m.leftpanel = At<eng::ui::Panel>(center, "Left");
    m.equip = At<eng::ui::Sprite>(center, "Left/Equip");
    m.favorite = At<eng::ui::Sprite>(center, "Left/Favorite");
    m.imageTexture = At<eng::ui::TextureWidget>(center, "Left/Image");
    m.monsterBG = At<eng::ui::Sprite>(center, "Left/BG");
    m.plusname = At<eng::ui::Label>(center, "Left/Plus");
    m.group = At<eng::ui::Label>(center, "Right/Group/Text");
    m.racial = At<eng::ui::Label>(center, "Right/Racial/Text");
    m.attribute = At<eng::ui::Label>(center, "Right/Attribute/Text");
    m.attributeIcon = At<eng::ui::Sprite>(center, "Right/Attribute/Text/Attribute");
    m.attack = At<eng::ui::Label>(center, "Right/Attack/Text");
    m.plusattack = At<eng::ui::Label>(center, "Right/Attack/Plus");
    m.cost = At<eng::ui::Label>(center, "Right/Cost/Text");
    m.exp = At<eng::ui::Label>(center, "Bottom/Value");
    m.level = At<eng::ui::Label>(center, "Bottom/Level/Value");
    m.expbar = At<eng::ui::ProgressBar>(center, "Bottom/ExpObj");
    m.evolveView = At<MonsterEvolveView>(center, "Right/Evo/EvoGrid");
    m.pskillname = At<eng::ui::Label>(bottom, "PSkill/Name");
    m.pskillexplain = At<eng::ui::Label>(bottom, "PSkill/Explain");
    m.passiveSkillIconView = nullptr;  // no passive icon view in this client's layouts
    m.skillname = At<eng::ui::Label>(bottom, "ASkill/Name");
    m.skilllevel = At<eng::ui::Label>(bottom, "ASkill/Level/Value");
    m.skillturn = At<eng::ui::Label>(bottom, "ASkill/Turn/Value");
    m.skillexplain = At<eng::ui::Label>(bottom, "ASkill/Explain");
    m.skillList = {ObjectAt(bottom, "ASkill/Level"), ObjectAt(bottom, "ASkill/Level/Value"),
                   ObjectAt(bottom, "ASkill/Turn"), ObjectAt(bottom, "ASkill/Turn/Value")};
    if (eng::ui::Panel* left = m.leftpanel.Get()) left->SetDepth(depth + 1.f);
    InitCenterButton(obj);
}

void MaouRoomStatus::InitializeItem(eng::GameObject* obj, float depth) {
    ItemObjects& i = *m_pItemOBjects;
    const Parts parts = PartsOf(obj);
    eng::GameObject *top = parts.top, *center = parts.center;
    i.name = At<eng::ui::Label>(top, "Name/Name");
    i.starList = ChildrenAt(top, "Star");
    i.leftpanel = At<eng::ui::Panel>(center, "Left");
    i.imageTexture = At<eng::ui::TextureWidget>(center, "Left/Image");
    i.favorite = At<eng::ui::Sprite>(center, "Left/Favorite");
    i.explain = At<eng::ui::Label>(center, "Right/Explain");
    if (eng::ui::Panel* left = i.leftpanel.Get()) left->SetDepth(depth + 1.f);
    InitCenterButton(obj);
}

void MaouRoomStatus::AddStatusList(eng::GameObject* obj) {
    m_pStatusList.emplace_back(obj);
}

// --- Content ---

void MaouRoomStatus::SetData(FadeTask*, eng::ui::Panel* prevPanel, bool set,
                             UI::BoxObjData* boxData, MonsterListClass* monstarData,
                             bool silhouette) {
    m_upPrev = prevPanel;
    m_pBoxData = boxData;
    m_CmlcMonster = monstarData;
    partyEntry_.reset();
    if (monstarData) {
        // A party member is a monster in a party: read through the box entry's getters.
        const MonsterListClass& r = *monstarData;
        auto entry = std::make_shared<Domain::Box::BoxEntry>();
        entry->boxseq = r.boxseq;
        entry->boxkind = "2";
        entry->id = r.monsterid;
        entry->lv = r.monsterlv;
        entry->lvlimit = r.monsterlvlimit;
        entry->exp = r.exp;
        entry->skilllv = r.skilllv;
        entry->plus = r.plus;
        entry->partyflg = "1";
        entry->favoriteflg = r.favoriteflg;
        partyEntry_.emplace(std::move(entry));
    }
    m_bPartySet = set;
    m_bSilhouette = silhouette;
    UpdateStatusType();
    m_ePreparation = Prep::Init;
    m_ePanel = m_eNextPanel = PanelPhase::Init;
    m_bOtherLoading = false;
}

void MaouRoomStatus::SetData(FadeTask*, eng::ui::Panel* prevPanel, bool set, bool nonstop) {
    m_upPrev = prevPanel;
    m_pBoxData = nullptr;
    m_bPartySet = set;
    m_bNonstop = nonstop;
    UpdateStatusType();
    m_ePreparation = Prep::Init;
    m_ePanel = m_eNextPanel = PanelPhase::Init;
    m_bOtherLoading = false;
}

const Domain::Box::BoxEntryModel* MaouRoomStatus::Entry() const {
    if (partyEntry_) return &*partyEntry_;
    return m_pBoxData;
}

void MaouRoomStatus::UpdateStatusType() {
    for (const auto& sheet : m_pStatusList)
        if (eng::GameObject* o = sheet.Get()) o->SetActive(false);
    if (m_pBoxData) {
        switch (m_pBoxData->GetItemAttribute()) {
            case Attr::ItemAttributeItem:
                m_eStatusType = StatusType::Item;
                break;
            case Attr::ItemAttributeMonster:
                m_eStatusType = StatusType::Mosnter;
                break;
            case Attr::ItemAttributeHero:
                m_eStatusType = StatusType::Hero;
                break;
            default:
                break;  // keeps the last sheet
        }
    } else {
        m_eStatusType = StatusType::Mosnter;
    }
    const auto i = static_cast<size_t>(m_eStatusType);
    if (i < m_pStatusList.size())
        if (eng::GameObject* o = m_pStatusList[i].Get()) o->SetActive(true);
}

bool MaouRoomStatus::IsFavoriteNow() const {
    if (m_CmlcMonster) return m_CmlcMonster->IsFavorite();
    return m_pBoxData && m_pBoxData->IsFavorite();
}

std::string MaouRoomStatus::GetBoxSeq() const {
    if (m_CmlcMonster) return m_CmlcMonster->boxseq.value_or("");
    return m_pBoxData ? m_pBoxData->GetBoxSeq() : std::string();
}

bool MaouRoomStatus::CheckFavoriteFLag() {
    const bool now = IsFavoriteNow();
    if (now == m_bPrevFavorite) return false;
    m_bPrevFavorite = now;
    return true;
}

std::string MaouRoomStatus::GetFavoriteFLag() const {
    if (m_CmlcMonster) return m_CmlcMonster->favoriteflg.value_or("");
    return m_pBoxData && m_pBoxData->IsFavorite() ? "1" : "0";
}

void MaouRoomStatus::SetFavoriteSprite(eng::ui::Sprite* sprite, bool favorite) {
    if (!sprite) return;
    SpriteClass::SetPixelPerfect(sprite, GetFavoriteSprite(favorite));
}

void MaouRoomStatus::SetStatusObjects() {
    m_bPrevFavorite = IsFavoriteNow();
    switch (m_eStatusType) {
        case StatusType::Hero:
            SetStatusObjectsHero();
            break;
        case StatusType::Item:
            SetStatusObjectsItem();
            break;
        default:
            SetStatusObjectsMonster();
            break;
    }
    if (eng::ui::Sprite* lock = m_usFavorite.Get()) lock->Owner().SetLocalScale({2.f, 2.f, 1.f});
}

void MaouRoomStatus::SetStatusObjectsMonster() {
    if (m_CmlcMonster)
        SetStatusObjectsMonsterParty();
    else
        SetStatusObjectsMonsterBox();
    SetMonsterColor(m_bSilhouette ? TextColor::EvolveInability() : eng::Color::White());
    m_usFavorite = m_pMonsterObjects->favorite;
}

void MaouRoomStatus::SetStatusObjectsMonsterBox() {
    if (m_pBoxData) FillMonster(*m_pBoxData);
}

void MaouRoomStatus::SetStatusObjectsMonsterParty() {
    if (partyEntry_) FillMonster(*partyEntry_);
}

void MaouRoomStatus::FillMonster(const Domain::Box::BoxEntryModel& e) {
    MonsterObjects& m = *m_pMonsterObjects;
    const int id = e.GetID();
    SetText(m.id, No(Domain::Monster::MonsterUtility::GetSortNo(id)));
    SetText(m.name, e.GetName());
    const int plus = e.GetPlus();
    SetText(m.plusname, TextColor::ColorCodeString(eng::Color::White(),
                                                   plus >= 1 ? "+" + std::to_string(plus) : ""));
    LoadImage(ItemKindID::Monster, id, m.imageTexture);
    const std::string bg = BlockBGClass::GetSprite(e.GetMonsterBlockLv());
    if (eng::ui::Sprite* s = m.monsterBG.Get()) s->SetSpriteName(bg);
    if (eng::ui::Sprite* s = m.nameBG.Get()) s->SetSpriteName(bg);
    SetText(m.level, std::to_string(e.GetLv()) + "/" + std::to_string(e.GetLevelLimit()));
    SetText(m.cost, std::to_string(e.GetCost()));
    SetAttribute(e.GetAttribute(), m.attribute.Get(), m.attributeIcon.Get());
    SetMonsterAttack(e.GetAttack());
    SetText(m.pskillname, e.GetPSkillName());
    SetText(m.pskillexplain, e.GetPSkillExplain());
    const std::string skill = e.GetSkillName();
    SetText(m.skillname, skill);
    SetText(m.skilllevel, std::to_string(e.GetSkillLv()));
    SetText(m.skillturn, std::to_string(e.GetSkillTurn()));
    SetText(m.skillexplain, e.GetSkillText());
    for (const auto& o : m.skillList)
        if (eng::GameObject* g = o.Get())
            g->SetActive(skill != Domain::Box::BoxEntryModel::kNoSkillName);
    if (MonsterEvolveView* pips = m.evolveView.Get()) {
        pips->SetData(e.GetEvolutionCurrent(), e.GetEvolutionMax());
        pips->SetActiveGrid();
    }
    int start = 0, end = 0;
    GetLevelUpExp(_synthesisReinforceData, e.GetMonsterBlockLv() + 1, e.GetLv(),
                  e.GetEvolutionCurrent(), start, end);
    SetMonsterExpData(start, end, e.GetExp());
    Show(m.equip, m_bPartySet);
    SetFavoriteSprite(m.favorite.Get(), e.IsFavorite());
    ShowStars(m.starList, e.GetRank());
    SetText(m.group, Screen::Text(static_cast<int>(TextID::ID_MONSTER_CLASS_0) +
                                  Domain::Monster::MonsterUtility::GetClass(id)));
    SetText(m.racial, Screen::Text(static_cast<int>(TextID::ID_MONSTER_TYPE_0) +
                                   Domain::Monster::MonsterUtility::GetType(id)));
}

void MaouRoomStatus::GetLevelUpExp(const Domain::Monster::SynthesisReinforceData& table,
                                   int blockType, int level, int rarity, int& startExp,
                                   int& endExp) {
    startExp = endExp = 0;
    for (const auto& list : table.GetNeedExpLists()) {
        if (list.BlockType() != blockType) continue;
        for (const auto& rank : list.GetNeedExpRanks()) {
            if (rank.Rarity() != rarity) continue;
            for (const auto& row : rank.GetNeedExps()) {
                if (row.Level() < level) continue;
                if (row.Level() == level) {
                    startExp = row.Exp();
                    continue;
                }
                endExp = row.Exp();
                return;
            }
            return;
        }
        return;
    }
}

void MaouRoomStatus::SetMonsterExpData(int start, int end, int now) {
    MonsterObjects& m = *m_pMonsterObjects;
    if (end != 0) {
        SetText(m.exp, std::to_string(end - now));
        // A span of zero (a broken table) shows no progress rather than dividing by it.
        const float span = static_cast<float>(end - start);
        if (eng::ui::ProgressBar* bar = m.expbar.Get())
            bar->SetValue(span > 0.f ? static_cast<float>(now - start) / span : 0.f);
    } else {
        SetText(m.exp, "0");
        if (eng::ui::ProgressBar* bar = m.expbar.Get()) bar->SetValue(1.f);
    }
}

void MaouRoomStatus::SetMonsterAttack(int attack) {
    MonsterObjects& m = *m_pMonsterObjects;
    SetText(m.plusattack, "");
    eng::ui::Label* label = m.attack.Get();
    if (!label) return;
    label->SetText(std::to_string(attack));
    const float plusWidth = m.plusattack ? m.plusattack->Width() : 0.f;
    const eng::Vec3 p = label->Owner().LocalPosition();
    label->Owner().SetLocalPosition({kAttackRight - plusWidth, p.y, p.z});
}

void MaouRoomStatus::SetAttribute(int value, eng::ui::Label* label, eng::ui::Sprite* icon) {
    if (!label) return;
    const std::string name = AttributeClass::GetName(static_cast<CharaAttr>(value));
    label->SetText(name);
    SetAttributeImage(value, label->FontSize(), CharacterCount(name), icon);
}

void MaouRoomStatus::SetAttributeImage(int value, int fontSize, int length,
                                       eng::ui::Sprite* image) {
    if (!image) return;
    SpriteClass::SetPixelPerfect(image, AttributeClass::GetIcon(value));
    image->Owner().SetLocalPosition({-static_cast<float>(fontSize * length), 0.f, 0.f});
}

void MaouRoomStatus::SetStatusObjectsHero() {
    HeroObjects& h = *m_pHeroObjects;
    m_usFavorite = h.favorite;
    if (!m_pBoxData) return;
    const UI::BoxObjData& e = *m_pBoxData;
    SetText(h.id, No(e.GetID()));
    SetText(h.name, e.GetName());
    SetFavoriteSprite(h.favorite.Get(), e.IsFavorite());
    LoadImage(ItemKindID::Hero, e.GetID(), h.imageTexture);
    SetAttribute(e.GetAttribute(), h.attribute.Get(), h.attributeIcon.Get());
    SetText(h.rarity, e.GetRankText());
    SetText(h.hp, std::to_string(e.GetHP()));
    SetText(h.defense, std::to_string(e.GetDefense()));
    SetText(h.type, Screen::Text(static_cast<int>(TextID::ID_HERO_JOB_0) + e.GetType()));
    SetText(h.level, std::to_string(e.GetLv()));
    SetText(h.skillname, e.GetSkillName());
    SetText(h.skillexplain, e.GetSkillText());
}

void MaouRoomStatus::SetStatusObjectsItem() {
    ItemObjects& i = *m_pItemOBjects;
    m_usFavorite = i.favorite;
    if (!m_pBoxData) return;
    const UI::BoxObjData& e = *m_pBoxData;
    SetFavoriteSprite(i.favorite.Get(), e.IsFavorite());
    LoadImage(ItemKindID::Item, e.GetID(), i.imageTexture);
    ShowStars(i.starList, e.GetRank());
    SetText(i.name, e.GetName());
    SetText(i.explain, e.GetExplain());
}

void MaouRoomStatus::SetMonsterColor(eng::Color color) {
    if (eng::ui::TextureWidget* image = m_pMonsterObjects->imageTexture.Get())
        image->SetColor(color);
}

eng::GameObject* MaouRoomStatus::LockButton() const {
    const auto i = static_cast<size_t>(m_eStatusType);
    eng::GameObject* sheet = i < m_pStatusList.size() ? m_pStatusList[i].Get() : nullptr;
    return sheet ? sheet->Find("Center/Left/BG") : nullptr;
}

// --- The two machines ---

void MaouRoomStatus::InitSynthesisReinforceData() {
    _synthesisReinforceData.CreateSynthesisReinforceData();
}

bool MaouRoomStatus::Loading(float) {
    switch (m_ePreparation) {
        case Prep::Init:
            if (m_eStatusType == StatusType::Mosnter) InitSynthesisReinforceData();
            m_ePanel = PanelPhase::Init;
            m_ePrevPreparation = Prep::Init;
            m_ePreparation = Prep::LoadLevel;
            return false;
        case Prep::LoadLevel:
            m_ePreparation = m_bOtherLoading ? Prep::OtherInit : Prep::Complete;
            return false;
        case Prep::SendFavorite:
            m_ePrevPreparation = Prep::SendFavorite;
            m_ePreparation = Prep::SendFavoriteLoading;
            FavoriteSet();
            return false;
        case Prep::SendFavoriteLoading:
            return false;
        case Prep::OtherInit:
            m_ePrevPreparation = Prep::OtherInit;
            OtherInit();
            m_ePreparation = Prep::OtherLoading;
            return false;
        case Prep::OtherLoading:
            OtherLoading();
            m_ePreparation = Prep::Complete;
            return false;
        case Prep::Complete:
            return true;
        case Prep::Error:
            LoadingError();
            m_ePreparation = m_ePrevPreparation;
            return false;
    }
    return false;
}

void MaouRoomStatus::LoadingError() {
    if (m_CmrParent) m_CmrParent->SetPrevPhase(m_eTemporaryPhase);
    m_eTemporaryPhase = MaouRoomPhase::None;
}

void MaouRoomStatus::ConnectionError(const std::string& code) {
    m_ePreparation = Prep::Error;
    if (!m_CmrParent) return;
    m_eTemporaryPhase = m_CmrParent->GetPrevPhase();
    m_CmrParent->SetPrevPhase(m_CmrParent->GetPhase());
    m_CmrParent->SetErrorDialog(code);
}

void MaouRoomStatus::Process(float) {
    switch (m_ePanel) {
        case PanelPhase::Init:
            SetFade(true);
            SetStatusObjects();
            if (eng::ui::Panel* panel = m_upStatus.Get()) panel->Owner().SetActive(true);
            break;
        case PanelPhase::Fade:
            if (m_CmrParent)
                if (MenuInfoManager* info = m_CmrParent->GetMenuInfoManager())
                    info->ResetSelectButton();
            if (!IsFade()) break;
            if (m_eNextPanel == PanelPhase::End)
                if (eng::ui::Panel* panel = m_upStatus.Get()) panel->Owner().SetActive(false);
            m_ePanel = m_eNextPanel;
            break;
        case PanelPhase::Draw:
        case PanelPhase::End:
            break;
    }
}

bool MaouRoomStatus::IsEnd() const {
    return m_ePreparation == Prep::Complete && m_ePanel == PanelPhase::End;
}

bool MaouRoomStatus::CheckDrawPhase() const {
    return m_ePreparation == Prep::Complete && m_ePanel == PanelPhase::Draw;
}

void MaouRoomStatus::SetFade(bool fadein) {
    float from = 0.f, to = 1.f;
    if (fadein) {
        m_eNextPanel = PanelPhase::Draw;
    } else {
        m_eNextPanel = PanelPhase::End;
        if (onFadeOut_) onFadeOut_();
        from = 1.f;
        to = 0.f;
    }
    if (eng::ui::Panel* prev = m_upPrev.Get()) prev->Owner().SetActive(!m_bNonstop);
    m_bNonstop = false;
    if (eng::ui::Panel* panel = m_upStatus.Get()) panel->SetAlpha(from);
    alphaAnim->Reset();
    alphaAnim->PlayTwoKeys(from, libdef::SECOND / 2, to);
    m_ePanel = PanelPhase::Fade;
}

bool MaouRoomStatus::IsFade() {
    if (alphaAnim->IsSuspend()) return true;
    alphaAnim->Process();
    const float v = alphaAnim->GetNowValue();
    if (eng::ui::Panel* panel = m_upStatus.Get()) panel->SetAlpha(v);
    eng::ui::Panel* prev = m_upPrev.Get();
    if (prev) prev->SetAlpha(1.f - v);
    if (alphaAnim->IsEndAnimation()) {
        alphaAnim->Suspend();
        if (prev) prev->Owner().SetActive(prev->Alpha() != 0.f);
    }
    return false;
}

void MaouRoomStatus::StatusClose() {
    if (!alphaAnim->IsSuspend() || m_ePanel == PanelPhase::End) return;
    if (m_ePreparation != Prep::Complete) m_ePreparation = Prep::Init;
    SetFade(false);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
}

// --- The favourite lock ---

void MaouRoomStatus::StartFavorite() {
    m_ePreparation = Prep::SendFavorite;
}

void MaouRoomStatus::FavoriteSet() {
    auto request =
        API::Request::Box::BoxFavoriteSetApiRequest::Toggle(GetBoxSeq(), IsFavoriteNow());
    std::weak_ptr<MaouRoomStatus*> alive = alive_;
    auto end = [alive](bool answered) {
        if (auto p = alive.lock(); p && *p) (*p)->EndApiBoxFavoriteSet(answered);
    };
    API::Controller::ApiController::Send<API::Controller::ApiKind::No::BoxFavoriteSet>(
        request, [end](auto&) { end(true); }, [end] { end(false); });
}

void MaouRoomStatus::EndApiBoxFavoriteSet(bool answered) {
    if (!answered) return;
    Screen::HideWaitIcon(0);
    UpdateAppearance();
    m_ePreparation = Prep::Complete;
}

void MaouRoomStatus::UpdateAppearance() {
    const bool locked = !IsFavoriteNow();
    const std::string flag = locked ? "1" : "0";
    if (m_CmlcMonster) m_CmlcMonster->favoriteflg = flag;
    if (partyEntry_) partyEntry_->SetFavorite(flag);
    if (m_pBoxData) m_pBoxData->SetFavorite(flag);
    if (eng::ui::Sprite* lock = m_usFavorite.Get()) {
        SetFavoriteSprite(lock, locked);
        lock->Owner().SetLocalScale({2.f, 2.f, 1.f});
    }
}

// --- Buttons ---

void MaouRoomStatusButton::_OnClickClose() {
    if (!m_CmrParent || !m_CmrParent->CheckDrawPhase()) return;
    m_CmrParent->StatusClose();
}

void MaouRoomStatusButton::_OnClickFavorite() {
    if (!m_CmrParent || !m_CmrParent->CheckDrawPhase()) return;
    m_CmrParent->StartFavorite();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

}  // namespace Qel::Room
