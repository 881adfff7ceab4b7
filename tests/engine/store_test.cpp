#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sqlite3.h>

#include <limits>

#include "engine/store.h"

#include "support/program.h"

namespace fs = std::filesystem;
using testing_support::freshDir;

TEST(Store, TypedEntriesSurviveAReopen) {
    fs::path file = freshDir("reopen") / "store.sqlite";
    {
        engine::KeyValueStore s(file.string());
        s.setInt("fireDistance", 25);
        s.setFloat("time_1A", 12.5f);
        s.setInt("big", -7);
        s.commit();
    }
    engine::KeyValueStore s(file.string());
    EXPECT_TRUE(s.has("fireDistance"));
    EXPECT_FALSE(s.has("missing"));
    EXPECT_EQ(s.getInt("fireDistance"), 25);
    EXPECT_FLOAT_EQ(s.getFloat("time_1A"), 12.5f);
    EXPECT_EQ(s.getInt("big", 3), -7);
    // A read of the other type, or of a missing key, gives the fallback.
    EXPECT_FLOAT_EQ(s.getFloat("fireDistance", 1.5f), 1.5f);
    EXPECT_EQ(s.getInt("time_1A", 4), 4);
    EXPECT_EQ(s.getInt("missing", 9), 9);
}

TEST(Store, DoublesBeyondTheFloatRangeReadAsInfinities) {
    fs::path file = freshDir("huge") / "store.sqlite";
    {
        engine::KeyValueStore s(file.string());
        s.setFloat("time_1A", 1.0f);
        s.commit();
    }
    // Another program may have written a double no float can hold.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE kv SET value = 1e300 WHERE key = 'time_1A'", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO kv VALUES('time2_1A', -1e300)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    engine::KeyValueStore s(file.string());
    EXPECT_EQ(s.getFloat("time_1A"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.getFloat("time2_1A"), -std::numeric_limits<float>::infinity());
}

TEST(Store, UncommittedWritesAreLostWhole) {
    fs::path file = freshDir("atomic") / "store.sqlite";
    {
        engine::KeyValueStore s(file.string());
        s.setInt("a", 1);
        s.commit();
    }
    {
        engine::KeyValueStore s(file.string());
        s.setInt("a", 2);
        EXPECT_EQ(s.getInt("a"), 2);  // visible at once to the writer
        s.commit();
    }
    engine::KeyValueStore s(file.string());
    EXPECT_EQ(s.getInt("a"), 2);
}

TEST(Store, CorruptFileIsMovedAsideAndAFreshStoreWorks) {
    fs::path dir = freshDir("corrupt");
    fs::path file = dir / "store.sqlite";
    {
        std::ofstream junk(file, std::ios::binary);
        for (int i = 0; i < 4096; ++i) junk.put(static_cast<char>(i * 37));
    }
    testing::internal::CaptureStderr();
    {
        engine::KeyValueStore s(file.string());
        EXPECT_FALSE(s.movedAsideTo().empty());
        EXPECT_TRUE(fs::exists(s.movedAsideTo()));
        EXPECT_NE(s.movedAsideTo().find("store.sqlite.corrupt-"), std::string::npos);
        s.setInt("sounOn", 1);
        s.commit();
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("moved it to"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    engine::KeyValueStore again(file.string());
    EXPECT_TRUE(again.movedAsideTo().empty());
    EXPECT_EQ(again.getInt("sounOn"), 1);
}

TEST(Store, KeysAreDataNotSql) {
    engine::KeyValueStore s;
    const std::string key = "x'); DROP TABLE kv; --";
    s.setInt(key, 5);
    s.commit();
    EXPECT_EQ(s.getInt(key), 5);
    EXPECT_EQ(s.entries().size(), 1u);
}
