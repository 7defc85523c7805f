// K-26 programming software for the NV-3700 radio.
#include <cstdio>

int main() {
    std::puts("K-26: the main window is not built yet.");
    return 0;
}
