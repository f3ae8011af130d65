/*
 * Steps a one-time clip through three states: StartAnimation goes from None to Update, and Update
 * moves on to End when the clip stops playing, then hides the object and returns to None on its
 * next call. A new start is therefore refused until one call after the end was noticed. Nothing
 * runs before Initialize.
 */
#include "puzzle/effects/BlockLevel5DeleteAnim.h"

#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Sprite.h"

namespace Qel::Puzzle {

void BlockLevel5DeleteAnim::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("_texture", &BlockLevel5DeleteAnim::_texture);
}

void BlockLevel5DeleteAnim::Initialize(int monsterId, std::shared_ptr<eng::Texture> texture) {
    m_bInitialize = true;
    monsterId_ = monsterId;
    ++initializations_;
    m_pGameObj = &Owner();
    m_pAnimation = GetComponent<eng::ui::ClipPlayer>();
    Owner().SetActive(false);
    if (eng::ui::ClipPlayer* clip = m_pAnimation.Get()) clip->Stop();
    if (eng::ui::TextureWidget* picture = _texture.Get()) {
        picture->SetTexture(std::move(texture));
        // Asks the widget, since the parameter was moved from; without a texture there is no size
        // to fit.
        if (picture->GetTexture()) picture->MakePixelPerfect();
    }
}

void BlockLevel5DeleteAnim::StartAnimation() {
    if (!m_bInitialize || m_eState != State::None) return;
    Owner().SetActive(true);
    if (eng::ui::ClipPlayer* clip = m_pAnimation.Get()) clip->Play(kClip);
    m_eState = State::Update;
    ++starts_;
}

void BlockLevel5DeleteAnim::Update() {
    if (!m_bInitialize) return;
    eng::ui::ClipPlayer* clip = m_pAnimation.Get();
    if (m_eState == State::Update) {
        // A missing clip counts as finished, so the state cannot stay stuck in Update.
        if (!clip || !clip->IsPlaying()) m_eState = State::End;
    } else if (m_eState == State::End) {
        Owner().SetActive(false);
        if (clip) clip->Stop();
        m_eState = State::None;
    }
}

}  // namespace Qel::Puzzle
