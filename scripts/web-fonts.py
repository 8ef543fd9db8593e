#!/usr/bin/python3
"""Cuts the game's fonts down to the glyphs it draws, for the web build's download.

web-fonts.py OUT_DIR [DATA_DIR] [FONT_DIR]

Runs with Debian's own Python, where its fonttools package is.

The game writes numbers, a slash and the world names of its content files with these fonts;
every printable ASCII character is kept, and every other character that the content files hold,
so that content in other scripts still shows. Hinting is kept: the text looks as on the desktop.
"""
import pathlib
import sys

from fontTools import subset

FONTS = ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf")


def characters(data_dir):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for ini in sorted(pathlib.Path(data_dir).glob("*.ini")):
        chars |= {c for c in ini.read_text(encoding="utf-8", errors="replace") if c.isprintable()}
    chars.discard("\ufffd")
    return "".join(sorted(chars))


def main(argv):
    if len(argv) < 2 or argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(argv) >= 2 else 2
    out_dir = pathlib.Path(argv[1])
    data_dir = argv[2] if len(argv) > 2 else "data"
    font_dir = pathlib.Path(argv[3] if len(argv) > 3 else "/usr/share/fonts/truetype/dejavu")
    out_dir.mkdir(parents=True, exist_ok=True)
    text = characters(data_dir)
    for name in FONTS:
        source = font_dir / name
        if not source.is_file():
            print(f"web-fonts: no font file {source} (Debian's fonts-dejavu-core has it)",
                  file=sys.stderr)
            return 1
        subset.main([str(source), f"--text={text}", f"--output-file={out_dir / name}",
                     "--layout-features=*", "--name-IDs=*", "--notdef-outline",
                     "--drop-tables+=FFTM"])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
