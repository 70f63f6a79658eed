// Inner ads the tests steer by hand, and a host for the ad objects on the virtual real-time clock.
#pragma once

#include "Runtime/Ads/Objects/IBannerAd.h"
#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Ads/Objects/ObservableAd.h"
#include "Runtime/Bridge/JsonReply.h"
#include "Runtime/Core/ILogger.h"
#include "Runtime/Core/PluginManager.h"
#include "Runtime/Core/TaskCompletionSource.h"
#include "support/OvraTestHost.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace AdsTest {

using Pair = std::pair<float, float>;

// Loads and shows wait until the test finishes them; `calls` lists every operation in order.
template <class Interface>
class FakeAd : public Ovra::Internal::ObservableAd<Interface> {
public:
    bool IsLoaded() override { return loaded; }
    Ovra::Task<bool> Load() override {
        calls.push_back("Load");
        _load.emplace();
        return _load->GetTask();
    }
    // Ends the outstanding load; a successful one makes the ad loaded and tells its observers.
    void FinishLoad(bool result) {
        auto load = std::exchange(_load, std::nullopt);
        ASSERT_TRUE(load.has_value()) << "no load is outstanding";
        loaded = result;
        if (result) {
            this->DispatchLoaded();
        }
        this->DispatchLoadResult({"fake", result, result ? 0 : 3, result ? "" : "no fill"});
        load->TrySetResult(result);
    }
    bool Loading() const { return _load.has_value(); }
    void Click() { this->DispatchClicked(); }
    std::size_t Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

    bool loaded = false;
    std::vector<std::string> calls;

private:
    std::optional<Ovra::TaskCompletionSource<bool>> _load;
};

class FakeFullScreenAd final : public FakeAd<Ovra::IFullScreenAd> {
public:
    Ovra::Task<Ovra::AdResult> Show() override {
        calls.push_back("Show");
        loaded = false;
        _show.emplace();
        return _show->GetTask();
    }
    void FinishShow(Ovra::AdResult result) {
        auto show = std::exchange(_show, std::nullopt);
        ASSERT_TRUE(show.has_value()) << "no show is outstanding";
        show->TrySetResult(result);
    }
    bool Showing() const { return _show.has_value(); }

private:
    std::optional<Ovra::TaskCompletionSource<Ovra::AdResult>> _show;
};

class FakeBannerAd final : public FakeAd<Ovra::IBannerAd> {
public:
    void SetIsVisible(bool value) override {
        visible = value;
        calls.push_back(value ? "Visible true" : "Visible false");
    }
    void SetAnchor(Pair value) override { calls.push_back("Anchor " + Text(value)); }
    void SetPosition(Pair value) override { calls.push_back("Position " + Text(value)); }
    Pair Size() override { return size; }
    void SetSize(Pair value) override {
        size = value;
        calls.push_back("Size " + Text(value));
    }
    static std::string Text(Pair value) {
        return std::to_string(static_cast<int>(value.first)) + "," +
               std::to_string(static_cast<int>(value.second));
    }

    bool visible = false;
    Pair size{0.0f, 0.0f};
};

// Keeps the package's log lines of an ad.
class RecordingLogger final : public Ovra::ILogger {
public:
    Ovra::LogLevel GetLogLevel() const override { return Ovra::LogLevel::Verbose; }
    void Debug(std::string_view message) override { lines.emplace_back(message); }
    std::vector<std::string> lines;
};

// What an observer heard, one text per event.
struct HeardEvents {
    Ovra::AdObserver Observer() {
        return {[this] { events.push_back("OnLoaded"); },
                [this](const Ovra::AdLoadResult& r) {
                    events.push_back("OnLoadResult " + r.Network + " " + (r.Result ? "true" : "false") + " " +
                                     std::to_string(r.ErrorCode) + " " + r.ErrorMessage);
                },
                [this] { events.push_back("OnClicked"); }};
    }
    std::vector<std::string> events;
};

// The services package on a scripted transport and a virtual clock.
class AdHost {
public:
    // One frame after `seconds` of virtual time.
    void Run(double seconds) { host.Frame(seconds); }
    // Steps in whole milliseconds so that timers fire at their own times.
    void RunFor(double seconds) {
        for (int step = 0; step < static_cast<int>(seconds * 1000.0 + 0.5); ++step) {
            host.Frame(0.001);
        }
    }
    // Answers every connection test asked so far and not yet answered.
    void AnswerConnectionTests(const std::string& reply) {
        for (; _answered < transport->calls.size(); ++_answered) {
            const auto& call = transport->calls[_answered];
            if (call.tag == "Platform_testConnection") {
                transport->Deliver(Ovra::Internal::JsonReply::Parse(call.message).String("callback_tag"),
                                   reply);
            }
        }
    }
    std::vector<std::string> Sent(const std::string& tagPart) const {
        std::vector<std::string> sent;
        for (const auto& call : transport->calls) {
            if (call.tag.find(tagPart) != std::string::npos) {
                sent.push_back(call.tag + " " + call.message);
            }
        }
        return sent;
    }

    std::shared_ptr<OvraTest::ScriptedTransport> transport = std::make_shared<OvraTest::ScriptedTransport>();
    OvraTest::OvraTestHost host{transport};
    std::shared_ptr<Ovra::IMessageBridge> bridge = Ovra::PluginManager::Bridge();

private:
    std::size_t _answered = 0;
};

} // namespace AdsTest
