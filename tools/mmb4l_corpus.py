#!/usr/bin/env python3
"""The corpus of sprite files the checker is tried on against MMBasic for Linux.

  tools/mmb4l_corpus.py write          writes the files into tests/fixtures/mmb4l/
  tools/mmb4l_corpus.py peer PEER.SH   loads each file with MMBasic for Linux (peer.sh, see
                                       the peer's notes) and writes what it loaded to
                                       tests/fixtures/mmb4l/answers.txt
  tools/mmb4l_corpus.py compare PEER.SH
                                       loads each file again and compares with answers.txt

The test Mmb4l_Corpus_Test reads answers.txt: for each file, the loader's rules must load exactly
what MMBasic for Linux loaded, and the checker must give a finding for mmb4l exactly where the
interpreter reads the file differently from the editor, on the line given here as "start" (0 where
the file reads the same).

answers.txt, one block a file:
  == NAME start=LINE[,LINE...]
  SPRITE n / one line a row in palette characters ('.' transparent, 1-9 colours) / NONE
  or ERROR <message>, or CRASH
"start" lists every line where a difference of its own starts (the first one first): the checker
must give a finding on each.

transparent.txt, one block for each file of TRANSPARENT: the file loaded and drawn with SPRITE SHOW
after SPRITE SET TRANSPARENT n, for each n from 0 to 15, as its sprites' rows, 't' for a cell left
undrawn and '#' for one drawn:
  == NAME n=N
  SPRITE n / rows
The test holds the checker's SPRITE SET TRANSPARENT line to it: with the value the checker names,
the interpreter leaves undrawn exactly the cells the editor shows transparent.
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(HERE, "..", "tests", "fixtures", "mmb4l")

R = "1234567 7654321 "  # a row of the editor's colours, no black
S = "7777777777777777"
S2 = "1234167712341677"  # a row of colours without 0, 5 or a space
C1, C2 = "'CellWrt Generated Sprites", "'set.spr"


def rows(n, row=R):
    return [row] * n


def spr(header="16,2", body=None, pre=(C1, C2)):
    return list(pre) + [header] + (rows(32) if body is None else body)


def join(lines, eol="\r\n", end=True):
    return (eol.join(lines) + (eol if end else "")).encode("latin1")


def fixture(path):
    with open(os.path.join(HERE, "..", "tests", "fixtures", path), "rb") as f:
        return f.read()


def first_black(path):
    """The first row line holding black (0), which the interpreter loads transparent; 0 for none."""
    lines = fixture(path).split(b"\r\n")
    return next((i + 1 for i, line in enumerate(lines) if i >= 3 and b"0" in line), 0)


def with_row(k, row, header="16,2", n=32):
    body = rows(n)
    body[k] = row
    return join(spr(header, body))


# name, bytes, start: the line where the interpreter's reading starts to differ from the editor's
# (0: the file reads the same).
CASES = [
    ("clean_crlf", join(spr()), 0),
    ("clean_lf", join(spr(), "\n"), 0),
    ("mixed_line_ends", b"".join(l.encode() + (b"\n" if i % 2 else b"\r\n") for i, l in enumerate(spr())), 0),
    ("cr_only", join(spr(), "\r"), 1),
    ("no_line_end_at_the_end", join(spr(), end=False), 0),
    ("no_comments", join(spr(pre=())), 0),
    ("trailing_blank_line", join(spr()) + b"\r\n", 36),
    ("two_trailing_blank_lines", join(spr()) + b"\r\n\r\n", 36),
    ("trailing_blanks_line", join(spr()) + b"    \r\n", 36),
    ("ctrl_z_at_the_end", join(spr()) + b"\x1a", 36),
    ("ctrl_z_after_header_only", join(spr("16,1", [])) + b"\x1a", 0),
    ("ctrl_z_in_a_row", with_row(5, "1234\x1a67 7654321 "), 9),
    ("ctrl_z_between_sprites", join(spr("16,2", rows(16) + ["\x1a"] + rows(16))), 20),
    ("header_blank_at_start", join(spr(" 16,2")), 0),
    ("header_blanks_at_start", join(spr("   16,2")), 0),
    ("header_blank_at_end", join(spr("16,2 ")), 0),
    ("header_blank_both_ends", join(spr(" 16,2 ")), 0),
    ("header_two_blanks_at_end", join(spr("16,2  ")), 3),
    ("header_blank_before_comma", join(spr("16 ,2")), 3),
    ("header_blank_after_comma", join(spr("16, 2")), 3),
    ("header_tab_at_start", join(spr("\t16,2")), 0),
    ("header_tab_after_comma", join(spr("16,\t2")), 3),
    ("header_tab_at_end", join(spr("16,2\t")), 3),
    ("header_plus_sign", join(spr("+16,2")), 3),
    ("header_dollar_hex", join(spr("$10,2")), 3),
    ("header_0x_hex", join(spr("0x10,2")), 3),
    ("header_count_minus_one", join(spr("16,-1")), 3),
    ("header_three_numbers", join(spr("16,2,16")), 0),
    ("header_three_numbers_blank", join(spr("16,2, 16")), 3),
    ("header_three_numbers_blanks_ends", join(spr(" 16,2,16 ")), 3),
    ("header_leading_zero", join(spr("016,02")), 0),
    ("header_amp_h", join(spr("&H10,2")), 0),
    ("header_trailing_comment", join(spr("16,2 'two")), 3),
    ("header_nul", join(spr("16,2\0")), 3),
    ("count_0_no_rows", join(spr("16,0", [])), 0),
    ("count_0_with_rows", join(spr("16,0", rows(16))), 4),
    ("count_1_size_1", join(spr("1,1", ["3"])), 0),
    ("count_254_size_1", join(spr("1,254", ["%d" % (1 + i % 7) for i in range(254)])), 0),
    ("count_255_size_1", join(spr("1,255", ["%d" % (1 + i % 7) for i in range(255)])), 3),
    ("count_300_size_1", join(spr("1,300", ["%d" % (1 + i % 7) for i in range(300)])), 3),
    ("count_64_size_2", join(spr("2,64", ["%d%d" % (1 + i % 7, 1 + i % 5) for i in range(128)])), 0),
    ("missing_sprite", join(spr("16,3")), 3),
    ("missing_sprites", join(spr("16,5")), 3),
    ("partial_sprite", join(spr("16,2", rows(20))), 0),
    ("short_rows", join(spr("16,2", rows(32, "1234567"))), 0),
    ("blank_rows", join(spr("16,2", rows(16) + rows(16, ""))), 0),
    ("long_rows", join(spr("16,2", rows(32, R + "7777"))), 0),
    ("row_of_255", with_row(3, R + "7" * 239), 0),
    ("row_of_256", with_row(3, R + "7" * 240), 7),
    ("row_of_300", with_row(34 - 4, R + "7" * 284), 34),
    ("comment_of_300_first", join(["'" + "x" * 299] + spr()[1:]), 1),
    ("comment_of_300_between_rows", join(spr("16,2", rows(16) + ["'" + "c" * 299] + rows(16))), 20),
    ("comment_of_300_after_rows", join(spr() + ["'" + "e" * 299]), 36),
    ("tab_in_a_row", with_row(4, "12\t4567 7654321 "), 8),
    ("tab_at_row_start", with_row(0, "\t1234567 765432"), 4),
    ("tab_after_the_size", with_row(0, R + "\t"), 0),
    ("tab_in_a_comment", join(spr("16,2", rows(16) + ["'a\tb"] + rows(16))), 0),
    ("digit_8", with_row(6, "1234567 8654321 "), 10),
    ("digit_9", with_row(31, "9234567 7654321 "), 35),
    ("letter_A_only", with_row(2, "1234567A7654321 "), 0),
    ("letters_A_past_the_size", with_row(2, R + "ABCDEF"), 0),
    ("letter_B", with_row(2, "1234567B7654321 "), 6),
    ("letter_F", with_row(10, "F234567 7654321 "), 14),
    ("letter_a_only", with_row(2, "1234567a7654321 "), 0),
    ("letter_c", with_row(12, "1234567 76c4321 "), 16),
    ("letters_A_to_F", with_row(1, "ABCDEF7 7654321 "), 5),
    ("black_0", with_row(20, "1234567 0654321 "), 24),
    ("all_blank", join(spr("16,2", rows(32, " " * 16))), 0),
    ("nul_in_a_row", with_row(7, "123\x00567 7654321 "), 11),
    ("nul_after_the_size", with_row(7, R + "\x00"), 0),
    ("backspace_in_a_row", with_row(8, "123\b567 7654321 "), 12),
    ("backspace_at_row_start", with_row(9, "\b1234567 7654321"), 13),
    ("bell_in_a_row", with_row(3, "123\x07567 7654321 "), 0),
    ("escape_in_a_row", with_row(3, "\x1b234567 7654321 "), 0),
    ("high_byte_in_a_row", with_row(3, "123\xe9567 7654321 "), 0),
    ("lone_cr_in_a_row", with_row(3, "1234\r567 7654321 "), 0),
    ("byte_order_mark", b"\xef\xbb\xbf" + join(spr()), 1),
    ("byte_order_mark_no_comments", b"\xef\xbb\xbf" + join(spr(pre=())), 1),
    ("title_line", join(["Sprites for my game"] + spr()), 1),
    ("title_line_with_comma", join(["Sprites, by me"] + spr()), 1),
    ("rem_line", join(["REM sprites"] + spr()), 1),
    ("blank_line_before_header", join([""] + spr()), 1),
    ("blanks_line_before_header", join(["   "] + spr()), 1),
    ("indented_comment_before_header", join([" 'sprites"] + spr()), 1),
    ("empty_file", b"", 1),
    ("comments_only", join([C1, C2]), 3),
    ("header_without_count", join(["16"] + spr(pre=())), 1),
    ("header_with_empty_count", join(spr("16,")), 3),
    ("header_number_blank_number", join(["16 1", "16,1"] + rows(16)), 1),
    ("comment_between_rows", join(spr("16,2", rows(8) + ["'half"] + rows(24))), 0),
    ("comments_everywhere", join(["'a", "'b", "16,2", "'c"] + rows(16) + ["'d"] + rows(16)), 0),
    ("comment_after_rows", join(spr() + ["'end"]), 36),
    ("indented_comment_between_rows", join(spr("16,2", rows(8) + [" 'x"] + rows(24))), 36),
    ("second_header", join(spr("16,1", rows(16) + ["16,1"] + rows(16, S))), 20),
    ("second_header_same_rows", join(spr("16,1", rows(16) + ["16,1"] + rows(16))), 20),
    ("second_header_among_rows", join(spr("16,2", rows(16) + ["16,2"] + rows(32))), 20),
    ("rows_past_the_count", join(spr("16,2", rows(48))), 36),
    ("size_8", join(spr("8,2", rows(16, "12345670"[::-1].replace("0", " ")))), 0),
    ("size_8_three_numbers", join(spr("8,2,8", rows(16, "1234567 "))), 0),
    ("size_4", join(spr("4,3", rows(12, "1 37"))), 0),
    ("size_12", join(spr("12,2", rows(24, "123456 76543"))), 0),
    ("size_17", join(spr("17,1", rows(17, R + "1"))), 0),
    ("height_differs", join(spr("16,1,8", rows(8))), 0),
    # Round 5: every difference named (each start listed), the header's numbers as MMBasic reads
    # them, the Transparent Colour, target lines, long lines of tabs, sizes the editor refuses.
    ("three_causes_one_sprite", join(spr("16,2", rows(1) + ["12\t4567 7654321 "] + rows(3) +
                                         ["123\x00567 7654321 "] + rows(4) + ["123\b567 7654321 "] + rows(21))),
     (5, 9, 14)),
    ("nul_in_two_sprites", join(spr("16,2", rows(2) + ["123\x00567 7654321 "] + rows(15) +
                                    ["123\x00567 7654321 "] + rows(13))), (6, 22)),
    ("letter_C_then_tab", join(spr("16,2", rows(3) + ["1234567C7654321 "] + rows(16) + ["12\t4567 7654321 "] +
                                   rows(11))), (7, 24)),
    ("letters_A_to_F_in_six_sprites", join(spr("16,6", sum(([row] + rows(15) for row in (
        "A234567 7654321 ", "1B34567 7654321 ", "12C4567 7654321 ", "123D567 7654321 ", "1234E67 7654321 ",
        "12345F7 7654321 ")), []))), (4, 20, 36, 52, 68, 84)),
    ("letter_B_on_15_lines", join(spr("16,2", rows(16, "1234567B7654321 ") + rows(16))), 4),
    ("header_amp_h_lower", join(spr("&h10,2")), 0),
    ("header_amp_h_12", join(spr("&HC,2", rows(24, "123456 76543"))), 0),
    ("header_amp_o", join(spr("&O20,2")), 0),
    ("header_amp_b", join(spr("&B10000,2")), 0),
    ("header_amp_h_no_digits", join(spr("&H,2")), 3),
    ("header_amp_type_prefix", join(spr("&X10,2")), 3),
    ("header_point_zero", join(spr("16.0,2")), 0),
    ("header_point_rounds_up", join(spr("15.5,2")), 0),
    ("header_point_rounds_down", join(spr("16.4,2")), 0),
    ("header_count_with_point", join(spr("16,1.5")), 0),
    ("header_empty_height", join(spr("24,2,", rows(48, R + "12345671"))), 0),
    ("header_dollar_12", join(spr("$C,2", rows(24, "123456 76543"))), 3),
    ("header_0x_12", join(spr("0xC,2", rows(24, "123456 76543"))), 3),
    ("header_height_8_plus_8", join(spr("16,2,8+8")), 3),
    ("header_height_8_minus_8", join(spr("16,2,8-8")), 3),
    ("header_times", join(spr("8*2,2")), 3),
    ("header_in_brackets", join(spr("(16),2")), 3),
    ("second_header_other_size", join(spr("24,2,12", rows(24, "9" * 24) + ["8,1,4"] + rows(4, "12345678"))), (16, 28)),
    ("size_0", join(spr("0,2", rows(4))), 4),
    ("size_65", join(spr("65,1", rows(65, "1234567" * 9 + "12"))), 3),
    ("row_of_70_tabs", with_row(5, "\t" * 70), 9),
    ("transparent_5_mode_1", join(["'Target: PicoMite mode 1; Transparent: 5"] + spr(
        "16,2", rows(6, S2) + ["1234567512345675"] + rows(25, S2))), 11),
    ("transparent_2_mmb4l", join(["'Target: MMBasic for Linux; Transparent: 2"] + spr(
        "16,2", rows(3, S2) + ["1234567812345678"] + rows(28, S2))), 8),
    ("transparent_0_mmb4l", join(["'Target: MMBasic for Linux"] + spr("16,2", rows(2) + ["1234567 0654321 "] +
                                                                       rows(29))), 0),
    ("transparent_12_picomite", join(["'Target: PicoMite mode 0; Transparent: 12"] + spr(
        "16,2", rows(4, S2) + ["12345678E2345678"] + rows(27, S2))), (1, 9)),
    ("target_line_out_of_range", join(["'Target: MMBasic for Linux; Transparent: 22"] + spr(
        "16,2", rows(2) + ["1234567 0654321 "] + rows(29))), 0),
    ("target_line_misspelt", join(["'Target: MMBasic for Linus"] + spr("16,2", rows(2) + ["1234567 0654321 "] +
                                                                        rows(29))), 7),
] + [
    # Sets the editor saves at other sizes (the window's test saves each of
    # these files' rows byte for byte): the interpreter loads the editor's cells.
    ("editor_" + name, fixture("window/sizes/" + name + ".spr"), first_black("window/sizes/" + name + ".spr"))
    for name in ("walker_24x12", "ship_16x12", "coin_8x8", "dot_1x1", "boss_64x64", "floor_64x1")
]


def write():
    os.makedirs(FOLDER, exist_ok=True)
    for name, data, _ in CASES:
        with open(os.path.join(FOLDER, name + ".spr"), "wb") as f:
            f.write(data)


PAL = {"00000000": ".", "FF0000FF": "1", "FF00FF00": "2", "FF00FFFF": "3", "FFFF0000": "4",
       "FFFF00C0": "5", "FFFFFF00": "6", "FFFFFFFF": "7", "FF004000": "8", "FF0040FF": "9"}


def load(peer, path):
    """What the interpreter loaded, as answers.txt lines."""
    r = subprocess.run([peer, path, "255"], capture_output=True)
    out = r.stdout.decode("latin1").splitlines()
    if r.returncode == 2 and out and out[0].startswith("ERROR "):
        message = out[0][6:]
        if message.startswith("Error in line "):
            message = message.split(": ", 1)[1]
        return ["ERROR " + message]
    if r.returncode != 0:
        return ["CRASH"]
    lines = []
    for k, line in enumerate(out):
        if line.startswith("SPRITE "):
            # A sprite the load created, of rows or of none (a size of 0).
            if k + 1 < len(out) and out[k + 1] != "NONE":
                lines.append(line)
        elif line not in ("NONE", "END"):
            lines.append("".join(PAL.get(v, "?") for v in line.split()))
    return lines


def starts(start):
    return ",".join(str(line) for line in (start if isinstance(start, tuple) else (start,)))


def answers(peer):
    text = []
    for name, _, start in CASES:
        text.append("== %s start=%s" % (name, starts(start)))
        text.extend(load(peer, os.path.join(FOLDER, name + ".spr")))
    return "\n".join(text) + "\n"


# The files whose cells the interpreter is drawn with under each SPRITE SET TRANSPARENT n.
TRANSPARENT = ["transparent_5_mode_1", "transparent_2_mmb4l", "transparent_0_mmb4l", "transparent_12_picomite",
               "black_0", "letters_A_to_F"]


def show(peer, path, n):
    """The sprites of path drawn with SPRITE SHOW after SPRITE SET TRANSPARENT n: 't' undrawn, '#' drawn."""
    peer_dir = os.path.dirname(peer)
    work = tempfile.mkdtemp(dir=peer_dir, prefix="run.")
    try:
        os.makedirs(os.path.join(work, "home"))
        shutil.copy(path, os.path.join(work, "in.spr"))
        with open(os.path.join(peer_dir, "lib", "peer.bas")) as f:
            program = f.read()
        # Drawn on a buffer of a colour no sprite has: a pixel left at it is undrawn.
        program = program.replace("    Sprite Show n, 0, 0, 1", "    Sprite Set Transparent %d\n    Sprite Show n, 0, 0, 1" % n)
        program = program.replace("        If c = BG Then c = 0", "        If c = BG Then c = 1")
        with open(os.path.join(work, "peer.bas"), "w") as f:
            f.write(program)
        env = dict(os.environ, HOME=os.path.join(work, "home"), SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
                   PEER_FILE=os.path.join(work, "in.spr"), PEER_MAX="255", PEER_MODE="show",
                   PEER_EXE=os.path.realpath(os.path.join(peer_dir, "mmbasic")))
        with open(os.path.join(peer_dir, "lib", "layout.env")) as f:
            env.update(line.strip().split("=", 1) for line in f if "=" in line)
        env.pop("DISPLAY", None)
        r = subprocess.run([env["PEER_EXE"], "peer.bas"], cwd=work, env=env, capture_output=True,
                           stdin=subprocess.DEVNULL, timeout=60)
        lines = []
        for line in r.stdout.decode("latin1").replace("\r", "").splitlines():
            if line.startswith("SPRITE ") or line in ("NONE", "END") or line.startswith("ERROR"):
                lines.append(line)
            else:
                lines.append("".join("t" if v == "00000001" else "#" for v in line.split()))
        out, keep = [], None
        for line in lines:  # sprites that were not created are left out
            if line.startswith("SPRITE "):
                keep = line
            elif line in ("NONE", "END"):
                keep = None
            else:
                if keep:
                    out.append(keep)
                    keep = None
                out.append(line)
        return out
    finally:
        shutil.rmtree(work, ignore_errors=True)


def transparent(peer):
    text = []
    for name in TRANSPARENT:
        for n in range(16):
            text.append("== %s n=%d" % (name, n))
            text.extend(show(peer, os.path.join(FOLDER, name + ".spr"), n))
    return "\n".join(text) + "\n"


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "write":
        write()
        return 0
    if len(sys.argv) == 3 and sys.argv[1] in ("peer", "compare"):
        peer = os.path.abspath(sys.argv[2])
        differ = 0
        for target_name, got in (("answers.txt", answers(peer)), ("transparent.txt", transparent(peer))):
            target = os.path.join(FOLDER, target_name)
            if sys.argv[1] == "peer":
                with open(target, "w") as f:
                    f.write(got)
                continue
            with open(target) as f:
                want = f.read()
            if got == want:
                print("the interpreter reads the files as %s records" % target_name)
                continue
            import difflib
            sys.stdout.writelines(difflib.unified_diff(want.splitlines(True), got.splitlines(True),
                                                       target_name, "interpreter"))
            differ = 1
        return differ
    print(__doc__)
    return 64


if __name__ == "__main__":
    sys.exit(main())
