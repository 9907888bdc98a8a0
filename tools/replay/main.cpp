// belvo-replay [--show] SCENARIO.json: plays a scenario against the host and the resizer and
// prints what happens, one JSON line per step; with --show, then opens its visible forms in
// windows. The format is in docs/replay.md.

#include <iostream>
#include <string_view>

#include "tools/replay/Replay.h"
#ifdef BELVO_REPLAY_SHOW
#include "tools/replay/Show.h"
#endif

int main(int argc, char** argv) {
    if (argc == 2) return belvo::replay::ReplayFile(argv[1], std::cout, std::cerr);
    if (argc == 3 && std::string_view(argv[1]) == "--show") {
#ifdef BELVO_REPLAY_SHOW
        return belvo::replay::ReplayAndShow(argv[2], argv[0], std::cout, std::cerr);
#else
        std::cerr << "belvo-replay: --show needs Qt, and this build has none\n";
        return belvo::replay::kBadScenario;
#endif
    }
    std::cerr << "usage: belvo-replay [--show] SCENARIO.json\n";
    return belvo::replay::kBadScenario;
}
