#include "ui/notice_banner.h"

#include "core/notices.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr int kNoticeSortingOrder = 200;  // above every panel
constexpr float kNoticeSeconds = 4;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

NoticeBanner::~NoticeBanner() {
    engine_.updates.RemoveAll(this);
    if (!banner_) return;
    engine_.sequences.StopAll(banner_);
    banner_->Detach();
}

void NoticeBanner::Show(int otherIndex) {
    const TextManager* texts = TextManager::Instance;
    ShowText(texts ? texts->GetOther(otherIndex) : std::string());
}

void NoticeBanner::Build() {
    Layer& layer = engine_.scene.Canvas().Add<Layer>("Notice");
    layer.sortingOrder = kNoticeSortingOrder;
    banner_ = &layer;
    Image& back = layer.Add<Image>("noticeBack");
    back.picture = "Sprite/gauge_back";
    // Four lines of text: the missing-files notice is a sentence of three and the names.
    back.localPosition = {kCanvasSize.x / 2, kCanvasSize.y - 390, 0};
    back.size = {1000, 250};
    engine_.scene.PinToScreen(back, ScreenEdge::Top);
    text_ = &back.Add<Label>("noticeText");
    text_->size = {920, 230};
    text_->fontSize = 38;
    text_->bold = true;
}

void NoticeBanner::ShowText(const std::string& text) {
    if (!banner_) Build();
    text_->text = text;
    Node& back = *banner_->Children().front();
    engine_.animations.KillAll(back);
    engine_.animations.KillAll(*text_);
    engine_.sequences.StopAll(banner_);
    back.color.a = 1;
    text_->color.a = 1;
    banner_->SetShown(true);
    // Real time: the message stays up as long while the game is paused by a panel.
    engine_.sequences.DelayCall(kNoticeSeconds, [this, &back] {
        engine_.animations.Fade(back, 0, kFadeSeconds).SetRealTime();
        engine_.animations.Fade(*text_, 0, kFadeSeconds)
            .SetRealTime()
            .OnComplete([this] { banner_->SetShown(false); });
    }, /*realTime=*/true, banner_);
}

void NoticeBanner::WatchAssetProblems() {
    engine_.updates.Add(this, [this] {
        const std::vector<AssetProblem>& problems = engine_.resources.Problems();
        if (assetProblemsTold_ >= problems.size() || Shown()) return;
        // File names read the same in every language; the sentence before them may be missing
        // with the very table that is damaged.
        std::string names;
        for (size_t i = assetProblemsTold_; i < problems.size(); ++i)
            names += (names.empty() ? "" : ", ") + problems[i].name;
        assetProblemsTold_ = problems.size();
        const TextManager* texts = TextManager::Instance;
        const std::string sentence = texts ? texts->GetOther(kNoticeGameFiles) : std::string();
        ShowText(sentence.empty() ? names : sentence + "\n" + names);
    });
}

bool NoticeBanner::Shown() const { return banner_ && banner_->Shown(); }

std::string NoticeBanner::Text() const { return Shown() ? text_->text : std::string(); }

}  // namespace ww
