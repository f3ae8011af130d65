// The client's start-up wiring: what every run needs before its first scene (the preference
// store and server list from the flags, component types, the hooks each layer installs for
// the layers below it) and the settings of the persistent services once they exist.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/ClientOptions.h"

namespace Qel::App {

// Once per process, before the first scene loads. False (logged) when the server list in
// force cannot be read; the run goes on with requests failing cleanly.
bool InstallClientServices(const ClientOptions& options);

// The client's own settings of freshly made persistent services (bundle cache folder, the
// sound manager's bundle loader, the sign-in and push services). The start-ups call it right after
// making them.
void ConfigureGlobalServices();

// The hook slots of every registry that nothing has installed, by name: empty once
// InstallClientServices and InstallStandaloneStartupHooks have run.
std::vector<std::string> VerifyClientHooks();

// Every component type the layouts of this client name.
void RegisterClientComponents();

// The hooks each layer installs for the layers below it (part of InstallClientServices;
// the screen tests install them after each process reset).
void InstallLayerHooks();
// Where ConfigureGlobalServices puts the services' files (set by InstallClientServices).
void SetDataFolder(std::filesystem::path folder);
// The debug menu's opener over every scene (debug builds; nothing in a release).
void InstallDebugMenuOpener();

}  // namespace Qel::App
