/*
 * Turns the text of an input script into events sorted by frame, then checks the names they use
 * against a throwaway scene. The parser cuts a line into words, looks the event word up in one
 * table that gives its kind and argument pattern, and fills the event by that pattern. Parse
 * faults carry the line number, and every event keeps its own, so that the later name check can
 * point at the line too.
 */
#include "app/script.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "app/game_setup.h"
#include "app/parse.h"
#include "engine/printable.h"

namespace app {

namespace {
// The argument string holds one letter per word, in order, so its length is also the count the
// parser demands: "iff" asks for exactly three words after the event's own.
struct Syntax {
    ScriptEvent::Kind kind;
    const char* args;  // i: touch id, f: number, n: name
};

const std::map<std::string, Syntax>& syntaxes() {
    static const std::map<std::string, Syntax> table = {
        {"touch-down", {ScriptEvent::TouchDown, "iff"}},
        {"touch-move", {ScriptEvent::TouchMove, "iff"}},
        {"touch-up", {ScriptEvent::TouchUp, "iff"}},
        {"pointer-down", {ScriptEvent::PointerDown, "ff"}},
        {"pointer-up", {ScriptEvent::PointerUp, "ff"}},
        {"tap", {ScriptEvent::Tap, "n"}},
        {"back-down", {ScriptEvent::BackDown, ""}},
        {"back-up", {ScriptEvent::BackUp, ""}},
        {"accel", {ScriptEvent::Accel, "fff"}},
        {"dt", {ScriptEvent::Dt, "f"}},
        {"watch", {ScriptEvent::Watch, "n"}},
        {"dump", {ScriptEvent::Dump, ""}},
    };
    return table;
}

[[noreturn]] void fault(long line, const std::string& what) {
    throw std::invalid_argument("line " + std::to_string(line) + ": " + what);
}

// The next line into `text`, false at the end. A line longer than the bound is a fault found as soon as
// the bound is passed, so a huge line is never held whole.
bool readLine(std::istream& in, std::string& text, long lineNo) {
    text.clear();
    // Tells a last line without a newline, which still counts, from the true end of the input. An
    // empty line returns true at its newline, so it does not stop the parser.
    bool any = false;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '\n') return true;
        // Tested before the byte is added and after the newline check, so a line of exactly 4096
        // bytes passes and one more byte is the fault.
        if (text.size() == kLongestScriptLine)
            fault(lineNo, "longer than " + std::to_string(kLongestScriptLine) + " bytes");
        text += static_cast<char>(c);
    }
    return any;
}
}  // namespace

long Script::lastFrame() const {
    long last = 0;
    // A tap on frame 10 counts as 11, because the feeder lifts the touch one frame after pressing
    // it. A script without events gives 0.
    for (const auto& e : events) last = std::max(last, e.kind == ScriptEvent::Tap ? e.frame + 1 : e.frame);
    return last;
}

Script parseScript(std::istream& in) {
    Script script;
    std::string text;
    for (long lineNo = 1; readLine(in, text, lineNo); ++lineNo) {
        // The cut falls at the first hash even inside a word: "tap a#b" taps "a". Blank and
        // comment lines are skipped below but still counted, so reported line numbers match the
        // file.
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;

        long frame = 0;
        if (w[0].size() < 2 || w[0][0] != '@' || !parseLong(w[0].substr(1), frame) || frame < 1 ||
            frame > kLastScriptFrame)
            fault(lineNo, "expected @FRAME with a frame number from 1 to " + std::to_string(kLastScriptFrame) +
                              ", found " + engine::quoted(w[0]));
        if (w.size() < 2) fault(lineNo, "missing event after " + engine::quoted(w[0]));
        auto it = syntaxes().find(w[1]);
        if (it == syntaxes().end()) fault(lineNo, "unknown event " + engine::quoted(w[1]));
        const Syntax& syn = it->second;
        const std::string args = syn.args;
        if (w.size() - 2 != args.size())
            fault(lineNo, w[1] + " takes " + std::to_string(args.size()) + " argument(s), found " +
                              std::to_string(w.size() - 2));

        ScriptEvent e;
        e.kind = syn.kind;
        e.frame = frame;
        e.line = lineNo;
        // Each number goes to the next free slot whatever its place among the arguments: "3 0.5
        // 0.2" under "iff" gives id 3, x 0.5, y 0.2. A pattern with more than three f's would run
        // past this array.
        float* numbers[] = {&e.x, &e.y, &e.z};
        int nextNumber = 0;
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& a = w[i + 2];
            if (args[i] == 'i') {
                long id = 0;
                if (!parseLong(a, id) || id < 0 || id > 63)
                    fault(lineNo, "touch id must be 0 to 63, found " + engine::quoted(a));
                e.id = static_cast<int>(id);
            } else if (args[i] == 'f') {
                float v = 0;
                if (!parseFloat(a, v)) fault(lineNo, "expected a number, found " + engine::quoted(a));
                *numbers[nextNumber++] = v;
            } else {
                e.name = a;
            }
        }
        // The seconds of a dt are in x, its only number. Written as a negated range so that a NaN,
        // which fails both comparisons, would be refused as well.
        if (e.kind == ScriptEvent::Dt && !(e.x > 0 && e.x <= 10)) fault(lineNo, "dt needs seconds above 0, at most 10");
        script.events.push_back(e);
    }
    // The sort must be stable: events of one frame keep their file order, so a press written
    // before its release stays before it.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

void checkScriptNames(const Script& script, const std::string& scriptFile, const GameStart& start) {
    bool names = false;
    for (const auto& e : script.events) names = names || e.kind == ScriptEvent::Tap || e.kind == ScriptEvent::Watch;
    if (!names) return;
    GameStart inMemory = start;
    inMemory.config.storePath.clear();
    const auto probe = setUpGame(inMemory);
    for (const auto& e : script.events)
        if ((e.kind == ScriptEvent::Tap || e.kind == ScriptEvent::Watch) && !probe->scene().find(e.name))
            throw std::invalid_argument(scriptFile + ": line " + std::to_string(e.line) + ": no " +
                                        (e.kind == ScriptEvent::Tap ? "screen element" : "scene object") + " named " +
                                        engine::quoted(e.name));
    for (const auto& e : script.events)
        if (e.kind == ScriptEvent::Tap && !probe->screenRect(*probe->scene().find(e.name)))
            throw std::invalid_argument(scriptFile + ": line " + std::to_string(e.line) + ": " +
                                        engine::quoted(e.name) + " is not a screen element");
}

}  // namespace app
