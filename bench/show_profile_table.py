#!/usr/bin/env python3
"""Reads a callgrind profile of the show (bench/show-profile) and prints the instructions per
composed frame of each part of a frame: the effect with its refill of the frame, the rest of
the composition, the back buffer, the conversion to the window's pixel format, Qt's drawing
into its backing store, and the hand-over to the X server.

    bench/show_profile_table.py CALLGRIND_OUT [LABEL]
"""
import re
import sys
from collections import defaultdict


def parse(path):
    """Exclusive cost per function and the inclusive cost of each caller -> callee edge."""
    names = {}
    exclusive = defaultdict(int)
    edges = defaultdict(int)
    calls = defaultdict(int)
    fn = None
    callee = None
    pending_call = False

    def name_of(spec):
        m = re.match(r"\((\d+)\)(?:\s+(.*))?", spec)
        if not m:
            return spec
        if m.group(2):
            # A thunk and the function it enters count as one.
            names[m.group(1)] = m.group(2).removeprefix("non-virtual thunk to ")
        return names[m.group(1)]

    with open(path, errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            if line.startswith("fn="):
                fn = name_of(line[3:])
            elif line.startswith("cfn="):
                callee = name_of(line[4:])
            elif line.startswith("calls="):
                calls[(fn, callee)] += int(line[6:].split()[0])
                pending_call = True
            elif line[0] in "0123456789+-*":
                parts = line.split()
                cost = int(parts[1]) if len(parts) > 1 else 0
                if pending_call:
                    edges[(fn, callee)] += cost
                    pending_call = False
                else:
                    exclusive[fn] += cost
    return exclusive, edges, calls


def main():
    exclusive, edges, calls = parse(sys.argv[1])
    label = sys.argv[2] if len(sys.argv) > 2 else ""

    def find(prefix):
        hits = {n for n in exclusive if n.startswith(prefix)}
        return hits | {c for (_, c) in edges if c.startswith(prefix)}

    def inclusive(fragment):
        total = 0
        for name in find(fragment):
            total += exclusive.get(name, 0) + sum(v for (a, b), v in edges.items() if a == name and a != b)
        return total

    def from_caller(caller_fragment, callee_fragment):
        return sum(v for (a, b), v in edges.items() if a.startswith(caller_fragment) and b.startswith(callee_fragment))

    compose_fn = "TCustomZelvoscreen::ComposeFrame()"
    frames = sum(v for (a, b), v in calls.items() if b == compose_fn or b.startswith(compose_fn + " "))
    if frames == 0:
        print("no composed frames in the profile")
        return 1
    compose = inclusive(compose_fn)
    update = from_caller(compose_fn, "TCustomZelvoscreen::Update()")
    paint = inclusive("TCustomZelvoscreen::Paint()")
    draw_to_surface = inclusive("QtControlHost::DrawToSurface(")
    qt_draw = from_caller("QtControlHost::DrawToSurface(", "QPainter::drawImage")
    flush = inclusive("QWidgetRepaintManager::flush()")
    rows = [
        ("effect and refill (ComposeFrame without painting)", compose - update),
        ("back buffer (Paint without the host's draw)", paint - draw_to_surface),
        ("pixel format conversion (host's draw without Qt)", draw_to_surface - qt_draw),
        ("Qt drawing into its backing store", qt_draw),
        ("hand-over to the X server (backing store flush)", flush),
        ("rest of the repaint (Qt's bookkeeping)", update - paint - flush),
        ("whole frame step (ComposeFrame)", compose),
    ]
    print(f"instructions per composed frame{(' at ' + label) if label else ''}, {frames} frames")
    for name, cost in rows:
        print(f"  {name:52s} {cost / frames / 1e6:9.2f} M")
    return 0


if __name__ == "__main__":
    sys.exit(main())
