// What a player can read on the buttons of the screen as it stands: every touchable object
// with a click handler, shown on the screen, whose face (its own widgets and those of its
// active children) shows neither a label with text nor a picture (a banner, a portrait),
// which shows what it leads to by itself: a bare plate or arrow is what fails.
#pragma once

#include <string>
#include <vector>

namespace qeltest {

// Paths of the shown, touchable buttons without a readable face, sorted. A touch area that
// covers the whole screen (a shade, "touch anywhere") has no face and is left out.
std::vector<std::string> UncaptionedButtons();

}  // namespace qeltest
