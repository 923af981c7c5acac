/*
 * Checks how asset names turn into files inside one folder, and how that folder is chosen. The
 * fixture writes a real tree on disk, and the tests put the same name through Exists, ReadText,
 * Require and PathOf, whose answers have to agree. A missing asset shows as false, an empty
 * optional or a MissingAsset exception. The later tests rank the candidate folders and then look
 * at the running process itself.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "support/temp_folder.h"

namespace ww {
namespace {

// An assets folder with a few files, inside a temporary folder that also holds a file
// outside it that no name may reach.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(temp / "assets" / "Text");
        std::filesystem::create_directories(temp / "assets" / "Map");
        std::filesystem::create_directories(temp / "assets" / "Sprite");
        Put("assets/Text/English.json", "{\"hello\": \"Hello\"}");
        Put("assets/Map/3.json", "[3]");
        // This differs from the file above only by its extension, so asking for Map/3 shows which
        // of the two is tried first.
        Put("assets/Map/3", "without extension");
        Put("assets/Sprite/cat.svg", "<svg/>");
        Put("secret.json", "outside");
    }
    void Put(const char* name, std::string_view text) {
        // A failed ASSERT leaves only this helper, so SetUp goes on to its next file; GoogleTest
        // then skips the test body because of the fatal failure.
        ASSERT_TRUE(WriteFileAtomically(temp / name, text));
    }

    TempFolder temp;
};

TEST_F(ResourcesTest, ReadsByNameWithOrWithoutTheJsonExtension) {
    const Resources resources(temp / "assets");
    EXPECT_EQ(resources.Folder(), temp / "assets");
    EXPECT_EQ(resources.ReadText("Text/English.json"), "{\"hello\": \"Hello\"}");
    EXPECT_EQ(resources.ReadText("Text/English"), "{\"hello\": \"Hello\"}");
    EXPECT_EQ(resources.ReadText("Map/3"), "without extension");  // the exact name first
    EXPECT_EQ(resources.ReadText("Map/3.json"), "[3]");
    EXPECT_EQ(resources.ReadText("./Sprite/cat.svg"), "<svg/>");
    EXPECT_EQ(resources.Require("Sprite/cat.svg"), "<svg/>");
    EXPECT_TRUE(resources.Exists("Text/English"));
    // The path is that of the file actually found, with the added extension.
    EXPECT_EQ(resources.PathOf("Text/English"), temp / "assets" / "Text" / "English.json");
}

TEST_F(ResourcesTest, MissingNamesAreReportedNotRead) {
    const Resources resources(temp / "assets");
    for (const char* name : {"Text/Korean.json", "Text/Korean", "Sprite/cat", "Text",
                             "Sprite/cat.svg.json", "text/english.json"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(resources.Exists(name));
        EXPECT_EQ(resources.ReadText(name), std::nullopt);
        EXPECT_THROW(resources.Require(name), MissingAsset);
    }
    // A missing name that stays inside the folder still gets a path, namely where the file would
    // be.
    EXPECT_EQ(resources.PathOf("Text/Korean.json"), temp / "assets" / "Text" / "Korean.json");
}

TEST_F(ResourcesTest, NamesThatLeaveTheFolderAreMissing) {
    const Resources resources(temp / "assets");
    const std::string absolute = (temp / "secret.json").string();
    // The explicit length of 11 keeps the zero byte and what follows it. Read as a C string the
    // name would end at Map/3, which exists, so it has to be refused before it reaches the file
    // system.
    const std::string withNul("Map/3\0.json", 11);
    // "../secret" would reach the outside file once .json is added, so the check has to cover that
    // second attempt too. "Text/.." resolves to the assets folder itself and is refused as well.
    const std::string kEscaping[] = {"../secret.json", "../secret", "Text/../../secret.json",
                                     "Text/..", absolute, "", withNul};
    for (const std::string& name : kEscaping) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(resources.Exists(name));
        EXPECT_EQ(resources.ReadText(name), std::nullopt);
        EXPECT_THROW(resources.Require(name), MissingAsset);
        EXPECT_TRUE(resources.PathOf(name).empty());
    }
}

TEST_F(ResourcesTest, MissingAssetNamesTheAssetAndTheFolder) {
    const Resources resources(temp / "assets");
    // Caught by hand because the message is examined, which EXPECT_THROW does not allow.
    try {
        resources.Require("Map/99.json");
        FAIL() << "no exception";
    } catch (const MissingAsset& missing) {
        const std::string message = missing.what();
        EXPECT_NE(message.find("Map/99.json"), std::string::npos) << message;
        EXPECT_NE(message.find((temp / "assets").string()), std::string::npos) << message;
    }
}

TEST_F(ResourcesTest, FolderSearchTakesTheFirstPlaceThatApplies) {
    // An installed layout: bin/whiskerwall beside bin/assets, and share/whiskerwall/assets.
    const auto exe = temp / "bin" / "whiskerwall";
    // Both places are worked out from the executable's path. The program file itself is never
    // created, so the path alone has to be enough.
    const auto beside = temp / "bin" / "assets";
    const auto shared = temp / "share" / "whiskerwall" / "assets";
    const auto source = temp / "source-assets";
    struct Case {
        const char* what;
        AssetSearch search;
        bool makeBeside;
        bool makeShared;
        std::filesystem::path expected;
    };
    // The mine, env and source-assets folders are never created, so those choices are taken as
    // given, while the two places near the program count only if they exist. In the last row both
    // exist but cannot be derived without an executable.
    const Case kCases[] = {
        {"explicit wins", {temp / "mine", temp / "env", exe, source}, true, true, temp / "mine"},
        {"environment next", {{}, temp / "env", exe, source}, true, true, temp / "env"},
        {"beside the program", {{}, {}, exe, source}, true, true, beside},
        {"installed share", {{}, {}, exe, source}, false, true, shared},
        {"source tree last", {{}, {}, exe, source}, false, false, source},
        {"no executable known", {{}, {}, {}, source}, true, true, source},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Both folders go first, so that a case sees just what its own flags create.
        std::filesystem::remove_all(beside);
        std::filesystem::remove_all(temp / "share");
        if (c.makeBeside) std::filesystem::create_directories(beside);
        if (c.makeShared) std::filesystem::create_directories(shared);
        EXPECT_EQ(FindAssetsFolder(c.search), c.expected);
    }
}

TEST(Resources, ThisProcessFindsAnExistingFolder) {
    const Resources resources;
    EXPECT_TRUE(std::filesystem::is_directory(resources.Folder())) << resources.Folder();
    // Tied to the name of the test binary: renaming that target means changing this text.
    EXPECT_EQ(AssetSearch::FromProcess().executable.filename(), "platform_tests");
}

}  // namespace
}  // namespace ww
