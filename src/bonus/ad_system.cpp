/*
 * Puts three rewarded-video networks behind one request and runs the caller's reward when one of
 * them reports back. Construction hooks callbacks onto the engine's network objects and starts
 * loading; ShowAd stores the reward and walks the configured order until a step has shown a video.
 * That network's later callback starts a sequence that runs the stored reward. The networks share
 * the single RewardCallBack, so whichever video reports is paid with the latest request's reward.
 * Callbacks and sequences refer to this object, so the destructor takes both away.
 */
#include "bonus/ad_system.h"

#include <array>
#include <cstdint>
#include <limits>

#include "bonus/video_panel.h"
#include "platform/json.h"
#include "ui/warning_panel.h"

namespace ww {

AdSystem* AdSystem::Instance = nullptr;

namespace {

using ShowStep = bool (AdSystem::*)();
constexpr ShowStep K = &AdSystem::ShowKestrel;
constexpr ShowStep M = &AdSystem::ShowMarlin;
constexpr ShowStep H = &AdSystem::ShowHeronAd;

struct Order {
    std::string_view name;
    std::array<ShowStep, 3> steps;  // in trying order; the unused ones null
};

// By AdSequence value.
constexpr std::array<Order, 9> kOrders{{
    {"Kestrel", {K}},
    {"Marlin", {M}},
    {"Marlin_Heron", {M, H}},
    {"Marlin_Kestrel", {M, K}},
    {"Marlin_Heron_Kestrel", {M, H, K}},
    {"Heron", {H}},
    {"Heron_Marlin", {H, M}},
    {"Heron_Kestrel", {H, K}},
    {"Heron_Marlin_Kestrel", {H, M, K}},
}};

// The cast to an unsigned type lets one comparison reject both ends: -1 turns into a huge index
// and 9 is just past the table, so both give null, while 4 gives Marlin_Heron_Kestrel.
const Order* OrderOf(AdSequence sequence) {
    const auto index = static_cast<std::size_t>(static_cast<int>(sequence));
    return index < kOrders.size() ? &kOrders[index] : nullptr;
}

// A value no order has: the deployment named something else.
constexpr auto kNoSequence = static_cast<AdSequence>(-1);

// Takes an enumerator's name or its number, so "Heron" and 5 mean the same. Unknown names,
// fractions and other types give kNoSequence; a whole number such as 12 passes through and is
// turned away later by OrderOf.
AdSequence SequenceSetting(const Json& value) {
    if (value.is_string())
        return AdSystem::SequenceNamed(value.get<std::string>()).value_or(kNoSequence);
    if (!value.is_number_integer()) return kNoSequence;
    const auto number = value.get<std::int64_t>();
    // Checked before narrowing to int: 4294967296 would otherwise typically wrap to 0 and select
    // Kestrel.
    const bool fits = number >= std::numeric_limits<int>::min() &&
                      number <= std::numeric_limits<int>::max();
    return fits ? static_cast<AdSequence>(static_cast<int>(number)) : kNoSequence;
}

}  // namespace

AdSystem::Settings AdSystem::ReadSettings(const Resources& resources) {
    Settings settings;
    const Json config = resources.ReadJsonObject("config/ads.json");
    if (!config.is_object()) return settings;
    const auto text = [&config](const char* key, std::string& into) {
        const auto found = config.find(key);
        if (found != config.end() && found->is_string()) into = found->get<std::string>();
    };
    text("kestrelGameId", settings.kestrelGameId);
    text("marlinLiveUnitId", settings.marlinLiveUnitId);
    text("marlinTestUnitId", settings.marlinTestUnitId);
    text("heronPlacementId", settings.heronPlacementId);
    // A missing key keeps the default order, but a key that is present and unreadable gives
    // kNoSequence, which turns videos off instead of falling back.
    if (const auto found = config.find("adSequence"); found != config.end())
        settings.adSequence = SequenceSetting(*found);
    if (const auto found = config.find("Live"); found != config.end() && found->is_boolean())
        settings.Live = found->get<bool>();
    return settings;
}

std::optional<AdSequence> AdSystem::SequenceNamed(std::string_view name) {
    for (std::size_t i = 0; i < kOrders.size(); ++i)
        if (kOrders[i].name == name) return static_cast<AdSequence>(i);
    return std::nullopt;
}

std::string_view AdSystem::NameOf(AdSequence sequence) {
    const Order* order = OrderOf(sequence);
    return order ? order->name : std::string_view();
}

// adSequence and Live are declared ahead of settings_, so they are read before the settings are
// moved from. They are the values in force afterwards; settings_ serves only the ids.
AdSystem::AdSystem(Engine& engine, Settings settings, WarningPanel* warningPanel,
                   VideoPanel* videoPanel)
    : adSequence(settings.adSequence),
      Live(settings.Live),
      engine_(engine),
      settings_(std::move(settings)),
      warningPanel_(warningPanel),
      videoPanel_(videoPanel) {
    if (!Instance) Instance = this;
    Init();
}

AdSystem::~AdSystem() {
    engine_.sequences.StopAll(this);
    // The networks outlive the game scene: a video still playing must find nobody to pay.
    for (RewardedVideoNetwork* video : {kestrel_, rewardedAd, rewardedVideoAd})
        if (video) Release(*video);
    if (Instance == this) Instance = nullptr;
}

void AdSystem::ShowAd(GiveReward RewardCallBack_) {
    RewardCallBack = std::move(RewardCallBack_);
    const Order* order = OrderOf(adSequence);
    // An unknown sequence ends the request without the warning, as no network was tried.
    if (!order) return;
    // Say Marlin has no video ready but Heron does, under Marlin_Heron_Kestrel: ShowMarlin
    // requests a new video and returns false, ShowHeronAd shows its own and returns true, and
    // Kestrel is not touched.
    for (ShowStep show : order->steps)
        if (show && (this->*show)()) return;
    AdLoadFail();
}

void AdSystem::Init() {
    KestrelInit();
    MarlinInit();
    HeronInit();
}

void AdSystem::AdLoadFail() {
    if (warningPanel_) warningPanel_->SetInfo(WarningPanel::kNoVideo);
    // Undoes a debug speed-up; the physics steps once a frame, so the scale is all there is.
    engine_.clock.SetTimeScale(1);
}

// Kestrel reports one result per show, once the video has closed (or failed to open), and
// keeps its next video ready by itself.
void AdSystem::KestrelInit() {
    kestrelOption.resultCallBack = [this](ShowResult result) { OnAdsShowResultCallBack(result); };
    kestrel_ = ClearedNetwork("Kestrel", settings_.kestrelGameId);
    if (!kestrel_) return;
    RewardedVideoNetwork& service = *kestrel_;
    service.onOpened = [this, &service] { VideoOpened(service); };
    service.onEarnedReward = [this] { kestrelEarned_ = true; };
    // onEarnedReward only sets a flag; the close turns it into one result, Finished or Skipped,
    // after the panel has heard of the close.
    service.onClosed = [this, &service] {
        VideoClosed(service);
        if (auto result = kestrelOption.resultCallBack)
            result(kestrelEarned_ ? ShowResult::Finished : ShowResult::Skipped);
    };
    service.onFailedToShow = [this] {
        if (auto result = kestrelOption.resultCallBack) result(ShowResult::Failed);
    };
    service.Load();
}

bool AdSystem::ShowKestrel() {
    // A service that did not start is tried again here for a later request; this one moves on to
    // the next network.
    if (!kestrel_) {
        KestrelInit();
        return false;
    }
    if (!kestrel_->IsReady()) return false;
    // Cleared before Show so that an earlier video's earned mark cannot count for this one.
    kestrelEarned_ = false;
    kestrel_->Show();
    return true;
}

void AdSystem::OnAdsShowResultCallBack(ShowResult result) {
    // A skipped video pays too; a failed one pays nothing and warns of nothing.
    if (result != ShowResult::Failed) engine_.sequences.Start(OnAdsFinished(), this);
}

// Live acts only through marlinID, so a change to it takes effect when this runs again, ahead of
// the next MarlinRequestVideo.
void AdSystem::SetMarlinID() {
    marlinID = Live ? settings_.marlinLiveUnitId : settings_.marlinTestUnitId;
}

void AdSystem::MarlinInit() {
    SetMarlinID();
    MarlinRequestVideo();
}

// Load and show failures are left alone: the next request finds no video and moves on.
void AdSystem::MarlinRequestVideo() {
    rewardedAd = ClearedNetwork("Marlin", marlinID);
    if (!rewardedAd) return;
    rewardedAd->onOpened = [this] { HandleRewardedAdOpening(); };
    rewardedAd->onEarnedReward = [this] { HandleUserEarnedReward(); };
    rewardedAd->onClosed = [this] { HandleRewardedAdClosed(); };
    rewardedAd->Load();
}

bool AdSystem::ShowMarlin() {
    if (rewardedAd && rewardedAd->IsReady()) {
        rewardedAd->Show();
        return true;
    }
    MarlinRequestVideo();
    return false;
}

void AdSystem::HandleRewardedAdOpening() {
    if (rewardedAd) VideoOpened(*rewardedAd);
}

// Marlin pays on this report alone; closing a video without it restores the clock but grants
// nothing.
void AdSystem::HandleUserEarnedReward() { engine_.sequences.Start(OnAdsFinishedForMarlin(), this); }

void AdSystem::HandleRewardedAdClosed() {
    if (rewardedAd) VideoClosed(*rewardedAd);
    engine_.sequences.Start(OnAdsClosed(), this);
    // The next video starts loading at once.
    MarlinRequestVideo();
}

void AdSystem::HeronInit() {
    rewardedVideoAd = ClearedNetwork("Heron", settings_.heronPlacementId);
    if (!rewardedVideoAd) return;
    RewardedVideoNetwork& video = *rewardedVideoAd;
    video.onLoaded = [this] {
        isLoaded = true;
        didClose = false;
    };
    video.onOpened = [this, &video] { VideoOpened(video); };
    video.onClosed = [this, &video] {
        didClose = true;
        VideoClosed(video);
        rewardedVideoAd = nullptr;  // released; HeronInit makes the next one
        engine_.sequences.Start(OnAdsFinished(), this);
        HeronInit();
    };
    video.Load();
}

bool AdSystem::ShowHeronAd() {
    // Readiness here is isLoaded, set by onLoaded and dropped once shown, rather than the
    // network's IsReady.
    if (!isLoaded || !rewardedVideoAd) {
        HeronInit();
        return false;
    }
    rewardedVideoAd->Show();
    isLoaded = false;
    return true;
}

// Pays first and restores the time scale at the end of the frame, so the scale is back at 1 even
// if the reward changed it.
Cor AdSystem::OnAdsFinished() {
    PayReward();
    co_await OnAdsClosed();
}

// Leaves the time scale alone because HandleRewardedAdClosed starts OnAdsClosed for that.
Cor AdSystem::OnAdsFinishedForMarlin() {
    co_await WaitForSeconds(0.1f);
    PayReward();
}

Cor AdSystem::OnAdsClosed() {
    co_await WaitForEndOfFrame();
    engine_.clock.SetTimeScale(1);
}

RewardedVideoNetwork* AdSystem::ClearedNetwork(std::string_view name,
                                               const std::string& id) const {
    RewardedVideoNetwork* network = engine_.VideoNetwork(name);
    // Callbacks come off before the id is checked, so a network without an id also stops reporting
    // to this object.
    if (network) Release(*network);
    return id.empty() ? nullptr : network;
}

// Covers all six callbacks; one hooked up elsewhere but left out here could still call into this
// object after it is gone.
void AdSystem::Release(RewardedVideoNetwork& video) {
    video.onLoaded = video.onFailedToLoad = video.onOpened = nullptr;
    video.onEarnedReward = video.onClosed = video.onFailedToShow = nullptr;
}

void AdSystem::VideoOpened(const RewardedVideoNetwork& video) {
    if (videoPanel_) videoPanel_->VideoOpened(video);
}

void AdSystem::VideoClosed(const RewardedVideoNetwork& video) {
    if (videoPanel_) videoPanel_->VideoClosed(video);
}

void AdSystem::PayReward() {
    // A copy: a reward that asks for another video replaces RewardCallBack meanwhile.
    if (GiveReward reward = RewardCallBack) reward();
}

}  // namespace ww
