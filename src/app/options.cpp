/*
 * Turns the arguments into an Options value in one pass from left to right, and supplies the help
 * text and the notice about unused options. Numbers and sizes are checked as they are read, so the
 * first bad one throws and no Options comes back. A repeated option keeps its last value. --help
 * does not cut the pass short: an unknown option after it still throws. An option that does not
 * fit the chosen mode is no error here; ignoredOptionsLine reports it afterwards.
 */
#include "app/options.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "app/parse.h"
#include "app/script.h"
#include "engine/printable.h"
#include "engine/sdl/locale_names.h"
#include "engine/sdl/window_geometry.h"

namespace app {

const char* usage() {
    // Built on the first call and kept for the whole process, because the caller gets a bare
    // pointer into it.
    static const std::string text =
        "usage: pistol-range [options]\n"
        "Plays in a window; --headless runs the same game without one.\n"
        "  --help              this text\n"
        "In both modes:\n"
        "  --script FILE       input script, one \"@FRAME EVENT ARGS\" a line, FRAME 1 to " +
        std::to_string(kLastScriptFrame) +
        ";\n"
        "                      its dumps and the store's entries go out as JSON lines\n"
        "  --out FILE          where the JSON lines go (default standard output)\n"
        "  --frames N          frames to run, 1 to " +
        std::to_string(kLastScriptFrame) +
        " (default: the script's last frame, or in a window\n"
        "                      until it is closed)\n"
        "  --data-dir DIR      folder of the store (default: the per-user data folder)\n"
        "  --language NAME     system language name, such as English or Russian, in any letter case\n"
        "  --size WxH          screen size in pixels (headless default 1280x768; a window's default is the\n"
        "                      largest 5:3 size up to 1280x768 that fits the screen, and a larger request\n"
        "                      is made smaller to fit)\n"
        "  --seed N            seed of the random generator (default 1)\n"
        "  --screenshot FILE   write the last frame as a PNG\n"
        "Windowed only:\n"
        "  --fullscreen        fill the screen\n"
        "Headless only:\n"
        "  --headless          run without a window or sound\n"
        "  --dt SECONDS        frame time (default 1/60; a window takes the real clock's)\n";
    return text.c_str();
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the value, so the loop does not read it as an option. The next argument is
        // taken whatever it looks like: "--out --headless" names a file "--headless" and leaves
        // the mode alone.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--frames") {
            long n = 0;
            if (!parseLong(value(), n) || n < 1 || n > kLastScriptFrame)
                throw std::invalid_argument("--frames needs a whole number from 1 to " +
                                            std::to_string(kLastScriptFrame));
            o.frames = n;
        } else if (a == "--dt") {
            float dt = 0;
            // 0 and -1 fail the test !(dt > 0); 10 passes and 10.5 does not.
            if (!parseFloat(value(), dt) || !(dt > 0) || dt > 10)
                throw std::invalid_argument("--dt needs seconds above 0, at most 10");
            o.dt = dt;
            // The default could also be typed by hand, so this flag, not the value, tells that
            // --dt was given.
            o.dtGiven = true;
        } else if (a == "--script")
            o.script = value();
        else if (a == "--out")
            o.out = value();
        else if (a == "--data-dir")
            o.dataDir = value();
        else if (a == "--language")
            o.language = engine::sdl::platformLanguageName(value());
        else if (a == "--screenshot")
            o.screenshot = value();
        else if (a == "--size") {
            const std::string& v = value();
            // "1280x768" splits at index 4 into 1280 and 768. A second x stays in the height part,
            // which parseLong then refuses.
            size_t x = v.find('x');
            long w = 0, h = 0;
            using engine::sdl::kSmallestWindow;
            // The npos test must come first: npos + 1 wraps to 0, and substr would hand the whole
            // text over as the height.
            if (x == std::string::npos || !parseLong(v.substr(0, x), w) || !parseLong(v.substr(x + 1), h) ||
                w < kSmallestWindow.width || h < kSmallestWindow.height || w > 16384 || h > 16384)
                throw std::invalid_argument("--size needs WIDTHxHEIGHT in pixels, such as 1280x768");
            // Both numbers are at most 16384 by now, so the narrowing to int loses nothing.
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
            o.sizeGiven = true;
        } else if (a == "--seed") {
            long s = 0;
            if (!parseLong(value(), s) || s < 0 || s > 4294967295L)
                throw std::invalid_argument("--seed needs a whole number from 0 to 4294967295");
            // The upper bound above is the largest 32-bit value; 4294967296 would wrap to seed 0
            // in this cast.
            o.seed = static_cast<std::uint32_t>(s);
        } else
            throw std::invalid_argument("unknown option " + engine::quoted(a));
    }
    // Looks at the name platformLanguageName returned, not at the text typed. An empty language
    // passes, and a headless run then takes English.
    if (o.language.empty() == false && o.language.find_first_of("\n\r\"") != std::string::npos)
        throw std::invalid_argument("--language needs a plain name");
    return o;
}

std::string ignoredOptionsLine(const Options& o) {
    // The two cases need opposite modes, so at most one applies and a single line is enough.
    if (o.headless && o.fullscreen) return "--fullscreen is for a window; ignored with --headless";
    if (!o.headless && o.dtGiven)
        return "--dt is for --headless runs; ignored in a window, which takes the real clock's time";
    return "";
}

}  // namespace app
