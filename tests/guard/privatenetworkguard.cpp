// Linked into every test executable: before any test runs, makes sure the
// process is on a private network (tests/run-one.sh puts it in one). On a
// network with a default route or an interface other than loopback and the
// test link's veth pair lab0/lab1, the test stops here with a message instead
// of letting the program's discovery broadcasts and probes out.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The first reason this network is not private, or an empty text.
std::string foreignNetwork()
{
    std::ifstream devices("/proc/net/dev");
    if (!devices)
        return "cannot read /proc/net/dev";
    std::string line;
    for (int header = 0; header < 2 && std::getline(devices, line); ++header) {}
    while (std::getline(devices, line)) {
        std::istringstream fields(line.substr(0, line.find(':')));
        std::string name;
        fields >> name;
        if (name != "lo" && name != "lab0" && name != "lab1")
            return "interface " + name;
    }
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
