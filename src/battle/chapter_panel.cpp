#include "battle/chapter_panel.h"

#include <algorithm>
#include <array>

#include "battle/chapter_select_panel.h"
#include "core/game_manager.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scroll_strip.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec2 kPanelSize{1060, 1300};
constexpr float kViewWidth = 1020;
constexpr float kRowHeight = 1060;
constexpr float kRowY = -50;

// The row's resting positions by chapter; the last two chapters share the last one.
constexpr std::array<float, ChapterPanel::kChapterCount> kScrollPositions{
    0,     0,     -500,  -1050, -1570, -2100, -2650, -3160, -3710, -4030, -4780,
    -5290, -5840, -6390, -6890, -7430, -7960, -8520, -9030, -9350, -9350};
// The row ends where the last position shows its end.
constexpr float kRowLength = kViewWidth - kScrollPositions.back();

// Card centres along the row, from its start. Every card lies whole, with its frame, inside
// the window of its chapter's position, and a gap apart from its neighbours; as the
// positions are uneven (the last two chapters share one), so are the cards: each sits
// halfway between as far left and as far right as those two rules let it go.
constexpr float kCardGap = 20;
constexpr float kFrameMargin = 12;
constexpr std::array<float, ChapterPanel::kChapterCount> CardCentres() {
    constexpr int n = ChapterPanel::kChapterCount;
    constexpr float pitch = ChapterSelectPanel::kSize.x + kCardGap;
    constexpr float inset = ChapterSelectPanel::kSize.x / 2 + kFrameMargin;
    std::array<float, n> left{};
    std::array<float, n> right{};
    for (int c = 0; c < n; ++c) {
        const float lowest = -kScrollPositions[c] + inset;
        left[c] = c == 0 ? lowest : std::max(lowest, left[c - 1] + pitch);
    }
    for (int c = n - 1; c >= 0; --c) {
        const float highest = -kScrollPositions[c] + kViewWidth - inset;
        right[c] = c == n - 1 ? highest : std::min(highest, right[c + 1] - pitch);
    }
    std::array<float, n> centres{};
    for (int c = 0; c < n; ++c) centres[c] = left[c] <= right[c] ? (left[c] + right[c]) / 2 : -1;
    return centres;
}
constexpr std::array<float, ChapterPanel::kChapterCount> kCardCentres = CardCentres();
static_assert(std::find(kCardCentres.begin(), kCardCentres.end(), -1.0f) == kCardCentres.end(),
              "the chapter cards do not fit their positions");

constexpr float kSlideSeconds = 1;
constexpr float kChangeDelaySeconds = 1;

}  // namespace

ChapterPanel::ChapterPanel(Engine& engine_, GameManager& game)
    : Panel("ChapterPanel", engine_), game_(game) {
    LayOutPanel(*this, kPanelSize);
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 60);
    AddCloseButton(*this).onClick = [this] { xBtnClick(); };

    content = &Add<ScrollStrip>("row", ScrollAxis::Horizontal);
    content->localPosition = {0, kRowY, 0};
    content->size = {kViewWidth, kRowHeight};
    content->SetContentSize({kRowLength, kRowHeight});
    Node& row = content->Content();
    for (int c = 0; c < kChapterCount; ++c) {
        auto& card = row.Add<ChapterSelectPanel>(*this, game_, c);
        card.localPosition = {-kRowLength / 2 + kCardCentres[static_cast<size_t>(c)], 0, 0};
        chapterSelectPanels.push_back(&card);
        chapterNameText.push_back(card.nameText);
    }
    outLineObj = &chapterSelectPanels.front()->Add<Image>("outLineObj");
    outLineObj->picture = "Sprite/chapter_frame";
    outLineObj->size = chapterSelectPanels.front()->size + Vec2{24, 24};
    outLineObj->SetSiblingIndex(0);
}

float ChapterPanel::ScrollPosition(int c) {
    if (c < 0) return kScrollPositions.front();
    return kScrollPositions[static_cast<size_t>(std::min(c, kChapterCount - 1))];
}

// The strip's offset grows forward while this position goes negative, so both functions flip the
// sign: position -500 is offset 500.
float ChapterPanel::ContentX() const { return -content->ScrollOffset(); }
void ChapterPanel::SetContentX(float x) { content->SetScrollOffset(-x); }

ChapterSelectPanel* ChapterPanel::CardOf(int chapter) const {
    for (ChapterSelectPanel* card : chapterSelectPanels)
        if (card->chapter == chapter) return card;
    return nullptr;
}

void ChapterPanel::xBtnClick() {
    PlayEffect("Button");
    Hide();
}

void ChapterPanel::OpenNextChapter() {
    Show();
    ContentXMove(game_.myInfo.chapter + 1);
}

// The id only picks where the slide ends; the chapter itself goes up by one, so id has to be the
// current chapter plus one. From chapter 4 the row runs from 0 to -2100.
void ChapterPanel::ContentXMove(int id) {
    SetContentX(0);
    engine.animations
        .Float(*this, [this] { return ContentX(); }, [this](float x) { SetContentX(x); },
               ScrollPosition(id), kSlideSeconds)
        .OnComplete([this] {
            engine.sequences.DelayCall(
                kChangeDelaySeconds,
                [this] {
                    ++game_.myInfo.chapter;
                    game_.ChangeMap();
                    if (ChapterSelectPanel* card = CardOf(game_.myInfo.chapter)) card->Refresh();
                },
                false, this);
        });
}

void ChapterPanel::TextSet() {
    const TextManager* texts = TextManager::Instance;
    if (!texts) return;
    titleText->text = texts->Entry("chapter", kChapterScreenTitle);
    for (size_t i = 0; i < chapterNameText.size(); ++i)
        chapterNameText[i]->text = texts->GetChapterName(static_cast<int>(i));
}

void ChapterPanel::WhenShown() {
    Panel::WhenShown();
    // The row opens on the player's own chapter; a chapter change slides on from there.
    SetContentX(ScrollPosition(game_.myInfo.chapter));
    FrameCurrentCard();
    TextSet();
    for (ChapterSelectPanel* card : chapterSelectPanels) card->Refresh();
}

void ChapterPanel::EveryFrame() {
    Panel::EveryFrame();
    FrameCurrentCard();
}

void ChapterPanel::WhenHidden() {
    Panel::WhenHidden();
    if (action) {
        // Cleared first: the action may open a panel that closes into this one again.
        const std::function<void()> run = std::move(action);
        // A moved-from std::function holds an unspecified value, so this assignment is what makes
        // the action run once.
        action = nullptr;
        run();
    }
}

void ChapterPanel::FrameCurrentCard() {
    ChapterSelectPanel* card = CardOf(game_.myInfo.chapter);
    outLineObj->SetShown(card != nullptr);
    if (!card || outLineObj->Parent() == card) return;
    outLineObj->SetParent(*card);
    outLineObj->localPosition = {};
    // Round the card's picture, under its name and its figures.
    outLineObj->SetSiblingIndex(0);
}

}  // namespace ww
