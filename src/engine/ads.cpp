/*
 * Plays the part of an ad network in memory: calls change a few flags under one mutex, and a
 * separate thread hands interstitial events to the listener. Events wait in a queue sorted by due
 * time; the thread takes the front one, marks its ticket as in flight and calls the listener with
 * the mutex released. One condition variable serves both sides, waking the thread for new work and
 * waking callers that wait for a delivery to end.
 */
#include "engine/ads.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Checks the form alone, with hex digits in either case; an empty key fails on its length.
bool wellFormedKey(const std::string& key) {
    return key.size() == 48 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

// Both banner kinds act on the same flags, so a banner shown as one kind can be hidden as the
// other.
bool isBanner(int kind) { return kind == AdKind::Banner || kind == AdKind::BannerBottom; }

void dispatch(InterstitialListener& l, InterstitialEvent e) {
    switch (e) {
        case InterstitialEvent::Loaded:
            l.onInterstitialLoaded();
            break;
        case InterstitialEvent::FailedToLoad:
            l.onInterstitialFailedToLoad();
            break;
        case InterstitialEvent::ShowFailed:
            l.onInterstitialShowFailed();
            break;
        case InterstitialEvent::Shown:
            l.onInterstitialShown();
            break;
        case InterstitialEvent::Closed:
            l.onInterstitialClosed();
            break;
        case InterstitialEvent::Clicked:
            l.onInterstitialClicked();
            break;
        case InterstitialEvent::Expired:
            l.onInterstitialExpired();
            break;
    }
}

}  // namespace

const char* adOperationName(AdOperation op) {
    switch (op) {
        case AdOperation::SetInterstitialListener:
            return "set-interstitial-listener";
        case AdOperation::SetChildDirectedTreatment:
            return "set-child-directed-treatment";
        case AdOperation::Start:
            return "start";
        case AdOperation::Show:
            return "show";
        case AdOperation::Hide:
            return "hide";
        case AdOperation::Destroy:
            return "destroy";
        case AdOperation::IsLoaded:
            return "is-loaded";
    }
    return "?";
}

LocalAdService::LocalAdService(std::function<long()> frameNow) : frameNow_(std::move(frameNow)) {}

LocalAdService::~LocalAdService() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Joined with the mutex free, because run has to take it again before it can see stopping_ and
    // leave.
    if (thread_.joinable()) thread_.join();
}

void LocalAdService::record(AdOperation op, int value) {
    // frameNow_ runs with the mutex held, so it must not call back into this service.
    if (recording_) calls_.push_back({op, value, frameNow_ ? frameNow_() : 0});
}

bool LocalAdService::bannerLoaded() const { return started_ && (kinds_ & AdKind::Banner) && !bannerDestroyed_; }

bool LocalAdService::interstitialLoaded() const {
    // Interstitial is 3, two bits, and both must be set: kinds 7 gives 7 & 3 = 3, while kinds 4
    // gives 0.
    return started_ && (kinds_ & AdKind::Interstitial) == AdKind::Interstitial && !interstitialShown_;
}

void LocalAdService::setInterstitialListener(InterstitialListener* listener) {
    std::unique_lock lock(mutex_);
    record(AdOperation::SetInterstitialListener, listener ? 1 : 0);
    listener_ = listener;
    // The old receiver may go once this returns, so a delivery to it still running has to end first. A
    // receiver that replaces itself is that delivery: waiting for it there would never end.
    const std::uint64_t delivering = inFlight_;
    // Waits for the ticket to change, not for 0: a following delivery already goes to the new
    // receiver.
    if (delivering != 0 && std::this_thread::get_id() != thread_.get_id())
        wake_.wait(lock, [&] { return inFlight_ != delivering; });
}

void LocalAdService::setChildDirectedTreatment(bool on) {
    std::lock_guard lock(mutex_);
    record(AdOperation::SetChildDirectedTreatment, on ? 1 : 0);
    childDirected_ = on;
}

// The first accepted start wins; a later one is recorded but changes neither key nor kinds.
void LocalAdService::start(const std::string& applicationKey, int kinds) {
    std::lock_guard lock(mutex_);
    record(AdOperation::Start, kinds);
    // A network turns away a key it cannot know: nothing ever loads then.
    if (started_ || !wellFormedKey(applicationKey)) return;
    started_ = true;
    key_ = applicationKey;
    kinds_ = kinds;
}

bool LocalAdService::show(int kind) {
    std::lock_guard lock(mutex_);
    record(AdOperation::Show, kind);
    if (isBanner(kind)) {
        if (!bannerLoaded()) return false;
        bannerShown_ = true;
        return true;
    }
    if (kind != AdKind::Interstitial || !interstitialLoaded()) return false;
    interstitialShown_ = true;
    // Numbers the shows from 1, which leaves 0 to mark events sent by hand.
    ++showCount_;
    if (closeDelay_)
        schedule({std::chrono::steady_clock::now() + *closeDelay_, InterstitialEvent::Closed, showCount_, 0});
    return true;
}

void LocalAdService::hide(int kind) {
    std::lock_guard lock(mutex_);
    record(AdOperation::Hide, kind);
    // An interstitial is not affected; it leaves the screen through a Closed event in run.
    if (isBanner(kind)) bannerShown_ = false;
}

void LocalAdService::destroy(int kind) {
    std::lock_guard lock(mutex_);
    record(AdOperation::Destroy, kind);
    if (!isBanner(kind)) return;
    bannerShown_ = false;
    bannerDestroyed_ = true;
}

bool LocalAdService::isLoaded(int kind) {
    std::lock_guard lock(mutex_);
    record(AdOperation::IsLoaded, kind);
    if (isBanner(kind)) return bannerLoaded();
    return kind == AdKind::Interstitial && interstitialLoaded();
}

void LocalAdService::setCloseDelay(std::optional<std::chrono::milliseconds> delay) {
    std::lock_guard lock(mutex_);
    // Counts for later shows; a close already queued keeps its due time.
    closeDelay_ = delay;
}

void LocalAdService::setRecording(bool on) {
    std::lock_guard lock(mutex_);
    recording_ = on;
}

std::uint64_t LocalAdService::schedule(Pending p) {
    // Tickets begin at 1, so 0 in inFlight_ can mean that nothing is being delivered.
    p.ticket = ++tickets_;
    // upper_bound places the event behind those with the same due time, so equal times are
    // delivered in the order they were scheduled.
    auto at = std::upper_bound(pending_.begin(), pending_.end(), p.due,
                               [](auto due, const Pending& q) { return due < q.due; });
    pending_.insert(at, p);
    if (!thread_.joinable()) thread_ = std::thread(&LocalAdService::run, this);
    // The new event may be due before the one the thread is sleeping for, so it has to look at the
    // front again.
    wake_.notify_all();
    return p.ticket;
}

// run moves a ticket from the queue to inFlight_ under one lock, so an undelivered event cannot
// look done in between.
bool LocalAdService::done(std::uint64_t ticket) const {
    return inFlight_ != ticket &&
           std::none_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.ticket == ticket; });
}

// Not to be called from a listener's handler: it would block the very thread that has to deliver
// the event.
void LocalAdService::sendEvent(InterstitialEvent event) {
    std::unique_lock lock(mutex_);
    std::uint64_t ticket = schedule({std::chrono::steady_clock::now(), event, 0, 0});
    wake_.wait(lock, [&] { return stopping_ || done(ticket); });
}

void LocalAdService::waitForEvents() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [&] { return stopping_ || (pending_.empty() && inFlight_ == 0); });
}

void LocalAdService::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            // A wake may be spurious or meant for a waiting caller, so the loop tests everything
            // again from the top.
            wake_.wait(lock);
            continue;
        }
        // A copy: the queue may change while the thread waits.
        const auto due = pending_.front().due;
        if (std::chrono::steady_clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        Pending p = pending_.front();
        pending_.pop_front();
        bool deliver = true;
        // If show 1 was closed by hand and show 2 is up, the close scheduled for show 1 carries 1
        // while showCount_ is 2, and is dropped.
        if (p.event == InterstitialEvent::Closed) {
            // A close scheduled for a show that has already ended is stale.
            if (p.show != 0) deliver = interstitialShown_ && showCount_ == p.show;
            // Cleared before the listener is told, so a handler may already show the next
            // interstitial.
            if (deliver) interstitialShown_ = false;
        }
        InterstitialListener* listener = listener_;
        inFlight_ = p.ticket;
        // The mutex is not recursive: a handler that calls the service would deadlock if it were
        // still held.
        lock.unlock();
        if (deliver && listener) dispatch(*listener, p.event);
        lock.lock();
        inFlight_ = 0;
        // Reached for a dropped event too, so callers waiting on its ticket are released.
        wake_.notify_all();
    }
}

std::vector<AdCall> LocalAdService::calls(size_t from) const {
    std::lock_guard lock(mutex_);
    if (from >= calls_.size()) return {};
    return {calls_.begin() + static_cast<std::ptrdiff_t>(from), calls_.end()};
}

std::vector<AdCall> LocalAdService::takeCalls() {
    std::lock_guard lock(mutex_);
    // Copying out and emptying happen under one lock, so no call recorded meanwhile is lost.
    return std::exchange(calls_, {});
}

size_t LocalAdService::callCount() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

bool LocalAdService::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

bool LocalAdService::childDirected() const {
    std::lock_guard lock(mutex_);
    return childDirected_;
}

std::string LocalAdService::applicationKey() const {
    std::lock_guard lock(mutex_);
    return key_;
}

bool LocalAdService::bannerShown() const {
    std::lock_guard lock(mutex_);
    return bannerShown_;
}

bool LocalAdService::interstitialShown() const {
    std::lock_guard lock(mutex_);
    return interstitialShown_;
}

}  // namespace engine
