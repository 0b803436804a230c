# The zip for Windows players: the program, the Qt and MinGW DLLs it loads, the language files, the
# licences of what is not Kavento's own and a short read-me.
# Sourced by scripts/windows; sets ZIP.

packe_zip() {
  local version inhalt mingw_gcc
  version=$(sed -n 's/^project(Kavento VERSION \([0-9.]*\).*/\1/p' "$WURZEL/CMakeLists.txt")
  ZIP=$BAU_WINDOWS/kavento-$version-windows-x64.zip
  inhalt=$BAU_WINDOWS/zip/Kavento
  mingw_gcc=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
  rm -rf "$BAU_WINDOWS/zip" "$ZIP"
  mkdir -p "$inhalt/platforms" "$inhalt/styles"
  cp "$BAU_WINDOWS/kavento.exe" "$inhalt/"
  cp "$QT_WINDOWS"/bin/Qt6{Core,Gui,Widgets}.dll "$inhalt/"
  cp "$QT_WINDOWS/plugins/platforms/qwindows.dll" "$inhalt/platforms/"
  cp "$QT_WINDOWS/plugins/styles/qwindowsvistastyle.dll" "$inhalt/styles/"
  cp "$mingw_gcc/libgcc_s_seh-1.dll" "$mingw_gcc/libstdc++-6.dll" /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll \
    "$inhalt/"
  x86_64-w64-mingw32-strip "$inhalt"/*.exe "$inhalt"/*.dll "$inhalt"/*/*.dll
  local qt_fassung
  qt_fassung=$(qt_windows_version)
  qt_fassung=${qt_fassung%%+*}
  sed -e "s/@VERSION@/$version/g" -e "s/@QT_VERSION@/$qt_fassung/g" "$WURZEL/assets/windows/LIESMICH.txt" |
    als_windows_text >"$inhalt/LIESMICH.txt"
  # The shipped language files, to be copied as lang.txt into the folder Kavento starts in. Their
  # opening comment speaks of Linux; Windows' own takes its place, the rest stays as it is.
  mkdir -p "$inhalt/Sprachen"
  local datei name kopf
  for datei in "$WURZEL"/sprachen/lang.*.txt; do
    name=$(basename "$datei")
    kopf=$WURZEL/assets/windows/sprachkopf.${name#lang.}
    [[ -f $kopf ]] || {
      echo "no Windows comment for $name: $kopf" >&2
      return 1
    }
    { cat "$kopf"; echo; sed '1,/^$/d' "$datei"; } | sed 's/$/\r/' >"$inhalt/Sprachen/$name"
  done
  # The licences of the parts that are not Kavento's own, as Debian's packages state them: Qt and
  # the code it carries (Debian's qt6-base, the source the Qt build uses), the GCC and MinGW-w64
  # runtimes (the packages their DLLs come from), and the texts these refer to.
  mkdir -p "$inhalt/Lizenzen"
  als_windows_text </usr/share/common-licenses/LGPL-3 >"$inhalt/Lizenzen/LGPL-3.txt"
  als_windows_text </usr/share/common-licenses/GPL-3 >"$inhalt/Lizenzen/GPL-3.txt"
  als_windows_text <"$(copyright_von qt6-base-dev-tools)" >"$inhalt/Lizenzen/Qt.txt"
  qt_windows_quelle | als_windows_text >"$inhalt/Lizenzen/Qt-Quelle.txt"
  als_windows_text <"$(copyright_von "$(paket_von "$mingw_gcc/libstdc++-6.dll")")" >"$inhalt/Lizenzen/GCC.txt"
  als_windows_text <"$(copyright_von "$(paket_von /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)")" \
    >"$inhalt/Lizenzen/MinGW-w64.txt"
  # Every DLL that the program and its plug-ins load is in the zip or part of Windows.
  local fehlt
  fehlt=$(pruefe_dlls "$inhalt")
  if [[ -n $fehlt ]]; then
    echo "the zip lacks: $fehlt" >&2
    return 1
  fi
  # The commit's time and a fixed order, so that the same commit gives the same zip. A zip keeps
  # times in whole pairs of seconds, without a zone: UTC, rounded down.
  local zeit
  zeit=$(zip_zeit)
  find "$inhalt" -exec env TZ=UTC touch -d "@$zeit" {} +
  (cd "$BAU_WINDOWS/zip" && find Kavento -print | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$ZIP")
  echo "Windows zip: $ZIP"
}

# Text as Notepad reads it whole: the UTF-8 mark, by which every Notepad reads the umlauts, and
# CR LF line ends.
als_windows_text() {
  printf '\xEF\xBB\xBF'
  sed 's/$/\r/'
}

# The Debian package that installed a file, and the copyright file of a package.
paket_von() { dpkg-query -S "$1" | head -n1 | cut -d: -f1; }
copyright_von() {
  local datei=/usr/share/doc/$1/copyright
  [[ -f $datei ]] || {
    echo "$1 has no $datei" >&2
    return 1
  }
  echo "$datei"
}

# The time the zip's files carry: the commit's, else SOURCE_DATE_EPOCH, else now; even seconds.
zip_zeit() {
  local zeit
  zeit=$(git -c safe.directory="$WURZEL" -C "$WURZEL" log -1 --format=%ct 2>/dev/null) || zeit=
  [[ -n $zeit ]] || zeit=${SOURCE_DATE_EPOCH:-$(date +%s)}
  echo $((zeit - zeit % 2))
}

# The DLL imports of everything in the folder that are neither in it nor Windows' own.
pruefe_dlls() {
  local ordner=$1 datei dll
  local -A da=()
  for datei in "$ordner"/*.dll; do da[$(basename "${datei,,}")]=1; done
  for datei in "$ordner"/*.exe "$ordner"/*.dll "$ordner"/*/*.dll; do
    while read -r dll; do
      dll=${dll,,}
      [[ -n ${da[$dll]:-} ]] && continue
      [[ -f $WINEPREFIX/drive_c/windows/system32/$dll ]] && continue
      [[ $dll == api-ms-win-* ]] && continue
      echo -n "$dll ($(basename "$datei")) "
    done < <(x86_64-w64-mingw32-objdump -p "$datei" | sed -n 's/^\s*DLL Name: //p')
  done
}
