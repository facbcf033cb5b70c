#pragma once

#include <QPointF>
#include <QProcess>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vorn {

/// Reads a video back with FFmpeg's own tools.
class VideoProbe {
public:
    explicit VideoProbe(QString path) : m_path(std::move(path)) {}

    /// `kind` is "v" or "a". Null if there is no such stream.
    nlohmann::json Stream(const QString& kind) const
    {
        const QByteArray report = Run("ffprobe", {"-select_streams", kind, "-show_streams", "-of", "json", m_path});
        return nlohmann::json::parse(report.toStdString())["streams"][0];
    }
    double Duration(const QString& kind) const { return std::stod(Stream(kind).value("duration", "0")); }

    /// When the picture turns bright at a place, given in parts of its width and height.
    std::vector<double> Flashes(QPointF place) const
    {
        const auto filter = QString("fps=100,crop=2:2:iw*%1:ih*%2,scale=1:1").arg(place.x()).arg(place.y());
        return Onsets(Run("ffmpeg", {"-i", m_path, "-vf", filter, "-pix_fmt", "gray", "-f", "rawvideo", "-"}), 100,
                      220);
    }
    /// When a sound begins.
    std::vector<double> Beeps() const
    {
        return Onsets(Run("ffmpeg", {"-i", m_path, "-ac", "1", "-ar", "8000", "-f", "u8", "-"}), 8000, 140);
    }

private:
    static QByteArray Run(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.start(tool, QStringList{"-v", "error"} + arguments);
        EXPECT_TRUE(process.waitForFinished(120'000)) << tool.toStdString();
        EXPECT_EQ(process.readAllStandardError().toStdString(), "");
        return process.readAllStandardOutput();
    }

    /// The times at which the level passes the threshold after at least a tenth of a second below it.
    static std::vector<double> Onsets(const QByteArray& levels, double perSecond, int threshold)
    {
        std::vector<double> onsets;
        double lastHigh = 0;
        for (qsizetype i = 0; i < levels.size(); ++i) {
            const double time = static_cast<double>(i) / perSecond;
            if (static_cast<uchar>(levels[i]) > threshold && time - std::exchange(lastHigh, time) > 0.1)
                onsets.push_back(time);
        }
        return onsets;
    }

    QString m_path;
};

} // namespace vorn
