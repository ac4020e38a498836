#!/usr/bin/env python3
"""Gives a bitmap-only OpenType face the line metrics of the BDF face it was made from.

usage: sfnt_metrics.py IN.otb OUT.otb FACE.bdf

The wrapper takes the strike's ascent from the tallest glyph (16 pixels for
the Song face) where the BDF face says 12 (FONT_ASCENT): text would sit four
pixels lower and every line would be four pixels taller. It also writes the
average width and the least side bearings in outline units, which Qt reads
as pixels for a bitmap face; with the average left out and the bearings out
of range, Qt measures the face's own glyphs, as it does for the BDF face.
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
    _, hhea, _ = tables[b"hhea"]
    struct.pack_into(">hh", font, hhea + 12, 0x7FFF, 0x7FFF)  # minLeftSideBearing, minRightSideBearing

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
