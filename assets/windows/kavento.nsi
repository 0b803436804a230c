; The Windows installer: Kavento for one player, without administrator rights.
;   makensis -INPUTCHARSET UTF8 -DVERSION=9 -DSYMBOL=<kavento.ico>
;            -DDATEIEN=<File lines> -DLOESCHEN=<Delete lines> -DAUSGABE=<setup.exe> kavento.nsi
; The program goes to %LOCALAPPDATA%\Programs\Kavento, which it never writes to; the Start-menu
; entry starts it in %APPDATA%\Kavento, where settings.ini and lang.txt live. Silent:
; setup.exe /S [/LANG=de|en]. The uninstaller removes exactly what was installed and leaves the
; player's files.

; Kavento is a 64-bit program; so is its installer (Wine without 32-bit support runs it too).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS all
ManifestDPIAware true

!include MUI2.nsh
!include nsDialogs.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kavento"
!define DATEN "$APPDATA\Kavento"

Name "Kavento"
OutFile "${AUSGABE}"
InstallDir "$LOCALAPPDATA\Programs\Kavento"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(KaventoStarten)"
!define MUI_FINISHPAGE_RUN_FUNCTION Starte

!insertmacro MUI_PAGE_WELCOME
Page custom Sprachseite SprachseiteVerlassen
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The installer and the uninstaller speak Windows' display language when it is German (any de-*,
; matched by its primary language), and English otherwise: NSIS falls back to the first language
; loaded, which must therefore be English.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString SeiteTitel ${LANG_GERMAN} "Sprache von Kavento"
LangString SeiteTitel ${LANG_ENGLISH} "Kavento's language"
LangString SeiteUntertitel ${LANG_GERMAN} "In welcher Sprache soll Kavento seine Texte zeigen?"
LangString SeiteUntertitel ${LANG_ENGLISH} "In which language should Kavento show its texts?"
LangString SeiteText ${LANG_GERMAN} "Kavento zeigt seine Texte auf Deutsch oder auf Englisch."
LangString SeiteText ${LANG_ENGLISH} "Kavento shows its texts in German or in English."
LangString SeiteHinweis ${LANG_GERMAN} "Englisch legt die Sprachdatei lang.txt in den Ordner Ihrer Pläne ($APPDATA\Kavento). Wie Sie die Sprache später wechseln, steht in LIESMICH.txt."
LangString SeiteHinweis ${LANG_ENGLISH} "English puts the language file lang.txt into the folder of your plans ($APPDATA\Kavento). LIESMICH.txt tells how to change the language later."
LangString KaventoStarten ${LANG_GERMAN} "Kavento starten"
LangString KaventoStarten ${LANG_ENGLISH} "Start Kavento"
LangString Beschreibung ${LANG_GERMAN} "Kavento - Stadionplaner"
LangString Beschreibung ${LANG_ENGLISH} "Kavento - stadium planner"

VIProductVersion "${VERSION}.0.0.0"
VIFileVersion "${VERSION}.0.0.0"
; The file's properties in both languages; Windows shows the one of its own.
!macro Versionsangaben SPRACHE BESCHREIBUNG
  VIAddVersionKey /LANG=${SPRACHE} "ProductName" "Kavento"
  VIAddVersionKey /LANG=${SPRACHE} "CompanyName" "Kavento"
  VIAddVersionKey /LANG=${SPRACHE} "FileDescription" "${BESCHREIBUNG}"
  VIAddVersionKey /LANG=${SPRACHE} "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=${SPRACHE} "ProductVersion" "${VERSION}"
  VIAddVersionKey /LANG=${SPRACHE} "LegalCopyright" "Kavento"
!macroend
!insertmacro Versionsangaben ${LANG_ENGLISH} "Kavento - stadium planner (setup)"
!insertmacro Versionsangaben ${LANG_GERMAN} "Kavento - Stadionplaner (Installation)"

; de or en: Kavento's language, chosen on the page or by /LANG=; preset to the installer's own
; language, German for a German Windows and English for any other.
Var Sprache
; No earlier settings.ini or lang.txt in the data folder: only then does a language file go there.
Var ErsteInstallation
Var KnopfDeutsch
Var KnopfEnglisch

Function .onInit
  SetShellVarContext current
  ${If} $LANGUAGE == ${LANG_GERMAN}
    StrCpy $Sprache de
  ${Else}
    StrCpy $Sprache en
  ${EndIf}
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/LANG=" $1
  ${IfNot} ${Errors}
    ${If} $1 == de
    ${OrIf} $1 == en
      StrCpy $Sprache $1
    ${EndIf}
  ${EndIf}
  StrCpy $ErsteInstallation 1
  ${If} ${FileExists} "${DATEN}\settings.ini"
  ${OrIf} ${FileExists} "${DATEN}\lang.txt"
    StrCpy $ErsteInstallation 0
  ${EndIf}
FunctionEnd

Function Sprachseite
  ; Over an earlier installation the player's files decide; the page would change nothing.
  ${If} $ErsteInstallation != 1
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "$(SeiteTitel)" "$(SeiteUntertitel)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 20u "$(SeiteText)"
  Pop $0
  ${NSD_CreateRadioButton} 10u 24u 90% 12u "Deutsch"
  Pop $KnopfDeutsch
  ${NSD_AddStyle} $KnopfDeutsch ${WS_GROUP}
  ${NSD_CreateRadioButton} 10u 40u 90% 12u "English"
  Pop $KnopfEnglisch
  ${If} $Sprache == en
    ${NSD_Check} $KnopfEnglisch
  ${Else}
    ${NSD_Check} $KnopfDeutsch
  ${EndIf}
  ${NSD_CreateLabel} 0 64u 100% 40u "$(SeiteHinweis)"
  Pop $0
  nsDialogs::Show
FunctionEnd

Function SprachseiteVerlassen
  ${NSD_GetState} $KnopfEnglisch $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $Sprache en
  ${Else}
    StrCpy $Sprache de
  ${EndIf}
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  !include "${DATEIEN}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "${DATEN}"
  ${If} $ErsteInstallation == 1
  ${AndIf} $Sprache == en
  ${AndIfNot} ${FileExists} "${DATEN}\lang.txt"
    CopyFiles /SILENT "$INSTDIR\Sprachen\lang.en.txt" "${DATEN}\lang.txt"
  ${EndIf}

  ; The shortcut's working folder is the output folder at the time it is made.
  SetOutPath "${DATEN}"
  CreateShortcut "$SMPROGRAMS\Kavento.lnk" "$INSTDIR\kavento.exe" "" "$INSTDIR\kavento.exe" 0 SW_SHOWNORMAL "" \
    "$(Beschreibung)"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Kavento"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Kavento"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kavento.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Started from the last page as from the Start menu: in the data folder.
Function Starte
  SetOutPath "${DATEN}"
  Exec '"$INSTDIR\kavento.exe"'
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

; Only what the installer put there: a folder the player chose may hold other files.
Section "Uninstall"
  Delete "$SMPROGRAMS\Kavento.lnk"
  !include "${LOESCHEN}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; settings.ini and lang.txt in the data folder stay: they are the player's.
SectionEnd
