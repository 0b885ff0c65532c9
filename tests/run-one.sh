#!/usr/bin/env bash
# Runs one test executable headless, inside a private network namespace, with a
# data folder of its own that is removed afterwards.
#
# The program broadcasts discovery datagrams and probes the titrator's fixed
# address as soon as its registry exists, so no test may run on a real network.
# A test runs only in a network namespace that the test run made itself: the
# one scripts/in-netns.sh made for a whole run, or else one that it enters here
# (`unshare --net`, mapping the user to root when not root, loopback up). The
# maker passes the namespace's id (readlink /proc/self/ns/net) down in
# ZZ_TEST_NETNS, and the id holds only in that very namespace: any other one,
# whatever its interfaces are called (a veth link lab0 to a bench titrator,
# another tool's namespace), is left for a namespace of the test's own. Tests
# that need the titrator link create it in a namespace of their own.
set -u

here=$(readlink /proc/self/ns/net) || exit 1
if [ "${ZZ_TEST_NETNS:-}" != "$here" ]; then
    opts=(--net)
    [ "$(id -u)" = 0 ] || opts+=(--map-root-user)
    # Inside the new namespace: loopback up, the namespace marked, this script again.
    exec unshare "${opts[@]}" -- "$BASH" -c \
        'ip link set lo up || { echo "run-one.sh: cannot bring loopback up; the test is not run" >&2; exit 1; }
         ZZ_TEST_NETNS=$(readlink /proc/self/ns/net) || exit 1
         export ZZ_TEST_NETNS
         exec "$0" "$@"' \
        "$0" "$@"
    echo "run-one.sh: cannot enter a private network namespace (unshare --net); the test is not run" >&2
    exit 1
fi
# Even the run's own namespace must not lead anywhere.
if ! routes=$( { ip -4 route show default && ip -6 route show default; } 2>&1); then
    echo "run-one.sh: cannot read the routes with ip ($routes); the test is not run" >&2
    exit 1
fi
if [ -n "$routes" ]; then
    echo "run-one.sh: not a private network (default route: $routes); the test is not run, it would reach the network" >&2
    exit 1
fi
echo "run-one.sh: network namespace $here"

home=$(mktemp -d "${TMPDIR:-/tmp}/zztest.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.local/share" "$home/Downloads"
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
export XDG_RUNTIME_DIR="$home/runtime"; mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software LC_ALL=C.UTF-8 TZ=UTC
# Qt Test stops a test function after five minutes; a slow function on a machine whose cores
# are all busy may take that long. Only the run's own limit (the test's TIMEOUT) stops a hang.
export QTEST_FUNCTION_TIMEOUT=1500000
"$@"
