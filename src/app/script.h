#pragma once
// The runners' input script: one event per line, "@FRAME EVENT ARGS", "#" starts a comment.

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace app {

struct GameStart;

// The last frame a script may name: some nineteen days of frames at 60 a second, far below where the
// frame count or a tap's release frame could overflow.
constexpr long kLastScriptFrame = 100000000;
// The longest line a script may have, in bytes; every real line is far shorter.
constexpr std::size_t kLongestScriptLine = 4096;

struct ScriptEvent {
    enum Kind { TouchDown, TouchMove, TouchUp, PointerDown, PointerUp, Tap, BackDown, BackUp, Accel, Dt, Watch, Dump };
    Kind kind = Dump;
    long frame = 0;
    long line = 0;
    int id = 0;
    float x = 0, y = 0, z = 0;  // screen fractions, or the accelerometer, or seconds
    std::string name;           // element of a tap, object of a watch
};

struct Script {
    std::vector<ScriptEvent> events;  // in frame order, file order within a frame
    long lastFrame() const;
};

// Throws std::invalid_argument with "line N: fault" on the first malformed line (a line longer than
// kLongestScriptLine is one).
Script parseScript(std::istream& in);

// Builds the scene `start` describes against a store in memory and checks every name the script uses,
// so that a script naming what the scene does not have stops the run before the real store or --out is
// opened. Throws std::invalid_argument with the script's file, the line and the fault.
void checkScriptNames(const Script& script, const std::string& scriptFile, const GameStart& start);

}  // namespace app
