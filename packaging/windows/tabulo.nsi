; The Windows installer, made by scripts/windows/make-installer.sh:
;   makensis -INPUTCHARSET UTF8 -DVERSION=<version> -DSTAGE=<installed folder>
;            -DFILES=<list> -DICON=<icon> -DOUTFILE=<setup.exe> tabulo.nsi
; where <version> is the build's (its file tabulo-version) and <list> removes
; each installed file and folder, deepest first.
;
; The program goes into Program Files. The user's working folder is made here
; under %APPDATA%\Tabulo, with the folders the program needs, since the program
; itself never creates a folder; the Start-menu shortcut starts the program in
; it. The uninstaller removes the program and leaves that folder, with the
; user's timetables, alone.
;
; Neither replaces nor removes the files of a running program: while it runs
; they ask to close it first, and run silently (/S) they change nothing and
; end with exit code 2.

; A 64-bit installer for the 64-bit program: it runs where the program can.
Target amd64-unicode
!include MUI2.nsh

; Given by the build (-DVERSION): the version is written in one place only.
!ifndef VERSION
    !error "makensis needs -DVERSION=<the build's version>"
!endif
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tabulo"
; The mutex that a running tabulo.exe holds, named where the program names it.
!searchparse /file "${__FILEDIR__}/../../src/windows/program/running_mark.h" `RunningMarkName[] = LR"(` RUNNING_MARK `)"`
!define SYNCHRONIZE 0x00100000

Name "Tabulo ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tabulo"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

; Waits while the program runs, asking the user to close it; Cancel, and the
; same answer given silently, end the installer or uninstaller before it
; changes anything.
!macro WAIT_WHILE_PROGRAM_RUNS
    check_running:
    System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${RUNNING_MARK}") p .r0'
    StrCmp $0 0 not_running
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Program Tabulo jest uruchomiony. Zamknij go i wybierz „Ponów próbę”, aby kontynuować." \
        /SD IDCANCEL IDRETRY check_running
    SetErrorLevel 2
    Abort
    not_running:
!macroend

Function .onInit
    SetRegView 64
    !insertmacro WAIT_WHILE_PROGRAM_RUNS
FunctionEnd

Function un.onInit
    SetRegView 64
    !insertmacro WAIT_WHILE_PROGRAM_RUNS
FunctionEnd

Section "Tabulo"
    ; The working folder and the shortcut belong to the user who installs.
    SetShellVarContext current

    SetOutPath "$INSTDIR"
    File /r "${STAGE}/*"
    WriteUninstaller "$INSTDIR\odinstaluj.exe"

    CreateDirectory "$APPDATA\Tabulo\Admini"
    CreateDirectory "$APPDATA\Tabulo\PLAN"
    CreateDirectory "$APPDATA\Tabulo\FONT"
    ; A shortcut's working folder is the output folder at its creation.
    SetOutPath "$APPDATA\Tabulo"
    CreateShortCut "$SMPROGRAMS\Tabulo.lnk" "$INSTDIR\tabulo.exe" "" "$INSTDIR\tabulo.exe" 0 \
        SW_SHOWNORMAL "" "Mini edytor planu lekcji"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tabulo — mini edytor planu lekcji"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tabulo.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\odinstaluj.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Tabulo.lnk"
    ; Only what was installed: the folder may have been chosen by the user.
    !include "${FILES}"
    Delete "$INSTDIR\odinstaluj.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
