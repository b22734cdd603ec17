/*
 * Drives the game from text commands on a simulated clock. Construction installs the wiring,
 * builds the root and the services of the run, and ends with one frame. A command line is parsed
 * and handed to the method for it, which acts and then runs frames, so that the screen report
 * shows the result. Time moves through one tick counter, by a frame's length or by one jump for an
 * absence. The report also consumes what it reads: reminders and logged problems appear in it
 * once. After the game has quit, no more frames run.
 */
#include "app/PlaySession.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "app/AchievementWiring.h"
#include "app/BountyLaneWiring.h"
#include "app/BountyReport.h"
#include "app/ExpeditionWiring.h"
#include "app/ChestWiring.h"
#include "app/CommunityWiring.h"
#include "app/DailyRewardWiring.h"
#include "app/MineChainReport.h"
#include "app/GachaWiring.h"
#include "app/InvasionReport.h"
#include "app/InvasionWiring.h"
#include "app/MineEconomyWiring.h"
#include "app/MineReport.h"
#include "app/MineWiring.h"
#include "app/PopupWiring.h"
#include "app/PurchasePopupsWiring.h"
#include "app/ScreensWiring.h"
#include "app/ShopWiring.h"
#include "app/ShellReport.h"
#include "app/SpaceshipReport.h"
#include "app/TutorialReport.h"
#include "app/TouchableUI.h"
#include "app/TutorialWiring.h"
#include "app/TVWiring.h"
#include "app/DevPanelsWiring.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "framework/ui/panel/UIController.h"
#include "game/profile/statistics/StatisticsUIPanel.h"
#include "game/screens/floor/FloorUpgradeState.h"
#include "game/services/shop/IAPController.h"
#include "game/shell/flow/ConfirmExitPopupUIPanel.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/flow/PlaceholderStates.h"
#include "game/shell/startup/LoadingUIPanel.h"
#include "game/shell/startup/PanelModels.h"
#include "game/shell/startup/StartupLoaders.h"
#include "game/shell/startup/StartupSteps.h"
#include "platform/DateTime.h"
#include "platform/LocalTimeZone.h"
#include "platform/SystemClock.h"
#include "platform/audio/AudioSystem.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Tolvenar {

namespace {

using Brask::Quarvel::ConfirmExitPopupUIPanel;

// There is no default case, so a compiler can warn about a log type added later; plain messages
// leave the switch for the return at the end.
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
// At most 2 s of real time (a frame sleeps 2 ms with a stand-in) for the store's answer to arrive.
constexpr int kStoreAnswerFrames = 1000;
// Enough to close a popup and leave a screen before the mine asks to quit.
constexpr int kQuitBackPresses = 4;

// 64 bits of the device's entropy.
std::uint64_t deviceSeed() {
    // One draw gives 32 bits, so two are joined: the first fills the upper half and the second the
    // lower.
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32U) | device();
}

// A number of seconds, or none for text that is not a finite number >= 0.
std::optional<double> seconds(const std::string& text) {
    std::istringstream in(text);
    double value = 0.0;
    // The whole text must be the number: "2.5 " gives 2.5, while "2s" stops before the end and
    // gives none, as does "-1". The end is tested with eof() because skipping blanks at the end of
    // the input may itself mark the stream as failed.
    if (!(in >> value) || !(in >> std::ws).eof() || !std::isfinite(value) || value < 0.0) return std::nullopt;
    return value;
}

}  // namespace

// The order of the steps matters: random seed, clock and folders first, then the installs that
// need no root, then the root, then the services that read its settings.
PlaySession::PlaySession(const PlayOptions& options) {
    // Once per run: reseeding before each draw would repeat draws that fall in the same clock tick.
    Brask::Quarvel::MineRandom::instance().reseed(options.randomSeed ? *options.randomSeed : deviceSeed());
    // The clock is fixed before any wiring runs, so code that reads the time while it is installed
    // already sees the session's time. Without a start value it begins at the real time but no
    // longer follows it.
    clockTicks_ = options.startTicks ? *options.startTicks : Platform::SystemClock::utcNow().ticks();
    Platform::LocalTimeZone::setFixedOffset(std::chrono::seconds(0));
    Platform::SystemClock::setFixedUtcNow(Platform::DateTime(clockTicks_, Platform::DateTimeKind::Utc));
    std::filesystem::create_directories(options.dataDir);
    engine_.device().setPersistentDataPath(options.dataDir);
    engine_.device().setReadOnlyAssetsPath(options.assetsDir);

    // The loaders go in first because the mine's wiring replaces the battle scene they set up.
    Brask::Quarvel::StartupLoaders::install(options.assetsDir);
    OnlineWiring::install();
    StoreWiring::install();
    TutorialWiring::install();
    MineWiring::install();
    BountyLaneWiring::install();
    GachaWiring::install();
    ExpeditionWiring::install();
    ChestWiring::install();
    InvasionWiring::install();
    PurchasePopupsWiring::install();
    ShopWiring::install();
    DailyRewardWiring::install();
    AchievementWiring::install();
    TVWiring::install();
    CommunityWiring::install();
    Brask::Quarvel::PanelModels::instance().provide("Statistics_Panel", Brask::Quarvel::StatisticsUIPanel::instance());
    auto& steps = Brask::Quarvel::StartupSteps::instance();
    // The folder is captured by value: the step runs later, when the caller's options may be gone.
    steps.loadSoundBanks = [assets = options.assetsDir] {
        Platform::Audio::AudioSystem::instance().loadBankFile(assets / "Audio" / "banks.json");
    };

    installMineEconomyStates();
    ScreensWiring::installStates();
    Brask::Quarvel::installFloorUpgradeState();
    root_ = Platform::SceneObject::create("DevMain");
    root_->addComponent<Platform::EventSystem>();
    root_->addComponent<Brask::Quarvel::DevMain>();
    // An option that was not given leaves the root's own value as it is.
    if (options.showTutorial) Brask::Quarvel::DevMain::instance()->showTutorial = *options.showTutorial;
    if (options.debug) Brask::Quarvel::DevMain::instance()->setDebug(*options.debug);
    // Comes after the debug option is applied, so the developer panels are installed with the
    // final value.
    DevPanelsWiring::install(root_, Brask::Quarvel::DevMain::instance()->debug);
    // The services are made in place here, not as plain members, because they need the settings of
    // a root that exists only now. The options wiring further down relies on the save wiring made
    // here.
    save_.emplace(options.dataDir, Brask::Quarvel::DevMain::instance()->settings().appVersion);
    online_.emplace(options.backend);
    // The store's folder lies beside the data folder, not in it: "runs/alpha" gives
    // "runs/alpha-store". The wiring itself is made even when the store is off, so later code can
    // use it without a check.
    store_.emplace(options.store ? std::optional(options.dataDir.parent_path() /
                                                 (options.dataDir.filename().string() + "-store"))
                                 : std::nullopt);
    wireMineEconomy();
    ScreensWiring::providePanels();
    Brask::Quarvel::PanelModels::instance().provide("floor_upgrade_panel", Brask::Quarvel::FloorUpgradeUIPanel::instance());
    // A cloud folder that was not given is derived in the same way, with "-cloud" at the end.
    cloud_.emplace(options.cloudDir.empty() ? options.dataDir.parent_path() / (options.dataDir.filename().string() + "-cloud")
                                            : options.cloudDir);
    shell_.emplace();
    options_.emplace(Brask::Quarvel::DevMain::instance()->settings().links);
    received_.emplace();
    wirePopupsToProfile();
    frame();
}

PlaySession::~PlaySession() {
    // These three settings are global and would outlive the session. They are reset before the
    // members are destroyed, so the members go down with the real clock back in place.
    Brask::Quarvel::StartupSteps::instance().loadSoundBanks = [] {};
    Platform::SystemClock::setFixedUtcNow(std::nullopt);
    Platform::LocalTimeZone::setFixedOffset(std::nullopt);
}

void PlaySession::moveClock(double secondsOn) {
    // The clock adds up whole ticks, so each step is rounded once and is off by at most half a
    // tick; 2.5 seconds add 25,000,000.
    clockTicks_ += static_cast<std::int64_t>(std::llround(secondsOn * kTicksPerSecond));
    Platform::SystemClock::setFixedUtcNow(Platform::DateTime(clockTicks_, Platform::DateTimeKind::Utc));
}

void PlaySession::frame() {
    if (engine_.hasQuit()) return;
    // Frames run far faster than real time: the loopback backend gets a
    // moment each frame, so its answers arrive within a few frames.
    if (backend() != nullptr || store() != nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Saves and cloud answers are settled before the clock and the engine move, so the step that
    // follows runs after them.
    SaveWiring::settleSaves();
    CloudWiring::settleAnswers();
    // The clock moves before the step, so game code running in it reads the time at the end of the
    // frame.
    moveClock(frameTime_);
    engine_.step(frameTime_);
}

void PlaySession::setFrameTime(float seconds) {
    // Written as a negated comparison so that NaN is refused as well. The length is a divisor
    // wherever frames are counted, so zero must not get through.
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        throw LumEngine::InvalidArgumentException("A frame needs a finite length above 0");
    frameTime_ = seconds;
}

void PlaySession::settle() {
    // Widgets shown in the first frame start in the second: only then do they take taps.
    frame();
    frame();
}

void PlaySession::frames(double secondsToRun) {
    // Rounded up to whole frames: 1.1 seconds at 0.25 a frame give 5 frames, and the clock moves
    // 1.25.
    const auto count = static_cast<long>(std::ceil(secondsToRun / frameTime_));
    for (long i = 0; i < count && !engine_.hasQuit(); ++i) frame();
}

void PlaySession::playStartUp() {
    using Brask::Quarvel::TzState;
    // The start-up is over when the game is in a playing state with the loading panel gone, or
    // earlier when a popup waits for the player, since more frames would not answer it.
    const auto handedOver = [] {
        const auto state = Brask::Quarvel::DevStateMachine::instance().currentState();
        // States are compared by their number, so this relies on the enum listing the start-up
        // states before Quarvel_IdleCashGain.
        const bool inGame = static_cast<std::int32_t>(state) >= static_cast<std::int32_t>(TzState::Quarvel_IdleCashGain);
        return (inGame && !Brask::Quarvel::LoadingUIPanel::instance()->enabled()) ||
               !LumHost::UI::UIController::instance().popupUIStack().items().empty();
    };
    const auto limit = static_cast<long>(std::ceil(kStartUpLimitSeconds / frameTime_));
    // The limit ends the wait when the start-up does not hand over; the method then returns as
    // usual, and the caller learns the outcome from the screen report.
    for (long i = 0; i < limit && !engine_.hasQuit() && !handedOver(); ++i) frame();
    settle();
}

void PlaySession::away(double secondsAway) {
    if (engine_.hasQuit()) return;
    // Focus goes before the pause and comes back after it. The clock jumps between the two without
    // a frame, so the game meets the absence as one gap and not as play time.
    engine_.setFocused(false);
    engine_.setPaused(true);
    moveClock(secondsAway);
    engine_.setPaused(false);
    engine_.setFocused(true);
    // The return's screen opens in these frames and takes taps after them.
    settle();
}

// Tries the mine chain's buttons, then the floors' buttons, then the scene's buttons. Success
// gives an empty text; otherwise the answer lists what could be tapped.
std::string PlaySession::tap(const std::string& given) {
    if (tapMineChainButton(given)) {
        settle();
        return {};
    }
    // These buttons run their published click directly and do not pass through the event system.
    // The list is built anew for each tap, so it reflects the floors as they are now.
    for (const auto& floorButton : MineReport::buttons()) {
        if (floorButton.name != given) continue;
        floorButton.tap();
        settle();
        return {};
    }
    const auto buttons = tappableButtons();
    std::string name = given;
    std::size_t which = 0;
    // The full text is tried first, so a button with a '#' in its own name can still be tapped;
    // only without a match is the ending read as a number.
    auto matches = tapMatches(buttons, given);
    // "NAME#K": the K-th of the buttons sharing that name, in screen order.
    if (const auto hash = given.rfind('#'); matches.empty() && hash != std::string::npos && hash + 1 < given.size()) {
        const std::string number = given.substr(hash + 1);
        // Digits only, and at most five of them, so the conversion below cannot throw.
        if (number.find_first_not_of("0123456789") == std::string::npos && number.size() < 6) {
            name = given.substr(0, hash);
            which = std::stoul(number);
            matches = tapMatches(buttons, name);
        }
    }
    const auto event = Platform::EventSystem::current();
    // Zero means that no number was given, and then the name must match exactly one button. Given
    // numbers count from 1: "closeBtn#2" with three matches takes index 1, and "closeBtn#4" is
    // refused.
    const bool chosen = which == 0 ? matches.size() == 1 : which <= matches.size();
    if (chosen && event) {
        event->tap(matches[which == 0 ? 0 : which - 1]->button);
        settle();
        return {};
    }
    std::string choices;
    // A number beyond the matches is answered like an unknown name; only a bare name gets the hint
    // about numbering.
    if (matches.empty() || which > 0) {
        choices = fmt::format("no button \"{}\"; buttons:", given);
    } else {
        choices = fmt::format("\"{}\" names {} buttons, tap {}#1 to {}#{}; buttons:", name, matches.size(), name, name,
                              matches.size());
    }
    const auto names = tapNames(buttons);
    for (const auto& each : names) choices += " " + each;
    if (names.empty()) choices += " none";
    std::vector<std::string> mine;
    // Mine buttons are listed apart from the others because they come from the mine's own reports
    // and not from the scene's tappable buttons.
    for (const auto& floorButton : MineReport::buttons()) mine.push_back(floorButton.name);
    for (const auto& chainButton : mineChainButtons()) mine.push_back(chainButton);
    if (!mine.empty()) {
        choices += "; mine buttons:";
        for (const auto& each : mine) choices += " " + each;
    }
    return choices + "\n";
}

void PlaySession::touch() {
    // The pointer goes down and up off every button: a tap on the screen itself.
    engine_.input().tapKey(Platform::KeyCode::Mouse0);
    settle();
}

std::string PlaySession::slide(const std::string& nameAndValue) {
    std::istringstream in(nameAndValue);
    std::string name;
    float value = 0.0f;
    // Exactly a name and a finite number are accepted; anything after the number makes the command
    // bad.
    if (!(in >> name >> value) || !(in >> std::ws).eof() || !std::isfinite(value))
        return fmt::format("bad command \"slide {}\"; {}", nameAndValue, kHelp);
    std::vector<SceneObjectPtr> matches;
    std::vector<std::string> shown;
    for (const auto& panel : touchablePanels()) {
        std::vector<SceneObjectPtr> sliders;
        collect<Platform::Slider>(panel, sliders);
        for (const auto& slider : sliders) {
            const auto& control = *slider->getComponent<Platform::Slider>();
            shown.push_back(fmt::format("{} ({} to {})", slider->name(), LumEngine::toText(control.minValue()),
                                        LumEngine::toText(control.maxValue())));
            // The form "panel/slider" tells apart sliders that share a name on different panels.
            if (name == slider->name() || name == panel->name() + "/" + slider->name()) matches.push_back(slider);
        }
    }
    const auto listing = [&shown] {
        std::string out = "sliders:";
        for (const auto& each : shown) out += " " + each;
        return out + (shown.empty() ? " none\n" : "\n");
    };
    if (matches.size() != 1)
        return fmt::format("{} slider \"{}\"; {}", matches.empty() ? "no" : "more than one", name, listing());
    auto& control = *matches.front()->getComponent<Platform::Slider>();
    // Both ends of the range are allowed. A value outside is refused with the listing, so the
    // player learns of it and the slider stays where it was.
    if (value < control.minValue() || value > control.maxValue())
        return fmt::format("{} is outside the range of \"{}\"; {}", LumEngine::toText(value), name, listing());
    control.setValue(value);
    settle();
    return {};
}

std::string PlaySession::type(const std::string& nameAndText) {
    std::istringstream in(nameAndText);
    std::string name;
    std::string text;
    if (!(in >> name)) return fmt::format("bad command \"type {}\"; {}", nameAndText, kHelp);
    // The rest of the line is the text, with its inner spaces kept and the blanks before it
    // dropped. A name alone leaves the text empty, which clears the field.
    std::getline(in >> std::ws, text);
    std::vector<SceneObjectPtr> matches;
    std::vector<std::string> shown;
    for (const auto& panel : touchablePanels()) {
        std::vector<SceneObjectPtr> fields;
        collect<Platform::InputField>(panel, fields);
        for (const auto& field : fields) {
            shown.push_back(panel->name() + "/" + field->name());
            if (name == field->name() || name == panel->name() + "/" + field->name()) matches.push_back(field);
        }
    }
    // No match and several matches are both refused, so the text does not land in a field picked
    // by chance; the listing gives the full "panel/field" names to choose from.
    if (matches.size() != 1) {
        std::string out = fmt::format("{} text input \"{}\"; text inputs:", matches.empty() ? "no" : "more than one", name);
        for (const auto& each : shown) out += " " + each;
        return out + (shown.empty() ? " none\n" : "\n");
    }
    auto& field = *matches.front()->getComponent<Platform::InputField>();
    if (!field.interactable) return fmt::format("the text input \"{}\" takes no text now\n", name);
    // The field keeps the text for the next tap; ending the edit would empty it.
    field.setText(text);
    settle();
    return {};
}

std::string PlaySession::gui(const std::string& caption) {
    // The caption has to be accepted by the GUI; if not, the answer lists the buttons of its last
    // pass.
    if (engine_.gui().press(caption)) {
        settle();
        return {};
    }
    std::string out = fmt::format("no GUI button \"{}\"; GUI buttons:", caption);
    for (const Platform::GuiButton& button : engine_.gui().lastPass()) out += " \"" + button.caption + "\"";
    return out + (engine_.gui().lastPass().empty() ? " none\n" : "\n");
}

std::string PlaySession::execute(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    std::string argument;
    in >> command;
    std::getline(in >> std::ws, argument);
    // An empty line only asks for the screen. This and "help" are answered before the quit check,
    // so both still work after the game has ended.
    if (command.empty()) return screen().text();
    if (command == "help") return kHelp;
    if (engine_.hasQuit()) return "the game has quit\n";

    if (command == "tap" && !argument.empty()) {
        // The branches share one pattern: an error text is returned by itself, while success falls
        // through to the screen report at the end.
        if (std::string error = tap(argument); !error.empty()) return error;
    } else if (command == "type" && !argument.empty()) {
        if (std::string error = type(argument); !error.empty()) return error;
    } else if (command == "slide") {
        if (std::string error = slide(argument); !error.empty()) return error;
    } else if (command == "touch" && argument.empty()) {
        touch();
    } else if (command == "back" && argument.empty()) {
        // The tutorial takes the key and does nothing: the player is told why.
        const bool heldBack = Brask::Quarvel::GameForShell::instance().tutorialActive();
        // The tutorial flag was read before this press, because the press and the frames after it
        // may change it.
        engine_.input().pressBackKey();
        settle();
        if (heldBack) return std::string(kBackHeldBack) + screen().text();
    } else if ((command == "wait" || command == "away") && seconds(argument)) {
        // The clock ends at the last date it can show.
        const double left = static_cast<double>(Platform::DateTime::maxValue().ticks() - clockTicks_) / kTicksPerSecond;
        // Both commands can carry the clock past the time asked for, since waiting rounds up to
        // whole frames and an absence adds two frames after the jump. The second held back leaves
        // some room for that.
        if (*seconds(argument) > left - 1.0)
            return fmt::format("\"{}\" goes beyond the clock's range: at most {:.0f} seconds are left\n", line,
                               std::max(0.0, left - 1.0));
        // Waiting plays every frame of the time; being away skips it in one jump.
        command == "wait" ? frames(*seconds(argument)) : away(*seconds(argument));
    } else if (command == "gui" && !argument.empty()) {
        if (std::string error = gui(argument); !error.empty()) return error;
    } else if (command == "ad") {
        if (std::string error = OnlineWiring::answerAd(argument); !error.empty()) return error;
        settle();
    } else if (command == "conversion" && !argument.empty()) {
        // The SDK refuses the data until it has started, and then no frames run.
        if (!Platform::Sdk::AttributionSdk::instance().deliverConversionData(argument))
            return "the attribution SDK has not started\n";
        settle();
    } else if (command == "store") {
        if (std::string error = store_->answer(argument); !error.empty()) return error;
        // The store's answer comes over the loopback: frames until the game has taken it.
        for (int i = 0; i < kStoreAnswerFrames && Brask::Quarvel::IAPController::instance().purchaseInProgress(); ++i)
            frame();
        settle();
    } else if (command == "quit" && argument.empty()) {
        // The back key would close the exit popup that is already open; from
        // another screen it leads back to the mine first.
        for (int presses = 0; presses < kQuitBackPresses && !ConfirmExitPopupUIPanel::instance()->enabled(); ++presses) {
            // The loop checks before each press and stops as soon as the exit popup is open. From
            // a screen over the mine, the first press may only leave that screen and a later one
            // asks to quit.
            engine_.input().pressBackKey();
            settle();
        }
        if (ConfirmExitPopupUIPanel::instance()->enabled()) {
            // The name includes the panel, so a "yesButton" on another panel cannot make the tap
            // ambiguous.
            if (std::string error = tap("confirmation_exit_popup_panel/yesButton"); !error.empty()) return error;
            // The frames end early once the game has quit, so the full grace time passes only when
            // it does not.
            frames(kQuitGraceSeconds);
        }
        // A screen the exit question cannot be reached from (a question that
        // blocks the back key, the start-up) quits as the end of input does.
        if (!engine_.hasQuit()) return finish();
    } else {
        return fmt::format("bad command \"{}\"; {}", line, kHelp);
    }
    return screen().text();
}

std::string PlaySession::finish() {
    // A second call does nothing, so ending the input after a quit command does not report twice.
    if (engine_.hasQuit()) return {};
    // The game is paused before it quits, so whatever it does on a pause happens while it is still
    // running.
    engine_.setPaused(true);
    engine_.quit();
    return screen().text();
}

ScreenReport PlaySession::screen() {
    using Brask::Quarvel::LoadingUIPanel;
    ScreenReport report;
    report.state = engine_.hasQuit() ? std::string("quit")
                                     : LumEngine::toText(Brask::Quarvel::DevStateMachine::instance().currentState());
    // After the quit the game's objects are left alone: the report then holds the state "quit",
    // new reminders and new problems.
    if (!engine_.hasQuit()) {
        if (const auto& machine = Brask::Quarvel::DevStateMachine::instance().machine(); machine) {
            const auto current = machine->currentGameState();
            // The cast gives null for a real screen, so only the placeholder screens set these
            // fields.
            if (const auto* stub = dynamic_cast<const Brask::Quarvel::PlaceholderScreen*>(current.get())) {
                report.placeholder = true;
                report.placeholderBack =
                    stub->backState() == Brask::Quarvel::TzState::Quarvel_WorldMap ? "the map" : "the mine";
            }
        }
        const auto& loading = LoadingUIPanel::instance();
        report.loadingShown = loading->enabled();
        report.loadingBar = loading->loadingBar()->enabled();
        report.loadingLabel = loading->label();
        report.loadingProgress = loading->progress();
        // The names run parallel to the buttons, index by index. Both are taken once for all
        // panels, so a numbered name counts across the whole screen and matches what tap accepts.
        const auto tappable = tappableButtons();
        const auto names = tapNames(tappable);
        const auto touchable = touchablePanels();
        for (const auto& panel : activePanels()) {
            ScreenReport::Panel shown{panel->name(), {}, false, {}};
            // A panel that is active but not among the touchable ones is reported as covered; its
            // texts are still listed.
            shown.covered = std::find(touchable.begin(), touchable.end(), panel) == touchable.end();
            std::vector<SceneObjectPtr> texts;
            collect<Platform::Text>(panel, texts);
            for (const auto& text : texts)
                shown.texts.push_back(fmt::format("{}: \"{}\"", text->name(), text->getComponent<Platform::Text>()->text));
            for (std::size_t i = 0; i < tappable.size(); ++i) {
                // A button is listed under the panel that is the last of its ancestors, so each
                // one appears under a single panel.
                if (tappable[i].ancestors.back() != panel) continue;
                const auto& button = tappable[i].button;
                shown.buttons.push_back(
                    {names[i], button->getComponent<Platform::Button>()->isInteractable(), showsRedDot(button)});
            }
            report.panels.push_back(std::move(shown));
        }
        report.tutorial = tutorialStepName();
        report.spaceship = SpaceshipReport::rooms();
        report.bounty = BountyReport::lane();
        report.invasion = InvasionReport::event();
        report.mine = MineReport::floors();
        for (const auto& floorButton : MineReport::buttons()) report.mineButtons.push_back(floorButton.name);
        appendMineChain(report);
        const auto& stack = LumHost::UI::UIController::instance().popupUIStack().items();
        // The stack is listed from its last item to its first.
        for (auto popup = stack.rbegin(); popup != stack.rend(); ++popup) {
            const std::string name = Brask::Quarvel::PanelModels::instance().nameOf(**popup);
            report.popups.push_back(name.empty() ? std::string("(unnamed popup)") : name);
        }
    }
    if (!engine_.hasQuit())
        for (const Platform::GuiButton& button : engine_.gui().lastPass()) report.guiButtons.push_back(button.caption);
    // Asked after the quit as well, so reminders set or cancelled while the game was ending are
    // still reported.
    if (online_) report.reminders = online_->newReminders();
    if (!engine_.hasQuit()) report.ad = OnlineWiring::adLine();
    if (store_ && !engine_.hasQuit()) report.store = store_->dialogLine();
    const auto entries = log_.entries();
    // Starts where the previous report stopped: with 7 entries reported and 10 in the log, it
    // looks at indexes 7 to 9. Plain messages are passed over.
    for (std::size_t i = reported_; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        if (entry.type == Platform::LogType::Log) continue;
        report.problems.push_back(fmt::format("{}: {}", kindName(entry.type), entry.message));
    }
    // Counts the skipped plain messages too, so the next report begins after everything in the log
    // now.
    reported_ = entries.size();
    return report;
}

}  // namespace Tolvenar
