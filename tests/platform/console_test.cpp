/*
 * Runs a Console against a ScriptedHost, whose clock moves only while the console waits, so times
 * can be compared exactly and no test really sleeps. Keys given to at() come at a fixed time,
 * while a press given to when_asked() is held back until the console waits without a deadline.
 * Tests judge typing by the number that an entry returns, and output by reading the host's last
 * picture. When the script runs out during an endless wait, the host closes the window, which
 * surfaces as CloseRequest.
 */
#include "platform/console.h"

#include "support/screen_reader.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

namespace provinces {
namespace {

using namespace std::chrono_literals;

constexpr KeyDown shift_key{.code = 1000};
constexpr KeyDown pause_key{.code = 1001, .key = Key::pause};

// There is no KeyUp, so the key counts as held from here on.
Events press_and_keep_down(char character) {
    return {KeyDown{.code = character}, TextInput{{character}}};
}

class ConsoleTest : public testing::Test {
protected:
    float enter(std::string_view keys) {
        host.when_asked(keystrokes(keys));
        return console.read_number();
    }

    // Types into an entry and closes the window on it, which leaves the entry on show.
    void leave_unfinished(std::string_view keys) { EXPECT_THROW(enter(keys), CloseRequest); }

    ScriptedHost host;
    Console console{host};
};

TEST_F(ConsoleTest, AnEntryShowsOnlyTheKeysThatItAccepts) {
    // The x, the second point, the space and the \xE9 are refused, and the second backspace takes
    // back the first 9. The last 9 is refused too, since -1.5e39 does not fit a float. The literal
    // is split to keep that 9 out of the hex escape.
    host.when_asked(keystrokes("\b-x1..59\b e3\xE9"
                               "9\n"));
    EXPECT_EQ(console.ask_number("HOW MANY"), -1500);
    EXPECT_EQ(enter("\n"), 0);
    leave_unfinished("7");

    EXPECT_EQ(text_at(host.shown, {1, 1}), "HOW MANY? -1.5e3");
    EXPECT_EQ(text_at(host.shown, {2, 1}), "");
    EXPECT_EQ(text_at(host.shown, {3, 1}), "7_");
}

TEST_F(ConsoleTest, AnEntryTakes255CharactersAndBackspaceCrossesLines) {
    // The 1 is the 255th character and the 2 is dropped. Three rows of 80 leave 15 characters for
    // row 4, so the 1 is in column 15.
    EXPECT_EQ(enter(std::string(254, '0') + "12\n"), 1);
    EXPECT_EQ(text_at(host.shown, {4, 14}), "01_");

    console.screen().move_cursor({9, 79});
    leave_unfinished("12");
    EXPECT_EQ(text_at(host.shown, {10, 1}), "_");

    console.screen().move_cursor({9, 79});
    // 12 fills row 9 and 34 goes to row 10. Three deletions leave 1, the 5 is typed and deleted,
    // and the 6 makes 16.
    EXPECT_EQ(enter("1234\b\b\b5\b6\n"), 16);
    leave_unfinished("");
    EXPECT_EQ(text_at(host.shown, {9, 79}), "16");
    EXPECT_EQ(text_at(host.shown, {10, 1}), "_");
}

TEST_F(ConsoleTest, TheCursorLeavesWhatWasUnderIt) {
    console.screen().fill_box({0, 0}, {639, 479}, Colour::green);
    const Screen before = console.screen();
    enter("\n");
    EXPECT_EQ(text_at(host.shown, {1, 1}), "_");
    console.end_step();
    EXPECT_TRUE(host.shown == before);
}

TEST_F(ConsoleTest, FifteenKeysCanBeTypedAhead) {
    // The first fifteen keys are 1, Enter, twelve zeros and 2. The rest are lost, so the second
    // entry needs an Enter of its own and gives 2.
    host.at(1ms, keystrokes("1\n000000000000234\n"));
    console.end_step();
    EXPECT_EQ(console.read_number(), 1);
    EXPECT_EQ(enter("\n"), 2);
}

TEST_F(ConsoleTest, AFinishedScreenStaysForASixtiethOfASecondWhateverIsPressed) {
    host.at(5ms, keystrokes("1"));
    for (int step = 0; step < 60; ++step)
        console.end_step();
    EXPECT_EQ(host.elapsed(), 1s);
}

TEST_F(ConsoleTest, APauseEndsOnAnyKeyPressedDuringItAndKeepsItsCharacter) {
    host.at(0ms, keystrokes("1"));
    // A key that came before the pause does not cut it short, but its character waits for the next
    // entry.
    console.pause(2s);
    EXPECT_EQ(host.elapsed(), 2s);

    host.at(2100ms, tap(shift_key));
    console.pause(2s);
    EXPECT_EQ(host.elapsed(), 2100ms);

    host.at(2200ms, keystrokes("2"));
    console.pause(3s);
    EXPECT_EQ(host.elapsed(), 2200ms);
    EXPECT_EQ(enter("\n"), 12);
}

// The cases fit a first repeat at 500 ms and another every 30 ms: by 589 ms the press and the
// repeats at 500, 530 and 560 have typed 7777. The desktop's own repeat at 50 ms must add nothing,
// or the first case would give 77.
TEST(Console, AHeldKeyRepeatsAtItsOwnPaceUntilItIsReleasedOrTheFocusGoes) {
    const struct {
        std::chrono::milliseconds time;
        Event event;
        float typed;
    } cases[] = {
        {499ms, KeyUp{'7'}, 7},    {501ms, KeyUp{'7'}, 77},    {589ms, KeyUp{'7'}, 7777},
        {531ms, FocusLost{}, 777}, {100ms, KeyUp{'8'}, 77777}, // another key's release, so it goes
                                                               // on until Enter
    };
    for (const auto& [time, event, typed] : cases) {
        ScriptedHost host;
        host.at(0ms, press_and_keep_down('7'));
        host.at(50ms, {KeyDown{.code = '7', .desktop_repeat = true}, TextInput{"7"}});
        host.at(time, {event});
        host.at(600ms, keystrokes("\n"));
        EXPECT_EQ(Console(host).read_number(), typed) << "at " << time.count();
    }
}

TEST(Console, AHoldLastsUntilAnotherKeyWhichIsNeitherTypedNorRepeated) {
    for (const KeyDown request : {pause_key, KeyDown{.key = Key::num_lock, .ctrl = true}}) {
        ScriptedHost host;
        Console console(host);
        host.at(5ms, tap(request));
        host.at(1s, tap(request));
        host.at(9s, press_and_keep_down('5'));
        console.end_step();
        EXPECT_EQ(host.elapsed(), 9s);

        host.at(11s, keystrokes("6\n"));
        EXPECT_EQ(console.read_number(), 6);
    }
}

TEST_F(ConsoleTest, AHoldEndsATimedPauseAndKeepsItsMessageOnShow) {
    console.screen().print("NEWS");
    host.at(100ms, tap(pause_key));
    host.at(500ms, tap(shift_key));
    console.pause(3s);
    EXPECT_EQ(host.elapsed(), 500ms);

    // This hold outlasts the pause, which would have ended at 3.5 s.
    host.at(600ms, tap(pause_key));
    host.at(60s, tap(shift_key));
    console.pause(3s);
    EXPECT_EQ(host.elapsed(), 60s);
    EXPECT_EQ(text_at(host.shown, {1, 1}), "NEWS");
}

TEST_F(ConsoleTest, DuringAnEntryTheNextKeyCancelsAHold) {
    host.when_asked(keystrokes("1"));
    host.when_asked(tap(pause_key));
    EXPECT_EQ(enter("23\n"), 13);
    // A hold left over would make this wait for a key that the empty script cannot give, and so
    // end in CloseRequest.
    EXPECT_NO_THROW(console.end_step());
}

TEST(Console, ClosingAndBreakEndEveryKindOfWaitAtOnce) {
    const Event requests[] = {WindowClosed{}, KeyDown{.key = Key::pause, .ctrl = true},
                              KeyDown{.key = Key::scroll_lock, .ctrl = true}};
    void (*const waits[])(ScriptedHost&) = {
        [](ScriptedHost& host) { Console(host).read_number(); },
        [](ScriptedHost& host) { Console(host).pause(2s); },
        [](ScriptedHost& host) { Console(host).end_step(); },
        [](ScriptedHost& host) {
            host.at(1ms, tap(pause_key));
            Console(host).pause(2s);
        },
    };
    for (const Event& request : requests) {
        for (const auto wait : waits) {
            ScriptedHost host;
            host.at(10ms, {request});
            // These would end an entry or a hold too, but 10 ms later, so the elapsed time shows
            // which event ended the wait.
            host.at(20ms, keystrokes("\n\n"));
            EXPECT_THROW(wait(host), CloseRequest);
            EXPECT_EQ(host.elapsed(), 10ms);
        }
    }
}

TEST_F(ConsoleTest, TheLockKeysAloneDoNothing) {
    host.when_asked(tap({.key = Key::scroll_lock}));
    host.when_asked(tap({.key = Key::num_lock}));
    EXPECT_EQ(enter("12\n"), 12);
}

TEST_F(ConsoleTest, AltEnterSwitchesOnceForEachPressAndTypesNothing) {
    // If this were typed as a plain Enter, the entry would end with 0 before the 4 arrives.
    host.at(0ms, {KeyDown{.key = Key::enter, .alt = true}});
    host.at(600ms, {KeyDown{.key = Key::enter, .alt = true, .desktop_repeat = true}});
    host.at(2s, keystrokes("4\n"));
    EXPECT_EQ(console.read_number(), 4);
    EXPECT_EQ(host.full_screen_switches, 1);
}

TEST_F(ConsoleTest, AnErrorReportGoesOnAfterYesAndEndsTheProgramAfterNo) {
    host.at(0ms, {KeyDown{.key = Key::enter}}); // its release goes to the box
    // If Enter still counted as held after the report, it would repeat into the next entry and end
    // it with 0 before the 3 arrives at 5 s.
    console.read_number();
    console.report_error(subscript_out_of_range, 42);
    EXPECT_EQ(host.reports.at(0),
              "Unhandled Error #9\nLine: 42\nSubscript out of range\nContinue?");

    host.at(5s, keystrokes("3\n"));
    EXPECT_EQ(console.read_number(), 3);

    host.report_answer = false;
    EXPECT_THROW(console.report_error(subscript_out_of_range, 42), CloseRequest);
}

} // namespace
} // namespace provinces
