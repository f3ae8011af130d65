// The home holds its panels by interface while each panel is a scene component: this adapter
// forwards the calls every badge panel shares to the component, and does nothing once the
// component has gone with its scene.
#pragma once

#include "engine/Ref.h"

namespace Qel {

template <class Manager, class Interface>
class PanelOf : public Interface {
public:
    explicit PanelOf(Manager* manager) : manager_(manager) {}
    void SetDisp(bool disp) override {
        if (Manager* m = manager_.Get()) m->SetDisp(disp);
    }
    void SetAlpha(float alpha) override {
        if (Manager* m = manager_.Get()) m->SetAlpha(alpha);
    }
    void Process(float) override {}
    int GetBadgeNum() const override {
        Manager* m = manager_.Get();
        return m ? m->GetBadgeNum() : 0;
    }
    void SetBadgeNum(int num) override {
        if (Manager* m = manager_.Get()) m->SetBadgeNum(num);
    }
    bool IsWaiting() const override {
        const Manager* m = manager_.Get();
        return !m || m->IsWaiting();
    }
    bool IsEnd() const override {
        const Manager* m = manager_.Get();
        return m && m->IsEnd();
    }

protected:
    Manager* Get() const { return manager_.Get(); }

private:
    eng::Ref<Manager> manager_;
};

}  // namespace Qel
