# Qt for 64-bit Windows, cross-built once from Debian's own Qt source (the same version as the
# Linux Qt, so Debian's moc, rcc and uic serve it) and kept in a cache outside the checkout.
# Sourced by scripts/windows after gemeinsam.sh; sets QT_WINDOWS to the finished installation.

# Only what Kavento and its tests use: Core, Gui, Widgets, Test, the Windows and offscreen
# platforms, the Windows style. Shared libraries keep to Qt's LGPL.
QT_WINDOWS_OPTIONEN=(
  -DBUILD_SHARED_LIBS=ON
  -DCMAKE_BUILD_TYPE=Release
  # -O2 throughout: Qt would build Core and Gui with -O3, which costs build time on every new
  # machine and buys the planner nothing.
  -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON
  "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG"
  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DINPUT_opengl=no
  -DFEATURE_opengl=OFF
  -DFEATURE_vulkan=OFF
  # The Direct2D platform plug-in, which Kavento never loads. Only its own feature: turning off
  # direct2d itself also drops the DirectWrite font database that the qwindows plug-in links.
  -DFEATURE_direct2d1_1=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_sessionmanager=OFF
  -DFEATURE_imageformatplugin=OFF
  -DFEATURE_networkinterface=OFF
  # Debian's source leaves out the tablet header this would need.
  -DFEATURE_tabletevent=OFF
  # The offscreen platform (window tests) reads fonts through FreeType on Windows.
  -DFEATURE_freetype=ON
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_doubleconversion=OFF
)
QT_WINDOWS_PAKETE=(g++-mingw-w64-x86-64-posix qt6-base-dev-tools ninja-build dpkg-dev xz-utils)

# The Qt source version follows the installed host tools, which must match it exactly.
qt_windows_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev-tools
}

# Raise when the steps below change in a way the options do not show.
QT_WINDOWS_REZEPT=1

# The cache key: Qt's version, the options, the toolchain, the compiler and the recipe.
qt_windows_schluessel() {
  {
    qt_windows_version
    echo "$QT_WINDOWS_REZEPT"
    printf '%s\n' "${QT_WINDOWS_OPTIONEN[@]}"
    cat "$WURZEL/cmake/mingw-w64-x86_64.cmake"
    x86_64-w64-mingw32-g++-posix --version | head -n1
  } | sha256sum | cut -c1-12
}

# deb-src lines for the suites apt already uses, so that apt-get source finds Qt's source.
debian_quellen_einschalten() {
  apt-get source --print-uris "qt6-base=$1" >/dev/null 2>&1 && return 0
  local sudo_=""
  [[ $(id -u) == 0 ]] || sudo_=sudo
  local quelle
  for quelle in /etc/apt/sources.list.d/*.sources; do
    [[ -f $quelle ]] || continue
    grep -q '^Types:.*deb-src' "$quelle" && continue
    sed 's/^Types: deb$/Types: deb-src/' "$quelle" |
      $sudo_ tee "/etc/apt/sources.list.d/kavento-src-$(basename "$quelle")" >/dev/null
  done
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo_ tee /etc/apt/sources.list.d/kavento-src.list >/dev/null
  fi
  $sudo_ apt-get update -qq
}

# Where the Qt that ships with Kavento comes from and how it is built, for the licence folder of
# the zip (what the LGPL asks of a copy of the DLLs): Debian's source, the options and toolchain.
qt_windows_quelle() {
  local version
  version=$(qt_windows_version)
  cat <<TEXT
Qt in Kavento for Windows: its source and how it is built
=========================================================

Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll and
styles\\qwindowsvistastyle.dll are built, unchanged, from Debian's source
package qt6-base, version $version, which Debian's archive and its
snapshot archive keep. On Debian:

  apt-get source qt6-base=$version

The compiler is $(x86_64-w64-mingw32-g++-posix --version | head -n1), Debian's
MinGW-w64. Qt is built with CMake:

  cmake -S qt6-base -B build -G Ninja \\
    -DCMAKE_TOOLCHAIN_FILE=mingw-w64-x86_64.cmake \\
    -DQT_HOST_PATH=/usr \\
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \\
$(for o in "${QT_WINDOWS_OPTIONEN[@]}"; do [[ $o == *' '* ]] && o="\"$o\""; printf '    %s \\\n' "$o"; done | sed '$s/ \\$//')
  cmake --build build
  cmake --install build

where mingw-w64-x86_64.cmake is:

$(sed 's/^/  /' "$WURZEL/cmake/mingw-w64-x86_64.cmake")

Qt of the same version, built in another way, may take the place of these
DLLs.
TEXT
}

# Builds Qt unless the cache already holds a finished build for the same key. The stamp file is
# written last, so a build that was stopped half way is never used; the next run resumes it.
baue_qt_windows() {
  installiere_fehlende "${QT_WINDOWS_PAKETE[@]}"
  local version key cache
  version=$(qt_windows_version)
  key=$(qt_windows_schluessel)
  cache=${KAVENTO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kavento}
  QT_WINDOWS=$cache/qt-${version%%+*}-mingw64-$key
  if [[ -f $QT_WINDOWS/.fertig ]]; then
    echo "Qt for Windows: $QT_WINDOWS"
    return 0
  fi
  echo "Building Qt $version for Windows into $QT_WINDOWS (once; about 30 minutes on 2 cores)"
  local arbeit=$QT_WINDOWS.arbeit
  if [[ ! -f $arbeit/quelle/.ausgepackt ]]; then
    rm -rf "$arbeit"
    mkdir -p "$arbeit"
    debian_quellen_einschalten "$version"
    (
      cd "$arbeit"
      apt-get source --download-only "qt6-base=$version" >/dev/null 2>&1
      dpkg-source -x ./qt6-base_*.dsc quelle >/dev/null
      rm -f ./qt6-base_*
      touch quelle/.ausgepackt
    )
  fi
  # The toolchain is kept beside Qt: Qt's own toolchain file names it by its path.
  mkdir -p "$QT_WINDOWS"
  cp "$WURZEL/cmake/mingw-w64-x86_64.cmake" "$QT_WINDOWS/mingw-w64-x86_64.cmake"
  cmake -S "$arbeit/quelle" -B "$arbeit/bau" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$QT_WINDOWS/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$QT_WINDOWS" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${QT_WINDOWS_OPTIONEN[@]}" >"$arbeit/configure.log" 2>&1 || {
    tail -n 40 "$arbeit/configure.log" >&2
    return 1
  }
  cmake --build "$arbeit/bau" -j 2 >"$arbeit/build.log" 2>&1 || {
    tail -n 60 "$arbeit/build.log" >&2
    return 1
  }
  cmake --install "$arbeit/bau" >/dev/null
  rm -rf "$arbeit"
  touch "$QT_WINDOWS/.fertig"
}
