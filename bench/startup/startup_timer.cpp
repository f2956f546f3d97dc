// Times two programs' start-up against each other: wall time from spawning to the end of the
// process, and peak memory (maximum resident set), each run in turn so that a change in the
// machine's load hits both alike. Prints the medians and their ratios; the exit status says
// whether the second program stays within the given factor of the first on both.
//
//     startup_timer RUNS FACTOR BASELINE [ARGS...] -- PROGRAM [ARGS...]

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Sample {
    double seconds;
    long peakKiB;
};

bool runOnce(const std::vector<char *> &argv, Sample &sample) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    clock_gettime(CLOCK_MONOTONIC, &end);
    sample.seconds = double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
    sample.peakKiB = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s RUNS FACTOR BASELINE [ARGS...] -- PROGRAM [ARGS...]\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const double factor = std::atof(argv[2]);
    std::vector<char *> commands[2];
    int which = 0;
    for (int i = 3; i < argc; ++i) {
        if (which == 0 && std::string(argv[i]) == "--")
            which = 1;
        else
            commands[which].push_back(argv[i]);
    }
    if (commands[0].empty() || commands[1].empty()) {
        std::fprintf(stderr, "both programs are needed\n");
        return 2;
    }
    for (auto &command : commands)
        command.push_back(nullptr);

    std::vector<double> seconds[2];
    std::vector<long> peaks[2];
    // Two rounds first to fill the page cache; they are not counted.
    for (int round = -2; round < runs; ++round) {
        for (int k = 0; k < 2; ++k) {
            Sample sample{};
            if (!runOnce(commands[k], sample)) {
                std::fprintf(stderr, "%s failed\n", commands[k][0]);
                return 2;
            }
            if (round >= 0) {
                seconds[k].push_back(sample.seconds);
                peaks[k].push_back(sample.peakKiB);
            }
        }
    }

    const double t0 = median(seconds[0]), t1 = median(seconds[1]);
    const long m0 = median(peaks[0]), m1 = median(peaks[1]);
    const double timeRatio = t1 / t0, memoryRatio = double(m1) / double(m0);
    std::printf("baseline: %.1f ms, %ld KiB peak\n", t0 * 1000, m0);
    std::printf("program:  %.1f ms, %ld KiB peak\n", t1 * 1000, m1);
    std::printf("ratio: time %.2fx, memory %.2fx (goal <= %.2fx each; medians of %d runs)\n",
                timeRatio, memoryRatio, factor, runs);
    return timeRatio <= factor && memoryRatio <= factor ? 0 : 1;
}
