#!/usr/bin/env bash
# Runs a command inside a private network namespace: loopback, plus a veth link
# lab0 (169.254.6.1/16) whose peer lab1 a test can move into a namespace of its
# own to play a titrator. Nothing sent inside can leave the machine. The
# namespace's id (readlink /proc/self/ns/net) is passed down in ZZ_TEST_NETNS,
# so that tests/run-one.sh and the tests know it as the one this run made.
set -euo pipefail
opts=(--net)
[ "$(id -u)" = 0 ] || opts+=(--map-root-user)
exec unshare "${opts[@]}" -- "$BASH" -c '
    set -euo pipefail
    ip link set lo up
    ip link add lab0 type veth peer name lab1
    ip addr add 169.254.6.1/16 brd + dev lab0
    ip link set lab0 up
    ip link set lab1 up
    ZZ_TEST_NETNS=$(readlink /proc/self/ns/net)
    export ZZ_TEST_NETNS
    exec "$@"' in-netns.sh "$@"
