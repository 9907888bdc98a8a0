#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace belvo::testing {

// What the process writes on standard error while the object lives, through a pipe rather than
// a file, so that it still arrives while a test keeps files from growing. Holds up to one pipe
// buffer (64 KiB): enough for messages.
class CapturedStderr {
public:
    CapturedStderr() {
        std::fflush(stderr);
        if (pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) return;
        saved_ = dup(STDERR_FILENO);
        dup2(pipe_[1], STDERR_FILENO);
    }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;
    ~CapturedStderr() {
        Restore();
        if (pipe_[0] >= 0) close(pipe_[0]);
    }

    // Ends the capture; the lines written, without their line ends.
    std::vector<std::string> Lines() {
        Restore();
        std::string text;
        char chunk[4096];
        for (ssize_t got; (got = read(pipe_[0], chunk, sizeof chunk)) > 0;)
            text.append(chunk, static_cast<std::size_t>(got));
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        close(pipe_[1]);
        saved_ = -1;
    }

    int pipe_[2] = {-1, -1};
    int saved_ = -1;
};

}  // namespace belvo::testing
