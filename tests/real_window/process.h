#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace provinces {

// Tries a condition until it holds. False only after a time that no working program needs.
bool eventually(const std::function<bool()>& condition);

// A child process that does not outlive this object, nor the test if that crashes.
class Process {
public:
    // What the process writes to the given file descriptor can be read with read_line.
    Process(std::vector<std::string> command, int captured_descriptor);
    ~Process();

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Empty once the process has closed the descriptor.
    std::string read_line() const;

    // Waits for the end. Nothing if it does not come, or comes by a signal.
    std::optional<int> exit_status();

private:
    pid_t id_ = 0;
    int output_ = -1;
};

} // namespace provinces
