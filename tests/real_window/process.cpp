/*
 * Starts a child program, reads one of its descriptors through a pipe and reaps it. The
 * constructor forks, read_line takes the output, and exit_status collects the child and sets id_
 * to 0, which tells the destructor that nothing is left to stop. Waiting is done by polling in
 * eventually, which gives up after two minutes.
 */
#include "real_window/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace provinces {

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto give_up = std::chrono::steady_clock::now() + 2min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > give_up)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command, int captured_descriptor) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Both ends close on exec, and just the copy made by dup2 stays open. A write end inherited by
    // another child would keep read_line from seeing the end.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    id_ = fork();
    if (id_ < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], captured_descriptor);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    // While the parent held a write end itself, read_line would go on waiting after the child is
    // gone.
    close(ends[1]);
    output_ = ends[0];
}

Process::~Process() {
    if (id_ != 0) {
        kill(id_, SIGTERM);
        exit_status();
    }
    close(output_);
}

std::string Process::read_line() const {
    std::string line;
    // Reads one byte at a time, so that nothing of the next line is taken and lost.
    for (char character = 0; read(output_, &character, 1) == 1 && character != '\n';)
        line += character;
    return line;
}

std::optional<int> Process::exit_status() {
    int status = 0;
    if (!eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; }))
        return std::nullopt;
    // The system may now give this number to another process, which the destructor must not
    // signal.
    id_ = 0;
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

} // namespace provinces
