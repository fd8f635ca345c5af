"""What the built files carry beside their code, read back by independent tools."""

import io
import re
import struct
import subprocess
from pathlib import Path
from xml.etree import ElementTree

import pefile
import pytest
from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
ICON, ICON_GROUP, VERSION = 3, 14, 16


@pytest.fixture(scope="module")
def shipped():
    return pefile.PE(ROOT / "build/win32/Торвеника.exe")


def resources(executable):
    return {(kind.id, name.id, language.id):
            executable.get_data(language.data.struct.OffsetToData, language.data.struct.Size)
            for kind in executable.DIRECTORY_ENTRY_RESOURCE.entries
            for name in kind.directory.entries
            for language in name.directory.entries}


@pytest.mark.parametrize("preset, machine", [("win32", 0x014C), ("win64", 0x8664)])
def test_the_windows_program_is_one_small_file(preset, machine):
    path = ROOT / "build" / preset / "Торвеника.exe"
    executable = pefile.PE(path)
    header = executable.OPTIONAL_HEADER
    assert path.stat().st_size <= 1_000_000
    assert executable.FILE_HEADER.Machine == machine
    assert executable.FILE_HEADER.NumberOfSymbols == 0
    assert header.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"]
    assert header.IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE and executable.has_relocs()
    assert header.IMAGE_DLLCHARACTERISTICS_NX_COMPAT
    assert {entry.dll.lower() for entry in executable.DIRECTORY_ENTRY_IMPORT} == {
        b"kernel32.dll", b"user32.dll", b"gdi32.dll", b"msvcrt.dll"}


def test_the_resources_are_the_icon_and_the_version_only(shipped):
    found = resources(shipped)
    assert set(found) == {(ICON_GROUP, 1, 0), (ICON, 1, 0), (ICON, 2, 0), (ICON, 3, 0),
                          (VERSION, 1, 1033)}
    group = found[ICON_GROUP, 1, 0]
    assert struct.unpack("<3H", group[:6]) == (0, 1, 3)
    assert list(struct.iter_unpack("<4B2HIH", group[6:])) == [
        (32, 32, 2, 0, 1, 1, 304, 1), (32, 32, 16, 0, 1, 4, 744, 2), (16, 16, 16, 0, 1, 4, 296, 3)]


@pytest.mark.parametrize("number, drawing", [(1, "32-mono"), (2, "32"), (3, "16")])
def test_each_icon_image_is_its_drawing(shipped, number, drawing):
    found = resources(shipped)
    entry = found[ICON_GROUP, 1, 0][6 + 14 * (number - 1):][:12]
    file = struct.pack("<3H12sI", 0, 1, 1, entry, 22) + found[ICON, number, 0]
    symbols = {(0, 0, 0, 255): "#", (128, 128, 128, 255): "g", (192, 192, 192, 255): "s",
               (0, 255, 255, 255): "c", (255, 255, 255, 255): "w",
               (0, 0, 0, 0): ".", (255, 255, 255, 0): "~"}
    pixels = "".join(symbols[pixel] for pixel in Image.open(io.BytesIO(file)).getdata())
    assert pixels == (ROOT / f"assets/icon/{drawing}.txt").read_text().replace("\n", "")


def test_the_version_record(shipped):
    [fixed] = shipped.VS_FIXEDFILEINFO
    assert (fixed.FileVersionMS, fixed.FileVersionLS) == (0x10000, 0)
    assert (fixed.ProductVersionMS, fixed.ProductVersionLS) == (0x10000, 0)
    assert (fixed.FileOS, fixed.FileType, fixed.FileSubtype) == (4, 1, 0)
    assert fixed.FileFlagsMask == fixed.FileFlags == fixed.FileDateMS == fixed.FileDateLS == 0

    [[translations, strings]] = shipped.FileInfo
    assert [var.entry for var in translations.Var] == [{b"Translation": "0x0409 0x04b0"}]
    [table] = strings.StringTable
    assert table.LangID == b"040904B0"
    assert [(key.decode(), value.decode()) for key, value in table.entries.items()] == [
        ("CompanyName", "Проект «Гидропресс»"),
        ("ProductName", "Гидропресс"),
        ("FileVersion", "1.00"),
        ("ProductVersion", "1.00"),
        ("InternalName", "Торвеника"),
        ("OriginalFilename", "Торвеника.exe"),
    ]


def test_the_linux_installation_hangs_together(tmp_path):
    # With the component named, the manifest of a real installation is left alone.
    subprocess.run(["cmake", "--install", ROOT / "build/linux", "--prefix", tmp_path,
                    "--component", "Unspecified"], check=True)
    [metainfo] = map(ElementTree.parse, tmp_path.glob("share/metainfo/*.metainfo.xml"))
    assert metainfo.find("releases/release").get("version") == "1.00"

    desktop_file = tmp_path / "share/applications" / metainfo.findtext("launchable")
    subprocess.run(["desktop-file-validate", desktop_file], check=True)
    entry = dict(re.findall(r"(\w+)=(.*)", desktop_file.read_text(encoding="utf-8")))
    assert entry["Name"] == "Торвеника"
    assert (tmp_path / "bin" / entry["Exec"]).is_file()
    for size in (16, 32):
        path = tmp_path / f"share/icons/hicolor/{size}x{size}/apps/{entry['Icon']}.png"
        with Image.open(path) as installed, Image.open(ROOT / "assets/icon/icon.ico") as icon:
            drawn = [icon.ico.frame(n).tobytes() for n in range(3)]
            assert installed.size == (size, size) and installed.tobytes() in drawn
