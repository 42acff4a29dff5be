#!/usr/bin/env python3
"""Runs the listings of cellwright-tool to-basic in MMBasic for Linux, after each of the program
beginnings a listing meets when it is pasted into a real program, and prints the table.

  tools/mmb4l_listing.py TOOL PEER_DIR

TOOL is cellwright-tool; PEER_DIR holds mmbasic and peer.sh (see the peer's notes). The sets are
the examples, 254 sprites, sprites of size 8 and of 12 x 12, sixteen colours with a Transparent
Colour, 64 x 64, and a set past the interpreter's program memory, which to-basic must refuse. A run
passes when the program ends without an error, the file it wrote loads in the interpreter with the
pixels the original file loads with and reopens in the editor with its target and Transparent
Colour, and the program's own variables, file and READ are as it left them.
"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(HERE, "..", "examples")


def set_file(folder, name, size, count, seed, chars=" 01234567", target=None):
    rnd = random.Random(seed)
    rows = ["".join(rnd.choice(chars) for _ in range(size)) for _ in range(size * count)]
    path = os.path.join(folder, name)
    with open(path, "w", newline="") as f:
        f.write("'test set\r\n" + ("'Target: %s\r\n" % target if target else "") + "%d,%d\r\n" % (size, count) +
                "".join(r + "\r\n" for r in rows))
    return path


# The names of a listing made with --name out.spr and the default prefix.
SUB, LABEL = "CW_Load_out", "CW_Data_out"

# name, the lines before the listing, the lines after it, what the program must print, to-basic's own
# options, and the second listing's options (its set is coin.spr, loaded after the first set's sprites).
PROGRAMS = [
    ("nothing", [], [], [], [], None),
    ("Option Explicit", ["OPTION EXPLICIT"], [], [], [], None),
    ("Option Default None", ["OPTION DEFAULT NONE"], [], [], [], None),
    ("Option Default Integer", ["OPTION DEFAULT INTEGER"], [], [], [], None),
    ("Option Base 1", ["OPTION BASE 1"], [], [], [], None),
    ("own variables", ["DIM INTEGER CW_N = 7", "DIM STRING CW_ROW = \"mine\"", "DIM SPRLINE = 3",
                       "DIM SPRROW$ = \"row\""],
     ["PRINT \"VARS\"; CW_N; \" \"; CW_ROW; SPRLINE; \" \"; SPRROW$"], ["VARS 7 mine 3 row"], [], None),
    ("#1 open", ["OPEN \"own.txt\" FOR OUTPUT AS #1"], ["PRINT #1, \"own\"", "CLOSE #1", "PRINT \"FILE OK\""],
     ["FILE OK"], [], None),
    ("#10 open", ["OPEN \"own.txt\" FOR OUTPUT AS #10", "PRINT #10, \"first\""],
     ["PRINT #10, \"later\"", "CLOSE #10", "OPEN \"own.txt\" FOR INPUT AS #10", "LINE INPUT #10, A$",
      "LINE INPUT #10, B$", "CLOSE #10", "PRINT \"OWN \"; A$; \" \"; B$"], ["OWN first later"], [], None),
    ("names used, --prefix", ["DIM INTEGER CW_out_N = 5", "GOTO SKIP_OWN", LABEL + ":", "DATA 1",
                              "SKIP_OWN:", "SUB " + SUB, "END SUB"],
     ["PRINT \"NAMES\"; CW_out_N"], ["NAMES 5"], ["--prefix", "MY_"], None),
    ("own DATA before it", ["DATA \"mine\", 1, 2"], [], [], [], None),
    ("own READ of its DATA", ["DIM INTEGER P1, P2, P3", "DATA 11, 22, 33", "READ P1"],
     ["READ P2, P3", "PRINT \"READ\"; P1; P2; P3"], ["READ 11 22 33"], [], None),
    ("called twice", [], [SUB], [], [], None),
    ("two listings", [], [], [], [], ["--name", "two.spr"]),
]


def peer_load(peer_dir, path):
    r = subprocess.run([os.path.join(peer_dir, "peer.sh"), path, "255"], capture_output=True, text=True)
    return r.returncode, r.stdout


def sprites_of(peer_out):
    """The sprites a peer load printed: (number, rows) of each one created."""
    sprites, current = [], None
    for line in peer_out.splitlines():
        if line.startswith("SPRITE "):
            current = [int(line.split()[1]), []]
        elif line in ("NONE", "END"):
            current = None
        elif current is not None:
            if not current[1]:
                sprites.append(current)
            current[1].append(line)
    return sprites


def setting(tool, path):
    """The target line of info: the target and the Transparent Colour the editor reopens the file with."""
    r = subprocess.run([tool, "info", path], capture_output=True, text=True)
    return next((l.strip() for l in r.stdout.splitlines() if l.strip().startswith("target:")), r.stderr.strip())


def listing(tool, original, options):
    r = subprocess.run([tool, "to-basic", original, "--target", "mmb4l", "--name", "out.spr"] + options,
                       capture_output=True, text=True)
    return r.returncode, r.stdout, r.stderr.strip()


def run(tool, peer_dir, original, program, work):
    name, before, after, expect, options, second = program
    code, text_of_listing, error = listing(tool, original, options)
    if code != 0:
        size = re.search(r"about (\d+ KB) of program memory, and [^:]* has (\d+ KB)", error)
        return "refused: %s of %s" % size.groups() if size else "refused: " + error
    count = len(sprites_of(peer_load(peer_dir, original)[1]))
    extra = ""
    if second is not None:
        coin = os.path.join(EXAMPLES, "coin.spr")
        code, extra, error = listing(tool, coin, second + ["--start", str(count + 1)])
        if code != 0:
            # No room after the first set's sprites: the refusal is the answer.
            return "ok: no room from sprite %d" % (count + 1) if "loads no sprite from there" in error else (
                "second to-basic: " + error)
    run_dir = tempfile.mkdtemp(dir=work)
    os.makedirs(os.path.join(run_dir, "home"))
    text = "\r\n".join(before) + ("\r\n" if before else "") + text_of_listing + extra + "\r\n".join(
        after + ["PRINT \"DONE\"", "END"]) + "\r\n"
    with open(os.path.join(run_dir, "prog.bas"), "w", newline="") as f:
        f.write(text)
    env = dict(os.environ, HOME=os.path.join(run_dir, "home"), SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    env.pop("DISPLAY", None)
    r = subprocess.run([os.path.join(peer_dir, "mmbasic"), "prog.bas"], cwd=run_dir, env=env,
                       capture_output=True, text=True, stdin=subprocess.DEVNULL, timeout=120)
    out = r.stdout.replace("\r", "")
    if r.returncode != 0 or "DONE" not in out or "Error" in out:
        return "stopped: " + " ".join(out.split())[-120:]
    for line in expect:
        if line not in out.replace("  ", " "):
            return "printed " + " ".join(out.split())[-80:]
    written = os.path.join(run_dir, "out.spr")
    if not os.path.exists(written) or os.path.exists(os.path.join(run_dir, "out.tmp")):
        return "no file"
    if peer_load(peer_dir, written) != peer_load(peer_dir, original):
        return "other pixels"
    if second is not None and peer_load(peer_dir, os.path.join(run_dir, "two.spr")) != peer_load(
            peer_dir, os.path.join(EXAMPLES, "coin.spr")):
        return "other pixels in the second set"
    want = setting(tool, original)
    if "MMBasic for Linux" not in want:
        # The listing is made for --target mmb4l: the file it writes says so, with the set's Transparent Colour.
        want = "target:   MMBasic for Linux" + ("," + want.split(",", 1)[1].split(" (")[0] if "," in want else "")
    got = setting(tool, written)
    if got.split(" (")[0] != want.split(" (")[0]:
        return "reopens as " + got
    return "ok"


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 64
    tool, peer_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(dir=peer_dir, prefix="listing.")
    try:
        sets = [(os.path.basename(p), os.path.join(EXAMPLES, p)) for p in sorted(os.listdir(EXAMPLES))
                if p.endswith(".spr")]
        sets += [("254 sprites", set_file(work, "s254.spr", 16, 254, 1)),
                 ("size 8", set_file(work, "s8.spr", 8, 6, 2)),
                 ("12 x 12", set_file(work, "s12.spr", 12, 5, 3)),
                 ("16 colours, Transparent 2", set_file(work, "t2.spr", 16, 3, 4, " 0123456789ABCDEF",
                                                        "MMBasic for Linux; Transparent: 2")),
                 ("PicoMite, Transparent 12", set_file(work, "t12.spr", 12, 2, 5, " 0123456789ABCDEF",
                                                       "PicoMite mode 0; Transparent: 12")),
                 ("64 x 64", set_file(work, "s64.spr", 64, 3, 6)),
                 ("past the limit: 254 of 64 x 64", set_file(work, "big.spr", 64, 254, 7))]
        print("| set | " + " | ".join(p[0] for p in PROGRAMS) + " |")
        print("|---" * (len(PROGRAMS) + 1) + "|")
        failed = 0
        for label, path in sets:
            results = [run(tool, peer_dir, path, p, work) for p in PROGRAMS]
            # A set past the limit must be refused, every other must run.
            should = "refused" if label.startswith("past the limit") else "ok"
            failed += sum(not r.startswith(should) for r in results)
            print("| %s | %s |" % (label, " | ".join(results)))
        return 1 if failed else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
