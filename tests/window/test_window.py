"""Scenarios for the real executable. Each runs on every platform, unless it names one.

Input arrives in order, so a scenario shows that a key did nothing by waiting for a later one.
"""

import math

import pytest
from PIL import Image, ImageChops, ImageStat

from desktop import active_window, client_area, wait_for, xdotool
from linux import Linux, focused_menu_items
from program import LAYOUT, ROOT

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)
EXAMPLE, FORCES = ["2", "8", "10", "40"], ["98,1", "392,4"]


def layout(program):
    return {name: (control.box, control.text) for name, control in program.controls().items()}


def diagram_error(program):
    """The mean difference, in grey levels, between the picture box and the diagram."""
    seen = program.screenshot("Picture1").convert("L").reduce(program.scale)
    area = (0, 0, 497, 480)
    with Image.open(ROOT / "assets/diagram.bmp") as diagram:
        return ImageStat.Stat(ImageChops.difference(seen.crop(area), diagram.crop(area))).mean[0]


def test_opens_as_laid_out_whatever_the_arguments(start):
    program = start("-reverse", "-geometry", "300x200", "-platform", "none", "--help")
    wait_for(lambda: layout(program), LAYOUT)
    assert client_area(program.window)[2:] == (681, 540)
    wait_for(lambda: diagram_error(program), 0)


@pytest.mark.parametrize("scale", [1, 2])
def test_shows_its_colours_and_diagram_at_any_scale(start, scale):
    program = start(scale=scale)
    assert client_area(program.window)[2:] == (681 * scale, 540 * scale)
    wait_for(lambda: diagram_error(program) < 4)  # smoothing blurs the edges a little
    for name, face, ink in [("Cmd1", RED, BLACK), ("Cmd2", GREEN, BLACK), ("Cmd3", BLUE, WHITE)]:
        wait_for(lambda: program.face(name), face)
        wait_for(lambda: ink in program.colours(name))
    for name, ink in [("Lbl1", BLUE), ("Lbl2", RED)]:
        wait_for(lambda: any(math.dist(seen, ink) < 100 for seen in program.colours(name)))
    for name in ("Lbl9", "Lbl10"):
        wait_for(lambda: program.colours(name), [WHITE])


def test_tab_goes_round_both_ways(program):
    tab_round = ["Cmd1", "Picture1", "Txt1", "Txt2", "Txt3", "Txt4", "Cmd2", "Cmd3", "Cmd1"]
    for key, names in [("Tab", tab_round), ("shift+Tab", tab_round[::-1])]:
        for name in names[1:]:
            program.press(key)
            wait_for(program.focus, name)


def test_enter_and_escape_press_only_what_they_should(program):
    program.press("Escape", "Tab", "Return", "space")
    program.fill(*EXAMPLE)
    program.press("Return", "Escape", "Tab", "Escape", "Tab", "Escape", "Tab")
    wait_for(program.focus, "Cmd1")
    assert program.fields() == EXAMPLE
    assert program.results() == ["", ""]

    program.press("shift+Tab", "shift+Tab")
    xdotool("keydown", "Return")
    try:
        wait_for(lambda: program.face("Cmd2") != GREEN)
        assert program.results() == ["", ""], "a held Enter would dismiss an error's dialog"
    finally:
        xdotool("keyup", "Return")
    wait_for(program.results, FORCES)
    program.press("Tab", "space")
    wait_for(program.results, ["", ""])


def test_calculates_clears_and_finds_no_solution(program):
    program.fill(*EXAMPLE)
    program.click("Cmd2")
    wait_for(program.results, FORCES)

    program.click("Cmd3")
    wait_for(lambda: program.fields() + program.results(), [""] * 6)
    assert program.focus() == "Cmd3"

    program.fill("5", "8", "3", "2,5")
    for select_all, typed in [("ctrl+a", "7"), ("ctrl+Cyrillic_ef", "40")]:
        program.press(select_all)
        program.type(typed)
        wait_for(program.fields, ["5", "8", "3", typed])
    program.click("Cmd2")
    wait_for(program.results, ["Решения", "нет"])


@pytest.mark.parametrize("key, typed, message", [
    ("Return", "", "Сумма площадей S1 + S2 округляется до нуля: деление невозможно."),
    ("Escape", "<b>12&кг", "«<b>12&кг» — не число."),
], ids=["empty", "slip"])
def test_explains_an_error_and_goes_on(program, key, typed, message):
    program.fill("", "", "", typed)
    program.press("Tab", "space")
    wait_for(program.dialog, {message, "OK"})
    wait_for(lambda: active_window() not in (None, program.window))
    program.press(key)
    wait_for(active_window, program.window)
    wait_for(program.focus, "Cmd2")
    assert program.fields() == ["", "", "", typed]

    program.press("shift+Tab", "BackSpace")
    program.fill(*EXAMPLE)
    program.click("Cmd2")
    wait_for(program.results, FORCES)


def test_shows_the_longest_result_to_its_last_digit(program):
    pictures = []
    for typed, shown in [("e-300", "E-299"), ("e-299", "E-298")]:
        program.fill("-1,258479013377627" + typed, "1", "1", "0")
        program.click("Cmd2")
        wait_for(program.results, ["-1,23456791212345" + shown, "9,81"])
        wait_for(lambda: program.colours("Lbl9") != [WHITE])
        pictures.append(program.screenshot("Lbl9"))
        program.click("Cmd3")
        wait_for(lambda: program.colours("Lbl9"), [WHITE])
    assert pictures[0] != pictures[1]


def test_a_field_has_no_length_limit(program):
    program.fill("2", "8", "10", "0" * 10)
    for doublings in range(1, 13):
        program.press("Home", "shift+End", "ctrl+c", "End", "ctrl+v")
        wait_for(lambda: [len(text) for text in program.texts("Txt4")], [10 << doublings])
    program.type("40\t ")
    wait_for(program.results, FORCES)


@pytest.mark.parametrize("platform", [Linux], indirect=True)
def test_the_menu_of_a_field_is_russian(program):
    with focused_menu_items() as items:
        program.fill(*EXAMPLE)
        program.point_at("Txt4")
        xdotool("click", 3)
        program.press("Down", "Up")
        wait_for(items, ["Отменить действие\tCtrl+Z", "Выделить всё\tCtrl+A"])


def test_a_button_shows_the_focus(program):
    wait_for(lambda: program.face("Cmd3"), BLUE)
    unfocused = program.screenshot("Cmd3")
    program.press("shift+Tab")
    wait_for(lambda: program.screenshot("Cmd3") != unfocused)


def test_two_quick_clicks_are_two_clicks(program):
    program.point_at("Cmd3")
    click = ("click", "--delay", 0, 1)
    xdotool(*click, "key", "--delay", 0, "shift+Tab", "shift+Tab", "7", *click)
    program.press("shift+Tab", "shift+Tab", "End", "8")
    wait_for(program.fields, ["", "", "", "8"])


def test_resizing_and_minimising_change_nothing(program):
    program.click("Txt3")
    wait_for(program.focus, "Txt3")
    for size in [(400, 300), (900, 700)]:
        xdotool("windowsize", program.window, *size)
        wait_for(lambda: client_area(program.window)[2:], size)
    xdotool("windowminimize", "--sync", program.window)
    wait_for(active_window, None)

    def activate():  # under Wine 10 the first request restores a window without the keyboard
        xdotool("windowactivate", program.window)
        return active_window()
    wait_for(activate, program.window)
    wait_for(program.focus, "Txt3")
    assert layout(program) == LAYOUT


@pytest.mark.parametrize("end", [
    lambda program: program.click("Cmd1"),
    lambda program: program.press("alt+F4"),
], ids=["button", "close"])
def test_ends_cleanly_and_writes_nothing(program, end):
    program.fill(*EXAMPLE)
    program.click("Cmd2")
    wait_for(program.results, FORCES)
    end(program)
    assert program.exit_status() == 0
    assert list(program.platform.home.iterdir()) == []
