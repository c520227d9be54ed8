#!/usr/bin/env python3
"""Reads back the drawing clsbexel_drawing.vbs made through the component and checks it with
ezdxf: it loads without damage, and holds what the loader and the dialogs drew.

    python3 check_drawing.py DRAWING.dxf HOLES GUSSETS
"""
import math
import sys

import ezdxf
from ezdxf import recover


def main():
    path, holes, gussets = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    doc, auditor = recover.readfile(path)
    problems = []
    if auditor.has_errors:
        problems += [f"audit error: {e.message}" for e in auditor.errors]
    if auditor.has_fixes:
        problems += [f"audit fix needed: {f.message}" for f in auditor.fixes]
    msp = doc.modelspace()

    def count(query, layer=None):
        return sum(1 for e in msp.query(query) if layer is None or e.dxf.layer == layer)

    for layer in ("H-构件", "H-螺栓孔", "H-文字", "H_标注详", "H-0墙檩", "H-标注QL"):
        if layer not in doc.layers:
            problems.append(f"layer {layer} missing")
    # The member: its four edges and the rafter's line on the outline layer, its label.
    if count("LINE", "H-构件") != 5:
        problems.append(f"{count('LINE', 'H-构件')} lines on H-构件, expected 5")
    labels = [t.dxf.text for t in msp.query("TEXT") if t.dxf.layer == "H-文字"]
    if not any("H600~400" in t for t in labels):
        problems.append(f"no member label among {labels}")
    # The bolt plate: a closed diamond per hole.
    diamonds = [p for p in msp.query("LWPOLYLINE") if p.dxf.layer == "H-螺栓孔"]
    if len(diamonds) != holes or not all(p.closed and len(p) == 4 for p in diamonds):
        problems.append(f"{len(diamonds)} holes on H-螺栓孔, expected {holes} closed diamonds")
    # The purlin layout the dialog drew: a C purlin at each gusset, as references of the
    # template's block on the purlin layer, each on the rafter from (9000, 7800) to (0, 6900)
    # and turned with it; their spacings dimensioned on the purlin dimension layer.
    purlins = [i for i in msp.query("INSERT") if i.dxf.name == "H-C型钢200"]
    if len(purlins) != gussets or any(i.dxf.layer != "H-0墙檩" for i in purlins):
        problems.append(f"{len(purlins)} C purlins, expected {gussets} on H-0墙檩")
    # The dialog's script asks for the first 200 from the ridge and then every 1500, as far as
    # the rafter reaches (9045 long): six purlins.
    if len(purlins) != 6:
        problems.append(f"{len(purlins)} C purlins, expected 6 for the scripted layout")
    along = sorted(math.hypot(9000 - i.dxf.insert.x, 7800 - i.dxf.insert.y) for i in purlins)
    for k, distance in enumerate(along):
        if abs(distance - (200 + 1500 * k)) > 0.5:
            problems.append(f"purlin {k + 1} is {distance:.1f} from the ridge, expected {200 + 1500 * k}")
    for purlin in purlins:
        x, y = purlin.dxf.insert.x, purlin.dxf.insert.y
        if not (-1 <= x <= 9001 and abs(y - (6900 + x * 0.1)) < 1):
            problems.append(f"purlin at {x:.1f},{y:.1f} is off the rafter")
    if count("DIMENSION", "H-标注QL") < gussets - 1:
        problems.append(f"{count('DIMENSION', 'H-标注QL')} purlin dimensions for {gussets} purlins")
    # The member's length and the primitives' four dimensions.
    if count("DIMENSION", "H_标注详") != 5:
        problems.append(f"{count('DIMENSION', 'H_标注详')} dimensions on H_标注详, expected 5")
    for p in problems:
        print(p)
    print(f"{path}: {len(msp)} entities, " + ("clean" if not problems else f"{len(problems)} problem(s)"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
