// Every reward paid for watching a video advertisement goes through here: the networks are
// tried in the configured order, and the caller's reward runs once a network reports the
// video earned. When none of them can show a video the player is told so and nothing is paid.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/coroutine.h"
#include "platform/engine.h"

namespace ww {

class VideoPanel;
class WarningPanel;

// The orders the networks are tried in; each name lists them in trying order. The deployment
// may name a value outside these nine: then no video is ever asked for.
enum class AdSequence {
    Kestrel,
    Marlin,
    Marlin_Heron,
    Marlin_Kestrel,
    Marlin_Heron_Kestrel,
    Heron,
    Heron_Marlin,
    Heron_Kestrel,
    Heron_Marlin_Kestrel,
};

// A caller's reward step.
using GiveReward = std::function<void()>;

class AdSystem {
public:
    static AdSystem* Instance;

    // The deployment's ids and choices (config/ads.json); ids are never part of the code.
    struct Settings {
        std::string kestrelGameId;
        std::string marlinLiveUnitId;
        std::string marlinTestUnitId;
        std::string heronPlacementId;
        AdSequence adSequence = AdSequence::Marlin_Heron_Kestrel;
        bool Live = false;  // a build without settings never asks for live videos
    };
    // How a Kestrel show ended, as that service reports it.
    enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
    // What a Kestrel video is shown with: the step that hears how it ended.
    struct ShowOptions {
        std::function<void(ShowResult)> resultCallBack;
    };

    // Reads the settings; a missing or damaged file leaves every id empty, so no network
    // starts and every request ends in the no-video warning.
    static Settings ReadSettings(const Resources& resources);
    // Sequences by the enumerators' names; NameOf gives "" for a value outside the table.
    static std::optional<AdSequence> SequenceNamed(std::string_view name);
    static std::string_view NameOf(AdSequence sequence);

    // The networks are the engine's "Kestrel", "Marlin" and "Heron"; a missing one never
    // shows. The warning and the video panel may be null (nothing is shown then).
    AdSystem(Engine& engine, Settings settings, WarningPanel* warningPanel,
             VideoPanel* videoPanel);
    ~AdSystem();
    AdSystem(const AdSystem&) = delete;
    AdSystem& operator=(const AdSystem&) = delete;

    // The one entry point for callers: `RewardCallBack_` runs once a video is earned.
    void ShowAd(GiveReward RewardCallBack_);
    void Init();
    void AdLoadFail();

    // Kestrel: a service started with the game id that loads its videos itself.
    void KestrelInit();
    bool ShowKestrel();
    void OnAdsShowResultCallBack(ShowResult result);

    // Marlin: one video object per request, for the live or the test ad unit.
    void SetMarlinID();
    void MarlinInit();
    void MarlinRequestVideo();
    bool ShowMarlin();
    void HandleRewardedAdOpening();
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

    // Heron: one video object per placement load, paid when it closes.
    void HeronInit();
    bool ShowHeronAd();

    // Timed sequences.
    Cor OnAdsFinished();
    Cor OnAdsFinishedForMarlin();
    Cor OnAdsClosed();

    GiveReward RewardCallBack;  // the last request's, never cleared
    AdSequence adSequence;
    bool Live;
    RewardedVideoNetwork* rewardedAd = nullptr;  // the Marlin video object
    std::string marlinID;
    ShowOptions kestrelOption;
    RewardedVideoNetwork* rewardedVideoAd = nullptr;  // the Heron video object
    bool isLoaded = false;  // a Heron video is loaded and not yet shown
    bool didClose = false;  // a Heron video closed since the last load

private:
    // The named network with our earlier steps taken off it, as a fresh video object; null
    // when the network is missing or the deployment gave it no id.
    RewardedVideoNetwork* ClearedNetwork(std::string_view name, const std::string& id) const;
    static void Release(RewardedVideoNetwork& video);
    void VideoOpened(const RewardedVideoNetwork& video);
    void VideoClosed(const RewardedVideoNetwork& video);
    void PayReward();

    Engine& engine_;
    const Settings settings_;
    WarningPanel* warningPanel_;
    VideoPanel* videoPanel_;
    RewardedVideoNetwork* kestrel_ = nullptr;  // null until the service has started
    bool kestrelEarned_ = false;               // the Kestrel video showing was watched out
};

}  // namespace ww
