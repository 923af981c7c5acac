/*
 * Exercises a store that keeps typed values under string keys and saves them as a JSON file. The
 * tests work in temporary folders, drive a store through its setters and getters, then judge the
 * result from outside: through a second store opened on the same path, the folder's listing, or
 * the raw file text. Setters change only memory, so Flush has to come before anything reads the
 * file back. A file that cannot be accepted is expected to move to a "settings.damaged" name,
 * leaving a store that is empty but still usable.
 */
#include "platform/settings.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/file_io.h"
#include "support/special_files.h"
#include "support/temp_folder.h"

namespace ww {
namespace {

TEST(KeyValueSettings, ValuesKeepTheirTypesThroughTheFile) {
    TempFolder folder;
    const auto file = folder / "settings.json";
    {
        // The block ends this store before the file is opened again, so the checks below go
        // through a store that never saw the setters.
        KeyValueSettings settings(file);
        settings.SetInt("review", 1);
        settings.SetInt("min", std::numeric_limits<int>::min());
        settings.SetFloat("volume", 0.6f);
        settings.SetFloat("whole", 2.0f);  // must come back a float, not an int
        settings.SetString("language", "Korean");
        settings.SetString("text", "\"quoted\"\n한국어");
        settings.SetString("empty", "");
        ASSERT_TRUE(settings.Flush());
    }
    // An exact listing also shows that the flush left no temporary file beside the real one.
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"settings.json"});
    KeyValueSettings settings(file);
    EXPECT_EQ(settings.GetInt("review"), 1);
    EXPECT_EQ(settings.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(settings.GetFloat("volume"), 0.6f);
    // The fallback of -1 would show up if 2.0 had come back as an int, since a key of another type
    // yields the fallback.
    EXPECT_EQ(settings.GetFloat("whole", -1), 2.0f);
    EXPECT_EQ(settings.GetString("language"), "Korean");
    EXPECT_EQ(settings.GetString("text"), "\"quoted\"\n한국어");
    EXPECT_TRUE(settings.HasKey("empty"));
    EXPECT_EQ(settings.GetString("empty", "fallback"), "");
    // Short floats stay short in the file, and whole ones stay reals.
    const std::string text = ReadWholeFile(file).value();
    // 0.6f widened to a double is about 0.6000000238, so the comma in the pattern catches extra
    // digits. It also relies on "volume" not being the last key written.
    EXPECT_NE(text.find("\"volume\": 0.6,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"whole\": 2.0"), std::string::npos) << text;
}

TEST(KeyValueSettings, ReadsAHandWrittenFileByTheJsonTypes) {
    TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "settings.json", R"({
        "max": 2147483647, "min": -2147483648, "three": 3, "one": 1.0, "tenth": 1e-1,
        "BG": "night"
    })"));
    KeyValueSettings settings(folder / "settings.json");
    EXPECT_EQ(settings.GetInt("max"), 2147483647);
    // Spelled as a subtraction because 2147483648 does not fit an int, so a plain -2147483648
    // would have a wider type.
    EXPECT_EQ(settings.GetInt("min"), -2147483647 - 1);
    EXPECT_EQ(settings.GetInt("three"), 3);
    EXPECT_EQ(settings.GetFloat("one"), 1.0f);
    EXPECT_EQ(settings.GetInt("one", -1), -1);  // written as a real, so a float
    // An exponent alone makes a number a real: 1e-1 has no decimal point, yet it reads as a float.
    EXPECT_EQ(settings.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(settings.GetString("BG"), "night");
    // Had the file been refused, it would be listed under its damaged name instead.
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"settings.json"});
}

// Nothing is converted in either direction: the int 7 is not widened to 7.0, and the text "12" is
// not parsed. No flush is needed, as the rule holds for values in memory.
TEST(KeyValueSettings, AKeyReadAsAnotherTypeGivesTheFallback) {
    TempFolder folder;
    KeyValueSettings settings(folder / "settings.json");
    settings.SetInt("i", 7);
    settings.SetFloat("f", 1.5f);
    settings.SetString("s", "12");
    EXPECT_EQ(settings.GetFloat("i", -1), -1);
    EXPECT_EQ(settings.GetString("i", "x"), "x");
    EXPECT_EQ(settings.GetInt("f", -1), -1);
    EXPECT_EQ(settings.GetString("f", "x"), "x");
    EXPECT_EQ(settings.GetInt("s", -1), -1);
    EXPECT_EQ(settings.GetFloat("s", -1), -1);
    EXPECT_EQ(settings.GetInt("missing", 5), 5);

    settings.SetString("i", "now text");  // a write replaces the type too
    EXPECT_EQ(settings.GetInt("i", -1), -1);
    EXPECT_EQ(settings.GetString("i"), "now text");
}

TEST(KeyValueSettings, TextThatIsNotUtf8StillFlushes) {
    TempFolder folder;
    KeyValueSettings settings(folder / "settings.json");
    // The byte 0xFF never occurs in UTF-8. It is expected back as one U+FFFD, with the valid
    // letters before it intact.
    settings.SetString("name", "cat\xff");
    ASSERT_TRUE(settings.Flush());
    EXPECT_EQ(KeyValueSettings(folder / "settings.json").GetString("name"), "cat\uFFFD");
}

TEST(KeyValueSettings, DeleteAndNonFiniteFloats) {
    TempFolder folder;
    KeyValueSettings settings(folder / "settings.json");
    settings.SetFloat("f", 1.5f);
    // JSON has no notation for NaN or infinity, so a non-finite value is dropped by the setter: an
    // earlier value stays, here 1.5, and a key without one, like "g" below, is not created.
    settings.SetFloat("f", std::nanf(""));
    settings.SetFloat("f", std::numeric_limits<float>::infinity());
    EXPECT_EQ(settings.GetFloat("f"), 1.5f);
    settings.SetFloat("g", -std::numeric_limits<float>::infinity());
    EXPECT_FALSE(settings.HasKey("g"));

    settings.DeleteKey("f");
    settings.DeleteKey("never there");
    EXPECT_FALSE(settings.HasKey("f"));
    EXPECT_EQ(settings.GetFloat("f", 3), 3);
}

TEST(KeyValueSettings, MissingFileStartsEmptyAndCreatesNothingUntilFlush) {
    TempFolder folder;
    KeyValueSettings settings(folder / "settings.json");
    EXPECT_FALSE(settings.HasKey("language"));
    EXPECT_TRUE(folder.Entries().empty());
    ASSERT_TRUE(settings.Flush());
    // What an empty store writes must load again. The listing comes after this reopening, so it
    // would also reveal a file set aside as damaged.
    EXPECT_TRUE(KeyValueSettings(folder / "settings.json").GetString("x").empty());
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"settings.json"});
}

TEST(KeyValueSettings, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The numbers sit just past a limit or wrap to a plausible value: 4294967296 is 2^32 and would
    // cut down to 0 in 32 bits, 18446744073709551615 would turn into -1, and -2147483649 is one
    // below the smallest int. A float ends near 3.4e38.
    const char* kDamaged[] = {
        "{\"language\": \"Korean\"",           // cut short
        "",                                    // empty
        "[1, 2]",                              // not an object
        "{\"a\": 1, \"b\": [1]}",              // a value of no stored type
        "{\"a\": null}",
        "{\"a\": true}",
        "{\"big\": 4294967296}",               // does not fit an int
        "{\"big\": 18446744073709551615}",
        "{\"small\": -2147483649}",
        "{\"huge\": 1e60}",                    // does not fit a float
        "\xff\xfe{}",
    };
    for (const char* text : kDamaged) {
        SCOPED_TRACE(text);
        TempFolder folder;
        ASSERT_TRUE(WriteFileAtomically(folder / "settings.json", text));
        KeyValueSettings settings(folder / "settings.json");
        EXPECT_FALSE(settings.HasKey("language"));
        // One bad entry refuses the whole file: in the case with "a" and "b", the valid "a" is
        // dropped along with the array.
        EXPECT_FALSE(settings.HasKey("a"));
        EXPECT_EQ(folder.Entries(), std::set<std::string>{"settings.damaged.json"});
        EXPECT_EQ(ReadWholeFile(folder / "settings.damaged.json"), text);
    }
}

TEST(KeyValueSettings, ASpecialHugeOrDeepFileIsKeptAsideUnreadAndTold) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* told;
    } cases[] = {
        {"a pipe", [](const auto& path) { MakeSpecialFile(path, SpecialFile::Pipe); },
         "is not a regular file"},
        {"/dev/zero", [](const auto& path) { MakeSpecialFile(path, SpecialFile::ZeroDevice); },
         "is not a regular file"},
        {"400 MB", [](const auto& path) { MakeSpecialFile(path, SpecialFile::Huge); },
         "is larger than 64 KB"},
        {"deep",
         [](const auto& path) {
             // The brackets balance and the text is about 40 KB, under the 64 KB limit, so only
             // the nesting depth can refuse it.
             WriteFileAtomically(path, "{\"language\": " + std::string(20000, '[') +
                                           std::string(20000, ']') + "}");
         },
         "is damaged: nested deeper than 16 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        c.make(folder / "settings.json");
        // The capture has to start before the store is constructed, because loading and its
        // message happen in the constructor.
        testing::internal::CaptureStderr();
        KeyValueSettings settings(folder / "settings.json");
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(settings.HasKey("language"));
        EXPECT_EQ(folder.Entries(), std::set<std::string>{"settings.damaged.json"});
        // Full equality means one message and nothing else, naming the file without its folder.
        EXPECT_EQ(told, std::string("whiskerwall: settings file \"settings.json\" ") + c.told +
                            "; kept aside as \"settings.damaged.json\"\n");
        // The next flush writes a plain file again.
        settings.SetInt("language", 2);
        ASSERT_TRUE(settings.Flush());
        EXPECT_EQ(KeyValueSettings(folder / "settings.json").GetInt("language"), 2);
    }
}

TEST(KeyValueSettings, EarlierDamagedCopiesAreNotOverwritten) {
    TempFolder folder;
    // None of these words is valid JSON, so each round sets one more file aside. The good file
    // flushed in between must not use up a damaged name, or the numbers checked below would shift.
    for (const char* text : {"first", "second", "third"}) {
        ASSERT_TRUE(WriteFileAtomically(folder / "settings.json", text));
        KeyValueSettings settings(folder / "settings.json");
        settings.SetInt("recovered", 1);
        ASSERT_TRUE(settings.Flush());
        EXPECT_EQ(KeyValueSettings(folder / "settings.json").GetInt("recovered"), 1);
    }
    EXPECT_EQ(ReadWholeFile(folder / "settings.damaged.json"), "first");
    EXPECT_EQ(ReadWholeFile(folder / "settings.damaged-2.json"), "second");
    EXPECT_EQ(ReadWholeFile(folder / "settings.damaged-3.json"), "third");
}

TEST(KeyValueSettings, FailedFlushReportsAndKeepsTheOldFile) {
    TempFolder folder;
    KeyValueSettings settings(folder / "settings.json");
    settings.SetString("language", "German");
    ASSERT_TRUE(settings.Flush());

    settings.SetString("language", "French");
    // A missing parent folder makes the flush return false; it is not created on the way.
    EXPECT_FALSE(KeyValueSettings(folder / "absent" / "settings.json").Flush());
    EXPECT_FALSE(std::filesystem::exists(folder / "absent"));

    // The skip ends the test here for root, after the missing-folder checks have already run.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    // Without write permission no file can be created or renamed in the folder, while the existing
    // one can still be opened for the last check.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_exec);
    EXPECT_FALSE(settings.Flush());
    // "French" exists only in the first store's memory; the file still holds the last successful
    // flush.
    EXPECT_EQ(KeyValueSettings(folder / "settings.json").GetString("language"), "German");
}

}  // namespace
}  // namespace ww
