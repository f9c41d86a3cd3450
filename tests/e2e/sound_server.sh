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

# Records the null sink into $1 until record_stop; the recorder is stopped
# with SIGINT so that it writes out what it holds. On a busy machine the
# recorder takes up to a second to start recording, so this returns once the
# file has grown past a tenth of a second of sound.
record_start() {  # file
    parec --latency-msec=20 -d null.monitor --file-format=wav "$1" &
    RECORDER=$!
    for _ in $(seq 100); do
        [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -gt 17640 ] && return 0
        sleep 0.05
    done
}

record_stop() {
    kill -INT "$RECORDER"
    wait "$RECORDER" || true
}
