#!/usr/bin/env python3
"""The exports tried on MMBasic for Linux: BLIT MEMORY data and BMP sheets, drawn by the interpreter.

  tools/mmb4l_export.py write                 writes the sets into tests/fixtures/mmb4l_export/
  tools/mmb4l_export.py peer TOOL PEER_DIR    exports each set with cellwright-tool (TOOL), draws every
                                              export with MMBasic for Linux (the built peer in PEER_DIR,
                                              see the peer's notes) and writes what the interpreter drew
                                              to tests/fixtures/mmb4l_export/answers.txt

The driver draws on a buffer surface cleared to FF123456, a colour no export has, and reads the
surface's pixels back with PEEK, as the peer's peer.bas reads a sprite's: BLIT MEMORY
PEEK(CFUNADDR name_n), 0, 0, t for the CSUB form (plain and compressed), BLIT MEMORY
PEEK(VARADDR name()) + name_AT(n), 0, 0, t for the array form, and LOAD BMP for the sheets.

answers.txt, one block an export:
  == SET FORM              (FORM: csub-no, csub-yes, array, bmp24, bmp4)
  legend C=AARRGGBB ...    (one character a colour the interpreter drew)
  SPRITE n, or SHEET
  one line a row of pixels, one legend character a pixel
  or ERROR <message>
The test Mmb4l_Export_Test holds each export to these pixels: the editor's colour of each cell on
the set's target, the transparent cells left undrawn (BLIT) or in the transparent colour (BMP).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(HERE, "..", "tests", "fixtures", "mmb4l_export")
CHARS = " 0123456789ABCDEF"
BG = "FF123456"


def pattern(w, h, count, chars):
    """Sprite n's cell (x, y): chars[(x // 3 * 3 + y * 5 + n * 7) % len] -- runs and single cells."""
    rows = []
    for n in range(1, count + 1):
        for y in range(h):
            rows.append("".join(chars[(x // 3 * 3 + y * 5 + n * 7) % len(chars)] for x in range(w)))
    return rows


# name, width, height, sprites, target line (None for none), characters used
SETS = [
    ("cmm1_16x16", 16, 16, 3, None, " 01234567"),
    ("pico_24x12", 24, 12, 3, "'Target: PicoMite mode 0", CHARS),
    ("pico1_64x64", 64, 64, 2, "'Target: PicoMite mode 1; Transparent: 4", CHARS),
    ("mmb4l_1x1", 1, 1, 6, "'Target: MMBasic for Linux", " 0123456789ABCDEF"),
]

FORMS = ["csub-no", "csub-yes", "array", "bmp24", "bmp4"]


def set_path(name):
    return os.path.join(FOLDER, name + ".spr")


def write():
    os.makedirs(FOLDER, exist_ok=True)
    for name, w, h, count, target, chars in SETS:
        header = "%d,%d" % (w, count) if w == h else "%d,%d,%d" % (w, count, h)
        lines = ["'CellWrt Generated Sprites", "'" + name + ".spr"] + ([target] if target else [])
        lines += [header] + pattern(w, h, count, chars)
        with open(set_path(name), "wb") as f:
            f.write(("\r\n".join(lines) + "\r\n").encode("latin1"))


DRIVER_HEAD = r"""
Option Explicit
Option Default Integer
Dim surfoff = Val(MM.Info(ENVVAR "PEER_SURF"))
Dim ssz = Val(MM.Info(ENVVAR "PEER_SSZ"))
Dim opix = Val(MM.Info(ENVVAR "PEER_OPIX"))
Dim exe$ = MM.Info(ENVVAR "PEER_EXE")
Dim m$, base = -1, t, k
Open "/proc/self/maps" For Input As #1
Do While Not Eof(#1)
  Line Input #1, m$
  If Right$(m$, Len(exe$)) = exe$ Then
    t = Instr(m$, " ")
    k = Instr(t + 1, m$, " ")
    If Mid$(m$, k + 1, 8) = "00000000" Then
      base = Val("&H" + Left$(m$, Instr(m$, "-") - 1))
      Exit Do
    EndIf
  EndIf
Loop
Close #1
If base < 0 Then Print "ERROR cannot find executable mapping": End
Dim surfs = base + surfoff
Graphics Buffer 255, %(BW)d, %(BH)d
Graphics Write 255
Sub Dump(w, h)
  Local px = Peek(Integer surfs + 255 * ssz + opix), x, y
  For y = 0 To h - 1
    For x = 0 To w - 1
      If x Then Print " ";
      Print Hex$(Peek(Word px + 4 * (y * %(BW)d + x)), 8);
    Next
    Print
  Next
End Sub
"""


def run_basic(peer, work, program):
    env = dict(os.environ)
    with open(os.path.join(peer, "lib", "layout.env")) as f:
        for line in f:
            k, v = line.strip().split("=", 1)
            env[k] = v
    exe = os.path.realpath(os.path.join(peer, "mmbasic"))
    env.update({"PEER_EXE": exe, "HOME": os.path.join(work, "home"), "SDL_VIDEODRIVER": "dummy",
                "SDL_AUDIODRIVER": "dummy"})
    env.pop("DISPLAY", None)
    os.makedirs(os.path.join(work, "home"), exist_ok=True)
    with open(os.path.join(work, "run.bas"), "w", newline="") as f:
        f.write(program)
    r = subprocess.run([exe, "run.bas"], cwd=work, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                       timeout=120)
    return r.stdout.decode("latin1").replace("\r", "").splitlines()


def tool(tool_path, *args):
    r = subprocess.run([tool_path] + list(args), capture_output=True)
    if r.returncode != 0:
        sys.exit("cellwright-tool %s failed: %s" % (" ".join(args), r.stderr.decode()))
    return r


def encode(out_lines):
    """The driver's hex pixels as legend characters."""
    legend, rows = {}, []
    marks = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    for line in out_lines:
        if line.startswith(("SPRITE", "SHEET", "ERROR")) or not line.strip():
            rows.append(line)
            continue
        text = ""
        for v in line.split():
            if v not in legend:
                legend[v] = "." if v == BG else marks[len([k for k in legend if k != BG])]
            text += legend[v]
        rows.append(text)
    return ["legend " + " ".join("%s=%s" % (c, v) for v, c in sorted(legend.items(), key=lambda i: i[1]))] + rows


def export_case(tool_path, peer, name, w, h, count, form):
    work = tempfile.mkdtemp(dir=peer, prefix="export.")
    try:
        spr = set_path(name)
        if form.startswith("csub") or form == "array":
            bas = os.path.join(work, "frag.bas")
            args = ["to-blit", spr, bas, "--name", "s"]
            args += ["--form", "array"] if form == "array" else ["--compress", form.split("-")[1]]
            tool(tool_path, *args)
            fragment = open(bas, encoding="latin1").read()
            t = re.search(r"BLIT MEMORY .*?, x, y(, \d+)?\r?\n", fragment).group(1) or ""
            body = ""
            for n in range(1, count + 1):
                address = "Peek(CfunAddr s_%d)" % n if form != "array" else "Peek(VarAddr s()) + s_AT(%d)" % n
                body += 'Print "SPRITE %d"\nGraphics Cls 255, &H%s\nBlit Memory %s, 0, 0%s\nDump %d, %d\n' % (
                    n, BG, address, t, w, h)
            program = DRIVER_HEAD % {"BW": max(w, 8), "BH": max(h, 8)} + fragment.replace("\r\n", "\n") + body + "End\n"
        else:
            bmp = os.path.join(work, "sheet.bmp")
            tool(tool_path, "to-bmp", spr, bmp, "--depth", form[3:])
            sw = int.from_bytes(open(bmp, "rb").read()[18:22], "little")
            sh = int.from_bytes(open(bmp, "rb").read()[22:26], "little")
            program = DRIVER_HEAD % {"BW": max(sw, 8), "BH": max(sh, 8)} + (
                'Print "SHEET"\nGraphics Cls 255, &H%s\nLoad Bmp "sheet.bmp", 0, 0\nDump %d, %d\nEnd\n' % (BG, sw, sh))
        return encode(run_basic(peer, work, program))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "write":
        write()
        return
    if len(sys.argv) == 4 and sys.argv[1] == "peer":
        tool_path, peer = os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
        out = []
        for name, w, h, count, _, _ in SETS:
            for form in FORMS:
                out.append("== %s %s" % (name, form))
                out += export_case(tool_path, peer, name, w, h, count, form)
        with open(os.path.join(FOLDER, "answers.txt"), "w", newline="\n") as f:
            f.write("\n".join(out) + "\n")
        return
    sys.exit(__doc__)


if __name__ == "__main__":
    main()
