/*
 * Times another program from its launch until its output first reports a rendered frame, then
 * reads its peak memory and ends it.
 */
#pragma once

#include "bench/Measure.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace vorn {

struct FirstFrame {
    double milliseconds = 0;
    double peakMebibytes = 0;
};

/// Starts a program from this one's directory, and listens for the scene graph's first timing report.
inline FirstFrame StartProgram(const QString& name)
{
    // Gives the child an empty data home of its own, which must last until the child has exited.
    const QTemporaryDir data;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", data.path());
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);

    const double milliseconds = MillisecondsOf([&] {
        process.start(QCoreApplication::applicationDirPath() + '/' + name);
        // The output is gathered over all reads, since the phrase may arrive split between two of
        // them.
        for (QByteArray output; !output.contains("frame rendered"); output += process.readAll().toLower()) {
            if (!process.waitForReadyRead())
                qFatal("The program drew nothing");
        }
    });
    // The memory is read by process id, so this has to come before the kill.
    const FirstFrame result{milliseconds, PeakMebibytes(std::to_string(process.processId()))};
    process.kill();
    process.waitForFinished();
    return result;
}

} // namespace vorn
