/*
 * Reads commands line by line, runs them on the driver and writes one JSON answer for each.
 * Execute chooses the call by the first word, while Arguments reads and checks the words after it.
 * Bad input is thrown as an exception, as are failures that the driver throws; the loop turns both
 * into an answer and goes on.
 */
#include "tests/playtest/Commands.h"

#include "tests/playtest/Driver.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Quarn::Pellando {
namespace {

using Engine::Json;

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(std::istream& words) : words(words) {}

    // Skips blanks first, so spaces at the end of a line do not pass for an argument.
    bool AtEnd() { return (words >> std::ws).eof(); }

    double Number() {
        double number = 0;
        if (!(words >> number)) {
            throw std::invalid_argument("a number is missing");
        }
        return number;
    }

    double Amount() {
        const double amount = Number();
        // The upper bound of 1e9 also fits an int, which the casts in Execute rely on.
        if (amount < 0 || amount > Largest) {
            throw std::invalid_argument("the amount is out of range");
        }
        return amount;
    }

    Engine::Vec2 Point() {
        const double x = Number();
        // Unlike an amount, a point may be negative, and one too far out is pulled in instead of
        // refused.
        return glm::clamp(glm::dvec2(x, Number()), -Largest, Largest);
    }

    Engine::IVec2 Size() {
        const double width = Number();
        const double height = Number();
        // Checked while still a double, before the conversion to int cuts off the fraction: 800.9
        // becomes 800.
        if (width < 1 || height < 1 || width > LargestSide || height > LargestSide) {
            throw std::invalid_argument("a side is out of range");
        }
        return {width, height};
    }

    std::string Rest() {
        std::string rest;
        if (!std::getline(words >> std::ws, rest)) {
            throw std::invalid_argument("an argument is missing");
        }
        // Blanks inside are kept, so a path may contain them; a carriage return at the end is
        // dropped.
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }

private:
    static constexpr double Largest = 1e9;
    static constexpr double LargestSide = 8192;  // pixels; more than a graphics driver draws into

    std::istream& words;
};

// The copy of Arguments refers to the caller's stream, so reading goes on right after the
// command's name.
void Execute(Driver& driver, const std::string& command, Arguments arguments, Json& answer) {
    if (command == "wait") {
        driver.Wait(arguments.Amount());
    } else if (command == "press") {
        driver.Press(arguments.Point());
    } else if (command == "move") {
        driver.Move(arguments.Point());
    } else if (command == "release") {
        driver.Release();
    } else if (command == "click") {
        driver.Click(arguments.Point());
    } else if (command == "solve") {
        answer["merges"] = arguments.AtEnd() ? driver.Solve() : driver.Solve(static_cast<int>(arguments.Amount()));
    } else if (command == "resize") {
        driver.Resize(arguments.Size());
    } else if (command == "background") {
        driver.Background(arguments.Amount());
    } else if (command == "network") {
        const std::string setting = arguments.Rest();
        if (setting != "on" && setting != "off") {
            throw std::invalid_argument("network takes on or off");
        }
        driver.SetNetwork(setting == "on");
    } else if (command == "die") {
        // Writes are counted from 1, so "die 0" means the very next one.
        const int count = static_cast<int>(std::max(1.0, arguments.Amount()));
        const std::string which = arguments.AtEnd() ? "" : arguments.Rest();
        if (!which.empty() && which != "files" && which != "database") {
            throw std::invalid_argument("die takes a count, then files or database");
        }
        driver.DieAtWrite(count, which.empty()      ? Driver::Writes::Any
                                 : which == "files" ? Driver::Writes::Files
                                                    : Driver::Writes::Database);
    } else if (command == "shot") {
        driver.Shot(arguments.Rest());
    } else if (command == "state") {
        answer.update(driver.State());
    } else if (command != "quit") {
        // A blank line ends up here too, with an empty command. "quit" passes with a plain ok, and
        // the loop then stops.
        throw std::invalid_argument("unknown command \"" + command + "\"");
    }
}

}  // namespace

void ServeCommands(Driver& driver, std::istream& input, std::ostream& output) {
    std::string command;
    // `quit` is tested before reading, so no line after it is consumed.
    for (std::string line; command != "quit" && std::getline(input, line);) {
        std::istringstream words(line);
        // Extraction from an empty line leaves the string as it was; without this, the previous
        // command would run again.
        command.clear();
        words >> command;

        Json answer{{"ok", true}};
        try {
            Execute(driver, command, Arguments(words), answer);
        } catch (const std::exception& error) {
            // Replaces the whole answer, so nothing filled in before the failure remains.
            answer = {{"ok", false}, {"error", error.what()}};
        }
        // The flush matters: whoever waits for this answer before sending the next line would
        // otherwise hang.
        output << Engine::FormatJson(answer) << std::endl;
    }
}

}  // namespace Quarn::Pellando
