/*
 * Builds a list of debug choices for a battle and records what is picked in it.
 * InstallBattleDebugMenu hands the battle two callbacks: one finds or creates the list under the
 * holder object, the other only finds it. Initialize then clones one row per RowSpecs entry, and
 * Process polls the rows each frame and passes changes to WriteRecord, from where the getters read
 * them. A single index, the MenuType value, selects the table entry, the row and the record, so
 * the three must stay in step. Before Initialize there are no records, and the getters answer
 * false or -1.
 */
#include "debug/BattleDebugTools.h"

#ifdef QEL_DEBUG_TOOLS

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "title_home/home/MenuScreenParts.h"
#include "title_home/home/OptionItem.h"

namespace Qel::Debug {

const std::array<Color32, 2> DebugMenuManager::kChoiceColors{Color32{60, 60, 60, 255},
                                                             Color32{20, 100, 110, 255}};

namespace {
constexpr const char* kButtonTemplate = "Prefab/UI/PuzzleButton";

// How a changed choice is recorded besides its index.
enum class Record { Flag, Index, Number };

// One row of the list. choices and descs run in parallel: in HeroStatus, choice 2 is マヒ and
// description 2 explains it, so both lists need the same length and order.
struct RowSpec {
    const char* name;
    const char* title;
    std::vector<std::string> choices;
    std::vector<std::string> descs;
    Record record;
};

const std::vector<std::string> kOffOn{"off", "on"};

// Entries stand in MenuType order because callers index the table by type. A new type needs its
// entry at the same place; an entry left out at the end would still compile and give a row with
// empty strings and null names. The table is built on the first call, which has to come after
// kOffOn is constructed.
const std::array<RowSpec, DebugMenuManager::Max>& RowSpecs() {
    static const std::array<RowSpec, DebugMenuManager::Max> rows{{
        {"HeroDeath", "勇者を倒す", kOffOn,
         {"なにもしない", "ポーズ解除後勇者の体力が0にする"}, Record::Flag},
        {"HeroStatus", "勇者を状態異常にする", {"無", "眠り", "マヒ", "毒"},
         {"なにもしない", "眠り状態にする", "マヒ状態にする(勇者が起きている時)",
          "毒状態にする(勇者が起きている時)"},
         Record::Index},
        {"SkillCountMax", "スキルカウントをMAXにする", kOffOn,
         {"なにもしない", "ポーズ解除後スキルカウントがMAXになる"}, Record::Flag},
        {"TimeUp", "数秒後にタイムアップになる", kOffOn,
         {"なにもしない", "ポーズ解除5秒後にタイムアップになる"}, Record::Flag},
        {"BlockBreak", "すべてお邪魔ブロックにする", kOffOn,
         {"なにもしない", "次勇者攻撃ですべてお邪魔ブロックになる(4ターン後)"}, Record::Flag},
        {"ClearRank", "クリアランク指定", {"無", "D", "C", "B", "A", "S", "SS"},
         {"普通にランクを計算する", "Dランクに設定する", "Cランクに設定する", "Bランクに設定する",
          "Aランクに設定する", "Sランクに設定する", "SSランクに設定する"},
         Record::Index},
        {"ClearScore", "クリアスコア指定", {"0"},
         {"クリアスコアは特に設定しない(1以上を設定可能)"}, Record::Number},
        {"SpecialBlock", "すべて養分ブロック", kOffOn,
         {"なにもしない", "出てくるブロックがすべて養分ブロックになる"}, Record::Flag},
        {"DebugLogEffect", "全体効果ログ", kOffOn, {"全体効果ログ非表示", "全体効果ログ表示"},
         Record::Flag},
        {"DebugLogMonster", "魔物効果ログ", kOffOn, {"魔物効果ログ非表示", "魔物効果ログ表示"},
         Record::Flag},
        {"DebugLogDamage", "ダメージログ", kOffOn, {"ダメージログ非表示", "ダメージログ表示"},
         Record::Flag},
    }};
    return rows;
}

// Max itself is a count, not a row, so 10 is the last type accepted.
bool InRange(int type) {
    return type >= 0 && type < DebugMenuManager::Max;
}

PuzzleButton* MakeButton(eng::GameObject* parent, const char* name, eng::Vec3 at) {
    eng::GameObject* object = eng::Instantiate(kButtonTemplate, parent);
    if (!object) return nullptr;
    object->SetName(name);
    object->SetLocalPosition(at);
    return object->GetComponent<PuzzleButton>();
}

// Instantiates a template under parent; null (logged) when it cannot.
eng::GameObject* Place(const char* path, eng::GameObject* parent) {
    eng::LayoutResult r = eng::Layouts::Instantiate(path, parent);
    // A layout that loads but has no root object counts as a failure too, since front() needs at
    // least one element.
    if (!r.ok() || r.roots.empty()) {
        eng::Log::Error("battle debug list: " + r.error);
        return nullptr;
    }
    return r.roots.front();
}

// Finds the list by object name, so the root of the list template has to be called kListName.
// Otherwise a later call would not recognise the list that is already there.
DebugMenuManager* ListOn(eng::GameObject* holder) {
    eng::GameObject* list = holder ? holder->Find(DebugMenuManager::kListName) : nullptr;
    return list ? list->GetComponent<DebugMenuManager>() : nullptr;
}

template <class T>
T* ComponentAt(eng::GameObject* root, const std::string& path) {
    eng::GameObject* object = root ? root->Find(path) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace

void DebugMenuManager::Initialize() {
    eng::GameObject& self = Owner();
    m_pCloseBtnObj = self.Find("CloseBtn");
    m_pCloseBtn = m_pCloseBtnObj ? m_pCloseBtnObj->GetComponent<PuzzleButton>() : nullptr;
    if (eng::GameObject* close = m_pCloseBtnObj.Get()) close->SetActive(true);
    if (PuzzleButton* close = m_pCloseBtn.Get()) close->Init(true);

    // Initialize can run again: the old hidden base row and the old cloned rows are destroyed
    // before new ones are made, so nothing is doubled.
    if (m_pItemBaseObj) eng::DestroyImmediate(m_pItemBaseObj.Get());
    m_pItemBaseObj = eng::Instantiate(OptionItem::kTemplate, &self);
    if (eng::GameObject* base = m_pItemBaseObj.Get()) {
        base->SetLocalPosition({0, 0, 0});
        base->SetLocalScale({1, 1, 1});
        for (eng::GameObject* child : base->Children())
            if (child->Name() == "Sprite")
                if (auto* widget = child->GetComponent<eng::ui::Widget>()) widget->SetAlpha(1.f);
        // The base row serves only as the source for the clones below, so it is kept out of sight.
        base->SetActive(false);
    }

    eng::GameObject* grid = self.Find("ScrollPanel/Grid");
    for (auto& row : m_pItemList)
        if (OptionItem* item = row.Get()) eng::DestroyImmediate(&item->Owner());
    m_pItemList.clear();
    m_pItemData.clear();
    const std::vector<Color32> colors(kChoiceColors.begin(), kChoiceColors.end());
    for (int i = 0; i < Max; ++i) {
        const RowSpec& entry = RowSpecs()[i];
        eng::GameObject* base = m_pItemBaseObj.Get();
        eng::GameObject* obj = base && grid ? eng::Instantiate(*base, grid) : nullptr;
        OptionItem* row = obj ? obj->GetComponent<OptionItem>() : nullptr;
        // The row and its record are added even when the clone failed. A null entry keeps later
        // rows at their MenuType index, and Reset relies on both vectors having the same length.
        m_pItemList.emplace_back(row);
        m_pItemData.push_back({});
        if (!row) continue;
        row->Initialize(entry.name, entry.title);
        row->SetPosY(RowY(i));
        row->SetLabel(entry.choices);
        row->SetDesc(entry.descs);
        row->SetLabelColor(colors);
        row->UpdateLabelIndex(0);
        row->ResetItem();
        // ClearScore has the single choice "0", so an index cannot express the number entered;
        // Process reads it with GetIntLabel instead.
        if (entry.record == Record::Number) row->SetProcessEx(true);
    }

    // The debug panel stands beside the list's holder under the scene's panel.
    eng::GameObject* holder = self.Parent();
    // The search climbs two levels, from the list to its holder and on to the holder's parent.
    // Without a panel the references below become null, which ShowHeroLabels and EnableButtons
    // skip.
    eng::GameObject* panel =
        holder && holder->Parent() ? holder->Parent()->Find(kPanelName) : nullptr;
    HpLabel = ComponentAt<eng::ui::Label>(panel, "HpLabel");
    HeroLabel = ComponentAt<eng::ui::Label>(panel, "HeroLabel");
    DeadButton = ComponentAt<PuzzleButton>(panel, "DeadButton");
    FeverButton = ComponentAt<PuzzleButton>(panel, "FeverButton");
    DebugLogObj = panel ? panel->Find("DebugLog") : nullptr;
}

void DebugMenuManager::Reset() {
    for (int i = 0; i < Max && i < static_cast<int>(m_pItemData.size()); ++i) {
        MenuData& data = m_pItemData[i];
        OptionItem* row = m_pItemList[i].Get();
        int shown = data.iIndex;
        // The first group goes back to showing choice 0 with its flag cleared. HeroStatus and
        // ClearRank keep showing the recorded choice, and the remaining on/off rows also keep
        // theirs, with the flag derived again from the index.
        switch (i) {
            case HeroDeath:
            case SkillCountMax:
            case TimeUp:
            case BlockBreak:
            case ClearScore:
                shown = 0;
                data.bValue = false;
                break;
            case HeroStatus:
            case ClearRank:
                break;
            default:
                data.bValue = data.iIndex != 0;
                break;
        }
        if (row) {
            row->UpdateLabelIndex(shown);
            row->ResetItem();
        }
    }
}

bool DebugMenuManager::Process(float elapsedMs) {
    if (PuzzleButton* close = m_pCloseBtn.Get()) {
        close->Process(elapsedMs);
        // Closing ends the frame before any row is polled. The button is reset first so that the
        // press is not still pending when the list is opened again.
        if (close->Process() == ButtonState::ButtonStateOK) {
            close->Reset();
            MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            return false;
        }
    }
    for (int i = 0; i < static_cast<int>(m_pItemList.size()); ++i) {
        OptionItem* row = m_pItemList[i].Get();
        if (!row) continue;
        row->Process();
        if (row->IsItemChange()) {
            WriteRecord(i, row->GetItemIndex());
            // Resetting comes after the index has been read and recorded.
            row->ResetItem();
        } else if (i == ClearScore) {
            // The number is copied on every frame without an index change, as typing it need not
            // change the index.
            m_pItemData[i].iValue = row->GetIntLabel();
        }
    }
    return true;
}

// Callers pass a valid row index; there is no range check here. The index is stored for every kind
// of row, the second field depends on the kind.
void DebugMenuManager::WriteRecord(int type, int index) {
    MenuData& data = m_pItemData[type];
    data.iIndex = index;
    switch (RowSpecs()[type].record) {
        case Record::Flag:
            data.bValue = index != 0;
            break;
        case Record::Index:
            // Picking SS in ClearRank stores 6. Going back to 無 stores 0, which differs from the
            // initial -1 of a row that was never changed.
            data.iValue = index;
            break;
        case Record::Number:
            break;
    }
}

// Meaningful for on/off rows only: HeroStatus, ClearRank and ClearScore never get their flag set,
// so they answer false whatever is chosen.
bool DebugMenuManager::IsMenuValue(int type) const {
    return InRange(type) && type < static_cast<int>(m_pItemData.size()) &&
           m_pItemData[type].bValue;
}

// -1 stands for an unknown type, but also for a row without a recorded value, which includes the
// on/off rows.
int DebugMenuManager::GetMenuValue(int type) const {
    if (!InRange(type) || type >= static_cast<int>(m_pItemData.size())) return -1;
    return m_pItemData[type].iValue;
}

int DebugMenuManager::GetMenuIndex(int type) const {
    if (!InRange(type) || type >= static_cast<int>(m_pItemData.size())) return -1;
    return m_pItemData[type].iIndex;
}

// Clears the record alone. The row on screen keeps its label until Reset or a new choice updates
// it.
void DebugMenuManager::ResetMenu(int type) {
    if (InRange(type) && type < static_cast<int>(m_pItemData.size())) m_pItemData[type] = {};
}

OptionItem* DebugMenuManager::Row(int type) const {
    if (type < 0 || type >= static_cast<int>(m_pItemList.size())) return nullptr;
    return m_pItemList[type].Get();
}

void DebugMenuManager::ShowHeroLabels(bool show) {
    for (auto* label : {HpLabel.Get(), HeroLabel.Get()})
        if (label) label->gameObject()->SetActive(show);
}

void DebugMenuManager::EnableButtons(bool enable) {
    for (auto* button : {DeadButton.Get(), FeverButton.Get()}) {
        if (!button) continue;
        button->Init(enable);
        button->setEnable(enable);
        button->gameObject()->SetActive(enable);
    }
}

void RegisterBattleDebugComponents() {
    eng::ComponentRegistry::Register<DebugMenuManager>(DebugMenuManager::kComponentName);
}

void InstallBattleDebugMenu() {
    // The first callback creates on demand and can be called repeatedly: an existing list, panel
    // or pause button is reused. It does not call Initialize, which has to follow once the panel
    // is in place, because it looks the panel up.
    Battle::BattleDebugMenu::Install(
        [](Puzzle::PuzzleSerializeFieldManager& registry) -> Battle::BattleDebugMenu* {
            eng::GameObject* holder = registry.DebugMenuHolder();
            if (!holder) return nullptr;
            DebugMenuManager* menu = ListOn(holder);
            if (!menu) {
                eng::GameObject* list = Place(DebugMenuManager::kListTemplate, holder);
                if (!list) return nullptr;
                if (eng::GameObject* parent = holder->Parent();
                    parent && !parent->Find(DebugMenuManager::kPanelName))
                    Place(DebugMenuManager::kPanelTemplate, parent);
                menu = list->AddComponent<DebugMenuManager>();
            }
            // A pause panel that already has a debug button keeps it, so entering again does not
            // stack a second one.
            if (Puzzle::PuzzlePausePanel* pause = registry.GetPausePanel();
                pause && !pause->debugButton)
                pause->debugButton = MakeButton(pause->gameObject(), "DebugButton", {0, -260, 0});
            return menu;
        },
        [](eng::GameObject* holder) -> Battle::BattleDebugMenu* { return ListOn(holder); });
}

}  // namespace Qel::Debug

#endif
