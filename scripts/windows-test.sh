#!/usr/bin/env bash
# Builds the Windows DLL Bexel_m.dll for 64-bit and 32-bit hosts with MinGW-w64, and tests it
# under wine: a fresh wine prefix under the build folder, regsvr32 (per user), then the
# VBScript loader tests/windows/clsbexel.vbs run by wine's cscript, headless under xvfb-run;
# then the dialogs through the native front end (tests/windows/win32_dialogs.cpp).
# A 32-bit DLL is tested where this machine runs 32-bit programs (wine32); otherwise it is only
# built, and the script says so.
#
#   bash scripts/windows-test.sh              (as root it first installs the [windows] packages)
#   bash scripts/windows-test.sh --test-only  (tests the DLLs an earlier run built)
set -euo pipefail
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

build() {  # build <arch>: the DLL of one architecture
  local dir="$root/build/windows-$1"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-$1.cmake" >/dev/null
  cmake --build "$dir" -j"$jobs" --target bexel_automation_server bexel_win32_dialogs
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
  BEXEL_MESSAGE_LOG=$("$loader" winepath -w "$shots/messages.log") \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$loader" "$dir/tests/windows/bexel_win32_dialogs.exe" \
    "$("$loader" winepath -w "$shots")" || status=$?
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  if [[ $status != 0 ]]; then
    echo "windows-$1: the dialogs through the Windows front end reported $status failed check(s)" >&2
    return 1
  fi
  echo "windows-$1: dialogs passed; their pictures are in $shots"
}

if [[ "${1:-}" != "--test-only" ]]; then
  build x86_64
  build i686
fi
run_tests x86_64 /usr/lib/wine/wine64 win64
run_dialogs x86_64 /usr/lib/wine/wine64
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  run_tests i686 /usr/lib/wine/wine win32
  run_dialogs i686 /usr/lib/wine/wine
else
  echo "windows-i686: built; not tested (this machine does not run 32-bit programs)"
fi
