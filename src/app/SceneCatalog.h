// Every scene the client can open, registered by name at start-up (game scenes are added
// here as their subsystems arrive), and what the build exposes for release checks.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Qel::App {

// The scene the client opens first; until it is registered the client opens the home scene
// (which detours through the standalone start), and without that the empty one.
inline constexpr const char* kStartScene = "Title";
inline constexpr const char* kFallbackStartScene = "MainMenu";
inline constexpr const char* kEmptyScene = "EmptyScene";

void RegisterClientScenes();

// Extra "kind name" pairs for --list-exposed (request kinds, debug pages...).
using ExposedLister = std::function<std::vector<std::pair<std::string, std::string>>()>;
void AddExposedLister(ExposedLister lister);
// "scene <name>" for every registered scene, then each lister's pairs, one a line.
void PrintExposed(std::ostream& out);

}  // namespace Qel::App
