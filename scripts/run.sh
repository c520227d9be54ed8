#!/usr/bin/env bash
# The member designer on a new drawing: installs what is missing, builds, makes out/member.dxf
# from the template and runs the member command on it, with the dialog where a display exists
# and headless with examples/beam.script otherwise. Leaves the drawing, a report and a PNG of the
# preview in out/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" --target trabex

trabex="$root/build/src/app/trabex"
out="$root/out"
mkdir -p "$out"
"$trabex" new "$out/member.dxf" --force

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "在对话框中设计构件，确定后在终端输入起点（例如 0,0）。"
  "$trabex" TB "$out/member.dxf" --report "$out/member.json" --png "$out/member.png"
else
  echo "没有显示器：按脚本 examples/beam.script 设计一根斜梁。"
  "$trabex" TB "$out/member.dxf" --headless --script "$root/examples/beam.script" \
    --report "$out/member.json" --png "$out/member.png"
fi

echo "图形：$out/member.dxf"
echo "报告：$out/member.json"
echo "预览：$out/member.png"
