// The draw confirmation: what a draw costs against the stones held, the present-box check
// before it and the draw itself. The prizes and the new balances come only from the draw's
// answer; the posted price is what the page showed, the server charges its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "api/messages/GachaMessages.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
}

namespace Qel {

class GachaPanelManager;

class GachaCheck {
public:
    enum class GachaCheckPhase : int {
        None = 0,
        Wait = 1,
        Check = 2,
        Loading = 3,
        Send = 4,
        SendAchievement = 5,
        SendAchievementError = 6,
        End = 7,
        Error = 8,
    };
    using DrawReply = API::Response::Gacha::GachaDrawApiResponse;

    // The page's texts: price P, count, and the stones held G before and after.
    static std::string ValueText(int price);
    static std::string CountText(int times);
    static std::string ResultText(int64_t held, int price);
    // The text of the label at path under root; nothing when there is none.
    static void SetLabel(eng::GameObject* root, const char* path, const std::string& text);

    void Initialize(GachaPanelManager* panels, eng::GameObject* page);
    void PhaseChangeInit(int id, int kind, int times, int price, const std::string& name,
                         int limitedFlag);
    // The draw button: the present check, then the draw when nothing would overflow.
    void OnClickGachaCheck();
    // The draw request itself (also the overflow dialog's "draw anyway").
    void GachaInfoDataDownload();
    void Process();

    GachaCheckPhase GetPhase() const { return _gachaCheckPhase; }
    bool CheckPhase(GachaCheckPhase phase) const { return _gachaCheckPhase == phase; }
    void SetPhase(GachaCheckPhase phase) { _gachaCheckPhase = phase; }
    bool IsEndGachaExec() const { return _gachaDrawApiResponse.has_value(); }
    const std::optional<DrawReply>& GetDrawReply() const { return _gachaDrawApiResponse; }
    int DrawSends() const { return drawSends_; }

private:
    void FooterUpdate();
    void EndApiGachaPresentCheck(int presentCount, int overCount);
    void EndApiGachaDraw(const DrawReply& reply);

    eng::Ref<GachaPanelManager> panels_;
    eng::GameObject* page_ = nullptr;
    std::optional<DrawReply> _gachaDrawApiResponse;
    GachaCheckPhase _gachaCheckPhase = GachaCheckPhase::None;
    int _gachaId = 0;
    int _gachaKind = 0;
    int _gachaNum = 0;
    int _goldNum = 0;
    int _silverNum = 0;
    int _limitedFlag = 0;
    int drawSends_ = 0;
};

}  // namespace Qel
