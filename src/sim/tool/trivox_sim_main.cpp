// trivox-sim: the virtual ignition unit on a pseudo-terminal. Prints the device path on the first
// line, then answers the tool on that device until SIGINT or SIGTERM.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/Clock.h"
#include "sim/VirtualUnit.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

struct Settings {
    trivox::sim::UnitFaults faults;
    trivox::sim::EngineBehaviour engine;
    trivox::sim::UnitTiming timing;
    std::vector<std::pair<std::size_t, std::uint8_t>> bytes; // --byte B=V, in order
};

// "--byte B=V": image byte B (0 to 99) holds V (0 to 255) from the start, so that a test can
// give the unit values of its own, the bytes only the unit interprets included.
bool ParseByteSetting(std::string_view text, Settings& settings) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    const std::string index(text.substr(0, equals));
    const std::string value(text.substr(equals + 1));
    char* end = nullptr;
    const unsigned long b = std::strtoul(index.c_str(), &end, 10);
    if (index.empty() || *end != '\0' || b >= trivox::params::kImageSize) {
        return false;
    }
    const unsigned long v = std::strtoul(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || v > 255 || value[0] == '-' || index[0] == '-') {
        return false;
    }
    settings.bytes.emplace_back(b, static_cast<std::uint8_t>(v));
    return true;
}

struct Option {
    std::string_view name;
    std::string_view help;
    bool takesValue;
    std::function<bool(Settings&, unsigned long)> apply;
};

bool Flag(bool& target) {
    target = true;
    return true;
}

template <typename T> bool Number(T& target, unsigned long value, unsigned long maximum) {
    if (value > maximum) {
        return false;
    }
    target = static_cast<T>(value);
    return true;
}

const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--silent", "answer nothing", false,
         [](Settings& s, unsigned long) { return Flag(s.faults.silent); }},
        {"--bad-check", "answer with a wrong check byte", false,
         [](Settings& s, unsigned long) { return Flag(s.faults.wrongCheckByte); }},
        {"--foreign-kind", "answer with a kind that belongs to no request", false,
         [](Settings& s, unsigned long) { return Flag(s.faults.foreignKind); }},
        {"--split", "send each answer in two pieces, 60 ms apart", false,
         [](Settings& s, unsigned long) { return Flag(s.faults.splitAnswer); }},
        {"--late", "answer 300 ms late", false,
         [](Settings& s, unsigned long) { return Flag(s.faults.lateAnswer); }},
        {"--two-frames", "follow each answer at once with a monitor frame", false,
         [](Settings& s, unsigned long) { return Flag(s.faults.twoFrames); }},
        {"--format-version", "N: report format version N instead of 46", true,
         [](Settings& s, unsigned long v) { return Number(s.faults.formatVersion, v, 255); }},
        {"--read-protected", "refuse reading (read permission 0)", false,
         [](Settings& s, unsigned long) { return Flag(s.faults.readProtected); }},
        {"--changed-echo", "echo a written page 1 with one byte changed", false,
         [](Settings& s, unsigned long) { return Flag(s.faults.changedEcho); }},
        {"--verify-diff-65", "read page 1 back with image byte 65 changed", false,
         [](Settings& s, unsigned long) {
             s.faults.verifyDifference = trivox::sim::VerifyDifference::ReadProtectionByte;
             return true;
         }},
        {"--verify-diff-other", "read page 1 back with another byte changed", false,
         [](Settings& s, unsigned long) {
             s.faults.verifyDifference = trivox::sim::VerifyDifference::OtherByte;
             return true;
         }},
        {"--data-error", "report an error in the stored data", false,
         [](Settings& s, unsigned long) { return Flag(s.faults.dataError); }},
        {"--idle-rpm", "N: lowest engine speed (default 1200; 0 with --peak-rpm 0 stops it)", true,
         [](Settings& s, unsigned long v) { return Number(s.engine.idleRpm, v, 65535); }},
        {"--peak-rpm", "N: highest engine speed (default 9000)", true,
         [](Settings& s, unsigned long v) { return Number(s.engine.peakRpm, v, 65535); }},
        {"--cycle-ms", "N: one swing from idle to peak and back (default 16000)", true,
         [](Settings& s, unsigned long v) { return Number(s.engine.cycleMs, v, 86400000); }},
        {"--input1", "input 1 pulled to ground", false,
         [](Settings& s, unsigned long) { return Flag(s.engine.input1Active); }},
        {"--input2", "input 2 pulled to ground", false,
         [](Settings& s, unsigned long) { return Flag(s.engine.input2Active); }},
        {"--negative-pickup", "the pick-up pulses are negative", false,
         [](Settings& s, unsigned long) { return Flag(s.engine.pickupNegative); }},
        {"--battery-mv", "N: battery voltage in millivolts (default 12400)", true,
         [](Settings& s, unsigned long v) { return Number(s.engine.batteryMv, v, 60000); }},
        {"--answer-delay-ms", "N: time before an answer is on the line (default 10)", true,
         [](Settings& s, unsigned long v) { return Number(s.timing.answerDelayMs, v, 10000); }},
        {"--saving-ms", "N: time the unit needs to store written data (default 1200)", true,
         [](Settings& s, unsigned long v) { return Number(s.timing.savingMs, v, 600000); }},
    };
    return options;
}

void PrintHelp() {
    std::printf("Usage: trivox-sim [option]...\n"
                "Serves the virtual TRIVOX unit on a pseudo-terminal. The first line printed is\n"
                "the device to open in the tool. The unit keeps what is programmed into it until\n"
                "it stops, on SIGINT or SIGTERM. Options with a number take it as --name N or\n"
                "--name=N.\n\n");
    for (const Option& o : Options()) {
        std::printf("  %-22.*s %.*s\n", static_cast<int>(o.name.size()), o.name.data(),
                    static_cast<int>(o.help.size()), o.help.data());
    }
    std::printf("  %-22s %s\n", "--byte B=V", "image byte B (0 to 99) holds V (repeatable)");
    std::printf("  %-22s %s\n", "--help", "show this text");
}

// Returns false (after a message) when an argument is not understood.
bool ParseArguments(int argc, char** argv, Settings& settings, bool& helpOnly) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            helpOnly = true;
            return true;
        }
        if (argument == "--byte") {
            if (i + 1 >= argc || !ParseByteSetting(argv[i + 1], settings)) {
                std::fprintf(stderr, "trivox-sim: --byte takes B=V, B 0 to 99, V 0 to 255\n");
                return false;
            }
            ++i;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const Option* option = nullptr;
        for (const Option& o : Options()) {
            if (o.name == name) {
                option = &o;
            }
        }
        if (option == nullptr) {
            std::fprintf(stderr, "trivox-sim: unknown option %s (see --help)\n", argv[i]);
            return false;
        }
        unsigned long value = 0;
        if (option->takesValue) {
            // Both "--name=N" and "--name N", as the help shows them.
            std::string text;
            if (equals != std::string_view::npos) {
                text = std::string(argument.substr(equals + 1));
            } else if (i + 1 < argc) {
                text = argv[++i];
            }
            char* end = nullptr;
            errno = 0;
            value = std::strtoul(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || errno != 0 || text[0] == '-') {
                std::fprintf(stderr, "trivox-sim: %.*s needs a number: %.*s N or %.*s=N\n",
                             static_cast<int>(name.size()), name.data(),
                             static_cast<int>(name.size()), name.data(),
                             static_cast<int>(name.size()), name.data());
                return false;
            }
        } else if (equals != std::string_view::npos) {
            std::fprintf(stderr, "trivox-sim: %.*s takes no value\n", static_cast<int>(name.size()),
                         name.data());
            return false;
        }
        if (!option->apply(settings, value)) {
            std::fprintf(stderr, "trivox-sim: value out of range: %.*s %lu\n",
                         static_cast<int>(name.size()), name.data(), value);
            return false;
        }
    }
    return true;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                pollfd out{fd, POLLOUT, 0};
                poll(&out, 1, 10);
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    bool helpOnly = false;
    if (!ParseArguments(argc, argv, settings, helpOnly)) {
        return 2;
    }
    if (helpOnly) {
        PrintHelp();
        return 0;
    }

    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::fprintf(stderr, "trivox-sim: no pseudo-terminal: %s\n", std::strerror(errno));
        return 1;
    }
    const char* slavePath = ptsname(master);
    // Holding the device end open keeps the master readable when the tool closes its side, so a
    // client that goes away and comes back finds the unit still there.
    const int heldSlave = slavePath != nullptr ? open(slavePath, O_RDWR | O_NOCTTY) : -1;
    if (heldSlave < 0) {
        std::fprintf(stderr, "trivox-sim: cannot open the device end: %s\n", std::strerror(errno));
        return 1;
    }
    termios raw{};
    tcgetattr(heldSlave, &raw);
    cfmakeraw(&raw);
    tcsetattr(heldSlave, TCSANOW, &raw);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    std::printf("%s\n", slavePath);
    std::fflush(stdout);

    trivox::sim::SteadyClock clock;
    trivox::sim::VirtualUnit unit(clock);
    unit.Faults() = settings.faults;
    unit.Engine() = settings.engine;
    unit.Timing() = settings.timing;
    for (const auto& [b, value] : settings.bytes) {
        unit.Image()[b] = value;
    }

    std::array<std::uint8_t, 4096> buffer{};
    while (stopRequested == 0) {
        pollfd in{master, POLLIN, 0};
        const int ready = poll(&in, 1, 5); // short, so that delayed answers leave on time
        if (ready > 0 && (in.revents & POLLIN) != 0) {
            const ssize_t count = read(master, buffer.data(), buffer.size());
            if (count > 0) {
                unit.Receive(std::span(buffer.data(), static_cast<std::size_t>(count)));
            }
        } else if (ready > 0) {
            usleep(5000); // a hang-up without data: wait instead of spinning
        }
        const std::size_t answer = unit.Take(buffer);
        if (answer > 0 && !WriteAll(master, buffer.data(), answer)) {
            unit.DropPendingAnswers();
        }
    }
    close(heldSlave);
    close(master);
    return 0;
}
