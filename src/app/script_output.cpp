#include "app/script_output.h"

#include <sys/stat.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "app/data_dir.h"
#include "app/json.h"

namespace app {

namespace fs = std::filesystem;

namespace {

std::string vec(const engine::Vec3& v) {
    return "[" + jsonNumber(v.x) + "," + jsonNumber(v.y) + "," + jsonNumber(v.z) + "]";
}

// A name told apart by its parent path only where it is used twice.
std::string elementName(const engine::Scene& scene, const engine::GameObject& o) {
    return scene.find(o.name()) == &o ? o.name() : o.path();
}

// Where a path leads, through links in its folders and in its last part, dangling ones too: a link to a
// file not made yet leads to where writing it would make it.
fs::path resolved(const std::string& p) {
    std::error_code ec;
    fs::path at = fs::absolute(p, ec);
    for (int hops = 0; hops < 40; ++hops) {
        const fs::path folder = fs::weakly_canonical(at.parent_path(), ec);
        at = folder / at.filename();
        if (!fs::is_symlink(at, ec)) break;
        const fs::path target = fs::read_symlink(at, ec);
        if (ec) break;
        at = target.is_absolute() ? target : folder / target;
    }
    return at.lexically_normal();
}

// Whether writing `a` would write `b`: the same file when both are there (by path, by a link or a hard
// link), else the same place.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    const bool hasA = stat(a.c_str(), &sa) == 0, hasB = stat(b.c_str(), &sb) == 0;
    if (hasA && hasB) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return hasA == hasB && resolved(a) == resolved(b);
}

}  // namespace

void checkOutputs(const Options& options, const std::string& dataDir) {
    auto kept = keptFiles(dataDir);
    if (!options.script.empty()) kept.emplace_back(options.script, "the script");
    const std::pair<const char*, const std::string*> written[] = {{"--out", &options.out},
                                                                  {"--screenshot", &options.screenshot}};
    for (const auto& [option, file] : written) {
        if (file->empty()) continue;
        for (const auto& [keptFile, what] : kept)
            if (sameFile(*file, keptFile))
                throw std::invalid_argument(std::string(option) + " names " + what + " " + keptFile +
                                            "; the run would write over it");
    }
    if (!options.out.empty() && !options.screenshot.empty() && sameFile(options.out, options.screenshot))
        throw std::invalid_argument("--screenshot names the same file as --out; one would write over the other");
    // --out is opened once the data folder is held; a folder it cannot be made in is found now, before
    // anything is made.
    std::error_code ec;
    if (!options.out.empty() && !fs::exists(options.out, ec) &&
        !fs::is_directory(fs::absolute(options.out, ec).parent_path(), ec))
        throw std::invalid_argument("cannot write " + options.out);
}

std::ostream& openOutput(const Options& options, std::ofstream& file) {
    if (options.out.empty()) return std::cout;
    file.open(options.out);
    if (!file) throw std::invalid_argument("cannot write " + options.out);
    return file;
}

ScriptOutput::ScriptOutput(engine::Runtime& rt, const Script& script, std::ostream& out) : rt_(rt), out_(out) {
    for (const auto& e : script.events)
        if (e.kind == ScriptEvent::Dump) lastDump_ = std::max(lastDump_, e.frame);
    rt_.setRecording(lastDump_ > 0);
}

void ScriptOutput::frameDone(long frame, const std::vector<const ScriptEvent*>& events) {
    // The loaded-state queries are left out: asked every frame, they would drown the rest.
    for (const engine::AdCall& c : rt_.ads().takeCalls())
        if (c.operation != engine::AdOperation::IsLoaded) adCalls_.push_back(c);
    bool wantDump = false;
    for (const ScriptEvent* e : events) {
        if (e->kind == ScriptEvent::Dump) wantDump = true;
        if (e->kind != ScriptEvent::Watch) continue;
        engine::GameObject* o = rt_.scene().find(e->name);
        if (o && watchedSet_.insert(o).second) watched_.push_back(o);
    }
    if (frame == lastDump_) rt_.setRecording(false);
    if (!wantDump) return;

    std::ostringstream s;
    s << "{\"frame\":" << rt_.frameCount() << ",\"ui\":[";
    bool first = true;
    auto element = [&](const engine::GameObject& o, bool isPicture, const engine::Rect& rect) {
        bool enabled = o.activeInHierarchy() && (isPicture ? o.picture->enabled : o.text->enabled);
        const engine::Texture* tex = isPicture ? o.picture->texture : nullptr;
        float alpha = isPicture ? o.picture->color.a : o.text->color.a;
        s << (first ? "" : ",") << "{\"name\":" << jsonString(elementName(rt_.scene(), o)) << ",\"kind\":\""
          << (isPicture ? "picture" : "text") << "\",\"enabled\":" << (enabled ? "true" : "false")
          << ",\"text\":" << jsonString(isPicture ? "" : o.text->text)
          << ",\"picture\":" << jsonString(tex ? tex->name : "") << ",\"rect\":[" << jsonNumber(rect.x) << ","
          << jsonNumber(rect.y) << "," << jsonNumber(rect.width) << "," << jsonNumber(rect.height)
          << "],\"alpha\":" << jsonNumber(alpha) << ",\"depth\":" << jsonNumber(o.position().z) << "}";
        first = false;
    };
    for (const auto& o : rt_.scene().objects()) {
        if (auto r = rt_.pictureRect(*o)) element(*o, true, *r);
        if (auto r = rt_.textRect(*o)) element(*o, false, *r);
    }
    s << "],\"objects\":[";
    first = true;
    for (const engine::GameObject* o : watched_) {
        s << (first ? "" : ",") << "{\"path\":" << jsonString(o->path())
          << ",\"active\":" << (o->activeInHierarchy() ? "true" : "false") << ",\"position\":" << vec(o->position())
          << ",\"rotation\":" << vec(o->eulerAnglesWorld()) << "}";
        first = false;
    }
    s << "],\"sounds\":[";
    for (size_t i = 0; i < rt_.sounds.size(); ++i)
        s << (i > 0 ? "," : "") << "{\"clip\":" << jsonString(rt_.sounds[i].clip)
          << ",\"source\":" << jsonString(rt_.sounds[i].source) << ",\"frame\":" << rt_.sounds[i].frame << "}";
    s << "],\"opened\":[";
    for (size_t i = 0; i < rt_.opened.size(); ++i) s << (i > 0 ? "," : "") << jsonString(rt_.opened[i]);
    s << "],\"vibrations\":[";
    for (size_t i = 0; i < rt_.vibrations.size(); ++i)
        s << (i > 0 ? "," : "") << "{\"ms\":" << rt_.vibrations[i].ms << ",\"frame\":" << rt_.vibrations[i].frame
          << "}";
    s << "],\"ads\":[";
    for (size_t i = 0; i < adCalls_.size(); ++i)
        s << (i > 0 ? "," : "") << "{\"call\":" << jsonString(engine::adOperationName(adCalls_[i].operation))
          << ",\"value\":" << adCalls_[i].value << ",\"frame\":" << adCalls_[i].frame << "}";
    s << "],\"quit\":" << (rt_.quitRequested ? "true" : "false") << "}";
    // What was listed is dropped, so a long run keeps only what the next dump will show.
    rt_.sounds.clear();
    rt_.opened.clear();
    rt_.vibrations.clear();
    adCalls_.clear();
    // Each line goes out whole when it is made, so a reader on a pipe sees the run as it goes.
    out_ << s.str() << "\n" << std::flush;
}

void ScriptOutput::finish() {
    // What the file holds once the closing save is done, read afresh.
    engine::KeyValueStore& store = rt_.store();
    store.close();
    const engine::KeyValueStore::Listing listing = store.listing();
    std::ostringstream s;
    if (!listing.error.empty()) {
        s << "{\"store\":null,\"store_error\":" << jsonString(listing.error) << "}";
    } else {
        s << "{\"store\":{";
        bool first = true;
        for (const auto& [key, value] : listing.entries) {
            s << (first ? "" : ",") << jsonString(key) << ":";
            if (std::holds_alternative<long long>(value)) {
                s << std::get<long long>(value);
            } else {
                std::string n = jsonNumber(std::get<double>(value));
                s << (n.find_first_of(".en") == std::string::npos ? n + ".0" : n);
            }
            first = false;
        }
        s << "}}";
    }
    out_ << s.str() << "\n";
    out_.flush();
}

}  // namespace app
