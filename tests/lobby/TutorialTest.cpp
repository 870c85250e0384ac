/*
 * Drives the tutorial with simulated touches and checks which of its eight slides is in view, how
 * it ends and what it then sends to the lobby. Tests begin on a first run, swipe or skip, and
 * advance the clock by 600 ms so that a slide movement can finish before they look. The last slide
 * holds the play button, whose message differs between a new user and a later run.
 */
#include "lobby/LobbyClient.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/standIns/StandInAttribution.h"
#include "views/lobby/TutorialView.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

struct Tutorial : testing::Test, LobbyClient {
    void begin(bool newUser = true) { enterLobby({.newUser = newUser, .firstRun = true}); }

    // Starts at the middle of the current screen, so it works for each width that a test sets.
    void swipe(Point by) {
        const Point from{width / 2.0, height / 2.0};
        drag(from, from + by);
    }

    void skip() {
        tap("skip_btn");
        advance(600ms);
    }

    /// The only slide on the strip, provided that it covers the screen and the indicator agrees; else 0.
    int slideInView() const {
        // The indicator's frame number gives the slide to look for. A slide still moving, or a
        // second one on the strip, makes the result 0.
        const int id = get<Clip>("slidesIndicator_mc")->currentFrame();
        const auto slide = findShown("TutorialSlide" + std::to_string(id) + "_mc.background_mc");
        if (!slide || get<Container>("slidesPlaceHolder")->numChildren() != 1)
            return 0;
        const Rect box = slide->stageBounds();
        // Two opposite corners suffice for a rectangle. They are taken half a unit inside the
        // screen, so the check does not depend on points lying exactly on the edge.
        return box.contains({0.5, 0.5}) && box.contains({width - 0.5, height - 0.5}) ? id : 0;
    }

    static long finishReports() {
        const auto& service = dynamic_cast<StandInAttribution&>(*Manager::services().attribution);
        return std::ranges::count(service.events, std::pair<std::string, std::string>{"Finish Tutorial", "0"});
    }

    static constexpr Point LEFT{-300, 0};
    static constexpr Point RIGHT{300, 0};
    static constexpr Point UP{0, -200};
};

TEST_F(Tutorial, EachSwipeMakesOneStepOnEveryShapeOfScreen) {
    // Each entry pairs a swipe with the slide expected after it. RIGHT on slide 1 and LEFT on
    // slide 8 change nothing, and UP goes back, here from 3 to 2.
    const std::pair<Point, int> swipes[] = {{RIGHT, 1}, {LEFT, 2}, {LEFT, 3}, {UP, 2},   {LEFT, 3}, {LEFT, 4},
                                            {LEFT, 5},  {LEFT, 6}, {LEFT, 7}, {LEFT, 8}, {LEFT, 8}, {RIGHT, 7}};
    for (const int screenWidth : {1024, 1664, 900}) {
        width = screenWidth;
        begin();
        for (const auto& [direction, slide] : swipes) {
            swipe(direction);
            advance(600ms);
            // Later entries build on the slide reached here, so a mismatch ends the test.
            ASSERT_EQ(slideInView(), slide) << screenWidth;
            EXPECT_EQ(shows("skip_btn"), slide != 8);
        }
    }
}

TEST_F(Tutorial, ATouchMakesNoSecondStepAndNoneDuringAStep) {
    begin();
    // The finger moves 200 to the left, which makes the step to slide 2, and then 600 more without
    // lifting, which must not make another.
    press({900, 400});
    moveTo({700, 400});
    advance(600ms);
    moveTo({100, 400});
    release();
    advance(600ms);
    EXPECT_EQ(slideInView(), 2);

    swipe(LEFT);
    // Comes while the step to slide 3 is still running and is ignored, or slide 4 would be in
    // view.
    swipe(LEFT);
    advance(2s);
    EXPECT_EQ(slideInView(), 3);
}

TEST_F(Tutorial, SkipEndsOnTheLastSlideEvenDuringAStep) {
    begin();
    swipe(LEFT);
    skip();
    advance(600ms);
    EXPECT_EQ(slideInView(), 8);

    // Begins a step back from slide 8, which the skip right after it has to overrule.
    swipe(RIGHT);
    skip();
    advance(600ms);
    EXPECT_EQ(slideInView(), 8);
}

TEST_F(Tutorial, ATremblingFingerStillPressesPlay) {
    begin();
    skip();
    const Point button = pointOf("playNow_btn");
    press(button);
    // So small a movement must count neither as a swipe nor as leaving the button.
    moveTo(button + Point{3, 2});
    advance(300ms);
    release();
    EXPECT_FALSE(shows("tutorialView"));
}

TEST_F(Tutorial, ThePlayLabelIsRightWhenTheTextsWereThereBeforeTheSkin) {
    enterLobby();
    changeLanguage("de");
    // A view made now finds the German texts already loaded, so it cannot rely on a later language
    // change to fill its label.
    Manager::V().tutorialView = make<TutorialView>();
    chooseFromMenu("tutorial_btn");
    skip();
    EXPECT_EQ(text("PlayNow_lbl"), textOf("playNow_lbl"));
}

TEST_F(Tutorial, LeadsANewUserToTheTrainerAndLaterRunsToAPracticeTable) {
    begin();
    skip();
    EXPECT_EQ(text("tutorialSlide8Text_mc.message_txt"), textOf("tutorialNewUser_txt"));
    tap("playNow_btn");
    EXPECT_FALSE(shows("tutorialView"));
    EXPECT_THAT(lobby.takeReceived(), ElementsAre("AO]token]T[R[200[3[D"));
    EXPECT_EQ(finishReports(), 1);

    advance(6s);
    tap("btn_mc.btn");
    changeLanguage("de");
    chooseFromMenu("tutorial_btn");
    EXPECT_EQ(slideInView(), 1);
    skip();
    EXPECT_EQ(text("tutorialSlide8Text_mc.message_txt"), textOf("tutorialReturningUser_txt"));
    EXPECT_EQ(text("PlayNow_lbl"), textOf("playNow_lbl"));
    tap("playNow_btn");
    EXPECT_THAT(lobby.takeReceived(), ElementsAre("AO]token]P[R[250[3[D"));
    // The second run through the tutorial adds no report, so the count stays at 1.
    EXPECT_EQ(finishReports(), 1);
}

} // namespace
} // namespace kestrova
