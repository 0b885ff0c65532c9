#!/usr/bin/env bash
# Runs one test executable headless, inside a private network namespace, with a
# data folder of its own that is removed afterwards.
#
# The program broadcasts discovery datagrams and probes the titrator's fixed
# address as soon as its registry exists, so no test may run on a real network.
# A test started by a plain `ctest` enters a namespace of its own here
# (`unshare --net`, mapping the user to root when not root, loopback up); one
# started inside a private namespace already (scripts/in-netns.sh) stays there.
# Tests that need the titrator link create it in a namespace of their own.
set -u

# Prints what makes this network one the tests must not use: a default route,
# or an interface other than loopback and the test link's veth pair lab0/lab1.
foreign_network() {
    local routes links name
    if ! routes=$( { ip -4 route show default && ip -6 route show default; } 2>&1) \
        || ! links=$(ip -o -d link show 2>&1); then
        echo "cannot read the network with ip: $routes $links"
        return 0
    fi
    [ -z "$routes" ] || { echo "default route: $routes"; return 0; }
    while read -r _ name rest; do
        name=${name%:}; name=${name%%@*}
        case "$name" in
            lo) ;;
            lab0|lab1) [[ " $rest " == *" veth "* ]] || { echo "interface $name is not a veth link"; return 0; } ;;
            *) echo "interface $name"; return 0 ;;
        esac
    done <<< "$links"
    return 1
}

if [ "${ZZ_RUN_ONE_NETNS:-}" = 1 ]; then
    ip link set lo up || exit 1
elif foreign_network >/dev/null; then
    opts=(--net)
    [ "$(id -u)" = 0 ] || opts+=(--map-root-user)
    ZZ_RUN_ONE_NETNS=1 exec unshare "${opts[@]}" "$0" "$@"
    echo "run-one.sh: cannot enter a private network namespace (unshare --net); the test is not run" >&2
    exit 1
fi
if found=$(foreign_network); then
    echo "run-one.sh: not a private network ($found); the test is not run, it would reach the network" >&2
    exit 1
fi
echo "run-one.sh: network namespace $(readlink /proc/self/ns/net)"

home=$(mktemp -d "${TMPDIR:-/tmp}/zztest.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.local/share" "$home/Downloads"
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
export XDG_RUNTIME_DIR="$home/runtime"; mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software LC_ALL=C.UTF-8 TZ=UTC
"$@"
