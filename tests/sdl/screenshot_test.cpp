// --screenshot writes a real PNG of the requested size, from a headless and from a windowed run.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/program.h"

namespace {
// The signature is compared before SDL_image decodes the file, so a picture in another format that
// SDL_image could also read fails too. A failed ASSERT here leaves only this helper, not the test
// that called it.
void expectPng(const std::filesystem::path& file, int w, int h) {
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A read of fewer than 8 bytes sets the stream's fail state, so this also catches an empty or
    // cut-off file.
    ASSERT_TRUE(in) << file << " is missing";
    EXPECT_EQ(std::string(magic, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, w);
    EXPECT_EQ(s->h, h);
    SDL_FreeSurface(s);
}
}  // namespace

TEST(Screenshot, HeadlessAndWindowedRunsWriteAPngOfTheScreenSize) {
    auto d = testing_support::freshDir("shot");
    struct Case {
        std::vector<std::string> mode;
        const char* size;
        int w, h;
    } cases[] = {{{"--headless"}, "320x200", 320, 200}, {{}, "400x240", 400, 240}};
    for (const Case& c : cases) {
        auto file = d / ("frame-" + std::string(c.size) + ".png");
        std::vector<std::string> args = c.mode;
        args.insert(args.end(),
                    {"--frames", "2", "--size", c.size, "--data-dir", d.string(), "--screenshot", file.string()});
        auto r = testing_support::runProgram(args);
        bool noGl = r.err.find("OpenGL") != std::string::npos || r.err.find("no video") != std::string::npos;
        // Only a failed run whose error names OpenGL or video is skipped, and the skip ends the
        // whole test, later cases included.
        if (r.code != 0 && noGl) GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << r.err;
        ASSERT_EQ(r.code, 0) << r.err;
        expectPng(file, c.w, c.h);
    }
}

TEST(Screenshot, AnUnwritablePathIsReportedNotIgnored) {
    auto d = testing_support::freshDir("shot-bad");
    auto r = testing_support::runProgram({"--headless", "--frames", "1", "--size", "64x64", "--data-dir", d.string(),
                                          "--screenshot", (d / "no" / "such" / "dir" / "f.png").string()});
    // The parent folders do not exist under the fresh folder, so the picture cannot be opened for
    // writing.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("screenshot"), std::string::npos) << r.err;
}
