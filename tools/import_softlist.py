#!/usr/bin/env python3
"""Turns a software list (the XML format of public cartridge lists) into a title-table source
for data/ (the tab-separated format described in data/README.md).

Every <software> entry becomes one row, in file order. Each --column names a field of the table
(name:type, as on the source's @fields line) and where its value comes from:

  description, year, publisher   the entry's element of that name
  attr:NAME                      an attribute of the <software> element (attr:name, attr:cloneof)
  info:NAME                      the value of <info name="NAME">
  sharedfeat:NAME                the value of <sharedfeat name="NAME">
  feature:NAME                   the value of <feature name="NAME"> in the entry's first part
  dataarea:NAME                  the size of <dataarea name="NAME"> in the first part, in decimal

Values are written unescaped (entities resolved). A value the entry does not have is empty;
entries whose --require fields are empty are left out. A value the source format cannot carry
(a tab or line break inside it, or a row that would read as a comment or directive) stops the
import with the entry's name.

Example (the Game Boy Advance table):
  tools/import_softlist.py gba.xml --record "GbaTitleRecord gbaTitles" --require serial \\
      --column title:utf16=description --column serial:utf16=info:serial ... > data/gba_titles.tsv
"""

import argparse
import sys
import xml.etree.ElementTree as ET


def first_named(elements, name):
    for element in elements:
        if element.get("name") == name:
            return element
    return None


def value_of(software, origin):
    kind, _, name = origin.partition(":")
    part = software.find("part")
    part_children = (lambda tag: part.findall(tag)) if part is not None else (lambda tag: [])
    if not name:
        if kind not in ("description", "year", "publisher"):
            raise SystemExit(f"unknown value origin: {origin}")
        element = software.find(kind)
        return (element.text or "") if element is not None else ""
    if kind == "attr":
        return software.get(name, "")
    if kind in ("info", "sharedfeat"):
        element = first_named(software.findall(kind), name)
        return element.get("value", "") if element is not None else ""
    if kind == "feature":
        element = first_named(part_children("feature"), name)
        return element.get("value", "") if element is not None else ""
    if kind == "dataarea":
        element = first_named(part_children("dataarea"), name)
        return str(int(element.get("size", "0"), 0)) if element is not None else ""
    raise SystemExit(f"unknown value origin: {origin}")


def checked_row(values, entry):
    """The source line of one row; stops the import where the format cannot carry a value."""
    line = "\t".join(values)
    if any(c in value for value in values for c in "\t\r\n"):
        raise SystemExit(f"entry {entry}: a tab or line break in a value")
    if line.startswith(("#", "@")) or not line.strip():
        raise SystemExit(f"entry {entry}: the row would read as a comment, directive or blank line")
    return line


def write_comments(out, comments):
    for line in comments:
        out.write(f"# {line}\n" if line else "#\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("list", help="the software list (XML)")
    parser.add_argument("--record", required=True, help='"RecordType arrayName" of the @record line')
    parser.add_argument("--column", action="append", required=True, metavar="NAME:TYPE=ORIGIN",
                        help="one field of the table and where its value comes from (repeatable, in order)")
    parser.add_argument("--require", action="append", default=[], metavar="NAME",
                        help="a field that must not be empty for the entry to become a row (repeatable)")
    parser.add_argument("--comment", action="append", default=[], help="a comment line to put first (repeatable)")
    args = parser.parse_args()

    fields = []
    for column in args.column:
        field, sep, origin = column.partition("=")
        if not sep or ":" not in field:
            raise SystemExit(f"expected NAME:TYPE=ORIGIN, got {column}")
        fields.append((field.partition(":")[0], field, origin))
    names = [name for name, _, _ in fields]
    for name in args.require:
        if name not in names:
            raise SystemExit(f"--require names no column: {name}")

    out = sys.stdout
    write_comments(out, args.comment)
    out.write(f"@record {args.record}\n")
    out.write("@fields " + " ".join(field for _, field, _ in fields) + "\n")

    rows = 0
    for software in ET.parse(args.list).getroot().iter("software"):
        values = [value_of(software, origin) for _, _, origin in fields]
        if any(not values[names.index(name)] for name in args.require):
            continue
        out.write(checked_row(values, software.get("name", "?")) + "\n")
        rows += 1
    print(f"{rows} rows", file=sys.stderr)


if __name__ == "__main__":
    main()
