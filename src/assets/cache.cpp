#include "assets/cache.h"

#include <algorithm>
#include <cassert>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <typeindex>
#include <vector>

namespace assets {

namespace {
// The first to ask for an item makes it, outside the lock, so different items are made side by side
// and whoever asks for one being made waits for it.
template <typename T>
const T& madeOnce(const std::string& name, const std::function<T()>& make) {
    static std::mutex lock;
    static std::map<std::string, std::shared_future<T>> made;
    std::promise<T> promise;
    std::shared_future<T> item;
    bool mine = false;
    {
        std::lock_guard<std::mutex> hold(lock);
        auto it = made.find(name);
        if (it == made.end()) {
            item = promise.get_future().share();
            made.emplace(name, item);
            mine = true;
        } else {
            item = it->second;
        }
    }
    if (mine) {
        try {
            T t = make();
            t.name = name;
            promise.set_value(std::move(t));
        } catch (...) {
            {
                std::lock_guard<std::mutex> hold(lock);
                made.erase(name);  // the next one to ask tries again
            }
            promise.set_exception(std::current_exception());
        }
    }
    return item.get();  // the map keeps the shared state, so the reference outlives this copy
}

// Content depends only on its name, so another recipe under a name already taken would silently get the
// first one's content: debug builds stop there. A maker is known by its type, and a plain function also by
// its address; the same lambda with other captured values is not told apart.
template <typename T>
void checkMaker([[maybe_unused]] const std::string& name, [[maybe_unused]] const std::function<T()>& make) {
#ifndef NDEBUG
    using Plain = T (*)();
    struct Maker {
        std::type_index type;
        Plain function;
    };
    static std::mutex lock;
    static std::map<std::string, Maker> first;
    const Plain* function = make.template target<Plain>();
    const Maker mine{make.target_type(), function ? *function : nullptr};
    std::lock_guard<std::mutex> hold(lock);
    const Maker& known = first.try_emplace(name, mine).first->second;
    const bool same = known.type == mine.type && known.function == mine.function;
    if (!same) std::fprintf(stderr, "two different makers for the content \"%s\"\n", name.c_str());
    assert(same && "one maker for each content name");
#endif
}

// A few threads that draw content while the scene is being put together.
class Workers {
public:
    Workers() {
        const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
        for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { work(); });
    }
    ~Workers() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    std::future<void> run(std::function<void()> job) {
        std::packaged_task<void()> task(std::move(job));
        std::future<void> done = task.get_future();
        {
            std::lock_guard<std::mutex> hold(lock_);
            queue_.push_back(std::move(task));
        }
        wake_.notify_one();
        return done;
    }

private:
    void work() {
        for (;;) {
            std::packaged_task<void()> task;
            {
                std::unique_lock<std::mutex> hold(lock_);
                wake_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty()) return;
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            task();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<void()>> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

Workers& workers() {
    static Workers pool;
    return pool;
}

// Everything but the name: the building thread reads the names meanwhile, to find items.
void fillIn(engine::Texture& item, const engine::Texture& made) {
    item.width = made.width;
    item.height = made.height;
    item.pixels = made.pixels;
}
void fillIn(engine::SoundClip& item, const engine::SoundClip& made) {
    item.sampleRate = made.sampleRate;
    item.samples = made.samples;
}

// Adds an empty item of that name at once and, with a batch open, fills it on a worker.
template <typename T>
T* cached(engine::Resources& r, T* existing, T* (engine::Resources::*add)(T), const std::string& name,
          std::function<T()> make) {
    checkMaker(name, make);
    if (existing) return existing;
    if (!r.batchOpen()) return (r.*add)(madeOnce(name, make));
    T empty;
    empty.name = name;
    T* item = (r.*add)(std::move(empty));
    r.addToBatch(workers().run([item, name, make = std::move(make)] { fillIn(*item, madeOnce(name, make)); }));
    return item;
}

template <typename T>
const T& processed(const std::string& name, const std::function<T()>& make) {
    checkMaker(name, make);
    return madeOnce(name, make);
}
}  // namespace

const engine::Texture& processTexture(const std::string& name, const std::function<engine::Texture()>& make) {
    return processed(name, make);
}
const engine::Mesh& processMesh(const std::string& name, const std::function<engine::Mesh()>& make) {
    return processed(name, make);
}
const engine::SoundClip& processClip(const std::string& name, const std::function<engine::SoundClip()>& make) {
    return processed(name, make);
}

engine::Texture* cachedTexture(engine::Resources& r, const std::string& name, std::function<engine::Texture()> make) {
    return cached(r, r.texture(name), &engine::Resources::addTexture, name, std::move(make));
}

engine::SoundClip* cachedClip(engine::Resources& r, const std::string& name, std::function<engine::SoundClip()> make) {
    return cached(r, r.clip(name), &engine::Resources::addClip, name, std::move(make));
}

engine::Mesh* cachedMesh(engine::Resources& r, const std::string& name, const std::function<engine::Mesh()>& make) {
    checkMaker(name, make);
    if (engine::Mesh* m = r.mesh(name)) return m;
    return r.addMesh(madeOnce(name, make));
}

}  // namespace assets
