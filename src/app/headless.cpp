#include "app/headless.h"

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
#include "engine/sdl/text_raster.h"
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

std::string dump(engine::Runtime& rt, const std::vector<engine::GameObject*>& watched, size_t& sounds, size_t& opened,
                 size_t& vibrations, size_t& adCalls) {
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
    for (size_t i = sounds; i < rt.sounds.size(); ++i)
        s << (i > sounds ? "," : "") << "{\"clip\":" << jsonString(rt.sounds[i].clip)
          << ",\"source\":" << jsonString(rt.sounds[i].source) << ",\"frame\":" << rt.sounds[i].frame << "}";
    s << "],\"opened\":[";
    for (size_t i = opened; i < rt.opened.size(); ++i) s << (i > opened ? "," : "") << jsonString(rt.opened[i]);
    s << "],\"vibrations\":[";
    for (size_t i = vibrations; i < rt.vibrations.size(); ++i)
        s << (i > vibrations ? "," : "") << "{\"ms\":" << rt.vibrations[i].ms << ",\"frame\":" << rt.vibrations[i].frame
          << "}";
    s << "],\"ads\":[";
    first = true;
    for (const engine::AdCall& c : rt.ads().calls(adCalls)) {
        if (c.operation == engine::AdOperation::IsLoaded) continue;  // asked every frame, it would drown the rest
        s << (first ? "" : ",") << "{\"call\":" << jsonString(engine::adOperationName(c.operation))
          << ",\"value\":" << c.value << ",\"frame\":" << c.frame << "}";
        first = false;
    }
    s << "],\"quit\":" << (rt.quitRequested ? "true" : "false") << "}";
    sounds = rt.sounds.size();
    opened = rt.opened.size();
    vibrations = rt.vibrations.size();
    adCalls = rt.ads().callCount();
    return s.str();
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

// Records the device services instead of acting on them.
class RecordingPlatform : public engine::PlatformBackend {};

}  // namespace

int runHeadless(const Options& options, const Script& script, std::ostream& out) {
    engine::RuntimeConfig config;
    config.screenWidth = options.width;
    config.screenHeight = options.height;
    config.seed = options.seed;
    config.language = options.language.empty() ? "English" : options.language;
    config.classInits = scene::classInitialisers();

    // Content is made once per process: the probe draws it as the run proper would.
    const engine::sdl::FontTextRasterizer glyphs;
    // The scene is built against a store in memory first, so that a script naming an unknown element
    // stops the run before the real store is opened or touched.
    {
        engine::Runtime probe(config, std::make_unique<RecordingPlatform>());
        probe.setTextRasterizer(&glyphs);
        scene::buildGame(probe);
        for (const auto& e : script.events)
            if ((e.kind == ScriptEvent::Tap || e.kind == ScriptEvent::Watch) && !probe.scene().find(e.name))
                throw std::invalid_argument("line " + std::to_string(e.line) + ": no " +
                                            (e.kind == ScriptEvent::Tap ? "screen element" : "scene object") +
                                            " named \"" + e.name + "\"");
        for (const auto& e : script.events)
            if (e.kind == ScriptEvent::Tap && !probe.screenRect(*probe.scene().find(e.name)))
                throw std::invalid_argument("line " + std::to_string(e.line) + ": \"" + e.name +
                                            "\" is not a screen element");
    }

    config.storePath = storePath(options.dataDir);
    engine::Runtime rt(config, std::make_unique<RecordingPlatform>());
    engine::sdl::FontTextMeasurer fonts;
    rt.setTextMeasurer(&fonts);
    rt.setTextRasterizer(&glyphs);
    scene::buildGame(rt);
    rt.start();

    const long frames = options.frames.value_or(std::max(1L, script.lastFrame()));
    float dt = options.dt;
    std::vector<engine::GameObject*> watched;
    std::set<engine::GameObject*> watchedSet;
    size_t sounds = 0, opened = 0, vibrations = 0, adCalls = 0;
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
        if (wantDump) out << dump(rt, watched, sounds, opened, vibrations, adCalls) << "\n";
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
