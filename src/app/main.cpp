#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/headless.h"
#include "app/options.h"
#include "app/script.h"
#include "app/windowed.h"

int main(int argc, char** argv) {
    app::Options options;
    app::Script script;
    try {
        options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << app::usage();
            return 0;
        }
        if (!options.script.empty()) {
            std::ifstream in(options.script);
            if (!in) throw std::invalid_argument("cannot read script " + options.script);
            try {
                script = app::parseScript(in);
            } catch (const std::invalid_argument& e) {
                throw std::invalid_argument(options.script + ": " + e.what());
            }
        }
    } catch (const std::invalid_argument& e) {
        std::cerr << "pistol-range: " << e.what() << "\n"
                  << "try --help\n";
        return 2;
    }
    try {
        std::ofstream file;
        if (!options.out.empty()) {
            file.open(options.out);
            if (!file) {
                std::cerr << "pistol-range: cannot write " << options.out << "\n";
                return 2;
            }
        }
        std::ostream& out = options.out.empty() ? std::cout : file;
        return options.headless ? app::runHeadless(options, script, out) : app::runWindowed(options, script, out);
    } catch (const std::invalid_argument& e) {  // the script names what the scene does not have
        std::cerr << "pistol-range: " << (options.script.empty() ? "" : options.script + ": ") << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "pistol-range: " << e.what() << "\n";
        return 1;
    }
}
