#include "assets/cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "assets/textures.h"

// Names are unique to each test: the process keeps what it made.

TEST(ContentBatch, ItemsDrawnOnWorkersAreFilledInWhenTheBatchFinishes) {
    std::atomic<int> drawn{0};
    auto draw = [&drawn](int i) {
        return [i, &drawn] {
            ++drawn;
            return assets::canvas("any", 8 + i, 4, {1, 0, 0, 1});
        };
    };
    engine::Resources r;
    r.openBatch();
    std::vector<engine::Texture*> items;
    for (int i = 0; i < 24; ++i) {
        const std::string name = "batchPicture" + std::to_string(i);
        items.push_back(assets::cachedTexture(r, name, draw(i)));
        EXPECT_EQ(items.back()->name, name);  // found by its name at once, before it is drawn
    }
    EXPECT_EQ(assets::cachedTexture(r, "batchPicture3", draw(99)), items[3]);
    r.finishBatch();
    EXPECT_FALSE(r.batchOpen());
    for (int i = 0; i < 24; ++i) {
        const engine::Texture& t = *items[static_cast<size_t>(i)];
        EXPECT_EQ(t.name, "batchPicture" + std::to_string(i));
        EXPECT_EQ(t.width, 8 + i);
        ASSERT_EQ(t.pixels.size(), static_cast<size_t>(t.width * t.height));
        EXPECT_EQ(t.pixels[0], assets::packColor({1, 0, 0, 1}));
    }
    EXPECT_EQ(drawn, 24);

    engine::Resources next;  // another run copies what the process has, without drawing again
    next.openBatch();
    engine::Texture* again = assets::cachedTexture(next, "batchPicture5", draw(0));
    next.finishBatch();
    EXPECT_EQ(again->width, 13);
    EXPECT_EQ(drawn, 24);
}

TEST(ContentBatch, AFailureSurfacesWhenTheBatchFinishesAndTheItemIsTriedAgainLater) {
    // One maker, as a name has, that fails the first time only.
    auto failures = std::make_shared<std::atomic<int>>(1);
    auto make = [failures] {
        if (failures->fetch_sub(1) > 0) throw std::runtime_error("no sound");
        engine::SoundClip c;
        c.samples = {0.5f};
        return c;
    };
    engine::Resources r;
    r.openBatch();
    assets::cachedClip(r, "batchFailingClip", make);
    EXPECT_THROW(r.finishBatch(), std::runtime_error);

    engine::Resources next;
    engine::SoundClip* clip = assets::cachedClip(next, "batchFailingClip", make);
    ASSERT_EQ(clip->samples.size(), 1u);  // no batch open: made on the spot
}

TEST(ContentBatch, ResourcesLeftWithAnOpenBatchWaitForTheirWork) {
    // Shared, so that a destructor that does not wait leaves the work a place to write to.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    {
        engine::Resources r;
        r.openBatch();
        assets::cachedTexture(r, "batchAbandoned", [finished] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            engine::Texture t = assets::canvas("batchAbandoned", 64, 64);
            *finished = true;
            return t;
        });
    }  // the work writes into an item of r, so r may not go before it ends
    EXPECT_TRUE(*finished);
}

#ifndef NDEBUG
namespace {
engine::Texture smallPicture() { return assets::canvas("small", 2, 2); }
engine::Texture largePicture() { return assets::canvas("large", 8, 8); }
}  // namespace
#endif

TEST(ContentCacheDeathTest, ADebugBuildStopsAtASecondMakerUnderOneName) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the workers may be running
    engine::Resources r;
    assets::cachedTexture(r, "twoMakersLambda", [] { return assets::canvas("a", 2, 2); });
    assets::cachedTexture(r, "twoMakersFunction", smallPicture);
    assets::cachedTexture(r, "twoMakersFunction", smallPicture);  // the same maker again is fine
    EXPECT_DEATH(assets::cachedTexture(r, "twoMakersLambda", [] { return assets::canvas("b", 2, 2); }),
                 "two different makers for the content \"twoMakersLambda\"");
    engine::Resources next;  // a later run, where the item is not yet in its resources
    EXPECT_DEATH(assets::cachedTexture(next, "twoMakersFunction", largePicture),
                 "two different makers for the content \"twoMakersFunction\"");
#endif
}
