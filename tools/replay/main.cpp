// belvo-replay SCENARIO.json: plays a scenario against the host and the resizer and prints
// what happens, one JSON line per step. The format is in docs/replay.md.

#include <iostream>

#include "tools/replay/Replay.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: belvo-replay SCENARIO.json\n";
        return belvo::replay::kBadScenario;
    }
    return belvo::replay::ReplayFile(argv[1], std::cout, std::cerr);
}
