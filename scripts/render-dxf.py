#!/usr/bin/python3
# Renders the model space of a DXF drawing to a PNG with its Chinese texts, for looking at a
# drawing by hand: scripts/render-dxf.py drawing.dxf drawing.png [width-in-inches]
# Needs python3-ezdxf and python3-matplotlib (bash scripts/install-deps.sh --look).
import sys

import ezdxf
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from matplotlib.font_manager import FontProperties

# Every text in the CJK font the drawing's text style names (WenQuanYi Micro Hei).
FONT = FontProperties(family="WenQuanYi Micro Hei")

doc = ezdxf.readfile(sys.argv[1])
width = float(sys.argv[3]) if len(sys.argv) > 3 else 16
fig = plt.figure(figsize=(width, width * 9 / 16), dpi=120)
ax = fig.add_axes([0, 0, 1, 1])
context = RenderContext(doc)
context.set_current_layout(doc.modelspace())
backend = MatplotlibBackend(ax, font=FONT)
backend._text_renderer.get_font_properties = lambda font: FONT
Frontend(context, backend).draw_layout(doc.modelspace(), finalize=True)
fig.savefig(sys.argv[2], facecolor="black")
