#!/usr/bin/env python3
"""Runs the listings of cellwright-tool to-basic in MMBasic for Linux, after each of the program
beginnings a listing meets when it is pasted into a real program, and prints the table.

  tools/mmb4l_listing.py TOOL PEER_DIR

TOOL is cellwright-tool; PEER_DIR holds mmbasic and peer.sh (see the peer's notes). The sets are
the examples, 254 sprites, sprites of size 8 and of 12 x 12. A run passes when the program ends
without an error, the file it wrote loads in the interpreter with the pixels the original file
loads with, and the program's own variables, file and READ are as it left them.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(HERE, "..", "examples")


def set_file(folder, name, size, count, seed):
    rnd = random.Random(seed)
    rows = ["".join(rnd.choice(" 01234567") for _ in range(size)) for _ in range(size * count)]
    path = os.path.join(folder, name)
    with open(path, "w", newline="") as f:
        f.write("'test set\r\n%d,%d\r\n" % (size, count) + "".join(r + "\r\n" for r in rows))
    return path


# name, the lines before the listing, the lines after it, what the program must print.
PROGRAMS = [
    ("nothing", [], [], []),
    ("Option Explicit", ["OPTION EXPLICIT"], [], []),
    ("Option Default None", ["OPTION DEFAULT NONE"], [], []),
    ("own variables", ["DIM INTEGER CW_N = 7", "DIM STRING CW_ROW = \"mine\"", "DIM SPRLINE = 3",
                       "DIM SPRROW$ = \"row\""],
     ["PRINT \"VARS\"; CW_N; \" \"; CW_ROW; SPRLINE; \" \"; SPRROW$"], ["VARS 7 mine 3 row"]),
    ("#1 open", ["OPEN \"own.txt\" FOR OUTPUT AS #1"], ["PRINT #1, \"own\"", "CLOSE #1", "PRINT \"FILE OK\""],
     ["FILE OK"]),
    ("own DATA before it", ["DATA \"mine\", 1, 2"], [], []),
    ("own READ of its DATA", ["DIM INTEGER P1, P2, P3", "DATA 11, 22, 33", "READ P1"],
     ["READ P2, P3", "PRINT \"READ\"; P1; P2; P3"], ["READ 11 22 33"]),
]


def peer_load(peer_dir, path):
    r = subprocess.run([os.path.join(peer_dir, "peer.sh"), path, "255"], capture_output=True, text=True)
    return r.returncode, r.stdout


def run(tool, peer_dir, original, program, work):
    name, before, after, expect = program
    listing = subprocess.run([tool, "to-basic", original, "--target", "mmb4l", "--name", "out.spr"],
                             capture_output=True, text=True)
    if listing.returncode != 0:
        return "to-basic: " + listing.stderr.strip()
    run_dir = tempfile.mkdtemp(dir=work)
    os.makedirs(os.path.join(run_dir, "home"))
    text = "\r\n".join(before) + ("\r\n" if before else "") + listing.stdout + "\r\n".join(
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
                 ("12 x 12", set_file(work, "s12.spr", 12, 5, 3))]
        print("| set | " + " | ".join(p[0] for p in PROGRAMS) + " |")
        print("|---" * (len(PROGRAMS) + 1) + "|")
        failed = 0
        for label, path in sets:
            results = [run(tool, peer_dir, path, p, work) for p in PROGRAMS]
            failed += sum(r != "ok" for r in results)
            print("| %s | %s |" % (label, " | ".join(results)))
        return 1 if failed else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
