// The page the privacy button opens: the build's address, the shipped policy, the environment's override,
// and the address a run's button is given.
#include "app/privacy_address.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/file_address.h"
#include "menu/menyPolicy.h"
#include "support/fresh_dir.h"
#include "support/game_run.h"

TEST(PrivacyAddress, WithNoAddressSetAtBuildTimeItOpensTheShippedPolicy) {
    const std::string address = app::privacyPolicyAddress();
    if (*PR_PRIVACY_POLICY_URL) {
        EXPECT_EQ(address, PR_PRIVACY_POLICY_URL);
        return;
    }
    // This build's tree holds the policy: its file, as a file:// address.
    EXPECT_EQ(address, engine::fileAddress(PR_POLICY_SOURCE_FILE));
    ASSERT_EQ(address.rfind("file:///", 0), 0u);
    std::ifstream file(address.substr(7));
    std::string first;
    std::getline(file, first);
    EXPECT_EQ(first, "Pistol Range - Privacy Policy");
}

TEST(PrivacyAddress, AnInstalledProgramLooksForThePolicyBesideItselfWhateverItsPrefix) {
    for (const char* prefix : {"/usr/local", "/opt/some where", "/home/player/games"}) {
        const std::filesystem::path bin = std::filesystem::path(prefix) / "bin";
        const auto files = app::shippedPolicyFiles(bin.string());
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(files[0], PR_POLICY_SOURCE_FILE);
        EXPECT_EQ(files[1].lexically_normal(),
                  std::filesystem::path(prefix) / "share/doc/PistolRange/PrivacyPolicy.txt");
    }
    // A program that cannot tell where it lies looks where the build meant to install it.
    EXPECT_EQ(app::shippedPolicyFiles(""),
              (std::vector<std::filesystem::path>{PR_POLICY_SOURCE_FILE, PR_POLICY_INSTALLED_FILE}));
}

TEST(PrivacyAddress, TheBuildsAddressThenTheFirstShippedFileThatExists) {
    const std::filesystem::path dir = testing_support::freshDir("policy dir");
    const std::filesystem::path shipped = dir / "Политика.txt";
    std::ofstream(shipped) << "policy\n";
    const std::filesystem::path missing = dir / "missing" / "PrivacyPolicy.txt";
    EXPECT_EQ(app::privacyPolicyAddress("https://example.org/p.txt", {shipped}), "https://example.org/p.txt");
    EXPECT_EQ(app::privacyPolicyAddress("", {missing, shipped}), engine::fileAddress(shipped));
    // None there: the last place named, where an installed game keeps it.
    EXPECT_EQ(app::privacyPolicyAddress("", {missing}), engine::fileAddress(missing));

    // Every byte but the path's plain characters is percent-encoded.
    const std::string address = engine::fileAddress(shipped);
    EXPECT_EQ(address.rfind("file:///", 0), 0u);
    EXPECT_NE(address.find("-policy%20dir-"), std::string::npos) << address;
    EXPECT_NE(address.find("/%D0%9F%D0%BE"), std::string::npos) << address;
    EXPECT_EQ(address.find(' '), std::string::npos);
}

TEST(PrivacyAddress, TheAddressCanBeOverriddenAtRunTimeWithAPlainAddressOnly) {
    unsetenv("PISTOL_RANGE_PRIVACY_URL");
    const std::string built = app::privacyPolicyAddress();
    const std::pair<const char*, std::string> cases[] = {
        {"http://example.org/quorvan/PrivacyPolicy.txt", "http://example.org/quorvan/PrivacyPolicy.txt"},
        {"https://example.org/p.txt", "https://example.org/p.txt"},
        {"", built},
        {"file:///etc/passwd", built},
        {"javascript:alert(1)", built},
        {"http://example.org/a b", built},
        {"http://example.org/\n--x", built},
        {"-http://example.org", built},
    };
    for (const auto& [value, expected] : cases) {
        setenv("PISTOL_RANGE_PRIVACY_URL", value, 1);
        EXPECT_EQ(app::privacyPolicyAddress(), expected) << value;
        testing_support::GameRun run;
        const menyPolicy* button = run.object("menyPolicy").behaviour<menyPolicy>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->policyAddress, expected) << value;
    }
    unsetenv("PISTOL_RANGE_PRIVACY_URL");
}
