#!/usr/bin/env python3
"""Gives a bitmap-only OpenType face the line metrics of the BDF face it was made from.

usage: sfnt_metrics.py IN.otb OUT.otb FACE.bdf

The wrapper takes the strike's ascent from the tallest glyph (16 pixels for
the Song face) where the BDF face says 12 (FONT_ASCENT): text would sit four
pixels lower and every line would be four pixels taller. It also writes an
average width in outline units, which Qt reads as pixels for a bitmap face;
without one, Qt measures the face's own glyphs, as it does for the BDF face.

The horizontal header is declared four bytes long. FreeType reads its fixed
fields all the same; Qt, finding no least side bearings in it, measures the
glyphs, as for the BDF face. Read there, they would be in pixels, and Qt
keeps the range it accepts from the first face it reads them from: twelve
pixels' worth would make it refuse, and measure glyph by glyph, every
outline face's bearings after it.
"""
import struct
import sys


def bdf_property(path, name):
    with open(path, encoding="latin-1") as bdf:
        for line in bdf:
            if line.startswith(name + " "):
                return int(line.split()[1])
            if line.startswith("CHARS "):
                break
    raise ValueError(f"{path}: no {name}")


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(f">{len(data) // 4}I", data)) & 0xFFFFFFFF


def main(source, target, bdf):
    ascent, descent = bdf_property(bdf, "FONT_ASCENT"), bdf_property(bdf, "FONT_DESCENT")
    font = bytearray(open(source, "rb").read())
    count = struct.unpack_from(">H", font, 4)[0]
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", font, 12 + 16 * i)
        tables[tag] = (12 + 16 * i, offset, length)

    _, eblc, _ = tables[b"EBLC"]
    for size in range(struct.unpack_from(">I", font, eblc + 4)[0]):
        record = eblc + 8 + 48 * size
        for lines in (record + 16, record + 28):  # horizontal, vertical line metrics
            struct.pack_into(">bb", font, lines, ascent, -descent)
    _, os2, _ = tables[b"OS/2"]
    struct.pack_into(">h", font, os2 + 2, 0)  # xAvgCharWidth
    entry, hhea, _ = tables[b"hhea"]
    struct.pack_into(">I", font, entry + 12, 4)  # declared length: the version only
    tables[b"hhea"] = (entry, hhea, 4)

    _, head, _ = tables[b"head"]
    struct.pack_into(">I", font, head + 8, 0)  # checkSumAdjustment, summed without itself
    for entry, offset, length in tables.values():
        struct.pack_into(">I", font, entry + 4, checksum(bytes(font[offset:offset + length])))
    struct.pack_into(">I", font, head + 8, (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF)
    open(target, "wb").write(font)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
