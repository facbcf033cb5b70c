#include "app/ui/Entrance.h"
#include "bench/Screens.h"
#include "bench/StartProgram.h"
#include "engine/EnumName.h"
#include "harness/AppRig.h"
#include "support/RealTime.h"

#include <QEventLoop>

#include <benchmark/benchmark.h>

namespace vorn {
namespace {

/// Times the window's next frame, from its request to draw until the frame is on screen. The idle moment before the
/// request belongs to no one's work.
class NextFrame : public QObject {
public:
    NextFrame() { Window().installEventFilter(this); }

    double Milliseconds()
    {
        QEventLoop loop;
        connect(&Window(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        Window().update();
        loop.exec();
        return vorn::Milliseconds(m_drawing);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && !m_drawing.isValid())
            m_drawing.start();
        return false;
    }

private:
    static QQuickWindow& Window() { return Stage::Instance().Window(); }

    QElapsedTimer m_drawing;
};

/// The item within that its entrance fades in, or null.
const QQuickItem* FadedIn(const QQuickItem& item)
{
    if (qmlAttachedPropertiesObject<Entrance>(&item, false))
        return &item;
    for (const QQuickItem* child : item.childItems()) {
        if (const QQuickItem* found = FadedIn(*child))
            return found;
    }
    return nullptr;
}

/// The home screen as a user first sees it: drawn, with the pictures that it decodes meanwhile on another thread.
/// What the start leaves to be laid out or decoded is then not counted to the first screen opened.
void LookAtHome(AppRig& app)
{
    NextFrame().Milliseconds();
    if (!app.RunUntil([] { return !AppRig::IsDecodingPictures(); }))
        qFatal("The home screen's pictures did not arrive");
}

/// The yardstick of the first openings, measured once for all of them.
double BareStart()
{
    static const double fastest = [] {
        double milliseconds = INFINITY;
        for (int start = 0; start < 3; ++start)
            milliseconds = std::min(milliseconds, StartProgram("vorn-bare-window").milliseconds);
        return milliseconds;
    }();
    return fastest;
}

void OpenScreen(benchmark::State& state)
{
    const UIPanel screen = Screens.at(state.range());
    AppRig app;
    app.Launch();
    app.ConnectRobot();
    LookAtHome(app);
    const double first = Open(screen);
    state.counters["first_ms"] = first;
    // The first frame that draws the screen's content, which its entrance fades in from nothing by the app's clock.
    const QQuickItem* shown = Stage::FindItem(&Stage::Instance().Canvas(), EnumName(screen));
    const QQuickItem* content = shown ? FadedIn(*shown) : nullptr;
    if (!content || !app.AdvanceUntil([content] { return content->opacity() > 0; }, 1))
        qFatal("The screen did not fade in");
    state.counters["first_frame_ms"] = NextFrame().Milliseconds();
    state.counters["first_to_bare"] = first / BareStart();
    for ([[maybe_unused]] const auto iteration : state) {
        app.Advance(3);
        app.GoHome();
        state.SetIterationTime(Open(screen) / 1000);
    }
    state.SetLabel(EnumName(screen).toStdString() +
                   ", goal: under 16 ms, first_ms under 50 and first_to_bare at most 0.25, first_frame_ms as it comes");
}
BENCHMARK(OpenScreen)->DenseRange(0, Screens.size() - 1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorn
