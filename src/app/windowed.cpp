#include "app/windowed.h"

#include <iostream>

namespace app {

int runWindowed(const Options&, const Script&) {
    std::cerr << "pistol-range: windowed play is not built yet; use --headless\n";
    return 1;
}

}  // namespace app
