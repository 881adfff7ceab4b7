#include "app/script_output.h"

#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "app/json.h"
#include "engine/printable.h"
#include "scene/game_scene.h"

namespace app {

namespace {

std::string vec(const engine::Vec3& v) {
    return "[" + jsonNumber(v.x) + "," + jsonNumber(v.y) + "," + jsonNumber(v.z) + "]";
}

// A name told apart by its parent path only where it is used twice.
std::string elementName(const engine::Scene& scene, const engine::GameObject& o) {
    return scene.find(o.name()) == &o ? o.name() : o.path();
}

bool namesTheStore(const std::string& out, const std::string& store) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(out, ec);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string file = store + suffix;
        if (fs::equivalent(out, file, ec) || (!target.empty() && target == fs::weakly_canonical(file, ec))) return true;
    }
    return false;
}

}  // namespace

void checkScriptNames(const Options& options, const Script& script, engine::RuntimeConfig config,
                      const engine::TextRasterizer& glyphs) {
    bool names = false;
    for (const auto& e : script.events) names = names || e.kind == ScriptEvent::Tap || e.kind == ScriptEvent::Watch;
    if (!names) return;
    config.storePath.clear();  // in memory
    engine::Runtime probe(config);
    probe.setTextRasterizer(&glyphs);
    scene::buildGame(probe);
    for (const auto& e : script.events)
        if ((e.kind == ScriptEvent::Tap || e.kind == ScriptEvent::Watch) && !probe.scene().find(e.name))
            throw std::invalid_argument(options.script + ": line " + std::to_string(e.line) + ": no " +
                                        (e.kind == ScriptEvent::Tap ? "screen element" : "scene object") + " named " +
                                        engine::quoted(e.name));
    for (const auto& e : script.events)
        if (e.kind == ScriptEvent::Tap && !probe.screenRect(*probe.scene().find(e.name)))
            throw std::invalid_argument(options.script + ": line " + std::to_string(e.line) + ": " +
                                        engine::quoted(e.name) + " is not a screen element");
}

std::ostream& openOutput(const Options& options, const std::string& storePath, std::ofstream& file) {
    if (options.out.empty()) return std::cout;
    if (namesTheStore(options.out, storePath))
        throw std::invalid_argument("--out names the store " + storePath + "; the run would write over it");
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
    out_ << s.str() << "\n";
}

void ScriptOutput::finish() {
    std::ostringstream s;
    s << "{\"store\":{";
    bool first = true;
    for (const auto& [key, value] : rt_.store().entries()) {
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
    out_ << s.str() << "\n";
    out_.flush();
}

}  // namespace app
