#!/usr/bin/env python3
"""Writes a BDF face holding only the glyphs a set of texts needs.

usage: subset_bdf.py FULL.bdf OUT.bdf FAMILY TEXT-FILE...

Keeps every font-wide line and property, so ascent, descent, the default
character and the line height stay those of the full face. Keeps printable
ASCII, the no-break space, every character of the text files, and for each metric the glyph that
holds its extreme, so the face's bounds (maximum advance, bearings) stay too.
The family is renamed so that the full face keeps its own name and serves
every character left out.
"""
import sys


def glyphs_of(lines):
    """Splits a BDF file into its header, glyph blocks and trailer."""
    header, glyphs, block = [], [], None
    for line in lines:
        if line.startswith("STARTCHAR"):
            block = [line]
        elif block is not None:
            block.append(line)
            if line.startswith("ENDCHAR"):
                glyphs.append(block)
                block = None
        elif line.startswith("ENDFONT"):
            break
        else:
            header.append(line)
    return header, glyphs


def field(block, key):
    for line in block:
        if line.startswith(key + " "):
            return [int(v) for v in line.split()[1:]]
    raise ValueError(f"glyph without {key}: {block[0].strip()}")


def metrics(block):
    width = field(block, "DWIDTH")[0]
    w, h, x, y = field(block, "BBX")
    return {"width": width, "left": x, "right": x + w, "ascent": y + h, "descent": -y}


def rename(line, family):
    if line.startswith(("FAMILY_NAME ", "FONT_NAME ")):
        return f'{line.split()[0]} "{family}"\n'
    if line.startswith("FONT "):
        parts = line[5:].strip().split("-")
        parts[2] = family.lower()
        return "FONT " + "-".join(parts) + "\n"
    return line


def main():
    full, out, family, *texts = sys.argv[1:]
    with open(full, encoding="latin-1") as f:
        header, glyphs = glyphs_of(f)

    # The no-break space too: Qt never looks for it in another face, it draws
    # a missing one as a plain space, which is narrower in this face.
    wanted = set(range(0x20, 0x7F)) | {0xA0}
    for name in texts:
        with open(name, encoding="utf-8", errors="ignore") as f:
            wanted |= {ord(c) for c in f.read() if ord(c) >= 0x80}

    keep = {i for i, g in enumerate(glyphs) if field(g, "ENCODING")[0] in wanted}
    every = [metrics(g) for g in glyphs]
    for key in every[0]:
        values = [m[key] for m in every]
        keep.add(values.index(min(values)))
        keep.add(values.index(max(values)))

    with open(out, "w", encoding="latin-1") as f:
        for line in header:
            f.write(f"CHARS {len(keep)}\n" if line.startswith("CHARS ") else rename(line, family))
        for i in sorted(keep):
            f.writelines(glyphs[i])
        f.write("ENDFONT\n")


if __name__ == "__main__":
    main()
