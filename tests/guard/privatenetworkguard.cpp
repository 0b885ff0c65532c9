// Linked into every test executable: before any test runs, makes sure the process is on a
// private network (tests/run-one.sh puts it in one). That is the network namespace the test
// run made itself, known by its id (readlink /proc/self/ns/net), which tests/run-one.sh and
// scripts/in-netns.sh pass down in ZZ_TEST_NETNS, or else a namespace with no device but
// loopback; either one without a default route. Any other network, whatever its interfaces
// are called, stops the test here with a message instead of letting the program's discovery
// broadcasts and probes out.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A default route of this namespace, or an empty text.
std::string defaultRoute()
{
    std::string line;
    // /proc/net/route: destination 00000000 with mask 00000000 is a default route.
    std::ifstream routes4("/proc/net/route");
    std::getline(routes4, line);
    while (std::getline(routes4, line)) {
        std::istringstream fields(line);
        std::string device, destination, gateway, flags, refs, use, metric, mask;
        fields >> device >> destination >> gateway >> flags >> refs >> use >> metric >> mask;
        if (destination == "00000000" && mask == "00000000")
            return "IPv4 default route via " + device;
    }
    // /proc/net/ipv6_route: ::/0 that is not the kernel's reject entry (flag 0x200).
    std::ifstream routes6("/proc/net/ipv6_route");
    while (std::getline(routes6, line)) {
        std::istringstream fields(line);
        std::string destination, length, source, sourceLength, next, metric, refs, use, flags, device;
        fields >> destination >> length >> source >> sourceLength >> next >> metric >> refs >> use >> flags
            >> device;
        if (destination == std::string(32, '0') && length == "00"
            && !(std::strtoul(flags.c_str(), nullptr, 16) & 0x200))
            return "IPv6 default route via " + device;
    }
    return std::string();
}

// Whether this is the namespace whose id the test run passed down.
bool isTheRunsNamespace()
{
    const char *mark = std::getenv("ZZ_TEST_NETNS");
    char id[128];
    const ssize_t length = readlink("/proc/self/ns/net", id, sizeof id - 1);
    if (!mark || !*mark || length <= 0)
        return false;
    id[length] = '\0';
    return std::strcmp(mark, id) == 0;
}

// The first device of this namespace that is not a loopback device by its flags, or an
// empty text.
std::string deviceBeyondLoopback()
{
    std::ifstream devices("/proc/net/dev");
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (!devices || probe < 0) {
        if (probe >= 0)
            close(probe);
        return "cannot read the network devices";
    }
    std::string line;
    std::string found;
    for (int header = 0; header < 2 && std::getline(devices, line); ++header) {}
    while (found.empty() && std::getline(devices, line)) {
        std::istringstream fields(line.substr(0, line.find(':')));
        std::string name;
        fields >> name;
        ifreq request {};
        std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
        if (ioctl(probe, SIOCGIFFLAGS, &request) != 0 || !(request.ifr_flags & IFF_LOOPBACK))
            found = "interface " + name;
    }
    close(probe);
    return found;
}

// The first reason this network is not private, or an empty text.
std::string foreignNetwork()
{
    const std::string route = defaultRoute();
    if (!route.empty())
        return route;
    if (isTheRunsNamespace())
        return std::string();
    const std::string device = deviceBeyondLoopback();
    if (!device.empty())
        return device + " in a namespace that the test run did not make";
    return std::string();
}

const bool privateNetworkChecked = [] {
    const std::string reason = foreignNetwork();
    if (!reason.empty()) {
        std::fprintf(stderr,
                     "This test runs only in a private network namespace, and this network is not one (%s).\n"
                     "Start it through ctest or tests/run-one.sh; nothing was sent.\n",
                     reason.c_str());
        std::exit(1);
    }
    return true;
}();

} // namespace
