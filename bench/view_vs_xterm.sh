#!/bin/sh
# Throughput of a Vantrel terminal tab against xterm on the same bytes,
# both on one Xvfb display: plain ASCII lines and SGR-coloured lines, 32 MiB
# each. Also compares the memory of a session holding 10,000 lines of
# scrollback. usage: bench/view_vs_xterm.sh [BUILD_DIR]
set -eu
command -v xterm >/dev/null || { echo "view_vs_xterm: xterm is not installed (apt-get install xterm)" >&2; exit 1; }
build=${1:-build}
bench="$build/bin/terminal_view_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import sys, os
size = 32 << 20
out = sys.argv[1]
def write(name, make):
    with open(os.path.join(out, name), 'wb') as f:
        n, i = 0, 0
        while n < size:
            line = make(i)
            f.write(line); n += len(line); i += 1
write('ascii.txt', lambda i: b'%08d The quick brown fox jumps over the lazy dog 0123456789 abcdefghijklmnop\r\n' % i)
write('sgr.txt', lambda i: b'\x1b[1;3%dm%08d\x1b[0m \x1b[4%d;37mcoloured\x1b[0m \x1b[38;5;%dmindexed\x1b[0m \x1b[7mreverse\x1b[0m text\r\n' % (i % 8, i, i % 8, i % 256))
PY

for kind in ascii sgr; do
    file="$work/$kind.txt"
    xterm_s=$(xvfb-run -a -s "-screen 0 1280x800x24" sh -c "start=\$(date +%s.%N); xterm -geometry 120x40 -e cat '$file'; end=\$(date +%s.%N); echo \"\$end - \$start\" | bc -l")
    mb=$(echo "33554432 / 1000000" | bc -l)
    printf '%s: xterm %.2f s (%.1f MB/s)\n' "$kind" "$xterm_s" "$(echo "$mb / $xterm_s" | bc -l)"
    # "echo": the whole session path with its worker; "direct": the core and view alone.
    for mode in echo direct; do
        flag=; [ $mode = direct ] && flag=--direct
        vantrel=$(APPDATA="$work" xvfb-run -a -s "-screen 0 1280x800x24" "$bench" $flag "$file" 2>/dev/null | tee "$work/$kind.$mode" | awk '/^seconds/ {print $2}')
        printf '%s %s: vantrel %.2f s (%.1f MB/s), ratio to xterm %.1fx\n' "$kind" "$mode" \
            "$vantrel" "$(echo "$mb / $vantrel" | bc -l)" "$(echo "$xterm_s / $vantrel" | bc -l)"
        grep -E 'paint_gap|event_loop' "$work/$kind.$mode" | sed "s/^/  /"
    done
done

# Memory with 10,000 lines of scrollback filled.
head -c 2000000 "$work/ascii.txt" > "$work/small.txt"
APPDATA="$work" xvfb-run -a -s "-screen 0 1280x800x24" "$bench" "$work/small.txt" 10000 | grep rss | sed 's/^/  vantrel /'
xvfb-run -a -s "-screen 0 1280x800x24" sh -c "xterm -sl 10000 -geometry 120x40 -e sh -c 'cat $work/small.txt; sleep 3' & sleep 2.5; for p in \$(pgrep -x xterm); do grep VmRSS /proc/\$p/status; done; wait" | sed 's/^/  xterm /'
