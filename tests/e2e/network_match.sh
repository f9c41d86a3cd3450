#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A match with a friend on another computer: two programs in two network
# namespaces joined by a veth pair, each on an X server of its own. The host
# prints its port and code, the guest joins by address, and the match is
# played by clicks on both screens to its end, each move made on one table
# seen on the other; both keep the same record. On the way: strangers at the
# host's door (garbage, a wrong code, a megabyte line, a flood of silent
# connections), the link taken down and brought back with a move sent while
# it was down, and the guest killed and started again with the same code,
# which finds the same table. Needs root for the namespaces: without, it
# says so and is skipped.
source "$(dirname "$0")/lib.sh"

skip() {
    echo "SKIP: $1"
    exit 77
}
[ "$(id -u)" = 0 ] || skip "the network namespaces need root"
command -v ip >/dev/null || skip "no ip command to make network namespaces"

HERE=$(cd "$(dirname "$0")" && pwd)
NET_HOST=quellinor-host-$$
NET_GUEST=quellinor-guest-$$
HOST_ADDRESS=10.47.13.1
GUEST_ADDRESS=10.47.13.2
PORT=47213
ROOT=$(mktemp -d)
PIDS=()
cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    ip netns del "$NET_HOST" 2>/dev/null || true
    ip netns del "$NET_GUEST" 2>/dev/null || true
    rm -rf "$ROOT"
}
trap cleanup EXIT
ip netns add "$NET_HOST" 2>/dev/null || skip "network namespaces cannot be made here"
ip netns add "$NET_GUEST"
ip link add "qh$$" type veth peer name "qg$$" || skip "no veth pair can be made here"
ip link set "qh$$" netns "$NET_HOST"
ip link set "qg$$" netns "$NET_GUEST"
ip -n "$NET_HOST" addr add "$HOST_ADDRESS/24" dev "qh$$"
ip -n "$NET_GUEST" addr add "$GUEST_ADDRESS/24" dev "qg$$"
for net in "$NET_HOST" "$NET_GUEST"; do
    ip -n "$net" link set lo up
done
ip -n "$NET_HOST" link set "qh$$" up
ip -n "$NET_GUEST" link set "qg$$" up

e2e_game_name "$1"
WORK=$ROOT  # for lib.sh's helpers and their screenshots

# An X server for each side, on a free display; the programs in the
# namespaces reach it through its socket file.
x_server() {  # side
    Xvfb -displayfd 3 -screen 0 800x600x24 -noreset 3>"$ROOT/$1.display" >/dev/null 2>&1 &
    PIDS+=($!)
    for _ in $(seq 50); do
        [ -s "$ROOT/$1.display" ] && return 0
        sleep 0.1
    done
    echo "FAIL: no X server for the $1" >&2
    exit 1
}
for side in host guest; do
    x_server "$side"
    mkdir -p "$ROOT/$side/Data"
    cp "$1" "$ROOT/$side/quellinor"
done
display_of() { echo ":$(cat "$ROOT/$1.display")"; }
# Two players on the 5 x 5 table, untimed: the host's options, which the
# guest's own (the defaults) give way to.
settings_line mode=two-players size=5 >"$ROOT/host/Data/quellinor.cfg"

run_side() {  # side net option...
    local side=$1 net=$2
    shift 2
    (cd "$ROOT/$side" && exec ip netns exec "$net" env DISPLAY="$(display_of "$side")" \
        ./quellinor "$@" >>"$ROOT/$side.out" 2>>"$ROOT/$side.err") &
    SIDE_PID=$!
    PIDS+=($SIDE_PID)
}

run_side host "$NET_HOST" --host "$PORT"
HOST_PID=$SIDE_PID
for _ in $(seq 100); do
    grep -q "^Hosting on port $PORT, join code [0-9]\{6\}$" "$ROOT/host.out" 2>/dev/null && break
    sleep 0.1
done
CODE=$(sed -n 's/^Hosting on port [0-9]*, join code \([0-9]\{6\}\)$/\1/p' "$ROOT/host.out")
[ -n "$CODE" ] || { echo "FAIL: the host printed no join code:" >&2; cat "$ROOT/host.out" "$ROOT/host.err" >&2; exit 1; }
join() {
    run_side guest "$NET_GUEST" --join "$HOST_ADDRESS:$PORT" --code "$CODE"
    GUEST_PID=$SIDE_PID
}

table_of() {  # side [size]
    DISPLAY=$(display_of "$1") import -window root -depth 8 "$ROOT/$1.ppm"
    e2e_screen read "$ROOT/$1.ppm" "${2:-5}"
}
click_on() {  # side x y
    DISPLAY=$(display_of "$1") xdotool mousemove $(centre "$2" "$3") click 1
}
# Both screens show the table $1; leaves what they showed in SEEN.
both_show() {
    SEEN="host $(table_of host), guest $(table_of guest)"
    [ "$SEEN" = "host $1, guest $1" ]
}
wait_both() {  # table what
    local deadline=$((SECONDS + ${3:-15}))
    until both_show "$1"; do
        if [ "$SECONDS" -gt "$deadline" ]; then
            echo "FAIL: $2: waited for $1 on both screens; saw $SEEN" >&2
            tail -n 5 "$ROOT/host.out" "$ROOT/guest.out" "$ROOT/host.err" "$ROOT/guest.err" >&2
            DISPLAY=$(display_of host) import -window root "/tmp/network_host_$$.png" || true
            DISPLAY=$(display_of guest) import -window root "/tmp/network_guest_$$.png" || true
            exit 1
        fi
        sleep 0.2
    done
}
stranger() {  # what [count]
    ip netns exec "$NET_GUEST" "$PYTHON" "$HERE/stranger.py" "$HOST_ADDRESS" "$PORT" "$@" ||
        { echo "FAIL: a stranger ($1) was not turned away" >&2; FAILURES=$((FAILURES + 1)); }
}

TABLE="G...R...............R...G"
# A match the host began at its own table while waiting is not swept away by
# the guest, who joins once it has been given up (Abort, then Enter).
for _ in $(seq 100); do
    [ -n "$(DISPLAY=$(display_of host) xdotool search --onlyvisible --name "^$GAME_NAME" 2>/dev/null)" ] && break
    sleep 0.1
done
# The window may show before it takes clicks: Start is clicked until the
# match is on the host's table.
for _ in $(seq 20); do
    DISPLAY=$(display_of host) xdotool mousemove 687 61 click 1
    sleep 0.5
    [ "$(table_of host)" = "$TABLE" ] && break
done
expect_equal "$(table_of host)" "$TABLE" "the host's own match"
join
sleep 3
expect_equal "$(table_of guest 6)" "$(printf '.%.0s' $(seq 36))" \
    "the guest's own empty table while the host plays its own match"
DISPLAY=$(display_of host) xdotool mousemove 687 45 click 1
sleep 1
DISPLAY=$(display_of host) xdotool key Return
wait_both "$TABLE" "the match to begin on both tables at once" 20
# The colours take turns to begin: the host's own match began with green.
MOVER=R
LAST_FROM=
TURNS=0
MOVES=0
while [ "$TURNS" -lt 60 ]; do
    TURNS=$((TURNS + 1))
    case $TURNS in
        3)  # Strangers while the match is on.
            stranger garbage
            stranger wrong
            stranger huge
            stranger flood 20
            ;;
        6)  # The link down for a while; a move is sent before it comes back.
            ip -n "$NET_GUEST" link set "qg$$" down
            LINK_DOWN=1
            ;;
        9)  # The guest dies and is started again with the same code.
            kill -9 "$GUEST_PID"
            wait "$GUEST_PID" 2>/dev/null || true
            join
            wait_both "$TABLE" "the restarted guest to find the same table" 30
            ;;
    esac
    [[ $TABLE == *.* && $TABLE == *G* && $TABLE == *R* ]] || break
    if [ "$MOVER" = G ]; then
        side=host
        choice=$(e2e_screen green "$TABLE")
    else
        side=guest
        choice=$(e2e_screen red "$TABLE")
    fi
    if [ -z "$choice" ]; then
        # A side that cannot move passes: the other moves again.
        MOVER=$([ "$MOVER" = G ] && echo R || echo G)
        continue
    fi
    read -r sx sy tx ty after <<<"$choice"
    # The last move's ball stays named as the pick on both tables: the first
    # click on it again only clears that.
    [ "$sx $sy" = "$LAST_FROM" ] && click_on "$side" "$sx" "$sy"
    click_on "$side" "$sx" "$sy"
    click_on "$side" "$tx" "$ty"
    LAST_FROM="$sx $sy"
    MOVES=$((MOVES + 1))
    if [ -n "${LINK_DOWN:-}" ]; then
        sleep 3
        ip -n "$NET_GUEST" link set "qg$$" up
        LINK_DOWN=
    fi
    TABLE=$after
    # A move that ends the match is answered by the game-over dialog.
    [[ $TABLE == *.* && $TABLE == *G* && $TABLE == *R* ]] || break
    wait_both "$TABLE" "move $TURNS ($MOVER $sx,$sy to $tx,$ty) on both tables"
    MOVER=$([ "$MOVER" = G ] && echo R || echo G)
done

# The game-over dialog on both, then each side's record of the match.
over_on() {  # side
    DISPLAY=$(display_of "$1") import -window root -depth 8 "$ROOT/$1.ppm"
    [ "$(e2e_screen answer "$ROOT/$1.ppm" "$TABLE" 1 || true)" = over ]
}
for side in host guest; do
    for _ in $(seq 50); do
        over_on "$side" && break
        sleep 0.2
    done
    over_on "$side" || { echo "FAIL: no game-over dialog on the $side's screen" >&2; FAILURES=$((FAILURES + 1)); }
done
# The latest record of each: the host's first, given up, has one of its own.
moves_of() { grep -hv '^#' "$(ls -t "$ROOT/$1/Data/records/"*.txt | head -n 1)" 2>/dev/null; }
for _ in $(seq 50); do
    [ -n "$(moves_of host)" ] && [ -n "$(moves_of guest)" ] && break
    sleep 0.2
done
expect_equal "$(moves_of guest)" "$(moves_of host)" "the guest's record of the match's moves"
expect_equal "$(moves_of host | wc -l)" "$MOVES" "the moves in the host's record"
echo "played $MOVES moves over $TURNS turns, $(moves_of host | wc -l) moves recorded on each side"
# Both end as a quit does, on the signal a logout sends: under the
# sanitizers a fault or a leak found on the way out is a failing status.
for side in host guest; do
    pid=$([ "$side" = host ] && echo "$HOST_PID" || echo "$GUEST_PID")
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: the $side's program ended before the test did" >&2; FAILURES=$((FAILURES + 1)); continue; }
    kill -TERM "$pid"
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    status=0
    if kill -0 "$pid" 2>/dev/null; then
        status="still running 30 s after SIGTERM"
    else
        wait "$pid" || status=$?
    fi
    expect_equal "$status" 0 "the $side's exit status after SIGTERM"
    if grep -E "runtime error|ERROR: .*Sanitizer" "$ROOT/$side.err" >&2; then
        echo "FAIL: the $side's program reported the above" >&2
        FAILURES=$((FAILURES + 1))
    fi
done
cat "$ROOT/host.out" "$ROOT/guest.out"
[ "$FAILURES" -eq 0 ] || exit 1
