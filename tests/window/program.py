"""The running program, as the scenarios use it on any platform."""

import subprocess
from itertools import groupby
from pathlib import Path
from typing import NamedTuple

from PIL import ImageGrab

from desktop import PATIENCE, active_window, client_area, wait_for, xdotool

ROOT = Path(__file__).resolve().parents[2]

# Left, top, width and height in pixels at 96 dots per inch, and the text at start.
LAYOUT = {
    "Cmd1": ((520, 488, 153, 33), "Выход"),
    "Cmd2": ((520, 432, 153, 33), "Вычислить"),
    "Cmd3": ((344, 488, 153, 33), "Очистка"),
    "Picture1": ((0, 0, 497, 481), ""),
    "Txt1": ((584, 64, 57, 19), ""),
    "Txt2": ((584, 104, 57, 19), ""),
    "Txt3": ((584, 144, 57, 19), ""),
    "Txt4": ((584, 184, 57, 19), ""),
    "Lbl1": ((544, 64, 41, 41), "S1="),
    "Lbl2": ((544, 104, 41, 41), "S2="),
    "Lbl3": ((544, 144, 41, 41), "m1="),
    "Lb4": ((544, 184, 41, 33), "m2="),
    "Lbl5": ((648, 64, 33, 17), "см2"),
    "Lbl6": ((648, 104, 33, 17), "см2"),
    "Lbl7": ((648, 144, 25, 17), "кг"),
    "Lbl8": ((648, 184, 25, 17), "кг"),
    "Lbl9": ((560, 256, 121, 65), ""),
    "Lbl10": ((560, 344, 121, 65), ""),
    "Lbl11[0]": ((528, 272, 25, 33), "F1"),
    "Lbl11[1]": ((0, 0, 25, 33), "F1"),
    "Lbl12": ((528, 360, 25, 33), "F2"),
}
NAMES = {box: name for name, (box, _) in LAYOUT.items()}
FIELDS = ("Txt1", "Txt2", "Txt3", "Txt4")


class Control(NamedTuple):
    box: tuple
    focused: bool
    text: str


class Program:
    """`platform` starts the process, and reads the controls of its windows from outside."""

    def __init__(self, platform, arguments=(), scale=1):
        self.platform = platform
        self.scale = scale
        self.process = platform.start(arguments, scale)
        self.window = None

    def wait_until_shown(self):
        def found():
            self.window = active_window()
            return self.window is not None
        wait_for(found)
        wait_for(lambda: self.face("Cmd1"), (255, 0, 0))

    def stop(self):
        self.process.kill()
        self.process.wait()
        wait_for(active_window, None)

    def exit_status(self):
        return self.process.wait(PATIENCE)

    def controls(self):
        """The main window's controls, which their places identify."""
        return {NAMES.get(control.box): control
                for controls in self.platform.windows(self.process) if len(controls) == len(LAYOUT)
                for control in controls}

    def dialog(self):
        """The texts in the windows other than the main one."""
        return {control.text
                for controls in self.platform.windows(self.process) if len(controls) != len(LAYOUT)
                for control in controls if control.text}

    def texts(self, *names):
        controls = self.controls()
        return [controls[name].text for name in names if name in controls]

    def fields(self):
        return self.texts(*FIELDS)

    def results(self):
        return self.texts("Lbl9", "Lbl10")

    def focus(self):
        return next((name for name, control in self.controls().items() if control.focused), None)

    def screenshot(self, name):
        window_left, window_top, _, _ = client_area(self.window)
        left, top, width, height = (self.scale * n for n in LAYOUT[name][0])
        left, top = left + window_left, top + window_top
        return ImageGrab.grab((left, top, left + width, top + height))

    def colours(self, name):
        """The colours that a control shows, the commonest first."""
        return [colour for _, colour in sorted(self.screenshot(name).getcolors(1 << 16))[::-1]]

    def face(self, name):
        return self.colours(name)[0]

    def point_at(self, name):
        left, top, width, height = LAYOUT[name][0]
        window_left, window_top, _, _ = client_area(self.window)
        xdotool("mousemove", window_left + self.scale * (left + width // 2),
                window_top + self.scale * (top + height // 2))

    def click(self, name):
        self.point_at(name)
        xdotool("click", 1)

    def press(self, *keys):
        xdotool("key", *keys)

    def type(self, text):
        xdotool("type", "--", text)

    def fill(self, *texts):
        """Types into the four empty fields, which leaves the focus on the last."""
        self.click("Txt1")
        wait_for(self.focus, "Txt1")
        # Wine reads waiting keys by the newest layout, so they must arrive before it changes.
        typed = ""
        for _, letters in groupby("\t".join(texts), str.isascii):
            run = "".join(letters)
            self.type(run)
            typed += run
            wait_for(self.fields, (typed.split("\t") + [""] * len(FIELDS))[:len(FIELDS)])
