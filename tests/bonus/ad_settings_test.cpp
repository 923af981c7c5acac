/*
 * Checks how ad ids, the live switch and the network order are read from config/ads.json. The
 * helper writes the given text into a temporary folder, or leaves the file out, and hands the
 * folder to AdSystem::ReadSettings, so the cases use the game's own parsing. Unusable input must
 * still return settings, with empty ids and Live off. The last test reads the file in the source
 * tree's assets.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "bonus/ad_system.h"
#include "platform/support/temp_folder.h"

namespace ww {
namespace {

AdSystem::Settings Read(const std::optional<std::string>& file) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "config");
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    if (file) std::ofstream(folder / "config" / "ads.json") << *file;
    return AdSystem::ReadSettings(Resources(folder.Path()));
}

TEST(AdSettingsTest, IdsAndChoicesComeFromTheSettingsFile) {
    const AdSystem::Settings settings = Read(
        R"({"kestrelGameId": "k", "marlinLiveUnitId": "ml", "marlinTestUnitId": "mt",
            "heronPlacementId": "h", "adSequence": "Heron_Kestrel", "Live": true})");
    EXPECT_EQ(settings.kestrelGameId, "k");
    EXPECT_EQ(settings.marlinLiveUnitId, "ml");
    EXPECT_EQ(settings.marlinTestUnitId, "mt");
    EXPECT_EQ(settings.heronPlacementId, "h");
    EXPECT_EQ(settings.adSequence, AdSequence::Heron_Kestrel);
    EXPECT_TRUE(settings.Live);
}

TEST(AdSettingsTest, AMissingOrDamagedFileLeavesNoIdAndNeverLive) {
    using File = std::optional<std::string>;
    // In turn: no file, JSON cut off in the middle, an array where an object belongs, and an
    // object whose values have the wrong types.
    for (const File& file :
         {File(), File(R"({"kestrelGameId": )"), File("[1, 2]"),
          File(R"({"kestrelGameId": 7, "Live": "yes", "heronPlacementId": null})")}) {
        SCOPED_TRACE(file.value_or("no file"));
        const AdSystem::Settings settings = Read(file);
        EXPECT_TRUE(settings.kestrelGameId.empty());
        EXPECT_TRUE(settings.marlinLiveUnitId.empty());
        EXPECT_TRUE(settings.marlinTestUnitId.empty());
        EXPECT_TRUE(settings.heronPlacementId.empty());
        EXPECT_FALSE(settings.Live);
    }
}

TEST(AdSettingsTest, TheSequenceIsANameOrANumberAndAnythingElseIsOutsideTheTable) {
    const struct {
        const char* value;
        int sequence;
        const char* name;
    } cases[] = {
        {R"("Kestrel")", 0, "Kestrel"},
        {R"("Heron_Marlin_Kestrel")", 8, "Heron_Marlin_Kestrel"},
        {"6", 6, "Heron_Marlin"},
        {"9", 9, ""},
        {"-3", -3, ""},
        {R"("marlin")", -1, ""},  // names are exact
        {"99999999999", -1, ""},
        {"2.5", -1, ""},
    };
    // A whole number is kept even outside the table, as 9 and -3 are. An unknown name, a fraction
    // or a number too large for an int becomes -1. NameOf answers an empty string for these
    // outside values.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const AdSystem::Settings settings =
            Read(std::string(R"({"adSequence": )") + c.value + "}");
        EXPECT_EQ(static_cast<int>(settings.adSequence), c.sequence);
        EXPECT_EQ(AdSystem::NameOf(settings.adSequence), c.name);
    }
}

TEST(AdSettingsTest, TheShippedFileNamesEveryIdAndAnOrderOfTheTable) {
    const AdSystem::Settings settings =
        AdSystem::ReadSettings(Resources(std::filesystem::path(WHISKERWALL_SOURCE_DIR) / "assets"));
    EXPECT_FALSE(settings.kestrelGameId.empty());
    EXPECT_FALSE(settings.marlinLiveUnitId.empty());
    EXPECT_FALSE(settings.marlinTestUnitId.empty());
    EXPECT_FALSE(settings.heronPlacementId.empty());
    // Live chooses between these two ids, so equal ones would leave the switch without effect.
    EXPECT_NE(settings.marlinLiveUnitId, settings.marlinTestUnitId);
    // An empty name would mean an order outside the table, with which no network is ever asked.
    EXPECT_FALSE(AdSystem::NameOf(settings.adSequence).empty());
}

}  // namespace
}  // namespace ww
