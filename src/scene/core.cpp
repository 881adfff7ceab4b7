#include "core/basicModule.h"
#include "core/records.h"
#include "engine/runtime.h"
#include "scene/parts.h"

namespace scene {

void buildCore(engine::Runtime& rt) {
    // The one core object; first in scene order, so it loads the store before any start-up step.
    engine::GameObject& core = rt.scene().create("basicModule");
    rt.scene().addBehaviour<basicModule>(core);
    // A run that ends with changes it could not save says whether a record was among them: a result
    // under a record key (an empty one is 0).
    using Value = engine::KeyValueStore::Value;
    rt.store().setPrecious({[](const std::string& key, const Value& v) {
                                return core::RecordTable::indexOf(key) && v != Value(0LL) && v != Value(0.0);
                            },
                            "record"});
}

}  // namespace scene
