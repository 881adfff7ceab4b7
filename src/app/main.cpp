/*
 * Turns the command line into one windowed or headless run and its exit code. Options and script
 * are read in full before either mode starts, so a mistake in them returns 2 with no run begun. An
 * exception out of the run gives 2 for a bad argument and 1 for other standard exceptions.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/headless.h"
#include "app/options.h"
#include "app/parse.h"
#include "app/script.h"
#include "app/windowed.h"
#include "engine/printable.h"

int main(int argc, char** argv) {
    app::Options options;
    app::Script script;
    try {
        options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << app::usage();
            return 0;
        }
        // Only a notice: the run goes on without the option.
        if (const std::string ignored = app::ignoredOptionsLine(options); !ignored.empty())
            std::cerr << "pistol-range: " << ignored << "\n";
        if (!options.script.empty()) {
            // A folder opens and reads as an empty script; it is no script at all.
            std::error_code ec;
            std::ifstream in;
            if (!std::filesystem::is_directory(options.script, ec)) in.open(options.script);
            // For a folder the stream was never opened, so it is refused like a file that cannot
            // be read.
            if (!in.is_open() || !in) throw std::invalid_argument("cannot read script " + options.script);
            try {
                script = app::parseScript(in);
            } catch (const std::invalid_argument& e) {
                throw std::invalid_argument(options.script + ": " + e.what());
            }
            // A read error can end the stream early and leave a script that parsed well but is cut
            // short; bad() tells that from a true end of file.
            if (in.bad()) throw std::invalid_argument("cannot read script " + options.script);
        }
    } catch (const std::invalid_argument& e) {
        std::cerr << "pistol-range: " << engine::printable(e.what()) << "\n"
                  << "try --help\n";
        return 2;
    }
    try {
        if (!options.headless) return app::runWindowed(options, script);
        return app::runHeadless(options, script);
    } catch (const std::invalid_argument& e) {  // the script names what the scene does not have, or --out is bad
        std::cerr << "pistol-range: " << engine::printable(e.what()) << "\n";
        return 2;
    } catch (const std::exception& e) {
        // FolderInUse is a runtime_error, so it ends here and not in the handler above.
        std::cerr << "pistol-range: " << engine::printable(e.what()) << "\n";
        return 1;
    }
}
