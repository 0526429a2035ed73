/*
 * Words the campaign's news and shows it in one of two ways. Rebellion and war news replace the
 * whole screen, while a disaster takes one row of the order panel and leaves the rest standing.
 * The province numbers of the war news come from the game state, so attacker and defender must be
 * set before the call.
 */
#include "campaign/view/messages.h"

#include "campaign/view/order_panel.h"
#include "platform/number_text.h"

#include <initializer_list>
#include <string>

namespace provinces {
namespace {

using namespace std::chrono_literals;

// This many cells are blanked from the start of the message line; whatever a longer message
// printed beyond them would stay.
constexpr int longest_disaster_message = 17;

void full_screen_message(Console& console, std::initializer_list<std::string> lines,
                         std::chrono::seconds duration) {
    console.screen().clear();
    for (const std::string& line : lines)
        console.screen().print_line(line);
    console.pause(duration);
}

// The attacker is named first, whoever won. The fixed texts have no spaces where they meet a
// number, so any gap there comes from number_text.
void announce_war_news(const GameState& state, Console& console, const char* after_attacker,
                       const char* after_defender) {
    const std::string line = "PROVENCE" + number_text(state.attacker_province) + after_attacker +
                             number_text(state.defender_province) + after_defender;
    full_screen_message(console, {line}, 2s);
}

} // namespace

void announce_rebellion(const GameState& state, Console& console) {
    full_screen_message(console,
                        {"A REBEL HAS BROKEN OUT IN PROVENCE" + number_text(state.current_province),
                         "THEY HAVE OVERTHROWN THE RULER AND TAKEN POWER."},
                        3s);
}

void announce_invasion(const GameState& state, Console& console) {
    announce_war_news(state, console, "IS INVADING PROVENCE", "");
}

void announce_conquest(const GameState& state, Console& console) {
    announce_war_news(state, console, "IS VICTORIOUS. PROVENCE", "IS DEFEATED");
}

void announce_repulse(const GameState& state, Console& console) {
    announce_war_news(state, console, "MET A HUMILIATING DEFEAT. PROVENCE", "IS VICTORIUS");
}

// The text remains after the pause, until erase_disaster_message or other drawing removes it.
void announce_disaster(Console& console, std::string_view message, int province) {
    console.screen().move_cursor(order_panel::message_line);
    console.screen().print_line(message, province);
    console.pause(2s);
}

void erase_disaster_message(Screen& screen) {
    screen.blank(order_panel::message_line, longest_disaster_message);
}

} // namespace provinces
