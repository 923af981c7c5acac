// Every word of every language, in the fonts and boxes the window draws it in: each
// character has a glyph, and on every screen each label's words fit across its box and its
// wrapped lines fit down it. Panels are found on the controller's panel layer, so a new
// panel is checked as soon as it is there.
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/sdl/line_breaks.h"
#include "app/sdl/scene_renderer.h"
#include "app/sdl/utf8.h"
#include "core/game_scene.h"
#include "platform/dropdown.h"
#include "platform/layer.h"
#include "platform/support/temp_folder.h"
#include "ui/panel.h"
#include "ui/warning_panel.h"
#include "window/software_canvas.h"

namespace ww::sdl {
namespace {

// Blank characters draw nothing, whether or not a font has them.
bool IsBlank(char32_t c) { return c == ' ' || c == '\n' || c == 0xA0 || c == 0x202F; }

// One language per test, measured by the renderer's own text cache.
class LanguageTextTest : public SoftwareCanvas, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SoftwareCanvas::SetUp();
        if (!HasFatalFailure()) texts_.emplace(Renderer(), fonts_);
    }
    std::string_view Language() const { return kLanguageTableNames[GetParam()]; }
    TextCache& Texts() { return *texts_; }

    TempFolder data;
    HeadlessDevice device{data.Path()};
    RecordingAudio audio;
    Engine engine{device, audio};

private:
    FontChooser fonts_;
    std::optional<TextCache> texts_;
};

std::string LanguageName(const ::testing::TestParamInfo<int>& info) {
    return std::string(kLanguageTableNames[info.param]);
}

class TextGlyphs : public LanguageTextTest {
protected:
    // Each character of `text` in the regular and the bold font the renderer picks for it.
    void ExpectGlyphs(const std::string& where, std::string_view text) {
        TTF_Font* fonts[] = {Texts().FontFor(text, {Language(), false}),
                             Texts().FontFor(text, {Language(), true})};
        ASSERT_TRUE(fonts[0] && fonts[1]) << where << ": no font";
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t start = at;
            const char32_t c = NextCodePoint(text, at);
            const std::string_view character = text.substr(start, at - start);
            EXPECT_FALSE(c == kReplacementChar && character != "\uFFFD")
                << where << " is not UTF-8 at byte " << start << ": \"" << text << "\"";
            for (TTF_Font* font : fonts)
                EXPECT_TRUE(IsBlank(c) || TTF_GlyphIsProvided32(font, c))
                    << where << ": U+" << std::hex << std::uppercase << std::setw(4)
                    << std::setfill('0') << static_cast<unsigned>(c) << " '" << character
                    << "' is not in " << TTF_FontFaceFamilyName(font) << " "
                    << TTF_FontFaceStyleName(font) << ": \"" << text << "\"";
        }
    }
};

TEST_P(TextGlyphs, EveryCharacterOfTheTableHasAGlyphInTheFontItIsDrawnIn) {
    TextManager table(engine.resources, engine.settings, device);
    table.LoadText(GetParam());
    ASSERT_FALSE(table.m_node.empty()) << Language() << " has no table";
    for (const auto& [group, entries] : table.m_node.items()) {
        ASSERT_TRUE(entries.is_array()) << Language() << " " << group;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const std::string where =
                std::string(Language()) + " " + group + "[" + std::to_string(index) + "]";
            ASSERT_TRUE(entries[index].is_string()) << where;
            ExpectGlyphs(where, entries[index].get_ref<const std::string&>());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextGlyphs, ::testing::Range(0, kLanguageCount),
                         LanguageName);

// The game on its real assets, the record at its widest: the longest counters and a
// rebirth count, so that every optional line is shown.
class TextFit : public LanguageTextTest {
protected:
    void SetUp() override {
        LanguageTextTest::SetUp();
        if (HasFatalFailure()) return;
        scene.Open();
        Frames(1);
        game = scene.Manager();
        MyInfo& record = game->myInfo;
        record.cash = record.star = record.diamond = record.makeCash = 999'999'999;
        record.makeGrade = 99;
        record.rebirthCnt = 999;
        game->SetText();
        TextManager::Instance->LoadText(GetParam());
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(FrameClock::kFixedStep);
    }

    // Opens `panel` (warning panels once per message), lets it spring open and checks the
    // canvas, with each of its lists opened too; then hides it again.
    void CheckPanel(Panel& panel) {
        if (auto* warning = dynamic_cast<WarningPanel*>(&panel)) {
            for (const int message : {WarningPanel::kStarsShort, WarningPanel::kDiamondsShort,
                                      WarningPanel::kNoVideo})
                CheckOpened(panel, [&] { warning->SetInfo(message); });
        } else {
            CheckOpened(panel, [&] { panel.Show(); });
        }
    }

    void CheckOpened(Panel& panel, const std::function<void()>& open) {
        open();
        Frames(kOpeningFrames);
        EXPECT_EQ(panel.localScale, (Vec2{1, 1})) << panel.Name() << " is still opening";
        ExpectCanvasFits();
        for (Dropdown* list : DropdownsUnder(panel)) {
            list->Open();
            ExpectCanvasFits();
            list->Close();
        }
        panel.Hide();
        Frames(1);
    }

    // Every text now drawn on the canvas, each checked once per language.
    void ExpectCanvasFits() {
        for (const Node* node : engine.scene.CanvasDrawOrder()) {
            if (!(node->color.a > 0)) continue;
            if (node->Kind() == NodeKind::Label) {
                const auto& label = static_cast<const Label&>(*node);
                ExpectFits(*node, label.text, label.fontSize, label.bold, label.align);
            } else if (node->Kind() == NodeKind::Dropdown) {
                const auto& list = static_cast<const Dropdown&>(*node);
                ExpectFits(*node, list.Caption(), list.fontSize, false, TextAlign::Centre);
            }
        }
    }

    // Measured on the reference canvas, one output pixel per canvas pixel.
    void ExpectFits(const Node& node, std::string_view text, float fontSize, bool bold,
                    TextAlign align) {
        if (text.empty()) return;
        const std::string where = std::string(Language()) + ": " + node.Path() + " \"" +
                                  std::string(text) + "\"";
        const Vec2 box = node.size;
        const std::string key = where + " " + std::to_string(fontSize) + " " +
                                std::to_string(box.x) + "x" + std::to_string(box.y);
        if (!checked_.insert(key).second) return;
        const TextStyle style = BoxTextStyle(Language(), fontSize, box.x, bold, align, {1, 1});
        TTF_Font* font = Texts().FontFor(text, style);
        ASSERT_NE(font, nullptr) << where;
        const Piece widest = WidestPiece(*font, text);
        EXPECT_LE(static_cast<float>(widest.widthPx), box.x)
            << where << ": the word \"" << widest.text << "\" is " << widest.widthPx
            << " px wide at font size " << fontSize << ", the box " << box.x << "x" << box.y;
        const TextImage* image = Texts().Get(text, style);
        ASSERT_NE(image, nullptr) << where;
        EXPECT_LE(static_cast<float>(image->height), box.y)
            << where << ": the wrapped text is " << image->height << " px tall at font size "
            << fontSize << ", the box " << box.x << "x" << box.y;
    }

    static std::vector<Dropdown*> DropdownsUnder(const Node& node) {
        std::vector<Dropdown*> found;
        for (const auto& child : node.Children()) {
            if (!child->Shown()) continue;
            if (child->Kind() == NodeKind::Dropdown)
                found.push_back(static_cast<Dropdown*>(child.get()));
            for (Dropdown* below : DropdownsUnder(*child)) found.push_back(below);
        }
        return found;
    }

    // Well past the panels' 0.3 s spring.
    static constexpr int kOpeningFrames = 30;

    GameScene scene{engine};
    GameManager* game = nullptr;

private:
    std::set<std::string> checked_;
};

TEST_P(TextFit, EveryShownTextFitsItsBoxOnTheMainScreenAndInEveryPanel) {
    ExpectCanvasFits();
    std::vector<Panel*> panels;
    for (const auto& child : game->panelLayer->Children())
        if (auto* panel = dynamic_cast<Panel*>(child.get())) panels.push_back(panel);
    ASSERT_FALSE(panels.empty());
    for (Panel* panel : panels) CheckPanel(*panel);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Range(0, kLanguageCount), LanguageName);

}  // namespace
}  // namespace ww::sdl
