#!/usr/bin/env python3
"""Turns software lists (the XML format of public cartridge lists) into the known-dump source
data/known_dumps.tsv: one table per console of whole-ROM size, CRC-32 and SHA-1 with title,
publisher and year, each table sorted by CRC-32 so that the client finds a CRC by binary search.

A console's table takes the entries of every list given for it, in order. An entry's ROM is
the "rom" data area of its first part that has one:

  - one file: its size, CRC-32 and SHA-1;
  - several files that lie end to end: their concatenation, with the CRC-32
    combined from the files' CRC-32s and no SHA-1 (a SHA-1 cannot be combined);
  - "reload" and "fill" lines are left out: they mirror or patch bytes for an emulator and
    hold no bytes of a file.

Entries are left out, and counted on stderr by reason, when their ROM cannot be described
as one image: a file marked as a bad dump or not dumped, a file without CRC-32, files
interleaved or byte-swapped on loading, or files with gaps between them. A row whose size,
CRC-32 and SHA-1 equal an earlier row of the same table is left out as a duplicate.

Example:
  tools/import_known_dumps.py --record KnownDumpRecord \\
      --table gbKnownDumps=gameboy.xml,gbcolor.xml --table gbaKnownDumps=gba.xml > data/known_dumps.tsv
"""

import argparse
import collections
import sys
import xml.etree.ElementTree as ET
import zlib

from import_softlist import checked_row, write_comments

FIELDS = "size:u32 crc32:u32 sha1:sha1 title:utf8 publisher:utf8 year:utf8"

# Load flags under which a file's bytes do not appear in ROM order in the image.
REORDERING = ("load16_byte", "load16_word", "load16_word_swap", "continue")
NOT_FILE_BYTES = ("reload", "fill")


def crc32_combine(crc_a, crc_b, length_b):
    """CRC-32 of A followed by B from the CRC-32 of each and the length of B.

    The CRC is affine in the message bits: appending B's bytes to A gives the CRC of A followed
    by as many zero bytes, XOR the part that B's bits contribute, which is B's CRC XOR the CRC
    of the same number of zero bytes."""
    zeros = bytes(length_b)
    return zlib.crc32(zeros, crc_a) ^ crc_b ^ zlib.crc32(zeros)


def rom_area(software):
    for part in software.findall("part"):
        for area in part.findall("dataarea"):
            if area.get("name") == "rom":
                return area
    return None


def whole_rom(software):
    """(size, crc, sha1) of the entry's ROM as one image, or (None, reason)."""
    area = rom_area(software)
    if area is None:
        return None, "no ROM data area"
    files = []
    for rom in area.findall("rom"):
        flag = rom.get("loadflag")
        if flag in NOT_FILE_BYTES:
            continue
        if flag in REORDERING:
            return None, "interleaved, byte-swapped or continued files"
        if flag is not None:
            return None, f"load flag {flag}"
        if rom.get("status") in ("baddump", "nodump"):
            return None, "a file marked as a bad dump or not dumped"
        if rom.get("crc") is None:
            return None, "a file without CRC-32"
        files.append((int(rom.get("offset", "0"), 0), int(rom.get("size"), 0), int(rom.get("crc"), 16),
                      rom.get("sha1", "")))
    if not files:
        return None, "no file in the ROM data area"
    # Where the image sits in the console's address space does not matter, only that
    # nothing lies between its files.
    files.sort(key=lambda f: f[0])
    start = end = files[0][0]
    crc = 0
    for offset, size, file_crc, _ in files:
        if offset != end:
            return None, "files with gaps between them or overlapping"
        crc = crc32_combine(crc, file_crc, size) if end > start else file_crc
        end += size
    return (end - start, crc, files[0][3] if len(files) == 1 else ""), None


def text_of(software, tag):
    element = software.find(tag)
    return (element.text or "").strip() if element is not None else ""


def import_table(lists):
    rows, skipped, combined, duplicates = [], collections.Counter(), 0, 0
    seen = set()
    for path in lists:
        for software in ET.parse(path).getroot().iter("software"):
            rom, reason = whole_rom(software)
            if rom is None:
                skipped[reason] += 1
                continue
            size, crc, sha1 = rom
            if (size, crc, sha1) in seen:
                duplicates += 1
                continue
            seen.add((size, crc, sha1))
            if not sha1:
                combined += 1
            values = [str(size), f"0x{crc:08X}", sha1.lower(), text_of(software, "description"),
                      text_of(software, "publisher"), text_of(software, "year")]
            rows.append((crc, size, checked_row(values, software.get("name", "?"))))
    rows.sort(key=lambda row: (row[0], row[1]))  # stable: list order among equal keys
    return rows, skipped, combined, duplicates


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--record", required=True, help="record type of the @record line")
    parser.add_argument("--table", action="append", required=True, metavar="NAME=LIST[,LIST...]",
                        help="one console's table and the lists it is made from (repeatable, in order)")
    parser.add_argument("--comment", action="append", default=[], help="a comment line to put first (repeatable)")
    args = parser.parse_args()

    out = sys.stdout
    write_comments(out, args.comment)
    out.write(f"@record {args.record}\n@fields {FIELDS}\n@sorted crc32\n")
    for table in args.table:
        name, sep, lists = table.partition("=")
        if not sep or not lists:
            raise SystemExit(f"expected NAME=LIST[,LIST...], got {table}")
        rows, skipped, combined, duplicates = import_table(lists.split(","))
        out.write(f"\n@table {name}\n")
        for _, _, line in rows:
            out.write(line + "\n")
        reasons = "; ".join(f"{count} {reason}" for reason, count in sorted(skipped.items()))
        print(f"{name}: {len(rows)} rows ({combined} without SHA-1), {duplicates} duplicates; "
              f"skipped {sum(skipped.values())}: {reasons or 'none'}", file=sys.stderr)


if __name__ == "__main__":
    main()
