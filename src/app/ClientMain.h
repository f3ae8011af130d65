// The client's start-up and main loop: flags, content folders, scenes, the window or the
// headless surface, then frames until quit or --frames. Returns the process exit code.
#pragma once

namespace Qel::App {

int RunClient(int argc, char** argv);

}  // namespace Qel::App
