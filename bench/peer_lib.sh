# Shared by the benchmarks that race a Vantrel server against a peer:
# a work folder and the processes started, both gone when the script ends,
# and free ports on the loopback address. Source it after `set -eu`.

work=$(mktemp -d)
pids=
stop_all() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap stop_all EXIT INT TERM

# A free port on 127.0.0.1: free_port tcp|udp
free_port() {
    python3 -c 'import socket, sys
kind = socket.SOCK_STREAM if sys.argv[1] == "tcp" else socket.SOCK_DGRAM
s = socket.socket(socket.AF_INET, kind); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])' "$1"
}
