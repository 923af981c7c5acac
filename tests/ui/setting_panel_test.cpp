/*
 * Works the settings panel as a player would, with taps on its switch, sliders and language list,
 * and checks three places where a change can show: the record in memory, the widgets and words on
 * screen, and the save file. Volumes, switch and language take effect at once, but the switch
 * reaches the save file only when the panel closes. The language is kept apart from the record,
 * under the "language" key of the engine settings.
 */
#include "ui/setting_panel.h"

#include <gtest/gtest.h>

#include <set>

#include "core/save_file.h"
#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/file_io.h"
#include "platform/label.h"
#include "platform/scroll_strip.h"
#include "platform/slider.h"
#include "ui/audio_manager.h"
#include "ui/support/game_fixture.h"

namespace ww {
namespace {

class SettingPanelTest : public ::testing::Test, protected GameFixture {
protected:
    // Looked up through `game` at each call and not stored, so it always belongs to the game that
    // `game` points to.
    SettingPanel& panel() { return *game->home.settingPanel; }
    // Opened from the top bar and fully sprung open.
    void Open() {
        game->SettingBtnClick();
        Frames(20);
    }
    void CloseAndWait() {
        Tap(*panel().xBtn);
        // Long enough for the closing animation to end and the panel to be hidden.
        Frames(30);
    }
    void TapSlider(const Slider& slider, float share) {
        // `share` runs from 0 at the left end to 1 at the right, measured from the centre: 0.25 on
        // a slider 400 wide taps 100 left of the middle.
        TapAt(engine.scene.CentreOf(slider) + Vec2{(share - 0.5f) * slider.size.x, 0});
    }
    void ChooseLanguage(Language language) {
        // This tap opens the list; the rows are looked up only afterwards.
        Tap(*panel().dropdown);
        // The cast gives null both when the node is missing and when it is of another type, so one
        // assertion covers both.
        auto* rows = dynamic_cast<ScrollStrip*>(panel().dropdown->Find("list/rows"));
        ASSERT_NE(rows, nullptr);
        // Options are named by the number of their language, not by their text.
        const Node* option = rows->Content().Find("option" +
                                                  std::to_string(static_cast<int>(language)));
        ASSERT_NE(option, nullptr);
        // Scrolled into the box first, as the player would.
        rows->SetScrollOffset(rows->Content().size.y / 2 - option->localPosition.y -
                              rows->size.y / 2);
        Tap(*option);
    }
    MyInfo SavedRecord() const {
        // A missing file is decoded as empty text. If no record comes out, the test is marked as
        // failed and a default record is returned, so callers need no check of their own.
        const DecodeResult saved = DecodeSaveText(ReadWholeFile(data / kSaveFileName).value_or(""));
        EXPECT_TRUE(saved.record) << saved.error;
        return saved.record.value_or(MyInfo{});
    }
};

TEST_F(SettingPanelTest, TheListOffersEveryLanguageOnceInItsOwnName) {
    const std::vector<std::string>& options = panel().dropdown->Options();
    ASSERT_EQ(options.size(), static_cast<size_t>(kLanguageCount));
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), options.size());
    // The place in the list must equal the enum value, because the panel and the settings both
    // treat the chosen row as the language number.
    EXPECT_EQ(options[static_cast<int>(Language::Korean)], "한국어");
    EXPECT_EQ(options[static_cast<int>(Language::Vietnamese)], "Tiếng Việt");
}

TEST_F(SettingPanelTest, OpensOnTheStoredLanguage) {
    const struct {
        int stored;  // -2: no value stored
        int shown;
    } cases[] = {{11, 11}, {3, 3}, {-2, 0}};
    for (const auto& c : cases) {
        if (c.stored == -2) engine.settings.DeleteKey("language");
        else engine.settings.SetInt("language", c.stored);
        // 7 is none of the expected values, so a panel that failed to set the dropdown on opening
        // would be caught. With nothing stored, it must show 0.
        panel().dropdown->SetValue(7);  // left over from an earlier visit
        Open();
        EXPECT_EQ(panel().dropdown->Value(), c.shown) << c.stored;
        panel().Hide();
    }
}

TEST_F(SettingPanelTest, ShowsTheRecordsSwitchVolumesAndRebirthsInTheCurrentLanguage) {
    const struct {
        int autoMerge;
        int rebirthCnt;
        // The second case uses two different volumes, so sliders wired to the wrong field would
        // show up.
        float bgm, sfx;
    } cases[] = {{1, 0, 1, 1}, {0, 2, 0.3f, 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rebirthCnt);
        game->myInfo.autoMerge = c.autoMerge;
        game->myInfo.rebirthCnt = c.rebirthCnt;
        game->myInfo.bgmVolume = c.bgm;
        game->myInfo.sfxVolume = c.sfx;
        Open();
        EXPECT_EQ(panel().automergeOnOffBtn->picture,
                  c.autoMerge == 1 ? panel().onSprite : panel().offSprite);
        EXPECT_EQ(panel().rebirthCntText->Shown(), c.rebirthCnt > 0);
        if (c.rebirthCnt > 0) {
            // The count follows the translated word, so two rebirths end in " : 2". With none, the
            // label is hidden and its text does not matter.
            EXPECT_EQ(panel().rebirthCntText->text, Entry("English", "other", 25) + " : 2");
        }
        EXPECT_FLOAT_EQ(panel().bgmSlider->Value(), c.bgm);
        EXPECT_FLOAT_EQ(panel().sfxSlider->Value(), c.sfx);
        EXPECT_EQ(panel().bgmText->text, Entry("English", "other", 27));
        EXPECT_EQ(panel().sfxText->text, Entry("English", "other", 28));
        EXPECT_EQ(panel().mergeText->text, Entry("English", "other", 5));
        panel().Hide();
    }
}

TEST_F(SettingPanelTest, SlidersSetTheVolumesAtOnce) {
    Open();
    TapSlider(*panel().bgmSlider, 0.25f);
    EXPECT_NEAR(game->myInfo.bgmVolume, 0.25f, 1e-3);
    EXPECT_NEAR(audio.MusicVolume(), 0.25f, 1e-3);
    // Moving the music slider must leave the effects volume at its starting 1.
    EXPECT_FLOAT_EQ(game->myInfo.sfxVolume, 1);

    TapSlider(*panel().sfxSlider, 0.5f);
    EXPECT_NEAR(game->myInfo.sfxVolume, 0.5f, 1e-3);
    // Drops what the slider taps may have played, so the switch's click is the one sound left to
    // measure.
    audio.TakePlayed();
    Tap(*panel().automergeOnOffBtn);
    const auto played = audio.TakePlayed();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_NEAR(played[0].volume, 0.5f, 1e-3) << "the next click is heard at the new level";
}

TEST_F(SettingPanelTest, TheMergeSwitchFlipsAndClosingSavesIt) {
    game->myInfo.autoMerge = 1;
    Open();
    // Drops the sounds heard so far, so the count after the tap is the switch's alone.
    Played("Button");
    Tap(*panel().automergeOnOffBtn);
    EXPECT_EQ(game->myInfo.autoMerge, 0);
    EXPECT_EQ(panel().automergeOnOffBtn->picture, panel().offSprite);
    EXPECT_EQ(Played("Button"), 1);
    // Memory already says 0 while the file still says 1; the two agree again only after the
    // closing below.
    EXPECT_EQ(SavedRecord().autoMerge, 1) << "not saved while the panel is open";

    CloseAndWait();
    EXPECT_FALSE(panel().Shown());
    EXPECT_EQ(SavedRecord().autoMerge, 0);

    Open();
    Tap(*panel().automergeOnOffBtn);
    EXPECT_EQ(game->myInfo.autoMerge, 1);
    EXPECT_EQ(panel().automergeOnOffBtn->picture, panel().onSprite);
}

TEST_F(SettingPanelTest, ChoosingALanguageChangesTheWordsAtOnceAndHoldsPastTheFirstRun) {
    // Both cases pick Vietnamese and differ only in stage. After the restart stage 10 keeps the
    // choice, while stage 2 of a first run comes up in English again.
    const struct {
        int stage;
        Language afterRestart;
    } cases[] = {{10, Language::Vietnamese}, {2, Language::English}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        game->myInfo.stage = c.stage;
        // One rebirth makes the rebirth label visible, so its translation can be checked as well.
        game->myInfo.rebirthCnt = 1;
        panel().Show();  // the top bar stays closed early in the first run
        Frames(20);
        ChooseLanguage(Language::Vietnamese);
        EXPECT_EQ(panel().dropdown->Value(), static_cast<int>(Language::Vietnamese));
        EXPECT_EQ(panel().bgmText->text, Entry("Vietnamese", "other", 27));
        EXPECT_EQ(panel().sfxText->text, Entry("Vietnamese", "other", 28));
        EXPECT_EQ(panel().mergeText->text, Entry("Vietnamese", "other", 5));
        EXPECT_EQ(panel().rebirthCntText->text, Entry("Vietnamese", "other", 25) + " : 1");
        CloseAndWait();

        // Back to a first run before the restart, so that the stage alone decides which language
        // is loaded.
        game->myInfo.rebirthCnt = 0;
        Restart();
        EXPECT_EQ(TextManager::Instance->m_language, c.afterRestart);
        // The text manager is reached through a static pointer, so English is put back before the
        // next case runs.
        TextManager::Instance->LoadText(static_cast<int>(Language::English));
    }
}

}  // namespace
}  // namespace ww
