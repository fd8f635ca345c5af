"""Runs the 64-bit Windows program under Wine, in the prefix that scripts/with-wine has made."""

import os
import subprocess

from desktop import PATIENCE, output
from program import ROOT, Control


def read(line):
    *box, focused, text = line.split(" ", 5)
    return Control(tuple(map(int, box)), focused == "1", text)


def set_scale(scale):
    output("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/f",
           "/v", "LogPixels", "/t", "REG_DWORD", "/d", 96 * scale)
    # Wine 10 reads it only at start. No pipe here: Wine's services would hold it open.
    for command in ("wineserver --kill", "wineserver --wait", "wineserver --persistent",
                    "wine wineboot"):
        subprocess.run(command.split(), check=True, timeout=2 * PATIENCE)


class Windows:
    def __init__(self, folder):
        assert "WINEPREFIX" in os.environ, "run the tests through scripts/test"
        self.home = folder
        self.scale = None

    def start(self, arguments, scale):
        if scale != self.scale:
            set_scale(scale)
            self.scale = scale
        return subprocess.Popen(["wine", ROOT / "build/win64/Торвеника.exe", *arguments],
                                cwd=self.home, env=os.environ | {"HOME": str(self.home)})

    def windows(self, _process):
        listing = output("wine", ROOT / "build/test-win64/tests/read_windows.exe")
        return [[read(line) for line in window.splitlines()]
                for window in listing.split("window\n")[1:]]
