#!/usr/bin/env python3
"""Ends a running game as a desktop would and says how long the process took to go.

    quit_timer.py close WINDOW PID   asks the X window to close (WM_DELETE_WINDOW, as a window manager's close
                                     button sends it)
    quit_timer.py term PID           sends SIGTERM

Prints the seconds from the request to the end of the process (an exited process that its parent has not yet
waited for counts as ended), or fails when it is still running after ten seconds.
"""
import ctypes
import ctypes.util
import os
import signal
import sys
import time

CLIENT_MESSAGE = 33


class ClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessageEvent), ("pad", ctypes.c_long * 24)]


def ask_window_to_close(window):
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display to send the close to")
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    if not x11.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
        sys.exit("the close could not be sent")
    x11.XFlush(display)
    started = time.monotonic()
    x11.XCloseDisplay(display)
    return started


def ended(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] in ("Z", "X")
    except OSError:  # gone between the look and the read, or already waited for
        return True


def main():
    if sys.argv[1] == "close":
        pid = int(sys.argv[3])
        started = ask_window_to_close(int(sys.argv[2], 0))
    else:
        pid = int(sys.argv[2])
        started = time.monotonic()
        os.kill(pid, signal.SIGTERM)
    while not ended(pid):
        if time.monotonic() - started > 10:
            sys.exit(f"the game was still running 10 s after the {sys.argv[1]}")
        time.sleep(0.002)
    print(f"{time.monotonic() - started:.3f}")


main()
