#!/usr/bin/env bash
# The member designer on a new drawing: installs what is missing, builds, makes out/member.dxf
# from the template and, where a display exists, opens the drawing window on it (type TB on its
# command line); otherwise runs the member command headless with examples/beam.script and leaves
# the drawing, a report and a PNG of the preview in out/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" --target trabex

trabex="$root/build/src/app/trabex"
out="$root/out"
mkdir -p "$out"
"$trabex" new "$out/member.dxf" --force

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "绘图窗口：在命令行输入 TB 并回车，在对话框中设计构件，确定后在图中点取起点；输入 SAVE 保存。"
  "$trabex" "$out/member.dxf"
  echo "图形：$out/member.dxf"
  exit 0
else
  echo "没有显示器：按脚本 examples/beam.script 设计一根斜梁。"
  "$trabex" TB "$out/member.dxf" --headless --script "$root/examples/beam.script" \
    --report "$out/member.json" --png "$out/member.png"
fi

echo "图形：$out/member.dxf"
echo "报告：$out/member.json"
echo "预览：$out/member.png"
