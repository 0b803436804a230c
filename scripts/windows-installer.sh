# The installer for Windows players, built with NSIS from the zip's folder (packe_zip first).
# Sourced by scripts/windows after windows-zip.sh; sets SETUP.

packe_installer() {
  local version inhalt listen datei ordner
  version=$(sed -n 's/^project(Kavento VERSION \([0-9.]*\).*/\1/p' "$WURZEL/CMakeLists.txt")
  SETUP=$BAU_WINDOWS/kavento-$version-setup.exe
  listen=$BAU_WINDOWS/installer
  inhalt=$listen/Kavento
  rm -rf "$listen" "$SETUP"
  mkdir -p "$listen"
  # The zip's files, and the licence of NSIS, whose stub becomes uninstall.exe.
  cp -a "$BAU_WINDOWS/zip/Kavento" "$inhalt"
  als_windows_text <"$(copyright_von "$(paket_von /usr/share/nsis/Stubs/lzma_solid-amd64-unicode)")" \
    >"$inhalt/Lizenzen/NSIS.txt"
  touch -r "$inhalt/LIESMICH.txt" "$inhalt/Lizenzen/NSIS.txt"
  # What to install and, in reverse, what the uninstaller removes: exactly these files and folders.
  {
    while IFS= read -r ordner; do
      ordner=${ordner#./}
      echo "SetOutPath \"\$INSTDIR\\${ordner//\//\\}\""
      find "$inhalt/$ordner" -maxdepth 1 -type f -printf "File \"%p\"\n" | LC_ALL=C sort
    done < <(cd "$inhalt" && find . -mindepth 1 -type d | LC_ALL=C sort)
    find "$inhalt" -maxdepth 1 -type f -printf "File \"%p\"\n" | LC_ALL=C sort | sed '1i SetOutPath "$INSTDIR"'
  } >"$listen/dateien.nsh"
  {
    (cd "$inhalt" && find . -type f | LC_ALL=C sort) | while IFS= read -r datei; do
      datei=${datei#./}
      echo "Delete \"\$INSTDIR\\${datei//\//\\}\""
    done
    (cd "$inhalt" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while IFS= read -r ordner; do
      ordner=${ordner#./}
      echo "RMDir \"\$INSTDIR\\${ordner//\//\\}\""
    done
  } >"$listen/loeschen.nsh"
  makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSYMBOL="$BAU_WINDOWS/kavento.ico" \
    -DDATEIEN="$listen/dateien.nsh" -DLOESCHEN="$listen/loeschen.nsh" -DAUSGABE="$SETUP" \
    "$WURZEL/assets/windows/kavento.nsi" >"$listen/makensis.log" 2>&1 || {
    cat "$listen/makensis.log" >&2
    return 1
  }
  echo "Windows installer: $SETUP"
}
