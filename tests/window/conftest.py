import os
import subprocess

import pytest

from desktop import output, wait_for
from linux import Linux
from program import Program
from windows import Windows


@pytest.fixture(scope="session")
def window_manager(request, tmp_path_factory):
    folder = tmp_path_factory.mktemp("openbox")
    ready = folder / "ready"
    # With Russian in the keymap, xdotool need not remap keys while the program is reading them.
    output("setxkbmap", "us,ru")
    environment = {name: os.environ[name] for name in ("DISPLAY", "XAUTHORITY", "PATH")}
    openbox = subprocess.Popen(["openbox", "--startup", f"touch {ready.name}"], cwd=folder,
                               env=environment | {"HOME": str(folder)})
    request.addfinalizer(openbox.kill)
    wait_for(ready.exists)


@pytest.fixture(scope="session", params=[Linux, Windows])
def platform(request, window_manager, tmp_path_factory):
    return request.param(tmp_path_factory.mktemp("platform"))


@pytest.fixture
def start(request, platform):
    def start(*arguments, scale=1):
        program = Program(platform, arguments, scale)
        request.addfinalizer(program.stop)
        program.wait_until_shown()
        return program
    return start


@pytest.fixture
def program(start):
    program = start()
    wait_for(program.focus, "Cmd1")
    return program
