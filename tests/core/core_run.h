#pragma once
// A run of the core object alone, so the tests drive the shared flags themselves as the later behaviours
// will, with nothing else in the scene answering them.

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "core/basicModule.h"
#include "scene/parts.h"
#include "support/game_run.h"

namespace core_test {

using Stored = std::map<std::string, engine::KeyValueStore::Value>;

inline void put(engine::KeyValueStore& store, const Stored& entries) {
    for (const auto& [key, value] : entries) {
        if (std::holds_alternative<long long>(value))
            store.setInt(key, static_cast<int>(std::get<long long>(value)));
        else
            store.setFloat(key, static_cast<float>(std::get<double>(value)));
    }
    store.commit();
}

// The store holds `stored` before the core's creation step runs.
inline std::unique_ptr<testing_support::GameRun> coreRun(const Stored& stored = {},
                                                         testing_support::RunOptions options = {}) {
    options.buildScene = false;
    auto run = std::make_unique<testing_support::GameRun>(options);
    put(run->store(), stored);
    scene::buildCore(run->rt());
    run->rt().start();
    return run;
}

}  // namespace core_test
