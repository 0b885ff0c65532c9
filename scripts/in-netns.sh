#!/usr/bin/env bash
# Runs a command inside a private network namespace: loopback, plus a veth link
# lab0 (169.254.6.1/16) whose peer lab1 a test can move into a namespace of its
# own to play a titrator. Nothing sent inside can leave the machine.
set -euo pipefail
if [ "${ZZ_IN_NETNS:-}" = 1 ]; then
    ip link set lo up
    ip link add lab0 type veth peer name lab1
    ip addr add 169.254.6.1/16 brd + dev lab0
    ip link set lab0 up
    ip link set lab1 up
    exec "$@"
fi
opts=(--net)
[ "$(id -u)" = 0 ] || opts+=(--map-root-user)
ZZ_IN_NETNS=1 exec unshare "${opts[@]}" "$0" "$@"
