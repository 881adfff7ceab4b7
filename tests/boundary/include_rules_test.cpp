// Every #include line of src/ and backend/ against what its folder may include. A header is placed by
// the file it resolves to (beside the including file, else under the include roots src/ and backend/),
// so a relative path or angle brackets do not hide where it lives. A header in no folder of the tree is a
// third-party one when its name starts as one of the libraries below, and otherwise the standard library's
// or POSIX's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The build has to define PR_SOURCE_DIR; both source folders and README.md are looked up under it.
const fs::path kRoot = PR_SOURCE_DIR;

// Every folder may also include its own headers.
struct FolderRule {
    std::vector<std::string_view> folders;   // the folders the rule is for
    std::vector<std::string_view> includes;  // and the folders they may include
    // Printed in the message of a breach and searched for in README.md word for word, so a change
    // here needs the same change there.
    std::string_view words;                  // as the README says it
};

// Where a third-party library may be included: folders end in '/', the rest are single files.
struct LibraryRule {
    // Compared with the start of the name as written in the directive: "SDL" covers both SDL.h and
    // SDL2/SDL.h, while "GL/" covers only headers in that folder.
    std::vector<std::string_view> prefixes;  // how its header names start
    // An empty list forbids the library in both src/ and backend/.
    std::vector<std::string_view> allowedIn;
    std::string_view words;
};

const std::vector<std::string_view> kGameFolders = {"src/core",  "src/menu",    "src/aiming",
                                                    "src/range", "src/results", "src/ads"};

// `a` is a copy, so appending to it leaves the shared list of game folders unchanged.
std::vector<std::string_view> with(std::vector<std::string_view> a, const std::vector<std::string_view>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Built on the first call and kept until the program ends, which is why ruleFor can hand out
// pointers into it. The views in it point at string literals, which live as long.
const std::vector<FolderRule>& folderRules() {
    static const std::vector<FolderRule> rules = {
        {{"src/engine"}, {"src/engine"}, "the engine includes only the engine"},
        {{"src/assets"}, {"src/engine"}, "content includes only the engine"},
        {kGameFolders, with({"src/engine"}, kGameFolders),
         "the game folders include the engine and each other, never the scene or the program"},
        {{"src/scene"},
         with({"src/assets", "src/engine"}, kGameFolders),
         "the scene includes the game folders, content and the engine"},
        {{"src/app"},
         with({"src/scene", "src/assets", "src/engine", "backend"}, kGameFolders),
         "the program includes all of `src/` and the desktop backend"},
        {{"backend"}, {"src/engine"}, "the desktop backend includes only the engine"},
    };
    return rules;
}

const std::vector<LibraryRule>& libraryRules() {
    // SQLite is the one library bound to a single file; the others are given whole folders or
    // none.
    static const std::vector<LibraryRule> rules = {
        {{"SDL"}, {"backend/"}, "SDL only in the desktop backend"},
        {{"epoxy/", "GL/", "GLES", "EGL/", "KHR/"}, {"backend/"}, "OpenGL only in the desktop backend"},
        {{"X11/"}, {"backend/"}, "X11 only in the desktop backend"},
        {{"sqlite3"}, {"src/engine/store.cpp"}, "SQLite only in the store, `src/engine/store.cpp`"},
        {{"glm/"}, {"src/", "backend/"}, "glm anywhere: it is the engine's vector type"},
        {{"gtest/", "gmock/", "benchmark/"}, {}, "GoogleTest and Google Benchmark nowhere in `src/` or `backend/`"},
    };
    return rules;
}

// substr cuts the count to what is there, so a text shorter than the prefix compares unequal and
// nothing throws.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// "src/range" for "src/range/uprMishen1.cpp", "backend" for anything under backend/.
std::string folderOf(const std::string& file) {
    // The whole backend counts as one folder, however deep the file lies.
    if (startsWith(file, "backend/")) return "backend";
    // The search starts behind "src/", so the slash it finds ends the folder's name: in
    // "src/range/uprMishen1.cpp" it is at 9, which leaves "src/range". A file directly in src/, or
    // outside both trees, gives an empty string.
    const size_t slash = file.find('/', 4);
    return startsWith(file, "src/") && slash != std::string::npos ? file.substr(0, slash) : "";
}

// The folder has to match exactly. Null means that no rule lists it, which the callers report as a
// failure in its own right, so a new folder needs a row in the table first.
const FolderRule* ruleFor(const std::string& folder) {
    for (const FolderRule& r : folderRules())
        if (std::find(r.folders.begin(), r.folders.end(), folder) != r.folders.end()) return &r;
    return nullptr;
}

// The header's path from the tree's root, or empty when it is not in the tree.
std::string resolve(const std::string& file, const std::string& header, bool quoted) {
    std::vector<fs::path> places;
    // Only the quoted form looks beside the including file, and it looks there first, as a
    // compiler does; the order of these places decides which of two headers with the same name is
    // meant.
    if (quoted) places.push_back(kRoot / fs::path(file).parent_path() / header);
    places.push_back(kRoot / "src" / header);
    places.push_back(kRoot / "backend" / header);
    // Canonical paths drop the "..": "../app/options.h" named from src/range comes back as
    // "src/app/options.h", from which folderOf can read the folder. The root is made canonical
    // too, since otherwise a symbolic link in it would spoil the relative path.
    for (const fs::path& p : places)
        if (fs::is_regular_file(p)) return fs::relative(fs::weakly_canonical(p), fs::weakly_canonical(kRoot)).string();
    return "";
}

// One message for each line of `text` that breaks a rule, "file:line: ...".
std::vector<std::string> breaches(const std::string& file, std::istream& text) {
    // Spaces before and after the # are allowed, as in the language. The text is taken line by
    // line without preprocessing, so an include under an #ifdef is checked whether or not its
    // macro is set.
    static const std::regex directive(R"(^\s*#\s*include(_next)?\b(.*)$)");
    // Group 2 holds a name in angle brackets and group 3 a quoted one; only one of them can match.
    static const std::regex named(R"re(^\s*(<([^>]+)>|"([^"]+)"))re");
    std::vector<std::string> out;
    const std::string folder = folderOf(file);
    const FolderRule* rule = ruleFor(folder);
    int n = 0;
    for (std::string line; std::getline(text, line);) {
        ++n;
        std::smatch d, h;
        if (!std::regex_search(line, d, directive)) continue;
        const std::string where = file + ":" + std::to_string(n) + ": " + line + ": ";
        const std::string rest = d[2];
        if (!std::regex_search(rest, h, named)) {
            // A macro leaves no name to look up, so the line counts as a breach rather than
            // passing unchecked.
            out.push_back(where + "an include by macro cannot be checked");
            continue;
        }
        const bool quoted = h[3].matched;
        const std::string header = quoted ? h[3] : h[2];
        const std::string target = resolve(file, header, quoted);
        // A header found in the tree is judged by the folder rule alone; the library table is for
        // names that resolve to nothing here.
        if (!target.empty()) {
            // `to` is empty for a header that is in the tree but outside src/ and backend/, such
            // as tests/support/game_run.h. It is then in no rule's list, and the message names the
            // file instead of a folder.
            const std::string to = folderOf(target);
            if (!rule)
                out.push_back(where + "no rule says what " + folder + "/ may include");
            else if (to != folder &&
                     std::find(rule->includes.begin(), rule->includes.end(), to) == rule->includes.end())
                out.push_back(where + (to.empty() ? target : to + "/") +
                              " is out of its reach: " + std::string(rule->words));
            continue;
        }
        // No prefix of one rule begins a prefix of another, so at most one rule can match and the
        // order of the table does not matter.
        const LibraryRule* library = nullptr;
        for (const LibraryRule& l : libraryRules())
            for (std::string_view p : l.prefixes)
                if (startsWith(header, p)) library = &l;
        if (!library) {
            // A quoted name is expected to be one of the project's own, so one that leads nowhere
            // is reported; <unistd.h> in angle brackets passes.
            if (quoted) out.push_back(where + "names no header of src/ or backend/");
            continue;  // the standard library or POSIX
        }
        // A last character of '/' marks a folder, and anything else must equal the file's path.
        // For an empty list any_of is false, so GoogleTest is refused everywhere. The entries must
        // not be empty strings, since back() needs a character.
        const bool allowed = std::any_of(library->allowedIn.begin(), library->allowedIn.end(), [&](std::string_view a) {
            return a.back() == '/' ? startsWith(file, a) : file == a;
        });
        if (!allowed) out.push_back(where + std::string(library->words));
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

}  // namespace

TEST(IncludeRules, EveryIncludeOfSrcAndBackendKeepsItsFoldersRule) {
    // Counted so that a walk that meets no sources fails instead of passing with nothing checked.
    int files = 0;
    for (const char* top : {"src", "backend"})
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++files;
            // Relative to the root, because folderOf and the single-file entries of the library
            // table expect paths such as "src/engine/store.cpp".
            const std::string file = fs::relative(entry.path(), kRoot).string();
            // breaches reports a missing rule only at an include of a header in the tree; this
            // catches a file in an unknown folder that has no such include.
            if (!ruleFor(folderOf(file))) ADD_FAILURE() << file << ": no rule says what its folder may include";
            std::ifstream in(entry.path());
            // Each breach is a failure of its own that does not stop the test, so one run lists
            // them all.
            for (const std::string& b : breaches(file, in)) ADD_FAILURE() << b;
        }
    EXPECT_GT(files, 0) << "no sources under " << kRoot;
}

TEST(IncludeRules, EachBrokenRuleIsNamedWithItsFileAndLine) {
    struct Case {
        const char* file;
        const char* line;
        const char* message;  // a part of the one message expected; empty: none
    };
    // The including files need not exist, as their text is supplied below, but the headers are
    // looked up on disk. If src/assets/room.h were moved, its rows would fail with "names no
    // header" or the like until they follow the move.
    const Case cases[] = {
        // Game code reaching below the engine, into the scene or into the program.
        {"src/range/uprMishen1.cpp", "#include <SDL2/SDL.h>", "SDL only in the desktop backend"},
        {"src/range/uprMishen1.cpp", "#include <SDL.h>", "SDL only in the desktop backend"},
        {"src/range/uprMishen1.cpp", "#include <epoxy/gl.h>", "OpenGL only in the desktop backend"},
        {"src/range/uprMishen1.cpp", "#include <sqlite3.h>", "SQLite only in the store"},
        {"src/range/uprMishen1.cpp", "#include \"sqlite3.h\"", "SQLite only in the store"},
        {"src/range/uprMishen1.cpp", "#include \"scene/game_scene.h\"",
         "src/scene/ is out of its reach: the game folders include"},
        {"src/range/uprMishen1.cpp", "#include <scene/game_scene.h>", "src/scene/ is out of its reach"},
        {"src/range/uprMishen1.cpp", "#include \"../app/options.h\"", "src/app/ is out of its reach"},
        {"src/range/uprMishen1.cpp", "  #  include \"app/options.h\"", "src/app/ is out of its reach"},
        {"src/range/uprMishen1.cpp", "#include \"assets/room.h\"", "src/assets/ is out of its reach"},
        {"src/range/uprMishen1.cpp", "#include \"engine/sdl/renderer.h\"", "backend/ is out of its reach"},
        {"src/range/uprMishen1.cpp", "#include \"../../tests/support/game_run.h\"",
         "tests/support/game_run.h is out of its reach"},
        {"src/range/uprMishen1.cpp", "#include <gtest/gtest.h>", "GoogleTest and Google Benchmark nowhere"},
        {"src/range/uprMishen1.cpp", "#include PR_HEADER", "an include by macro cannot be checked"},
        {"src/range/uprMishen1.cpp", "#include \"range/no_such_header.h\"", "names no header of src/ or backend/"},
        // The engine alone, SQLite in its store alone.
        {"src/engine/math.cpp", "#include <SDL2/SDL.h>", "SDL only in the desktop backend"},
        {"src/engine/math.cpp", "#include <epoxy/gl.h>", "OpenGL only in the desktop backend"},
        {"src/engine/math.cpp", "#include <sqlite3.h>", "SQLite only in the store"},
        {"src/engine/math.cpp", "#include \"scene/game_scene.h\"", "the engine includes only the engine"},
        {"src/engine/math.cpp", "#include \"app/options.h\"", "the engine includes only the engine"},
        {"src/engine/math.cpp", "#include \"core/basicModule.h\"", "src/core/ is out of its reach"},
        {"src/engine/store.cpp", "#include <sqlite3.h>", ""},
        {"src/engine/math.cpp", "#include <glm/glm.hpp>", ""},
        {"src/engine/math.cpp", "#include <unistd.h>", ""},
        // Content, scene, program and backend.
        {"src/assets/room.cpp", "#include \"core/basicModule.h\"", "content includes only the engine"},
        {"src/assets/room.cpp", "#include \"engine/runtime.h\"", ""},
        {"src/scene/room.cpp", "#include \"app/options.h\"", "the scene includes the game folders, content and"},
        {"src/scene/room.cpp", "#include <SDL.h>", "SDL only in the desktop backend"},
        {"src/scene/room.cpp", "#include \"assets/room.h\"", ""},
        {"src/scene/room.cpp", "#include \"menu/menyPlay.h\"", ""},
        {"src/app/windowed.cpp", "#include <SDL.h>", "SDL only in the desktop backend"},
        {"src/app/data_dir.cpp", "#include <SDL.h>", "SDL only in the desktop backend"},
        {"src/app/headless.cpp", "#include <epoxy/gl.h>", "OpenGL only in the desktop backend"},
        {"src/app/windowed.cpp", "#include <X11/Xutil.h>", "X11 only in the desktop backend"},
        {"src/menu/menyPlay.cpp", "#include <X11/Xlib.h>", "X11 only in the desktop backend"},
        {"src/app/headless.cpp", "#include \"engine/sdl/renderer.h\"", ""},
        {"backend/engine/sdl/renderer.cpp", "#include \"core/basicModule.h\"", "the desktop backend includes only"},
        {"backend/engine/sdl/renderer.cpp", "#include <sqlite3.h>", "SQLite only in the store"},
        {"backend/engine/sdl/renderer.cpp", "#include <epoxy/gl.h>", ""},
        {"backend/engine/sdl/x11_title.cpp", "#include <X11/Xutil.h>", ""},
        {"backend/engine/sdl/session.cpp", "#include <SDL.h>", ""},
        {"backend/engine/sdl/audio.cpp", "#include <dlfcn.h>", ""},
        // A folder the table does not know.
        {"src/tools/x.cpp", "#include \"engine/math.h\"", "no rule says what src/tools/ may include"},
    };
    for (const Case& c : cases) {
        std::istringstream text(std::string("// a file\n") + c.line + "\n");
        const std::vector<std::string> found = breaches(c.file, text);
        if (!*c.message) {
            EXPECT_TRUE(found.empty()) << c.file << ": " << joined(found);
            continue;
        }
        // Exactly one message is required, so a line may not break two rules at once; the
        // assertion also has to come before found[0] is read.
        ASSERT_EQ(found.size(), 1u) << c.file << ": " << c.line << "\n" << joined(found);
        EXPECT_TRUE(startsWith(found[0], std::string(c.file) + ":2: " + c.line + ": ")) << found[0];
        EXPECT_NE(found[0].find(c.message), std::string::npos) << found[0];
    }
}

TEST(IncludeRules, TheReadmeSaysEveryRuleInTheTablesWords) {
    std::ifstream in(kRoot / "README.md");
    ASSERT_TRUE(in) << kRoot / "README.md";
    // Reads the file byte for byte, keeping its line breaks. A rule's words are therefore found
    // only if they stand on one line in the README, backquotes included.
    const std::string readme{std::istreambuf_iterator<char>(in), {}};
    for (const FolderRule& r : folderRules()) EXPECT_NE(readme.find(r.words), std::string::npos) << r.words;
    for (const LibraryRule& r : libraryRules()) EXPECT_NE(readme.find(r.words), std::string::npos) << r.words;
}
