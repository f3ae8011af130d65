// What a player can read on the buttons of the screen as it stands: every touchable object
// with a click handler, shown on the screen, whose face (its own widgets and those of its
// active children) shows no label with text. The placeholder art draws no words into
// button pictures, so a label is the only caption there is.
#pragma once

#include <string>
#include <vector>

namespace qeltest {

// Paths of the shown, touchable buttons without a readable face, sorted. A touch area that
// covers the whole screen (a shade, "touch anywhere") has no face and is left out.
std::vector<std::string> UncaptionedButtons();

}  // namespace qeltest
