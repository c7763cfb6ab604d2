#!/bin/sh
# Lock-step TFTP on the loopback address: 16 MiB fetched from and sent to
# Vantrel's TFTP server and tftpd-hpa, the two servers measured in turns
# within one run, once in plain 512-byte blocks (tftp-hpa's client) and once
# with the block size 1468 negotiated (curl). A transfer here is bound by
# how fast an idle CPU wakes up, so low-priority busy loops keep the CPUs
# awake while it runs. usage: bench/tftp_vs_hpa.sh [BUILD_DIR] [ROUNDS]
set -eu
build=${1:-build}
rounds=${2:-7}
runner="$build/bin/server_runner"
hpa=/usr/sbin/in.tftpd
[ -x "$runner" ] || { echo "tftp_vs_hpa: $runner is missing (build it first)" >&2; exit 1; }
[ -x "$hpa" ] || { echo "tftp_vs_hpa: tftpd-hpa is not installed (apt-get install tftpd-hpa)" >&2; exit 1; }
command -v tftp >/dev/null || { echo "tftp_vs_hpa: tftp-hpa's client is not installed" >&2; exit 1; }
command -v curl >/dev/null || { echo "tftp_vs_hpa: curl is not installed" >&2; exit 1; }

. "$(dirname "$0")/peer_lib.sh"

mkdir "$work/vantrel" "$work/hpa" "$work/client"
head -c $((16 << 20)) /dev/urandom > "$work/client/big"
cp "$work/client/big" "$work/vantrel/big"
cp "$work/client/big" "$work/hpa/big"

vantrel_port=$(free_port udp)
"$runner" tftp "$work/vantrel" "$vantrel_port" 127.0.0.1 2 &
pids="$pids $!"
hpa_port=$(free_port udp)
"$hpa" -L -a "127.0.0.1:$hpa_port" -c -u "$(id -un)" -s "$work/hpa" &
pids="$pids $!"

# The busy loops end by themselves after a bounded time and are stopped
# with the servers (timeout passes the signal on to its loop).
limit=$((rounds * 60))
for cpu in $(seq "$(nproc)"); do
    nice -n 19 timeout "$limit" sh -c 'while :; do :; done' &
    pids="$pids $!"
done
sleep 0.5

now() { date +%s.%N; }
# Seconds of one transfer: transfer SERVER PORT get|put 512|1468
transfer() {
    rm -f "$work/client/got" "$work/$1/sent"
    start=$(now)
    if [ "$4" = 512 ]; then
        if [ "$3" = get ]; then
            (cd "$work/client" && tftp -m binary 127.0.0.1 "$2" -c get big got)
        else
            (cd "$work/client" && tftp -m binary 127.0.0.1 "$2" -c put big sent)
        fi
    else
        if [ "$3" = get ]; then
            curl -sS --tftp-blksize "$4" -o "$work/client/got" "tftp://127.0.0.1:$2/big"
        else
            curl -sS --tftp-blksize "$4" -T "$work/client/big" "tftp://127.0.0.1:$2/sent"
        fi
    fi
    if [ "$3" = get ]; then
        cmp -s "$work/client/got" "$work/client/big" || { echo "tftp_vs_hpa: $1 get is wrong" >&2; exit 1; }
    else
        cmp -s "$work/$1/sent" "$work/client/big" || { echo "tftp_vs_hpa: $1 put is wrong" >&2; exit 1; }
    fi
    echo "$(now) - $start" | bc -l
}

: > "$work/times"
round=1
while [ "$round" -le "$rounds" ]; do
    # Whoever went first last time goes second now.
    if [ $((round % 2)) -eq 1 ]; then order="vantrel hpa"; else order="hpa vantrel"; fi
    for blocks in 512 1468; do
        for direction in get put; do
            for server in $order; do
                port=$vantrel_port; [ "$server" = hpa ] && port=$hpa_port
                echo "$server $direction $blocks $(transfer "$server" "$port" "$direction" "$blocks")" >> "$work/times"
            done
        done
    done
    round=$((round + 1))
done

# Per block size, server and direction the median and the best of the
# rounds, and the ratio tftpd-hpa / Vantrel of each (above 1.0: Vantrel is
# faster).
python3 - "$work/times" <<'PY'
import statistics, sys
times = {}
for line in open(sys.argv[1]):
    server, direction, blocks, seconds = line.split()
    times.setdefault((server, direction, blocks), []).append(float(seconds))
for blocks in ("512", "1468"):
    for direction in ("get", "put"):
        v, h = times[("vantrel", direction, blocks)], times[("hpa", direction, blocks)]
        vm, hm = statistics.median(v), statistics.median(h)
        print(f"{direction} 16 MiB, blksize {blocks}, median: vantrel {vm:.3f} s "
              f"({16 / vm:.1f} MiB/s), tftpd-hpa {hm:.3f} s ({16 / hm:.1f} MiB/s), "
              f"ratio {hm / vm:.2f}x; best: vantrel {min(v):.3f} s, tftpd-hpa {min(h):.3f} s, "
              f"ratio {min(h) / min(v):.2f}x")
PY
