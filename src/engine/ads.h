#pragma once
// The advertising service as game code sees it, and the local stand-in that serves it: no ad network is
// reachable from here, and nothing of an ad is drawn. The stand-in records every call for the tests and
// the headless runner, and delivers interstitial events from a thread of its own, as a network's library
// would.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Ad kinds with the values the advertising network publishes; kinds combine bitwise.
namespace AdKind {
constexpr int Interstitial = 3;
constexpr int Banner = 4;
constexpr int InterstitialAndBanner = Interstitial | Banner;  // 7
constexpr int BannerBottom = 8;                               // a banner shown at the bottom of the screen
}  // namespace AdKind

enum class InterstitialEvent { Loaded, FailedToLoad, ShowFailed, Shown, Closed, Clicked, Expired };

// Receives interstitial events, on a thread of the service's choosing: every handler must be safe to run
// beside the frame loop.
class InterstitialListener {
public:
    virtual ~InterstitialListener() = default;
    virtual void onInterstitialLoaded() {}
    virtual void onInterstitialFailedToLoad() {}
    virtual void onInterstitialShowFailed() {}
    virtual void onInterstitialShown() {}
    virtual void onInterstitialClosed() {}
    virtual void onInterstitialClicked() {}
    virtual void onInterstitialExpired() {}
};

class AdService {
public:
    virtual ~AdService() = default;
    // The receiver must outlive the service, or be replaced before it goes. Replacing or clearing it
    // returns once a delivery to the old one has ended, so a receiver must not wait for the thread that
    // replaces it; it may replace itself from inside its own call.
    virtual void setInterstitialListener(InterstitialListener* listener) = 0;
    virtual void setChildDirectedTreatment(bool on) = 0;
    virtual void start(const std::string& applicationKey, int kinds) = 0;
    virtual bool show(int kind) = 0;
    virtual void hide(int kind) = 0;
    virtual void destroy(int kind) = 0;
    virtual bool isLoaded(int kind) = 0;
};

enum class AdOperation { SetInterstitialListener, SetChildDirectedTreatment, Start, Show, Hide, Destroy, IsLoaded };
const char* adOperationName(AdOperation op);

struct AdCall {
    AdOperation operation;
    int value;  // the ad kind; child-directed: 1 on, 0 off; listener: 1 set, 0 cleared
    long frame;
};

// Serves every call locally. Once started with a well-formed key (48 hexadecimal digits), the banner and
// the interstitial of the kinds it was started for are loaded; a shown interstitial stays on screen, not
// loaded, until it is closed; a destroyed banner does not come back. The key is kept for the tests and
// never written anywhere.
class LocalAdService : public AdService {
public:
    explicit LocalAdService(std::function<long()> frameNow = {});
    ~LocalAdService() override;  // stops and joins the event thread; events still pending are dropped
    LocalAdService(const LocalAdService&) = delete;
    LocalAdService& operator=(const LocalAdService&) = delete;

    void setInterstitialListener(InterstitialListener* listener) override;
    void setChildDirectedTreatment(bool on) override;
    void start(const std::string& applicationKey, int kinds) override;
    bool show(int kind) override;
    void hide(int kind) override;
    void destroy(int kind) override;
    bool isLoaded(int kind) override;

    // How long a shown interstitial stays before it closes by itself; none (the default): until sendEvent.
    void setCloseDelay(std::optional<std::chrono::milliseconds> delay);
    // Off: calls are served but not kept (a long windowed run would grow the log every frame).
    void setRecording(bool on);

    // Delivers one event from the event thread and returns once the receiver has had it. Closed also ends
    // the interstitial on screen (when none is, the event is still delivered).
    void sendEvent(InterstitialEvent event);
    // Returns once every event due so far, and every close already scheduled, has been delivered.
    void waitForEvents();

    std::vector<AdCall> calls(size_t from = 0) const;
    // The calls kept so far, which are then no longer kept.
    std::vector<AdCall> takeCalls();
    size_t callCount() const;
    bool started() const;
    bool childDirected() const;
    std::string applicationKey() const;
    bool bannerShown() const;
    bool interstitialShown() const;

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        InterstitialEvent event;
        std::uint64_t show;  // a scheduled close belongs to one show; 0: sent by hand
        std::uint64_t ticket;
    };
    bool bannerLoaded() const;              // under the lock
    bool interstitialLoaded() const;        // under the lock
    bool done(std::uint64_t ticket) const;  // under the lock

    void record(AdOperation op, int value);  // under the lock
    std::uint64_t schedule(Pending p);       // under the lock
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::function<long()> frameNow_;
    std::vector<AdCall> calls_;
    bool recording_ = true;
    InterstitialListener* listener_ = nullptr;
    bool childDirected_ = false;
    bool started_ = false;
    std::string key_;
    int kinds_ = 0;
    bool bannerDestroyed_ = false;
    bool bannerShown_ = false;
    bool interstitialShown_ = false;
    std::uint64_t showCount_ = 0;
    std::optional<std::chrono::milliseconds> closeDelay_;
    std::deque<Pending> pending_;  // in order of due time
    std::uint64_t tickets_ = 0;
    std::uint64_t inFlight_ = 0;  // the ticket being delivered, 0 when none
    bool stopping_ = false;
    std::thread thread_;  // started with the first event
};

}  // namespace engine
