// qel-client entry point. Start-up and the frame loop are wired here as the engine grows.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: qel-client [--headless] [--frames N] [--list-exposed]");
            return 0;
        }
        if (std::strcmp(argv[i], "--list-exposed") == 0) {
            return 0;
        }
    }
    return 0;
}
