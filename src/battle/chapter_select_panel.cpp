/*
 * Builds one chapter card from child pictures and labels, and fills it from the player's record.
 * The constructor fixes the layout and keeps pointers to the parts that change; Refresh then
 * writes span, lock and progress into them. Nothing here watches the record, so the card is only
 * as current as its last Refresh: the chapter panel calls it on every card when it opens, and on
 * the new chapter's card after a chapter change.
 */
#include "battle/chapter_select_panel.h"

#include <string>

#include "battle/chapter_panel.h"
#include "battle/stage_balance.h"
#include "board/map_layout.h"
#include "collection/card_layout.h"
#include "core/game_manager.h"
#include "platform/label.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec2 kGroundSize{360, 560};  // inside the window's frame
constexpr Vec3 kGroundAt{0, 60, 0};
constexpr Color kLockedTint{0.45f, 0.45f, 0.5f, 1};
// A chapter without a layout of its own is drawn on the first chapter's ground.
constexpr const char* kFallbackGround = "Sprite/ground_meadow";

// Whatever the loader writes into problem is dropped; an empty ground is the one sign acted on,
// and it selects the fallback.
std::string GroundOf(const Resources& resources, int chapter) {
    std::string problem;
    const MapLayout layout = LoadMapLayout(resources, chapter, problem);
    return layout.ground.empty() ? kFallbackGround : layout.ground;
}

}  // namespace

ChapterSelectPanel::ChapterSelectPanel(ChapterPanel& chapterPanel, GameManager& game, int chapter_)
    : Button("Chapter" + std::to_string(chapter_) + "Panel"),
      chapter(chapter_),
      chapterPanel_(chapterPanel),
      game_(game) {
    picture = "Sprite/chapter_card";
    size = kSize;
    onClick = [this] { OnPointerDown(); };

    // Created without a picture, which is how Refresh knows that the ground still has to be
    // loaded.
    groundImage = &AddCardPicture(*this, "groundImage", "", kGroundAt, kGroundSize);
    AddCardPicture(*this, "groundFrame", "Sprite/chapter_window", kGroundAt,
                   kGroundSize + Vec2{40, 40});
    Label& number = AddCardText(*this, "numberText", kGroundAt + Vec3{0, 250, 0}, {120, 80}, 52,
                                Color::White());
    // Chapters count from 0 in the code and from 1 on the card.
    number.text = std::to_string(chapter + 1);
    // Left blank here: the chapter panel collects this label and writes the name in its TextSet.
    nameText = &AddCardText(*this, "nameText", {0, 430, 0}, {400, 80}, 32);
    stageText = &AddCardText(*this, "stageText", {0, -290, 0}, {400, 64}, 38);
    AddCardPicture(*this, "progressBack", "Sprite/gauge_back", {0, -370, 0}, {360, 56});
    // Same centre as the back and 12 less in width and height, so a rim of 6 shows all round.
    progressImage = &AddCardPicture(*this, "progressImage", "Sprite/gauge_fill", {0, -370, 0},
                                    {348, 44});
    progressImage->fillMethod = FillMethod::Horizontal;
    progressImage->fillOrigin = FillOrigin::Left;
    progressText = &AddCardText(*this, "progressText", {0, -440, 0}, {400, 60}, 40);
    lockImage = &AddCardPicture(*this, "lockImage", "Sprite/lock", kGroundAt, {220, 220});
}

void ChapterSelectPanel::Refresh() {
    // The chapter's own ground, read from its layout the first time the card is seen.
    if (groundImage->picture.empty())
        groundImage->picture = GroundOf(game_.engine.resources, chapter);
    const StageSpan span = ChapterStages(game_.stageFlow.chapterFirstStages, chapter);
    startStage = span.first;
    endStage = span.last;
    const MyInfo& record = game_.myInfo;
    const TextManager* texts = TextManager::Instance;
    const std::string pattern = texts ? texts->GetOther(kStageSpanText) : "";
    stageText->text = FillIn(pattern, {std::to_string(startStage), std::to_string(endStage)});

    // The player's own chapter and those before it are open; only later ones are locked.
    const bool locked = record.chapter < chapter;
    lockImage->SetShown(locked);
    groundImage->color = locked ? kLockedTint : Color::White();

    // A chapter past the balance's list has no span and shows no progress.
    const int n = endStage > 0 ? endStage - startStage + 1 : 0;
    // Counts the stages before the player's own. With a span of 11 to 20, stage 14 gives d = 3 and
    // "3/10"; stage 5 gives a negative d and "0/10"; stage 25 is past the end and gives "10/10".
    const int d = record.stage - startStage;
    int done = 0;
    if (n > 0 && d > 0) done = record.stage < endStage ? d : n;
    progressText->text = std::to_string(done) + "/" + std::to_string(n);
    // The test on n keeps a chapter without a span from dividing by zero.
    progressImage->SetFillAmount(n > 0 ? static_cast<float>(done) / static_cast<float>(n) : 0);
}

// Touching another chapter's card does nothing; a touch here never changes the chapter.
void ChapterSelectPanel::OnPointerDown() {
    if (chapter == game_.myInfo.chapter) chapterPanel_.Hide();
}

}  // namespace ww
