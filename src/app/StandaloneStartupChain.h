// The request side of the development start: registration when the device has no account,
// login and home data, the battle and event preparation, and the start-up download, given
// to the core's standalone start as its hooks.
#pragma once

namespace Qel::App {

void InstallStandaloneStartupHooks();

}  // namespace Qel::App
