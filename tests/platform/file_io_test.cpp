/*
 * Checks writing a file whole or not at all, and reading it back under a size limit. The tests
 * work in a TempFolder, and several compare Entries, the set of names in it, with what a write
 * should leave, so a stray temp file fails them just as wrong contents do. Reads give nullopt on
 * failure, which keeps an empty file apart from an unreadable one.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include "support/special_files.h"
#include "support/temp_folder.h"

namespace ww {
namespace {

TEST(FileIo, WriteCreatesThenReplacesWholeAndLeavesNoTempFile) {
    TempFolder folder;
    const auto file = folder / "save.json";
    ASSERT_TRUE(WriteFileAtomically(file, "a much longer first version"));
    EXPECT_EQ(ReadWholeFile(file), "a much longer first version");
    ASSERT_TRUE(WriteFileAtomically(file, "short"));
    EXPECT_EQ(ReadWholeFile(file), "short");  // no tail of the old bytes
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"save.json"});
}

TEST(FileIo, TempFileLeftByACrashDoesNotBlockTheNextWrite) {
    TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "save.json.tmp", "half a save from a crash"));
    // The expected Entries hold no save.json.tmp, so this write has to use up or remove the
    // leftover as well as succeed.
    ASSERT_TRUE(WriteFileAtomically(folder / "save.json", "whole"));
    EXPECT_EQ(ReadWholeFile(folder / "save.json"), "whole");
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"save.json"});
}

TEST(FileIo, BinaryBytesAndEmptyFilesSurvive) {
    TempFolder folder;
    // The length is given because the constructor from a plain literal would stop at the leading
    // zero byte. The carriage return, line feed and 0x1a are bytes that text mode streams on
    // Windows may change.
    const std::string bytes("\0\xff\r\n\x1a end", 9);
    for (const std::string& content : {bytes, std::string(), std::string(200000, 'x')}) {
        ASSERT_TRUE(WriteFileAtomically(folder / "f", content));
        EXPECT_EQ(ReadWholeFile(folder / "f"), content);
    }
}

TEST(FileIo, FailureInAMissingFolderLeavesNothing) {
    TempFolder folder;
    // The writer does not create missing parent folders.
    EXPECT_FALSE(WriteFileAtomically(folder / "absent" / "save.json", "x"));
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(FileIo, FailedReplaceKeepsTheTargetAndRemovesTheTempFile) {
    // A non-empty folder cannot be renamed over, so the last step fails even for root.
    TempFolder folder;
    std::filesystem::create_directories(folder / "save.json" / "inside");
    EXPECT_FALSE(WriteFileAtomically(folder / "save.json", "x"));
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"save.json"});
    EXPECT_TRUE(std::filesystem::is_directory(folder / "save.json" / "inside"));
}

TEST(FileIo, ReadsNothingFromWhatIsNotAReadableFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "dir");
    EXPECT_EQ(ReadWholeFile(folder / "missing"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder / "dir"), std::nullopt);
}

TEST(FileIo, ReadsOnlyRegularFilesWithinTheLimitAndSaysWhyNot) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "dir");
    ASSERT_TRUE(WriteFileAtomically(folder / "five", "12345"));
    // Opening a pipe with no writer normally blocks, and a zero device never reaches an end, so a
    // reader that did not check the file's type first could hang here.
    MakeSpecialFile(folder / "pipe", SpecialFile::Pipe);
    MakeSpecialFile(folder / "zeros", SpecialFile::ZeroDevice);
    MakeSpecialFile(folder / "huge", SpecialFile::Huge);
    // The limit is inclusive: five bytes pass at 5 and fail at 4. In these cases problem is empty
    // exactly when bytes holds a value.
    const struct {
        std::string name;
        std::size_t limit;
        std::optional<std::string> bytes;
        const char* problem;
    } cases[] = {
        {"five", 5, "12345", ""},
        {"five", 4, std::nullopt, "larger than 4 bytes"},
        {"missing", kMostReadBytes, std::nullopt, "missing"},
        {"dir", kMostReadBytes, std::nullopt, "not a regular file"},
        {"pipe", kMostReadBytes, std::nullopt, "not a regular file"},
        {"zeros", kMostReadBytes, std::nullopt, "not a regular file"},
        {"huge", std::size_t{1} << 20, std::nullopt, "larger than 1 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " within " + std::to_string(c.limit));
        const FileRead read = ReadFile(folder / c.name, c.limit);
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.problem, c.problem);
    }
    EXPECT_EQ(SizeText(64 << 10), "64 KB");
    EXPECT_EQ(SizeText(1), "1 byte");
}

}  // namespace
}  // namespace ww
