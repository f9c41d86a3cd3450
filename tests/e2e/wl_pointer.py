#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A mouse for a wlroots compositor, through its virtual-pointer protocol.

  wl_pointer.py WIDTH HEIGHT   then, one per line on standard input:
      move X Y                 the pointer to (X, Y) of the WIDTH x HEIGHT
                               layout of all outputs
      click                    the left button pressed and released
  Each command is answered with a line "ok" once the compositor has handled
  it, so a script can wait for it.

One pointer lives as long as this program. A compositor announces a pointer
to its clients only while it has one, so a pointer made for each click (as
one-shot tools do) comes and goes before the program under test has asked
for it, and the click is lost.

It speaks the Wayland wire protocol itself, which needs no more than a Unix
socket: there is no Python binding for Wayland in Debian.
"""

import os
import socket
import struct
import sys
import time

DISPLAY, REGISTRY, CALLBACK, MANAGER, POINTER = 1, 2, 3, 4, 5
BUTTON_LEFT = 0x110  # linux/input-event-codes.h
# Requests, numbered in the order the protocols declare them.
DISPLAY_SYNC, DISPLAY_GET_REGISTRY = 0, 1
REGISTRY_BIND = 0
CREATE_VIRTUAL_POINTER = 0
MOTION_ABSOLUTE, BUTTON, FRAME = 1, 2, 4
# Events.
DISPLAY_ERROR = 0
REGISTRY_GLOBAL = 0
CALLBACK_DONE = 0


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


class Connection:
    def __init__(self):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"])
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(path)
        self.buffer = b""

    def send(self, target, opcode, *args):
        body = b"".join(struct.pack("<I", a) if isinstance(a, int) else a for a in args)
        self.socket.sendall(struct.pack("<II", target, (8 + len(body)) << 16 | opcode) + body)

    def events(self):
        while True:
            while len(self.buffer) < 8:
                self.receive()
            target, size_opcode = struct.unpack_from("<II", self.buffer)
            size = size_opcode >> 16
            while len(self.buffer) < size:
                self.receive()
            body, self.buffer = self.buffer[8:size], self.buffer[size:]
            if target == DISPLAY and size_opcode & 0xFFFF == DISPLAY_ERROR:
                sys.exit("wl_pointer.py: the compositor refused a request: " + repr(body))
            yield target, size_opcode & 0xFFFF, body

    def receive(self):
        data = self.socket.recv(4096)
        if not data:
            sys.exit("wl_pointer.py: the compositor closed the connection")
        self.buffer += data

    # Waits until the compositor has handled every request sent so far; the
    # callback's id is free again once it is done, so it is used every time.
    def round_trip(self, on_event=lambda target, opcode, body: None):
        self.send(DISPLAY, DISPLAY_SYNC, CALLBACK)
        for target, opcode, body in self.events():
            if target == CALLBACK and opcode == CALLBACK_DONE:
                return
            on_event(target, opcode, body)


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    wayland = Connection()
    wayland.send(DISPLAY, DISPLAY_GET_REGISTRY, REGISTRY)
    globals_ = {}

    def on_global(target, opcode, body):
        if target == REGISTRY and opcode == REGISTRY_GLOBAL:
            name, length = struct.unpack_from("<II", body)
            globals_[body[8:8 + length - 1].decode()] = name

    wayland.round_trip(on_global)
    interface = "zwlr_virtual_pointer_manager_v1"
    if interface not in globals_:
        sys.exit("wl_pointer.py: the compositor offers no " + interface)
    wayland.send(REGISTRY, REGISTRY_BIND, globals_[interface], string(interface), 1, MANAGER)
    wayland.send(MANAGER, CREATE_VIRTUAL_POINTER, 0, POINTER)  # on the default seat
    wayland.round_trip()
    print("ok", flush=True)

    for line in sys.stdin:
        words = line.split()
        now = int(time.monotonic() * 1000) & 0xFFFFFFFF
        if words[0] == "move":
            x, y = int(words[1]), int(words[2])
            wayland.send(POINTER, MOTION_ABSOLUTE, now, x, y, width, height)
            wayland.send(POINTER, FRAME)
        elif words[0] == "click":
            for state in (1, 0):
                wayland.send(POINTER, BUTTON, now, BUTTON_LEFT, state)
                wayland.send(POINTER, FRAME)
        else:
            sys.exit("wl_pointer.py: unknown command " + line.strip())
        wayland.round_trip()
        print("ok", flush=True)


if __name__ == "__main__":
    main()
