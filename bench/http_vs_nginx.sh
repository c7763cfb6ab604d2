#!/bin/sh
# Vantrel's HTTP server against nginx with one worker, both publishing the
# same folder on the loopback address and measured in turns within one run:
# wrk with "Connection: close" fetching a 1 KiB file (requests per second,
# 16 connections) and a 256 MiB file (bytes per second, one connection).
# usage: bench/http_vs_nginx.sh [BUILD_DIR] [ROUNDS] [SECONDS]
set -eu
build=${1:-build}
rounds=${2:-5}
seconds=${3:-5}
runner="$build/bin/server_runner"
nginx=/usr/sbin/nginx
[ -x "$runner" ] || { echo "http_vs_nginx: $runner is missing (build it first)" >&2; exit 1; }
[ -x "$nginx" ] || { echo "http_vs_nginx: nginx is not installed (apt-get install nginx-light)" >&2; exit 1; }
command -v wrk >/dev/null || { echo "http_vs_nginx: wrk is not installed" >&2; exit 1; }

. "$(dirname "$0")/peer_lib.sh"

mkdir "$work/site" "$work/nginx"
head -c 1024 /dev/urandom > "$work/site/small.bin"
head -c $((256 << 20)) /dev/urandom > "$work/site/big.bin"

vantrel_port=$(free_port tcp)
"$runner" http "$work/site" "$vantrel_port" 127.0.0.1 3 &
pids="$pids $!"

# nginx as a plain static file server: one worker, no access log, files
# sent with sendfile, every connection closed after its answer.
nginx_port=$(free_port tcp)
user_line=
[ "$(id -u)" -eq 0 ] && user_line="user root;"
cat > "$work/nginx/nginx.conf" <<CONF
worker_processes 1;
daemon off;
$user_line
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log warn;
events { worker_connections 1024; }
http {
    access_log off;
    sendfile on;
    tcp_nopush on;
    keepalive_timeout 0;
    default_type application/octet-stream;
    client_body_temp_path $work/nginx/body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    server { listen 127.0.0.1:$nginx_port; root $work/site; }
}
CONF
"$nginx" -p "$work/nginx" -e "$work/nginx/error.log" -c "$work/nginx/nginx.conf" &
pids="$pids $!"

# wrk prints one line: requests/s, bytes/s and the errors it met.
cat > "$work/report.lua" <<'LUA'
done = function(summary, latency, requests)
    local seconds = summary.duration / 1e6
    local e = summary.errors
    io.write(string.format("figures %.1f %.1f %d\n", summary.requests / seconds,
        summary.bytes / seconds, e.connect + e.read + e.write + e.status + e.timeout))
end
LUA

for port in $vantrel_port $nginx_port; do
    for name in small.bin big.bin; do
        ok=
        for try in $(seq 50); do
            if curl -sf -o "$work/got" "http://127.0.0.1:$port/$name"; then ok=1; break; fi
            sleep 0.1
        done
        [ -n "$ok" ] && cmp -s "$work/got" "$work/site/$name" ||
            { echo "http_vs_nginx: port $port does not serve $name exactly" >&2; exit 1; }
    done
done
rm -f "$work/got"

# One measurement: measure SERVER PORT small|big
measure() {
    if [ "$3" = small ]; then connections=16; else connections=1; fi
    figures=$(wrk -t1 -c"$connections" -d"${seconds}s" -H "Connection: close" \
        -s "$work/report.lua" "http://127.0.0.1:$2/$3.bin" | grep '^figures')
    echo "$1 $3 ${figures#figures }" >> "$work/results"
}

: > "$work/results"
round=1
while [ "$round" -le "$rounds" ]; do
    # Whoever went first last time goes second now.
    if [ $((round % 2)) -eq 1 ]; then order="vantrel nginx"; else order="nginx vantrel"; fi
    for file in small big; do
        for server in $order; do
            port=$vantrel_port; [ "$server" = nginx ] && port=$nginx_port
            measure "$server" "$port" "$file"
        done
    done
    round=$((round + 1))
done

# Per server the median of the rounds, and the ratio Vantrel / nginx
# (above 1.0: Vantrel is faster).
python3 - "$work/results" <<'PY'
import statistics, sys
rates, errors = {}, {}
for line in open(sys.argv[1]):
    server, file, requests, transferred, failed = line.split()
    rate = float(requests) if file == "small" else float(transferred)
    rates.setdefault((server, file), []).append(rate)
    errors[server] = errors.get(server, 0) + int(failed)
for file, unit, scale in (("small", "requests/s", 1), ("big", "MB/s", 1e6)):
    v = statistics.median(rates[("vantrel", file)]) / scale
    n = statistics.median(rates[("nginx", file)]) / scale
    what = "1 KiB file" if file == "small" else "256 MiB file"
    print(f"{what}, median: vantrel {v:,.0f} {unit}, nginx {n:,.0f} {unit}, ratio {v / n:.2f}x")
print("errors seen by wrk: " + ", ".join(f"{s} {n}" for s, n in sorted(errors.items())))
PY
