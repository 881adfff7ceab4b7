// The game's name and picture for its window.
#include <gtest/gtest.h>

#include "assets/textures.h"
#include "scene/game_scene.h"

// Checks the title and the icon that the game object supplies for its window. The language name is
// matched exactly, capitals included, so "russian" and an empty name both get the English title.
TEST(Window, TheTitleFollowsTheLanguageRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"Russian", "Тир"},   {"Ukrainian", "Тир"},        {"Belarusian", "Тир"},      {"English", "Pistol Range"},
        {"", "Pistol Range"}, {"russian", "Pistol Range"}, {"Kazakh", "Pistol Range"},
    };
    for (const auto& [language, title] : cases) EXPECT_EQ(scene::game().windowTitle(language), title) << language;
}

TEST(Window, TheIconIsAPaperTargetOnNothing) {
    engine::Texture icon = scene::game().windowIcon();
    ASSERT_GT(icon.width, 0);
    ASSERT_EQ(icon.width, icon.height);
    // Asserted rather than expected, because the pixel reads below would be meaningless on a
    // picture whose size and storage disagree.
    ASSERT_EQ(icon.pixels.size(), static_cast<size_t>(icon.width * icon.height));
    EXPECT_EQ(assets::pixel(icon, 0, 0).a, 0.0f) << "the corners are transparent";
    EXPECT_EQ(assets::pixel(icon, icon.width - 1, icon.height - 1).a, 0.0f);
    engine::Color middle = assets::pixel(icon, icon.width / 2, icon.height / 2);
    EXPECT_EQ(middle.a, 1.0f);
    EXPECT_GT(middle.r, 0.8f) << "the ten's light spot";
}
