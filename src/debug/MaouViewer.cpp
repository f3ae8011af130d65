/*
 * Pages through a list of texts read from a table resource and plays the current one in a message
 * window. Initialize builds the list and the controls, ShowText puts the entry at m_iIndex on
 * screen, and UpdatePaging moves that index and calls ShowText again. Update steps the states from
 * set-up through the fades to the load of the main menu, and while waiting it also passes time to
 * the message. RegisterViewerComponents at the end registers this viewer together with the other
 * debug viewers.
 */
#include "debug/MaouViewer.h"

#ifdef QEL_DEBUG_TOOLS

#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "debug/CharaViewer.h"
#include "debug/HeroTelopViewer.h"
#include "debug/ViewerCommon.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "title_home/title/TitleScene.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"

namespace Qel::Debug {

namespace {
constexpr const char* kMaouCamera = "UI Root/Camera";
constexpr float kTextInterval = 30.f;
}  // namespace

// For "A\r\nB\nC" the pieces are "A" and "B"; "C" has no line break after it and is dropped.
// Entries keep the order of the table, and a repeated name is kept twice.
std::vector<MaouViewer::Entry> MaouViewer::ParseTable(const std::string& text) {
    std::vector<Entry> entries;
    size_t begin = 0;
    // Every piece before a line break; what follows the last one is not an entry.
    for (size_t end = text.find('\n'); end != std::string::npos;
         begin = end + 1, end = text.find('\n', begin)) {
        std::string name = text.substr(begin, end - begin);
        // Tables with CRLF line ends leave a "\r" on each name, and the lookup would then fail to
        // match.
        if (!name.empty() && name.back() == '\r') name.pop_back();
        // Unknown names take no place in the list, so the number on screen counts the entries
        // kept, not the lines of the table.
        if (std::optional<TextID> id = TextIdFromName(name)) entries.push_back({*id, name});
    }
    return entries;
}

// With 250 entries, 5 with step -10 gives -5 and so 249, while 245 with step 10 gives 255 and so
// 0. With no entries the result is 0 whatever the step.
int MaouViewer::Step(int index, int step, int count) {
    const int next = index + step;
    if (next < 0) return count > 0 ? count - 1 : 0;
    if (next >= count) return 0;
    return next;
}

std::string MaouViewer::LabelText(int index, const std::string& name) {
    return "No." + std::to_string(index + 1) + "\n" + name;
}

void MaouViewer::Awake() {
    // If true, Update does nothing from the start and the scene is never set up.
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
}

void MaouViewer::Initialize() {
    eng::GameObject* camera = TitleScene::FindPath(kMaouCamera);
    m_pAdviceWnd = TitleScene::ComponentAt<PuzzleMessage>(camera, "AdviceWindow");
    if (PuzzleMessage* advice = m_pAdviceWnd.Get())
        advice->Initialize(PuzzleMessage::WindowTypeViewer);
    m_pMenuInfoMng = InitViewerMenuBar(camera, m_pAdviceWnd.Get());
    // Holds the address of each member reference, so one loop can both fill the member and set up
    // the button found for it.
    struct Paging {
        eng::Ref<MenuButton>* ref;
        const char* name;
        const char* text;
    };
    for (const Paging& p :
         {Paging{&m_pLeft, "Left", "-1"}, Paging{&m_pLeft10, "Left10", "-10"},
          Paging{&m_pLeft100, "Left100", "-100"}, Paging{&m_pRight, "Right", "+1"},
          Paging{&m_pRight10, "Right10", "+10"}, Paging{&m_pRight100, "Right100", "+100"}}) {
        *p.ref = TitleScene::ComponentAt<MenuButton>(camera, p.name);
        if (MenuButton* button = p.ref->Get()) {
            button->Init();
            button->SetText(p.text);
        }
    }
    m_pTextLabel = TitleScene::ComponentAt<eng::ui::Label>(camera, "Label");
    if (eng::ui::Label* label = m_pTextLabel.Get()) label->SetText(std::string());
    m_iIndex = 0;
    // A resource that cannot be read counts as empty text. The viewer then still opens, with an
    // empty list and nothing to show.
    m_pMaouTextList = ParseTable(eng::Resources::ReadText(kTableResource).value_or(std::string()));
    if (FadeTask* fade = FadeTask::Instance()) {
        fade->Initialize(kMaouCamera);
        fade->fadein(kFadeMs, nullptr);
    }
    m_eState = State::FadeIn;
}

void MaouViewer::ShowText() {
    // Guards the indexing below: with an empty list m_iIndex is 0, which is not a valid entry.
    if (m_pMaouTextList.empty()) return;
    const Entry& entry = m_pMaouTextList[m_iIndex];
    if (PuzzleMessage* advice = m_pAdviceWnd.Get()) {
        // Ends the message that may still be playing before the next begins, as paging does not
        // wait for a text to finish.
        advice->EndMessage();
        const PuzzleTextResource* texts = PuzzleTextResource::Instance();
        // Without the text resource the identifier's name is shown in place of its text.
        advice->BeginMessage(texts ? texts->Get(entry.id) : entry.name,
                             PuzzleMessage::FaceTypeMaou1, false, kTextInterval, false);
    }
    if (eng::ui::Label* label = m_pTextLabel.Get()) label->SetText(LabelText(m_iIndex, entry.name));
    eng::Log::Info("MaouViewer: No." + std::to_string(m_iIndex + 1) + " " + entry.name);
}

void MaouViewer::Update() {
    if (detoured_) return;
    FadeTask* fade = FadeTask::Instance();
    switch (m_eState) {
        case State::None:
            Initialize();
            break;
        case State::FadeIn:
            if (!fade || fade->isShow()) {
                ShowText();
                m_eState = State::Wait;
            }
            break;
        case State::Wait:
            if (PuzzleMessage* advice = m_pAdviceWnd.Get())
                advice->Process(eng::Time::DeltaTime() * 1000.f);
            // The menu comes before paging, so a choice to leave wins over a page button pressed
            // in the same frame.
            UpdateMenuBar();
            if (m_eState == State::Wait) UpdatePaging();
            break;
        case State::FadeOut:
            if (!fade || fade->isHide()) m_eState = State::End;
            break;
        case State::End:
            if (GlobalVariable* global = GlobalVariable::Instance())
                global->SetDispMenuMode(DispMenuMode::Mine, 0);
            SceneManager::LoadScene("MainMenu");
            m_eState = State::None;
            // Needed because the state is None again: without the flag the next Update would run
            // Initialize in a scene that is being left.
            detoured_ = true;  // the scene is on its way out
            break;
    }
}

void MaouViewer::UpdateMenuBar() {
    MenuInfoManager* info = m_pMenuInfoMng.Get();
    if (!info) return;
    const MenuButtonType chosen = info->GetSelectButton();
    if (chosen == MenuButtonType::None) return;
    // Cleared before the type is tested, so a menu button that does nothing here is used up and
    // not met again every frame.
    info->ResetSelectButton();
    // Back and Home are treated alike; both end in the main menu.
    if (chosen != MenuButtonType::Back && chosen != MenuButtonType::Home) return;
    if (FadeTask* fade = FadeTask::Instance()) fade->fadeout(kFadeMs, nullptr);
    m_eState = State::FadeOut;
}

void MaouViewer::UpdatePaging() {
    InputManager* input = InputManager::Instance();
    // m_bSelect records that a page was turned. In the first frame without a touch the two
    // single-step buttons are reset once more and the flag drops; it does not hold back paging
    // itself.
    if (m_bSelect && (!input || input->GetState() == TouchState::None)) {
        for (MenuButton* button : {m_pLeft.Get(), m_pRight.Get()})
            if (button) button->Reset();
        m_bSelect = false;
    }
    // Each button is asked once: a selection made without a touch is used up by the asking.
    auto selected = [](const eng::Ref<MenuButton>& ref) {
        MenuButton* button = ref.Get();
        return button && button->IsSelect();
    };
    auto reset = [](std::initializer_list<MenuButton*> buttons) {
        for (MenuButton* button : buttons)
            if (button) button->Reset();
    };
    // All six answers are fetched before any is used. Asking inside the conditions would let ||
    // skip the buttons after the first selected one.
    const bool left = selected(m_pLeft), left10 = selected(m_pLeft10),
               left100 = selected(m_pLeft100);
    const bool right = selected(m_pRight), right10 = selected(m_pRight10),
               right100 = selected(m_pRight100);
    const int count = static_cast<int>(m_pMaouTextList.size());
    if (left || left10 || left100) {
        // When several are selected at once, left wins over right, then 10 over 100 over 1. From
        // index 3 of 120 entries, -100 gives -97 and so 119.
        m_iIndex = Step(m_iIndex, left10 ? -10 : left100 ? -100 : -1, count);
        reset({m_pLeft.Get(), m_pLeft10.Get(), m_pLeft100.Get()});
    } else if (right || right10 || right100) {
        m_iIndex = Step(m_iIndex, right10 ? 10 : right100 ? 100 : 1, count);
        reset({m_pRight.Get(), m_pRight10.Get(), m_pRight100.Get()});
    } else {
        // Leaves without ShowText, which would otherwise restart the message every frame.
        return;
    }
    ShowText();
    m_bSelect = true;
}

// Must run before a scene can create these components by name.
void RegisterViewerComponents() {
    eng::ComponentRegistry::Register<MaouViewer>("MaouViewer");
    eng::ComponentRegistry::Register<HeroTelopViewer>("HeroTelopViewer");
    eng::ComponentRegistry::Register<CharaViewer>("CharaViewer");
    eng::ComponentRegistry::Register<DebugCharaItem>("DebugCharaItem");
}

}  // namespace Qel::Debug

#endif
