/*
 * Plays whole games with random, mostly plausible input and checks that each ends only by the
 * closing of its window. Every seed makes one script of answers, stray keys and timed
 * interruptions, which is handed to the host before the game starts. Totals kept across all seeds
 * then show that the games got as far as reports and battles.
 */
#include "campaign/game.h"

#include "support/screen_reader.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

#include <random>

namespace provinces {
namespace {

using namespace std::chrono_literals;

class CarelessPlayer {
public:
    explicit CarelessPlayer(unsigned seed) : dice_(seed) {}

    // The menus are answered properly, with a ruler who holds provinces in every scenario, and END
    // is never typed on purpose, so that most of the input reaches the game.
    void write_script(ScriptedHost& host) {
        host.when_asked(keystrokes(std::to_string(1 + below(6)) + '\n' + one_of("245") + '\n'));
        for (int answers = 0; answers < 600; ++answers) {
            host.when_asked(keystrokes(answer() + '\n'));
            if (below(20) == 0)
                host.when_asked(stray_key());
        }
        for (int interruptions = 0; interruptions < 40; ++interruptions)
            host.at(std::chrono::milliseconds(below(60'000)), stray_key());
        // Later than every interruption above, which all fall within the first 60 seconds, so they
        // come before the close.
        host.at(5min, {WindowClosed{}});
    }

private:
    // Gives 0 to limit - 1, so limit must not be zero.
    unsigned below(std::size_t limit) { return static_cast<unsigned>(dice_() % limit); }
    char one_of(std::string_view characters) { return characters[below(characters.size())]; }

    std::string any_of(std::string_view characters, unsigned length) {
        std::string text;
        while (text.size() < length)
            text += one_of(characters);
        return text;
    }

    std::string answer() {
        std::string digit = std::to_string(below(10));
        switch (below(16)) {
        case 0: return "";
        case 1: return '-' + std::to_string(below(5000));
        case 2: return digit + '.' + std::to_string(below(1000));
        // Reaches 9E44, beyond the largest float of about 3.4E38; the next case does the same on
        // the negative side, down to -9E39.
        case 3: return digit + 'E' + std::to_string(below(45));
        case 4: return '-' + digit + 'E' + std::to_string(30 + below(10));
        case 5: return any_of("0123456789+-.eE x,\b\t\xC3", below(12));
        case 6: return below(8) == 0 ? '.' + any_of("0123456789", 300) : digit;
        // Starts at 11 because 10 is END on the campaign menu, and digit stops at 9.
        case 7: return std::to_string(11 + below(40));
        case 8: return "8";
        default: return digit;
        }
    }

    Events stray_key() {
        constexpr KeyDown keys[] = {
            {.key = Key::pause},
            {.key = Key::num_lock, .ctrl = true},
            {.key = Key::enter, .alt = true},
            {.key = Key::enter},
            {.key = Key::scroll_lock},
            {.key = Key::other},
        };
        return tap(keys[below(std::size(keys))]);
    }

    std::mt19937 dice_;
};

TEST(CarelessPlayer, NeverCrashesOrHangsTheGame) {
    std::size_t reports = 0;
    int tactic_prompts = 0;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ScriptedHost host;
        host.on_show = [&](const Canvas& shown) {
            // The tactic question starts at column 40 and is 25 characters long, so its question
            // mark falls on column 64. Each matching show counts, even of the same prompt.
            if (text_at(shown, {9, 64}, 3) == "? _")
                ++tactic_prompts;
        };
        CarelessPlayer(seed).write_script(host);

        Console console(host);
        // A normal return or any other exception fails the test.
        EXPECT_THROW(run_game(console, static_cast<float>(seed)), CloseRequest);
        reports += host.reports.size();
    }

    // Or the player never got far enough to do any harm.
    EXPECT_GT(reports, 24U);
    EXPECT_GT(tactic_prompts, 24);
}

} // namespace
} // namespace provinces
