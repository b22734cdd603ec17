/*
 * Runs countdown binders against a timer model with simulated frames of a quarter second, and
 * checks the text or fill they show and when time-up is called. The model carries the duration and
 * the start, pause and reset commands, while each binder keeps its own time left and lowers it
 * frame by frame. A binder that becomes inactive notes the time and subtracts the gap when it is
 * active again, and an end reached in that gap waits for the next frame. Hence the tests depend on
 * the order of frames and activation, and their expected values follow from counting frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/ui/timer/GuiTimerBinder.h"
#include "framework/ui/timer/GuiTimerImageFillBinder.h"
#include "platform/EngineLogCapture.h"
#include "tests/ui/TimerTestSupport.h"

namespace {

using LumHost::UI::GuiTimerBinder;
using LumHost::UI::GuiTimerImageFillBinder;
using LumHost::UI::TimerFormat;
using Lines = std::vector<std::string>;

class GuiTimerBinderTest : public UiTest::TimerFixture {
protected:
    // A started timer text showing designed, in format.
    std::shared_ptr<GuiTimerBinder> timerText(const std::string& designed, TimerFormat format = TimerFormat::SecondsFull,
                                              bool useTemplate = false) {
        // Built inactive so that text, format and template setting are in place before the binder
        // starts; it reads the designed text at that point.
        auto object = inactiveChild("time");
        object->addComponent<Platform::Text>()->text = designed;
        auto binder = object->addComponent<GuiTimerBinder>();
        binder->timerFormat = format;
        binder->useTemplate = useTemplate;
        object->setActive(true);
        frame();
        return binder;
    }

    // What the widget shows after each of count frames.
    Lines shownOver(const std::shared_ptr<GuiTimerBinder>& binder, int count) {
        Lines shown;
        for (int i = 0; i < count; ++i) {
            frames(1);
            shown.push_back(binder->myText->text);
        }
        return shown;
    }
};

TEST_F(GuiTimerBinderTest, CountsDownDrawingEveryFrameAndCallsTimeUpOnceAtZero) {
    auto binder = timerText("designed", TimerFormat::SecondsFrac);
    EXPECT_EQ(binder->myText->text, "designed");  // until the countdown runs
    timer->start(0.75);
    // After one frame 0.5 is left, after two 0.25, which rounds to 0.3, and the third reaches 0.
    // The two further frames show that the end is not called again.
    EXPECT_EQ(shownOver(binder, 5), (Lines{"0.5", "0.3", "0.0", "0.0", "0.0"}));
    EXPECT_EQ(timeUps, 1);
    EXPECT_FALSE(binder->isCounting());
    EXPECT_TRUE(timer->active());  // the binder never writes the model
}

struct SecondsCase {
    TimerFormat format;
    double seconds;
    std::string shown;
};

TEST_F(GuiTimerBinderTest, SecondFormatsTruncateOrRoundToOneDecimal) {
    const std::vector<SecondsCase> cases = {
        {TimerFormat::SecondsFull, 4.99, "4"},
        {TimerFormat::SecondsFull, 0.5, "0"},
        {TimerFormat::SecondsFull, 61, "61"},
        {TimerFormat::SecondsFull, 1e30, "2147483647"},
        {TimerFormat::SecondsFrac, 4.96, "5.0"},
        {TimerFormat::SecondsFrac, 0.25, "0.3"},  // half away from zero
        {TimerFormat::SecondsFrac, 12.34, "12.3"},
    };
    auto binder = timerText("");
    for (const SecondsCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds));
        binder->timerFormat = c.format;
        EXPECT_EQ(binder->formatTime(c.seconds), c.shown);
    }
    // A number without a matching format yields no text at all, which callers can tell from an
    // empty one.
    binder->timerFormat = static_cast<TimerFormat>(7);
    EXPECT_FALSE(binder->formatTime(1.0).has_value());
}

TEST_F(GuiTimerBinderTest, ACustomFormatIsTheDesignedText) {
    auto binder = timerText("MM:SS", TimerFormat::Custom);
    EXPECT_EQ(binder->myText->text, "MM:SS");
    // One frame leaves 75.4 seconds, that is one minute and 15 whole seconds; the fraction is
    // dropped.
    timer->start(75.65);
    frames(1);
    EXPECT_EQ(binder->myText->text, "01:15");
}

TEST_F(GuiTimerBinderTest, APublishedFormatterPicksThePatternForEachTimeLeft) {
    auto binder = timerText("SS", TimerFormat::Custom);
    // Asked again as time runs down: at 60.25 seconds the minute pattern applies, and two frames
    // later, at 59.75, the seconds pattern shows 59.
    timer->setTimerFormatter([](const Platform::TimeSpan& left) {
        return left.totalMinutes() >= 1.0 ? std::string("MMmSSs") : std::string("SSs");
    });
    timer->start(60.5);
    frames(1);
    EXPECT_EQ(binder->myText->text, "01m00s");
    frames(2);  // frames of a quarter second
    EXPECT_EQ(binder->myText->text, "59s");
}

TEST_F(GuiTimerBinderTest, HugeOrUndefinedSecondCountsAreHeldInsideTheTimeRange) {
    auto binder = timerText("DD", TimerFormat::Custom);
    EXPECT_EQ(binder->formatTime(1e30), "10675199");  // the longest span, in whole days
    EXPECT_EQ(binder->formatTime(std::numeric_limits<double>::infinity()), "10675199");
    // Not a number counts as zero, whereas infinity is held at the longest span like any other
    // huge value.
    EXPECT_EQ(binder->formatTime(std::nan("")), "00");
}

TEST_F(GuiTimerBinderTest, WithATemplateTheBracesHoldTheFormat) {
    auto binder = timerText("Ends in {HH:MM:SS}!", TimerFormat::Custom, true);
    // Before the countdown runs, the place in braces is empty while the text around it is already
    // shown. The colons inside the braces belong to the time format.
    EXPECT_EQ(binder->myText->text, "Ends in !");
    // The extra quarter second is used up by the first frame, leaving 3661 seconds: one hour, one
    // minute and one second.
    timer->start(3661.25);
    frames(1);
    EXPECT_EQ(binder->myText->text, "Ends in 01:01:01!");
}

TEST_F(GuiTimerBinderTest, ATemplateWithoutBracesShowsNoTime) {
    auto binder = timerText("Soon", TimerFormat::SecondsFull, true);
    timer->start(5.0);
    frames(1);
    EXPECT_EQ(binder->myText->text, "Soon");
}

TEST_F(GuiTimerBinderTest, TimeSpentInactiveIsCaughtUpWhenActiveAgain) {
    auto binder = timerText("");
    timer->start(10.0);
    frames(12);  // 3 s
    binder->sceneObject()->setActive(false);
    frames(16);  // 4 s without frames
    binder->sceneObject()->setActive(true);
    // 10 - 3 counted in frames - 4 spent inactive = 3. The gap is subtracted on activation, before
    // another frame runs.
    EXPECT_DOUBLE_EQ(binder->currentRemaining(), 3.0);
    EXPECT_EQ(timeUps, 0);
}

TEST_F(GuiTimerBinderTest, ACountdownThatRanOutWhileInactiveEndsOnItsFirstFrameBack) {
    auto binder = timerText("");
    timer->start(10.0);
    frames(12);
    binder->sceneObject()->setActive(false);
    // 7 seconds are left and 20 pass, so the countdown is over on return. Its end is still held
    // back until the binder gets a frame, and the four frames after that must not repeat it.
    frames(80);  // 20 s
    binder->sceneObject()->setActive(true);
    EXPECT_EQ(timeUps, 0);  // not at the moment it becomes active
    frames(1);
    EXPECT_EQ(timeUps, 1);
    EXPECT_EQ(binder->myText->text, "0");
    frames(4);
    EXPECT_EQ(timeUps, 1);
}

TEST_F(GuiTimerBinderTest, ADurationReceivedWhileInactiveIsCaughtUpFromTheFirstStamp) {
    auto binder = timerText("");
    timer->start(10.0);
    binder->sceneObject()->setActive(false);  // stamped now
    frames(8);                                // 2 s
    timer->start(10.0);                       // a fresh duration, while inactive
    frames(4);                                // 1 s
    binder->sceneObject()->setActive(true);
    // The fresh 10 seconds do not renew the stamp, so the whole 2 + 1 seconds of absence are
    // subtracted: 10 - 3 = 7, not 9.
    EXPECT_DOUBLE_EQ(binder->currentRemaining(), 7.0);
}

TEST_F(GuiTimerBinderTest, AStoppedCountdownIsNotCaughtUp) {
    auto binder = timerText("");
    timer->start(10.0);
    frames(4);
    // Paused after one second, with 9 left. The two seconds spent inactive must not count, because
    // nothing was running when the binder went away.
    timer->pause();
    binder->sceneObject()->setActive(false);
    frames(8);
    binder->sceneObject()->setActive(true);
    EXPECT_DOUBLE_EQ(binder->currentRemaining(), 9.0);
}

TEST_F(GuiTimerBinderTest, ACountdownStoppedFromGettingFramesAtTimeZeroStillCatchesUp) {
    auto object = inactiveChild("time");
    object->addComponent<Platform::Text>();
    auto binder = object->addComponent<GuiTimerBinder>();
    object->setActive(true);
    // A stamp of 0 is a real time here and must not be taken for a missing one; otherwise the
    // second spent inactive would be lost and 5 would remain.
    engine.step(0.0f);  // starts the binder while game time is still 0
    timer->start(5.0);
    object->setActive(false);  // stamped at 0
    frames(4);
    object->setActive(true);
    EXPECT_DOUBLE_EQ(binder->currentRemaining(), 4.0);
}

TEST_F(GuiTimerBinderTest, ResetStopsAndAStartCountsFromTheFullDurationAgain) {
    auto binder = timerText("");
    timer->start(5.0);
    frames(4);
    // One second had been counted, so 5 shows that the reset restores the full duration. The
    // second passing afterwards changes nothing until start() is called.
    timer->reset();
    EXPECT_DOUBLE_EQ(binder->currentRemaining(), 5.0);
    EXPECT_FALSE(binder->isCounting());
    frames(4);
    EXPECT_DOUBLE_EQ(binder->currentRemaining(), 5.0);
    timer->start();
    frames(2);
    EXPECT_DOUBLE_EQ(binder->currentRemaining(), 4.5);
}

TEST_F(GuiTimerBinderTest, StartingAnEndedCountdownWithoutSecondsEndsAgainOnTheNextFrame) {
    auto binder = timerText("");
    timer->start(0.25);
    frames(2);
    EXPECT_EQ(timeUps, 1);
    // Starting without seconds does not refill a countdown that has ended: the time left is still
    // 0, so the next frame ends it a second time.
    timer->start();
    frames(1);
    EXPECT_EQ(timeUps, 2);
    EXPECT_EQ(binder->myText->text, "0");
}

TEST_F(GuiTimerBinderTest, RemainingSetsTheTimeLeft) {
    auto binder = timerText("");
    timer->start(100.0);
    // Replaces the 100 seconds with 2; one frame later 1.75 is left, shown as 1.
    timer->updateRemaining(2.0);
    frames(1);
    EXPECT_EQ(binder->myText->text, "1");
}

TEST_F(GuiTimerBinderTest, EachBinderOfOneModelCountsAndCallsTimeUpOnItsOwn) {
    auto text = timerText("");
    auto fillObject = inactiveChild("fill");
    fillObject->addComponent<Platform::Image>();
    auto fill = fillObject->addComponent<GuiTimerImageFillBinder>();
    fillObject->setActive(true);
    frame();
    timer->start(1.0);
    frames(2);
    // Both binders have half a second left here. The text ends after two more frames and makes the
    // first call; the fill catches up on return and makes its own on its first frame.
    fillObject->setActive(false);
    frames(4);  // the fill is away while the text ends
    EXPECT_EQ(timeUps, 1);
    fillObject->setActive(true);
    frames(1);
    EXPECT_EQ(timeUps, 2);
    frames(4);
    EXPECT_EQ(timeUps, 2);
}

TEST_F(GuiTimerBinderTest, WithoutAWidgetDrawingIsLogged) {
    Platform::EngineLogCapture logs;
    auto object = child(panel, "bare");
    auto binder = object->addComponent<GuiTimerBinder>();
    frame();
    timer->start(1.0);
    frames(1);
    EXPECT_FALSE(binder->getText().has_value());
    // The number of errors is left open, since drawing is repeated from frame to frame; the first
    // one is enough to check message and context.
    ASSERT_FALSE(logs.errors().empty());
    EXPECT_EQ(logs.errors()[0], "Text is Null at SceneObject: bare");
    EXPECT_EQ(logs.entries()[0].contextName, "bare");
}

TEST_F(GuiTimerBinderTest, AValueOfTheWrongKindIsACastError) {
    auto binder = timerText("");
    // A float under "countdown" and an int under "countdownEnable" are both refused instead of
    // converted, and the exception reaches the code that made the write.
    EXPECT_THROW(timer->set("countdown", 5.0f), LumEngine::InvalidCastException);
    EXPECT_THROW(timer->set("countdownEnable", 1), LumEngine::InvalidCastException);
}

class GuiTimerImageFillBinderTest : public UiTest::TimerFixture {
protected:
    // Sets the direction while the object is inactive. No frame is run here, so a test can create
    // several binders and start them together with one frame.
    std::shared_ptr<GuiTimerImageFillBinder> fillBinder(bool invert) {
        auto object = inactiveChild(invert ? "inverted" : "plain");
        object->addComponent<Platform::Image>();
        auto binder = object->addComponent<GuiTimerImageFillBinder>();
        binder->invert = invert;
        object->setActive(true);
        return binder;
    }
};

TEST_F(GuiTimerImageFillBinderTest, ShowsTheShareLeftOrGone) {
    auto plain = fillBinder(false);
    auto inverted = fillBinder(true);
    frame();
    timer->start(10.0);
    // 30 frames of a quarter second use 7.5 of 10 seconds: the plain fill shows the share left,
    // 0.25, and the inverted one the share gone, 0.75.
    frames(30);  // 7.5 s
    EXPECT_FLOAT_EQ(plain->myImage->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(inverted->myImage->fillAmount, 0.75f);
}

TEST_F(GuiTimerImageFillBinderTest, ADurationOfZeroShowsAnEmptyFill) {
    auto plain = fillBinder(false);
    auto inverted = fillBinder(true);
    frame();
    // With a duration of 0 the share left would be 0 divided by 0. It has to count as nothing
    // left, which is 0 for the plain fill and 1 for the inverted one.
    timer->start(0.0);
    frames(1);
    EXPECT_EQ(plain->myImage->fillAmount, 0.0f);
    EXPECT_EQ(inverted->myImage->fillAmount, 1.0f);
}

}  // namespace
