// A short message under the top bar for things the player must know but need not act on:
// a save that could not be written, a save that was damaged at start-up, game files that
// are missing or damaged.
#include "core/game_manager.h"
#include "core/notices.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr int kNoticeSortingOrder = 200;  // above every panel
constexpr float kNoticeSeconds = 4;
constexpr float kFadeSeconds = 0.5f;

void ShowNoticeText(GameManager& gm, const std::string& text) {
    Engine& engine = gm.engine;
    NoticeState& notice = gm.notice;
    if (!notice.noticeBanner) {
        Layer& layer = engine.scene.Canvas().Add<Layer>("Notice");
        layer.sortingOrder = kNoticeSortingOrder;
        notice.noticeBanner = &layer;
        Image& back = layer.Add<Image>("noticeBack");
        back.picture = "Sprite/gauge_back";
        // Four lines of text: the missing-files notice is a sentence of three and the names.
        back.localPosition = {kCanvasSize.x / 2, kCanvasSize.y - 390, 0};
        back.size = {1000, 250};
        engine.scene.PinToScreen(back, ScreenEdge::Top);
        notice.noticeText = &back.Add<Label>("noticeText");
        notice.noticeText->size = {920, 230};
        notice.noticeText->fontSize = 38;
        notice.noticeText->bold = true;
    }
    notice.noticeText->text = text;
    Node& back = *notice.noticeBanner->Children().front();
    engine.animations.KillAll(back);
    engine.animations.KillAll(*notice.noticeText);
    engine.sequences.StopAll(notice.noticeBanner);
    back.color.a = 1;
    notice.noticeText->color.a = 1;
    notice.noticeBanner->SetShown(true);
    // Real time: the message stays up as long while the game is paused by a panel.
    engine.sequences.DelayCall(kNoticeSeconds, [&engine, &notice, &back] {
        engine.animations.Fade(back, 0, kFadeSeconds).SetRealTime();
        engine.animations.Fade(*notice.noticeText, 0, kFadeSeconds)
            .SetRealTime()
            .OnComplete([&notice] { notice.noticeBanner->SetShown(false); });
    }, /*realTime=*/true, notice.noticeBanner);
}

}  // namespace

void GameManager::ShowNotice(int otherIndex) {
    const TextManager* texts = TextManager::Instance;
    ShowNoticeText(*this, texts ? texts->GetOther(otherIndex) : std::string());
}

void GameManager::TellSaveNotice() {
    if (saveNotice == "restored-backup") ShowNotice(kNoticeRestoredBackup);
    else if (saveNotice == "started-fresh") ShowNotice(kNoticeStartedFresh);
    else if (saveNotice == "repaired") ShowNotice(kNoticeRepaired);
}

void GameManager::WatchAssetProblems() {
    engine.updates.Add(this, [this] {
        const std::vector<AssetProblem>& problems = engine.resources.Problems();
        const bool shown = notice.noticeBanner && notice.noticeBanner->Shown();
        if (notice.assetProblemsTold >= problems.size() || shown) return;
        // File names read the same in every language; the sentence before them may be missing
        // with the very table that is damaged.
        std::string names;
        for (size_t i = notice.assetProblemsTold; i < problems.size(); ++i)
            names += (names.empty() ? "" : ", ") + problems[i].name;
        notice.assetProblemsTold = problems.size();
        const TextManager* texts = TextManager::Instance;
        const std::string sentence = texts ? texts->GetOther(kNoticeGameFiles) : std::string();
        ShowNoticeText(*this, sentence.empty() ? names : sentence + "\n" + names);
    });
}

}  // namespace ww
