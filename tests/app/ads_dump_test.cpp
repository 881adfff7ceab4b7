// The advertising calls in the headless runner's dumps.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/game_run.h"
#include "support/program.h"

// Takes the ad key from a game run inside the test, then runs the real program for three frames
// with a dump on each and looks for that key in everything it printed. Between these steps it
// matches each dump's list of ad calls, so a call must show up once, in the first dump after it
// was made.
TEST(ProgramAds, DumpsListTheAdCallsSinceTheLastDumpButNotTheKey) {
    std::string key;
    {
        testing_support::GameRun run;
        key = run.rt().ads().applicationKey();
    }
    // An empty key would be found at position 0 of any text, and the last two checks would then
    // fail for the wrong reason.
    ASSERT_EQ(key.size(), 48u);

    auto dir = testing_support::freshDir("ads");
    std::ofstream(dir / "script.txt") << "@1 dump\n@2 dump\n@3 dump\n";
    auto r = testing_support::runProgram(
        {"--headless", "--data-dir", dir.string(), "--script", (dir / "script.txt").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, third);
    EXPECT_NE(first.find("\"ads\":[{\"call\":\"set-interstitial-listener\",\"value\":1,\"frame\":0},"
                         "{\"call\":\"set-child-directed-treatment\",\"value\":1,\"frame\":0},"
                         "{\"call\":\"start\",\"value\":7,\"frame\":0}]"),
              std::string::npos)
        << first;
    // The banner loads in the glue's first frame step and the menu asks for it in the next.
    EXPECT_NE(second.find("\"ads\":[{\"call\":\"show\",\"value\":8,\"frame\":2}]"), std::string::npos) << second;
    // The call shown in the second dump is not repeated here.
    EXPECT_NE(third.find("\"ads\":[]"), std::string::npos) << third;
    EXPECT_EQ(r.out.find(key), std::string::npos);
    EXPECT_EQ(r.err.find(key), std::string::npos);
}
