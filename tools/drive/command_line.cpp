/*
 * Reads the options, opens the script, builds one Driver and runs the script through it, giving
 * the outcome as an exit status. Parsing and opening come before the Driver is made, so a wrong
 * option or a missing script fails before a game exists. An exception from any of these steps
 * reaches the one handler, which prints its message and gives failure.
 */
#include "drive/command_line.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace drive {
namespace {

struct Options {
    std::string saves;
    std::string script;     ///< Empty: standard input.
    std::string recording;  ///< A WAV file for what the run sounds like.
};

Options parse(const std::vector<std::string>& arguments) {
    Options options;
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        // An option as the last word has no value, so it falls through to the usage error. The
        // value is taken as it stands, even if it begins with a dash.
        if (*word == "--saves" && word + 1 != arguments.end()) {
            options.saves = *++word;
        } else if (*word == "--listen" && word + 1 != arguments.end()) {
            options.recording = *++word;
        } else if (!word->starts_with('-') && options.script.empty()) {
            // A second plain word finds `script` filled and ends in the usage error.
            options.script = *word;
        } else {
            throw CommandError(
                "usage: mechtrel-drive [--saves DIR] [--listen FILE.wav] [--tools[=SCENE]] "
                "[SCRIPT]");
        }
    }
    return options;
}

}  // namespace

int run_command_line(const std::vector<std::string>& arguments,
                     const platform::EngineFactory& make_engine,
                     const std::function<void(Driver&)>& set_up) {
    try {
        const Options options = parse(arguments);
        std::ifstream file;
        if (!options.script.empty()) {
            file.open(options.script);
            if (!file) throw CommandError("cannot open \"" + options.script + "\"");
        }
        Driver driver(make_engine, {.data = platform::find_data_folder(),
                                    .saves = options.saves,
                                    .recording = options.recording});
        // Comes before the script, whose first line may already use the added commands.
        set_up(driver);
        driver.run_script(file.is_open() ? file : std::cin, std::cout);
        // A script that fails throws past this line, so its recording is not written.
        driver.write_recording();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "mechtrel-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace drive
