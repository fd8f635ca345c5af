"""The X display that the tests run on: real keys, real clicks and real pixels."""

import subprocess
import time

PATIENCE = 60  # seconds; only a failing test waits this long


def output(*command, **options):
    return subprocess.run([str(word) for word in command], check=True, stdout=subprocess.PIPE,
                          encoding="utf-8", timeout=2 * PATIENCE, **options).stdout


def xdotool(*words):
    return output("xdotool", *words)


def wait_for(read, expected=True):
    """Polls `read` until it gives `expected`."""
    deadline = time.monotonic() + PATIENCE
    while (seen := read()) != expected and time.monotonic() < deadline:
        time.sleep(0.02)
    assert seen == expected, f"saw {seen!r}, expected {expected!r}"


def active_window():
    """The id of the window that has the keyboard, if it bears the program's caption."""
    found = subprocess.run(["xdotool", "getwindowfocus", "-f", "getwindowname", "getwindowfocus"],
                           capture_output=True, encoding="utf-8").stdout.splitlines()
    return int(found[1]) if len(found) == 2 and found[0] == "Торвеника" else None


def client_area(window):
    """Left, top, width and height on the screen."""
    lines = output("xwininfo", "-id", window).splitlines()
    facts = dict(line.strip().split(":", 1) for line in lines if ":" in line)
    return tuple(int(facts[key]) for key in
                 ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
