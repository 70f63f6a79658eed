// The dominoes program: parses the command line and runs the game in a window or headless.
#include <cstdio>

int main() {
    std::puts("Dominoes: the engine is being built; nothing to play yet.");
    return 0;
}
