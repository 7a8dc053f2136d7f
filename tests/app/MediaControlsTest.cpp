// The player as media keys and sound panels see it.
#include "app/MediaControls.h"

#include "support/ControllerTest.h"

#include <limits>

namespace sonavel {
namespace {

class MediaControlsTest : public ControllerTest {
protected:
    using Status = MediaState::Status;

    MediaControls& media = controller.mediaControls;

    void choose(int item)
    {
        popUp.chosenByUser(item);
        (void)media.state();
    }

    /// While a check that the user asked for waits for its server.
    void doWhileTheServerIsAsked(const std::function<void()>& commands)
    {
        platform.httpClient.whileAsking = [this, commands] {
            const auto given = commands;
            platform.httpClient.whileAsking = [] {};
            given();
        };
        controls.menu.menuCheckUpdates.chosenByUser();
    }
};

TEST_F(MediaControlsTest, FollowTheButtonsOfTheMainWindow)
{
    startWithStations("A;http://a/\rB;http://b/\rC; http://c/ \r");
    media.play();
    media.playPause();
    media.stop();
    EXPECT_EQ(media.state().status, Status::Stopped) << "no station is chosen";
    EXPECT_FALSE(media.state().canPlay);
    EXPECT_TRUE(media.state().canStep);

    media.next();
    media.pause();
    EXPECT_EQ(media.state().status, Status::Stopped);
    media.play();
    EXPECT_EQ(media.state().status, Status::Playing);
    EXPECT_EQ(media.state().station, "A");
    media.play();
    EXPECT_EQ(media.state().stream, 1U) << "it plays already";
    media.pause();
    media.pause();
    EXPECT_EQ(media.state().status, Status::Paused);
    media.playPause();
    EXPECT_EQ(media.state().stream, 1U);
    media.stop();
    EXPECT_EQ(media.state().stream, 0U);
    media.previous();
    media.play();
    EXPECT_EQ(media.state().station, "C") << "blanks around an address are no part of it";
    EXPECT_EQ(media.state().stream, 2U);
}

TEST_F(MediaControlsTest, AStationKeepsTheNameThatItHadWhenItWasChosen)
{
    startWithStations("A;http://a/\rB;http://a/\rC;http://b.example:8000/x\r");
    const auto rename = [this](std::size_t position, const char* name) {
        StationRecords stations = *controller.stationList.listRadio();
        stations[position] = std::make_shared<KVStationWebRadio>(1, name, stations[position]->link());
        controller.stationList.setListRadio(stations);
    };
    rename(2, "");
    choose(2);
    media.play();
    (void)media.state();
    rename(1, "Renamed");
    EXPECT_EQ(media.state().station, "B");
    media.stop();
    choose(3);
    media.play();
    EXPECT_EQ(media.state().station, "b.example");
}

TEST_F(MediaControlsTest, ThePasswordInAnAddressStaysInTheProgram)
{
    startWithStations("A;http://user:secret@a.example/x@y\r");
    choose(1);
    media.play();
    EXPECT_EQ(media.state().address, "http://a.example/x@y");
    EXPECT_EQ(platform.streamPlayers.last().address, "http://user:secret@a.example/x@y");
}

TEST_F(MediaControlsTest, TheVolumeFollowsTheSliderAndStaysWithinIt)
{
    startWithStations("A;http://a/\r");
    const std::pair<double, double> cases[] = {
        {0.25, 0.25}, {-1.0, 0.0}, {2.0, 1.0}, {std::numeric_limits<double>::quiet_NaN(), 1.0}, {0.5, 0.5}};
    for (const auto& [set, heard] : cases) {
        media.setVolume(set);
        EXPECT_EQ(media.state().volume, heard) << set;
        EXPECT_EQ(controller.player.sliderValue, heard);
    }
    controls.main.buttonMute.setEnabled(true);
    controls.main.buttonMute.pressedByUser();
    media.setVolume(0.9);
    EXPECT_EQ(media.state().volume, 0.5) << "muted, the slider is disabled";
}

TEST_F(MediaControlsTest, WhatCameBeforeAQuestionWasAnsweredIsDroppedButPauseAndStopAreDoneAtOnce)
{
    startWithStations("A;http://a/\rB;http://b/\r");
    choose(1);
    media.play();
    const double volume = media.state().volume;
    unsigned observed = 0;
    actions.setObserver([&] { ++observed; });
    platform.alerts.expect("<ALLERT_TEXT_MESSAGE_QUIT>", secondButtonAnswer, [&] {
        media.playPause();
        EXPECT_EQ(media.state().status, Status::Paused);
        EXPECT_EQ(observed, 1U) << "the bus hears of it";
        media.play();
        media.playPause();
        EXPECT_EQ(media.state().status, Status::Paused);
        media.stop();
        EXPECT_EQ(media.state().status, Status::Stopped);
        media.next();
        media.setVolume(0.1);
        media.quit();
        controls.main.buttonMute.setEnabled(true);
        controls.main.buttonMute.pressedByUser();
    });
    media.quit();
    EXPECT_EQ(media.state().status, Status::Stopped);
    EXPECT_EQ(popUp.indexOfSelectedItem(), 1);
    EXPECT_EQ(media.state().volume, volume);
    EXPECT_EQ(platform.alerts.shown.size(), 1U);
    EXPECT_TRUE(controller.player.isMute) << "a click waits for as long as it takes";
}

TEST_F(MediaControlsTest, NothingOvertakesARemoval)
{
    startWithStations("A;http://a/\r");
    choose(1);
    media.play();
    listWindow.setIsVisible(true);
    table.selectedByUser({0}, 0);
    actions.validateItems();
    platform.alerts.expect("<REMOVE_RADIO_TO_PLAY>", secondButtonAnswer, [&] {
        media.pause();
        media.stop();
        EXPECT_EQ(media.state().status, Status::Playing);
    });
    controls.stationList.radioRemove.pressedByUser();
    EXPECT_EQ(media.state().status, Status::Playing);
    media.pause();
    EXPECT_EQ(media.state().status, Status::Paused);
}

TEST_F(MediaControlsTest, WhatWaitsForAServerIsDoneWithinTwoSeconds)
{
    startWithStations("A;http://a/\rB;http://b/\r");
    for (const auto& [answered, chosen] : {std::pair{"12:00:02", 1}, {"12:00:03", 0}}) {
        platform.clock.set("2016-10-05 12:00:00 +0000");
        popUp.selectItemAtIndex(0);
        doWhileTheServerIsAsked([&, answered = answered] {
            media.next();
            platform.clock.set("2016-10-05 " + std::string(answered) + " +0000");
        });
        EXPECT_EQ(popUp.indexOfSelectedItem(), chosen) << answered;
    }
}

TEST_F(MediaControlsTest, NothingThatWaitsForAServerUndoesAPauseOrAStopThatCameAfterIt)
{
    using Command = void (MediaControls::*)();
    struct Case {
        Status before;
        std::vector<Command> commands;
        Status after;
        int chosen;
    };
    constexpr Command play = &MediaControls::play;
    constexpr Command pause = &MediaControls::pause;
    constexpr Command playPause = &MediaControls::playPause;
    constexpr Command stop = &MediaControls::stop;
    constexpr Command next = &MediaControls::next;
    const Case cases[] = {
        {Status::Stopped, {play}, Status::Playing, 1},
        {Status::Stopped, {play, stop}, Status::Stopped, 1},
        {Status::Stopped, {play, pause}, Status::Stopped, 1},
        {Status::Stopped, {stop, play}, Status::Playing, 1},
        {Status::Playing, {next, stop}, Status::Stopped, 1},
        {Status::Playing, {&MediaControls::previous, pause}, Status::Paused, 1},
        {Status::Playing, {stop, next}, Status::Playing, 2},
        {Status::Playing, {pause, play, stop}, Status::Stopped, 1},
        {Status::Stopped, {playPause}, Status::Playing, 1},
        {Status::Stopped, {playPause, playPause}, Status::Stopped, 1},
        {Status::Stopped, {playPause, playPause, playPause}, Status::Playing, 1},
        {Status::Paused, {playPause, playPause}, Status::Paused, 1},
        {Status::Playing, {playPause, playPause}, Status::Playing, 1},
    };
    startWithStations("A;http://a/\rB;http://b/\r");
    controller.preferences.PREF_IS_AUTOPLAY = true;
    for (const Case& row : cases) {
        choose(1);
        if (row.before == Status::Stopped)
            media.stop();
        else if (row.before == Status::Paused)
            media.pause();
        ASSERT_EQ(media.state().status, row.before);
        controls.main.sliderVolume.setDoubleValue(1.0);
        doWhileTheServerIsAsked([&] {
            for (const Command command : row.commands)
                (media.*command)();
            media.setVolume(0.25);
        });
        const auto number = &row - cases;
        EXPECT_EQ(media.state().status, row.after) << number;
        EXPECT_EQ(popUp.indexOfSelectedItem(), row.chosen) << number;
        EXPECT_EQ(media.state().volume, 0.25) << number;
    }
}

TEST_F(MediaControlsTest, APressThatComesWhenAnEarlierOneIsTooLateCounts)
{
    startWithStations("A;http://a/\r");
    choose(1);
    doWhileTheServerIsAsked([&] {
        media.playPause();
        platform.clock.set("2016-10-05 12:00:03 +0000");
        media.playPause();
    });
    EXPECT_EQ(media.state().status, Status::Playing);
}

TEST_F(MediaControlsTest, WithoutStationsNothingSteps)
{
    start();
    media.next();
    media.play();
    EXPECT_FALSE(media.state().canStep);
    EXPECT_TRUE(platform.streamPlayers.players.empty());
}

} // namespace
} // namespace sonavel
