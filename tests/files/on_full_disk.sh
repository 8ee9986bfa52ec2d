#!/usr/bin/env bash
# Runs the command given with LUMIVEX_FULL_DISK naming the folder of a small
# tmpfs of its own, mounted in a private mount namespace that ends with it.
# With --xvfb, under a private Xvfb with openbox. Mounting needs root: without
# it the test says so and is skipped (status 77).
# Usage: on_full_disk.sh [--xvfb] COMMAND [ARGS...]
set -u
xvfb=no
[ "${1:-}" = --xvfb ] && { xvfb=yes; shift; }

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: mounting a file system of the test's own needs root"
    exit 77
fi
if ! unshare -m true 2>/dev/null; then
    echo "skipped: no private mount namespace (unshare -m) here"
    exit 77
fi

if [ $xvfb = yes ]; then
    . "$(dirname "$0")/../app/xvfb.sh"
    start_xvfb 1366x768 || exit 1
    pids="$xvfb"
    start_openbox || { stop_processes $pids; exit 1; }
    pids="$pids $openbox"
    trap 'stop_processes $pids; rm -f "${openbox_log:-}"' EXIT
fi

folder=$(mktemp -d)
# The mount is seen only inside the namespace, and leaves with it.
unshare -m --propagation private sh -c '
    mount -t tmpfs -o size=256k,mode=0755 lumivex-full "$1" || exit 1
    shift
    exec "$@"
' sh "$folder" env LUMIVEX_FULL_DISK="$folder" "$@"
status=$?
rmdir "$folder"
exit $status
