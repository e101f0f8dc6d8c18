# Precompiled headers. Most of a file's compile time here goes to reading Qt's
# headers: a library reads them once for all its files, and the suites of one
# folder share what the folder's first suite read (their flags are the same, and
# a folder's suites differ only in macros Qt's headers never look at; -Winvalid-pch
# in tavrino_warnings says so when that stops being true).
option(TAVRINO_PCH "Precompile Qt's and the standard library's headers" ON)

set(tavrino_pch_core
    <QByteArray> <QDebug> <QHash> <QList> <QMutex> <QMutexLocker> <QObject> <QSet>
    <QString> <QStringList> <QVariant> <QVarLengthArray>
    <algorithm> <array> <atomic> <functional> <memory> <optional> <span> <vector>)
set(tavrino_pch_gui ${tavrino_pch_core}
    <QColor> <QCoreApplication> <QGuiApplication> <QPointer> <QQmlEngine> <QQuickItem>
    <QQuickWindow> <QtQml/qqmlregistration.h>)
set(tavrino_pch_test <QSignalSpy> <QTemporaryDir> <QTest>)
# What the QML compiler's output includes: the header it is written against, with
# the types its functions read.
set(tavrino_pch_qml <QtQml/qqmlprivate.h> <QtQml/qjsengine.h> <QtQml/qjsprimitivevalue.h> <QtQml/qjsvalue.h>
    <QtQml/qqmlcomponent.h> <QtQml/qqmlcontext.h> <QtQml/qqmlengine.h> <QtCore/qdatetime.h> <QtCore/qobject.h>
    <QtCore/qstring.h> <QtCore/qstringlist.h> <QtCore/qurl.h> <QtCore/qvariant.h> <type_traits>)

# tavrino_precompile(target CORE|GUI|QML): the target reads the set once for its files.
function(tavrino_precompile target set)
    if(NOT TAVRINO_PCH)
        return()
    endif()
    string(TOLOWER ${set} set)
    target_precompile_headers(${target} PRIVATE ${tavrino_pch_${set}})
endfunction()

# tavrino_precompile_suite(target CORE|GUI|NONE): a suite uses its folder's headers,
# which the folder's first suite precompiles (NONE: it reads them itself).
function(tavrino_precompile_suite target set)
    if(NOT TAVRINO_PCH OR set STREQUAL "NONE")
        return()
    endif()
    # A suite includes its own moc output, which leaves its moc file empty: reading
    # the headers for that would cost more than the file.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    get_property(host DIRECTORY PROPERTY tavrino_pch_suite_${set})
    if(host)
        target_precompile_headers(${target} REUSE_FROM ${host})
    else()
        string(TOLOWER ${set} lower)
        target_precompile_headers(${target} PRIVATE ${tavrino_pch_${lower}} ${tavrino_pch_test})
        set_property(DIRECTORY PROPERTY tavrino_pch_suite_${set} ${target})
    endif()
endfunction()
