#!/usr/bin/env bash
# Builds the Windows DLL Bexel_m.dll for 64-bit and 32-bit hosts with MinGW-w64, and tests it
# under wine: a fresh wine prefix under the build folder, regsvr32 (per user), then the
# VBScript loader tests/windows/clsbexel.vbs run by wine's cscript, headless under xvfb-run;
# then the dialogs through the native front end (tests/windows/win32_dialogs.cpp); then
# clsbexel_drawing.vbs, which designs through the component against a real drawing (the
# embedded host served by trabex_host_server through TrabexHost.dll) and checks the DXF it saves.
# A 32-bit DLL is tested where this machine runs 32-bit programs (wine32); otherwise it is only
# built, and the script says so.
#
#   bash scripts/windows-test.sh              (as root it first installs the [windows] packages)
#   bash scripts/windows-test.sh --test-only  (tests the DLLs an earlier run built)
#   bash scripts/windows-test.sh --64         (only the 64-bit DLLs: what CI runs)
set -euo pipefail
test_only=0 only64=0
for arg in "$@"; do
  case "$arg" in
    --test-only) test_only=1 ;;
    --64) only64=1 ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ $(id -u) == 0 ]]; then bash "$root/scripts/install-deps.sh" --windows; fi
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi
jobs=${JOBS:-2}
export WINEDEBUG=${WINEDEBUG:--all}
# wine runs as a Chinese Windows does (ANSI code page 936), so that cscript reads the Chinese
# texts of the script in code page 936 and writes its output in it.
if ! locale -a | grep -qix 'zh_CN.utf8'; then
  [[ $(id -u) == 0 ]] || { echo "the locale zh_CN.UTF-8 is missing (localedef -i zh_CN -f UTF-8 zh_CN.UTF-8)" >&2; exit 1; }
  localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi
export LC_ALL=zh_CN.UTF-8

build() {  # build <arch>: the DLLs of one architecture (the component and the host's proxy)
  local dir="$root/build/windows-$1"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-$1.cmake" >/dev/null
  cmake --build "$dir" -j"$jobs" --target bexel_automation_server bexel_win32_dialogs bexel_host_proxy
}

# The host server runs natively: it is built in the tree's own build folder.
native="$root/build"
build_host_server() {
  [[ -f "$native/CMakeCache.txt" ]] || cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$native" -j"$jobs" --target trabex_host_server
}

# run_drawing_test <arch> <wine loader>: the component against a real drawing, in the prefix
# run_tests made. The embedded host runs as trabex_host_server; "Trabex.Host" (TrabexHost.dll)
# hands the loader its objects, and the VBScript loader tests/windows/clsbexel_drawing.vbs plays
# the dialogs from tests/windows/dialogs and saves the drawing, which ezdxf then reads back.
run_drawing_test() {
  local dir="$root/build/windows-$1" loader=$2
  local prefix="$dir/wineprefix" work="$dir/wine-drawing-test"
  rm -rf "$work" "$prefix/drive_c/trabex-test"
  mkdir -p "$work/root" "$prefix/drive_c/trabex-test"
  export WINEPREFIX="$prefix" WINELOADER=$loader
  local wine=(xvfb-run -a "$loader")
  local dll
  dll=$("$loader" winepath -w "$dir/src/host/stand_in/TrabexHost.dll")
  "${wine[@]}" regsvr32 /s "$dll"
  local clsid='{3D8E2A61-94C7-4F0B-B1D5-6A2F9C7E4B13}'
  for key in 'Trabex.Host' "CLSID\\$clsid"; do
    "$loader" reg copy "HKCU\\Software\\Classes\\$key" "HKLM\\Software\\Classes\\$key" /s /f >/dev/null
  done
  # The server maps the Windows paths it is given as the tool does, under BEXEL_ROOT: drive C
  # is the prefix's, drive Z the whole file system, as wine has them.
  ln -s "$prefix/drive_c" "$work/root/c"
  ln -s / "$work/root/z"
  BEXEL_ROOT="$work/root" timeout 900 "$native/src/host/stand_in/trabex_host_server" "$work/port" 120 \
    2>"$work/server.log" &
  local server=$!
  for _ in $(seq 200); do [[ -s "$work/port" ]] && break; sleep 0.1; done
  [[ -s "$work/port" ]] || { echo "windows-$1: the host server did not start" >&2; cat "$work/server.log" >&2; return 1; }

  iconv -f UTF-8 -t GBK "$root/tests/windows/clsbexel_drawing.vbs" >"$work/clsbexel_drawing.vbs"
  local log="$work/messages.log" status=0
  TRABEX_HOST_PORT=$(cat "$work/port") \
    BEXEL_DIALOG_SCRIPT=$("$loader" winepath -w "$work/dialog.script") \
    BEXEL_MESSAGE_LOG=$("$loader" winepath -w "$log") \
    timeout 600 "${wine[@]}" cscript //nologo "$("$loader" winepath -w "$work/clsbexel_drawing.vbs")" \
    "$("$loader" winepath -w "$root/tests/windows/dialogs")" "$("$loader" winepath -w "$work/dialog.script")" \
    'C:\trabex-test\drawing.dxf' >"$work/output.txt" || status=$?
  iconv -f GBK -t UTF-8 -c "$work/output.txt"
  local served=0
  wait "$server" || served=$?
  if [[ $status != 0 ]]; then
    echo "windows-$1: the drawing loader reported $status failed check(s) (124: timed out)" >&2
    return 1
  fi
  grep -q '^all checks passed' "$work/output.txt" || { echo "windows-$1: the drawing loader stopped early" >&2; return 1; }
  if [[ $served != 0 ]]; then
    echo "windows-$1: the host server ended with $served" >&2
    cat "$work/server.log" >&2
    return 1
  fi
  if ! diff <(tr -d '\r' <"$log") <(grep -v '^#' "$root/tests/windows/clsbexel_drawing.messages.txt"); then
    echo "windows-$1: the component's message boxes differ from tests/windows/clsbexel_drawing.messages.txt" >&2
    return 1
  fi
  local holes gussets
  holes=$(tr -d '\r' <"$work/output.txt" | sed -n 's/^holes //p')
  gussets=$(tr -d '\r' <"$work/output.txt" | sed -n 's/^gussets //p')
  /usr/bin/python3 "$root/tests/windows/check_drawing.py" "$prefix/drive_c/trabex-test/drawing.dxf" "$holes" "$gussets" || {
    echo "windows-$1: the drawing does not read back clean" >&2
    return 1
  }
  "${wine[@]}" regsvr32 /u /s "$dll"
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  echo "windows-$1: the drawing test passed"
}

# run_tests <arch> <wine loader> <wine prefix architecture>
run_tests() {
  local dir="$root/build/windows-$1" loader=$2
  local prefix="$dir/wineprefix" work="$dir/wine-test"
  rm -rf "$prefix" "$work"
  mkdir -p "$work"
  export WINEPREFIX="$prefix" WINEARCH=$3 WINELOADER=$loader
  local wine=(xvfb-run -a "$loader")
  "${wine[@]}" wineboot -i >/dev/null 2>&1
  local dll
  dll=$("$loader" winepath -w "$dir/src/automation_server/Bexel_m.dll")
  "${wine[@]}" regsvr32 /s "$dll"
  # The registration is per user. Wine's COM looks classes up under HKEY_LOCAL_MACHINE only, so
  # the test copies the two keys there after checking that they were written per user.
  local clsid='{EB4EBB9C-A144-4789-8DBA-0FBE80D8CB5E}'
  for key in 'Bexel_m.clsBexel' "CLSID\\$clsid"; do
    "$loader" reg query "HKCU\\Software\\Classes\\$key" /s >/dev/null
    "$loader" reg copy "HKCU\\Software\\Classes\\$key" "HKLM\\Software\\Classes\\$key" /s /f >/dev/null
  done
  "$loader" reg query "HKCU\\Software\\Classes\\CLSID\\$clsid\\InprocServer32" /v ThreadingModel | grep -q Apartment

  iconv -f UTF-8 -t GBK "$root/tests/windows/clsbexel.vbs" >"$work/clsbexel.vbs"
  local log="$work/messages.log" status=0
  BEXEL_MESSAGE_LOG=$("$loader" winepath -w "$log") \
    "${wine[@]}" cscript //nologo "$("$loader" winepath -w "$work/clsbexel.vbs")" >"$work/output.txt" || status=$?
  iconv -f GBK -t UTF-8 -c "$work/output.txt"
  if [[ $status != 0 ]]; then
    echo "windows-$1: the VBScript loader reported $status failed check(s)" >&2
    return 1
  fi
  # wine's cscript ends a script at a run-time error without a word and with exit code 0.
  grep -q '^all checks passed' "$work/output.txt" || { echo "windows-$1: the VBScript loader stopped early" >&2; return 1; }
  if ! diff <(tr -d '\r' <"$log") <(grep -v '^#' "$root/tests/windows/clsbexel.messages.txt"); then
    echo "windows-$1: the component's message boxes differ from tests/windows/clsbexel.messages.txt" >&2
    return 1
  fi
  # The install folder was made on the system drive.
  [[ -d "$prefix/drive_c/MERVANE" ]] || { echo "windows-$1: no C:\\MERVANE" >&2; return 1; }

  "${wine[@]}" regsvr32 /u /s "$dll"
  if "$loader" reg query "HKCU\\Software\\Classes\\Bexel_m.clsBexel" >/dev/null 2>&1; then
    echo "windows-$1: regsvr32 /u left the programmatic identifier registered" >&2
    return 1
  fi
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  echo "windows-$1: passed"
}

# run_dialogs <arch> <wine loader>: the four dialogs through the native front end in the prefix
# run_tests made, shown under xvfb and driven through their windows; a picture of each goes to
# build/windows-<arch>/dialogs/.
run_dialogs() {
  local dir="$root/build/windows-$1" loader=$2
  local shots="$dir/dialogs" status=0
  rm -rf "$shots"
  mkdir -p "$shots"
  export WINEPREFIX="$dir/wineprefix" WINELOADER=$loader
  # The dialogs' font (SimSun) is the CJK font installed here; without a window manager wine
  # draws the windows' frames and captions itself.
  for face in SimSun 宋体; do
    "$loader" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d 'WenQuanYi Micro Hei' /f >/dev/null
  done
  "$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
  local log_path shots_path
  log_path=$("$loader" winepath -w "$shots/messages.log")
  shots_path=$("$loader" winepath -w "$shots")
  # The calls above started a wine server without a display; one left running would serve the
  # dialogs too, and their windows could not be made.
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  BEXEL_MESSAGE_LOG=$log_path timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24" "$loader" \
    "$dir/tests/windows/bexel_win32_dialogs.exe" "$shots_path" || status=$?
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  if [[ $status != 0 ]]; then
    echo "windows-$1: the dialogs through the Windows front end reported $status failed check(s)" >&2
    return 1
  fi
  echo "windows-$1: dialogs passed; their pictures are in $shots"
}

if ((!test_only)); then
  build x86_64
  ((only64)) || build i686
  build_host_server
fi
run_tests x86_64 /usr/lib/wine/wine64 win64
run_drawing_test x86_64 /usr/lib/wine/wine64
# The dialogs through the native front end are not part of the CI run (--64).
((only64)) || run_dialogs x86_64 /usr/lib/wine/wine64
if ((only64)); then
  :
elif /usr/lib/wine/wine --version >/dev/null 2>&1; then
  run_tests i686 /usr/lib/wine/wine win32
  run_dialogs i686 /usr/lib/wine/wine
  run_drawing_test i686 /usr/lib/wine/wine
else
  echo "windows-i686: built; not tested (this machine does not run 32-bit programs)"
fi
