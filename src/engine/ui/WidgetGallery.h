// The root of the widget gallery, a development scene that shows every widget kind: it
// reports the gallery's interactions on its labels and in the log, so GUI tests and a
// person trying the toolkit can see that events arrive.
#pragma once

#include "engine/Component.h"

namespace eng::ui {

class WidgetGallery : public Component {
public:
    int Clicks() const { return clicks_; }
    void Start() override;

private:
    int clicks_ = 0;
};

}  // namespace eng::ui
