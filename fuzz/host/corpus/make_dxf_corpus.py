# Writes the ezdxf part of the DXF fuzz corpus (Debian's python3-ezdxf):
#   /usr/bin/python3 fuzz/host/corpus/make_dxf_corpus.py fuzz/host/corpus/dxf
import sys, os, ezdxf

out = sys.argv[1]
cases = [
    ("R12", "cp1252", "ezdxf_r12.dxf", "Café"),
    ("R2000", "gbk", "ezdxf_r2000_936.dxf", "钢梁 H400x200"),
    ("R2000", "cp1252", "ezdxf_r2000_1252.dxf", "Straße é"),
    ("R2000", "cp932", "ezdxf_r2000_932.dxf", "鋼材 ｶﾅ"),
    ("R2000", "cp949", "ezdxf_r2000_949.dxf", "강철 빔"),
    ("R2000", "cp950", "ezdxf_r2000_950.dxf", "鋼樑"),
    ("R2018", "utf8", "ezdxf_r2018.dxf", "钢梁 😀"),
]
for version, encoding, name, text in cases:
    doc = ezdxf.new(version)
    if version != "R2018":
        doc.encoding = encoding
    doc.layers.add("层" if encoding in ("gbk", "utf8") else "L1", color=3)
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 50))
    msp.add_text(text, dxfattribs={"height": 2.5, "rotation": 30})
    msp.add_circle((5, 5), 3)
    if version != "R12":
        msp.add_lwpolyline([(0, 0), (10, 0), (10, 10)], close=True)
        blk = doc.blocks.new("B1")
        blk.add_point((1, 1))
        msp.add_blockref("B1", (20, 20), dxfattribs={"xscale": 2, "rotation": 45})
        msp.add_linear_dim(base=(0, 20), p1=(0, 0), p2=(100, 0)).render()
    doc.saveas(os.path.join(out, name))
