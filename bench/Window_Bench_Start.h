#pragma once
// The start every benchmark of the editor's window shares: Google Benchmark
// reads its flags, the report names the build, the offscreen platform runs
// unless another one is chosen, and the editor's settings live in a folder of
// the run's own, so that nothing a user saved (a zoom, the recent files, the
// panel's place) changes what is measured and no run writes into them.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>

#include "Bench_Support.h"

class TWindow_Bench_Start {
public:
    // Made before the application, so that the platform and the settings'
    // folder are chosen before Qt reads them.
    TWindow_Bench_Start(int& argc, char** argv) {
        benchmark::Initialize(&argc, argv);
        Add_Build_Context();
        Arguments_Known_ = !benchmark::ReportUnrecognizedArguments(argc, argv);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", Folder_.path().toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder_.path());
    }

    // False when the command line held an argument Google Benchmark does not
    // know (it has said so).
    bool Arguments_Known() const { return Arguments_Known_; }
    // The run's own folder, also for the files a benchmark writes.
    const QTemporaryDir& Folder() const { return Folder_; }

private:
    QTemporaryDir Folder_;
    bool Arguments_Known_ = false;
};
