"""Runs the Linux program, and reads it as a screen reader does."""

import os
import subprocess
from contextlib import contextmanager

import gi

from program import ROOT, Control

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib


def children(node):
    found = (node.get_child_at_index(index) for index in range(node.get_child_count()))
    return [child for child in found if child is not None]


def read(node, window):
    box, origin = (each.get_extents(Atspi.CoordType.SCREEN) for each in (node, window))
    is_field = node.get_role() == Atspi.Role.TEXT
    return Control((box.x - origin.x, box.y - origin.y, box.width, box.height),
                   node.get_state_set().contains(Atspi.StateType.FOCUSED),
                   Atspi.Text.get_text(node, 0, -1) if is_field else node.get_name())


def leaves(node):
    return [leaf for child in children(node) for leaf in leaves(child) or [child]]


@contextmanager
def focused_menu_items():
    """Gives a reader of the items focused so far: a pop-up menu is in no tree, only in events."""
    names = []

    def note(event):
        if event.detail1 and event.source.get_role() == Atspi.Role.MENU_ITEM:
            names.append(event.source.get_name())

    def items():
        while GLib.MainContext.default().iteration(False):
            pass
        return names

    listener = Atspi.EventListener.new(note)
    listener.register("object:state-changed:focused")
    try:
        yield items
    finally:
        listener.deregister("object:state-changed:focused")


class Linux:
    def __init__(self, folder):
        self.home = folder / "home"
        self.home.mkdir()
        inherited = ("DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS")
        self.environment = {name: os.environ[name] for name in inherited} | {
            "HOME": str(self.home),
            "LANG": "C.UTF-8",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "XDG_RUNTIME_DIR": str(folder),
        }

    def start(self, arguments, scale):
        return subprocess.Popen([ROOT / "build/linux/torvenika", *arguments], cwd=self.home,
                                env=self.environment | {"QT_SCALE_FACTOR": str(scale)})

    def windows(self, process):
        try:
            return [[read(leaf, window) for leaf in leaves(window)]
                    for application in children(Atspi.get_desktop(0))
                    if application.get_process_id() == process.pid
                    for window in children(application)]
        except GLib.Error:  # a window went away while it was being read
            return []
