# Windows: what the programs need beside them, for the installed folder and
# for the tests, which run under Wine.
#
# Qt's DLLs with the plugins the program loads (platform and style; Qt 6
# prints on Windows from Qt6PrintSupport.dll itself, without a plugin),
# libjpeg, MinGW's C++ run time, Qt's Polish translations and the program's
# modules ship beside tabulo.exe; qt.conf makes that folder Qt's prefix, so that the
# translations are found in "translations" there.

# A windowed program, with the program's icon for Explorer and the Start menu.
enable_language(RC)
set_target_properties(tabulo PROPERTIES WIN32_EXECUTABLE ON)
file(WRITE ${CMAKE_BINARY_DIR}/tabulo_icon.rc "1 ICON \"${PROJECT_SOURCE_DIR}/packaging/icons/tabulo.ico\"\n")
target_sources(tabulo PRIVATE ${CMAKE_BINARY_DIR}/tabulo_icon.rc)

set(tabulo_qt_dlls
    $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> $<TARGET_FILE:Qt6::PrintSupport>)

set(tabulo_toolchain_dlls)
foreach(name IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                    OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH "${dll}" dll)
    if(NOT EXISTS "${dll}")
        message(FATAL_ERROR "${name} of the compiler's run time not found")
    endif()
    list(APPEND tabulo_toolchain_dlls ${dll})
endforeach()

list(GET JPEG_LIBRARIES 0 jpeg_import_library)
get_filename_component(jpeg_prefix "${jpeg_import_library}" DIRECTORY)
file(GLOB tabulo_jpeg_dll "${jpeg_prefix}/../bin/libjpeg-*.dll")
if(NOT tabulo_jpeg_dll)
    message(FATAL_ERROR "libjpeg's DLL not found beside ${jpeg_import_library}")
endif()

find_file(TABULO_QT_POLISH qtbase_pl.qm PATHS ${QT_HOST_PATH}/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

install(TARGETS tabulo tabulo-plan RUNTIME DESTINATION ${TABULO_PROGRAM_DESTINATION})
install(TARGETS ${TABULO_MODULES} LIBRARY DESTINATION ${TABULO_MODULE_DESTINATION})
install(FILES ${tabulo_qt_dlls} ${tabulo_toolchain_dlls} ${tabulo_jpeg_dll} DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES ${TABULO_QT_POLISH} DESTINATION translations)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)

# The tests run under Wine, which takes the DLLs from where they were built
# (Wine's drive Z: is the Unix root) and Qt's plugins from Qt's own prefix.
set(wine_path)
foreach(dll IN LISTS tabulo_toolchain_dlls tabulo_jpeg_dll)
    get_filename_component(folder "${dll}" DIRECTORY)
    list(APPEND wine_path "Z:${folder}")
endforeach()
list(REMOVE_DUPLICATES wine_path)
list(JOIN wine_path ";" wine_path)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/run-under-wine CONTENT
"#!/bin/sh
# Runs a program of this build under Wine, with the DLLs it needs on its path.
# A Qt test started without a console writes its log to the debugger, not to
# the pipe: with TABULO_TEST_LOG set, the log goes through that file instead.
export WINEPATH=\"Z:$<TARGET_FILE_DIR:Qt6::Core>;${wine_path}\" WINEDEBUG=\${WINEDEBUG:--all}
# Qt's Windows platform draws through Wine's X driver.
case \" $* \" in *\" -platform windows \"*)
    [ -n \"\$DISPLAY\" ] || { echo \"$1 -platform windows: no X display (scripts/windows.sh starts one)\" >&2; exit 1; } ;;
esac
[ -n \"\$TABULO_TEST_LOG\" ] || exec wine \"$@\"
rm -f \"\$TABULO_TEST_LOG\"
status=0
wine \"$@\" -o \"\$TABULO_TEST_LOG,txt\" || status=\$?
cat \"\$TABULO_TEST_LOG\" 2>/dev/null
exit \$status
")
set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_BINARY_DIR}/run-under-wine)
# How a test names a file of this build: by drive, since a test runs in
# folders on other drives too.
set(TABULO_BUILD_DRIVE Z:)
