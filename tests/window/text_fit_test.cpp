// Every word of every language, in the fonts and boxes the window draws it in: each
// character has a glyph, and on every screen each label's words fit across its box and its
// wrapped lines fit down it. Panels are found on the controller's panel layer, so a new
// panel is checked as soon as it is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "platform/node_drawing.h"
#include "platform/support/temp_folder.h"
#include "bonus/ad_gift_panel.h"
#include "bonus/boost_panel.h"
#include "collection/card_desc_panel.h"
#include "shop/shop_panel.h"
#include "ui/panel.h"
#include "ui/panel_layout.h"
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
// rebirth count, so that every optional line is shown. On the main screen and in every panel
// (and every list a panel opens), each shown text, at the size the renderer shrinks it to:
// - keeps every word on one line (no word is cut across lines, as "Беспла/тно" was);
// - keeps its lines inside its own box and inside the picture it is written on (a ribbon,
//   a button, a card), as "leichter" falling below its ribbon did not; on a ribbon, inside
//   its flat middle, as "Nochmal, aber leichter" reaching onto the folded ends did not;
// - lies over no control it does not belong to;
// - stands out from what is drawn behind it, as seen through any veil drawn over it (white on
//   cream did not, nor white under the grey veil of a disabled button).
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
        painter_.emplace(Renderer(), engine.resources);
        painter_->SetLanguage(Language());
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(FrameClock::kFixedStep);
    }

    // Opens `panel` (warning panels once per message), lets it spring open and checks the
    // canvas, with each of its lists opened too; then hides it again.
    // Panels that show one of several faces are opened in each: every warning, every shop
    // page, every gift, every boost.
    void CheckPanel(Panel& panel) {
        if (auto* warning = dynamic_cast<WarningPanel*>(&panel)) {
            for (const int message : {WarningPanel::kStarsShort, WarningPanel::kDiamondsShort,
                                      WarningPanel::kNoVideo})
                CheckOpened(panel, [&] { warning->SetInfo(message); });
        } else if (auto* shop = dynamic_cast<ShopPanel*>(&panel)) {
            for (int page = 0; page < 3; ++page)
                CheckOpened(panel, [&] {
                    shop->ShopOpen(page);
                    shop->Show();
                });
        } else if (auto* gift = dynamic_cast<ADGiftPanel*>(&panel)) {
            for (int kind = 0; kind < ADGiftPanel::kKindCount; ++kind)
                CheckOpened(panel, [&] { gift->Open(kind); });
        } else if (auto* boost = dynamic_cast<BoostPanel*>(&panel)) {
            for (int id = 0; id < 3; ++id)
                CheckOpened(panel, [&] {
                    boost->ID = id;
                    boost->Show();
                });
        } else if (auto* card = dynamic_cast<CardDescPanel*>(&panel);
                   card && panel.Name() == "ItemDescPanel") {
            // The upgrade cards' page opens it on an upgrade card, never on a cat.
            CheckOpened(panel, [&] {
                card->id = 24;
                panel.Show();
            });
        } else {
            CheckOpened(panel, [&] { panel.Show(); });
        }
    }

    void CheckOpened(Panel& panel, const std::function<void()>& open) {
        open();
        Frames(kOpeningFrames);
        EXPECT_EQ(panel.localScale, (Vec2{1, 1})) << panel.Name() << " is still opening";
        ExpectCanvasFits(panel);
        for (Dropdown* list : DropdownsUnder(panel)) {
            list->Open();
            ExpectCanvasFits(*list);
            list->Close();
        }
        panel.Hide();
        Frames(1);
    }

    // Every text now drawn under `scope`, each checked once per language and look.
    void ExpectCanvasFits(const Node& scope) {
        const std::vector<const Node*> order = engine.scene.CanvasDrawOrder();
        const std::vector<Color> behind = BackdropWithoutTexts();
        for (std::size_t at = 0; at < order.size(); ++at) {
            const Node& node = *order[at];
            if (!(node.color.a > 0) || !Under(node, scope) || ClippedAway(node)) continue;
            if (node.Kind() == NodeKind::Label) {
                const auto& label = static_cast<const Label&>(node);
                ExpectFits(order, at, behind, label.text, label.fontSize, label.bold, label.align,
                           label.color);
            } else if (node.Kind() == NodeKind::Dropdown) {
                const auto& list = static_cast<const Dropdown&>(node);
                ExpectFits(order, at, behind, list.Caption(), list.fontSize, false,
                           TextAlign::Centre, Color::Rgb(kCaptionColour));
            }
        }
    }

    // Measured on the reference canvas, one output pixel per canvas pixel.
    void ExpectFits(const std::vector<const Node*>& order, std::size_t at,
                    const std::vector<Color>& behind, std::string_view text, float fontSize,
                    bool bold, TextAlign align, Color colour) {
        const Node& node = *order[at];
        if (text.empty()) return;
        const std::string where = std::string(Language()) + ": " + node.Path() + " \"" +
                                  std::string(text) + "\"";
        const Vec2 box = node.size;
        const Vec3 centre = node.WorldPosition();
        const std::string key = where + " " + std::to_string(fontSize) + " " +
                                std::to_string(box.x) + "x" + std::to_string(box.y) + " at " +
                                std::to_string(centre.x) + "," + std::to_string(centre.y);
        if (!checked_.insert(key).second) return;
        TextStyle style = BoxTextStyle(Language(), fontSize, box.x, bold, align, {1, 1});
        const int heightPx = box.y > 0 ? static_cast<int>(box.y) : 0;
        style.pixelSize = Texts().FittedPixelSize(text, style, heightPx);
        TTF_Font* font = Texts().FontFor(text, style);
        ASSERT_NE(font, nullptr) << where;
        const Piece widest = WidestPiece(*font, text);
        EXPECT_LE(static_cast<float>(widest.widthPx), box.x)
            << where << ": the word \"" << widest.text << "\" is cut across lines: "
            << widest.widthPx << " px wide even at the smallest size " << style.pixelSize
            << ", the box " << box.x << " wide; shorten the translation";
        const TextImage* image = Texts().Get(text, style);
        ASSERT_NE(image, nullptr) << where;
        EXPECT_LE(static_cast<float>(image->height), box.y)
            << where << ": the lines fall out of the box: " << image->height
            << " px tall even at the smallest size " << style.pixelSize << ", the box " << box.x
            << "x" << box.y << "; shorten the translation";

        int lineWidth = 0;
        const std::string line(text);
        TTF_SizeUTF8(font, line.c_str(), &lineWidth, nullptr);
        const Rect drawn = DrawnRect(node, std::min(image->width, lineWidth), image->height, align);
        const std::size_t backing = Backing(order, at);
        if (backing < order.size()) {
            const Rect under = WritingBox(*order[backing]);
            EXPECT_TRUE(Inside(drawn, under))
                << where << ": the text (" << Describe(drawn) << ") runs out of "
                << order[backing]->Path() << " (" << Describe(under) << ") it is written on";
        }
        // Controls drawn under the text's picture are hidden by it; the others must not meet
        // the text.
        for (std::size_t i = backing < order.size() ? backing + 1 : 0; i < order.size(); ++i) {
            const Node* other = order[i];
            if (!IsControl(*other) || IsAncestor(*other, node) || ClippedAway(*other)) continue;
            const Rect overlap = drawn.Intersect(BoundsOf(*other));
            EXPECT_FALSE(overlap.max.x - overlap.min.x > kOverlapPx &&
                         overlap.max.y - overlap.min.y > kOverlapPx)
                << where << ": the text (" << Describe(drawn) << ") lies over "
                << other->Path() << " (" << Describe(BoundsOf(*other)) << ")";
        }
        const Color under = MeanColour(behind, drawn);
        const double contrast = Contrast(SeenThroughVeils(order, at, colour, under), under);
        EXPECT_GE(contrast, kMinContrast)
            << where << ": the text stands out from what is behind it only " << contrast
            << ":1 (at least " << kMinContrast << ":1 wanted)";
    }

    // Where the lines land on the canvas: centred down the box, placed across by the
    // alignment, as the renderer draws them.
    // A wrapped image is as wide as its box, so the ink's width is the caller's.
    static Rect DrawnRect(const Node& node, int widthPx, int heightPx, TextAlign align) {
        const Vec2 scale = node.WorldScale();
        const Vec3 centre = node.WorldPosition();
        const float w = static_cast<float>(widthPx) * std::abs(scale.x);
        const float h = static_cast<float>(heightPx) * std::abs(scale.y);
        const float boxW = node.size.x * std::abs(scale.x);
        const float left = align == TextAlign::Left    ? centre.x - boxW / 2
                           : align == TextAlign::Right ? centre.x + boxW / 2 - w
                                                       : centre.x - w / 2;
        return {{left, centre.y - h / 2}, {left + w, centre.y + h / 2}};
    }

    // The picture the text is written on: the topmost drawn picture before it whose
    // rectangle holds the text's centre, not counting screen-wide dimmers and glows; its
    // place in the drawing order, or the order's size when there is none.
    static std::size_t Backing(const std::vector<const Node*>& order, std::size_t at) {
        const Vec2 centre = order[at]->WorldPosition().XY();
        for (std::size_t i = at; i-- > 0;) {
            const Node& below = *order[i];
            const NodeKind kind = below.Kind();
            if (kind != NodeKind::Image && kind != NodeKind::Button) continue;
            if (!(below.color.a > 0.5f) || ClippedAway(below) || IsGlow(below)) continue;
            const Rect bounds = BoundsOf(below);
            if (bounds.max.x - bounds.min.x >= kCanvasSize.x - 1 &&
                bounds.max.y - bounds.min.y >= kCanvasSize.y - 1)
                continue;
            if (bounds.Contains(centre)) return i;
        }
        return order.size();
    }

    // Where words may go on a picture: a ribbon's flat middle, the whole of anything else.
    static Rect WritingBox(const Node& picture) {
        if (static_cast<const Image&>(picture).picture != kRibbonPicture) return BoundsOf(picture);
        const RibbonBand band = RibbonBandOf(picture.size);
        const Vec2 scale = picture.WorldScale();
        const Vec2 centre = picture.LocalToWorld({0, band.rise, 0}).XY();
        const Vec2 half{band.size.x * std::abs(scale.x) / 2, band.size.y * std::abs(scale.y) / 2};
        return {centre - half, centre + half};
    }

    // The text's colour as it reaches the eye: each picture drawn after it over its centre (a
    // grey veil on a disabled button) mixes its own colour, the one now seen there, in by
    // its opacity.
    static Color SeenThroughVeils(const std::vector<const Node*>& order, std::size_t at,
                                  Color colour, Color backdrop) {
        const Vec2 centre = order[at]->WorldPosition().XY();
        for (std::size_t i = at + 1; i < order.size(); ++i) {
            const Node& over = *order[i];
            if (over.Kind() != NodeKind::Image || IsGlow(over) || ClippedAway(over)) continue;
            const float alpha = over.color.a;
            if (!(alpha > 0) || !BoundsOf(over).Contains(centre) || Under(over, *order[at]))
                continue;
            const Rect bounds = BoundsOf(over);
            if (bounds.max.x - bounds.min.x >= kCanvasSize.x - 1 &&
                bounds.max.y - bounds.min.y >= kCanvasSize.y - 1)
                continue;  // a dimmer darkens the text and what is behind it alike
            colour = {colour.r + (backdrop.r - colour.r) * alpha,
                      colour.g + (backdrop.g - colour.g) * alpha,
                      colour.b + (backdrop.b - colour.b) * alpha, 1};
        }
        return colour;
    }

    // The canvas drawn with every text hidden, one colour per canvas pixel pair.
    std::vector<Color> BackdropWithoutTexts() {
        std::vector<std::pair<Node*, float>> hidden;
        for (const Node* node : engine.scene.CanvasDrawOrder())
            if (node->Kind() == NodeKind::Label) {
                auto* label = const_cast<Node*>(node);
                hidden.emplace_back(label, label->color.a);
                label->color.a = 0;
            }
        painter_->Draw(engine.scene);
        for (auto& [node, alpha] : hidden) node->color.a = alpha;
        std::vector<Color> pixels;
        pixels.reserve(static_cast<std::size_t>(kShotW * kShotH));
        for (int y = 0; y < kShotH; ++y)
            for (int x = 0; x < kShotW; ++x) pixels.push_back(Color::Rgb(Pixel(x, y)));
        return pixels;
    }

    static Color MeanColour(const std::vector<Color>& pixels, Rect canvas) {
        const auto px = [](float v, int limit) {
            return std::clamp(static_cast<int>(v * kShotW / kCanvasSize.x), 0, limit);
        };
        const int x0 = px(canvas.min.x, kShotW - 1), x1 = px(canvas.max.x, kShotW - 1);
        const int y0 = px(kCanvasSize.y - canvas.max.y, kShotH - 1);
        const int y1 = px(kCanvasSize.y - canvas.min.y, kShotH - 1);
        double r = 0, g = 0, b = 0;
        int count = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Color c = pixels[static_cast<std::size_t>(y * kShotW + x)];
                r += c.r, g += c.g, b += c.b, ++count;
            }
        return {static_cast<float>(r / count), static_cast<float>(g / count),
                static_cast<float>(b / count), 1};
    }

    // The contrast ratio of two colours, 1 to 21 (WCAG's relative luminance).
    static double Contrast(Color a, Color b) {
        const auto luminance = [](Color c) {
            const auto channel = [](float v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
        };
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    // Light rays and sparkles shine around a picture; nothing is written on them.
    static bool IsGlow(const Node& node) {
        const auto& picture = static_cast<const Image&>(node).picture;
        return picture.find("light") != std::string::npos;
    }
    static bool Inside(Rect inner, Rect outer) {
        return inner.min.x >= outer.min.x - kSlackPx && inner.min.y >= outer.min.y - kSlackPx &&
               inner.max.x <= outer.max.x + kSlackPx && inner.max.y <= outer.max.y + kSlackPx;
    }
    static std::string Describe(Rect r) {
        return std::to_string(static_cast<int>(r.min.x)) + "," +
               std::to_string(static_cast<int>(r.min.y)) + " to " +
               std::to_string(static_cast<int>(r.max.x)) + "," +
               std::to_string(static_cast<int>(r.max.y));
    }
    static bool IsControl(const Node& node) {
        const NodeKind kind = node.Kind();
        return (kind == NodeKind::Button || kind == NodeKind::Slider ||
                kind == NodeKind::Dropdown || kind == NodeKind::InputField) &&
               node.color.a > 0 && BoundsOf(node).max.x - BoundsOf(node).min.x < kCanvasSize.x;
    }
    static bool IsAncestor(const Node& maybe, const Node& of) {
        for (const Node* at = &of; at; at = at->Parent())
            if (at == &maybe) return true;
        return false;
    }
    static bool Under(const Node& node, const Node& scope) { return IsAncestor(scope, node); }
    // A node a scroll strip has scrolled out of view.
    static bool ClippedAway(const Node& node) {
        const std::optional<Rect> clip = ClipRectFor(node);
        return clip && !clip->Contains(node.WorldPosition().XY());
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
    // Bold game text on candy buttons reads from about 1.65:1 (white on the green button
    // measures 1.7:1 to 1.9:1); white on yellow, 1.5:1, and on the cream body, 1.1:1, do not.
    static constexpr double kMinContrast = 1.65;
    static constexpr float kSlackPx = 4;
    static constexpr float kOverlapPx = 6;
    static constexpr int kShotW = 540, kShotH = 960;  // the software canvas

    GameScene scene{engine};
    GameManager* game = nullptr;

private:
    std::set<std::string> checked_;
    std::optional<SceneRenderer> painter_;
};

TEST_P(TextFit, EveryShownTextFitsItsBoxOnTheMainScreenAndInEveryPanel) {
    ExpectCanvasFits(*game->home.mainScreen);
    std::vector<Panel*> panels;
    for (const auto& child : game->home.panelLayer->Children())
        if (auto* panel = dynamic_cast<Panel*>(child.get())) panels.push_back(panel);
    ASSERT_FALSE(panels.empty());
    for (Panel* panel : panels) CheckPanel(*panel);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Range(0, kLanguageCount), LanguageName);

}  // namespace
}  // namespace ww::sdl
