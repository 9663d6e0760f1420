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
#include <optional>
#include <string>
#include <string_view>

#include "sim/Clock.h"
#include "sim/UnitSettings.h"
#include "sim/VirtualUnit.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

void PrintHelp() {
    std::printf("Usage: trivox-sim [option]...\n"
                "Serves the virtual TRIVOX unit on a pseudo-terminal. The first line printed is\n"
                "the device to open in the tool. The unit keeps what is programmed into it until\n"
                "it stops, on SIGINT or SIGTERM. Options with a value take it as --name N or\n"
                "--name=N. The tool and trivox-cli take the same options as a port choice:\n"
                "--port sim:silent,saving-ms=60000.\n\n");
    for (const trivox::sim::UnitOption& o : trivox::sim::UnitOptions()) {
        // "N: lowest engine speed" is listed as "--idle-rpm N   lowest engine speed".
        std::string name = "--" + std::string(o.name);
        std::string_view help = o.help;
        if (o.takesValue) {
            const std::size_t colon = help.find(": ");
            name += " " + std::string(help.substr(0, colon));
            help.remove_prefix(colon + 2);
        }
        std::printf("  %-22s %.*s\n", name.c_str(), static_cast<int>(help.size()), help.data());
    }
    std::printf("  %-22s %s\n", "--help", "show this text");
}

// Returns false (after a message) when an argument is not understood.
bool ParseArguments(int argc, char** argv, trivox::sim::UnitSettings& settings, bool& helpOnly) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            helpOnly = true;
            return true;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const trivox::sim::UnitOption* option =
            name.starts_with("--") ? trivox::sim::FindUnitOption(name.substr(2)) : nullptr;
        if (option == nullptr) {
            std::fprintf(stderr, "trivox-sim: unknown option %s (see --help)\n", argv[i]);
            return false;
        }
        // Both "--name=N" and "--name N", as the help shows them.
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (option->takesValue && i + 1 < argc) {
            value = argv[++i];
        }
        const std::string error = trivox::sim::SetUnitOption(*option, name, value, settings);
        if (!error.empty()) {
            std::fprintf(stderr, "trivox-sim: %s\n", error.c_str());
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
    trivox::sim::UnitSettings settings;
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
    settings.ApplyTo(unit);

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
