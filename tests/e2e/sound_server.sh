# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A sound server of the test's own, which only it and the program it starts
# reach (through XDG_RUNTIME_DIR), and a recorder of what it plays. Source it
# after lib.sh and call sound_server_start after e2e_setup.

sound_server_start() {
    export XDG_RUNTIME_DIR="$WORK/run"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    mkdir -p "$WORK/Data"
    pulseaudio -n --daemonize=yes --exit-idle-time=-1 --log-target=file:"$WORK/pulse.log" \
        --load=module-null-sink --load=module-native-protocol-unix 2>/dev/null
    trap 'e2e_stop; pulseaudio --kill 2>/dev/null; rm -rf "$WORK"' EXIT
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
}

SOUND_SERVER_TOOLS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Records the null sink into $1 until record_stop, through record.py, which
# also notes the recording's clock, so that a time the script takes (as
# EPOCHREALTIME has it) maps to a place in the recording (record.py place).
# The recorder asks the server for RECORD_LATENCY ms (20 unless set; set
# empty, for none: parec's default). A recorder asking for
# a short latency keeps the server's output short for every stream, which a
# desktop does not do (tests/e2e/first_sound.sh). On a busy machine the
# recorder takes up to a second to start recording, so this returns once the
# first samples are in. A recorder that has not got that far within 5 s, or
# that ended, is a failure: it is reported with what the recorder printed, and
# this returns 1.
record_start() {  # file
    RECORDING=$1
    rm -f "$1.started"
    "$PYTHON" "$SOUND_SERVER_TOOLS/record.py" "$1" ${RECORD_LATENCY-20} 2>"$1.log" &
    RECORDER=$!
    for _ in $(seq 100); do
        if [ -e "$1.started" ]; then
            # An onset counts after 40 ms of quiet (audio.py): a sound played
            # at once could start too early in the recording to be heard as
            # one, as paplay's did, 34 ms in, in about one run of two.
            sleep 0.1
            return 0
        fi
        kill -0 "$RECORDER" 2>/dev/null || break
        sleep 0.05
    done
    local status=0
    if kill -0 "$RECORDER" 2>/dev/null; then
        echo "FAIL: the recorder did not start recording $1 within 5 s" >&2
        kill "$RECORDER" 2>/dev/null || true
        wait "$RECORDER" 2>/dev/null || true
    else
        wait "$RECORDER" || status=$?
        echo "FAIL: the recorder of $1 ended with status $status before it recorded" >&2
    fi
    cat "$1.log" >&2
    FAILURES=$((FAILURES + 1))
    return 1
}

# Stops the recorder. One that had ended before, so that the recording stops
# short, or that ends with an error, is a failure; this returns 1 then.
record_stop() {
    local status=0 early=''
    kill -0 "$RECORDER" 2>/dev/null || early=" before it was stopped"
    kill -INT "$RECORDER" 2>/dev/null || true
    wait "$RECORDER" || status=$?
    if [ -n "$early" ] || [ "$status" -ne 0 ]; then
        echo "FAIL: the recorder of $RECORDING ended with status $status$early" >&2
        cat "$RECORDING.log" >&2
        FAILURES=$((FAILURES + 1))
        return 1
    fi
}
