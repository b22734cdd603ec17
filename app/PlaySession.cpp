#include "app/PlaySession.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "framework/foundation/Dynamic.h"
#include "framework/foundation/ToText.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/shell/flow/ConfirmExitPopupUIPanel.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/LaterParts.h"
#include "game/shell/startup/StartupSteps.h"
#include "platform/DateTime.h"
#include "platform/LocalTimeZone.h"
#include "platform/audio/AudioSystem.h"
#include "platform/SystemClock.h"

namespace Tolvenar {

namespace {

using Brask::Quarvel::ConfirmExitPopupUIPanel;

const char* kindName(Platform::LogType type) {
    switch (type) {
        case Platform::LogType::Warning: return "warning";
        case Platform::LogType::Error: return "error";
        case Platform::LogType::Exception: return "exception";
        case Platform::LogType::Log: break;
    }
    return "log";
}

constexpr double kTicksPerSecond = 10'000'000.0;
// Long enough for any save to finish after the exit popup's yes.
constexpr double kQuitGraceSeconds = 10.0;

std::map<std::string, std::shared_ptr<LumHost::UI::ButtonElement>> tappableButtons() {
    std::map<std::string, std::shared_ptr<LumHost::UI::ButtonElement>> buttons;
    const auto& popup = ConfirmExitPopupUIPanel::instance();
    if (popup->enabled()) {
        buttons.emplace("yesButton", popup->yesButton());
        buttons.emplace("noButton", popup->noButton());
        buttons.emplace("cancelButton", popup->cancelButton());
    }
    return buttons;
}

// A number of seconds, or none for text that is not a finite number >= 0.
std::optional<double> seconds(const std::string& text) {
    std::istringstream in(text);
    double value = 0.0;
    if (!(in >> value) || !(in >> std::ws).eof() || !std::isfinite(value) || value < 0.0) return std::nullopt;
    return value;
}

}  // namespace

PlaySession::PlaySession(const PlayOptions& options) {
    Platform::LocalTimeZone::setFixedOffset(std::chrono::seconds(0));
    Platform::SystemClock::setFixedUtcNow(Platform::DateTime(clockTicks_, Platform::DateTimeKind::Utc));
    std::filesystem::create_directories(options.dataDir);
    engine_.device().setPersistentDataPath(options.dataDir);
    engine_.device().setReadOnlyAssetsPath(options.assetsDir);

    auto& later = Brask::Quarvel::LaterParts::instance();
    later.showLoadingPanel = [this](bool withProgress, const std::string& labelKey) {
        loadingShown_ = true;
        loadingBar_ = withProgress;
        loadingLabel_ = labelKey;
    };
    auto& steps = Brask::Quarvel::StartupSteps::instance();
    steps.setLoadingProgress = [this](float progress) { loadingProgress_ = progress; };
    steps.hideLoadingPanel = [this] { loadingShown_ = false; };
    steps.loadSoundBanks = [assets = options.assetsDir] {
        Platform::Audio::AudioSystem::instance().loadBankFile(assets / "Audio" / "banks.json");
    };

    root_ = Platform::SceneObject::create("DevMain");
    root_->addComponent<Brask::Quarvel::DevMain>();
    save_.emplace(options.dataDir, Brask::Quarvel::DevMain::instance()->settings().appVersion);
    frame();
}

PlaySession::~PlaySession() {
    // The seams outlive the session: they must not call into it.
    Brask::Quarvel::LaterParts::instance().showLoadingPanel = [](bool, const std::string&) {};
    Brask::Quarvel::StartupSteps::instance().setLoadingProgress = [](float) {};
    Brask::Quarvel::StartupSteps::instance().hideLoadingPanel = [] {};
    Brask::Quarvel::StartupSteps::instance().loadSoundBanks = [] {};
    Platform::SystemClock::setFixedUtcNow(std::nullopt);
    Platform::LocalTimeZone::setFixedOffset(std::nullopt);
}

void PlaySession::moveClock(double secondsOn) {
    clockTicks_ += static_cast<std::int64_t>(std::llround(secondsOn * kTicksPerSecond));
    Platform::SystemClock::setFixedUtcNow(Platform::DateTime(clockTicks_, Platform::DateTimeKind::Utc));
}

void PlaySession::frame() {
    if (engine_.hasQuit()) return;
    SaveWiring::settleSaves();
    moveClock(Platform::Engine::kDefaultFrameTime);
    engine_.step(Platform::Engine::kDefaultFrameTime);
}

void PlaySession::frames(double secondsToRun) {
    const auto count = static_cast<long>(std::ceil(secondsToRun / Platform::Engine::kDefaultFrameTime));
    for (long i = 0; i < count && !engine_.hasQuit(); ++i) frame();
}

void PlaySession::away(double secondsAway) {
    if (engine_.hasQuit()) return;
    engine_.setFocused(false);
    engine_.setPaused(true);
    moveClock(secondsAway);
    engine_.setPaused(false);
    engine_.setFocused(true);
}

std::string PlaySession::tap(const std::string& name) {
    const auto buttons = tappableButtons();
    const auto found = buttons.find(name);
    if (found == buttons.end()) {
        std::string choices = fmt::format("no button \"{}\"; buttons:", name);
        for (const auto& [button, element] : buttons) choices += " " + button;
        return choices + (buttons.empty() ? " none\n" : "\n");
    }
    LumHost::UI::unboxCallback(found->second->get("leftClickCallback"))(LumEngine::Dynamic(), {});
    frame();
    return {};
}

std::string PlaySession::execute(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    std::string argument;
    in >> command;
    std::getline(in >> std::ws, argument);
    if (command.empty()) return screen().text();
    if (command == "help") return kHelp;
    if (engine_.hasQuit()) return "the game has quit\n";

    if (command == "tap" && !argument.empty()) {
        if (std::string error = tap(argument); !error.empty()) return error;
    } else if (command == "back" && argument.empty()) {
        engine_.input().pressBackKey();
        frame();
    } else if ((command == "wait" || command == "away") && seconds(argument)) {
        command == "wait" ? frames(*seconds(argument)) : away(*seconds(argument));
    } else if (command == "quit" && argument.empty()) {
        // The back key would close the exit popup that is already open.
        if (!ConfirmExitPopupUIPanel::instance()->enabled()) {
            engine_.input().pressBackKey();
            frame();
        }
        if (std::string error = tap("yesButton"); !error.empty()) return error;
        frames(kQuitGraceSeconds);
    } else {
        return fmt::format("bad command \"{}\"; {}", line, kHelp);
    }
    return screen().text();
}

std::string PlaySession::finish() {
    if (engine_.hasQuit()) return {};
    engine_.setPaused(true);
    engine_.quit();
    return screen().text();
}

ScreenReport PlaySession::screen() {
    ScreenReport report;
    report.state = engine_.hasQuit() ? std::string("quit")
                                     : LumEngine::toText(Brask::Quarvel::DevStateMachine::instance().currentState());
    report.loadingShown = loadingShown_;
    report.loadingBar = loadingBar_;
    report.loadingLabel = loadingLabel_;
    report.loadingProgress = loadingProgress_;
    if (!engine_.hasQuit()) {
        if (ConfirmExitPopupUIPanel::instance()->enabled()) report.popups.emplace_back("confirmation_exit_popup_panel");
        for (const auto& [name, element] : tappableButtons()) report.buttons.push_back(name);
    }
    const auto entries = log_.entries();
    for (std::size_t i = reported_; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        if (entry.type == Platform::LogType::Log) continue;
        report.problems.push_back(fmt::format("{}: {}", kindName(entry.type), entry.message));
    }
    reported_ = entries.size();
    return report;
}

}  // namespace Tolvenar
