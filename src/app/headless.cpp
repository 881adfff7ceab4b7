#include "app/headless.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "app/data_dir.h"
#include "app/json.h"
#include "app/script_feeder.h"
#include "engine/runtime.h"
#include "engine/sdl/offscreen.h"
#include "engine/sdl/text_metrics.h"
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

// One dump line; what it lists of the run's doings is then dropped, so a long run keeps only what the
// next dump will show.
std::string dump(engine::Runtime& rt, const std::vector<engine::GameObject*>& watched,
                 std::vector<engine::AdCall>& adCalls) {
    std::ostringstream s;
    s << "{\"frame\":" << rt.frameCount() << ",\"ui\":[";
    bool first = true;
    auto element = [&](const engine::GameObject& o, bool isPicture, const engine::Rect& rect) {
        bool enabled = o.activeInHierarchy() && (isPicture ? o.picture->enabled : o.text->enabled);
        const engine::Texture* tex = isPicture ? o.picture->texture : nullptr;
        float alpha = isPicture ? o.picture->color.a : o.text->color.a;
        s << (first ? "" : ",") << "{\"name\":" << jsonString(elementName(rt.scene(), o)) << ",\"kind\":\""
          << (isPicture ? "picture" : "text") << "\",\"enabled\":" << (enabled ? "true" : "false")
          << ",\"text\":" << jsonString(isPicture ? "" : o.text->text)
          << ",\"picture\":" << jsonString(tex ? tex->name : "") << ",\"rect\":[" << jsonNumber(rect.x) << ","
          << jsonNumber(rect.y) << "," << jsonNumber(rect.width) << "," << jsonNumber(rect.height)
          << "],\"alpha\":" << jsonNumber(alpha) << ",\"depth\":" << jsonNumber(o.position().z) << "}";
        first = false;
    };
    for (const auto& o : rt.scene().objects()) {
        if (auto r = rt.pictureRect(*o)) element(*o, true, *r);
        if (auto r = rt.textRect(*o)) element(*o, false, *r);
    }
    s << "],\"objects\":[";
    first = true;
    for (const engine::GameObject* o : watched) {
        s << (first ? "" : ",") << "{\"path\":" << jsonString(o->path())
          << ",\"active\":" << (o->activeInHierarchy() ? "true" : "false") << ",\"position\":" << vec(o->position())
          << ",\"rotation\":" << vec(o->eulerAnglesWorld()) << "}";
        first = false;
    }
    s << "],\"sounds\":[";
    for (size_t i = 0; i < rt.sounds.size(); ++i)
        s << (i > 0 ? "," : "") << "{\"clip\":" << jsonString(rt.sounds[i].clip)
          << ",\"source\":" << jsonString(rt.sounds[i].source) << ",\"frame\":" << rt.sounds[i].frame << "}";
    s << "],\"opened\":[";
    for (size_t i = 0; i < rt.opened.size(); ++i) s << (i > 0 ? "," : "") << jsonString(rt.opened[i]);
    s << "],\"vibrations\":[";
    for (size_t i = 0; i < rt.vibrations.size(); ++i)
        s << (i > 0 ? "," : "") << "{\"ms\":" << rt.vibrations[i].ms << ",\"frame\":" << rt.vibrations[i].frame << "}";
    s << "],\"ads\":[";
    for (size_t i = 0; i < adCalls.size(); ++i)
        s << (i > 0 ? "," : "") << "{\"call\":" << jsonString(engine::adOperationName(adCalls[i].operation))
          << ",\"value\":" << adCalls[i].value << ",\"frame\":" << adCalls[i].frame << "}";
    s << "],\"quit\":" << (rt.quitRequested ? "true" : "false") << "}";
    rt.sounds.clear();
    rt.opened.clear();
    rt.vibrations.clear();
    adCalls.clear();
    return s.str();
}

// Takes the advertising calls of the frame, leaving out the loaded-state queries: asked every frame,
// they would drown the rest and grow with the run.
void keepAdCalls(engine::Runtime& rt, std::vector<engine::AdCall>& adCalls) {
    for (const engine::AdCall& c : rt.ads().takeCalls())
        if (c.operation != engine::AdOperation::IsLoaded) adCalls.push_back(c);
}

std::string storeLine(engine::KeyValueStore& store) {
    std::ostringstream s;
    s << "{\"store\":{";
    bool first = true;
    for (const auto& [key, value] : store.entries()) {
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
    return s.str();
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

// Records the device services instead of acting on them.
class RecordingPlatform : public engine::PlatformBackend {};

}  // namespace

int runHeadless(const Options& options, const Script& script) {
    engine::RuntimeConfig config;
    config.screenWidth = options.width;
    config.screenHeight = options.height;
    config.seed = options.seed;
    config.language = options.language.empty() ? "English" : options.language;

    // The scene is built against a store in memory first, so that a script naming an unknown element
    // stops the run before the real store is opened or touched.
    {
        engine::Runtime probe(config, std::make_unique<RecordingPlatform>());
        scene::buildGame(probe);
        for (const auto& e : script.events)
            if ((e.kind == ScriptEvent::Tap || e.kind == ScriptEvent::Watch) && !probe.scene().find(e.name))
                throw std::invalid_argument(options.script + ": line " + std::to_string(e.line) + ": no " +
                                            (e.kind == ScriptEvent::Tap ? "screen element" : "scene object") +
                                            " named \"" + e.name + "\"");
        for (const auto& e : script.events)
            if (e.kind == ScriptEvent::Tap && !probe.screenRect(*probe.scene().find(e.name)))
                throw std::invalid_argument(options.script + ": line " + std::to_string(e.line) + ": \"" + e.name +
                                            "\" is not a screen element");
    }

    // Opened only now, so a refused run leaves an earlier output as it was; never over the store.
    config.storePath = storePath(options.dataDir);
    std::ofstream file;
    if (!options.out.empty()) {
        if (namesTheStore(options.out, config.storePath))
            throw std::invalid_argument("--out names the store " + config.storePath + "; the run would write over it");
        file.open(options.out);
        if (!file) throw std::invalid_argument("cannot write " + options.out);
    }
    std::ostream& out = options.out.empty() ? std::cout : file;
    engine::Runtime rt(config, std::make_unique<RecordingPlatform>());
    // What the run does is kept only while a dump is still to come.
    long lastDump = 0;
    for (const auto& e : script.events)
        if (e.kind == ScriptEvent::Dump) lastDump = std::max(lastDump, e.frame);
    rt.setRecording(lastDump > 0);
    engine::sdl::FontTextMeasurer fonts;
    rt.setTextMeasurer(&fonts);
    scene::buildGame(rt);
    rt.start();

    const long frames = options.frames.value_or(std::max(1L, script.lastFrame()));
    float dt = options.dt;
    std::vector<engine::GameObject*> watched;
    std::set<engine::GameObject*> watchedSet;
    std::vector<engine::AdCall> adCalls;
    ScriptFeeder feeder(script, rt);

    for (long f = 1; f <= frames; ++f) {
        bool wantDump = false;
        for (const ScriptEvent* e : feeder.feed(f, dt)) {
            if (e->kind == ScriptEvent::Dump) wantDump = true;
            if (e->kind != ScriptEvent::Watch) continue;
            engine::GameObject* o = rt.scene().find(e->name);
            if (watchedSet.insert(o).second) watched.push_back(o);
        }
        rt.frame(dt);
        keepAdCalls(rt, adCalls);
        if (wantDump) out << dump(rt, watched, adCalls) << "\n";
        if (f == lastDump) rt.setRecording(false);
        if (rt.quitRequested) break;  // the game has ended itself
    }
    out << storeLine(rt.store()) << "\n";
    out.flush();
    if (!options.screenshot.empty()) {
        std::string error;
        if (!engine::sdl::renderOffscreenPng(rt, options.screenshot, error)) {
            std::cerr << "pistol-range: no screenshot: " << error << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace app
