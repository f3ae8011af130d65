// One reset for all process-wide state: the engine's instance and every single-instance
// service, hook table, class-wide switch and cache that registered its reset here. Each
// owner registers next to the state it keeps (a file-scope AddProcessReset in its .cpp),
// so a new static cannot be forgotten by a test fixture that resets by hand.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

// Registers a reset; name says whose state it is. Returns true so it can initialise a
// file-scope constant. Registering the same name again replaces the earlier reset.
bool AddProcessReset(std::string name, std::function<void()> reset);

// Engine::Reset, then every registered reset in registration order.
void ResetProcessState();

// The names registered so far (diagnostics and tests).
std::vector<std::string> ProcessResetNames();

}  // namespace eng
